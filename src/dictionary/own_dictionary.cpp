/*
 * Lets the user maintain the own dictionary and the list of dictionaries from the console. A
 * review runs in rounds: the entries of one stroke count are loaded, each is kept, dropped or
 * corrected on screen, and the result is merged into a scratch file that then replaces the own
 * dictionary. Copying another dictionary also goes through the scratch file and clears the review
 * stars, which described the former contents. In the review, list_, kept_ and position_ carry the
 * decisions from the screen loop to the writing step, so entries must be loaded before a review
 * and reviewed before they are written.
 */
#include "dictionary/own_dictionary.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "console/files.h"
#include "console/helpers.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/entry_screen.h"
#include "dictionary/note_scratch.h"
#include "dictionary/reviewed_strokes.h"

namespace km {
namespace {

// The range is tested first, so the cast to int only sees values that fit. 5.5 becomes 5 in the
// cast, differs from the answer and is refused, and a NaN fails the first comparison.
bool IsWhole(double answer, int low, int high) {
  return answer >= low && answer <= high && answer == static_cast<int>(answer);
}

// While position_ is i, the list falls into three runs: 1..kept_ are kept, kept_+1..i-1 are
// dropped and i..end are undecided. Positions count from 1, list_ indexes from 0. The console and
// settings are held by reference and must outlive the object.
class OwnDictionaryReview {
 public:
  OwnDictionaryReview(Console& console, const Settings& settings,
                      const std::array<std::string, kStrokeKinds>& kindNames)
      : console_(console),
        settings_(settings),
        p_{settings.display.colourMode},
        speed_(settings.display.displaySpeed),
        editor_(console, settings, kindNames, counts_),
        kindNames_(kindNames) {}

  // One round is Load, Review, WriteBack, then the question for the next stroke count; 0 ends the
  // loop. Each way to a nonzero n loads its list before the loop comes round, because Review works
  // on whatever list_ holds.
  void Run() {
    editor_.flags().askAllKinds = true;
    editor_.flags().reviewMode = true;
    kind_ = ChooseKind();
    console_.SetColour(p_.Intro());
    console_.ClearWindow();
    ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
    {
      const auto all = std::make_unique<DictionaryCounts>(CountKanjiByStroke(kOwnDictionaryFile));
      counts_ = all->counts;
      records_ = all->records;
    }
    console_.ClearWindow();
    ShowCounts();
    int n = AskStroke();
    if (n != 0) Load(n);
    while (n != 0) {
      Review(n);
      WriteBack(n);
      console_.ClearWindow();
      console_.PrintLine("ただ今の自分辞書の整備の結果、次のようになりました。");
      ShowCounts();
      const double next = console_.AskNumber(
          "さらに、自分辞書の整備を続けますか。続けるなら次に整備する画数を打ってリターンして下さ"
          "い。自分辞書整備を止めるなら何も打たないでリターンして下さい。");
      // 0 passes this test and ends the loop below. An unusable answer, such as 27 or 3.5, leads
      // to AskStroke, which repeats its question until it gets a usable count or 0.
      if (!IsWhole(next, 0, kMaxStrokeCount)) {
        console_.PrintLine("１画から２６画までの間で選んでください。");
        LongPause(console_, speed_);
        console_.ClearWindow();
        n = AskStroke();
        if (n != 0) Load(n);
        continue;
      }
      n = static_cast<int>(next);
      console_.ClearWindow();
      ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
      if (n != 0) Load(n);
    }
    console_.SetTextWindow();
    console_.ClearWindow();
    editor_.flags().reviewMode = false;
    editor_.flags().askAllKinds = false;
  }

