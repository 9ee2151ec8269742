/*
 * Lets the user correct, delete or add kanji of the dictionary file. Corrections and deletions
 * collect in an EditBuffer, whose slots are matched by kanji against the records when a flush
 * rewrites the file; additions are appended to the file directly. KanjiEditing runs one session:
 * it counts the file, asks for the kind of work, finds entries by kanji or by stroke count and
 * reading, and hands each to the EntryEditor, whose answer decides what goes into the buffer. The
 * stroke counts and the kanji index are shared by these steps and counted anew after each flush.
 */
#include "dictionary/maintenance.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "console/helpers.h"
#include "dictionary/entry_screen.h"
#include "dictionary/note_field.h"

namespace km {

// Returns the lowest slot that holds the kanji, or 0 for none. The test of pending_ is needed
// because Clear leaves the old contents in the slots: without it, slot 1 would still answer for a
// kanji already written back.
int EditBuffer::Find(std::string_view kanji) const {
  if (!pending_) return 0;
  for (int s = 1; s <= highest_; ++s) {
    if (slots_[s].kanji == kanji) return s;
  }
  return 0;
}

// The note is kept apart from the slot, so an entry is complete only when read through here.
// Callers test IsDeletion first, since a deletion holds nothing but its kanji.
KanjiEntry EditBuffer::Entry(int slot) const {
  KanjiEntry entry = slots_.at(slot);
  entry.noteField = notes_.Get(slot);
  return entry;
}

// Slot 0 asks for a new slot; any other number is used again as it is. A full buffer throws, so it
// has to be flushed before a new slot is asked for, which FlushWhenFull sees to after each change.
int EditBuffer::Use(int slot) {
  if (slot == 0) {
    if (Full()) throw std::logic_error("the edit buffer is full");
    slot = next_++;
    highest_ = slot;
  }
  pending_ = true;
  return slot;
}

int EditBuffer::Store(int slot, const KanjiEntry& entry) {
  slot = Use(slot);
  slots_[slot] = entry;
  slots_[slot].noteField.clear();
  notes_.Put(slot, entry.noteField);
  return slot;
}

int EditBuffer::MarkDeleted(int slot, const std::string& kanji) {
  slot = Use(slot);
  slots_[slot] = KanjiEntry{};
  slots_[slot].kanji = kanji;
  return slot;
}

// Copies the file record by record to the scratch file: a record with no slot goes over unchanged,
// a corrected one is replaced in its old place, and a deleted one is left out. A slot whose kanji
// has no record in the file is not written at all. The buffer is cleared last, so an exception on
// the way leaves the changes pending.
void EditBuffer::Flush(const std::string& dictionaryFile) {
  DictionaryReader reader = DictionaryReader::Open(dictionaryFile);
  DictionaryWriter writer(kScratchDictionaryFile);
  while (!reader.EndOfFile()) {
    KanjiEntry record = reader.ReadEntry();
    // A kanji added under a header's name must never overwrite the header.
    const int slot = reader.recordNumber() <= kHeaderRecordCount ? 0 : Find(record.kanji);
    if (slot == 0) {
      writer.WriteEntry(record);
    } else if (!IsDeletion(slot)) {
      writer.WriteEntry(Entry(slot));
    }
  }
  writer.Close();
  ReplaceDictionaryFile(dictionaryFile);
  Clear();
}

// highest_ goes back to 1 and not to 0, so it does not tell whether slot 1 is in use; pending_
// does.
void EditBuffer::Clear() {
  next_ = 1;
  highest_ = 1;
  pending_ = false;
}

namespace {

constexpr char kFoundLine[] = " 　―――――――－－－－－－－その字はあります －－－―――――――－－－－";

bool HasReading(const KanjiEntry& entry, const std::string& reading) {
  for (const std::string& r : entry.readings) {
    if (r == reading) return true;
  }
  return false;
}

// Holds the state of one editing session, from the menu of work to the last flush. The editor asks
// and changes the entry on screen; this class looks entries up, stores the result and keeps the
// index in step with the file.
class KanjiEditing {
 public:
  KanjiEditing(Console& console, const Settings& settings,
               const std::array<std::string, kStrokeKinds>& kindNames)
      : console_(console),
        settings_(settings),
        p_{settings.display.colourMode},
        speed_(settings.display.displaySpeed),
        kind_(settings.conditions.strokeKind),
        file_(settings.DictionaryFile()),
        counts_(std::make_unique<DictionaryCounts>()),
        editor_(console, settings, kindNames, counts_->counts) {}

