#include "dictionary/dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/codec.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/test_support.h"

namespace km {
namespace {

using test::GetBytes;
using test::PutBytes;

const std::string kFixture = "小辞書.DAT";

void CopyFixture() {
  std::filesystem::copy_file(std::string(KM_SOURCE_DIR) + "/tests/fixtures/dictionary/" + kFixture,
                             kFixture);
}

std::string Sjis(const std::string& utf8) { return Utf8ToSjis(utf8).value(); }

KanjiEntry Header(const std::string& name) {
  KanjiEntry header;
  header.kanji = name;
  return header;
}

KanjiEntry Kanji(const std::string& kanji, int stroke, const std::string& note = "") {
  return KanjiEntry{.kanji = kanji,
                    .strokes = {stroke, stroke, stroke, stroke},
                    .readings = {"ｶﾝ", "", "", "", "", ""},
                    .noteField = note};
}

// A dictionary of the eight header records and the given entries, as Shift_JIS lines.
std::string DictionaryBytes(const std::vector<KanjiEntry>& kanji) {
  std::vector<std::string> lines;
  for (int i = 1; i <= kHeaderRecordCount; ++i) {
    lines.push_back(EntryLine(Header("見出し" + std::to_string(i))));
  }
  for (const KanjiEntry& e : kanji) lines.push_back(EntryLine(e));
  return EncodeLines(lines);
}

// The exception of fn, with file and message, or a failure when none came.
FileError Thrown(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const FileError& e) {
    return e;
  }
  ADD_FAILURE() << "no FileError";
  return FileError("", "");
}

TEST(DictionaryFile, ReadsARealShiftJisDictionary) {
  test::TempWorkDir dir;
  CopyFixture();

  const DictionaryHeader header = ReadDictionaryHeader(kFixture);
  EXPECT_EQ(header.sumNames, (std::array<std::string, 4>{"天格", "人格", "地格", "外格"}));
  EXPECT_EQ(header.diagramTexts, (std::array<std::string, 3>{"見出し一", "見出し二", "見出し三"}));
  EXPECT_EQ(header.strokeKindNames,
            (std::array<std::string, 4>{"康熙字典式", "常用字画式", "旧字体式", "霊数式"}));

  // Kind 1 and kind 3 give different lists; file order is kept.
  auto kanjiOf = [](const std::vector<KanjiEntry>& entries) {
    std::vector<std::string> kanji;
    for (const KanjiEntry& e : entries) kanji.push_back(e.kanji);
    return kanji;
  };
  EXPECT_EQ(kanjiOf(ListKanjiOfStroke(kFixture, 1, 12)),
            (std::vector<std::string>{"葵", "翔", "陽"}));
  EXPECT_EQ(kanjiOf(ListKanjiOfStroke(kFixture, 3, 12)), (std::vector<std::string>{"翔"}));
  EXPECT_EQ(kanjiOf(ListKanjiOfStroke(kFixture, 3, 15)), (std::vector<std::string>{"葵", "凜"}));
  EXPECT_TRUE(ListKanjiOfStroke(kFixture, 1, 0).empty());  // the header's 0 never lists

  // Every item of an entry, the single-byte mark "｣" and an empty reading before a
  // filled one included.
  const std::vector<KanjiEntry> twelve = ListKanjiOfStroke(kFixture, 1, 12);
  EXPECT_EQ(twelve[0], (KanjiEntry{"葵", {12, 12, 15, 12}, {"ｱｵｲ", "ｷ", "", "", "", ""}, "｣"}));
  EXPECT_EQ(twelve[2],
            (KanjiEntry{"陽", {12, 12, 17, 12}, {"ﾖｳ", "ﾋ", "", "ﾊﾙ", "", ""}, ">明るい、暖かい"}));

  const DictionaryCounts counts = CountKanjiByStroke(kFixture);
  EXPECT_EQ(counts.records, 15);
  EXPECT_EQ(counts.KanjiCount(), 7);
  EXPECT_EQ(counts.counts.Count(0, 1), 8);  // the header records
  EXPECT_EQ(counts.counts.Count(12, 1), 3);
  EXPECT_EQ(counts.counts.Count(12, 3), 1);
  EXPECT_EQ(counts.counts.Count(21, 3), 1);
  EXPECT_EQ(counts.counts.Count(21, 1), 0);
  EXPECT_EQ(counts.index.At(1), "天格");
  EXPECT_EQ(counts.index.At(15), "天");
  EXPECT_EQ(counts.index.Find("翔", counts.records), 12);
  EXPECT_EQ(counts.index.Find("花", counts.records), 0);
}

TEST(DictionaryFile, WritesTheQuotedFormInShiftJisAndReadsItBack) {
  test::TempWorkDir dir;
  const std::vector<KanjiEntry> entries = {
      Header("天格"),
      KanjiEntry{"愛", {13, 13, 14, 13}, {"ｱｲ", "", "ﾏﾅ", "", "", ""}, "｣名乗り、ﾒｸﾞﾐ"},
      KanjiEntry{"桜", {10, 10, 21, 10}, {"ｻｸﾗ", "", "", "", "", ""}, "}櫻"},
  };
  DictionaryWriter writer("SUB.DAT");
  for (const KanjiEntry& e : entries) writer.WriteEntry(e);
  EXPECT_FALSE(FileExists("SUB.DAT"));  // nothing reaches the file before Close
  writer.Close();

  const std::string bytes = GetBytes("SUB.DAT");
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2),
            Sjis("\"天格\",0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\"") + "\r\n");
  EXPECT_NE(bytes.find(Sjis("\"愛\",13,13,14,13,\"ｱｲ\",\"\",\"ﾏﾅ\",")), std::string::npos);
  EXPECT_NE(bytes.find("\"\xA3"), std::string::npos);  // "｣" is the one byte 0xA3

  DictionaryReader reader = DictionaryReader::Open("SUB.DAT");
  for (const KanjiEntry& e : entries) EXPECT_EQ(reader.ReadEntry(), e);
  EXPECT_TRUE(reader.EndOfFile());
  EXPECT_EQ(reader.recordNumber(), 3);

  DictionaryWriter bad("BAD.DAT");
  EXPECT_THROW(bad.WriteEntry(Kanji("\"", 1)), EncodeError);
}