 private:
  int ChooseKind() {
    for (;;) {
      console_.ClearWindow();
      console_.PrintLine();
      console_.PrintLine();
      console_.PrintLine();
      PrintStrokeKindChoices(console_, settings_.display.colourMode, kindNames_);
      console_.PrintLine();
      console_.SetColour(p_.Intro());
      console_.PrintLine(
          "自分辞書の整備をする基準とする画数種類の番号を上のカッコ内の番号で選んで下さい。");
      console_.PrintText("何も打たないでリターンすると、現在、選ばれている" +
                         settings_.conditions.strokeKindName);
      const double answer = console_.AskNumber("を基準とします。");
      if (answer == 0) return settings_.conditions.strokeKind;
      if (IsWhole(answer, 1, kStrokeKinds)) return static_cast<int>(answer);
      console_.PrintLine("上のカッコ内の番号で選んでください。");
      LongPause(console_, speed_);
    }
  }

  void ShowCounts() {
    console_.PrintLine();
    console_.PrintText("自分辞書での各画数の字は次の数だけあります。");
    console_.PrintLine(
        "画数の左に星印がついているものは既に整備されたものですが、さらに整備することはできます。");
    console_.PrintLine();
    const std::vector<int> reviewed = ReadReviewedStrokes(kind_);
    console_.SetColour(p_.Value());
    for (int n = 1; n <= kMaxStrokeCount; ++n) {
      const bool starred = std::find(reviewed.begin(), reviewed.end(), n) != reviewed.end();
      console_.PrintText(starred ? " ☆ " : " 　 ");
      console_.PrintUsing("##", n);
      console_.PrintText("画 ");
      console_.PrintUsing("###", counts_.Count(n, kind_));
      if (n % 5 == 0) {
        console_.PrintLine();
        console_.PrintLine();
      } else {
        console_.PrintText("  ");
      }
    }
    console_.PrintLine();
    console_.PrintLine();
    // records_ counts the header records too, so they are taken off to give the number of kanji.
    console_.PrintLine("登録されている字の数は全部で" +
                       Console::NumberText(records_ - kHeaderRecordCount) + "になります。");
    console_.PrintLine();
    console_.PrintLine();
  }

  // The stroke count to review first; 0 to end.
  int AskStroke() {
    for (;;) {
      const double answer = console_.AskNumber(
          "何画の字について自分辞書を整備しますか？その画数を打ってリターンして下さい。何も打たな"
          "いでリターンすると最初の作業メニューに行きます。");
      if (answer == 0) {
        console_.ClearWindow();
        return 0;
      }
      if (IsWhole(answer, 1, kMaxStrokeCount)) return static_cast<int>(answer);
      console_.PrintLine("１画から２６画までの間で選んでください。");
      LongPause(console_, speed_);
      console_.ClearWindow();
    }
  }

  // Splits each entry: the note text goes to notes_ under the position counted from 1, the rest
  // stays in list_ with an empty note field. At and Put join and split them again, so code that
  // moves an entry must go through these two, or its note stays behind at the old position.
  void Load(int n) {
    console_.ClearWindow();
    ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
    list_ = ListKanjiOfStroke(kOwnDictionaryFile, kind_, n);
    for (std::size_t j = 0; j < list_.size(); ++j) {
      notes_.Put(static_cast<int>(j) + 1, list_[j].noteField);
      list_[j].noteField.clear();
    }
  }

  KanjiEntry At(int position) const {
    KanjiEntry entry = list_[position - 1];
    entry.noteField = notes_.Get(position);
    return entry;
  }

  void Put(int position, const KanjiEntry& entry) {
    notes_.Put(position, entry.noteField);
    list_[position - 1] = entry;
    list_[position - 1].noteField.clear();
  }

  // The review of stroke count n.  When the input ends (or the program is told to end) in
  // its midst, the decisions made so far reach the own dictionary: the kanji kept, with
  // their corrections, stay, those dropped go, and the kanji not yet decided stay as they
  // were.  The stroke count is not starred: its review did not end.
  void Review(int n) {
    try {
      ReviewList(n);
    } catch (const EndOfInput&) {
      // At position 1 nothing is kept or dropped, so the file can stay as it is.
      if (position_ > 1) {
        KeepFrom(position_, At(position_));
        WriteReview(n);
      }
      throw;
    }
  }

