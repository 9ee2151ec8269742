/*
 * Asks for and checks the texts and numbers of a dictionary entry, and runs the screen on which
 * one entry is corrected. The text questions loop until an answer passes their checks. EntryEditor
 * works on its own copy of an entry, loaded by TakeUp: Show draws it, notes the rows it filled,
 * has AskQuestion place the question by them, and sends choices 1 to 8 through Correct before
 * drawing again. Accepted stroke counts also go into a table shared with the caller, which
 * AskStrokeCounts puts back when the limit stops it.
 */
#include "dictionary/entry_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "console/codec.h"
#include "console/helpers.h"
#include "console/kana.h"

namespace km {
namespace {

// Indexed by the digit itself; CorrectReading uses 1 to 6.
const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

std::string Num(long long n) { return Console::NumberText(n); }

// The answer as a whole number, or -1 for a fraction (which names no choice).
int WholeAnswer(double answer) {
  // The range is tested before the cast because converting a double that does not fit an int is
  // undefined. 2.5, 2000000 and NaN all give -1.
  if (answer != std::floor(answer) || answer < -1e6 || answer > 1e6) return -1;
  return static_cast<int>(answer);
}

// A status mark that opens a note field.
bool IsStatusMark(std::string_view ch) {
  return ch == ">" || ch == "｣" || ch == "}" || ch == "]" || ch == ")";
}

// Puts the previous colour back after the message, so the prompt that is asked again looks as it
// did the first time.
void Refuse(Console& console, int colourMode, const std::string& message) {
  const Palette p{colourMode};
  const int saved = console.screen().colour();
  console.SetColour(p.Notice());
  console.PrintLine(message);
  console.SetColour(saved);
}

}  // namespace

std::optional<std::string> StoredTextProblem(std::string_view text) {
  // Tested apart from the encoding because Shift_JIS does have a double quote. A text with both
  // problems gets this message.
  if (text.find('"') != std::string_view::npos) {
    return "「\"」（二重引用符）は辞書に書けません。別の字で入れ直して下さい。";
  }
  if (!IsSjisEncodable(text)) {
    return "辞書に書けない字が入っています。別の字で入れ直して下さい。";
  }
  return std::nullopt;
}

std::string AskStorableText(Console& console, int colourMode, std::string_view prompt) {
  for (;;) {
    std::string text = console.AskText(prompt);
    const std::optional<std::string> problem = StoredTextProblem(text);
    if (!problem) return text;
    Refuse(console, colourMode, *problem);
  }
}

std::string AskKanjiText(Console& console, int colourMode, std::string_view prompt) {
  for (;;) {
    std::string text = AskStorableText(console, colourMode, prompt);
    // Returned before the character checks, because an empty answer means that no character is
    // given; AskNameStatus turns it into kNoOldForm.
    if (text.empty()) return text;
    const std::vector<std::string> chars = Characters(text);
    // 漢字 fails on the number of characters, a single letter on the byte test. A double-byte
    // character must also fill two cells to pass.
    if (chars.size() == 1 && IsDoubleByte(chars[0]) && CellWidth(chars[0]) == 2) return text;
    Refuse(console, colourMode,
           "辞書に入れる字は全角の１字です。全角の字を１つだけ入れ直して下さい。");
  }
}

std::string AskNoteText(Console& console, int colourMode, std::string_view prompt,
                        NameStatus status, std::string_view oldForm) {
  for (;;) {
    std::string note = console.AskText(prompt);
    std::optional<std::string> problem = StoredTextProblem(note);
    // The limit applies to the joined field, so the status and the old form leave fewer bytes for
    // the note. The length is taken only when the text has passed StoredTextProblem, which also
    // keeps that earlier message from being replaced.
    if (!problem && SjisLength(JoinNoteField(status, oldForm, note)) > kNoteFieldBytes) {
      problem = "備考が長すぎます。全角で１２５字ぐらいまでにして入れ直して下さい。";
    }
    // The test for an empty note must stand before front(), which needs at least one character.
    // Only a field without a status is checked, since there the note's own first character opens
    // the field.
    if (!problem && status == NameStatus::kNone && !note.empty() &&
        IsStatusMark(Characters(note).front())) {
      problem = "「>」「｣」「}」「]」「)」で始まる備考は書けません。別の字で始めて下さい。";
    }
    if (!problem) return note;
    Refuse(console, colourMode, *problem);
  }
}

std::string CheckHalfWidthKatakana(Console& console, int colourMode, std::string text,
                                   bool emptyAllowed, std::string_view prompt) {
  const Palette p{colourMode};
  // The text handed in is judged before anything is asked: the caller puts the first question
  // itself, and the prompt appears only after a refusal. Each new answer then goes through the
  // same checks from the top.
  for (;;) {
    if (text.empty()) {
      if (emptyAllowed) return text;
      console.SetColour(p.Question());
      console.PrintLine("何も打たないでリターンしてはいけません。");
      WaitForKey(console, colourMode);
    } else if (std::optional<std::string> kana = ToHalfWidthKatakana(text)) {
      return *kana;  // hiragana and full-width katakana are stored as half-width katakana
    } else {
      std::string wrong;
      // The conversion of the whole text does not tell which character failed, so each is tried
      // alone and the first failure is kept for the message: with ｱbc that is b.
      for (const std::string& ch : Characters(text)) {
        if (!ToHalfWidthKatakana(ch)) {
          wrong = ch;
          break;
        }
      }
      // A half-width space would be invisible between the brackets of the long message, so it gets
      // one of its own.
      if (wrong == " ") {
        console.PrintLine("スペースは入れないでください。");
        WaitForKey(console, colourMode);
      } else {
        console.ClearWindow();
        console.PrintLine();
        console.PrintLine();
        console.SetColour(p.Intro());
        console.PrintText("[");
        console.SetColour(p.Notice());
        console.PrintText(wrong);
        console.SetColour(p.Intro());
        console.PrintText("]は");
        console.SetColour(p.Notice());
        console.PrintText("半角のｶﾀｶﾅ");
        console.SetColour(p.Intro());
        console.PrintText("ではありません。");
        console.SetColour(p.Question());
        console.PrintText("恐れいりますが、");
        console.SetColour(p.KatakanaWarning());
        console.PrintText("半角のｶﾀｶﾅ");
        console.SetColour(p.Question());
        console.PrintText("で入れ直してください。");
        console.PrintText("半角のｶﾀｶﾅ");
        console.SetColour(p.Intro());
        console.PrintText(
            "とは、｢ｱｲｳｴｵ｣のような字体をいいます。「アイウエオ」はカタカナですが全角の字体といいま"
            "す。");
        console.PrintText(
            "半角のカタカナで字を入れる１つの方法には、キーボードの中のカナと書いてあるキー"
            "（パソコンの機種によって異なりますが、左下隅辺りにあります。）を押してから"
            "カタカナの書いてあるキーボードを押す方法があります。");
        console.PrintLine(
            "ただし、後ほどの選択の画面で数字を打つときは、再び、カナと書いてあるキーを押す必要があ"
            "る場合があります（ノート型パソコンなど、数字専用のキーがない場合。）。");
        console.PrintLine("ひらがなや全角のカタカナで入れても、半角のｶﾀｶﾅにして登録します（" +
                          std::string(kNoHalfWidthKanaRule) + "）。");
        WaitForKey(console, colourMode);
      }
    }
    // Both kinds of refusal end here, after WaitForKey, so the explanation stays on screen until a
    // key is pressed.
    console.ClearWindow();
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Question());
    console.PrintLine(prompt);
    text = console.AskText("");
    console.SetColour(p.Value());
  }
}

