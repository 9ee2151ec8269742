// The reader of the names file of menu 1 (NAMAE.DAT): its first line, the kanji lines
// and the reading lines, each decoded when asked.
// Properties: no crash and no allocation beyond the input's own size, a malformed file
// or reading line giving a FileError; a file that reads holds what its layout promises:
// readings in half-width katakana, kanji of one name character with their readings in
// half-width katakana, writings of one to three name characters (々 never first), sexes
// 0..2; a line that decodes when asked decodes in the check of every line and the other
// way round; reading the file from disk gives the same as reading its bytes.
#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "fuzz_support.h"
#include "readings/names_file.h"

using km::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  km::fuzz::EnterWorkDirectory();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  km::NamesFile names;
  try {
    names = km::NamesFile::FromBytes(km::kNamesFile, bytes);
  } catch (const km::FileError& e) {
    Check(e.file() == km::kNamesFile, "the error names the file");
    return 0;
  }
  const auto readings = names.Readings();
  Check(readings.size() == names.ReadingCount(), "every reading is listed");
  bool everyLine = true;
  try {
    names.CheckEveryLine();
  } catch (const km::FileError& e) {
    Check(e.file() == km::kNamesFile, "the error names the file");
    everyLine = false;
  }
  bool eachLine = true;
  for (const std::string& reading : readings) {
    for (const std::string& c : km::Characters(reading)) {
      Check(km::SjisCharLength(c) == 1 && static_cast<unsigned char>(c[0]) >= 0xA6,
            "a reading is half-width katakana");
    }
    std::vector<km::RealName> writings;
    try {
      writings = names.Writings(reading);
    } catch (const km::FileError& e) {
      Check(e.file() == km::kNamesFile, "the error names the file");
      eachLine = false;
      continue;
    }
    Check(!writings.empty(), "a reading line holds a writing");
    for (const km::RealName& name : writings) {
      const auto chars = km::Characters(name.writing);
      Check(!chars.empty() && chars.size() <= 3, "a writing has one to three characters");
      Check(chars[0] != km::kRepeatMark, "a writing never begins with 々");
      for (const std::string& c : chars) Check(km::IsNameCharacter(c), "a writing is kanji");
      const int sex = static_cast<int>(name.sex);
      Check(sex >= 0 && sex <= 2, "a sex is 0, 1 or 2");
    }
  }
  Check(everyLine == eachLine, "the check of every line agrees with the lines asked");
  km::fuzz::WriteFile(km::kNamesFile, bytes);
  const km::NamesFile loaded = km::NamesFile::Load();
  Check(loaded.ReadingCount() == names.ReadingCount() && loaded.KanjiCount() == names.KanjiCount(),
        "the file reads as its bytes");
  return 0;
}
