/*
 * Turns the kanji kept for each position into names, lists them with their sums and ratings, and
 * lets the user register them one by one. FormNames drives the work: it counts the names, runs
 * ShowNames as a plain list, marks the combination as examined, and on request runs ShowNames
 * again as the confirmation. A name is an array of work-table slots, one per position, each
 * running from kFirstSlot to keptEnd. The two passes share the loop in NamesPassRun::Run, and the
 * confirmation hands chosen names to RegisterName. EndOfCombination closes the work and reads
 * closingAsked, which Run sets, so that the same question is not put twice.
 */
#include "naming/names.h"

#include <algorithm>
#include <string>

#include "candidates/registration.h"
#include "candidates/statistics.h"
#include "console/codec.h"
#include "console/files.h"
#include "console/helpers.h"
#include "dictionary/entry_display.h"
#include "dictionary/note_field.h"
#include "evaluation/condition_table.h"
#include "evaluation/sums.h"
#include "naming/combination_list.h"

namespace km {

namespace {

constexpr char kSkipMessage[] = "ではここでの作業を省略して次のステップに行きます。";
// Asked at the end of the confirmation in Run and also by EndOfCombination when the confirmation
// did not ask it.
constexpr char kAgainQuestion[] =
    "さらに、名前の候補の選択をしますか？とりあえず、最初の作業メニューに戻りますか？";
constexpr char kAgainPrompt[] =
    "さらに、名前の候補の選択をするなら、そのままリターン、最初の作業メニューに戻るなら900を打って"
    "リターンしてください。";
// A screen of one name holds about this many lines before the notes push the name away.
constexpr int kScreenLines = 12;

// The name's slots as an odometer, the first position running fastest.
void NextName(std::array<int, 3>& slot, const std::array<int, 3>& kept, int n) {
  // A position that runs past its kept end returns to its first slot and carries into the next
  // one. The last position never wraps: its overrun past keptEnd is what ends the loop in Run.
  // With 2, 3 and 2 kept kanji, the step after name 6 resets positions 1 and 2 and moves position
  // 3 to its second kanji.
  ++slot[0];
  if (n >= 2 && slot[0] > kept[0]) {
    slot[0] = kFirstSlot[0];
    ++slot[1];
    if (n == 3 && slot[1] > kept[1]) {
      slot[1] = kFirstSlot[1];
      ++slot[2];
    }
  }
}

// One step back: the name shown before the current one.
void PreviousName(std::array<int, 3>& slot, const std::array<int, 3>& kept) {
  // Must not be called on the first name, as the last branch would then move position 3 below its
  // first slot. Run guards this with formed > 1. The name length is not needed, because any later
  // name has at least one used position above its first slot.
  if (slot[0] > kFirstSlot[0]) {
    --slot[0];
  } else if (slot[1] > kFirstSlot[1]) {
    slot[0] = kept[0];
    --slot[1];
  } else {
    slot[0] = kept[0];
    slot[1] = kept[1];
    --slot[2];
  }
}

// One object serves one pass. It works directly on the session's kanji table, so the session must
// outlive it and a reset of the work is visible through k_ at once.
class NamesPassRun {
 public:
  NamesPassRun(Console& console, Km2Session& session, NamesPass pass)
      : console_(console),
        session_(session),
        s_(session.settings),
        k_(session.work.kanji),
        p_{session.settings.display.colourMode},
        n_(session.work.nameLength),
        confirm_(pass == NamesPass::kConfirmation) {}

