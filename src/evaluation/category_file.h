// A category file of a condition table ("AA1.RND" .. "DD9.RND", see CategoryFile): the
// numbers of one class of one sum, one record of 4 bytes a number, the number in the
// first two bytes (16 bits, little-endian) and zero in the other two.  The suite writes
// kCategoryRecords records, the numbers first and 0 in the rest; a reader takes at most
// that many records and ignores a partial last one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace km {

inline constexpr int kCategoryRecords = 40;
inline constexpr int kCategoryRecordLength = 4;

// The numbers of the file's records in order (zeros included), at most kCategoryRecords.
std::vector<int> CategoryNumbersFromBytes(std::string_view bytes);
// The same from the file; a missing file is created empty and gives no numbers.
std::vector<int> LoadCategoryNumbers(const std::string& path);

// The kCategoryRecords records of the numbers (those beyond kCategoryRecords left out).
std::string CategoryBytes(const std::vector<int>& numbers);
// Replaces the file with CategoryBytes, atomically.
void SaveCategoryNumbers(const std::string& path, const std::vector<int>& numbers);

}  // namespace km
