// The names file NAMAE.DAT: given names in use, by reading.  It tells, for a reading in
// half-width katakana, the writings that are real given names (boy, girl or either), and,
// for every kanji (and 々), how often it stands in given names.
//
// Quoted form, Shift_JIS, CR LF:
//   "NAMAE",K,R                       K kanji lines follow, then R reading lines
//   "翔",1234                         a kanji (or 々) and its use count
//   "ﾊﾙﾄ","陽翔",1,"晴斗",1,"遥斗",0   a reading, then pairs: a writing of one to three
//                                     characters and its sex (1 boy, 2 girl, 0 either)
// Each reading stands once; within a line the writings most common first.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace km {

inline constexpr char kNamesFile[] = "NAMAE.DAT";
// The mark that repeats the kanji before it (菜々).  It never stands first.
inline constexpr char kRepeatMark[] = "々";

// True for one character that can stand in a written given name: a kanji (CJK unified
// ideograph) or 々.
bool IsNameCharacter(std::string_view utf8Char);

// The sex a real given name is used for.
enum class NameSex { kEither = 0, kBoy = 1, kGirl = 2 };

struct RealName {
  std::string writing;  // one to three characters, kanji or 々 (never first)
  NameSex sex = NameSex::kEither;
};

class NamesFile {
 public:
  // Reads the whole file.  Throws FileError naming the file when it is missing, or for a
  // line that breaks the layout: a wrong first line, counts that do not match the lines,
  // a kanji line or a reading line with a bad item, a reading given twice.
  static NamesFile Load(const std::string& path = kNamesFile);
  // The same over Shift_JIS bytes in memory; name is used in error messages.
  static NamesFile FromBytes(const std::string& name, std::string sjisBytes);

  // The real given names of the reading (half-width katakana), most common first; empty
  // when the reading is not in the file.
  const std::vector<RealName>& Writings(std::string_view reading) const;
  // How often the kanji (or 々) stands in given names; 0 when the file does not list it.
  int UseCount(std::string_view kanji) const;

  std::size_t ReadingCount() const { return readings_.size(); }
  std::size_t KanjiCount() const { return useCounts_.size(); }
  // Every reading of the file, in no particular order (for measurements and checks).
  std::vector<std::string> Readings() const;

 private:
  std::unordered_map<std::string, std::vector<RealName>> readings_;
  std::unordered_map<std::string, int> useCounts_;
};

}  // namespace km
