#include "candidates/review.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "candidates/reading_question.h"
#include "console/codec.h"
#include "console/files.h"
#include "console/kana.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_display.h"
#include "dictionary/note_field.h"
#include "evaluation/methods.h"
#include "evaluation/sums.h"

namespace km {
namespace {

constexpr std::string_view kFullWidthDigits[] = {"０", "１", "２", "３"};
// The answer at a name's question that asks for its reading.
constexpr double kReadingAnswer = 6;

// The question of the decision, by group: the two texts of its first line, and the keep
// line with and without the offer to take the decision before back.
struct GroupQuestion {
  std::string_view first;
  std::string_view second;
  std::string_view keepWithRedo;
  std::string_view keep;
};
constexpr GroupQuestion kQuestions[] = {
    {"第１候補群に入っているこの名前を第２候補群または第３候補群に移し変えますか。あるいは候補群か"
     "ら外しますか。",
     "第２候補群に移すなら2を、第３候補群に移すなら3を、候補から外すなら4を打ってリターンして下さい"
     "。",
     "このまま第１候補群に置く場合はただリターンして下さい。前の名前候補の検討をやり直したい場合は5"
     "を打ってリターンして下さい",
     "このまま第１候補群に置く場合はただリターンして下さい。"},
    {"第２候補群に入っているこの名前を第１候補群または第３候補群に移し変えますか。あるいは候補群か"
     "ら外しますか。",
     "第１候補群に移すなら1を、第３候補群に移すなら3を、候補から外すなら4を打ってリターンして下さい"
     "。",
     "このまま第２候補群に置く場合はただリターンして下さい。前の名前候補の検討をやり直したい場合は5"
     "を打ってリターンして下さい。",
     "このまま第２候補群に置く場合はただリターンして下さい。"},
    {"第３候補群に入っているこの名前を第１候補群または第２候補群に移し変えますか。あるいは候補群か"
     "ら外しますか。",
     "第１候補群に移すなら1を、第２候補群に移すなら2を、候補から外すなら4を打ってリターンして下さい"
     "。",
     "このまま第３候補群に置く場合はただリターンして下さい。 "
     "前の名前候補の検討をやり直したい場合は5を打ってリターンして下さい。",
     "このまま第３候補群に置く場合はただリターンして下さい。"},
};

// The note of one kanji as the detail screen shows it.
struct NoteView {
  std::string field;
  std::string statusText;
  std::string oldFormText;
  std::string note;
  int lines = 0;
};

NoteView ViewOfNote(std::string_view field) {
  const NoteParts parts = SplitNoteField(field);
  NoteView v;
  v.field = std::string(field);
  v.statusText = StatusText(parts.status);
  v.oldFormText = OldFormText(parts.status, parts.oldForm);
  v.note = parts.note;
  v.lines = NoteLineCount(field);
  return v;
}

void PrintSlowly(Console& console, std::string_view text, int displaySpeed) {
  for (const std::string& ch : Characters(text)) {
    console.PrintText(ch);
    console.Pause(20LL * displaySpeed);
  }
}

class Review {
 public:
  Review(Console& console, Settings& settings, const ConditionTable& table, int group)
      : console_(console),
        s_(settings),
        table_(table),
        p_{settings.display.colourMode},
        g_(group),
        label_(GroupLabel(group)) {}

  void Run() {
    candidates_ = AllCandidates(s_.sex);
    marks_.emplace(CandidateReadingMarks::Load(s_.sex, candidates_));
    if (!ListPass()) return;
    try {
      DecisionPass();
      EndOfReview();
    } catch (const EndOfInput&) {
      // The input ended (or the program was told to end): the names decided so far keep
      // their decisions, as after 900; the name being decided and those after it keep
      // their groups.
      if (previous_ || !newReadings_.empty()) Write();
      throw;
    }
  }

 private:
  struct Previous {
    std::size_t position = 0;
    long long number = 0;
  };