  // Positions i..count follow the kept ones, the entry at i as given.
  void KeepFrom(int i, const KanjiEntry& current) {
    const int count = static_cast<int>(list_.size());
    if (i > count) return;
    // Closes the gap left by dropped entries. With five entries, kept_ 1 and i 4, entry 4 goes to
    // position 2 and entry 5 to position 3, and kept_ becomes 3. Since kept_+1 is at most i, the
    // write position never passes the read position, and no undecided entry is overwritten before
    // it is moved.
    Put(kept_ + 1, current);
    int to = kept_ + 2;
    for (int j = i + 1; j <= count; ++j, ++to) {
      if (to != j) Put(to, At(j));
    }
    kept_ = to - 1;
  }

  void ReviewList(int n) {
    const int count = static_cast<int>(list_.size());
    // Set before the console is used, so that an end of input in this review does not find the
    // numbers of the previous one.
    kept_ = 0;
    position_ = 1;
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.SetColour(p_.Normal());
    console_.PrintNumber(n);
    console_.PrintLine(
        "画の字です。取捨選択、修正して下さい。点滅してる字は自分辞書に残す字です。");
    const int stripTop = std::max(2, console_.screen().RowBelowText());
    // i is position_ itself, not a copy: Review reads position_ when the input ends inside this
    // loop.
    for (int& i = position_; i <= count;) {
      console_.SetTextWindow(stripTop, 25);
      console_.ClearWindow();
      for (int j = 1; j <= count; ++j) {
        console_.SetColour(j == i ? p_.Highlight() : j <= kept_ ? p_.Question() : p_.Value());
        console_.PrintText(list_[j - 1].kanji + " ");
      }
      console_.PrintLine();
      editor_.TakeUp(At(i), false);
      editor_.SetReviewPositions(i, kept_, console_.screen().RowBelowText());
      switch (editor_.Show()) {
        case EntryAnswer::kKeep: {
          // The kept entry trades places with the first dropped one, which keeps dropped entries
          // reachable for going back. With A dropped at 1 and B kept at 2, B moves to 1 and A to
          // 2, so a step back from 3 shows A again. Put(i) must come first, since Put(kept_)
          // overwrites the dropped entry.
          ++kept_;
          if (kept_ != i) Put(i, At(kept_));
          Put(kept_, editor_.entry());
          ++i;
          break;
        }
        case EntryAnswer::kDelete:
          // Nothing is erased: the entry stays between the kept ones and i, where kBack can reach
          // it and WriteReview leaves it out.
          ++i;
          break;
        case EntryAnswer::kBack:
          // A step back is possible only onto a dropped entry, which then is undecided again. With
          // kept_ 2 and i 4, position 3 was dropped and comes up; with i 3 the one before is kept,
          // so the message appears.
          if (kept_ < i - 1) {
            --i;
          } else {
            console_.SetColour(p_.Highlight());
            console_.PrintLine(
                "ここから前の字はすでに自分辞書に残すことになっています。したがって、これより前には"
                "戻れません。");
            console_.SetColour(p_.Value());
            WaitForKey(console_, p_.m);
          }
          break;
        case EntryAnswer::kKeepRest:
          console_.SetTextWindow();
          console_.ClearWindow();
          KeepFrom(i, editor_.entry());
          position_ = count + 1;
          return;
        case EntryAnswer::kRefused:
          break;  // the review shows the entry again; the screen never gives this here
      }
    }
    console_.SetTextWindow();
    console_.ClearWindow();
  }

  // The review's result replaces the records of stroke count n.  The own dictionary takes
  // it at once, so that nothing decided is lost when the program ends at the next
  // question.
  void WriteBack(int n) {
    AddReviewedStroke(kind_, n);
    console_.ClearWindow();
    ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
    WriteReview(n);
  }

