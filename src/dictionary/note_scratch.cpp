/*
 * Writes each note to its record, keeps those over 260 bytes whole in memory as well, and prefers
 * the memory copy when reading.
 */
#include "dictionary/note_scratch.h"

#include "console/codec.h"
#include "dictionary/note_field.h"

namespace km {

void NoteScratch::Put(int r, const std::string& noteField) {
  PutNoteRecord(r, noteField);
  if (SjisLength(noteField) > kNoteFieldBytes) {
    overlong_[r] = noteField;
  } else {
    // A long note left from an earlier use of the record would otherwise hide the new one in Get.
    overlong_.erase(r);
  }
}

std::string NoteScratch::Get(int r) const {
  const auto it = overlong_.find(r);
  return it != overlong_.end() ? it->second : GetNoteRecord(r);
}

}  // namespace km