bool AsksNameStatus(std::string_view kanji) {
  // front() below needs at least one character, so an entry without a kanji gets no status
  // question.
  if (kanji.empty()) return false;
  return IsDoubleByte(Characters(kanji).front());
}

NoteParts AskNameStatus(Console& console, int colourMode, StatusVariant variant) {
  const Palette p{colourMode};
  const bool add = variant == StatusVariant::kAddition;
  console.ClearWindow();
  // With sameLine the text is printed without a line break and the instruction follows it in the
  // same row, as the correction wording does for answer 1.
  auto explain = [&](const char* text, const char* instruction, bool sameLine) {
    console.SetColour(p.Normal());
    if (sameLine) {
      console.PrintText(text);
    } else {
      console.PrintLine(text);
    }
    console.SetColour(p.Value());
    console.PrintLine(instruction);
  };
  if (add) {
    explain("この字（新字体）が常用漢字で、旧字体がないか、あっても人名用漢字でないなら",
            "　　　・・・・・・・・・・・・・・・そのまま何も打たないでリターンして下さい。",
            false);
    explain("この字が人名用漢字で、新旧字体の区別がないなら",
            "　　　・・・・・・・・・・・・・・・・・・・・・１を打ってリターンして下さい。",
            false);
    explain("この字（新字体）が常用漢字で、旧字体が人名用漢字（許容字体）の場合は",
            "　　　・・・・・・・・・・・・・・・・・・・・・２を打ってリターンして下さい。",
            false);
    explain("この字（新字体）が人名漢字で、旧字体は人名用漢字でないなら",
            "　　　・・・・・・・・・・・・・・・・・・・・・３を打ってリターンして下さい。",
            false);
    console.SetColour(p.Normal());
    console.PrintLine("この字（新字体）が人名用漢字、旧字体が人名用漢字（許容字体）の場合は");
  } else {
    explain("この字（新字体）が常用漢字で、旧字体がないか、あっても人名漢字でないなら",
            "　　　・・・・・・・・・・・・・・・・そのまま何も打たないでリターンして下さい。",
            false);
    explain("この字が人名用漢字で、新旧字体の区別がないなら", "・・１を打ってリターンして下さい。",
            true);
    explain("この字（新字体）が常用漢字で、旧字体が人名用漢字（許容字体）の場合は",
            "　　　・・・・・・・・・・・・・・・・・・・・・・２を打ってリターンして下さい。",
            false);
    explain("この字（新字体）が人名用漢字で、旧字体は人名用漢字でないなら",
            "　・・・・・・・・・・・・・・・・・・・・・・・・３を打ってリターンして下さい。",
            false);
    console.SetColour(p.Normal());
    console.PrintLine("新字体は人名用漢字、旧字体も人名用漢字（許容字体）の場合は");
  }
  console.SetColour(p.Value());
  // The instruction for the fourth choice is the prompt itself, which is why that choice is
  // printed above without explain.
  const int answer = WholeAnswer(console.AskNumber(
      add ? "　　　・・・・・・・・・・・・・・・・・・・・・４を打ってリターンして下さい。"
          : "　・・・・・・・・・・・・・・・・・・・・・・・・４を打ってリターンして下さい。"));
  NoteParts parts;
  // 0, the answer for a bare return, means kJoyo, and 5 is taken the same way. Anything unlisted,
  // such as 7 or the -1 of a fraction, gives kNone without asking again.
  switch (answer) {
    case 0:
    case 5:
      parts.status = NameStatus::kJoyo;
      break;
    case 1:
    case 2:
    case 3:
    case 4:
      // The cast relies on the enumerators of NameStatus having the values 1 to 4 in the order of
      // the choices on screen; renumbering them would store the wrong status.
      parts.status = static_cast<NameStatus>(answer);
      break;
    default:
      parts.status = NameStatus::kNone;
      break;
  }
  if (HasOldForm(parts.status)) {
    // The old form is one character, as a kanji is: a longer text would run into the note,
    // and one longer than a note record would leave no note that could be stored.
    parts.oldForm = AskKanjiText(
        console, colourMode,
        "まず、旧字体を入れてください。もし、旧字体がこのパソコンで表示できないか、登録する必要が"
        "ないと判断される場合には、何も打たないでリターンして下さい。");
    // Keeps the old form from being empty for a status that has one.
    if (parts.oldForm.empty()) parts.oldForm = kNoOldForm;
  }
  console.ClearWindow();
  return parts;
}

