#include "naming/kanji_choice.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "candidates/statistics.h"
#include "console/codec.h"
#include "console/helpers.h"
#include "console/text.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_display.h"
#include "dictionary/note_field.h"
#include "naming/combination_list.h"
#include "naming/names.h"

namespace km {

namespace {

// The largest number an answer of the kanji choice may be (the largest 16-bit integer).
constexpr double kLargestAnswer = 32767;

const char* const kOrdinal[] = {"１", "２", "３"};

int CandidateCount(const KanjiWork& k, int p) { return k.endSlot[p] - kFirstSlot[p] + 1; }

// For every position with the stroke count of the combination examined before,
// ask whether to keep the kanji chosen then.
void AskReuse(Console& console, Km2Session& session, const std::array<int, 3>& g) {
  NamingWork& w = session.work;
  KanjiWork& k = w.kanji;
  const Palette p{session.settings.display.colourMode};
  const int speed = session.settings.display.displaySpeed;
  // Only a position asked below may be kept; a flag left by a work closed early must not.
  k.reuse = {};
  if (w.nameLength < 2) return;
  bool earlierSame = false;
  for (int i = 0; i < w.nameLength; ++i) {
    if (g[i] == k.lastStrokes[i]) {
      ShortPause(console, speed);
      double answer = 0;
      if (i == 0 && w.nameLength == 2) {
        console.SetColour(p.Intro());
        console.PrintLine("おやおや、１字目の字の画数は、今、検討したのと同じです。");
        console.SetColour(p.Question());
        console.PrintLine("画数の条件に合う字の選択を省略して、今、検討したのと同じにしますか？");
        console.SetColour(p.Intro());
        answer = console.AskNumber(
            "同じにするならそのままリターン、しないなら数字の１を打ってリターンしてください。");
      } else {
        console.SetColour(p.Question());
        console.PrintLine(std::string("おやおや、") + kOrdinal[i] + "字目の字の画数" +
                          (earlierSame ? "も" : "は") + "、今、検討したのと同じです。");
        answer = console.AskNumber(
            "画数の条件に合う字の選択を省略して、今、検討したのと同じにしますか。"
            "同じにするならそのままリターン、しないなら数字の１を打ってリターンしてください。");
      }
      k.reuse[i] = answer != 1;
      earlierSame = true;
    }
    console.ClearWindow();
  }
}

// Every dictionary entry of a position's stroke count goes into that position's
// part of the work table, its note field into the note record of the same slot.
void ScanDictionary(Console& console, Km2Session& session, const std::array<int, 3>& g) {
  NamingWork& w = session.work;
  KanjiWork& k = w.kanji;
  const Palette p{session.settings.display.colourMode};
  const int kind = session.settings.conditions.strokeKind;
  console.SetColour(p.Normal());
  DictionaryReader reader = DictionaryReader::Open(session.settings.DictionaryFile());
  std::array<int, 3> counter{kFirstSlot[0] - 1, kFirstSlot[1] - 1, kFirstSlot[2] - 1};
  console.PrintLine();
  while (!reader.EndOfFile()) {
    KanjiEntry entry = reader.ReadEntry();
    if (reader.recordNumber() <= kHeaderRecordCount) continue;
    const int strokes = entry.Strokes(kind);
    for (int i = 0; i < w.nameLength; ++i) {
      if (k.reuse[i] || g[i] != strokes) continue;
      // A dictionary made elsewhere may hold more than 135 kanji of one stroke count;
      // the rest would overwrite the next position's part, so they are left out.
      if (counter[i] >= kLastSlot[i]) continue;
      ++counter[i];
      PutNoteRecord(counter[i], entry.noteField);
      KanjiEntry& slot = k.slots[counter[i]];
      slot = entry;
      slot.noteField.clear();
    }
  }
  for (int i = 0; i < 3; ++i) k.endSlot[i] = k.reuse[i] ? k.keptEnd[i] : counter[i];
}

// Shows the candidates of every position.
void ShowCandidates(Console& console, Km2Session& session, const std::array<int, 3>& g) {
  NamingWork& w = session.work;
  KanjiWork& k = w.kanji;
  const Palette p{session.settings.display.colourMode};
  const int speed = session.settings.display.displaySpeed;
  for (int i = 0; i < w.nameLength; ++i) {
    if (i == 2 && CandidateCount(k, 0) + CandidateCount(k, 1) > 140) {
      console.PrintLine(
          "条件に該当する字の数が多いので、次の画面では、１字目と、２字目の候補は消えます。");
      WaitForKey(console, p.m);
      console.ClearWindow();
      console.PrintLine();
    }
    if (w.nameLength > 1) console.PrintText(std::string(kOrdinal[i]) + "字目の");
    console.PrintNumber(g[i]);
    console.PrintText("画の字で");
    console.PrintText(k.reuse[i] ? "先ほど選択された" : "名前に適当と思われる");
    console.PrintLine("字を次に示します。");
    console.SetColour(p.Value());
    console.PrintText("  ");
    for (int s = kFirstSlot[i]; s <= k.endSlot[i]; ++s) console.PrintText(k.slots[s].kanji + "  ");
    console.SetColour(p.Normal());
    console.PrintText("    以上の");
    console.PrintNumber(CandidateCount(k, i));
    console.PrintLine("字です。");
    ShortPause(console, speed);
  }
  for (int i = w.nameLength; i < 3; ++i) ShortPause(console, speed);
}

// Exchanges the whole contents of two slots, note records included.
void SwapSlots(KanjiWork& k, int a, int b) {
  if (a == b) return;
  std::swap(k.slots[a], k.slots[b]);
  const std::string noteA = GetNoteRecord(a);
  const std::string noteB = GetNoteRecord(b);
  PutNoteRecord(a, noteB);
  PutNoteRecord(b, noteA);
}

enum class LoopEnd { kEnded, kSkipped, kMainMenu };

// The one-by-one choice of the kanji of one position.
class PositionChoice {
 public:
  PositionChoice(Console& console, Km2Session& session, int position, int strokes)
      : console_(console),
        session_(session),
        k_(session.work.kanji),
        p_{session.settings.display.colourMode},
        speed_(session.settings.display.displaySpeed),
        i_(position),
        g_(strokes),
        first_(kFirstSlot[position]),
        end_(session.work.kanji.endSlot[position]),
        chosen_(first_ - 1),
        review_(session.work.kanji.reuse[position]) {}