  NamesPassEnd Run() {
    const int last = n_ - 1;
    std::array<int, 3> slot = kFirstSlot;
    console_.SetTextWindow();
    console_.ClearWindow();
    int rows = 0;
    // The number printed with the name. It is raised at the start of each round, so any step that
    // moves the slots back must lower it too.
    int64_t formed = 0;
    bool listStopped = false;
    console_.SetColour(p_.Value());
    for (;;) {
      while (slot[last] <= k_.keptEnd[last]) {
        ++formed;
        // In the confirmation the row count is 0 or 1 here, because each name gets a cleared
        // screen; only the list lets it grow.
        if (const auto answer = PageBreak(console_, rows, p_.m, PageBreakKind::kSkip)) {
          if (*answer == 700) {
            SkipRest(slot);
            continue;
          }
          // 900 cannot close the work in the middle of the list: the list runs to its
          // end and the combination then ends without being marked.
          if (*answer == 900 && !confirm_) listStopped = true;
        }
        ++rows;
        if (confirm_) {
          console_.ClearWindow();
          rows = 1;
        }
        ShowOutcome outcome;
        // ShowNotes asks for a repeat after each long note it gives a screen of its own. It does
        // so at most once per position, so a name with two such notes is printed three times.
        do {
          PrintName(slot, rows, formed);
          if (confirm_) rows = 0;
          outcome = confirm_ ? ShowNotes(slot) : ShowOutcome::kShown;
        } while (outcome == ShowOutcome::kShowAgain);
        if (!confirm_) {
          NextName(slot, k_.keptEnd, n_);
          continue;
        }
        lastAnswer_ = AskName(formed);
        rows = 1;
        const double answer = lastAnswer_;
        if (answer == 700) {
          SkipRest(slot);
          continue;
        }
        // FormNames returns at once on kMainMenu, before its own clearing of selectionMode, so the
        // flag is dropped here.
        if (answer == 900) {
          k_.selectionMode = false;
          console_.SetColour(p_.Intro());
          console_.PrintLine("作業をお開きにして最初のメニューに戻ります。");
          ShortPause(console_, s_.display.displaySpeed);
          ResetNamingWork(session_.work);
          console_.SetTextWindow();
          return NamesPassEnd::kMainMenu;
        }
        // The note fields are those ShowNotes has just read for this name, uncut even when the
        // screen showed them shortened.
        if (answer == 1) RegisterName(console_, session_, slot, k_.noteFields);
        console_.ClearWindow();
        // Lowering by 2 makes up for the increment of the next round: from name 2 the count goes
        // to 0 and then to 1. The answer 3 works even when AskName did not offer it; on the first
        // name it simply moves on.
        if (answer == 3 && formed > 1) {
          formed -= 2;
          PreviousName(slot, k_.keptEnd);
          continue;
        }
        NextName(slot, k_.keptEnd, n_);
      }
      if (!confirm_ || !AskLastAgain()) break;
      // The kept ends are the slots of the last name. With 4 names the count drops to 3 and the
      // next round raises it to 4 again.
      slot = k_.keptEnd;
      --formed;
    }

    console_.PrintLine();
    console_.SetColour(p_.Normal());
    // Taken from the table and not from formed, which stays short after a skip: with 20 names and
    // 700 at the break before the 19th, formed is 19 but the total is 20.
    const int64_t total = NameCount(k_);
    if (!confirm_) {
      console_.PrintText("以上の");
      console_.PrintNumber(total);
      if (total < 10) console_.PrintText("つ");
      console_.PrintLine("の名が候補となっています。");
      return listStopped ? NamesPassEnd::kListStopped : NamesPassEnd::kDone;
    }
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine();
    console_.SetColour(p_.Question());
    console_.PrintLine(kAgainQuestion);
    console_.SetColour(p_.Intro());
    if (console_.AskNumber(kAgainPrompt) == 900) {
      ResetNamingWork(session_.work);
      return NamesPassEnd::kMainMenu;
    }
    // Tells EndOfCombination that the question about going on has been answered.
    k_.closingAsked = true;
    return NamesPassEnd::kDone;
  }

 private:
  enum class ShowOutcome { kShown, kShowAgain };

  // 700: the rest of the pass is left out.
  void SkipRest(std::array<int, 3>& slot) {
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine(kSkipMessage);
    ShortPause(console_, s_.display.displaySpeed);
    console_.ClearWindow();
    // AskLastAgain reads this value and then leaves out its question.
    lastAnswer_ = 700;
    // One step beyond the last name carries through the positions and puts the last one past its
    // kept end, so the loop in Run stops.
    slot = k_.keptEnd;
    NextName(slot, k_.keptEnd, n_);
  }