  void Run() {
    try {
      // The end of input can come at any question, so it is caught around the whole work. It is
      // thrown on after the flush, so the caller still learns of it. An entry whose screen was not
      // finished is not in the buffer and is not written.
      Work();
    } catch (const EndOfInput&) {
      // Corrections the user has confirmed are not lost with the input.
      if (buffer_.pending()) Flush();
      throw;
    }
  }

 private:
  // Tells Act where the entry came from: kNone is the lookup by kanji, the other two are the
  // halves of a search.
  enum class Origin { kNone, kFile, kBuffer };

  void Work() {
    // Comes first because it fills the index and the counts that the lookups and the limit of
    // entries per stroke count rely on.
    ShowCounts();
    buffer_.Clear();
    const double choice = ShowWorkContentMenu();
    if (choice == 1) {
      add_ = false;
      EditByKanji(AskKanji());
    } else if (choice == 2) {
      add_ = false;
      SearchByStrokeAndReading();
    } else if (choice == 3) {
      // add_ has to be set before AskKanji, which picks its wording by it. An answer other than 1,
      // 2 or 3, the empty one included, falls through and goes back to the menu before.
      add_ = true;
      editor_.flags().askAllKinds = true;
      EditByKanji(AskKanji());
    }
    editor_.flags().askAllKinds = false;
  }

  // Assigns into the existing object instead of making a new one, because the editor works on the
  // table inside it.
  void Recount() { *counts_ = CountKanjiByStroke(file_); }

  void ShowCounts() {
    console_.SetColour(p_.Normal());
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine();
    ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
    Recount();
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine("　　現在、選択されている「" + settings_.conditions.strokeKindName +
                       "」での各画数の字は次の数だけあります。");
    console_.PrintLine();
    console_.SetColour(p_.Value());
    for (int n = 1; n <= kMaxStrokeCount; ++n) {
      console_.PrintUsing("##", n);
      console_.PrintText("画 ");
      console_.PrintUsing("###", counts_->counts.Count(n, kind_));
      // Six counts to a row: 26 counts fill four rows, and 25 and 26 stand in a fifth that the
      // line after the loop ends.
      if (n % 6 == 0) {
        console_.PrintLine();
        console_.PrintLine();
      } else {
        console_.PrintText("     ");
      }
    }
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine("登録されている字の数は全部で" + Console::NumberText(counts_->KanjiCount()) +
                       "になります。");
    WaitForKey(console_, p_.m);
  }

  double ShowWorkContentMenu() {
    console_.ClearWindow();
    console_.SetColour(p_.Normal());
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine(" ＜―――――――――――――――作業内容―――――――――――――――＞");
    console_.PrintLine();
    console_.PrintLine("     ＜対象の字を打ち込んで＞字の画数、あるいは読み、備考などの");
    console_.PrintLine("     データの修正あるいはデータの削除をする（このためにはかな漢");
    console_.PrintLine("     字変換ができる必要があります。）・・・・・・・・・・・・・・・・・１");
    console_.PrintLine();
    console_.PrintLine("     ＜対象の字の画数及び読みを打ち込んで字を選び＞字の画数、あ");
    console_.PrintLine("     るいは読み、備考などのデータの修正あるいはデータの削除をす");
    console_.PrintLine("     る・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・２");
    console_.PrintLine();
    console_.PrintLine("     辞書に登録されていない字の追加をする（このためにはかな漢字");
    console_.PrintLine("　   変換ができる必要があります。）・・・・・・・・・・・・・・・・・・３");
    console_.PrintLine();
    console_.PrintLine();
    console_.SetColour(p_.Question());
    console_.PrintText(
        "　上の中から作業内容を選択し、その括弧内の番号を打ってリターンしてください。何も打たないで"
        "リターンすると");
    console_.PrintLine("この前のメニューに戻ります。");
    console_.SetColour(p_.Intro());
    console_.PrintText(
        "　なお、データの修正をするつもりの字が辞書になかった場合には、そのままその字を追加すること"
        "ができます。");
    return console_.AskNumber(
        "また、追加するつもりの字が、既に辞書にあった場合には、その字のデータを修正することができ"
        "ます。");
  }