  // Returns false when the user closed the work (900).
  bool Run() {
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.SetColour(p_.Normal());
    console_.PrintText(i_ == 0 ? "まず、名前の第１字目の文字の画数は"
                               : std::string("名前の第") + kOrdinal[i_] + "字目の文字の画数は");
    console_.PrintNumber(g_);
    k_.lastStrokes[i_] = g_;
    if (i_ == 0) k_.lastStrokes[1] = k_.lastStrokes[2] = kChoiceNotBegun;
    console_.PrintText(review_ ? "で、名前の候補の字として選択されたものは"
                               : "で、一般的に名前になりそうなものは");
    console_.PrintText("次の");
    console_.PrintNumber(end_ - first_ + 1);
    console_.PrintText("文字です。");

    LoopEnd end = ShowSlots(first_);
    if (end == LoopEnd::kMainMenu) return false;
    if (end == LoopEnd::kEnded && review_) {
      ShowReviewSummary();
    } else if (end == LoopEnd::kEnded) {
      end = AskClosing();
      if (end == LoopEnd::kMainMenu) return false;
      ShowSummary();
    } else {
      ShowSummary();
    }
    k_.keptEnd[i_] = chosen_;
    return true;
  }

 private:
  // Offers the candidates one by one, from slot `from` to the position's end slot.
  LoopEnd ShowSlots(int from) {
    for (int c = from; c <= end_;) {
      if (!review_)
        console_.PrintLine("（点滅している字は、今、名前の候補の字として選択されたものです。）");
      console_.SetTextWindow(4, 25);
      console_.ClearWindow();
      for (int s = first_; s <= end_; ++s) {
        console_.SetColour(s <= chosen_ ? p_.Question() : s == c ? p_.Highlight() : p_.Value());
        console_.PrintText(k_.slots[s].kanji + " ");
      }
      console_.PrintLine();
      console_.SetColour(p_.Normal());
      if (review_) {
        console_.PrintLine(
            "ここに示した字は、すでに選ばれているので確定していますが、確認のため１つずつ紹介します"
            "。");
        ShortPause(console_, speed_);
      } else {
        console_.PrintLine(
            "　下の欄でこれらの字を１つずつ紹介しますから、お子様の名前に適当だと思う字を選んでくだ"
            "さい。");
      }
      console_.PrintLine(std::string(78, '-'));
      console_.PrintLine();
      ShowEntry(c);

      double answer = 1;
      if (review_) {
        WaitForKey(console_, p_.m);
      } else {
        const std::optional<SlotAnswer> given = Ask(c);
        if (!given) {  // a kanji that is not in the list: the same slot again
          console_.ClearWindow();
          continue;
        }
        if (given->typedSlot > 0) {
          // A kanji of the list typed in is taken as if it had been come to and answered
          // 1; the choice goes on after it.  One taken already stays where it is.
          const int typed = given->typedSlot;
          const bool takenBefore = typed <= chosen_;
          lastAnswer_ = 1;
          Take(typed);
          console_.ClearWindow();
          if (!takenBefore) c = typed + 1;
          continue;
        }
        answer = given->number;
      }
      lastAnswer_ = answer;
      if (answer == 1) Take(c);
      console_.ClearWindow();
      if (answer == 3) {
        if (c > first_) {
          --c;
        } else {
          console_.PrintLine("これが最初の字ですから、これより前には戻れません。");
          ShortPause(console_, speed_);
          console_.ClearWindow();
        }
      } else if (answer == 900) {
        console_.SetColour(p_.Intro());
        console_.PrintLine("作業をお開きにして最初のメニューに戻ります。");
        ShortPause(console_, speed_);
        ResetNamingWork(session_.work);
        console_.SetTextWindow();
        return LoopEnd::kMainMenu;
      } else if (answer == 700) {
        console_.SetTextWindow();
        console_.ClearWindow();
        console_.PrintLine("以後の字の選択をしないで次のステップに行きます。");
        LongPause(console_, speed_);
        return LoopEnd::kSkipped;
      } else {
        ++c;
      }
    }
    return LoopEnd::kEnded;
  }

