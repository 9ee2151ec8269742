#include <gtest/gtest.h>

#include <filesystem>

#include "candidates/candidate_readings.h"
#include "naming/names.h"
#include "naming/naming_test_support.h"

namespace km {
namespace {

using test::CandidateNames;
using test::CountOf;
using test::DistinctNames;
using test::Kanji;
using test::MakeConsole;
using test::Shot;
using test::TempWorkDir;
using test::WriteCandidates;

constexpr char kFull[] = "すでに名前の候補が３００登録されています。";
constexpr char kReached[] = "登録されている名前の候補数が３００になりました。";
constexpr char kWarning[] = "しかし、名前の候補の登録数が２５０を超えました。";

// A session whose work table holds the kanji 央, 功, 加 at the first slots of the positions.
std::unique_ptr<Km2Session> SessionWithName(int nameLength,
                                            std::array<std::string, 3> kanji = {"央", "功", "加"}) {
  auto session = test::MakeSession(nameLength, {{5, 5, 5}});
  for (int i = 0; i < 3; ++i) session->work.kanji.slots[kFirstSlot[i]] = Kanji(kanji[i], 5, "ｵｳ");
  return session;
}

void Register(Console& console, Km2Session& session, std::array<std::string, 3> notes = {}) {
  RegisterName(console, session, kFirstSlot, notes);
}

TEST(Registration, TheNameGoesToGroupThreeWithItsDictionaryDataAndItsNotes) {
  TempWorkDir dir;
  auto session = SessionWithName(3);
  auto console = MakeConsole({""});  // the reading stays open
  Register(*console, *session, {">常用", "", "｣注"});
  const CandidateTable table = ReadCandidates(1);
  ASSERT_EQ(table.candidates.size(), 1u);
  const Candidate& c = table.candidates[0];
  EXPECT_EQ(c.group, 3);
  EXPECT_EQ(c.Name(), "央功加");
  EXPECT_EQ(c.kanji[1].readings[0], "ｵｳ");
  EXPECT_EQ(c.kanji[1].strokes, (std::array<int, kStrokeKinds>{5, 5, 5, 5}));
  EXPECT_EQ(c.kanji[0].noteField, ">常用");
  EXPECT_EQ(c.kanji[2].noteField, "｣注");
  const std::string all = console.script->All();
  EXPECT_NE(all.find("現時点で 0 個の名前の候補が登録されています。"), std::string::npos);
  EXPECT_NE(all.find("この名候補を 1 番目の名候補として第３候補群に登録します。"),
            std::string::npos);
}

TEST(Registration, ADuplicateIsRefusedNamingItsGroupAndAOneKanjiNameIsNoPrefixMatch) {
  TempWorkDir dir;
  WriteCandidates(1, {{"央", "功", ""}}, 1);
  auto session = SessionWithName(1);
  auto console = MakeConsole({"", "", ""});  // the readings stay open
  // 央 alone is not the two-kanji 央功.
  Register(*console, *session);
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央功", "央"}));
  EXPECT_EQ(CountOf(console.script->All(), "候補群に入っています。"), 0);
  EXPECT_NE(console.script->All().find("しばらくお待ち下さい。"), std::string::npos);
  console.script->shots.clear();
  // The second 央 is; so is 央功, known from the table read at the first registration.
  Register(*console, *session);
  session->work.nameLength = 2;
  Register(*console, *session);
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央功", "央"}));
  const std::string all = console.script->All();
  EXPECT_NE(all.find("その名は既に第 3 候補群に入っています。"), std::string::npos);
  EXPECT_NE(all.find("その名は既に第 1 候補群に入っています。"), std::string::npos);
  EXPECT_EQ(session->work.kanji.candidates.size(), 2u);
  // The wait line while the table is read, at the first registration only.
  EXPECT_EQ(all.find("しばらくお待ち下さい。"), std::string::npos);
}

// The reading of a name registered through menu 2: asked after the confirmation, picked
// by number among those its kanji give or typed in any kana; Return leaves it open.
TEST(Registration, TheNameKeepsTheReadingChosenTypedOrNone) {
  struct Case {
    std::vector<std::string> answers;
    std::string reading;  // in the readings file afterwards
    std::string shown;    // a text shown on the way
  };
  for (const Case& c : std::vector<Case>{
           {{"1"}, "ｵｳｵｳ", "( 1) オウオウ"},
           {{"オウオウ"}, "ｵｳｵｳ", ""},
           {{"ゑ", "おうおう"}, "ｵｳｵｳ", "読みに「ゑ」は使えません"},
           {{"abc", "ｵｳｵｳ"}, "ｵｳｵｳ", "読みはひらがなかカタカナで打って下さい。"},
           {{"2", ""}, "", "その番号の読みはありません。"},
           {{"おうこう", ""}, "ｵｳｺｳ", "「オウコウ」は漢字の一般的な読みではありません。"},
           {{"あいうえおかきくけこさ", ""}, "", "読みは10字までにして下さい。"},
           {{""}, "", "読みをまだ決めないなら、何も打たないでリターンして下さい。"},
       }) {
    SCOPED_TRACE(c.answers.front());
    TempWorkDir dir;
    auto session = SessionWithName(2);
    auto console = MakeConsole(c.answers);
    Register(*console, *session);
    EXPECT_TRUE(console.script->AllAnswersUsed());
    EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央功"}));
    EXPECT_EQ(CandidateReadings::Load(1).Of("央功"), c.reading);
    EXPECT_TRUE(test::Has(console.script->Reads().front(), "名前「央功」の読みを決めて下さい。"));
    EXPECT_NE(console.script->All().find(c.shown), std::string::npos) << console.script->All();
  }
}

// A name already in the table: a reading like the stored one, or none, changes nothing; an
// open reading takes the new one; another reading asks which one the name keeps.
TEST(Registration, ANameAlreadyRegisteredWithAnotherReadingAsksWhichToKeep) {
  struct Case {
    std::string stored;  // the reading in the file before, "" for none
    std::vector<std::string> answers;
    std::string kept;
    bool asked;  // the question which to keep
  };
  for (const Case& c : std::vector<Case>{
           {"ｵｳｵｳ", {""}, "ｵｳｵｳ", false},
           {"ｵｳｵｳ", {"1"}, "ｵｳｵｳ", false},
           {"", {"1"}, "ｵｳｵｳ", false},
           {"ｵｳｵｳ", {"なかなか", "", "2"}, "ﾅｶﾅｶ", true},
           {"ｵｳｵｳ", {"なかなか", "", ""}, "ｵｳｵｳ", true},
           {"ｵｳｵｳ", {"なかなか", "", "7", "1"}, "ｵｳｵｳ", true},
       }) {
    SCOPED_TRACE(c.stored + " " + c.answers.front());
    TempWorkDir dir;
    WriteCandidates(1, {{"央", "功", ""}}, 2);
    if (!c.stored.empty()) {
      WriteTextFile("名読男.DAT", {"\"央功\",\"" + c.stored + "\""});
    }
    auto session = SessionWithName(2);
    auto console = MakeConsole(c.answers);
    Register(*console, *session);
    EXPECT_TRUE(console.script->AllAnswersUsed());
    EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央功"}));
    EXPECT_EQ(CandidateReadings::Load(1).Of("央功"), c.kept);
    const std::string all = console.script->All();
    EXPECT_NE(all.find("その名は既に第 2 候補群に入っています。"), std::string::npos);
    EXPECT_EQ(all.find("新しい読み「ナカナカ」にするなら2を打ってリターンして下さい。") !=
                  std::string::npos,
              c.asked);
    if (!c.stored.empty()) {
      EXPECT_TRUE(test::Has(console.script->Reads().front(), "今の読みは「オウオウ」です。"));
    }
  }
}

TEST(Registration, TheInputEndingAtTheReadingQuestionStillRegistersTheConfirmedName) {
  TempWorkDir dir;
  auto session = SessionWithName(2);
  auto console = MakeConsole({});
  EXPECT_THROW(Register(*console, *session), EndOfInput);
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央功"}));
  EXPECT_EQ(ReadRegisteredNames().first, "央功");
  EXPECT_EQ(CandidateReadings::Load(1).Of("央功"), "");
}

TEST(Registration, AReadingLeftByANameThatLeftTheTableIsNotTheNewNames) {
  TempWorkDir dir;
  WriteTextFile("名読男.DAT", {"\"央功\",\"ｶｶ\"", "\"加\",\"ｶ\""});
  auto session = SessionWithName(2);
  auto console = MakeConsole({""});
  Register(*console, *session);
  EXPECT_FALSE(test::Has(console.script->Reads().front(), "今の読み"));
  const CandidateReadings readings = CandidateReadings::Load(1);
  EXPECT_EQ(readings.Of("央功"), "");
  EXPECT_EQ(readings.Of("加"), "ｶ");
}

TEST(Registration, TheFirstTwoNamesEverRegisteredAreKeptInLaDat) {
  TempWorkDir dir;
  auto session = SessionWithName(1, {"央", "", ""});
  auto console = MakeConsole({"", "", ""});
  Register(*console, *session);
  EXPECT_EQ(ReadRegisteredNames().first, "央");
  EXPECT_EQ(ReadRegisteredNames().second, "");
  for (const char* k : {"功", "加"}) {
    session->work.kanji.slots[1] = Kanji(k, 5);
    Register(*console, *session);
  }
  EXPECT_EQ(ReadRegisteredNames().first, "央");
  EXPECT_EQ(ReadRegisteredNames().second, "功");
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央", "功", "加"}));
}

// Registering one name into a table that already holds `before` names.
struct ThresholdCase {
  int before;
  std::vector<std::string> shown;     // texts shown on the way
  std::vector<std::string> notShown;  // texts that must not be shown
  int keyWaits;                       // key pauses made
  int after;                          // names in the file afterwards
};

class RegistrationThresholds : public testing::TestWithParam<ThresholdCase> {};

TEST_P(RegistrationThresholds, CountsWarningsAndTheLimit) {
  const ThresholdCase& c = GetParam();
  TempWorkDir dir;
  WriteCandidates(1, DistinctNames(c.before));
  auto session = SessionWithName(2);
  // A name that goes in is asked for its reading first (left open here).
  const bool registers = c.after > c.before;
  auto console = MakeConsole(std::vector<std::string>(c.keyWaits + (registers ? 1 : 0), ""));
  Register(*console, *session);
  EXPECT_EQ(console.script->Count(Shot::kKey), c.keyWaits);
  EXPECT_EQ(console.script->Count(Shot::kQuestion), registers ? 1 : 0);
  const std::string all = console.script->All();
  for (const std::string& text : c.shown) EXPECT_NE(all.find(text), std::string::npos) << text;
  for (const std::string& text : c.notShown) EXPECT_EQ(all.find(text), std::string::npos) << text;
  EXPECT_EQ(ReadCandidates(1, 1000).total, c.after);
  EXPECT_EQ(session->work.kanji.candidates.size(), static_cast<std::size_t>(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistrationThresholds,
    testing::Values(ThresholdCase{249, {"この名候補を 250 番目"}, {kWarning}, 0, 250},
                    ThresholdCase{
                        250,
                        {"現時点で 250 個", "この名候補を 251 番目", kWarning, "後 49 の名前は"},
                        {},
                        1,
                        251},
                    ThresholdCase{251, {"後 48 の名前は"}, {}, 0, 252},
                    ThresholdCase{260, {"後 39 の名前は"}, {}, 1, 261},
                    ThresholdCase{270, {"後 29 の名前は"}, {}, 1, 271},
                    ThresholdCase{280, {"後 19 の名前は"}, {}, 1, 281},
                    ThresholdCase{285, {"後 14 の名前は"}, {}, 0, 286},
                    ThresholdCase{289, {"後 10 の名前は"}, {}, 0, 290},
                    ThresholdCase{290, {"後 9 の名前は"}, {}, 1, 291},
                    ThresholdCase{299, {"現時点で 299 個", kReached}, {kWarning}, 1, 300},
                    ThresholdCase{300, {kFull}, {"現時点で"}, 1, 300},
                    // A table written elsewhere with more than its room: refused.
                    ThresholdCase{305, {kFull}, {"現時点で"}, 1, 305}));

TEST(Registration, AfterTheThreeHundredthEveryNameOfTheWorkIsRefusedAtOnce) {
  TempWorkDir dir;
  WriteCandidates(1, DistinctNames(299));
  auto session = SessionWithName(2);
  auto console = MakeConsole({"", "", ""});
  Register(*console, *session);
  session->work.kanji.slots[1] = Kanji("加", 5);
  Register(*console, *session);
  const std::vector<std::string> reads = console.script->Reads();
  ASSERT_EQ(reads.size(), 3u);  // the reading of the 300th, its notice, the refusal
  EXPECT_NE(test::Flat(reads[0]).find("」の読みを決めて下さい。"), std::string::npos);
  EXPECT_NE(test::Flat(reads[1]).find(kReached), std::string::npos);
  EXPECT_NE(test::Flat(reads[2]).find(kFull), std::string::npos);
  EXPECT_EQ(ReadCandidates(1, 1000).total, 300);
  EXPECT_EQ(session->work.registrationCount, 2);
}

TEST(Registration, ARecordOfGroupZeroBeforeThreeHundredNamesNeverLetsAFurtherOneIn) {
  TempWorkDir dir;
  WriteCandidates(1, {{"亜", "", ""}}, 0);
  const std::string removed = test::GetBytes(CandidateFile(1));
  WriteCandidates(1, DistinctNames(300));
  const std::string table = removed + test::GetBytes(CandidateFile(1));
  RewriteFileAtomic(CandidateFile(1), table);
  auto session = SessionWithName(2);
  auto console = MakeConsole({""});
  // No group 0 is ever stored: the table is malformed, and the name is not appended.
  try {
    Register(*console, *session);
    ADD_FAILURE() << "no FileError";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), "名候補男.DAT");
    EXPECT_NE(std::string(e.what()).find("1 番目の名前（亜）の候補群が「0」です"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(test::GetBytes(CandidateFile(1)), table);
  EXPECT_EQ(console.script->All().find("現時点で"), std::string::npos);
}

TEST(Registration, TheTableIsReadAgainAtTheFirstRegistrationOfAWork) {
  TempWorkDir dir;
  auto session = SessionWithName(2);
  auto console = MakeConsole({"", ""});
  Register(*console, *session);
  // Menu 3 emptied the table meanwhile, and menu 2 was entered again.
  WriteCandidates(1, {});
  session->work.registrationCount = 0;
  Register(*console, *session);
  EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央功"}));
}

// A file the registration would write that cannot be written (a directory planted at its
// name) ends it before anything is written: the table, LA.DAT and the statistics stay.
TEST(Registration, AFileItWouldWriteThatCannotBeWrittenStopsItBeforeAnyIsWritten) {
  const struct {
    std::string blocked;
    bool laDatFull;       // both places of LA.DAT taken: it is not written
    std::string refused;  // the file named; "" when the name is registered
  } cases[] = {
      {"KRK1.RND", false, "KRK1.RND"},
      {"LA.DAT", false, "LA.DAT"},
      {"名候補男.DAT", false, "名候補男.DAT"},
      {"LA.DAT", true, ""},
      {"KRK2.RND", false, ""},  // the girls' statistics are none of a boy's registration
      {"名読男.DAT", false, "名読男.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocked);
    TempWorkDir dir;
    WriteCandidates(1, {{"央", "", ""}});
    auto session = SessionWithName(2);
    if (c.laDatFull) session->registeredNames = {"央", "加"};
    std::filesystem::remove(c.blocked);
    std::filesystem::create_directory(c.blocked);
    const bool tableBlocked = c.blocked == CandidateFile(1);
    const std::string table = tableBlocked ? "" : test::GetBytes(CandidateFile(1));
    const bool laBlocked = c.blocked == "LA.DAT";
    const std::string la = laBlocked ? "" : test::GetBytes("LA.DAT");
    auto console = MakeConsole({""});  // the reading is left open
    std::string refused;
    try {
      Register(*console, *session);
    } catch (const FileError& e) {
      refused = e.file();
    }
    EXPECT_EQ(refused, c.refused);
    if (!c.refused.empty()) {
      if (!tableBlocked) {
        EXPECT_EQ(test::GetBytes(CandidateFile(1)), table);
      }
      if (!laBlocked) {
        EXPECT_EQ(test::GetBytes("LA.DAT"), la);
      }
      EXPECT_EQ(console.script->All().find("第３候補群に登録します。"), std::string::npos);
    } else {
      EXPECT_EQ(CandidateNames(1), (std::vector<std::string>{"央", "央功"}));
    }
  }
}

TEST(Registration, AReadOnlyTableIsNeverReplaced) {
  TempWorkDir dir;
  WriteCandidates(1, {{"央", "", ""}});
  std::filesystem::permissions(CandidateFile(1), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
  auto session = SessionWithName(2);
  auto console = MakeConsole({});
  const std::string table = test::GetBytes(CandidateFile(1));
  const std::string la = test::GetBytes("LA.DAT");
  const std::string problem = test::AsOrdinaryUser(dir.path(), [&] {
    try {
      Register(*console, *session);
    } catch (const FileError& e) {
      return std::string(e.what()) ==
                     "ファイル 名候補男.DAT に書き込めません（使う権限がありません）。"
                 ? std::string()
                 : std::string("refused as: ") + e.what();
    }
    return std::string("registered into a read-only table");
  });
  EXPECT_EQ(problem, "");
  EXPECT_EQ(test::GetBytes(CandidateFile(1)), table);
  EXPECT_EQ(test::GetBytes("LA.DAT"), la);
}

// The readings file is one of the files a registration writes: read-only, nothing is.
TEST(Registration, AReadOnlyReadingsFileStopsTheRegistrationBeforeAnythingIsWritten) {
  TempWorkDir dir;
  WriteCandidates(1, {{"央", "", ""}});
  WriteTextFile("名読男.DAT", {"\"央\",\"ｵｳ\""});
  // Every other file may be written by anyone.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::permissions(
        entry.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                          std::filesystem::perms::group_read | std::filesystem::perms::group_write |
                          std::filesystem::perms::others_read |
                          std::filesystem::perms::others_write);
  }
  std::filesystem::permissions("名読男.DAT", std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
  auto session = SessionWithName(2);
  auto console = MakeConsole({"1"});
  const std::string table = test::GetBytes(CandidateFile(1));
  const std::string problem = test::AsOrdinaryUser(dir.path(), [&] {
    try {
      Register(*console, *session);
    } catch (const FileError& e) {
      return std::string(e.what()) ==
                     "ファイル 名読男.DAT に書き込めません（使う権限がありません）。"
                 ? std::string()
                 : std::string("refused as: ") + e.what();
    }
    return std::string("registered beside a read-only readings file");
  });
  EXPECT_EQ(problem, "");
  EXPECT_EQ(test::GetBytes(CandidateFile(1)), table);
  EXPECT_EQ(test::GetBytes("名読男.DAT"), EncodeLines({"\"央\",\"ｵｳ\""}));
}

TEST(Registration, AMissingTableEndsTheProgramNamingTheFile) {
  TempWorkDir dir;
  auto session = SessionWithName(2);
  DeleteFile(CandidateFile(1));
  auto console = MakeConsole({});
  try {
    Register(*console, *session);
    FAIL() << "no FileError";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), "名候補男.DAT");
  }
}

}  // namespace
}  // namespace km
