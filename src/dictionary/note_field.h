// The note field of a dictionary entry (status mark, old form, free note) and the note
// record file TPBK.RND that holds note fields while lists of entries are in memory.
#pragma once

#include <string>
#include <string_view>

namespace km {

// The legal status of a kanji for given names.  The numbers are the answers of the
// status question (an empty answer there means kJoyo).
enum class NameStatus {
  kNone = 0,
  kJinmei = 1,         // 人名用漢字, mark "｣"
  kJoyoOldJinmei = 2,  // new form 常用漢字, old form 人名用漢字, mark "}"
  kNewFormOnly = 3,    // only the new form usable, mark "]"
  kBothJinmei = 4,     // new and old form both 人名用漢字, mark ")"
  kJoyo = 5,           // 常用漢字, mark ">"
};

// Statuses whose mark is followed by the old form.
bool HasOldForm(NameStatus status);
// The mark that opens a note field of the status ("" for kNone).
std::string StatusMark(NameStatus status);

// The old form that stands when none was recorded.
inline constexpr char kNoOldForm[] = "？";

struct NoteParts {
  NameStatus status = NameStatus::kNone;
  std::string oldForm;  // one character, only for statuses with an old form
  std::string note;
  bool operator==(const NoteParts&) const = default;
};

NoteParts SplitNoteField(std::string_view noteField);
// The mark, the old form for the statuses that carry one ("？" when oldForm is empty),
// then the note.  Without a status the field is the note alone.
std::string JoinNoteField(NameStatus status, std::string_view oldForm, std::string_view note);
inline std::string JoinNoteField(const NoteParts& parts) {
  return JoinNoteField(parts.status, parts.oldForm, parts.note);
}

// "<常用漢字> " and the others; "" for kNone.
std::string StatusText(NameStatus status);
// "  旧字体＝" + old form + " ", or "  （旧字体データなし） " when the old form is "？"
// (or missing); "" for statuses without an old form.
std::string OldFormText(NameStatus status, std::string_view oldForm);

inline constexpr char kNoteRecordFile[] = "TPBK.RND";
inline constexpr int kNoteRecordLength = 262;
inline constexpr int kNoteFieldBytes = 260;

// Writes record r (from 1) of TPBK.RND: the length in bytes, then the field padded with
// blanks.  A field of more than 260 bytes keeps the whole characters that fit in 260
// bytes; a double-byte character is never split.  Throws EncodeError for a text that
// Shift_JIS cannot carry, std::out_of_range for r below 1.
void PutNoteRecord(int r, std::string_view noteField);
// The note field of record r of TPBK.RND, as PutNoteRecord stored it.
std::string GetNoteRecord(int r);

}  // namespace km