  // The entry of slot c with its readings and its note.
  void ShowEntry(int c) {
    KanjiEntry entry = k_.slots[c];
    entry.noteField = GetNoteRecord(c);
    ShowKanjiEntry(console_, session_.settings, entry);
  }

  // An answer at the question of a slot: a number, or the slot of a kanji typed in.
  struct SlotAnswer {
    double number = 0;
    int typedSlot = 0;  // 0 for a number
  };

  // The question of slot c.  nullopt for a kanji that is not in the position's list: the
  // slot is then shown again, the question led by the notice.
  std::optional<SlotAnswer> Ask(int c) {
    const Settings& s = session_.settings;
    if (!notice_.empty()) {
      console_.SetColour(p_.Notice());
      console_.PrintLine(notice_);
      notice_.clear();
    }
    console_.SetColour(p_.Question());
    console_.PrintText("この字を" + s.FamilyText() + "家の" + s.ChildWord() + "の名前の" +
                       kOrdinal[i_] + "番目の");
    console_.PrintNumber(g_);
    console_.PrintText("画の");
    if (c == first_) {
      console_.PrintLine("文字に使いますか？");
    } else {
      console_.PrintText("文字に使いますか？");
    }
    console_.SetColour(p_.Normal());
    if (c == first_) {
      console_.PrintText(
          "使うなら数字の１を押してリターンして下さい。使わないなら何も押さないでただリターンして下"
          "さい。");
    } else {
      console_.PrintText(
          "使うなら数字の１を押してリターンを、使わないなら何も押さないでただリターンを押して下さい"
          "。"
          "数字の３を押してリターンを押すと、迷って使わないことにした前の字の再検討をすることができ"
          "ます。");
    }
    console_.PrintText("700を打ってリターンするとこの字以後の字を選択しないで次の作業に入れます。");
    for (;;) {
      const std::string text =
          console_.AskText("ここで作業をお開きにするなら900を打ってリターンしてください。");
      if (const std::optional<double> number = Console::ParseNumber(text)) {
        // A whole number from 0 on is an answer (those without a meaning pass the kanji
        // over, as the empty answer does); -1, 1.5 or a number of thirty digits is a
        // slip of the keyboard, not a "don't use".
        if (*number >= 0 && *number <= kLargestAnswer && *number == static_cast<int>(*number)) {
          return SlotAnswer{*number, 0};
        }
        const int colour = console_.screen().colour();
        console_.SetColour(7);
        console_.PrintLine(
            "その数は使えません。使うなら１を、使わないなら何も打たないでリターンして下さい。");
        console_.SetColour(colour);
        continue;
      }
      const std::string kanji = WithoutBlanks(text);
      if (CharCount(kanji) == 1 && IsDoubleByte(kanji)) {
        if (const int slot = SlotOf(kanji)) return SlotAnswer{1, slot};
        notice_ = "その字は" + Console::NumberText(g_) + "画の字の中にありません。";
        return std::nullopt;
      }
      // Any other text is no answer, as at every number question.
      const int colour = console_.screen().colour();
      console_.SetColour(7);
      console_.PrintLine("数字で答えて下さい。");
      console_.SetColour(colour);
    }
  }