  void PrintName(const std::array<int, 3>& slot, int rows, int64_t formed) {
    NameLineValues v;
    v.length = n_;
    v.number = formed;
    v.family = s_.familyName;
    v.sumNames = s_.sumNames;
    // Positions beyond the name length keep 0 strokes when the sums are computed.
    std::array<int, 3> strokes{};
    for (int i = 0; i < n_; ++i) {
      const KanjiEntry& e = k_.slots[slot[i]];
      v.kanji[i] = e.kanji;
      strokes[i] = e.Strokes(s_.conditions.strokeKind);
    }
    v.strokes = strokes;
    v.sums = ComputeSums(s_.familyLength, s_.familyStrokes, n_, strokes, s_.conditions);
    PrintNameLine(console_, p_.m, rows, v, NameLineStyle::kKm2);
    PrintRatingLine(console_, session_.conditionTable, v.sums);
  }

  // The readings and notes of the name's kanji.  A note too long for the screen is shown
  // on a screen of its own first, and the name is then shown again.
  ShowOutcome ShowNotes(const std::array<int, 3>& slot) {
    // A set flag means this name is being shown again, so its remaining notes are written without
    // the slow pace.
    const bool repeated = longNoteShown_[0] || longNoteShown_[1] || longNoteShown_[2];
    const int speed = repeated ? 0 : s_.display.displaySpeed;
    std::array<NoteParts, 3> parts;
    std::array<std::string, 3> statusText, oldFormText;
    std::array<int, 3> lines{};
    k_.noteFields = {};
    for (int i = 0; i < n_; ++i) {
      k_.noteFields[i] = GetNoteRecord(slot[i]);
      parts[i] = SplitNoteField(k_.noteFields[i]);
      statusText[i] = StatusText(parts[i].status);
      oldFormText[i] = OldFormText(parts[i].status, parts[i].oldForm);
      // Estimates the screen lines of the note at 80 columns. A combined length of 240 gives 1 +
      // 250 / 80 = 4 lines; a kanji with no note or status text gives 0.
      lines[i] = (k_.noteFields[i].empty() ? 0 : 1) +
                 static_cast<int>((SjisLength(oldFormText[i]) + SjisLength(statusText[i]) +
                                   SjisLength(parts[i].note) + 10) /
                                  80);
    }
    // Two fixed lines per kanji plus its note lines. Three kanji with notes of 0, 4 and 4 lines
    // need 14, over the limit of 12; two kanji with 4 each need exactly 12 and still fit.
    auto screenLines = [&] {
      int total = 2 * n_;
      for (int i = 0; i < n_; ++i) total += lines[i];
      return total;
    };
    // The kanji of positions 2 and 3 were shown with the name before this one: their long
    // notes are cut on this screen (the registered note fields stay whole).
    if (slot[0] > kFirstSlot[0] && screenLines() > kScreenLines) {
      // Position 1 is left out because its kanji is new with each step of the odometer.
      for (int i = 1; i < n_; ++i) {
        if (lines[i] > 2) {
          parts[i].note = Left(parts[i].note, 30) +
                          "・・　（長い備考だし、先ほど表示したので、以下略します。）";
          lines[i] = 2;
        }
      }
    }
    // Counted again after the cut: the 14 lines above become 6 + 2 + 2 = 10, so no note needs a
    // screen of its own.
    const int screen = screenLines();
    for (int i = 0; i < n_; ++i) {
      const KanjiEntry& e = k_.slots[slot[i]];
      if (i == 0) console_.PrintLine();
      console_.PrintText("【");
      console_.SetColour(p_.Normal());
      console_.PrintText(e.kanji);
      console_.SetColour(p_.Value());
      console_.PrintText("】  ");
      console_.PrintText("画数は");
      console_.PrintNumber(e.Strokes(s_.conditions.strokeKind));
      console_.PrintLine("です。あまり特殊でない読みとして次のものがあります。");
      console_.PrintLine(std::string(13, ' ') + JoinReadings(e));
      // This test has to come first. The note is still over 2 lines on the repeat, and without the
      // flag it would be sent to its own screen again without end.
      if (longNoteShown_[i]) {
        console_.PrintText("＜この字は備考がありますが、既に表示しました。＞");
      } else if (lines[i] > 2 && screen > kScreenLines) {
        console_.SetColour(p_.Question());
        console_.PrintLine(
            "！この字の備考の記述は長いので、画面構成上、次の画面では消えてしまいます。ご了承くださ"
            "い。");
        console_.SetColour(p_.Value());
        console_.PrintText("  ＜備考＞" + statusText[i] + oldFormText[i]);
        console_.SetColour(p_.Highlight());
        PrintNoteSlowly(console_, parts[i].note, speed);
        WaitForKey(console_, p_.m);
        console_.ClearWindow();
        longNoteShown_[i] = true;
        return ShowOutcome::kShowAgain;
      } else if (!k_.noteFields[i].empty()) {
        console_.PrintText("  ＜備考＞" + statusText[i] + oldFormText[i]);
        if (!parts[i].note.empty()) {
          console_.SetColour(p_.Highlight());
          PrintNoteSlowly(console_, parts[i].note, speed);
        }
      }
      console_.PrintLine();
      console_.SetColour(p_.Value());
      console_.PrintLine(" " + std::string(76, '-'));
    }
    // The name is complete on the screen, so the next one starts with no note counted as shown.
    longNoteShown_ = {};
    return ShowOutcome::kShown;
  }