  // The records of stroke count n become the kept entries of the review list, in order.
  void WriteReview(int n) {
    // The counts are rebuilt from the records written below, so corrected and dropped entries are
    // counted as they now stand.
    counts_.ClearKanjiCounts();
    DictionaryReader reader = DictionaryReader::Open(kOwnDictionaryFile);
    DictionaryWriter writer(kScratchDictionaryFile);
    int j = 0;
    while (!reader.EndOfFile()) {
      KanjiEntry record = reader.ReadEntry();
      // Header records pass through unchanged. The test uses the record as read, so a kept entry
      // whose strokes were corrected still takes its place here.
      if (reader.recordNumber() > kHeaderRecordCount && record.Strokes(kind_) == n) {
        ++j;
        // With seven records of n strokes and kept_ 4, the first four places take review positions
        // 1 to 4 and the other three records are not written. Records of other stroke counts keep
        // their order around them.
        if (j > kept_) continue;
        record = At(j);
      }
      counts_.AddEntry(record);
      writer.WriteEntry(record);
    }
    records_ = writer.recordCount();
    // The scratch file has to be complete before it takes the place of the own dictionary.
    writer.Close();
    ReplaceDictionaryFile(kOwnDictionaryFile);
  }

  Console& console_;
  const Settings& settings_;
  Palette p_;
  int speed_;
  StrokeCountTable counts_;
  // Declared after counts_, because members are constructed in this order and counts_ is passed to
  // the editor's constructor.
  EntryEditor editor_;
  std::array<std::string, kStrokeKinds> kindNames_;
  int kind_ = 1;
  int records_ = 0;
  std::vector<KanjiEntry> list_;  // the review list, note fields in notes_
  NoteScratch notes_;
  int kept_ = 0;
  int position_ = 1;  // the entry on screen
};

}  // namespace

void RunOwnDictionaryReview(Console& console, const Settings& settings,
                            const std::array<std::string, kStrokeKinds>& kindNames) {
  auto review = std::make_unique<OwnDictionaryReview>(console, settings, kindNames);
  review->Run();
}

// Asks until a dictionary other than the own one is chosen. A number outside the list leaves at
// once with nothing changed; choosing the own dictionary only repeats the question.
void RunMakeOwnDictionary(Console& console, const Settings& settings) {
  const Palette p{settings.display.colourMode};
  const int speed = settings.display.displaySpeed;
  std::string source;
  for (;;) {
    console.SetColour(p.Value());
    console.ClearWindow();
    console.PrintLine();
    console.PrintLine();
    console.PrintLine("現在、次の辞書があります。");
    const std::vector<std::string> names = ReadDictionaryList();
    for (std::size_t i = 0; i < names.size(); ++i) {
      console.PrintLine("(" + std::to_string(i + 1) + ")" + "  " + names[i]);
    }
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Question());
    const double answer = console.AskNumber(
        "自分辞書の原本、つまり、自分辞書を作っていく元にするにする辞書を括弧内の番号で選んで下さ"
        "い。");
    console.SetColour(p.Value());
    // With an empty list the range is 1..0, so every answer ends here.
    if (!IsWhole(answer, 1, static_cast<int>(names.size()))) {
      // Nothing is copied unless a dictionary of the list was chosen.
      console.PrintLine(
          "その番号の辞書はありません。自分辞書はもとのままにして最初のメニューに戻ります。");
      LongPause(console, speed);
      return;
    }
    source = names[static_cast<int>(answer) - 1];
    if (source != kOwnDictionaryName) break;
    console.PrintLine(
        "自分辞書はこれから作る自分辞書の原本にしても意味がありません。別の辞書を選んで下さい。");
    LongPause(console, speed);
  }
  console.ClearWindow();
  console.PrintLine();
  ShowPleaseWait(console, p.m, WaitLineStyle::kKm4);
  const std::string sourceFile = DictionaryFileFor(source);
  ReadHeaderRecords(sourceFile);  // a file without its header is named as the culprit
  {
    // A byte copy: the own dictionary is exactly the same as its source.  Every record
    // is read first, so that a malformed source is named and nothing is copied.
    const std::string bytes = ReadFileBytes(sourceFile);
    // The bytes checked are the very bytes written below, so a change of the source file in
    // between has no effect on the copy.
    DictionaryReader reader = DictionaryReader::FromBytes(sourceFile, bytes);
    while (!reader.EndOfFile()) reader.ReadEntry();
    WriteScratchFile(kScratchDictionaryFile, bytes);
  }
  ReplaceDictionaryFile(kOwnDictionaryFile);
  console.ClearWindow();
  // Follows the replacement: if an earlier step throws, the stars still belong to the dictionary
  // that stays in place.
  ClearReviewedStrokes();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintLine(source + "をすっかり、自分辞書にコピーしました。つまり、現在、自分辞書と" +
                    source + "はまったく同じ内容です。");
  console.PrintLine();
  console.PrintLine();
  WaitForKey(console, p.m);
  console.SetTextWindow();
  console.ClearWindow();
}