  // The slot of the position holding the kanji: one of the chosen ones first, else the
  // first other one; 0 when the position has no such kanji.
  int SlotOf(const std::string& kanji) const {
    for (int s = first_; s <= chosen_; ++s) {
      if (k_.slots[s].kanji == kanji) return s;
    }
    for (int s = chosen_ + 1; s <= end_; ++s) {
      if (k_.slots[s].kanji == kanji) return s;
    }
    return 0;
  }

  // The kanji of slot c joins the chosen ones, unless the same kanji is among them.
  void Take(int c) {
    for (int s = first_; s <= chosen_; ++s) {
      if (k_.slots[s].kanji == k_.slots[c].kanji) {
        console_.SetColour(p_.Notice());
        console_.PrintLine("この字は先ほどすでに、名前の文字として登録されています。");
        ShortPause(console_, speed_);
        return;
      }
    }
    ++chosen_;
    SwapSlots(k_, chosen_, c);
  }

  // The closing question of a position outside review.
  LoopEnd AskClosing() {
    for (;;) {
      console_.SetTextWindow();
      console_.ClearWindow();
      console_.SetColour(p_.Normal());
      console_.PrintText(std::string("これで名前の第") + kOrdinal[i_] +
                         "字目の文字候補の選択を終わります。");
      console_.SetColour(i_ == 2 ? p_.Question() : p_.Intro());
      if (lastAnswer_ != 1) {
        console_.PrintText(
            "最後の文字の再検討（迷って使わないことにした文字を使うことにできます。）をするなら数字"
            "の３を押してリターン、");
      }
      const double answer =
          console_.AskNumber(i_ == 2 ? "次へ進むなら数字の２を押してリターンしてください。"
                                     : "次へ進むには数字の２を押してリターンしてください。");
      if (answer == 2) return LoopEnd::kEnded;
      console_.ClearWindow();
      if (answer == 3) {
        const LoopEnd end = ShowSlots(end_);
        if (end != LoopEnd::kEnded) return end;
      }
    }
  }

  // The kanji chosen at the position.
  void ShowSummary() { ShowKept(chosen_, "選択されたのは、以上の"); }

  // The kanji kept from the combination before, after their review.
  void ShowReviewSummary() { ShowKept(end_, "選択されているのは、以上の"); }