  // The group's names in a list.  False when the group holds none: the review ends then.
  bool ListPass() {
    console_.SetColour(p_.Normal());
    console_.PrintLine(label_ + "に入っている" + s_.FamilyText() + "家の" + s_.ChildWord() +
                       "の名前の候補を紹介いたします。");
    console_.SetTextWindow(2, Screen::kRows);
    int lineCounter = 0;
    long long number = 0;
    int count = 0;
    bool cut = false;
    for (const Candidate& c : candidates_) {
      if (c.group != g_) continue;
      ++count;
      if (cut) continue;
      ++number;
      MakeRoomOnPage(lineCounter, CandidateRows(*marks_, c));
      const std::optional<double> answer =
          PageBreak(console_, lineCounter, p_.m, PageBreakKind::kEndListing);
      if (answer && *answer == 700) {
        console_.SetTextWindow();
        console_.ClearWindow();
        console_.PrintLine("では、次のステップに移ります。");
        LongPause(console_, s_.display.displaySpeed);
        cut = true;
        continue;
      }
      ShowCandidateInList(console_, s_, table_, *marks_, c, number, lineCounter);
    }
    if (!cut) {
      if (count == 0) {
        console_.SetTextWindow();
        console_.ClearWindow();
        console_.PrintLine();
        console_.SetColour(p_.Intro());
        console_.PrintLine("失礼いたしました。" + label_ +
                           "に入っている名前はありませんでした。最初のメニューにもどります。");
        LongPause(console_, s_.display.displaySpeed);
        console_.SetColour(p_.Normal());
        return false;
      }
      console_.PrintLine(label_ + "の名はこれで全てです。");
      WaitForKey(console_, p_.m);
    }
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.PrintLine("ではこれから" + label_ + "に入っている名前の検討をして下さい。");
    LongPause(console_, s_.display.displaySpeed);
    return true;
  }

  void DecisionPass() {
    newGroups_.clear();
    running_ = 0;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      newGroups_.push_back(candidates_[i].group);
      decided_.push_back(false);
      if (stopped_ || candidates_[i].group != g_) continue;
      Decide(i);
    }
  }

  // Shows the candidate at position i and acts on the answer.
  void Decide(std::size_t i) {
    const long long number = ++running_;
    console_.ClearWindow();
    for (;;) {
      ShowDetail(candidates_[i], number, false);
      const double answer = Ask(false);
      lastAnswer_ = answer;
      const double group = answer == 0 ? g_ : answer;
      if (group == 1 || group == 2 || group == 3) {
        newGroups_[i] = static_cast<int>(group);
        decided_[i] = true;
        break;
      }
      if (group == 4) {
        newGroups_[i] = 0;
        decided_[i] = true;
        break;
      }
      if (group == kReadingAnswer) {
        AskReading(candidates_[i]);
        console_.ClearWindow();
        continue;
      }
      if (group == 900) {
        stopped_ = true;  // this name and the later ones keep their stored groups
        return;
      }
      if (group == 5) {
        if (running_ > 1 && previous_) {
          Redo();
        } else {
          console_.PrintLine("これより前はありません。");
          ShortPause(console_, s_.display.displaySpeed);
        }
      }
      // The candidate is shown again, with its running number unchanged.
      console_.ClearWindow();
    }
    previous_ = Previous{i, number};
    console_.ClearWindow();
  }

  // The question for the candidate's reading; the answer counts when the table is written.
  void AskReading(const Candidate& c) {
    const std::string reading = AskCandidateReading(console_, p_.m, s_.display.displaySpeed,
                                                    c.Name(), marks_->sources(), marks_->Of(c));
    if (reading.empty() || reading == marks_->Of(c)) return;
    marks_->Set(c.Name(), reading);
    newReadings_.emplace_back(c.Name(), reading);
  }

  // The decision before is taken again; the candidate being decided waits meanwhile.
  void Redo() {
    const Previous previous = *previous_;
    console_.ClearWindow();
    for (;;) {
      ShowDetail(candidates_[previous.position], previous.number, true);
      double answer = Ask(true);
      for (;;) {
        if (answer == 0) return;  // it keeps the group it has now
        if (answer == 1 || answer == 2 || answer == 3) {
          newGroups_[previous.position] = static_cast<int>(answer);
          return;
        }
        if (answer == 4) {
          newGroups_[previous.position] = 0;
          return;
        }
        if (answer == 5) break;
        console_.SetColour(p_.Question());
        answer = console_.AskNumber(
            "選択に従って、1,2,3の中から番号を選ぶか、何も選ばないでリターンしてください。");
        console_.SetColour(p_.Normal());
        ShortPause(console_, s_.display.displaySpeed);
      }
      console_.SetColour(p_.Apology());
      console_.PrintLine(
          "この画面が既に１つ前に戻っているものですから、さらに元に戻ることはできません。");
      ShortPause(console_, s_.display.displaySpeed);
      ShortPause(console_, s_.display.displaySpeed);
      console_.SetColour(p_.Normal());
      console_.ClearWindow();
    }
  }

