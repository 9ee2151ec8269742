/*
 * Remembers reviewed stroke counts in one small file per stroke kind. Reading drops repeated and
 * out-of-range values, and adding reads the file first, so a count already listed is not appended
 * again. Clearing deletes the files, which reads back as nothing reviewed.
 */
#include "dictionary/reviewed_strokes.h"

#include <algorithm>
#include <stdexcept>

#include "console/files.h"
#include "dictionary/dictionary.h"

namespace km {
namespace {

constexpr int kRecordLength = 2;

void RequireKind(int kind) {
  if (kind < 1 || kind > kStrokeKinds) throw std::out_of_range("stroke kind outside 1..4");
}

}  // namespace

std::string ReviewedStrokesFile(int kind) { return "JJK" + std::to_string(kind) + ".RND"; }

std::vector<int> ReadReviewedStrokes(int kind) {
  RequireKind(kind);
  const std::string path = ReviewedStrokesFile(kind);
  std::vector<int> strokes;
  if (!FileExists(path)) return strokes;
  const std::string bytes = ReadFileBytes(path);
  // A trailing odd byte is ignored: five bytes give the records at offsets 0 and 2.
  for (std::size_t offset = 0; offset + kRecordLength <= bytes.size(); offset += kRecordLength) {
    const int stroke = GetInt16(bytes, offset);
    if (stroke < 1 || stroke > kMaxStrokeCount) continue;
    if (std::find(strokes.begin(), strokes.end(), stroke) == strokes.end()) {
      strokes.push_back(stroke);
    }
  }
  return strokes;
}

void AddReviewedStroke(int kind, int stroke) {
  if (stroke < 1 || stroke > kMaxStrokeCount) {
    throw std::out_of_range("stroke count outside 1..26");
  }
  // This read also checks the kind, so a bad one throws before a file is touched.
  const std::vector<int> listed = ReadReviewedStrokes(kind);
  if (std::find(listed.begin(), listed.end(), stroke) != listed.end()) return;
  std::string record(kRecordLength, '\0');
  PutInt16(record, 0, static_cast<int16_t>(stroke));
  RecordFile(ReviewedStrokesFile(kind), kRecordLength).Append(record);
}

void ClearReviewedStrokes() {
  for (int kind = 1; kind <= kStrokeKinds; ++kind) DeleteFile(ReviewedStrokesFile(kind));
}

}  // namespace km
