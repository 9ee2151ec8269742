// The readings of the candidates: one file a sex beside the candidate table, whose layout
// stays as it is.  A line per candidate that has a reading, in the quoted form:
//   "晴都","ﾊﾙﾄ"
// the name's kanji joined and its reading in half-width katakana.  A name without a line
// has its reading open; a missing file holds no readings.  The table may hold a writing
// only once, so the writing is the key: a reading follows its name between the groups.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace km {

inline constexpr char kBoyReadingsFile[] = "名読男.DAT";   // beside 名候補男.DAT
inline constexpr char kGirlReadingsFile[] = "名読女.DAT";  // beside 名候補女.DAT

// 名読男.DAT for sex 1, 名読女.DAT otherwise.
std::string CandidateReadingsFile(int sex);

class CandidateReadings {
 public:
  // The readings of the sex's candidates.  Throws FileError naming the file and the line
  // for a line that is not a writing of one to three kanji (or 々, never first) and a
  // reading in half-width katakana, and for a writing given twice.
  static CandidateReadings Load(int sex);
  // The same over Shift_JIS bytes; name is the file named in errors and written by Save.
  static CandidateReadings FromBytes(std::string name, std::string sjisBytes);

  // The reading of the writing, "" when it is open.
  std::string Of(std::string_view writing) const;
  // Gives the writing the reading (half-width katakana); an empty reading opens it.
  void Set(std::string_view writing, std::string_view reading);
  // The writing's reading goes (its name left the table).
  void Remove(std::string_view writing) { Set(writing, ""); }
  // Every reading of a writing not among the given ones goes.
  void KeepOnly(const std::vector<std::string>& writings);

  // Rewrites the file whole (atomically); the lines keep their order, new ones come last.
  // Throws EncodeError for a text the file cannot carry.
  void Save() const;

  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  bool operator==(const CandidateReadings& other) const { return entries_ == other.entries_; }

 private:
  explicit CandidateReadings(std::string path) : path_(std::move(path)) {}

  std::string path_;
  std::vector<std::pair<std::string, std::string>> entries_;  // writing, reading
};

}  // namespace km
