// The reader of the candidates' readings files (名読男.DAT, 名読女.DAT).
// Properties: no crash, a malformed file giving a FileError that names the file; a file
// that reads holds writings of one to three name characters (々 never first), each once,
// with readings in half-width katakana; what Save writes reads back the same.
#include <set>
#include <string>

#include "candidates/candidate_readings.h"
#include "console/codec.h"
#include "console/files.h"
#include "console/kana.h"
#include "fuzz_support.h"
#include "readings/names_file.h"

using km::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  km::fuzz::EnterWorkDirectory();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = km::kBoyReadingsFile;
  std::optional<km::CandidateReadings> readings;
  try {
    readings.emplace(km::CandidateReadings::FromBytes(file, bytes));
  } catch (const km::FileError& e) {
    Check(e.file() == file, "the error names the file");
    return 0;
  }
  std::set<std::string> writings;
  for (const auto& [writing, reading] : readings->entries()) {
    Check(writings.insert(writing).second, "a writing stands once");
    const auto chars = km::Characters(writing);
    Check(!chars.empty() && chars.size() <= 3, "a writing has one to three characters");
    Check(chars[0] != km::kRepeatMark, "a writing never begins with 々");
    for (const std::string& c : chars) Check(km::IsNameCharacter(c), "a writing is kanji");
    Check(km::ToHalfWidthKatakana(reading) == reading, "a reading is half-width katakana");
    Check(readings->Of(writing) == reading, "the reading of a writing is the one read");
  }
  readings->Save();
  Check(km::CandidateReadings::Load(1) == *readings, "what is written reads back the same");
  return 0;
}
