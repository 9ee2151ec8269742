/*
 * Turns a combination into a fixed-size record and compares such records with a list to find the
 * entries examined before. Reading and appending both go through ExaminedRecord, so the two sides
 * cannot drift apart in layout. The name length sets the record size, so a file must be read with
 * the length it was written with.
 */
#include "naming/examined_file.h"

#include <cstdint>

#include "console/files.h"

namespace km {

std::string ExaminedFileName(int nameLength, int sex, int strokeKind) {
  return "KS" + std::to_string(nameLength) + std::to_string(sex) + std::to_string(strokeKind) +
         ".RND";
}

std::string ExaminedRecord(int nameLength, const Combination& c) {
  std::string record(static_cast<std::size_t>(2 * nameLength), '\0');
  switch (nameLength) {
    case 1:
      PutInt16(record, 0, static_cast<int16_t>(c[0]));
      break;
    case 2:
      PutInt16(record, 0, static_cast<int16_t>(c[0] * c[1]));
      PutInt16(record, 2, static_cast<int16_t>(c[0]));
      break;
    default:
      // The third count is not stored because it follows from the other fields: 24 with 2 and 3
      // leaves 4.
      PutInt16(record, 0, static_cast<int16_t>(c[0] * c[1] * c[2]));
      PutInt16(record, 2, static_cast<int16_t>(c[0]));
      PutInt16(record, 4, static_cast<int16_t>(c[1]));
      break;
  }
  return record;
}

std::vector<bool> ExaminedMarksFromBytes(std::string_view bytes, int nameLength,
                                         const CombinationList& combinations) {
  std::vector<bool> marks(combinations.size(), false);
  // nameLength must be at least 1, as a step of 0 would never end the loop below.
  const std::size_t length = static_cast<std::size_t>(2 * nameLength);
  std::vector<std::string> entryRecords;
  entryRecords.reserve(combinations.size());
  for (const Combination& c : combinations) entryRecords.push_back(ExaminedRecord(nameLength, c));
  // Whole records only: a partial record at the end is ignored.
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    const std::string_view record(bytes.data() + at, length);
    for (std::size_t i = 0; i < entryRecords.size(); ++i) {
      if (entryRecords[i] == record) {
        marks[i] = true;
        // Without this stop a combination listed twice would be marked at both places.
        break;
      }
    }
  }
  return marks;
}

std::vector<bool> LoadExaminedMarks(const std::string& path, int nameLength,
                                    const CombinationList& combinations) {
  // Must stand before the read: the object is not used again, but constructing it makes sure that
  // the file exists.
  const RecordFile file(path, 2 * nameLength);  // creates a missing file empty
  return ExaminedMarksFromBytes(ReadFileBytes(path), nameLength, combinations);
}

void AppendExaminedRecord(const std::string& path, int nameLength, const Combination& combination) {
  RecordFile file(path, 2 * nameLength);
  file.Append(ExaminedRecord(nameLength, combination));
}

}  // namespace km