namespace {

// Why a typed name cannot join the list, or nullopt when it can.
std::optional<std::string> NewNameProblem(const std::string& name,
                                          const std::vector<std::string>& listed) {
  // The first problem found is the one reported. A name already listed is told so even when the
  // list is full, and DictionaryFileProblem is asked only about a name that passed the other
  // tests.
  if (std::optional<std::string> problem = DictionaryNameProblem(name)) return problem;
  if (std::find(listed.begin(), listed.end(), name) != listed.end()) {
    return "その辞書はもう登録されています。";
  }
  if (static_cast<int>(listed.size()) >= kMaxListEntries) {
    return "辞書は１０までしか登録できません。先にどれかを抹消して下さい（何も打たないでリターンし"
           "ます）。";
  }
  return DictionaryFileProblem(name);
}

}  // namespace

// An empty name switches from adding to removing. names is read once, which is enough because each
// change to the list is followed by the return to the menu.
void RunDictionaryListEdit(Console& console, const Settings& settings) {
  const Palette p{settings.display.colourMode};
  const int speed = settings.display.displaySpeed;
  const std::vector<std::string> names = ReadDictionaryList();
  // The list with the question below it; the reason of a refused name stands between
  // them, so that the list never scrolls away from the questions that refer to it.
  int questionColour = p.Value();
  const auto showList = [&](const std::string& problem) {
    console.ClearWindow();
    console.SetColour(p.Value());
    console.PrintLine();
    console.PrintLine();
    console.PrintLine();
    console.PrintLine("　　　現在、次の辞書が登録されています。");
    console.PrintLine();
    console.SetColour(p.Normal());
    for (std::size_t i = 0; i < names.size(); ++i) {
      console.SetColour(p.Normal());
      console.PrintText("  (" + std::to_string(i + 1) + ")  ");
      console.SetColour(p.Value());
      console.PrintLine(names[i]);
    }
    // The questions keep the colour of the last name.
    questionColour = console.screen().colour();
    console.PrintLine();
    if (problem.empty()) {
      console.PrintLine();
      return;
    }
    console.SetColour(p.Notice());
    console.PrintLine(problem);
    console.SetColour(questionColour);
  };
  showList("");
  std::string name;
  for (;;) {
    name = console.AskText(
        "新しく加わった辞書の名を打ち込んでリターンして下さい。もし、上の辞書のどれかを抹消するの"
        "であれば何も打たないでリターンして下さい。");
    if (name.empty()) break;
    const std::optional<std::string> problem = NewNameProblem(name, names);
    if (!problem) {
      AppendDictionaryName(name);
      console.SetTextWindow();
      console.ClearWindow();
      return;
    }
    showList(*problem);
    ShortPause(console, speed);
  }
  const double answer = console.AskNumber(
      "抹消する辞書の番号（上の括弧内の番号）を打ってリターンして下さい。抹消しないで最初のメニュー"
      "に戻るなら何も打たないでリターンして下さい。");
  if (IsWhole(answer, 1, static_cast<int>(names.size()))) {
    RemoveDictionaryName(static_cast<int>(answer));
  } else {
    console.PrintLine("抹消しないで最初のメニューに戻ります。");
    LongPause(console, speed);
  }
  console.SetTextWindow();
  console.ClearWindow();
}

}  // namespace km
