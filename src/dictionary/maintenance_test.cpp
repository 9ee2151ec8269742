/*
 * Exercises the edit buffer directly and then the editing screens through a scripted console. The
 * buffer tests store corrections and deletions into numbered slots and either flush them into a
 * small dictionary file and read the result back, or read a slot straight back. The screen test
 * feeds prepared answers to RunKanjiEditing and samples a text colour each time the console shows
 * its screen. Tests work in a temporary directory because the dictionary, the scratch copy and the
 * note records are files with relative names.
 */
#include "dictionary/maintenance.h"

#include <gtest/gtest.h>

#include "console/helpers.h"
#include "dictionary/menu_test_support.h"

namespace km {
namespace {

using test::Entry;
using test::GetBytes;
using test::KanjiOf;
using test::ReadDictionary;

TEST(EditBufferTest, FlushReplacesAndDropsEveryRecordOfTheKanjiAndKeepsTheHeader) {
  test::TempWorkDir work;
  const std::string file = test::kTestDictionaryFile;
  // The kanji 真 stands in two records on purpose: one slot has to replace both, so the corrected
  // entry is expected at records 9 and 10, after eight headers (0 to 7) and 山 at 8.
  test::WriteDictionary(
      file, {Entry("山", {3, 3, 3, 3}), Entry("真", {10, 10, 10, 10}), Entry("紀", {9, 9, 9, 9}),
             Entry("真", {10, 10, 10, 10}), Entry("那", {7, 7, 7, 7})});
  EditBuffer buffer;
  KanjiEntry corrected = Entry("真", {10, 10, 10, 10}, {"ｼﾝ", "ﾏｺﾄ"}, "}眞旧字");
  EXPECT_EQ(buffer.Store(0, Entry("真", {1, 1, 1, 1})), 1);
  EXPECT_EQ(buffer.Store(1, corrected), 1);  // corrected again: the same slot
  EXPECT_EQ(buffer.MarkDeleted(0, "紀"), 2);
  // A kanji added under a header's name and then corrected must leave the header alone.
  EXPECT_EQ(buffer.Store(0, Entry("人格", {5, 5, 5, 5})), 3);
  EXPECT_TRUE(buffer.pending());
  EXPECT_EQ(buffer.Find("紀"), 2);
  EXPECT_TRUE(buffer.IsDeletion(2));
  EXPECT_EQ(buffer.Entry(1), corrected);

  buffer.Flush(file);
  const std::vector<KanjiEntry> records = ReadDictionary(file);
  // Eight headers plus five entries less the deleted 紀 gives 12; slot 3 matches no entry after the
  // header, and a flush does not append it.
  ASSERT_EQ(records.size(), 12u);
  for (int i = 0; i < kHeaderRecordCount; ++i) EXPECT_EQ(records[i], test::HeaderEntries()[i]);
  EXPECT_EQ(KanjiOf(file), (std::vector<std::string>{"山", "真", "真", "那"}));
  EXPECT_EQ(records[9], corrected);
  EXPECT_EQ(records[10], corrected);
  EXPECT_EQ(GetBytes(kScratchDictionaryFile), GetBytes(file));
  EXPECT_FALSE(buffer.pending());
  EXPECT_EQ(buffer.Find("紀"), 0);
}

TEST(EditBufferTest, IsFullAfter134NewSlots) {
  test::TempWorkDir work;
  EditBuffer buffer;
  for (int i = 1; i <= kEditBufferSlots; ++i) {
    EXPECT_FALSE(buffer.Full());
    EXPECT_EQ(buffer.Store(0, Entry("字" + std::to_string(i), {1, 1, 1, 1})), i);
  }
  // After slot 134 is taken the next free slot would be 135, so only a store that names an
  // existing slot can succeed.
  EXPECT_TRUE(buffer.Full());
  EXPECT_THROW(buffer.Store(0, Entry("あふれ", {1, 1, 1, 1})), std::logic_error);
  EXPECT_EQ(buffer.Store(134, Entry("字134", {2, 2, 2, 2})), 134);  // its own slot still takes it
}

TEST(EditBufferTest, KeepsANoteLongerThanANoteRecordWhole) {
  test::TempWorkDir work;
  EditBuffer buffer;
  // The mark and 300 letters make 301 bytes, 41 more than a note record holds.
  const std::string note = ">" + std::string(300, 'x');
  buffer.Store(0, Entry("長", {8, 8, 8, 8}, {"ﾅｶﾞ"}, note));
  EXPECT_EQ(buffer.Entry(1).noteField, note);
}

// A recording console that also notes the colour of the line "その字はあります" at every
// paced pause.
class FoundLineIo : public test::RecordingIo {
 public:
  // Holds a reference to the caller's vector, which therefore has to outlive the console that owns
  // this object.
  FoundLineIo(std::shared_ptr<test::Script> script, std::vector<int>& colours)
      : RecordingIo(std::move(script)), colours_(colours) {}
  void Show(Screen& screen) override {
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (screen.RowText(row).find("その字はあります") != std::string::npos) {
        colours_.push_back(screen.At(row, 3).colour);
      }
    }
    // The base class still has to record the screen after the colours are sampled.
    RecordingIo::Show(screen);
  }

 private:
  std::vector<int>& colours_;
};

TEST(KanjiEditingTest, TheFoundLineStandsOutOnlyInTheLookupByKanji) {
  const Palette p{1};
  struct Case {
    std::vector<std::string> answers;
    int colour;
  };
  // The second answer picks the work, 1 or 2, and labels the case in a failure. In the search, 10
  // and ｱ agree with the stroke count and the default reading of the entry written below.
  const Case cases[] = {
      {{"", "1", "真", "", ""}, p.Value()},            // the lookup by kanji
      {{"", "2", "10", "ｱ", "", "", ""}, p.Normal()},  // the search: the colour in effect
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers[1]);
    test::TempWorkDir work;
    test::WriteDictionary(test::kTestDictionaryFile, {Entry("真", {10, 10, 10, 10})});
    auto script = std::make_shared<test::Script>();
    script->answers = c.answers;
    std::vector<int> colours;
    Console console(std::make_unique<FoundLineIo>(script, colours), test::RecordingOptions());
    RunKanjiEditing(console, test::TestSettings(), test::kKindNames);
    EXPECT_TRUE(script->AllAnswersUsed());
    // Without this check the loop below would pass even if the line had never been shown.
    ASSERT_FALSE(colours.empty());
    for (int colour : colours) EXPECT_EQ(colour, c.colour);
  }
}

}  // namespace
}  // namespace km
