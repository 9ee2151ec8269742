/*
 * Lists the kanji of one stroke count on the screen and sorts the dictionary file by stroke count.
 * Both menu items first ask for the stroke kind, which decides which of an entry's four counts is
 * compared. The listing reads the file once from front to back and stops for a question whenever a
 * page is full. The sort reads it once per stroke count, writes the matching records to the
 * scratch file, and replaces the dictionary when that file is complete.
 */
#include "dictionary/listing.h"

#include <algorithm>

#include "console/codec.h"
#include "console/helpers.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_screen.h"
#include "dictionary/note_field.h"

namespace km {

void PrintDictionaryName(Console& console, const Settings& settings, const std::string& indent) {
  // With a single dictionary the colour stays as the caller set it, since the return comes before
  // the first SetColour.
  if (settings.conditions.dictionaryCount <= 1) return;
  const Palette p{settings.display.colourMode};
  console.PrintText(indent + "辞書の名前は");
  console.SetColour(p.Value());
  console.PrintText("「" + settings.conditions.dictionaryName + "」");
  console.SetColour(p.Normal());
  console.PrintLine("です。");
  console.PrintLine();
}

int ChooseStrokeKind(Console& console, const Settings& settings,
                     const std::array<std::string, kStrokeKinds>& kindNames) {
  const Palette p{settings.display.colourMode};
  console.ClearWindow();
  console.SetColour(p.Normal());
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  // Printed before the loop, so the name is gone once a wrong answer has cleared the window.
  PrintDictionaryName(console, settings, "　　");
  for (;;) {
    console.PrintLine();
    console.PrintLine();
    console.PrintLine();
    PrintStrokeKindChoices(console, settings.display.colourMode, kindNames);
    console.PrintLine();
    console.SetColour(p.Intro());
    console.PrintLine("基準とする画数種類の番号を上のカッコ内の番号で選んで下さい。");
    console.PrintText("何も打たないでリターンすると、現在、選ばれている" +
                      settings.conditions.strokeKindName);
    const double answer = console.AskNumber("を基準とします。");
    // An empty answer arrives as 0, so a typed 0 also takes the kind in use.
    if (answer == 0) return settings.conditions.strokeKind;
    // The comparison is made on the double before the cast; 2.5 is therefore refused and not cut
    // down to 2.
    if (answer == 1 || answer == 2 || answer == 3 || answer == 4) return static_cast<int>(answer);
    console.PrintLine("上のカッコ内の番号で選んでください。");
    LongPause(console, settings.display.displaySpeed);
    console.ClearWindow();
  }
}

namespace {

// The stroke count to list.
int AskStrokeToList(Console& console, const Palette& p, int speed) {
  for (;;) {
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Question());
    const double answer =
        console.AskNumber("何画の字を見ますか？その画数の数字を打ってリターンして下さい。");
    // The range is tested first, so the cast sees only values from 1 to 26 that an int can hold.
    // The last comparison refuses fractions: 12.5 becomes 12, which is not equal to 12.5.
    if (answer >= 1 && answer <= kMaxStrokeCount && answer == static_cast<int>(answer)) {
      return static_cast<int>(answer);
    }
    console.SetColour(p.Request());
    console.PrintLine(
        "私は、１画以上２６画以下の文字しか知りません。１から２６の間の数字を入れてください。");
    LongPause(console, speed);
    console.ClearWindow();
  }
}

}  // namespace