  // The name line, the kanji with their readings and notes.  A note too long for the
  // screen is shown once with a warning and a key pause; the screen is then drawn again
  // at full speed with the note left out.
  void ShowDetail(const Candidate& c, long long number, bool redo) {
    const int n = c.Length();
    std::array<NoteView, 3> notes;
    int total = 0;
    for (int k = 0; k < n; ++k) {
      notes[k] = ViewOfNote(c.kanji[k].noteField);
      total += notes[k].lines;
    }
    // The redo screen carries one line more: its heading.
    const int crowd = redo ? 3 * n + total : 2 * n + total;
    const int limit = redo ? 14 : 12;
    std::array<bool, 3> shown{};
    for (;;) {
      const bool again = shown[0] || shown[1] || shown[2];
      const int speed = again ? 0 : s_.display.displaySpeed;
      if (redo) {
        console_.SetColour(p_.Apology());
        console_.PrintLine("直前の名前の再検討です。");
        console_.SetColour(p_.Normal());
      }
      const NameLineValues v = CandidateLineValues(s_, c, number);
      PrintNameLine(console_, p_.m, 1, v, NameLineStyle::kKm3);
      PrintRatingLine(console_, table_, v.sums);
      // The reading stands in the empty line under the name: the screen keeps its rows.
      if (const std::string reading = marks_->Line(c); !reading.empty()) {
        PrintReadingLine(console_, p_.m, reading, marks_->IsGeneral(c));
      } else {
        console_.PrintLine();
      }
      bool redraw = false;
      for (int k = 0; k < n && !redraw; ++k) {
        const KanjiEntry& e = c.kanji[k];
        console_.SetColour(p_.Value());
        console_.PrintText("【");
        console_.SetColour(p_.Request());
        console_.PrintText(e.kanji);
        console_.SetColour(p_.Value());
        console_.PrintText("】 画数は");
        console_.PrintNumber(e.Strokes(s_.conditions.strokeKind));
        console_.PrintLine("です。あまり特殊でない読みとして次のものがあります。");
        console_.PrintLine(std::string(13, ' ') + JoinReadings(e));
        const NoteView& note = notes[k];
        if (shown[k]) {
          console_.PrintLine(redo ? "＜この字には備考がありますが、既に表示しました。＞"
                                  : "＜この字は備考がありますが、既に表示しました。＞");
        } else if (note.lines > 2 && crowd > limit) {
          console_.SetColour(p_.Question());
          console_.PrintLine(redo ? "＜！この字の備考は長いので、画面構成上、次の画面では消えてしま"
                                    "います。ご了承ください。＞"
                                  : "！この字の備考の記述は長いので、画面構成上、次の画面では消えて"
                                    "しまいます。ご了承ください。");
          console_.SetColour(p_.Value());
          console_.PrintText("  ＜備考＞" + note.statusText + note.oldFormText);
          console_.SetColour(p_.Highlight());
          PrintSlowly(console_, note.note, speed);
          WaitForKey(console_, p_.m);
          console_.ClearWindow();
          shown[k] = true;
          redraw = true;
          continue;
        } else if (!note.field.empty()) {
          console_.PrintText("  ＜備考＞" + note.statusText + note.oldFormText);
          console_.SetColour(p_.Highlight());
          PrintSlowly(console_, note.note, speed);
          console_.PrintLine();
        }
        console_.SetColour(p_.Value());
        console_.PrintLine(" " + std::string(75, '-'));
      }
      if (redraw) continue;
      if (crowd < limit) console_.PrintLine();
      return;
    }
  }

  // The question of the group; a redo neither offers to go back further nor to stop.
  double Ask(bool redo) {
    const GroupQuestion& q = kQuestions[g_ - 1];
    console_.SetColour(p_.Normal());
    if (g_ == 3) {
      console_.SetColour(p_.Question());
      console_.PrintText(q.first);
      console_.SetColour(p_.Normal());
      console_.PrintLine(q.second);
    } else {
      console_.PrintText(q.first);
      console_.SetColour(p_.Question());
      console_.PrintLine(q.second);
    }
    const bool offerRedo = !redo && running_ > 1 && lastAnswer_ != 5;
    console_.PrintLine(offerRedo ? q.keepWithRedo : q.keep);
    if (!redo) {
      console_.PrintLine(
          "読みを決めるなら6を、作業をお開きにするなら900を打ってリターンしてくださ"
          "い。");
    }
    return console_.AskNumber("");
  }