void PrintStrokeKindNames(Console& console, int colourMode,
                          const std::array<std::string, kStrokeKinds>& kindNames) {
  const Palette p{colourMode};
  console.SetColour(p.Normal());
  console.PrintText("  画数は左から順に、");
  // The layout is fixed for four kinds, three on this line and kindNames[3] on the next, whereas
  // PrintStrokeKindChoices follows kStrokeKinds.
  for (int k = 0; k < 3; ++k) {
    console.SetColour(p.Value());
    console.PrintText("「" + kindNames[k] + "」");
    console.SetColour(p.Normal());
    console.PrintText("、");
  }
  console.PrintLine();
  console.PrintText(" ");
  console.SetColour(p.Value());
  console.PrintText("「" + kindNames[3] + "」");
  console.SetColour(p.Normal());
  console.PrintLine("です。");
}

void PrintStrokeKindChoices(Console& console, int colourMode,
                            const std::array<std::string, kStrokeKinds>& kindNames) {
  const Palette p{colourMode};
  for (int k = 0; k < kStrokeKinds; ++k) {
    console.SetColour(p.Intro());
    // The numbers shown start at 1, like the kind that AskStrokeOfKind takes, while the names are
    // indexed from 0.
    console.PrintText("(" + std::to_string(k + 1) + ")　");
    console.SetColour(p.Value());
    console.PrintLine(kindNames[k]);
  }
}

