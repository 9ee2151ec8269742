/*
 * Control passes between the programs of the suite by two routes: a number in a file says where
 * the next program goes, and the family name and sex travel as its start arguments. HandOver does
 * both in that order. At the other end, StartSettings turns the arguments back into settings, or
 * diverts to KM when ParseHandOverArgs refuses them. The registered names are separate: the caller
 * holds them in memory and each accepted name is written out at once.
 */
#include "shell/handover.h"

#include "console/codec.h"
#include "console/files.h"

namespace km {

int ReadInstruction() {
  QuotedReader reader = QuotedReader::Open(kInstructionFile);
  return static_cast<int>(reader.ReadNumber());
}

void WriteInstruction(int instruction) {
  WriteTextFile(kInstructionFile, {QuotedLine().Number(instruction).str()});
}

std::vector<std::string> HandOverArgs(const HandOverValues& values) {
  // All three places are joined whatever familyLength says, so the places beyond the name must be
  // empty.
  return {values.familyName[0] + values.familyName[1] + values.familyName[2],
          std::to_string(values.familyLength), std::to_string(values.sex)};
}

std::vector<std::string> HandOverArgs(const Settings& settings) {
  HandOverValues values;
  values.familyName = settings.familyName;
  values.familyLength = settings.familyLength;
  values.sex = settings.sex;
  return HandOverArgs(values);
}

std::optional<HandOverValues> ParseHandOverArgs(const std::vector<std::string>& args) {
  // The encoding is checked first, so that Characters splits only valid UTF-8.
  if (args.size() != 3 || !IsValidUtf8(args[0])) return std::nullopt;
  const std::vector<std::string> chars = Characters(args[0]);
  if (chars.empty() || chars.size() > 3) return std::nullopt;
  for (const std::string& ch : chars) {
    if (!IsSjisEncodable(ch) || !IsDoubleByte(ch)) return std::nullopt;
  }
  // The length must be written exactly as to_string writes it: for "山田" only "2" passes, not "3"
  // or "02".
  if (args[1] != std::to_string(chars.size())) return std::nullopt;
  if (args[2] != "1" && args[2] != "2") return std::nullopt;
  HandOverValues values;
  for (std::size_t i = 0; i < chars.size(); ++i) values.familyName[i] = chars[i];
  values.familyLength = static_cast<int>(chars.size());
  values.sex = args[2] == "1" ? 1 : 2;
  return values;
}

void HandOver(Console& console, const Settings& settings, const std::string& program,
              int instruction) {
  WriteInstruction(instruction);  // written and closed before the other program starts
  console.StartProgram(program, HandOverArgs(settings));
}

std::string ProgramForInstruction(int instruction) { return std::string(ProgramOf(instruction)); }

void StartOpeningProgram(Console& console, const std::string& program) {
  console.SetTextWindow();
  console.ClearWindow();
  console.SetColour(7);
  console.PrintLine();
  console.PrintLine(program + " は、ナヅケミールの作業の中から起動されるプログラムです。");
  console.PrintLine("姓や男女の区別が分からないので、作業を始めるプログラム KM を起動します。");
  console.Pause(3500);
  console.StartProgram(kProgramKm, {});
}

Settings StartSettings(Console& console, const std::string& program,
                       const std::vector<std::string>& args) {
  const std::optional<HandOverValues> values = ParseHandOverArgs(args);
  if (!values) StartOpeningProgram(console, program);
  // Reached only with a value, since StartOpeningProgram does not return. The fields not set below
  // keep their defaults.
  Settings settings;
  settings.familyName = values->familyName;
  settings.familyLength = values->familyLength;
  settings.sex = values->sex;
  return settings;
}

RegisteredNames ReadRegisteredNames() {
  QuotedReader reader = QuotedReader::Open(kRegisteredNamesFile);
  RegisteredNames names;
  names.first = reader.ReadText();
  names.second = reader.ReadText();
  return names;
}

void WriteRegisteredNames(const RegisteredNames& names) {
  WriteTextFile(kRegisteredNamesFile, {QuotedLine().Text(names.first).Text(names.second).str()});
}

void NoteRegisteredName(RegisteredNames& names, const std::string& name) {
  // An empty text marks a free place, and the first is filled before the second.
  if (names.first.empty()) {
    names.first = name;
  } else if (names.second.empty()) {
    names.second = name;
  } else {
    return;
  }
  WriteRegisteredNames(names);
}

}  // namespace km