  std::string AskKanji() {
    console_.ClearWindow();
    console_.SetColour(p_.Question());
    console_.PrintLine();
    console_.PrintLine();
    if (add_) {
      console_.PrintLine("追加する字を入れてください");
      console_.SetColour(p_.Normal());
      console_.PrintLine(
          "（追加するつもりの字が辞書にすでにあった場合には、そのまま、操作を続けて、画数、読みな"
          "どの修正をすることができます。実は削除だってできます。）");
    } else {
      console_.PrintLine("修正または削除する字を入れてください。");
      console_.SetColour(p_.Normal());
      console_.PrintLine(
          "（修正または削除するつもりの字が辞書になかった場合には、そのまま操作を続けて、追加する"
          "ことができます。）");
    }
    return AskKanjiText(console_, p_.m,
                        "この作業を止めるときは、何も打たないでリターンしてください。");
  }

  std::string AskNextKanji() {
    // The entry screen or an addition may have left a smaller text window, so the full one is
    // restored before clearing.
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine();
    console_.SetColour(p_.Question());
    if (add_) {
      console_.PrintText("さらに、追加");
    } else {
      // Adding a kanji that was missing turns askAllKinds on. In correction mode it is turned off
      // again here, so that the next entry is not asked for every kind.
      editor_.flags().askAllKinds = false;
      console_.PrintText("さらに、修正あるいは、削除");
    }
    console_.PrintLine("する字があれば入れて下さい。");
    console_.SetColour(p_.Normal());
    return AskKanjiText(console_, p_.m, "無ければ何も打たないでただリターンして下さい。");
  }

  // The lookup by kanji, again and again until an empty text ends the editing.
  void EditByKanji(std::string text) {
    // An empty first text skips the loop and goes straight to the closing message and the flush.
    while (!text.empty()) {
      LookUp(text);
      text = AskNextKanji();
    }
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine("修正・追加モードを終わります。");
    ShortPause(console_, speed_);
    editor_.flags().askAllKinds = false;
    console_.ClearWindow();
    if (buffer_.pending()) {
      ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
      Flush();
    }
  }

  void LookUp(const std::string& text) {
    const int record = counts_->index.Find(text, counts_->records);
    if (record == 0) {
      OfferToAdd(text);
      return;
    }
    // The buffer is asked before the file, because the file holds the old version of a corrected
    // entry until the next flush.
    int slot = buffer_.Find(text);
    if (slot != 0 && buffer_.IsDeletion(slot)) slot = 0;
    console_.ClearWindow();
    console_.SetColour(p_.Value());
    console_.PrintLine();
    console_.PrintLine(kFoundLine);
    ShortPause(console_, speed_);
    KanjiEntry entry;
    if (slot != 0) {
      console_.ClearWindow();
      entry = buffer_.Entry(slot);
    } else {
      ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
      entry = ReadRecord(record);
    }
    editor_.TakeUp(entry, false);
    // The slot goes along so that a second correction overwrites the first. In a new slot it would
    // be lost, as Find stops at the lowest slot with the kanji.
    Act(editor_.Show(), slot, Origin::kNone);
  }

  // Reads from the start of the file up to the wanted record, so record 12 takes 12 reads. The
  // number comes from the index, which must match the file as it is now; that is why each flush is
  // followed by a recount.
  KanjiEntry ReadRecord(int record) {
    DictionaryReader reader = DictionaryReader::Open(file_);
    KanjiEntry entry;
    while (reader.recordNumber() < record) entry = reader.ReadEntry();
    return entry;
  }

  // Acts on the answer of the entry screen for an entry of the dictionary.
  void Act(EntryAnswer answer, int slot, Origin origin) {
    bool wrote = false;
    // Keeping an entry without a change stores nothing, so the file is not rewritten for it. A
    // refusal matches neither branch and leaves the buffer alone.
    if (answer == EntryAnswer::kKeep && editor_.flags().changed) {
      StoreEntry(slot);
      wrote = true;
    } else if (answer == EntryAnswer::kDelete) {
      DeleteEntry(slot);
      wrote = true;
    }
    if (wrote) {
      console_.SetTextWindow();
      console_.ClearWindow();
      ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
    }
    if (origin == Origin::kNone) {
      console_.ClearWindow();
      editor_.flags().changed = false;
    }
  }