// The display settings, the stroke kind and the kind names are copied, so later changes to them do
// not reach this editor. The console and the count table are held by reference and must outlive
// it. The clamp keeps kind - 1 a valid index: a setting of 0 becomes 1.
EntryEditor::EntryEditor(Console& console, const Settings& settings,
                         const std::array<std::string, kStrokeKinds>& kindNames,
                         StrokeCountTable& counts)
    : console_(console),
      colourMode_(settings.display.colourMode),
      speed_(settings.display.displaySpeed),
      strokeKind_(std::clamp(settings.conditions.strokeKind, 1, kStrokeKinds)),
      kindNames_(kindNames),
      counts_(counts) {}

void EntryEditor::TakeUp(const KanjiEntry& entry, bool isNew) {
  entry_ = entry;
  flags_.afterInput = isNew;
  flags_.addInProgress = isNew;
  flags_.changed = false;
  // Accepted stroke counts start at 1, so 0 matches none of them. A value left from the previous
  // entry could make AskStrokeOfKind take this entry as already counted.
  lastCounted_ = {};
  correctionOfInput_ = false;
}

// Prints the label even when the field is empty, so the note has a row of its own on screen, and
// leaves the normal colour set.
void EntryEditor::PrintNoteLine() {
  const Palette p{colourMode_};
  const NoteParts parts = SplitNoteField(entry_.noteField);
  console_.PrintText("  ＜備考＞");
  console_.SetColour(p.Normal());
  console_.PrintText(StatusText(parts.status) + OldFormText(parts.status, parts.oldForm));
  console_.SetColour(p.Highlight());
  console_.PrintLine(parts.note);
  console_.SetColour(p.Normal());
}

