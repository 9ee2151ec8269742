// Scenario tests of menu 7 in KM4: the real program in a work directory made from
// tests/fixtures/dictionary_menu (KM4 started with the instruction 7; the dictionary in use
// 小辞典 with seven kanji, the own dictionary 自分辞書 a copy of it under other stroke-kind
// names, and 副辞典 with one kanji).
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "console/test_support.h"
#include "dictionary/dictionary.h"
#include "dictionary/maintenance.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::Lines;
using scenario::RunProgram;
using scenario::WorkDir;

const std::vector<std::string> kBoy = {"山田", "2", "1"};
constexpr char kMainMenu[] = "希望する作業の番号を入れてリターンして下さい。";
constexpr char kMaintenanceMenu[] = "希望する作業のメニュー番号を入れて下さい。";
constexpr char kDictionary[] = "小辞典.DAT";
constexpr char kOwn[] = "自分辞書.DAT";

// The records of a dictionary file of the work directory, as its lines.
std::vector<std::string> Records(const WorkDir& work, const std::string& name) {
  std::vector<std::string> lines;
  const std::string text = test::FileText(work / name);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The kanji of the records after the header.
std::vector<std::string> Kanji(const WorkDir& work, const std::string& name) {
  std::vector<std::string> kanji;
  const std::vector<std::string> records = Records(work, name);
  for (std::size_t i = kHeaderRecordCount; i < records.size(); ++i) {
    kanji.push_back(records[i].substr(1, records[i].find('"', 1) - 1));
  }
  return kanji;
}

// The k-th kanji (from 0) of the first level of JIS X 0208.
std::string NthKanji(int k) {
  const int lead = 0x89 + k / 188;
  int trail = k % 188 + 0x40;
  if (trail >= 0x7F) ++trail;
  return SjisToUtf8(std::string{static_cast<char>(lead), static_cast<char>(trail)});
}

// The dictionary in use replaced by the fixture's header and the entries.
void WriteDictionary(const WorkDir& work, const std::vector<KanjiEntry>& entries) {
  std::vector<std::string> lines = Records(work, kDictionary);
  lines.resize(kHeaderRecordCount);
  for (const KanjiEntry& e : entries) lines.push_back(EntryLine(e));
  work.Write(kDictionary, EncodeLines(lines));
}

// True when some screen shows the text, wrapped across rows or not.
bool Shown(const scenario::RunResult& run, const std::string& text) {
  for (const auto& screen : run.screens) {
    if (screen.Joined().find(text) != std::string::npos) return true;
  }
  return false;
}

KanjiEntry Kanji(const std::string& kanji, int strokes, const std::string& note = ">") {
  KanjiEntry e;
  e.kanji = kanji;
  e.strokes = {strokes, strokes, strokes, strokes};
  e.readings[0] = "ｱ";
  e.noteField = note;
  return e;
}

// The delivered files of data/, as a work directory.
constexpr char kDelivered[] = "../../data";
constexpr char kBasic[] = "基本辞書男.DAT";

// The number of kanji of the stroke count under kind 1 in a dictionary of the work.
int KanjiOfStroke(const WorkDir& work, const std::string& name, int stroke) {
  return CountKanjiByStroke((work / name).string()).counts.Count(stroke, 1);
}

TEST(DictionaryMenuScenario, LeavingTheWorkContentMenuWritesNothing) {
  WorkDir work("dictionary_menu");
  const std::string before = work.Read(kDictionary);
  const auto run = RunProgram(work, "KM4", kBoy, Lines({"1", "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  ASSERT_GE(run.screens.size(), 4u);
  // The names of the stroke kinds are the own dictionary's; the kind in use the settings'.
  EXPECT_TRUE(run.screens[0].Contains("辞書の画数種類は「普通の画数」になっています。"));
  EXPECT_TRUE(run.screens[1].Contains("10画   3"));
  EXPECT_TRUE(run.screens[1].Contains("登録されている字の数は全部で 7 になります。"));
  EXPECT_TRUE(run.screens[2].Joined().find("この前のメニューに戻ります。") != std::string::npos);
  EXPECT_TRUE(run.screens[3].Contains(kMaintenanceMenu));
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
  EXPECT_EQ(work.Read(kDictionary), before);
  EXPECT_FALSE(std::filesystem::exists(work / "SUB.DAT"));
}

TEST(DictionaryMenuScenario, CorrectionsAndDeletionsReachTheFileWhenTheEditingEnds) {
  WorkDir work("dictionary_menu");
  const auto run = RunProgram(work, "KM4", kBoy,
                              Lines({"1", "", "1",
                                     "真\"",                 // refused: a double quote
                                     "真", "1", "ｼﾝｼﾞ", "",  // reading 1 corrected, kept
                                     "真", "2", "ﾏｺﾄ", "",   // again: the corrected entry
                                     "紀", "9",              // deleted
                                     "紀", "",               // no longer found; not added
                                     "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(run.Count("「\"」（二重引用符）は辞書に書けません。"), 1u);
  // The second lookup shows the buffer's entry, with the first correction.
  const std::size_t second =
      run.IndexOf("その字のデータは次のようになっています。", run.IndexOf("ただ今の入力の結果"));
  ASSERT_LT(second, run.screens.size());
  EXPECT_TRUE(run.screens[second].Contains("【真】   10 10 10 10      ｼﾝｼﾞ　ﾏ　"));
  EXPECT_NE(run.Find("「紀」　この字は辞書に登録されていません。"), nullptr);
  EXPECT_EQ(Kanji(work, kDictionary),
            (std::vector<std::string>{"山", "恵", "真", "桃", "那", "利"}));
  EXPECT_EQ(Records(work, kDictionary)[10],
            "\"真\",10,10,10,10,\"ｼﾝｼﾞ\",\"ﾏｺﾄ\",\"\",\"\",\"\",\"\",\">\"");
  EXPECT_EQ(work.Read("SUB.DAT"), work.Read(kDictionary));
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
}

TEST(DictionaryMenuScenario, ConfirmedCorrectionsAreWrittenWhenTheInputEnds) {
  WorkDir work("dictionary_menu");
  const auto run = RunProgram(work, "KM4", kBoy, Lines({"1", "", "1", "那", "9"}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(Kanji(work, kDictionary),
            (std::vector<std::string>{"山", "恵", "真", "紀", "桃", "利"}));
}

TEST(DictionaryMenuScenario, AKanjiDeletedAndAddedAgainKeepsItsNewRecord) {
  WorkDir work("dictionary_menu");
  const auto run = RunProgram(work, "KM4", kBoy,
                              Lines({"1",  "",  "1", "紀", "9",                  // deleted
                                     "紀", "1", "",  "8",  "9", "9", "9", "ﾉﾘ",  // added again
                                     "",   "",  "",  "",   "",  "",  ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(Kanji(work, kDictionary),
            (std::vector<std::string>{"山", "恵", "真", "桃", "那", "利", "紀"}));
  EXPECT_EQ(Records(work, kDictionary).back(),
            "\"紀\",8,9,9,9,\"ﾉﾘ\",\"\",\"\",\"\",\"\",\"\",\">\"");
}

TEST(DictionaryMenuScenario, AnAdditionIsAppendedAtOnceAndCountedNextTime) {
  WorkDir work("dictionary_menu");
  const auto run = RunProgram(work, "KM4", kBoy,
                              Lines({"1",   "",   "3",      "桜", "1",
                                     "",    "10", "10",     "21", "10",  // the four stroke counts
                                     "ｻｸﾗ", "ｵｳ", "",        // readings; the third empty ends them
                                     "2",   "櫻", "花の名",  // status with its old form, the note
                                     "",                     // registered as shown
                                     "",    "1",  "",       "",   ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_NE(run.Find("「部首式」での 21 画の字の数は 1 つになります。"), nullptr);
  EXPECT_NE(run.Find("登録するデータの内容はこれで良いですか？修正などしますか？"), nullptr);
  EXPECT_EQ(Records(work, kDictionary).back(),
            "\"桜\",10,10,21,10,\"ｻｸﾗ\",\"ｵｳ\",\"\",\"\",\"\",\"\",\"}櫻花の名\"");
  const std::size_t counts = run.IndexOf("登録されている字の数は全部で 8 になります。");
  ASSERT_LT(counts, run.screens.size());
  EXPECT_TRUE(run.screens[counts].Contains("10画   4"));
  EXPECT_FALSE(std::filesystem::exists(work / "SUB.DAT"));  // appended, not rewritten
}

TEST(DictionaryMenuScenario, TheLimitOf135KanjiPerStrokeCountRefusesAnAddition) {
  WorkDir work("dictionary_menu");
  std::vector<KanjiEntry> entries;
  for (int i = 0; i < kMaxKanjiPerStroke; ++i) entries.push_back(Kanji(NthKanji(i), 5));
  WriteDictionary(work, entries);
  const std::string before = work.Read(kDictionary);
  const auto run =
      RunProgram(work, "KM4", kBoy, Lines({"1", "", "3", "新", "1", "", "5", "", "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const auto* refusal = run.Find("5 画の字は１３６個目です。１３５個を超えることはできません。");
  ASSERT_NE(refusal, nullptr);
  EXPECT_NE(refusal->Joined().find("どうしてもこの字を 5 で登録したい場合は、さほど重要でないと思わ"
                                   "れる他の 5 画の字を削除するか"),
            std::string::npos);
  EXPECT_NE(run.Find("さらに、追加する字があれば入れて下さい。"), nullptr);
  EXPECT_EQ(work.Read(kDictionary), before);
}

TEST(DictionaryMenuScenario, ARefusalAtTheLimitEndsTheSearchByStrokeAndReading) {
  WorkDir work("dictionary_menu");
  std::vector<KanjiEntry> entries;
  for (int i = 0; i < kMaxKanjiPerStroke; ++i) entries.push_back(Kanji(NthKanji(i), 5));
  entries.push_back(Kanji("新", 6));
  entries.push_back(Kanji("楓", 6));
  WriteDictionary(work, entries);
  const std::string before = work.Read(kDictionary);
  // 新 to 5 strokes is refused; the search then gives way to the question for a kanji.
  const auto run =
      RunProgram(work, "KM4", kBoy, Lines({"1", "", "2", "6", "ｱ", "8", "5", "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t refusal = run.IndexOf("5 画の字は１３６個目です。");
  ASSERT_LT(refusal + 1, run.screens.size());
  EXPECT_TRUE(
      run.screens[refusal + 1].Contains("さらに、修正あるいは、削除する字があれば入れて下さい。"));
  EXPECT_EQ(run.Find("【楓】"), nullptr);
  EXPECT_EQ(work.Read(kDictionary), before);
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
}

TEST(DictionaryMenuScenario, AFullDictionaryTakesANewKanjiOnlyAfterADeletion) {
  WorkDir work("dictionary_menu");
  std::vector<KanjiEntry> entries;
  const int kanji = kMaxDictionaryRecords - kHeaderRecordCount;
  for (int i = 0; i < kanji; ++i) entries.push_back(Kanji(NthKanji(i), i % 26 + 1));
  WriteDictionary(work, entries);
  const auto run = RunProgram(
      work, "KM4", kBoy,
      Lines({"1",         "",  "3", "楓", "",  // full: refused
             NthKanji(0), "9",                 // a deletion makes room
             "楓",        "1", "",  "1",  "1", "1", "1", "ｶｴﾃﾞ", "", "", "", "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(run.Count("この辞書には、見出しを含めて２００１件までしか入りませんので"), 1u);
  const std::vector<std::string> after = Kanji(work, kDictionary);
  ASSERT_EQ(after.size(), static_cast<std::size_t>(kanji));
  EXPECT_EQ(after.front(), NthKanji(1));
  EXPECT_EQ(after.back(), "楓");
}

TEST(DictionaryMenuScenario, AFullEditBufferIsWrittenBackAndTheLookupFollowsTheNewFile) {
  WorkDir work("dictionary_menu");
  std::vector<KanjiEntry> entries;
  for (int i = 0; i < 140; ++i) entries.push_back(Kanji(NthKanji(i), i % 26 + 1));
  WriteDictionary(work, entries);
  // Deleting 134 kanji fills the buffer; the last kanji then sits at another record.
  std::vector<std::string> answers = {"1", "", "1"};
  for (int i = 0; i < kEditBufferSlots; ++i) {
    answers.push_back(NthKanji(i));
    answers.push_back("9");
  }
  answers.insert(answers.end(), {NthKanji(139), "2", "ｲ", "", "", "", ""});
  const auto run = RunProgram(work, "KM4", kBoy, Lines(answers));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_NE(run.Find("【" + NthKanji(139) + "】"), nullptr);
  std::vector<std::string> left;
  for (int i = 134; i < 140; ++i) left.push_back(NthKanji(i));
  EXPECT_EQ(Kanji(work, kDictionary), left);
  EXPECT_NE(Records(work, kDictionary).back().find("\"ｱ\",\"ｲ\""), std::string::npos);
}

TEST(DictionaryMenuScenario, TheSearchByStrokeAndReadingShowsACorrectedEntryOnce) {
  WorkDir work("dictionary_menu");
  const auto run = RunProgram(work, "KM4", kBoy,
                              Lines({"1", "", "2", "", "10",  // an empty stroke count is refused
                                     "", "", "ﾏ",             // so is an empty reading
                                     "1", "ｼﾝｼﾞ", "",         // 真 from the file, corrected
                                     "", "1",                 // the end of the search; once more
                                     "10", "ﾏ", "",           // 真 from the buffer, as corrected
                                     "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(run.Count("何も打たないでリターンしてはいけません。"), 1u);
  const std::size_t second = run.IndexOf("修正または削除すべきデータの字の画数を入れて",
                                         run.IndexOf("他には、探されている条件に合うデータは"));
  ASSERT_LT(second, run.screens.size());
  std::size_t shown = 0;
  for (std::size_t i = second; i < run.screens.size(); ++i) {
    if (run.screens[i].Contains("その字のデータは次のようになっています。")) {
      ++shown;
      EXPECT_TRUE(run.screens[i].Contains("【真】   10 10 10 10      ｼﾝｼﾞ　ﾏ　"));
    }
  }
  EXPECT_EQ(shown, 1u);
  EXPECT_EQ(run.Count("他には、探されている条件に合うデータはありませんでした。"), 2u);
  EXPECT_EQ(Records(work, kDictionary)[10],
            "\"真\",10,10,10,10,\"ｼﾝｼﾞ\",\"ﾏ\",\"\",\"\",\"\",\"\",\">\"");

  // Nothing found: the question for a kanji follows.
  const auto none = RunProgram(work, "KM4", kBoy, Lines({"1", "", "2", "5", "ﾔ", "", ""}));
  const std::size_t end = none.IndexOf("探されている条件に合うデータはありませんでした。");
  ASSERT_LT(end + 1, none.screens.size());
  EXPECT_FALSE(none.screens[end].Contains("他には、"));
  EXPECT_TRUE(
      none.screens[end + 1].Contains("さらに、修正あるいは、削除する字があれば入れて下さい。"));
}

TEST(DictionaryMenuScenario, ASearchGoesOnRightAfterTheBufferIsWrittenBackInItsMidst) {
  WorkDir work("dictionary_menu");
  std::vector<KanjiEntry> entries;
  for (int i = 0; i < kMaxKanjiPerStroke; ++i) entries.push_back(Kanji(NthKanji(i), 5));
  WriteDictionary(work, entries);
  const std::string last = NthKanji(kMaxKanjiPerStroke - 1);
  // First search: only the last kanji is corrected.  Second search: the last kanji comes
  // from the buffer, every other one is corrected, and the buffer fills on the way.
  std::vector<std::string> answers = {"1", "", "2", "5", "ｱ"};
  for (int i = 0; i < kMaxKanjiPerStroke - 1; ++i) answers.push_back("");
  answers.insert(answers.end(), {"2", "ｲ", "", "", "1", "5", "ｱ", ""});
  for (int i = 0; i < kMaxKanjiPerStroke - 1; ++i) answers.insert(answers.end(), {"2", "ｲ", ""});
  answers.insert(answers.end(), {"", "", ""});
  const auto run = RunProgram(work, "KM4", kBoy, Lines(answers));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  std::size_t shownLast = 0;
  for (const auto& screen : run.screens) {
    shownLast += screen.Contains("【" + last + "】") &&
                 screen.Contains("このデータの修正あるいは削除をしますか？");
  }
  EXPECT_EQ(shownLast, 2u);  // not again, in its old form, after the write-back
  const std::vector<std::string> records = Records(work, kDictionary);
  ASSERT_EQ(records.size(), kHeaderRecordCount + entries.size());
  for (std::size_t i = kHeaderRecordCount; i < records.size(); ++i) {
    EXPECT_NE(records[i].find(",\"ｱ\",\"ｲ\","), std::string::npos) << records[i];
  }
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
}

TEST(DictionaryMenuScenario, TheListingPagesNumbersAcrossPagesAndEndsOn900) {
  WorkDir work("dictionary_menu");
  std::vector<KanjiEntry> entries;
  for (int i = 0; i < 6; ++i)
    entries.push_back(Kanji(NthKanji(i), 10, "｣備考" + std::to_string(i)));
  entries.push_back(Kanji("山", 3));
  WriteDictionary(work, entries);
  const auto run = RunProgram(work, "KM4", kBoy,
                              Lines({"2", "", "10", "", "1", "2",  // two pages, then the end
                                     "2", "", "11", "2",           // a stroke count without kanji
                                     "2", "3", "10", "900", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t page = run.IndexOf("さらに見ますか？");
  ASSERT_LT(page + 1, run.screens.size());
  EXPECT_TRUE(run.screens[page].Contains("(  4)   【" + NthKanji(3) + "】   10 10 10 10    ｱ"));
  EXPECT_TRUE(run.screens[page].Contains("   ｢人名用漢字｣ 備考3"));
  EXPECT_FALSE(run.screens[page].Contains("(  5)"));
  EXPECT_TRUE(run.screens[page + 1].Contains("(  6)   【" + NthKanji(5) + "】"));
  EXPECT_TRUE(run.screens[page + 1].Contains("10 画の字は以上で全部です。"));
  EXPECT_TRUE(run.screens[page + 2].Contains("次へ進むには数字の２を打って"));  // 1 is not 2
  const std::size_t empty = run.IndexOf("11 画の字は以上で全部です。");
  ASSERT_LT(empty, run.screens.size());
  EXPECT_FALSE(run.screens[empty].Contains("番号　漢字"));
  const std::size_t stop = run.IndexOf("さらに見ますか？", empty);
  ASSERT_LT(stop + 1, run.screens.size());
  EXPECT_TRUE(run.screens[stop + 1].Contains(kMaintenanceMenu));
}

TEST(DictionaryMenuScenario, TheSortOrdersTheDictionaryInUseByTheChosenKind) {
  WorkDir work("dictionary_menu");
  const std::string own = work.Read(kOwn);
  const auto run = RunProgram(work, "KM4", kBoy, Lines({"3", "2", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_TRUE(run.screens[1].Contains("(2)　旧字体"));
  EXPECT_TRUE(run.screens[1].Contains(
      "何も打たないでリターンすると、現在、選ばれている普通の画数を基準とします。"));
  EXPECT_TRUE(run.screens[2].Contains(kMaintenanceMenu));
  EXPECT_EQ(Kanji(work, kDictionary),
            (std::vector<std::string>{"山", "那", "利", "紀", "真", "桃", "恵"}));
  EXPECT_EQ(work.Read(kOwn), own);  // only the dictionary in use is sorted
}

TEST(DictionaryMenuScenario, TheReviewOfTheOwnDictionaryKeepsDropsGoesBackAndStars) {
  WorkDir work("dictionary_menu");
  const std::string inUse = work.Read(kDictionary);
  const auto run = RunProgram(work, "KM4", kBoy,
                              Lines({"4", "", "10", "", "9", "",  // 恵 kept, 真 dropped, 桃 kept
                                     "10", "1", "ｹｲｺ", "900",     // 恵 corrected, the rest kept
                                     "7", "9", "33", "",  // 那 dropped, then kept after all
                                     "33", "", "",        // 利: no going back past a kept one
                                     "1",                 // no kanji of 1 stroke
                                     ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(Kanji(work, kOwn), (std::vector<std::string>{"山", "恵", "桃", "紀", "那", "利"}));
  EXPECT_EQ(Records(work, kOwn)[9],
            "\"恵\",10,12,10,12,\"ｹｲｺ\",\"ﾒｸﾞﾐ\",\"\",\"\",\"\",\"\",\"}惠\"");
  EXPECT_EQ(work.Read("JJK1.RND"), scenario::Int16Records({10, 7, 1}));
  EXPECT_EQ(work.Read(kDictionary), inUse);
  EXPECT_EQ(run.Count("ここから前の字はすでに自分辞書に残すことになっています。"), 1u);
  const auto* strip = run.Find("10 画の字です。取捨選択、修正して下さい。");
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->Contains("恵 真 桃"));
  const auto& last = run.screens[run.screens.size() - 2];
  EXPECT_TRUE(last.Contains(" ☆  1画   0")) << last.Text();
  EXPECT_TRUE(last.Contains(" ☆ 10画   2"));
  EXPECT_TRUE(last.Contains(" 　  9画   1"));
  EXPECT_TRUE(last.Contains("登録されている字の数は全部で 6 になります。"));
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
}

TEST(DictionaryMenuScenario, TheOwnDictionaryIsMadeAnewFromAnotherOne) {
  WorkDir work("dictionary_menu");
  work.Write("JJK1.RND", scenario::Int16Records({10}));
  work.Write("JJK3.RND", scenario::Int16Records({5}));
  const auto run = RunProgram(work, "KM4", kBoy, Lines({"5", "3", "2", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(run.Count("現在、次の辞書があります。"), 2u);  // "自分辞書" itself is refused
  EXPECT_TRUE(Shown(run,
                    "副辞典をすっかり、自分辞書にコピーしました。つまり、現在、自分辞書と副辞典は"
                    "まったく同じ内容です。"));
  EXPECT_EQ(work.Read(kOwn), work.Read("副辞典.DAT"));
  EXPECT_FALSE(std::filesystem::exists(work / "JJK1.RND"));
  EXPECT_FALSE(std::filesystem::exists(work / "JJK3.RND"));
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));

  // A number that names no dictionary copies nothing.
  const std::string before = work.Read(kOwn);
  const auto none = RunProgram(work, "KM4", kBoy, Lines({"5", "9"}));
  EXPECT_EQ(none.exitStatus, 3) << none.output;
  EXPECT_TRUE(none.screens.back().Contains(kMainMenu));
  EXPECT_EQ(work.Read(kOwn), before);
}

TEST(DictionaryMenuScenario, TheListOfDictionariesTakesSafeNamesAndLosesEveryLineOfOne) {
  WorkDir work("dictionary_menu");
  work.Write("新辞典.DAT", work.Read("副辞典.DAT"));
  work.Write("SUB.DAT", work.Read("副辞典.DAT"));
  work.Write("壊れ.DAT", "\"a\",b\r\n");
  const auto run = RunProgram(
      work, "KM4", kBoy,
      Lines({"6", "../秘密", "未登録", "副辞典", "SUB", "辞書", "JOUKEN1", "壊れ", "新辞典"}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_NE(run.Find("辞書の名前に「/」「\\」「..」や制御文字は使えません。"), nullptr);
  EXPECT_NE(run.Find("辞書のファイル「未登録.DAT」がありません。"), nullptr);
  EXPECT_NE(run.Find("その辞書はもう登録されています。"), nullptr);
  for (const char* own : {"SUB", "辞書", "JOUKEN1"}) {
    EXPECT_TRUE(Shown(run, std::string("「") + own +
                               "」はこのシステム自身が使うファイルの名前なので、辞書の名前には"
                               "できません。"))
        << own;
  }
  EXPECT_TRUE(Shown(run, "「壊れ.DAT」は辞書のファイルとして読めません。"));
  // Every question stands below the list, however many names were refused before it.
  std::size_t asked = 0;
  for (const auto& screen : run.screens) {
    if (!screen.Contains("新しく加わった辞書の名を")) continue;
    ++asked;
    EXPECT_TRUE(screen.HasRow("  (1)  小辞典") && screen.HasRow("  (3)  自分辞書"))
        << screen.Text();
  }
  EXPECT_EQ(asked, 8u);
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
  EXPECT_EQ(test::FileText(work / "辞書.DAT"),
            "\"小辞典\"\r\n\"副辞典\"\r\n\"自分辞書\"\r\n\"新辞典\"\r\n");

  work.Write("辞書.DAT", EncodeLines({"\"小辞典\"", "\"副辞典\"", "\"自分辞書\"", "\"副辞典\""}));
  const auto removal = RunProgram(work, "KM4", kBoy,
                                  Lines({"6", "SUB", "../a", "辞書", "JOUKEN1", "画表", "", "2"}));
  EXPECT_EQ(removal.exitStatus, 3) << removal.output;
  const auto* which = removal.Find("抹消する辞書の番号（上の括弧内の番号）");
  ASSERT_NE(which, nullptr);
  EXPECT_TRUE(which->HasRow("  (4)  副辞典")) << which->Text();
  EXPECT_EQ(test::FileText(work / "辞書.DAT"), "\"小辞典\"\r\n\"自分辞書\"\r\n");
  EXPECT_TRUE(std::filesystem::exists(work / "副辞典.DAT"));
  EXPECT_TRUE(removal.screens.back().Contains(kMainMenu));
}

// 基本辞書男 holds 135 kanji of 6 strokes: a kanji deleted and added again takes its place
// back, and the next one is the 136th.
TEST(DictionaryMenuScenario, TheLimitOf135HoldsAfterAKanjiIsDeletedAndAddedAgain) {
  WorkDir work(kDelivered);
  ASSERT_EQ(KanjiOfStroke(work, kBasic, 6), kMaxKanjiPerStroke);
  const auto run =
      RunProgram(work, "KM4", kBoy,
                 Lines({"1",  "",  "1", "成", "9",                                   // deleted
                        "成", "1", "",  "6",  "6", "6", "6", "ｾｲ",  "", "", "", "",  // added again
                        "叺", "1", "",  "6",  "6", "6", "6", "ｶﾏｽ", "", "", "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_NE(run.Find("6 画の字は１３６個目です。１３５個を超えることはできません。"), nullptr);
  EXPECT_EQ(KanjiOfStroke(work, kBasic, 6), kMaxKanjiPerStroke);
  EXPECT_EQ(Kanji(work, kBasic).back(), "成");
}

TEST(DictionaryMenuScenario, AKanjiIsOneFullWidthCharacter) {
  WorkDir work("dictionary_menu");
  const std::string before = work.Read(kDictionary);
  std::string mountains;
  for (int i = 0; i < 360; ++i) mountains += "山";
  const std::vector<std::string> refused = {"a", "ﾁ,ﾁ", mountains, "山田", "7"};
  std::vector<std::string> answers = {"1", "", "3"};
  answers.insert(answers.end(), refused.begin(), refused.end());
  answers.insert(answers.end(), {"真", ""});  // then taken: found, kept as it is
  answers.insert(answers.end(), refused.begin(), refused.end());  // for the next kanji too
  answers.insert(answers.end(), {"", ""});
  const auto run = RunProgram(work, "KM4", kBoy, Lines(answers));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(run.Count("辞書に入れる字は全角の１字です。全角の字を１つだけ入れ直して下さい。"),
            2 * refused.size());
  EXPECT_EQ(run.Find("この字は辞書に登録されていません。"), nullptr);
  EXPECT_NE(run.Find("【真】"), nullptr);
  EXPECT_TRUE(run.screens.back().Contains(kMainMenu));
  EXPECT_EQ(work.Read(kDictionary), before);
}

TEST(DictionaryMenuScenario, ReadingsTypedInAnyKanaAreTakenInHalfWidthKatakana) {
  // The search by stroke count and reading over the delivered dictionary: 唯 and 惟 read ﾕｲ.
  WorkDir delivered(kDelivered);
  const auto search =
      RunProgram(delivered, "KM4", kBoy, Lines({"1", "", "2", "11", "ゆい", "", "", "", ""}));
  EXPECT_EQ(search.exitStatus, 3) << search.output;
  EXPECT_NE(search.Find("【唯】"), nullptr);
  EXPECT_NE(search.Find("【惟】"), nullptr);
  EXPECT_TRUE(search.screens.back().Contains(kMaintenanceMenu));

  // A correction and an addition store what they are given in hiragana or katakana; a kana
  // that half-width katakana cannot spell is refused, and the notice says why.
  WorkDir work("dictionary_menu");
  const auto run = RunProgram(
      work, "KM4", kBoy,
      Lines({"1",  "",  "1", "真", "2",  "ゑみ", "",   "まこと", "3",    "ヴィー", "",  //
             "桜", "1", "",  "10", "10", "10",   "10", "さくら", "オウ", "",       "",
             "",   "",  "",  ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const auto* refused = run.Find("は半角のｶﾀｶﾅではありません。");
  ASSERT_NE(refused, nullptr);
  EXPECT_TRUE(refused->Contains("ゑ")) << refused->Text();
  EXPECT_NE(refused->Joined().find("半角のｶﾀｶﾅがない「ゐ」「ゑ」「ゎ」などは使えません"),
            std::string::npos)
      << refused->Text();
  const std::vector<std::string> records = Records(work, kDictionary);
  EXPECT_EQ(records[10], "\"真\",10,10,10,10,\"ｼﾝ\",\"ﾏｺﾄ\",\"ｳﾞｨｰ\",\"\",\"\",\"\",\">\"");
  EXPECT_EQ(records.back(), "\"桜\",10,10,10,10,\"ｻｸﾗ\",\"ｵｳ\",\"\",\"\",\"\",\"\",\">\"");
}

// The end of input, and SIGHUP, SIGTERM or SIGINT at the same question, keep what was
// decided: a correction confirmed in the editing, and the kanji dropped and corrected so
// far in a review of the own dictionary (whose stroke count is then not starred).
TEST(DictionaryMenuScenario, WhatWasDecidedIsKeptWhenTheInputEndsOrASignalComes) {
  const std::vector<std::string> editing = {"1", "", "1", "真", "1", "ｼﾝｼﾞ", ""};
  const std::vector<std::string> review = {"4", "", "10", "9", "1", "ｼﾝｼﾞ", ""};
  for (const int sig : {0, SIGHUP, SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    for (const auto* answers : {&editing, &review}) {
      WorkDir work("dictionary_menu");
      scenario::RunOptions options;
      if (sig != 0) {
        WorkDir plain("dictionary_menu");
        options.signal = sig;
        options.signalAtScreen = RunProgram(plain, "KM4", kBoy, Lines(*answers)).screens.size();
      }
      const auto run = RunProgram(work, "KM4", kBoy, Lines(*answers), options);
      EXPECT_EQ(sig == 0 ? run.exitStatus : run.signal, sig == 0 ? 3 : sig) << run.output;
      if (answers == &editing) {
        EXPECT_EQ(Records(work, kDictionary)[10],
                  "\"真\",10,10,10,10,\"ｼﾝｼﾞ\",\"ﾏ\",\"\",\"\",\"\",\"\",\">\"");
      } else {
        EXPECT_EQ(Kanji(work, kOwn),
                  (std::vector<std::string>{"山", "真", "桃", "紀", "那", "利"}));
        EXPECT_NE(Records(work, kOwn)[9].find("\"ｼﾝｼﾞ\""), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(work / "JJK1.RND"));
      }
    }
  }
}

// With the delivered stroke-kind names the line of the names wraps; the question of the
// review stands below the whole note of 朗 (the first kanji of 10 strokes) all the same.
TEST(DictionaryMenuScenario, TheReviewAsksBelowTheRowsTheEntryReallyTook) {
  WorkDir work(kDelivered);
  const auto run = RunProgram(work, "KM4", kBoy, Lines({"4", "", "10"}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const auto* screen = run.Find("【朗】");
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen->Joined().find("（旧字体データなし） 旧字体は表示できない字　他の名のり："
                                  "ｱｷﾗ ｻｴ"),
            std::string::npos)
      << screen->Text();
  EXPECT_TRUE(screen->Contains("このデータの修正あるいは削除をしますか？"));

  // A note of two rows below such names, with the line for going back: the whole question
  // stays on the screen, the note too.
  WorkDir own("dictionary_menu");
  std::vector<std::string> records = Records(own, kOwn);
  for (int k = 4; k < 8; ++k) {
    records[k].replace(1, records[k].find('"', 1) - 1,
                       "とても長い画数種類の名前" + std::to_string(k));
  }
  const std::string note =
      "画数の数え方には流派があり、同じ字でも本によって違う画数が書かれていることがあります。終わ"
      "り";
  records[10].replace(records[10].rfind(">"), 1, ">" + note);
  own.Write(kOwn, EncodeLines(records));
  const auto back = RunProgram(own, "KM4", kBoy, Lines({"4", "", "10", "9"}));
  const auto* second = back.Find("【真】");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->Joined().find(note), std::string::npos) << second->Text();
  EXPECT_TRUE(second->Contains("このデータの修正あるいは削除をしますか？")) << second->Text();
  EXPECT_TRUE(second->Contains("削除することにした先ほどの字について考え直すなら33を打って"));
}

// A dictionary written by another tool stores 郞 as 0xEE9A, ≒ as 0x8790 and 纊 as 0xED40,
// where the suite writes 0xFBB6, 0x81E0 and 0xFA5C.  A rewrite keeps the bytes of every
// record, and of every item, that it does not change.
TEST(DictionaryMenuScenario, RewritesKeepTheBytesOfWhatTheyDoNotChange) {
  const std::string rou =
      "\"\xEE\x9A\",9,9,9,9,\"\xDB\xB3\",\"\",\"\",\"\",\"\",\"\",\">\x87\x90\"\r\n";
  const std::string shin =
      "\"\x90\x5E\",10,10,10,10,\"\xBC\xDD\",\"\",\"\",\"\",\"\",\"\",\">\xED\x40\"\r\n";
  const std::string yama = "\"\x8E\x52\",3,3,3,3,\"\xD4\xCF\",\"\",\"\",\"\",\"\",\"\",\">\"\r\n";
  // The fixture's eight header records, then the three kanji.
  auto prepare = [&](const WorkDir& work) {
    const std::string bytes = work.Read(kDictionary);
    std::size_t end = 0;
    for (int r = 0; r < kHeaderRecordCount; ++r) end = bytes.find("\r\n", end) + 2;
    work.Write(kDictionary, bytes.substr(0, end) + shin + rou + yama);
    return bytes.substr(0, end);
  };

  WorkDir sorted("dictionary_menu");
  const std::string header = prepare(sorted);
  EXPECT_EQ(RunProgram(sorted, "KM4", kBoy, Lines({"3", ""})).exitStatus, 3);
  EXPECT_EQ(sorted.Read(kDictionary), header + yama + rou + shin);

  WorkDir corrected("dictionary_menu");
  prepare(corrected);
  const auto run =
      RunProgram(corrected, "KM4", kBoy, Lines({"1", "", "1", "真", "1", "ｼﾝｼﾞ", "", "", ""}));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::string shinji =
      "\"\x90\x5E\",10,10,10,10,\"\xBC\xDD\xBC\xDE\",\"\",\"\",\"\",\"\",\"\",\">\xED\x40\"\r\n";
  EXPECT_EQ(corrected.Read(kDictionary), header + shinji + rou + yama);

  WorkDir copied("dictionary_menu");
  prepare(copied);
  EXPECT_EQ(RunProgram(copied, "KM4", kBoy, Lines({"5", "1", ""})).exitStatus, 3);
  EXPECT_EQ(copied.Read(kOwn), copied.Read(kDictionary));
}

}  // namespace
}  // namespace km
