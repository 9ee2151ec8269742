/*
 * Converts between a list of numbers and the fixed-size records of a category file; loading and
 * saving wrap the two byte conversions with file access.
 */
#include "evaluation/category_file.h"

#include <algorithm>
#include <cstdint>

#include "console/files.h"

namespace km {

std::vector<int> CategoryNumbersFromBytes(std::string_view bytes) {
  // Integer division drops a partial record: 5 bytes give one number, and 200 bytes hold 50
  // records, of which 40 are read.
  const std::size_t count =
      std::min(bytes.size() / kCategoryRecordLength, static_cast<std::size_t>(kCategoryRecords));
  std::vector<int> numbers;
  numbers.reserve(count);
  for (std::size_t r = 0; r < count; ++r) {
    numbers.push_back(GetInt16(bytes, r * kCategoryRecordLength));
  }
  return numbers;
}

std::vector<int> LoadCategoryNumbers(const std::string& path) {
  const RecordFile file(path, kCategoryRecordLength);  // creates a missing file empty
  // Read whole at once, not a record at a time (the entry of every program reads 16).
  return CategoryNumbersFromBytes(ReadFileBytes(path));
}

std::string CategoryBytes(const std::vector<int>& numbers) {
  std::string bytes(static_cast<std::size_t>(kCategoryRecords) * kCategoryRecordLength, '\0');
  const std::size_t count = std::min(numbers.size(), static_cast<std::size_t>(kCategoryRecords));
  for (std::size_t i = 0; i < count; ++i) {
    // Only 16 bits are stored, so a number must lie in -32768..32767 to read back unchanged.
    PutInt16(bytes, i * kCategoryRecordLength, static_cast<int16_t>(numbers[i]));
  }
  return bytes;
}

void SaveCategoryNumbers(const std::string& path, const std::vector<int>& numbers) {
  RewriteFileAtomic(path, CategoryBytes(numbers));
}

}  // namespace km