  double AskName(int64_t formed) {
    console_.SetColour(p_.Question());
    console_.PrintText("この名前を" + s_.FamilyText() + "家の" + s_.ChildWord() +
                       "の名前の候補にしますか？");
    console_.SetColour(p_.Intro());
    // lastAnswer_ still holds the answer given before this question. Stepping back is offered only
    // if there is an earlier name and the last answer did not register one.
    if (formed > 1 && lastAnswer_ != 1) {
      console_.PrintText(
          "するなら１を打って、リターン、しないならなにも打たないでリターンしてください。");
      console_.PrintText(
          "３を打ってリターンすると直前の名前の検討に戻れ、候補にしないことにしたものを候補にするこ"
          "とができます。");
    } else {
      console_.PrintText(
          "するなら１を打ってリターン、しないなら何も打たないでリターンしてください。");
    }
    return console_.AskNumber(
        "700を打ってリターンするとこの作業を省略して次のステップに移れます。"
        "作業をお開きにして最初のメニューに戻るなら900を打ってリターンしてください。");
  }

  // The closing of the confirmation pass; true when the last name is to be shown again.
  bool AskLastAgain() {
    // Only 2 and 3 leave the loop; a plain Return asks again. After a registration the 3 is not
    // offered but is still accepted.
    for (;;) {
      console_.ClearWindow();
      console_.SetColour(p_.Normal());
      console_.PrintLine("名前の候補選択をとりあえず終わります。");
      if (lastAnswer_ == 700) return false;
      console_.SetColour(p_.Question());
      if (lastAnswer_ != 1) {
        console_.PrintText(
            "最後の名前候補の取捨の再検討をするなら３を押してリターンしてください。");
      }
      const double answer = console_.AskNumber("次へ進むには２を押してリターンしてください。");
      if (answer == 3) return true;
      if (answer == 2) return false;
    }
  }