EntryAnswer EntryEditor::Show() {
  const Palette p{colourMode_};
  // The outer loop draws the entry again after a correction; the inner one repeats only the
  // question after an answer that names no choice.
  for (;;) {
    // The entry with its note.
    if (flags_.reviewMode) {
      // Starting at reviewTop_ keeps the strip of kanji above out of the window that is cleared
      // next.
      console_.SetTextWindow(reviewTop_, 25);
      console_.ClearWindow();
    } else {
      console_.SetTextWindow();
      console_.ClearWindow();
      console_.PrintLine();
    }
    console_.SetColour(p.Normal());
    // Tested before reviewMode, so an entry corrected during the review gets the heading for input
    // results.
    if (flags_.afterInput) {
      console_.PrintLine(
          "－－－－－－－ただ今の入力の結果、データは次のようになっています。－－－－－－－");
    } else if (flags_.reviewMode) {
      console_.PrintLine(
          "－－－－－－－上の反転してる字のデータは次のようになっています。－－－－－－－－");
    } else {
      console_.PrintLine(
          "－－－－－－－－－その字のデータは次のようになっています。 －－－－－－－－－");
    }
    PrintStrokeKindNames(console_, colourMode_, kindNames_);
    console_.PrintLine();
    console_.PrintLine("  漢字  ＜　画　数　＞　＜読み・・備考など＞　");
    console_.SetColour(p.Value());
    console_.PrintText("【");
    console_.SetColour(p.Normal());
    console_.PrintText(entry_.kanji);
    console_.SetColour(p.Value());
    console_.PrintText("】  ");
    for (int s : entry_.strokes) console_.PrintUsing("###", s);
    console_.PrintText("      ");
    for (const std::string& reading : entry_.readings) console_.PrintText(reading + "　");
    console_.PrintLine();
    // The rows are read back from the screen because long readings and notes wrap. This mark must
    // be taken between the readings and the note: NoteRows is the difference of the two marks, and
    // AskQuestion places its window by them.
    rowBelowEntry_ = console_.screen().RowBelowText();
    PrintNoteLine();
    rowBelowNote_ = console_.screen().RowBelowText();

    bool firstTime = true;
    for (;;) {
      AskQuestion(firstTime);
      firstTime = false;
      const int answer = WholeAnswer(console_.AskNumber(""));
      // 33 and 900 mean something only in the review; elsewhere they fall through to the message
      // about valid numbers.
      if (flags_.reviewMode) {
        if (answer == 0) return EntryAnswer::kKeep;
        if (answer == 9) return EntryAnswer::kDelete;
        if (answer == 33) return EntryAnswer::kBack;
        if (answer == 900) return EntryAnswer::kKeepRest;
      } else {
        if (answer == 0) return EntryAnswer::kKeep;
        if (answer == 9) return EntryAnswer::kDelete;
      }
      if (answer >= 1 && answer <= 8) {
        // Set as soon as a field is chosen, so it is on even when the user then keeps the old
        // value.
        flags_.changed = true;
        // AskStrokeOfKind and CorrectReading fall back on these copies when the user just presses
        // return, so they must be taken before Correct runs.
        before_ = entry_.strokes;
        beforeReading1_ = entry_.readings[0];
        // Must be read before afterInput is switched on below, or the first correction of a stored
        // entry would pass for a correction of fresh input.
        correctionOfInput_ = flags_.afterInput;
        console_.ClearWindow();
        // Correct is false only when a stroke count met the limit, and AskStrokeCounts has then
        // put the old values back. In the review the code simply goes on to draw the entry again.
        if (!Correct(answer) && !flags_.reviewMode) return EntryAnswer::kRefused;
        flags_.afterInput = true;
        console_.ClearWindow();
        break;
      }
      console_.SetColour(p.Question());
      if (flags_.reviewMode) {
        console_.PrintText(std::string("１から９か") +
                           (reviewKept_ + 1 < reviewPosition_ ? "３３か" : "") +
                           "９００の数字を入れて下さい。     ");
      } else {
        console_.PrintText("１から９までの数字を入れて下さい。   ");
      }
      WaitForKey(console_, colourMode_);
      console_.ClearWindow();
    }
  }
}