  void StoreEntry(int slot) {
    // The stroke counts need no change here: the editor has already moved them while it asked.
    buffer_.Store(slot, editor_.entry());
    FlushWhenFull();
  }

  void DeleteEntry(int slot) {
    const KanjiEntry& entry = editor_.entry();
    // Empties the kanji in the index, so that a later lookup offers to add it again. The record
    // numbers stay, since the record is still in the file until the flush. The loop starts behind
    // the header records.
    for (int r = kHeaderRecordCount + 1; r <= counts_->records; ++r) {
      if (counts_->index.At(r) == entry.kanji) counts_->index.Set(r, "");
    }
    // Takes the entry out of the count under each of the four kinds, which frees a place where 135
    // had been reached.
    for (int k = 1; k <= kStrokeKinds; ++k) counts_->counts.Add(entry.Strokes(k), k, -1);
    buffer_.MarkDeleted(slot, entry.kanji);
    FlushWhenFull();
  }

  void FlushWhenFull() {
    // Called after each change, so the next new slot is sure to find room.
    if (!buffer_.Full()) return;
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine("ちょっと、頭の整理をいたします。");
    ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
    Flush();
  }

  // Writes the buffer back; the index and the counts follow the new file, so that the
  // lookup finds each kanji at its new record.  The kanji written back are remembered
  // for a search that goes on over the file as it was.
  void Flush() {
    // The kanji have to be gathered before the buffer is flushed, because that clears it. Callers
    // make sure something is pending; otherwise slot 1 could name a kanji of an earlier flush.
    for (int s = 1; s <= buffer_.highest(); ++s) flushedKanji_.insert(buffer_.KanjiOf(s));
    buffer_.Flush(file_);
    Recount();
  }

  void OfferToAdd(const std::string& text) {
    ShortPause(console_, speed_);
    console_.SetColour(p_.Intro());
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine("「" + text + "」" + "　この字は辞書に登録されていません。");
    // A pending deletion still takes up a record in the file. When the dictionary is at its limit
    // the flush drops such records and the recount lowers the number, so the limit is tested a
    // second time afterwards.
    if (counts_->records >= kMaxDictionaryRecords && buffer_.pending()) {
      ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
      Flush();
    }
    if (counts_->records >= kMaxDictionaryRecords) {
      console_.SetColour(p_.Notice());
      console_.PrintLine(
          "この辞書には、見出しを含めて２００１件までしか入りませんので、これ以上字を登録できませ"
          "ん。");
      console_.SetColour(p_.Normal());
      WaitForKey(console_, p_.m);
      return;
    }
    console_.SetColour(p_.Question());
    console_.PrintLine("この字を辞書に登録しますか？");
    console_.SetColour(p_.Intro());
    const double answer = console_.AskNumber(
        "登録するなら１を打ってリターン、しないならそのまま何も打たないでリターンして下さい。");
    if (answer == 1) Add(text);
  }