  Console& console_;
  Km2Session& session_;
  const Settings& s_;
  KanjiWork& k_;
  const Palette p_;
  const int n_;
  const bool confirm_;
  // The latest answer of the confirmation, 0 before the first; SkipRest sets it to 700.
  double lastAnswer_ = 0;
  // Per position, whether the long note of the current name has already had its own screen.
  std::array<bool, 3> longNoteShown_{};
};

}  // namespace

int64_t NameCount(const KanjiWork& work) {
  int64_t total = 1;
  // Multiplies all three positions whatever the name length, so an unused position has to count as
  // 1. Negative counts are raised to 0, since two of them would otherwise give a positive product.
  // Example: 2 * 3 * 2 = 12.
  for (int i = 0; i < 3; ++i) total *= std::max(0, KeptCount(work, i));
  return total;
}

void RegisterName(Console& console, Km2Session& session, const std::array<int, 3>& slots,
                  const std::array<std::string, 3>& noteFields) {
  NamingWork& w = session.work;
  std::array<KanjiEntry, 3> kanji;
  for (int i = 0; i < w.nameLength; ++i) {
    kanji[i] = w.kanji.slots[slots[i]];
    kanji[i].noteField = noteFields[i];
  }
  // Loaded at the first registration and then kept in the session. After a failed load the empty
  // file stays in place, so later registrations do not try again.
  if (!session.names) {
    // Without the names file (an empty one in its place) the readings offered come from
    // the kanji's readings alone.
    try {
      session.names.emplace(NamesFile::Load());
    } catch (const FileError&) {
      session.names.emplace();
    }
  }
  RegisterCandidate(console, session.settings, w.registrationCount, w.kanji.candidates,
                    session.registeredNames, kanji, {"", &*session.names});
}

NamesPassEnd ShowNames(Console& console, Km2Session& session, NamesPass pass) {
  return NamesPassRun(console, session, pass).Run();
}

KanjiChoiceEnd EndOfCombination(Console& console, Km2Session& session) {
  NamingWork& w = session.work;
  const Palette p{session.settings.display.colourMode};
  // Cleared here, so callers must decide about MarkExamined before they call this function.
  w.reexamination = false;
  w.kanji.reuse = {};
  if (w.kanji.closingAsked) {
    w.kanji.closingAsked = false;
    return KanjiChoiceEnd::kNextCombination;
  }
  console.SetColour(p.Question());
  console.PrintLine(kAgainQuestion);
  console.SetColour(p.Intro());
  if (console.AskNumber(kAgainPrompt) == 900) return KanjiChoiceEnd::kMainMenu;
  return KanjiChoiceEnd::kNextCombination;
}

KanjiChoiceEnd FormNames(Console& console, Km2Session& session) {
  NamingWork& w = session.work;
  KanjiWork& k = w.kanji;
  const Settings& s = session.settings;
  const Palette p{s.display.colourMode};
  const int n = w.nameLength;

  // A one-kanji name follows on the screen of the kanji list.
  if (n > 1) {
    console.SetTextWindow();
    console.ClearWindow();
  }
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.SetColour(p.Normal());
  const int64_t total = NameCount(k);
  if (total == 0) {
    console.SetColour(p.Notice());
    console.PrintLine("結局、名前の候補になるものは有りませんでした。");
    ShortPause(console, s.display.displaySpeed);
    // A combination without names still counts as examined, but no formed names are added to the
    // statistics.
    if (!w.reexamination) MarkExamined(session);
    return EndOfCombination(console, session);
  }
  // A single name still goes through the list and the confirmation question; only the announcement
  // differs.
  if (total == 1) {
    console.PrintLine(
        "結局、名前の候補は１つでした。次にこれを候補表にのせるか否かを決めてもらいます。");
  } else {
    console.PrintText(
        n > 1 ? "ご苦労さまでした。名前の一部になる字を絞っていただきましたが、現在のままではなお"
              : "名前は１字ですから、これらの字の中から選択した字がそのまま名前の候補になります。こ"
                "のままでは");
    console.PrintUsing("#,###,###", total);
    if (total < 10) console.PrintText("つ");
    console.PrintLine("の名前の候補が出てきます。");
    console.PrintLine("したがって、次にさらに候補を絞っていただきます。");
  }
  WaitForKey(console, p.m);
  // Counted before the list is shown, so the names enter the statistics even if the list is
  // stopped.
  UpdateStatistics(console, s.sex, StatisticsTotal::kFormedNames, total);

  if (ShowNames(console, session, NamesPass::kList) == NamesPassEnd::kListStopped) {
    return EndOfCombination(console, session);
  }
  // Done before the confirmation, so closing the work with 900 there leaves the combination
  // marked.
  if (!w.reexamination) MarkExamined(session);
  console.SetColour(p.Question());
  console.PrintText("以上の候補の中から名前の候補にするものを選択しますか？");
  console.SetColour(p.Intro());
  const double answer = console.AskNumber(
      "選択するならそのままリターン、選択しないで次へ進むなら数字の700を打ってリターンして下さい"
      "。");
  // Any answer but 700, a plain Return included, starts the confirmation.
  if (answer != 700) {
    k.selectionMode = true;
    const NamesPassEnd end = ShowNames(console, session, NamesPass::kConfirmation);
    if (end == NamesPassEnd::kMainMenu) return KanjiChoiceEnd::kMainMenu;
    k.selectionMode = false;
  }
  console.ClearWindow();
  ShortPause(console, s.display.displaySpeed);
  return EndOfCombination(console, session);
}

}  // namespace km