void EntryEditor::AskQuestion(bool firstTime) {
  const Palette p{colourMode_};
  // The window of the question, below the entry: from its usual row, or further down when
  // the lines above wrapped into more rows.  The review's window then has a row less than
  // its question needs, and the empty line in it is left out.
  bool tight = false;
  if (flags_.reviewMode) {
    // A note of three rows or more leaves too little room, so the question's window begins right
    // below the readings and covers it. The warning waits for a key only the first time; after a
    // wrong answer the note is already gone.
    if (NoteRows() > 2) {
      if (firstTime) {
        console_.SetColour(p.Question());
        console_.PrintLine(
            "備考の記述が多いので、画面構成上次の画面では備考が表示から消えてしまいます。ご了承くだ"
            "さい。");
        WaitForKey(console_, colourMode_);
      }
      // With rowBelowEntry_ at 14 the window begins at row 15 and keeps its empty line; at 17 it
      // begins at row 17 and tight drops that line.
      console_.SetTextWindow(std::max(15, rowBelowEntry_), 25);
      tight = rowBelowEntry_ > 15;
      console_.ClearWindow();
      console_.PrintLine(
          "　《この字の備考は先ほど表示しましたが、長いのでここでは表示を省略します。》");
    } else {
      console_.SetTextWindow(std::max(16, rowBelowNote_), 25);
      tight = rowBelowNote_ > 16;
    }
  } else {
    // A note of many lines still leaves the question a few rows.
    console_.SetTextWindow(std::min(std::max(NoteRows() + 11, rowBelowNote_), 20), 25);
    // A one-row note with rowBelowNote_ at 13 puts the window at row 13 and stays whole. With
    // rowBelowNote_ at 23 the window starts at row 20, and clearing it wipes the end of the note.
    console_.ClearWindow();
  }
  // The question.
  console_.SetColour(p.Question());
  // Three cases: an entry not touched yet, a new kanji whose input is to be confirmed, and a
  // stored entry already corrected.
  if (!flags_.afterInput) {
    console_.PrintLine("このデータの修正あるいは削除をしますか？");
  } else if (flags_.addInProgress) {
    console_.PrintLine("登録するデータの内容はこれで良いですか？修正などしますか？");
  } else {
    console_.PrintLine("データの修正はこれで良いですか？更に修正などしますか？");
  }
  // The fields that can be corrected.
  console_.SetColour(p.Request());
  console_.PrintLine(
      "＜---------------------------------修正対象----------------------------------＞");
  console_.PrintLine(
      "(1)読み１ (2)読み２ (3)読み３ (4)読み４ (5)読み５ (6)読み６ (7)備考 (8)画数 ");
  if (!tight) console_.PrintLine();
  // The answers.
  console_.SetColour(p.Normal());
  console_.PrintText(
      "修正するなら修正の対象に応じて、上の括弧内の1～8の番号を打って、削除するなら9を打って、");
  console_.PrintText(flags_.afterInput ? "このまま登録するなら" : "修正も削除もしないなら");
  if (!flags_.reviewMode) {
    console_.PrintLine("何も打たないでリターンしてください。");
    return;
  }
  console_.PrintText("何も打たないでリターンしてください。");
  console_.PrintLine(
      "ここで作業をお開きにするなら900を打ってリターンして下さい。その場合、これ以後の字は今のま"
      "まのデータで全て自分辞書に残ります。");
  // True when some earlier entry was not kept. At position 5 with 3 kept, 4 < 5 offers the way
  // back; with 4 kept, 5 < 5 does not. Show uses the same test for its message.
  if (reviewKept_ + 1 < reviewPosition_) {
    console_.PrintLine(
        "削除することにした先ほどの字について考え直すなら33を打ってリターンしてください。");
  }
}

bool EntryEditor::Correct(int field) {
  if (field >= 1 && field <= 6) {
    CorrectReading(field);
    return true;
  }
  if (field == 7) {
    CorrectNote(NoteRows());
    return true;
  }
  // Show passes only 1 to 8, so this is field 8, the one correction that can be refused.
  return AskStrokeCounts(flags_.askAllKinds, StrokeEntryMode::kCorrection);
}