  void EndOfReview() {
    while (!stopped_) {
      console_.ClearWindow();
      console_.PrintLine();
      console_.SetColour(p_.Normal());
      console_.PrintLine(label_ + "に入っている名前の再検討を終わります。");
      console_.SetColour(p_.Question());
      const double answer = console_.AskNumber(
          "最後の名前候補の再検討をするなら５を押して、次へ進むなら２を押して、リターンして下さい"
          "。");
      console_.SetColour(p_.Normal());
      if (answer == 5 && previous_) {
        Redo();
        break;
      }
      if (answer == 2) {
        console_.PrintLine();
        break;
      }
    }
    console_.ClearWindow();
    console_.SetColour(p_.Normal());
    console_.PrintLine("候補表の名前の検討を終わります。");
    if (stopped_) {
      console_.PrintLine("作業の途中で終わりましたが、今までの候補名の入れ替えは有効です。");
    }
    const std::vector<std::string> gone = Write();
    if (!gone.empty()) {
      console_.SetColour(p_.Notice());
      for (const std::string& name : gone) {
        console_.PrintLine("「" + name +
                           "」は、検討の間に候補表からなくなっていました（別の画面で外されたよう"
                           "です）。この名前への選択は使われません。");
      }
      WaitForKey(console_, p_.m);
    }
    console_.SetColour(p_.Normal());
    console_.PrintLine("検討の結果を、候補表 " + CandidateFile(s_.sex) + " に書き込みました。");
    console_.SetColour(p_.Wait());
    console_.PrintLine("最初のメニューにもどりますので、しばらくお待ち下さい。");
    // Long enough to be read at the fast speed; in a terminal a key ends it.
    LongPause(console_, s_.display.displaySpeed);
    console_.SetColour(p_.Normal());
  }

  // Writes the decisions and the new readings to the table as it stands now, by name (the
  // table may have changed in another window meanwhile).  Gives the names decided on that
  // are no longer in the table.
  std::vector<std::string> Write() {
    // The table and its readings change together or not at all.
    CheckWritable({CandidateFile(s_.sex), CandidateReadingsFile(s_.sex)});
    std::vector<GroupChange> changes;
    for (std::size_t i = 0; i < decided_.size(); ++i) {
      if (!decided_[i]) continue;
      // A table written outside the suite may hold a name twice: the change goes to the
      // same one of them.
      const std::string name = candidates_[i].Name();
      int occurrence = 0;
      for (std::size_t j = 0; j < i; ++j) occurrence += candidates_[j].Name() == name ? 1 : 0;
      changes.push_back({name, occurrence, candidates_[i].group, newGroups_[i]});
    }
    std::vector<std::string> gone = ApplyGroupChanges(s_.sex, changes);
    std::vector<std::string> names;
    for (const Candidate& c : AllCandidates(s_.sex)) names.push_back(c.Name());
    // The readings file is read again too: only the readings given here change in it, and
    // those of names that left the table go.
    const CandidateReadings before = CandidateReadings::Load(s_.sex);
    CandidateReadings readings = before;
    for (const auto& [name, reading] : newReadings_) {
      if (std::find(names.begin(), names.end(), name) == names.end()) {
        if (std::find(gone.begin(), gone.end(), name) == gone.end()) gone.push_back(name);
      } else {
        readings.Set(name, reading);
      }
    }
    readings.KeepOnly(names);
    if (!(readings == before)) readings.Save();
    return gone;
  }

  Console& console_;
  Settings& s_;
  const ConditionTable& table_;
  const Palette p_;
  const int g_;
  const std::string label_;
  std::vector<Candidate> candidates_;
  std::optional<CandidateReadingMarks> marks_;
  std::vector<int> newGroups_;  // by position; every candidate's stored group until decided
  std::vector<bool> decided_;   // by position: a decision was taken on the name
  std::vector<std::pair<std::string, std::string>> newReadings_;  // name, reading, in order
  long long running_ = 0;
  double lastAnswer_ = 0;
  bool stopped_ = false;  // 900 was answered
  std::optional<Previous> previous_;
};

}  // namespace

