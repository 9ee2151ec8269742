// What the programs answer to --help and --version: the only arguments a person gives them
// by hand.  Nothing is read or written but standard output.
#pragma once

#include <optional>
#include <string>

namespace km {

// The text of --help for the program ("KM", "KM2", "KM3" or "KM4").
std::string HelpText(const std::string& program);
// The line of --version.
std::string VersionText(const std::string& program);
// Prints the text asked for and gives the exit status 0 when argv[1] is --help or
// --version; nullopt for every other start.
std::optional<int> AnswerInfoOption(const std::string& program, int argc, char** argv);

}  // namespace km
