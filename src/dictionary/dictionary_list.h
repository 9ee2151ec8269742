// The list of dictionaries 辞書.DAT (one name a line, quoted form), rewritten through
// JSUB.DAT, and the check of a dictionary name that becomes part of a file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace km {

// kDictionaryListFile: see settings.h, which reads the list for every program.
inline constexpr char kScratchListFile[] = "JSUB.DAT";

// Why the name cannot name a dictionary file, or nullopt when it can.  Refused: an empty
// name, a path separator, "..", a control character, a double quote (the quoted form
// cannot carry it), a character Shift_JIS cannot carry, and a name that with ".DAT" (or
// with another extension) is one of the suite's own files: the settings, instruction,
// candidate, scratch, statistics, examined-combination and condition-table files, the
// printer file, the names file and the record of the last opening (ASCII letters compare
// without case).
std::optional<std::string> DictionaryNameProblem(std::string_view name);

// Why the dictionary file of the name (name + ".DAT") cannot serve as a dictionary, or
// nullopt when it can: it must exist and read whole as a dictionary file, its first eight
// records being header records (stroke counts 0).
std::optional<std::string> DictionaryFileProblem(std::string_view name);

// The names of 辞書.DAT in file order; position p is element p - 1.  The list ends at
// the first empty name.  Throws FileError when the file is missing or malformed.
std::vector<std::string> ReadDictionaryList();

// Adds the name as a new last line of 辞書.DAT.  The file is replaced whole, atomically.
// Throws FileError when 辞書.DAT is missing or the name has a problem (see above);
// questions refuse such names before they get here.
void AppendDictionaryName(std::string_view name);

// Removes every line holding the name at position p (1..count) of ReadDictionaryList:
// the remaining lines go to JSUB.DAT, which then replaces 辞書.DAT atomically and stays
// on disk.  Returns false, changing nothing, when p names no dictionary.  The dictionary
// file itself stays.
bool RemoveDictionaryName(int position);

}  // namespace km
