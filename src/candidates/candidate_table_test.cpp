#include "candidates/candidate_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "dictionary/test_support.h"

namespace km {
namespace {

using test::GetBytes;
using test::PutBytes;

std::string Sjis(const std::string& utf8) { return Utf8ToSjis(utf8).value(); }

KanjiEntry Entry(const std::string& kanji, std::array<int, kStrokeKinds> strokes,
                 const std::string& note) {
  return KanjiEntry{kanji, strokes, {"ﾖﾐ", "", "ﾖﾐ3", "", "", ""}, note};
}

// A name of one to three kanji; the positions beyond it hold an empty entry.
Candidate Name(int group, std::vector<std::string> kanji) {
  Candidate c;
  c.group = group;
  for (std::size_t i = 0; i < kanji.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    c.kanji[i] = Entry(kanji[i], {n, n + 10, n + 20, n}, i == 0 ? "｣" : "}？備考");
  }
  return c;
}

std::vector<std::string> Names(const CandidateTable& table) {
  std::vector<std::string> names;
  for (const Candidate& c : table.candidates) names.push_back(std::to_string(c.group) + c.Name());
  return names;
}

TEST(CandidateTable, AppendsThreeLinesACandidateAndReadsThemBack) {
  test::TempWorkDir dir;
  EXPECT_THROW(ReadCandidates(1), FileError);
  PutBytes("名候補男.DAT", "");
  EXPECT_EQ(ReadCandidates(1).total, 0);

  const Candidate one = Name(3, {"愛"});
  const Candidate two = Name(3, {"葵", "衣"});
  const Candidate three = Name(3, {"由", "希", "子"});
  AppendCandidate(1, one);
  EXPECT_EQ(GetBytes("名候補男.DAT"),
            Sjis("3,\"愛\",1,11,21,1,\"ﾖﾐ\",\"\",\"ﾖﾐ3\",\"\",\"\",\"\",\"｣\"\r\n"
                 "\"\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                 "\"\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
  AppendCandidate(1, two);
  AppendCandidate(1, three);
  AppendCandidate(2, two);  // a girl's table of its own, made when missing

  const CandidateTable boys = ReadCandidates(1);
  EXPECT_EQ(boys.total, 3);
  EXPECT_EQ(boys.candidates, (std::vector<Candidate>{one, two, three}));
  EXPECT_EQ(ReadCandidates(2).candidates, std::vector<Candidate>{two});

  const struct {
    int length;
    std::array<int, 3> kind1, kind2;
  } derived[] = {
      {1, {1, 0, 0}, {11, 0, 0}}, {2, {1, 2, 0}, {11, 12, 0}}, {3, {1, 2, 3}, {11, 12, 13}}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(boys.candidates[i].Length(), derived[i].length);
    EXPECT_EQ(boys.candidates[i].StrokeCounts(1), derived[i].kind1);
    EXPECT_EQ(boys.candidates[i].StrokeCounts(2), derived[i].kind2);
  }

  // A table whose last line lacks its line end keeps its candidates apart.
  std::string bytes = GetBytes("名候補女.DAT");
  PutBytes("名候補女.DAT", bytes.substr(0, bytes.size() - 2));
  AppendCandidate(2, one);
  EXPECT_EQ(ReadCandidates(2).candidates, (std::vector<Candidate>{two, one}));
}

TEST(CandidateTable, RewriteRegroupsAndRemovesThroughNakouho2) {
  test::TempWorkDir dir;
  PutBytes("名候補女.DAT", "");
  for (const char* kanji : {"愛", "葵", "衣", "由"}) AppendCandidate(2, Name(3, {kanji, "子"}));

  RewriteCandidates(2, {1, 0, 2, 3});
  EXPECT_EQ(Names(ReadCandidates(2)), (std::vector<std::string>{"1愛子", "2衣子", "3由子"}));
  EXPECT_EQ(GetBytes("NAKOUHO2.DAT"), GetBytes("名候補女.DAT"));  // the work copy stays
  // Only the group changed; the kanji data passed through.
  EXPECT_EQ(ReadCandidates(2).candidates[1].kanji, Name(3, {"衣", "子"}).kanji);

  RewriteCandidates(2, {0, 0, 0});
  EXPECT_EQ(GetBytes("名候補女.DAT"), "");
  EXPECT_EQ(ReadCandidates(2).total, 0);
}

TEST(CandidateTable, TheRewriteKeepsTheBytesOfWhatItDoesNotChange) {
  test::TempWorkDir dir;
  // Written by another tool: ≒ as 0x8790 and 纊 as 0xED40, where the suite writes 0x81E0 and
  // 0xFA5C; a blank after a group.
  const std::string kanji = ",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  const std::string first =
      "\"\x88\xa4\",13,13,13,13,\"\xb1\xb2\",\"\",\"\",\"\",\"\",\"\",\">\x87\x90\"\r\n";
  const std::string second =
      "\"\xed\x40\",21,21,21,21,\"\xba\xb3\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  PutBytes("名候補男.DAT", "3," + first + "\"\"" + kanji + "\"\"" + kanji + "1 ," + second +
                               "\"\"" + kanji + "\"\"" + kanji);
  RewriteCandidates(1, {2, 1});
  EXPECT_EQ(GetBytes("名候補男.DAT"), "2," + first + "\"\"" + kanji + "\"\"" + kanji + "1 ," +
                                          second + "\"\"" + kanji + "\"\"" + kanji);
}

TEST(CandidateTable, AFullTableIsRewrittenWithoutLossAndMoreThanTheRoomIsNeverRead) {
  test::TempWorkDir dir;
  std::vector<Candidate> table;
  for (int i = 0; i < 301; ++i) {
    table.push_back(Name(1 + i % 3, {"名" + std::to_string(i), i % 2 ? "子" : ""}));
  }
  std::string bytes;
  for (const Candidate& c : table) {
    QuotedLine first;
    first.Number(c.group);
    AddEntryItems(first, c.kanji[0]);
    bytes += EncodeLines({first.str(), EntryLine(c.kanji[1]), EntryLine(c.kanji[2])});
  }
  PutBytes("名候補男.DAT", bytes);

  // Written elsewhere with 301 names: the reader fills no more than its room.
  const CandidateTable read = ReadCandidates(1);
  EXPECT_EQ(read.total, 301);
  ASSERT_EQ(read.candidates.size(), 300u);
  EXPECT_EQ(read.candidates[299], table[299]);
  EXPECT_EQ(ReadCandidates(1, 10).candidates.size(), 10u);

  // Groups for positions 0..299 only: the 301st keeps its own.
  std::vector<int> groups;
  for (const Candidate& c : read.candidates) groups.push_back(4 - c.group);
  RewriteCandidates(1, groups);
  const CandidateTable after = ReadCandidates(1, 1000);
  ASSERT_EQ(after.total, 301);
  for (int i = 0; i < 301; ++i) {
    Candidate expected = table[i];
    if (i < 300) expected.group = 4 - expected.group;
    EXPECT_EQ(after.candidates[i], expected) << i;
  }
}

TEST(CandidateTable, MalformedTablesEndWithTheFileAndTheLineNamed) {
  test::TempWorkDir dir;
  const std::string good = Sjis("3,\"愛\",1,1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") +
                           Sjis("\"\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  const std::string empty = Sjis("\"\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  struct Case {
    std::string bytes;
    std::string where;
  };
  std::vector<Case> cases = {
      {good, "の 2 行目"},  // the file ends inside the candidate
      {good + empty + Sjis("\"葵\",1,1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"), "の 4 行目"},
      {good + Sjis("\"\",0,0,0,0,\"\"\r\n"), "の 3 行目"},
      {Sjis("x,\"愛\",1,1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") + empty + empty, "「x」"},
      {Sjis("3,\"愛\",1,30,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") + empty + empty,
       "の 1 番目のレコード"},
  };
  // A group outside 1..3 would hide the name from every menu, or drop it at a rewrite.
  for (const std::string group : {"7", "0", "", "-1", "4"}) {
    cases.push_back(
        {good + empty + Sjis(group + ",\"葵\",12,12,12,12,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") +
             empty + empty + good + empty,
         "の 4 行目: 2 番目の名前（葵）の候補群が「" + group + "」です"});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    PutBytes("名候補男.DAT", c.bytes);
    try {
      ReadCandidates(1);
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file(), "名候補男.DAT");
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
    EXPECT_THROW(RewriteCandidates(1, {1}), FileError);
    EXPECT_EQ(GetBytes("名候補男.DAT"), c.bytes);  // a failed rewrite changes nothing
  }
}

// A child regroups the whole table again and again; after a kill the table must be
// whole, every candidate in it, all of one group.
TEST(CandidateTable, AKillDuringTheRewriteLeavesAWholeTable) {
  test::TempWorkDir dir;
  PutBytes("名候補男.DAT", "");
  for (int i = 0; i < kCandidateTableRoom; ++i) {
    AppendCandidate(1, Name(1, {"名" + std::to_string(i), "子", "代"}));
  }
  KillWhileRepeating(
      20, 40000,
      [](int i) { RewriteCandidates(1, std::vector<int>(kCandidateTableRoom, 1 + i % 3)); },
      [] {
        const CandidateTable table = ReadCandidates(1);
        ASSERT_EQ(table.total, kCandidateTableRoom);
        for (int i = 0; i < kCandidateTableRoom; ++i) {
          EXPECT_EQ(table.candidates[i].Name(), "名" + std::to_string(i) + "子代");
          EXPECT_EQ(table.candidates[i].group, table.candidates[0].group);
        }
      });
}

}  // namespace
}  // namespace km