TEST(DictionaryFile, OnlyTheEightHeaderRecordsHoldNoKanji) {
  test::TempWorkDir dir;
  PutBytes("D.DAT", DictionaryBytes({}));
  const DictionaryCounts counts = CountKanjiByStroke("D.DAT");
  EXPECT_EQ(counts.records, 8);
  EXPECT_EQ(counts.KanjiCount(), 0);
  for (int kind = 1; kind <= 4; ++kind) {
    EXPECT_EQ(counts.counts.Count(0, kind), 8);
    for (int n = 1; n <= 26; ++n) EXPECT_EQ(counts.counts.Count(n, kind), 0);
  }
  EXPECT_TRUE(ListKanjiOfStroke("D.DAT", 1, 1).empty());
  EXPECT_EQ(ReadDictionaryHeader("D.DAT").strokeKindNames[3], "見出し8");

  // A header text equal to a kanji is never taken for the kanji's record.
  PutBytes("E.DAT", DictionaryBytes({Kanji("見出し1", 3)}));
  EXPECT_EQ(CountKanjiByStroke("E.DAT").index.Find("見出し1", 9), 9);
}

TEST(DictionaryFile, MalformedRecordsEndWithTheFileAndTheRecordNamed) {
  test::TempWorkDir dir;
  const std::string good = EntryLine(Kanji("愛", 13));
  const struct {
    std::string line;  // record 10, after the header and one good kanji
    std::string problem;
  } cases[] = {
      {"\"葵\",12,12,12", "項目が 4 個"},
      {"", "項目が 0 個"},
      {good + ",\"余り\"", "項目が 13 個"},
      {"\"葵\",12,x,12,12,\"\",\"\",\"\",\"\",\"\",\"\",\"\"", "「x」"},
      {"\"葵\",27,12,12,12,\"\",\"\",\"\",\"\",\"\",\"\",\"\"", "27 が 0 から 26"},
      {"\"葵\",12,12,12,-1,\"\",\"\",\"\",\"\",\"\",\"\",\"\"", "-1 が 0 から 26"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string bytes = DictionaryBytes({Kanji("愛", 13)}) + Sjis(c.line) + "\r\n";
    PutBytes("D.DAT", bytes + EncodeLines({good}));
    for (const auto& read : std::vector<std::function<void()>>{
             [] { CountKanjiByStroke("D.DAT"); }, [] { ListKanjiOfStroke("D.DAT", 1, 13); }}) {
      const FileError e = Thrown(read);
      EXPECT_EQ(e.file(), "D.DAT");
      EXPECT_NE(std::string(e.what()).find("10 番目のレコード"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }

  // Bytes that are not Shift_JIS in a reading.
  PutBytes("BAD.DAT", DictionaryBytes({Kanji("愛", 13)}) + Sjis("\"葵\",12,12,12,12,\"") +
                          "\xFF\xFF" + Sjis("\",\"\",\"\",\"\",\"\",\"\",\"\"") + "\r\n");
  const FileError bad = Thrown([] { CountKanjiByStroke("BAD.DAT"); });
  EXPECT_NE(std::string(bad.what()).find("10 番目のレコード"), std::string::npos) << bad.what();
  EXPECT_NE(std::string(bad.what()).find("Shift_JIS でない"), std::string::npos) << bad.what();

  PutBytes("SHORT.DAT", EncodeLines({good, good, good}));
  EXPECT_EQ(Thrown([] { ReadDictionaryHeader("SHORT.DAT"); }).file(), "SHORT.DAT");
  EXPECT_EQ(Thrown([] { CountKanjiByStroke("MISSING.DAT"); }).file(), "MISSING.DAT");
}

TEST(DictionaryFile, LimitsOfRecordsAndOfKanjiPerStrokeAreNeverPassed) {
  test::TempWorkDir dir;
  // 2001 records fill the index exactly; a 2002nd is refused by number.
  std::vector<KanjiEntry> kanji;
  for (int i = 0; i < kMaxDictionaryRecords - kHeaderRecordCount; ++i) {
    kanji.push_back(Kanji("字" + std::to_string(i), 1 + i % 26));
  }
  PutBytes("FULL.DAT", DictionaryBytes(kanji));
  const DictionaryCounts full = CountKanjiByStroke("FULL.DAT");
  EXPECT_EQ(full.records, 2001);
  EXPECT_EQ(full.index.At(2001), "字1992");
  EXPECT_EQ(full.counts.Count(1, 2), 77);  // 1993 kanji over 26 stroke counts
  EXPECT_THROW(AppendEntry("FULL.DAT", Kanji("愛", 13)), FileError);

  kanji.push_back(Kanji("溢", 5));
  PutBytes("OVER.DAT", DictionaryBytes(kanji));
  for (const auto& read : std::vector<std::function<void()>>{
           [] { CountKanjiByStroke("OVER.DAT"); }, [] { ListKanjiOfStroke("OVER.DAT", 1, 5); }}) {
    const FileError e = Thrown(read);
    EXPECT_NE(std::string(e.what()).find("2002 番目のレコード"), std::string::npos) << e.what();
  }

  // 135 kanji of one stroke count are listed; the 136th is refused by its record.
  std::vector<KanjiEntry> same(135, Kanji("同", 7));
  same.push_back(Kanji("他", 8));
  PutBytes("S135.DAT", DictionaryBytes(same));
  EXPECT_EQ(ListKanjiOfStroke("S135.DAT", 2, 7).size(), 135u);
  same.push_back(Kanji("溢", 7));
  PutBytes("S136.DAT", DictionaryBytes(same));
  EXPECT_EQ(ListKanjiOfStroke("S136.DAT", 2, 8).size(), 1u);  // other stroke counts work
  const FileError e = Thrown([] { ListKanjiOfStroke("S136.DAT", 2, 7); });
  EXPECT_NE(std::string(e.what()).find("145 番目のレコード"), std::string::npos) << e.what();
  EXPECT_EQ(CountKanjiByStroke("S136.DAT").counts.Count(7, 2), 136);  // counting is harmless

  KanjiIndex index;
  EXPECT_THROW(index.Set(2002, "字"), std::out_of_range);
  EXPECT_EQ(index.At(2002), "");
  StrokeCountTable table;
  EXPECT_THROW(table.Add(27, 1), std::out_of_range);
  EXPECT_EQ(table.Count(27, 1), 0);
}

TEST(DictionaryFile, AppendAddsALastRecord) {
  test::TempWorkDir dir;
  // A file whose last line lacks its line end keeps both lines apart.
  std::string bytes = DictionaryBytes({Kanji("愛", 13)});
  PutBytes("D.DAT", bytes.substr(0, bytes.size() - 2));
  AppendEntry("D.DAT", Kanji("葵", 12, "｣"));
  EXPECT_EQ(GetBytes("D.DAT"), DictionaryBytes({Kanji("愛", 13), Kanji("葵", 12, "｣")}));
  EXPECT_THROW(AppendEntry("NONE.DAT", Kanji("葵", 12)), FileError);
  EXPECT_FALSE(FileExists("NONE.DAT"));
}

TEST(ReplaceDictionaryFile, CopiesSubDatOverTheDictionaryAndKeepsIt) {
  test::TempWorkDir dir;
  const std::string old = DictionaryBytes({Kanji("愛", 13)});
  const std::string sorted = DictionaryBytes({Kanji("葵", 12), Kanji("愛", 13)});
  PutBytes("D.DAT", old);
  PutBytes("SUB.DAT", sorted);
  ReplaceDictionaryFile("D.DAT");
  EXPECT_EQ(GetBytes("D.DAT"), sorted);
  EXPECT_EQ(GetBytes("SUB.DAT"), sorted);

  // A SUB.DAT that is not a whole dictionary never replaces one.
  for (const std::string& bad : {EncodeLines({EntryLine(Header("見出し1"))}),
                                 DictionaryBytes({Kanji("愛", 13)}) + Sjis("\"葵\",12,12\r\n")}) {
    PutBytes("SUB.DAT", bad);
    EXPECT_EQ(Thrown([] { ReplaceDictionaryFile("D.DAT"); }).file(), "SUB.DAT");
    EXPECT_EQ(GetBytes("D.DAT"), sorted);
  }
  std::filesystem::remove("SUB.DAT");
  EXPECT_EQ(Thrown([] { ReplaceDictionaryFile("D.DAT"); }).file(), "SUB.DAT");

  // Names that would leave the work directory are refused before anything is read.
  PutBytes("SUB.DAT", old);
  for (const std::string target :
       {"../D.DAT", "sub/D.DAT", "/tmp/D.DAT", "a\\b.DAT", "..", "", "a\nb.DAT"}) {
    SCOPED_TRACE(target);
    EXPECT_THROW(ReplaceDictionaryFile(target), FileError);
    EXPECT_THROW(AppendEntry(target, Kanji("愛", 13)), FileError);
  }
  EXPECT_FALSE(FileExists("../D.DAT"));
}

// The child replaces D.DAT by SUB.DAT again and again, with an old and a new version;
// D.DAT must always be one of the two, whole.  The dictionary is large (2001 records
// with long notes) so that kills land during the reading, the checking, the writing and
// the renaming alike.
TEST(ReplaceDictionaryFile, AKillAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  test::TempWorkDir dir;
  const std::string longNote = ">" + std::string(400, 'x') + "長い備考";
  std::vector<KanjiEntry> a, b;
  for (int i = 0; i < kMaxDictionaryRecords - kHeaderRecordCount; ++i) {
    a.push_back(Kanji("甲" + std::to_string(i), 1 + i % 26, longNote));
    b.push_back(Kanji("乙" + std::to_string(i), 1 + i % 26, longNote));
  }
  const std::string versions[2] = {DictionaryBytes(a), DictionaryBytes(b)};
  PutBytes("D.DAT", versions[0]);

  int seen[2] = {0, 0};
  KillWhileRepeating(
      25, 60000,
      [&](int i) {
        RewriteFileAtomic("SUB.DAT", versions[i % 2]);
        ReplaceDictionaryFile("D.DAT");
      },
      [&] {
        const std::string now = GetBytes("D.DAT");
        ASSERT_TRUE(now == versions[0] || now == versions[1]);
        ++seen[now == versions[1]];
        EXPECT_EQ(CountKanjiByStroke("D.DAT").records, kMaxDictionaryRecords);
      });
  RecordProperty("old_version_after_kill", seen[0]);
  RecordProperty("new_version_after_kill", seen[1]);
}

// The child takes the first name off 辞書.DAT and adds it again at the end, again and
// again; the list must always be one of the lists this passes through.
TEST(RemoveDictionaryName, AKillAtAnyMomentLeavesAWholeList) {
  test::TempWorkDir dir;
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i) names.push_back("辞書" + std::to_string(i));
  std::vector<std::string> lines;
  for (const std::string& name : names) lines.push_back(QuotedLine().Text(name).str());
  WriteTextFile("辞書.DAT", lines);

  KillWhileRepeating(
      40, 20000,
      [&](int) {
        const std::string first = ReadDictionaryList().at(0);
        RemoveDictionaryName(1);
        AppendDictionaryName(first);
      },
      [&] {
        // A rotation of the ten names, or one with its first name taken off.
        std::vector<std::string> now = ReadDictionaryList();
        ASSERT_GE(now.size(), 9u);
        auto start = std::find(names.begin(), names.end(), now[0]);
        ASSERT_NE(start, names.end());
        for (std::size_t i = 0; i < now.size(); ++i) {
          EXPECT_EQ(now[i], names[(start - names.begin() + i) % names.size()]);
        }
        if (now.size() == 9u) WriteTextFile("辞書.DAT", lines);
      });
}

}  // namespace
}  // namespace km