void RunKanjiListing(Console& console, const Settings& settings,
                     const std::array<std::string, kStrokeKinds>& kindNames) {
  const Palette p{settings.display.colourMode};
  const int speed = settings.display.displaySpeed;
  const int kind = ChooseStrokeKind(console, settings, kindNames);
  console.SetColour(p.Intro());
  const int n = AskStrokeToList(console, p, speed);
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.ClearWindow();
  ShowPleaseWait(console, p.m, WaitLineStyle::kKm4);
  console.SetColour(p.Value());

  DictionaryReader reader = DictionaryReader::Open(settings.DictionaryFile());
  int number = 0;
  int lines = 0;
  while (!reader.EndOfFile()) {
    const KanjiEntry entry = reader.ReadEntry();
    // recordNumber() is the number of the record just read, so the header records at the front are
    // passed over even if their counts happen to match.
    if (reader.recordNumber() <= kHeaderRecordCount || entry.Strokes(kind) != n) continue;
    // The heading waits for the first match, which leaves the wait message on screen while the
    // file is searched. Without a match it is not printed, and the closing line follows directly.
    if (number == 0) {
      lines = 0;
      console.ClearWindow();
      console.PrintLine();
      PrintStrokeKindNames(console, p.m, kindNames);
      console.PrintLine();
      console.PrintLine("  番号　漢字　＜ 　画数 　＞　＜読み・・備考など＞　");
      // The text window starts below the heading, at row 7 or lower, so that the heading stays
      // while the entries scroll.
      console.SetTextWindow(std::max(7, console.screen().RowBelowText()), 25);
    }
    ++number;
    console.SetColour(p.Intro());
    console.PrintText("(" + Console::UsingText("###", number) + ")   ");
    console.SetColour(p.Normal());
    console.PrintText("【");
    console.SetColour(p.Value());
    console.PrintText(entry.kanji);
    console.SetColour(p.Normal());
    console.PrintText("】");
    console.SetColour(p.Value());
    console.PrintText("  ");
    for (int s : entry.strokes) console.PrintUsing("###", s);
    console.PrintText("    ");
    for (const std::string& reading : entry.readings) console.PrintText(reading + " ");
    console.PrintLine();

    const NoteParts parts = SplitNoteField(entry.noteField);
    const std::string status = StatusText(parts.status);
    const std::string oldForm = OldFormText(parts.status, parts.oldForm);
    console.SetColour(p.KanjiFull());
    console.PrintText("   " + status + oldForm);
    console.SetColour(p.Highlight());
    for (const std::string& ch : Characters(parts.note)) {
      console.Pause(30LL * speed);
      console.PrintText(ch);
    }
    console.SetColour(p.Intro());
    console.PrintLine();
    console.PrintLine("  ……………………………………………………………………………………………………");

    // Estimates the screen lines used: three for the entry line, the note line and the rule, plus
    // one for each full 80 columns of the note line with its indent of 3. A note line of 100
    // columns gives 103 / 80 = 1, so 4 lines. Short entries add up to 3, 6, 9, 12, and the
    // question comes after the fourth.
    lines += static_cast<int>(
                 (SjisLength(status) + SjisLength(oldForm) + SjisLength(parts.note) + 3) / 80) +
             3;
    if (lines > 9) {
      console.SetColour(p.Question());
      console.PrintLine();
      console.PrintLine("さらに見ますか？");
      lines = 0;
      console.SetColour(p.Intro());
      double answer = 0;
      do {
        answer = console.AskNumber(
            "見るならそのままでリターン、見ないなら数字の900を打ってリターンして下さい。");
      } while (answer != 0 && answer != 900);
      if (answer == 900) {
        console.PrintLine("これで表示を終わります。");
        ShortPause(console, speed);
        // The full window is restored before clearing, otherwise the heading above the text window
        // would stay on the screen.
        console.SetTextWindow();
        console.ClearWindow();
        return;
      }
      console.ClearWindow();
    }
  }
  console.SetColour(p.Intro());
  console.PrintLine();
  console.PrintNumber(n);
  console.PrintLine("画の字は以上で全部です。");
  console.SetColour(p.Question());
  for (;;) {
    console.PrintLine();
    if (console.AskNumber("次へ進むには数字の２を打ってリターンしてください。") == 2) break;
    console.PrintLine();
    console.PrintLine();
    console.PrintLine();
  }
  console.SetTextWindow();
  console.ClearWindow();
}

void WriteSortedToScratch(const std::string& file, int kind,
                          const std::function<void(int)>& beforePass) {
  DictionaryWriter writer(kScratchDictionaryFile);
  // Stroke count 0 last: the only stroke count of a kanji record beyond 1..26 that a
  // dictionary file can hold, which the 26 passes would otherwise lose.
  for (int n = 1; n <= kMaxStrokeCount + 1; ++n) {
    const int stroke = n <= kMaxStrokeCount ? n : 0;
    if (n <= kMaxStrokeCount) beforePass(n);
    // The file is opened again for each pass, so one record at a time is held in memory instead of
    // the whole dictionary.
    DictionaryReader reader = DictionaryReader::Open(file);
    while (!reader.EndOfFile()) {
      const KanjiEntry entry = reader.ReadEntry();
      const bool header = reader.recordNumber() <= kHeaderRecordCount;
      // Header records are copied in the first pass alone, before any kanji, because they lead the
      // file. Other records go out in the pass of their own stroke count, in file order, which
      // keeps equal counts in their old order.
      if (header ? n == 1 : entry.Strokes(kind) == stroke) writer.WriteEntry(entry);
    }
  }
  // Closed here because the caller puts the finished scratch file in the dictionary's place next.
  writer.Close();
}

void RunDictionarySort(Console& console, const Settings& settings,
                       const std::array<std::string, kStrokeKinds>& kindNames) {
  const Palette p{settings.display.colourMode};
  const int kind = ChooseStrokeKind(console, settings, kindNames);
  console.SetColour(7);
  const std::string file = settings.DictionaryFile();
  WriteSortedToScratch(file, kind, [&](int n) {
    console.ClearWindow();
    ShowPleaseWait(console, p.m, WaitLineStyle::kKm4);
    if (n == 1) {
      console.PrintLine("ただ今 1 画の字について並べ替え中です。");
    } else {
      console.PrintLine("ただ今" + Console::NumberText(n) + "画の字について並べ替え中です。");
    }
    // Sends the message out before the pass begins, since the pass itself prints nothing.
    console.Flush();
  });
  console.ClearWindow();
  ShowPleaseWait(console, p.m, WaitLineStyle::kKm4);
  ReplaceDictionaryFile(file);
  console.SetTextWindow();
  console.ClearWindow();
}

}  // namespace km