  void Add(const std::string& text) {
    EntryFlags& flags = editor_.flags();
    flags.askAllKinds = true;
    KanjiEntry fresh;
    fresh.kanji = text;
    // Starts from an entry that has just its kanji, marked as new, so the stroke counts are added
    // to the table and not moved from older values.
    editor_.TakeUp(fresh, true);
    console_.ClearWindow();
    console_.PrintLine();
    console_.PrintLine();
    console_.PrintLine("登録する字　「" + text + "」");
    // The line with the kanji stays above the text window while the questions below it come and
    // go.
    console_.SetTextWindow(std::max(7, console_.screen().RowBelowText()), 25);
    // A refusal at the limit ends the addition with nothing written; the editor has already taken
    // back the counts of the kinds asked before.
    if (!editor_.AskStrokeCounts(true, StrokeEntryMode::kAddition)) return;
    KanjiEntry& entry = editor_.entry();
    entry.readings = {};
    entry.kanji = text;
    console_.ClearWindow();
    console_.PrintText("１番目の読みを半角のｶﾀｶﾅで入れてリターンして");
    entry.readings[0] =
        CheckHalfWidthKatakana(console_, p_.m, console_.AskText("下さい。"), false,
                               "１番目の読みを半角のｶﾀｶﾅで入れてリターンして下さい。");
    // Indexed by the number of the reading, so the first two places are fillers: reading 2 takes
    // "２" and is stored in readings[1].
    const char* const digits[] = {"", "", "２", "３", "４", "５", "６"};
    for (int r = 2; r <= kReadingCount; ++r) {
      console_.ClearWindow();
      const std::string text2 = std::string(digits[r]) +
                                "番目の読みを半角のｶﾀｶﾅで入れてリターンして下さい（なければ何も打た"
                                "ないでリターンして";
      console_.PrintText(text2);
      entry.readings[r - 1] = CheckHalfWidthKatakana(console_, p_.m, console_.AskText("下さい。）"),
                                                     true, text2 + "下さい。");
      // The first empty answer ends the readings, so a new entry has no gaps between them.
      if (entry.readings[r - 1].empty()) break;
    }
    console_.ClearWindow();
    NoteParts parts;
    const bool askStatus = AsksNameStatus(text);
    if (askStatus) parts = AskNameStatus(console_, p_.m, StatusVariant::kAddition);
    console_.ClearWindow();
    parts.note =
        AskNoteText(console_, p_.m,
                    "備考を入れてリターンして下さい（なければ何も打たないでリターンして下さい。）",
                    parts.status, parts.oldForm);
    // Without the question of the status the text is stored as typed, with no mark or old form in
    // front.
    entry.noteField = askStatus ? JoinNoteField(parts) : parts.note;
    flags.addInProgress = true;
    console_.ClearWindow();
    if (editor_.Show() != EntryAnswer::kKeep) return;
    // A deletion of the same kanji waiting in the buffer would drop the new record too:
    // the buffer goes to the file first.  The counts are then those of the file, which
    // holds every change, and are counted again once the new record is in it.
    const bool flushFirst = buffer_.Find(text) != 0;
    if (flushFirst) {
      ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
      Flush();
    }
    // Goes to the file directly, because a flush only replaces or drops records that are already
    // there.
    AppendEntry(file_, editor_.entry());
    if (flushFirst) {
      Recount();
    } else {
      // The new record is the last of the file, so the index can follow by hand without reading
      // the file again: after 500 records it becomes number 501. The editor has counted its
      // strokes already.
      ++counts_->records;
      counts_->index.Set(counts_->records, text);
    }
    flags.addInProgress = false;
    console_.ClearWindow();
    console_.SetColour(p_.Intro());
  }

  void SearchByStrokeAndReading() {
    for (;;) {
      const bool shown = SearchOnce();
      // Tested before shown is used, because a refusal also returns true.
      if (searchRefused_) {
        // A stroke count refused at the limit drops the entry and ends the search.
        searchRefused_ = false;
        console_.ClearWindow();
        editor_.flags().changed = false;
        EditByKanji(AskNextKanji());
        return;
      }
      console_.SetTextWindow();
      console_.ClearWindow();
      console_.PrintLine();
      console_.PrintLine();
      console_.PrintLine();
      console_.SetColour(p_.Intro());
      if (shown) console_.PrintText("他には、");
      console_.PrintLine("探されている条件に合うデータはありませんでした。");
      WaitForKey(console_, p_.m);
      console_.ClearWindow();
      console_.SetColour(p_.Intro());
      if (!shown) {
        // When nothing matched, the work goes on as a lookup by kanji, which does its own flush at
        // the end. The other way out below has to flush here.
        EditByKanji(AskNextKanji());
        return;
      }
      console_.PrintLine();
      console_.PrintLine();
      const double answer = console_.AskNumber(
          "さらに、修正あるいは、削除する字があれば１を打って、無ければ何も打たないでリターンして"
          "下さい。");
      console_.ClearWindow();
      if (answer == 1) continue;
      console_.PrintLine();
      console_.PrintLine();
      console_.PrintLine("修正・追加モードを終わります。");
      ShortPause(console_, speed_);
      console_.SetTextWindow();
      console_.ClearWindow();
      if (buffer_.pending()) Flush();
      return;
    }
  }