  // The kanji of slots first_..last on a screen of their own, with their count.
  void ShowKept(int last, const char* lead) {
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine();
    std::string row = " ";
    for (int s = first_; s <= last; ++s) row += k_.slots[s].kanji + " ";
    console_.PrintLine(row);
    console_.SetColour(p_.Normal());
    console_.PrintLine();
    console_.PrintText(lead);
    console_.PrintNumber(last - first_ + 1);
    console_.PrintLine("字です。");
    console_.PrintLine();
    WaitForKey(console_, p_.m);
  }

  Console& console_;
  Km2Session& session_;
  KanjiWork& k_;
  const Palette p_;
  const int speed_;
  const int i_;  // position index 0..2
  const int g_;  // its stroke count
  const int first_;
  const int end_;
  int chosen_;  // L: the last slot holding a chosen kanji
  const bool review_;
  double lastAnswer_ = 0;
  std::string notice_;  // said before the next question
};

// The stroke counts of the positions of the current combination (0 beyond the name
// length).
std::array<int, 3> CurrentStrokes(const NamingWork& work) {
  std::array<int, 3> g = work.Current();
  for (int i = work.nameLength; i < 3; ++i) g[i] = 0;
  return g;
}

}  // namespace

KanjiChoiceEnd ChooseKanji(Console& console, Km2Session& session) {
  NamingWork& w = session.work;
  KanjiWork& k = w.kanji;
  const Palette p{session.settings.display.colourMode};
  const int speed = session.settings.display.displaySpeed;
  const int n = w.nameLength;
  const std::array<int, 3> g = CurrentStrokes(w);

  console.SetColour(p.Question());
  AskReuse(console, session, g);
  ScanDictionary(console, session, g);
  ShowCandidates(console, session, g);

  // The count of the names the candidates could form.
  int64_t count = 1;
  for (int i = 0; i < n; ++i) count *= std::max(0, CandidateCount(k, i));
  if (count == 0) {
    console.SetColour(p.Notice());
    console.PrintLine("残念ながら、結局、ご指定の条件に合う組み合わせは有りませんでした。");
    k.lastStrokes = {0, 0, 0};
    WaitForKey(console, p.m);
    if (!w.reexamination) MarkExamined(session);
    return EndOfCombination(console, session);
  }
  console.SetColour(p.Normal());
  if (n == 1) {
    console.PrintText("以上のように");
    console.PrintNumber(count);
    console.PrintLine("の名前の候補がでてきました。");
  } else {
    console.PrintText("以上の字を画数の指定通りに組み合わせると");
    console.PrintUsing(n == 3 ? "#,###,###" : "###,###", count);
    console.PrintText(count < 10 ? "つ" : "も");
    console.PrintLine("の名前ができます。");
  }
  k.possibleNames = static_cast<int32_t>(count);
  if (!w.reexamination) {
    UpdateStatistics(console, session.settings.sex, StatisticsTotal::kPossibleNames, count);
  }
  if (n == 1) {
    LongPause(console, speed);
    k.keptEnd = {k.endSlot[0], kFirstSlot[1], kFirstSlot[2]};
    return FormNames(console, session);
  }
  ShortPause(console, speed);
  console.SetColour(p.Normal());
  const bool anyReuse = k.reuse[0] || k.reuse[1] || k.reuse[2];
  console.PrintLine(std::string("　次に、もう１度、指定の条件に合った字を示しますから、選択") +
                    (anyReuse ? "及び確認" : "") + "をしてください。");
  ShortPause(console, speed);
  WaitForKey(console, p.m);
  console.ClearWindow();

  // The choice of the kanji, position by position.
  for (int i = 0; i < n; ++i) {
    if (!PositionChoice(console, session, i, g[i]).Run()) return KanjiChoiceEnd::kMainMenu;
  }
  if (n == 2) k.keptEnd[2] = kFirstSlot[2];
  return FormNames(console, session);
}

}  // namespace km
