// What the programs answer to --help and --version, the only arguments a person gives them
// by hand, and to --check-work, the check of the work folder that the launchers make
// before they open the work.  --help and --version read and write nothing but standard
// output.
#pragma once

#include <optional>
#include <string>

#include "shell/work_files.h"

namespace km {

// The text of --help for the program ("KM", "KM2", "KM3" or "KM4").
std::string HelpText(const std::string& program);
// The line of --version.
std::string VersionText(const std::string& program);
// The delivered data: beside the installed programs, else in the source tree of a build.
DeliveredData FindDeliveredData();
// Prints the text asked for and gives the exit status 0 when argv[1] is --help or
// --version; with --check-work, checks the current directory as the start of a program
// does and offers to copy missing delivered files back (OfferMissingFiles: the question
// on standard error, the files copied on standard output; status 0 when the folder is
// whole, else 2); nullopt for every other start.
std::optional<int> AnswerInfoOption(const std::string& program, int argc, char** argv);

}  // namespace km
