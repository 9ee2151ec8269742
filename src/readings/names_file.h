// The names file NAMAE.DAT: given names in use, by reading, and what given names do with
// each kanji.  It tells, for a reading in half-width katakana, the writings that are real
// given names (boy, girl or either; names of today marked), and, for every kanji (and 々),
// how many given names hold it, whether a given name may hold it at all, whether it is one
// to avoid, and the readings given names give it, counted for boys and for girls.
//
// Quoted form, Shift_JIS, CR LF:
//   "NAMAE",2,K,R                       layout 2: K kanji lines follow, then R reading lines
//   "翔",U,B,G,L,A,"ｼｮｳ",b,g,"ｶｹﾙ",b,g   a kanji (or 々): U given names hold it, B of them
//                                       boys', G girls' (a name of either sex counts in
//                                       both); L 1 when a given name may hold it (常用漢字,
//                                       人名用漢字, their legal old forms, 々), A 1 when it is
//                                       one to avoid; then triples: a reading given names
//                                       give it, the boys' and the girls' names that read
//                                       it so (a name of today counting as four); most
//                                       used first
//   "ﾊﾙﾄ","陽翔",1,1,"晴斗",1,0         a reading, then triples: a writing of one to three
//                                       characters, its sex (1 boy, 2 girl, 0 either) and 1
//                                       when it is a name of today
// Each reading stands once; within a line the writings most common first.
//
// The file before layout 2 had the header "NAMAE",K,R and kanji lines of a use count only;
// it is recognised and reported as such (OldNamesLayout), so that the user can be told to
// take the delivered file of today.
//
// Loading indexes every reading to its line and decodes the kanji lines; a reading line is
// decoded only when its writings are asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "console/files.h"

namespace km {

inline constexpr char kNamesFile[] = "NAMAE.DAT";
// The mark that repeats the kanji before it (菜々).  It never stands first.
inline constexpr char kRepeatMark[] = "々";

// True for one character that can stand in a written given name: a kanji (CJK unified
// ideograph) or 々.
bool IsNameCharacter(std::string_view utf8Char);
// True for a writing of one to three such characters, 々 never first.
bool IsNameWriting(std::string_view text);

// The sex a real given name is used for.
enum class NameSex { kEither = 0, kBoy = 1, kGirl = 2 };

struct RealName {
  std::string writing;  // one to three characters, kanji or 々 (never first)
  NameSex sex = NameSex::kEither;
  bool today = false;  // a name as parents give them today
};

// A reading that given names give a kanji, and how many boys' and girls' given names read
// it so (weighted by the names data: a name of today counts as four names).
struct ReadingUse {
  std::string reading;  // half-width katakana
  int boys = 0;
  int girls = 0;
};

struct KanjiFacts {
  int use = 0;                       // distinct given names that hold the kanji
  int boys = 0;                      // of them boys'
  int girls = 0;                     // of them girls'
  bool legal = false;                // a given name may hold it
  bool avoided = false;              // on the list of kanji to avoid
  std::vector<ReadingUse> readings;  // most used first
};

// A names file in the layout before today's: it holds none of the parents' data, and the
// delivered file of today replaces it.
class OldNamesLayout : public FileError {
 public:
  explicit OldNamesLayout(const std::string& file);
};

class NamesFile {
 public:
  // Reads the file and indexes it.  Throws OldNamesLayout for a file of the layout before,
  // FileError naming the file (and the line) when it is missing or breaks the layout: a
  // wrong first line, counts that do not match the lines, a kanji line with a bad item, a
  // reading line that does not begin with a reading, a reading given twice.
  static NamesFile Load(const std::string& path = kNamesFile);
  // The same over Shift_JIS bytes in memory; name is used in error messages.
  static NamesFile FromBytes(const std::string& name, std::string sjisBytes);

  // The real given names of the reading (half-width katakana), most common first; empty
  // when the reading is not in the file.  Decodes the reading's line: throws FileError
  // naming the file and the line when its writings break the layout.
  std::vector<RealName> Writings(std::string_view reading) const;
  // What given names do with the kanji (or 々); nullptr when the file does not list it.
  const KanjiFacts* Kanji(std::string_view kanji) const;
  // How many given names hold the kanji (or 々); 0 when the file does not list it.
  int UseCount(std::string_view kanji) const;

  std::size_t ReadingCount() const { return lines_.size(); }
  std::size_t KanjiCount() const { return kanji_.size(); }
  // Every reading of the file, in the file's order (for measurements and checks).
  std::vector<std::string> Readings() const;
  // Decodes every reading line once: throws FileError at the first that breaks the layout.
  void CheckEveryLine() const;

 private:
  struct Line {
    uint32_t key = 0;  // where the reading's bytes begin (inside its quotes)
    uint32_t keyLength = 0;
    uint32_t begin = 0;  // the bytes of the line after its reading item
    uint32_t end = 0;
    uint32_t number = 0;  // the line of the file, from 1
  };
  std::string_view KeyOf(const Line& line) const {
    return std::string_view(*bytes_).substr(line.key, line.keyLength);
  }
  // The slot of the table (slots_, or one being built over lines_) that holds the line of
  // the reading (Shift_JIS bytes), else the empty slot where it would go.
  std::size_t Probe(const std::vector<uint32_t>& slots, std::string_view sjisReading) const;
  // The line of the reading (Shift_JIS bytes), or nullptr.
  const Line* Find(std::string_view sjisReading) const;
  std::vector<RealName> Decode(const Line& line) const;

  std::string name_ = kNamesFile;
  // The file's bytes, shared by copies of the file.
  std::shared_ptr<const std::string> bytes_;
  std::vector<Line> lines_;  // the reading lines in file order
  // An open-addressing table over lines_: by the hash of a reading, the index of its line
  // plus 1 (0 for an empty slot).  Its size is a power of two, at least twice the lines.
  std::vector<uint32_t> slots_;
  std::unordered_map<std::string, KanjiFacts> kanji_;
};

}  // namespace km
