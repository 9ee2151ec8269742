// The replacement of a dictionary file by its rewritten version in SUB.DAT.
// Property: whatever SUB.DAT holds, the dictionary file afterwards is the old one
// (SUB.DAT refused with a FileError) or SUB.DAT's bytes exactly, and then reads whole.
#include <string>

#include "dictionary/dictionary.h"
#include "fuzz_support.h"

using km::fuzz::Check;

namespace {

constexpr char kTarget[] = "基本辞書.DAT";

// A small whole dictionary: the eight header records and two kanji.
std::string OldDictionary() {
  std::string bytes;
  for (int i = 1; i <= 10; ++i) {
    km::KanjiEntry e;
    e.kanji = i <= 8 ? "H" + std::to_string(i) : (i == 9 ? "山" : "川");
    if (i > 8) e.strokes = {3, 3, 3, 3};
    e.readings[0] = "ﾔﾏ";
    e.noteField = ">";
    bytes += km::EncodeLines({km::EntryLine(e)});
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  km::fuzz::EnterWorkDirectory();
  static const std::string old = OldDictionary();
  const std::string sub(reinterpret_cast<const char*>(data), size);
  km::fuzz::WriteFile(kTarget, old);
  km::fuzz::WriteFile(km::kScratchDictionaryFile, sub);
  bool replaced = true;
  try {
    km::ReplaceDictionaryFile(kTarget);
  } catch (const km::FileError&) {
    replaced = false;
  }
  const std::string now = km::ReadFileBytes(kTarget);
  if (!replaced) {
    Check(now == old, "a refused SUB.DAT leaves the old file");
    return 0;
  }
  Check(now == sub, "the new file is SUB.DAT exactly");
  Check(km::ReadFileBytes(km::kScratchDictionaryFile) == sub, "SUB.DAT stays");
  try {
    const km::DictionaryCounts counts = km::CountKanjiByStroke(kTarget);
    Check(counts.records >= km::kHeaderRecordCount, "the new file has its header");
    km::ReadDictionaryHeader(kTarget);
  } catch (const km::FileError&) {
    km::fuzz::Fail("the new file reads whole");
  }
  return 0;
}
