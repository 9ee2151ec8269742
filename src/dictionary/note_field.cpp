/*
 * Translates between a note field and its parts, and keeps whole fields in fixed-length records on
 * disk. A single table ties each status to its mark and its display text, so splitting, joining
 * and the status texts all follow the same rows. Text is handled as UTF-8 in memory and turned
 * into Shift_JIS for the file, where lengths count Shift_JIS bytes.
 */
#include "dictionary/note_field.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "console/codec.h"
#include "console/files.h"

namespace km {
namespace {

struct StatusInfo {
  NameStatus status;
  const char* mark;
  const char* text;
};

// "｣" is the half-width closing corner bracket, the single Shift_JIS byte 0xA3.
constexpr std::array<StatusInfo, 5> kStatuses{{
    {NameStatus::kJoyo, ">", "<常用漢字> "},
    {NameStatus::kJinmei, "｣", "｢人名用漢字｣ "},
    {NameStatus::kJoyoOldJinmei, "}", "{新字体は常用漢字、旧字体は人名用漢字（許容字体）} "},
    {NameStatus::kNewFormOnly, "]", "[新字体だけが人名用漢字として使用可能] "},
    {NameStatus::kBothJinmei, ")", "(新字体は人名用漢字、旧字体も人名用漢字（許容字体）) "},
}};

// Gives null for kNone, which has no row; the callers turn that into an empty string.
const StatusInfo* Find(NameStatus status) {
  for (const StatusInfo& info : kStatuses) {
    if (info.status == status) return &info;
  }
  return nullptr;
}

}  // namespace

bool HasOldForm(NameStatus status) {
  return status == NameStatus::kJoyoOldJinmei || status == NameStatus::kBothJinmei;
}

std::string StatusMark(NameStatus status) {
  const StatusInfo* info = Find(status);
  return info ? info->mark : "";
}

NoteParts SplitNoteField(std::string_view noteField) {
  NoteParts parts;
  const std::string first = Left(noteField, 1);
  // An empty field gives an empty first character, which equals no mark, so the status stays kNone
  // and the whole field becomes the note.
  for (const StatusInfo& info : kStatuses) {
    if (first == info.mark) parts.status = info.status;
  }
  if (parts.status == NameStatus::kNone) {
    parts.note = noteField;
  } else if (HasOldForm(parts.status)) {
    // Positions count characters from 1: }櫻旧字 gives the old form 櫻 from position 2 and the note 旧字
    // from position 3.
    parts.oldForm = Mid(noteField, 2, 1);
    parts.note = Mid(noteField, 3);
  } else {
    parts.note = Mid(noteField, 2);
  }
  return parts;
}

std::string JoinNoteField(NameStatus status, std::string_view oldForm, std::string_view note) {
  std::string field = StatusMark(status);
  // The placeholder keeps the old form's position filled; without it, splitting would take the
  // first character of the note as the old form.
  if (HasOldForm(status)) field += oldForm.empty() ? std::string_view(kNoOldForm) : oldForm;
  field += note;
  return field;
}

std::string StatusText(NameStatus status) {
  const StatusInfo* info = Find(status);
  return info ? info->text : "";
}

std::string OldFormText(NameStatus status, std::string_view oldForm) {
  if (!HasOldForm(status)) return "";
  // A field that ends right after its mark recorded no old form either.
  if (oldForm.empty() || oldForm == kNoOldForm) return "  （旧字体データなし） ";
  return "  旧字体＝" + std::string(oldForm) + " ";
}

void PutNoteRecord(int r, std::string_view noteField) {
  if (r < 1) throw std::out_of_range("note record number below 1");
  const std::string kept = CutToSjisBytes(noteField, kNoteFieldBytes);
  std::string record(kNoteRecordLength, ' ');
  // The length is that of the cut text, so it never exceeds 260 and lets the reader tell the
  // note's own trailing blanks from the padding.
  PutInt16(record, 0, static_cast<int16_t>(SjisLength(kept)));
  PutText(record, 2, kNoteFieldBytes, kept);
  RecordFile(kNoteRecordFile, kNoteRecordLength).Write(r, record);
}

std::string GetNoteRecord(int r) {
  if (r < 1) throw std::out_of_range("note record number below 1");
  const std::string record = RecordFile(kNoteRecordFile, kNoteRecordLength).Read(r);
  // A negative length would become a huge count in substr and bring the padding along, so the
  // stored value is held within 0 to 260.
  const int length = std::clamp<int>(GetInt16(record, 0), 0, kNoteFieldBytes);
  return SjisToUtf8(std::string_view(record).substr(2, length));
}

}  // namespace km