  // One search; true when some entry was shown.
  bool SearchOnce() {
    // Asks for a stroke count and a reading, then goes through the buffer first and the file
    // second. Both halves compare under the kind in use and need one of the readings to match
    // exactly.
    int n = 0;
    for (;;) {
      console_.ClearWindow();
      console_.PrintLine();
      console_.SetColour(p_.Normal());
      console_.PrintLine("辞書の画数種類は" + settings_.conditions.strokeKindName +
                         "になっています。");
      console_.PrintLine();
      console_.SetColour(p_.Question());
      const double answer =
          console_.AskNumber("修正または削除すべきデータの字の画数を入れてリターンしてください。");
      if (answer >= 1 && answer <= kMaxStrokeCount && answer == static_cast<int>(answer)) {
        n = static_cast<int>(answer);
        break;
      }
      console_.SetColour(p_.Notice());
      console_.PrintLine(
          "この漢字辞書には１画から２６画までの漢字データしか入っていません。１から２６の間の数字"
          "で入れ直してください。");
      ShortPause(console_, speed_);
    }
    console_.ClearWindow();
    ShortPause(console_, speed_);
    console_.PrintLine();
    console_.PrintLine();
    console_.SetColour(p_.Question());
    const char* const prompt =
        "修正または削除すべきデータの字の読みを半角のｶﾀｶﾅで１つ入れてください。";
    const std::string reading =
        CheckHalfWidthKatakana(console_, p_.m, console_.AskText(prompt), false, prompt);
    console_.ClearWindow();
    ShowPleaseWait(console_, p_.m, WaitLineStyle::kKm4);
    // Earlier flushes are already in the file this search will read, so their kanji must not be
    // skipped.
    flushedKanji_.clear();

    bool shown = false;
    for (int s = 1; buffer_.pending() && s <= buffer_.highest(); ++s) {
      if (buffer_.IsDeletion(s)) continue;
      KanjiEntry entry = buffer_.Entry(s);
      // The corrected values are compared: an entry changed from 5 to 7 strokes is found under 7,
      // and no longer under 5 although its record in the file still says so.
      if (entry.Strokes(kind_) != n || !HasReading(entry, reading)) continue;
      shown = true;
      ShowFound(entry);
      const EntryAnswer answer = editor_.Show();
      if (answer == EntryAnswer::kRefused) return Refused();
      Act(answer, s, Origin::kBuffer);
    }
    // The file as it was when the search began; a record whose kanji waits in the buffer,
    // or was written back by a flush during the search, has been dealt with already.
    DictionaryReader reader = DictionaryReader::Open(file_);
    while (!reader.EndOfFile()) {
      KanjiEntry entry = reader.ReadEntry();
      if (reader.recordNumber() <= kHeaderRecordCount) continue;
      if (entry.Strokes(kind_) != n || !HasReading(entry, reading)) continue;
      // After a flush in the middle of the search the buffer is empty and Find returns 0. Without
      // flushedKanji_ the reader would then offer the outdated record of a kanji already corrected
      // or deleted.
      if (buffer_.Find(entry.kanji) != 0 || flushedKanji_.count(entry.kanji) != 0) continue;
      shown = true;
      ShowFound(entry);
      const EntryAnswer answer = editor_.Show();
      if (answer == EntryAnswer::kRefused) return Refused();
      // Slot 0, since the test above made sure that the kanji has no slot yet.
      Act(answer, 0, Origin::kFile);
    }
    return shown;
  }

  // Leaves a sign for SearchByStrokeAndReading and returns what SearchOnce hands on; an entry was
  // on screen, so it is true.
  bool Refused() {
    searchRefused_ = true;
    return true;
  }

  void ShowFound(const KanjiEntry& entry) {
    console_.PrintLine(kFoundLine);
    ShortPause(console_, speed_);
    console_.ClearWindow();
    // The entry is only taken up here; the caller runs Show next and acts on the answer.
    editor_.TakeUp(entry, false);
  }

  Console& console_;
  const Settings& settings_;
  Palette p_;
  int speed_;
  int kind_;
  std::string file_;
  bool add_ = false;
  bool searchRefused_ = false;                // the search met a refusal at the limit of 135
  std::unique_ptr<DictionaryCounts> counts_;  // large: kept off the stack
  // Declared after counts_ because members are built in this order and the constructor passes it
  // the table inside counts_.
  EntryEditor editor_;
  EditBuffer buffer_;
  // The kanji written back since the current search began.
  std::set<std::string> flushedKanji_;
};

}  // namespace

void RunKanjiEditing(Console& console, const Settings& settings,
                     const std::array<std::string, kStrokeKinds>& kindNames) {
  auto editing = std::make_unique<KanjiEditing>(console, settings, kindNames);
  editing->Run();
}

}  // namespace km
