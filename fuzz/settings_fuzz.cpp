// The readers of the settings files: JOUKEN1.DAT, JOUKEN3.DAT, DANJO.DAT, 辞書.DAT,
// 画表.DAT, the SEI record files and the header records of the dictionary in use.
// The input is cut into the contents of these files.
// Properties: no crash, a missing or malformed file giving a FileError; conditions and
// display settings that load are saved and load again unchanged (a round trip is the
// identity); the lists keep their limits.
#include <string>

#include "console/codec.h"
#include "fuzz_support.h"
#include "settings/settings.h"

using km::fuzz::Check;

namespace {

std::string AsStored(const std::string& text) {
  const auto sjis = km::Utf8ToSjis(text);
  return sjis ? km::SjisToUtf8(*sjis) : text;
}

bool Same(const km::NamingConditions& a, const km::NamingConditions& b) {
  return a.reductionNumber == b.reductionNumber && a.sumAMethod == b.sumAMethod &&
         a.sumCMethod == b.sumCMethod && a.sumDMethod == b.sumDMethod &&
         AsStored(a.dictionaryName) == b.dictionaryName && a.strokeKind == b.strokeKind &&
         AsStored(a.conditionTableFile) == b.conditionTableFile &&
         AsStored(a.conditionTableName) == b.conditionTableName &&
         AsStored(a.strokeKindName) == b.strokeKindName && a.dictionaryCount == b.dictionaryCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  km::fuzz::EnterWorkDirectory();
  const auto parts =
      km::fuzz::Split(std::string_view(reinterpret_cast<const char*>(data), size), "\xFF\xFF", 9);
  const char* files[] = {"JOUKEN1.DAT", "JOUKEN3.DAT", "DANJO.DAT", "辞書.DAT", "画表.DAT",
                         "D.DAT",       "SEI1.RND",    "SEI2.RND",  "SEI3.RND"};
  for (int i = 0; i < 9; ++i) {
    if (i < static_cast<int>(parts.size())) {
      km::fuzz::WriteFile(files[i], parts[i]);
    } else {
      km::DeleteFile(files[i]);
    }
  }

  try {
    const km::NamingConditions c = km::LoadConditions(1);
    Check(c.strokeKind >= 1 && c.strokeKind <= 4, "the stroke kind is 1..4");
    bool saved = true;
    try {
      km::SaveConditions(1, c);
    } catch (const km::EncodeError&) {
      saved = false;  // a text the file could not carry: nothing was written
      Check(km::ReadFileBytes("JOUKEN1.DAT") == parts[0], "a refused save leaves the file");
    }
    Check(!saved || Same(c, km::LoadConditions(1)), "saved conditions load unchanged");
    try {
      km::LoadFamilyStrokes(c.strokeKind);
    } catch (const km::FileError&) {
    }
    km::Settings s;
    s.conditions = c;
    try {
      km::LoadDictionaryHeader(s);
      Check(s.conditions.strokeKindName == s.strokeKindNames[c.strokeKind - 1],
            "the stroke kind's name comes from the header");
    } catch (const km::FileError&) {
    }
  } catch (const km::FileError&) {
  }
  try {
    const km::DisplaySettings d = km::LoadDisplaySettings();
    Check(d.colourMode == 0 || d.colourMode == 1, "the colour mode is 0 or 1");
    km::SaveDisplaySettings(d);
    const km::DisplaySettings again = km::LoadDisplaySettings();
    Check(again.displaySpeed == d.displaySpeed && again.colourMode == d.colourMode,
          "saved display settings load unchanged");
    km::SpeedName(d.displaySpeed);
  } catch (const km::FileError&) {
  }
  try {
    km::LoadSex();
  } catch (const km::FileError&) {
  }
  try {
    Check(km::LoadDictionaryList().size() <= km::kMaxListEntries, "ten dictionaries at most");
  } catch (const km::FileError&) {
  }
  try {
    const auto tables = km::LoadConditionTableList();
    Check(tables.size() <= km::kMaxListEntries, "ten tables at most");
    for (const auto& t : tables) Check(t.number != 0, "a listed table has a number");
  } catch (const km::FileError&) {
  }
  return 0;
}