void EntryEditor::CorrectReading(int r) {
  const Palette p{colourMode_};
  console_.SetColour(p.Normal());
  const std::string text = std::string(kDigits[r]) + "番目の読みを半角のｶﾀｶﾅで" +
                           "入れてください。その読みを削除したい場合は何も打たないでリターンだけ"
                           "してください。";
  // The first reading cannot be deleted: a bare return puts back the one from before, and
  // emptyAllowed is false in the check. For readings 2 to 6 a bare return deletes.
  if (r == 1) {
    console_.PrintLine(
        "１番目の読みを半角のｶﾀｶﾅで入れてください。修正しない場合は何も打たないでリターンしてくださ"
        "い。");
    const std::string answer = console_.AskText("");
    entry_.readings[0] = answer.empty()
                             ? beforeReading1_
                             : CheckHalfWidthKatakana(console_, colourMode_, answer, false, text);
    return;
  }
  console_.PrintLine(text);
  const std::string answer = console_.AskText("");
  // Only this slot is emptied; the readings after it do not move up. Passing true lets the user
  // still delete with a bare return after a refused text.
  entry_.readings[r - 1] = answer.empty()
                               ? std::string()
                               : CheckHalfWidthKatakana(console_, colourMode_, answer, true, text);
}

void EntryEditor::CorrectNote(int noteLines) {
  const Palette p{colourMode_};
  NoteParts parts;
  const bool askStatus = AsksNameStatus(entry_.kanji);
  // The status comes before the note because AskNoteText measures the note together with the
  // status and old form.
  if (askStatus) parts = AskNameStatus(console_, colourMode_, StatusVariant::kCorrection);
  // AskQuestion has covered a note this long, so it is shown again for reference. This has to
  // follow AskNameStatus, which clears the window when it ends; the field still holds the old text
  // here.
  if (flags_.reviewMode && noteLines > 2) {
    const NoteParts now = SplitNoteField(entry_.noteField);
    console_.SetColour(p.Normal());
    console_.PrintText("現在の備考は次のように書かれています。「");
    console_.SetColour(p.Value());
    console_.PrintText(StatusText(now.status) + OldFormText(now.status, now.oldForm));
    console_.SetColour(p.Highlight());
    console_.PrintText(now.note);
    console_.SetColour(p.Normal());
    console_.PrintLine("」");
  }
  console_.SetColour(p.Normal());
  console_.PrintLine(std::string("備考を") +
                     "入れてください。備考の内容を削除したい場合は何も打たないでリターンだけして"
                     "ください。");
  parts.note = AskNoteText(console_, colourMode_, "", parts.status, parts.oldForm);
  // An empty answer removes only the note text: the status and old form just given are still
  // joined into the field. Where no status was asked, the note alone is the field.
  entry_.noteField = askStatus ? JoinNoteField(parts) : parts.note;
}

bool EntryEditor::AskStrokeCounts(bool allKinds, StrokeEntryMode mode) {
  // A refusal leaves everything as it was before the question.
  const StrokeCountTable savedCounts = counts_;
  const std::array<int, kStrokeKinds> savedStrokes = entry_.strokes;
  const std::array<int, kStrokeKinds> savedLast = lastCounted_;
  bool accepted = true;
  if (allKinds) {
    console_.PrintLine("ご面倒ですが、この字の画数を「" + kindNames_[0] + "」、「" + kindNames_[1] +
                       "」、「" + kindNames_[2] + "」、「" + kindNames_[3] +
                       "」の４つについて入れてください。");
    WaitForKey(console_, colourMode_);
    console_.ClearWindow();
    // Stops at the first refusal, so the remaining kinds are not asked for an entry that will be
    // turned down.
    for (int k = 1; k <= kStrokeKinds && accepted; ++k) {
      console_.PrintLine();
      accepted = AskStrokeOfKind(k, mode, k == 1 ? "まず、" : "つづいて");
    }
    if (accepted) ShortPause(console_, speed_);
  } else {
    // Only the kind in use is asked; the entry's other three stroke counts stay as they are.
    accepted = AskStrokeOfKind(strokeKind_, mode, "");
  }
  // If kinds 1 and 2 were accepted and kind 3 met the limit, two counts have already been raised
  // and two stroke counts written. Restoring the table, the strokes and lastCounted_ together
  // undoes them all.
  if (!accepted) {
    counts_ = savedCounts;
    entry_.strokes = savedStrokes;
    lastCounted_ = savedLast;
  }
  return accepted;
}