std::vector<Candidate> AllCandidates(int sex) {
  return ReadCandidates(sex, std::numeric_limits<int>::max()).candidates;
}

std::string GroupLabel(int group) {
  return "第" + std::string(kFullWidthDigits[group >= 1 && group <= 3 ? group : 0]) + "候補群";
}

NameLineValues CandidateLineValues(const Settings& settings, const Candidate& candidate,
                                   long long number) {
  NameLineValues v;
  v.length = candidate.Length();
  v.number = number;
  v.family = settings.familyName;
  for (int k = 0; k < v.length; ++k) v.kanji[k] = candidate.kanji[k].kanji;
  v.strokes = candidate.StrokeCounts(settings.conditions.strokeKind);
  v.sums = ComputeSums(settings.familyLength, settings.familyStrokes, v.length, v.strokes,
                       settings.conditions);
  v.sumNames = settings.sumNames;
  return v;
}

void ShowConditionsHeader(Console& console, const Settings& settings) {
  const int m = settings.display.colourMode;
  console.SetColour(Palette{m}.Normal());
  console.ClearWindow();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine("次の条件で計算した結果を、評価として示します。");
  ExplainMethods(console, settings, TextWording::kKm3, kLetterLabels, Device::kScreen);
  console.PrintLine();
  console.PrintLine("画数条件表は「" + settings.conditions.conditionTableName + "」です。");
  console.PrintLine();
  console.PrintLine("画数種類は" + settings.conditions.strokeKindName +
                    "ですが、辞書もこの画数種類で示される画数も名前を選択された時点でのものです。");
  WaitForKey(console, m);
  console.ClearWindow();
}

int NoteLineCount(std::string_view noteField) {
  if (noteField.empty()) return 0;
  const NoteParts parts = SplitNoteField(noteField);
  // Bytes, as the screen columns they take: a full-width character fills two.
  const std::size_t bytes = SjisLength(OldFormText(parts.status, parts.oldForm)) +
                            SjisLength(StatusText(parts.status)) + SjisLength(parts.note);
  return 1 + static_cast<int>((bytes + 10) / 80);
}

int CandidateRows(const CandidateReadingMarks& marks, const Candidate& candidate) {
  return marks.Of(candidate).empty() ? 1 : 2;
}

void MakeRoomOnPage(int& lineCounter, int rows) {
  if (lineCounter > 0 && lineCounter < kListPageRows && lineCounter + rows > kListPageRows) {
    lineCounter = kListPageRows;
  }
}

void ShowCandidateInList(Console& console, const Settings& settings, const ConditionTable& table,
                         const CandidateReadingMarks& marks, const Candidate& candidate,
                         long long number, int& lineCounter) {
  ++lineCounter;
  const NameLineValues v = CandidateLineValues(settings, candidate, number);
  PrintNameLine(console, settings.display.colourMode, lineCounter, v, NameLineStyle::kKm3);
  PrintRatingLine(console, table, v.sums);
  const std::string reading = marks.Line(candidate);
  if (reading.empty()) return;
  ++lineCounter;
  PrintReadingLine(console, settings.display.colourMode, reading, marks.IsGeneral(candidate));
}

void PrintReadingLine(Console& console, int colourMode, const std::string& line, bool general) {
  const Palette p{colourMode};
  console.SetColour(general ? p.Value() : p.Notice());
  console.PrintLine(std::string(kReadingIndent, ' ') + line);
  console.SetColour(p.Normal());
}

void ReviewCandidates(Console& console, Settings& settings, const ConditionTable& table) {
  const Palette p{settings.display.colourMode};
  settings.sumNames = ReadDictionaryHeader(settings.DictionaryFile()).sumNames;
  console.ClearWindow();
  console.SetColour(p.Question());
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintText("どの候補群に入っている名前を検討しますか？");
  console.SetColour(p.Value());
  const double answer = console.AskNumber(
      "第３候補群なら3、第２候補群なら2、第１候補群なら1を入力してリターンを打って下さい。");
  console.ClearWindow();
  console.SetColour(p.Normal());
  if (answer != 1 && answer != 2 && answer != 3) return;
  Review(console, settings, table, static_cast<int>(answer)).Run();
}

}  // namespace km
