// The entry correction screen of KM4: one dictionary entry is shown and corrected field by
// field (readings, note with its status, stroke counts), with the checks of what the user
// types: half-width katakana readings, the limit of 135 kanji per stroke count, and texts
// that a dictionary file can carry.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "dictionary/dictionary.h"
#include "dictionary/note_field.h"
#include "settings/settings.h"

namespace km {

// Why a typed text cannot go into a dictionary file (a character Shift_JIS cannot carry,
// a double quote), or nullopt when it can.
std::optional<std::string> StoredTextProblem(std::string_view text);

// AskText that refuses, with a message, a text a dictionary file cannot carry and asks
// again with the same prompt.
std::string AskStorableText(Console& console, int colourMode, std::string_view prompt);

// Asks the kanji of a dictionary entry: one full-width character that a dictionary file
// can carry, or the empty text.  Anything else (a letter, half-width kana, several
// characters) is refused with a message and asked again with the same prompt.
std::string AskKanjiText(Console& console, int colourMode, std::string_view prompt);

// Asks the new note text for a note field of the status and old form: besides the texts
// no file can carry, it refuses a note that would make the field longer than a note
// record holds, and, for a field without a status, a note that would begin with a status
// mark (it would read back as a status).
std::string AskNoteText(Console& console, int colourMode, std::string_view prompt,
                        NameStatus status, std::string_view oldForm);

// The reading check: a text of kana comes back in half-width katakana (Shift_JIS
// 0xA6..0xDF, hiragana and full-width katakana turned into it); a text with a character
// that has no katakana form is refused with its message and asked again with the prompt,
// until a text passes.  An empty text passes only when emptyAllowed.
std::string CheckHalfWidthKatakana(Console& console, int colourMode, std::string text,
                                   bool emptyAllowed, std::string_view prompt);

// The status question is asked only for a kanji whose first character is double-byte.
bool AsksNameStatus(std::string_view kanji);

enum class StatusVariant { kAddition, kCorrection };
// The status question; the answer's status with its old form ("？" when none was
// entered; empty for statuses without one).  The note of the result is empty.
NoteParts AskNameStatus(Console& console, int colourMode, StatusVariant variant);

// The stroke-kind names "「a」、「b」、「c」、" and " 「d」です。" on two lines.
void PrintStrokeKindNames(Console& console, int colourMode,
                          const std::array<std::string, kStrokeKinds>& kindNames);

// The stroke kinds to choose from, one a line: "(1)　" and the first name, and so on.
void PrintStrokeKindChoices(Console& console, int colourMode,
                            const std::array<std::string, kStrokeKinds>& kindNames);

enum class StrokeEntryMode { kAddition, kCorrection };

// What the screen gives back to its caller.
enum class EntryAnswer {
  kKeep,      // 0: keep (with the corrections made)
  kDelete,    // 9
  kBack,      // 33, review only
  kKeepRest,  // 900, review only
  kRefused,   // the stroke counts met the limit of 135: the caller drops the entry
};

// The flags that the callers set for every entry taken up.
struct EntryFlags {
  bool reviewMode = false;     // the own-dictionary review is running
  bool afterInput = false;     // the entry already holds input of this edit
  bool addInProgress = false;  // a new kanji being added
  bool askAllKinds = false;    // the stroke correction asks all four kinds
  bool changed = false;        // some field was corrected since the entry was taken up
};

// One entry under edit and the screen that shows and corrects it.
class EntryEditor {
 public:
  // counts is the stroke-count table the limit of 135 is checked against; the editor
  // raises it for every stroke count it accepts.
  EntryEditor(Console& console, const Settings& settings,
              const std::array<std::string, kStrokeKinds>& kindNames, StrokeCountTable& counts);

  KanjiEntry& entry() { return entry_; }
  EntryFlags& flags() { return flags_; }

  // Takes up an entry: afterInput and addInProgress as isNew, changed off, nothing
  // counted for it yet.  reviewMode and askAllKinds stay as they are.
  void TakeUp(const KanjiEntry& entry, bool isNew);
  // In the review: the position of the entry on screen, the number kept so far, and the
  // first row below the review's strip of kanji, where the entry's window begins (row 8
  // when the strip does not reach further).
  void SetReviewPositions(int position, int kept, int rowBelowStrip = 8) {
    reviewPosition_ = position;
    reviewKept_ = kept;
    reviewTop_ = std::max(8, rowBelowStrip);
  }

  // Shows the entry and handles corrections 1 to 8 itself; returns with the answer the
  // caller acts on.  A refused stroke correction gives kRefused outside the review; in
  // the review the entry keeps its stroke counts from before and is shown again.
  EntryAnswer Show();

  // Asks the stroke counts of all four kinds, or of the kind in use only, and counts
  // them.  False when a count would become the 136th of its stroke count: the entry is
  // refused, and the counts and stroke counts are as before the question.
  bool AskStrokeCounts(bool allKinds, StrokeEntryMode mode);

 private:
  int ShowAndAsk();
  // The rows the note took on screen, at least 1.
  int NoteRows() const { return std::max(rowBelowNote_ - rowBelowEntry_, 1); }
  void PrintNoteLine();
  void AskQuestion(bool firstTime);
  bool Correct(int field);
  void CorrectReading(int r);
  void CorrectNote(int noteLines);
  bool AskStrokeOfKind(int kind, StrokeEntryMode mode, std::string_view lead);

  Console& console_;
  int colourMode_;
  int speed_;
  int strokeKind_;
  std::array<std::string, kStrokeKinds> kindNames_;
  StrokeCountTable& counts_;
  KanjiEntry entry_;
  EntryFlags flags_;
  std::array<int, kStrokeKinds> before_{};       // stroke counts when the current correction began
  std::string beforeReading1_;                   // reading 1 then
  std::array<int, kStrokeKinds> lastCounted_{};  // per kind, the value last counted for this entry
  bool correctionOfInput_ = false;               // afterInput was on when the correction began
  // Rows of the entry on screen: the first row below its line of stroke counts and
  // readings, and below its note (wrapped rows counted as they stand).
  int rowBelowEntry_ = 1;
  int rowBelowNote_ = 1;
  int reviewTop_ = 8;
  int reviewPosition_ = 0;
  int reviewKept_ = 0;
};

}  // namespace km