bool EntryEditor::AskStrokeOfKind(int kind, StrokeEntryMode mode, std::string_view lead) {
  const Palette p{colourMode_};
  const bool correction = mode == StrokeEntryMode::kCorrection;
  const std::string& name = kindNames_[kind - 1];
  int value = 0;
  for (;;) {
    console_.PrintText(lead);
    // The lead word belongs to the first attempt only and is not repeated after a number out of
    // range.
    lead = "";
    double answer = 0;
    if (correction) {
      console_.PrintText("「" + name + "」" + "での画数を");
      console_.PrintLine(
          "入れてください。もとのままでいい場合は何も打たないでリターンだけしてください。");
      answer = console_.AskNumber(" ");
      // A bare return keeps the value from before the correction, which Show has stored in
      // before_. If that value is 0, it fails the range test below and the question comes again.
      if (answer == 0) answer = before_[kind - 1];
    } else {
      console_.PrintText("「" + name + "」");
      answer = console_.AskNumber("での画数を入れてリターンして下さい。");
    }
    console_.ClearWindow();
    value = WholeAnswer(answer);
    if (value >= 1 && value <= kMaxStrokeCount) break;
    console_.PrintLine(
        "１画以上２６画以下の字しか登録できません。１から２６までの数字を入れてください。");
    ShortPause(console_, speed_);
  }
  // An entry already counted under this value must not be counted twice, so keeping 12 adds
  // nothing. Changing 12 to 13 adds one to 13; the count of 12 is not lowered here.
  int increment = 1;
  if (correction && value == before_[kind - 1]) increment = 0;
  if (correctionOfInput_ && value == lastCounted_[kind - 1]) increment = 0;
  // Written before the limit is checked; on a refusal AskStrokeCounts restores it.
  lastCounted_[kind - 1] = value;
  const int count = counts_.Count(value, kind);
  // With 135 kanji already there, a new one would make 136 and is refused, while an entry that
  // keeps its value has increment 0 and passes.
  if (count + increment > kMaxKanjiPerStroke) {
    console_.SetColour(p.Refusal136());
    console_.PrintText(Num(value));
    console_.PrintLine("画の字は１３６個目です。１３５個を超えることはできません。");
    console_.PrintText("どうしてもこの字を");
    console_.PrintText(correction ? name + "の" + Num(value) : Num(value));
    console_.PrintText("で登録したい場合は、さほど重要でないと思われる他の" + Num(value));
    console_.PrintLine(
        correction
            ? "の字を削除するか、その字の画数を他の画数にした後に登録をやり直してください。"
            : "画の字を削除するか、その字の画数を他の画数にした後に登録をやり直してください。");
    WaitForKey(console_, colourMode_);
    return false;
  }
  // The table and the entry change together, and only after the limit check, so a refusal of this
  // kind has touched neither.
  counts_.Add(value, kind, increment);
  entry_.strokes[kind - 1] = value;
  if (correction) console_.SetColour(p.Intro());
  const int now = count + increment;
  // Numbers below ten take the counter つ: 9 is followed by it, 10 stands without.
  console_.PrintLine("「" + name + "」での" + Num(value) + "画の字の数は" + Num(now) +
                     (now < 10 ? "つ" : "") + "になります。");
  return true;
}

}  // namespace km
