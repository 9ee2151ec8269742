// The instruction file SIJI.DAT, the hand-over between the programs of the suite, and
// LA.DAT, the first two names registered in menu 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "settings/settings.h"
#include "shell/menu_table.h"

namespace km {

inline constexpr char kInstructionFile[] = "SIJI.DAT";
inline constexpr char kRegisteredNamesFile[] = "LA.DAT";

// The instruction left in SIJI.DAT.  Throws FileError when missing or malformed.
int ReadInstruction();
// Replaces SIJI.DAT with the instruction.
void WriteInstruction(int instruction);

// The start arguments that carry the hand-over values: the family name's characters
// joined, its length and the sex ("山田", "2", "1").
std::vector<std::string> HandOverArgs(const HandOverValues& values);
std::vector<std::string> HandOverArgs(const Settings& settings);
// The hand-over values from the start arguments; nullopt when they are missing or do not
// make a family name of one to three full-width characters and a sex.
std::optional<HandOverValues> ParseHandOverArgs(const std::vector<std::string>& args);

// Writes the instruction into SIJI.DAT, then ends the running program and starts the
// named one ("KM", "KM2", "KM3", "KM4") with the hand-over values.  Does not return.
[[noreturn]] void HandOver(Console& console, const Settings& settings, const std::string& program,
                           int instruction);

// The program of the suite that serves an instruction at its start (see menu_table.h).
std::string ProgramForInstruction(int instruction);

// Says that the program must be started from the opening program and starts KM.
[[noreturn]] void StartOpeningProgram(Console& console, const std::string& program);

// The settings of a program's start: the hand-over values of the start arguments.  A
// program started without them says so and starts KM instead (does not return then).
Settings StartSettings(Console& console, const std::string& program,
                       const std::vector<std::string>& args);

// The first two names registered in menu 2 (LA.DAT).
struct RegisteredNames {
  std::string first;
  std::string second;
};
// Throws FileError when LA.DAT is missing or short.
RegisteredNames ReadRegisteredNames();
void WriteRegisteredNames(const RegisteredNames& names);
// Keeps the name when one of the two places is still free, and writes LA.DAT then;
// otherwise nothing happens.
void NoteRegisteredName(RegisteredNames& names, const std::string& name);

}  // namespace km
