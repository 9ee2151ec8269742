// The files of the work folder that every start of the suite reads, their check before a
// program asks its first question, and the copy of missing delivered files back into the
// folder.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "console/files.h"

namespace km {

// Where the delivered data lies and how the user has it copied back: the command that
// opens the work ("nazuke" when installed, "make run" in the source tree).  An empty
// folder means the delivered data was not found.
struct DeliveredData {
  std::string folder;
  std::string command;
};

// The files of the current directory that the starts of the suite read: the settings
// files, SIJI.DAT and LA.DAT, the dictionary each conditions file names, and the category
// files of the condition table each conditions file names.  Not among them: the files the
// suite makes on demand (ZENKAI.DAT, KS*, KRK*, the category files of the test table,
// which KM fills anew whenever they are not whole) and the dictionaries not in use.  A
// conditions file that is missing or cannot be read names nothing; its own problem is
// reported by the program that loads it.
std::vector<std::string> RequiredWorkFiles();

// Those of RequiredWorkFiles that are not regular files (missing, or something else
// stands at the name), in the same order.
std::vector<std::string> MissingWorkFiles();

// The report of missing files: every name, the work folder, and how to get them back
// (from the delivered data when it holds them, otherwise from a backup).
std::string MissingFilesMessage(const std::vector<std::string>& missing,
                                const std::string& workFolder, const DeliveredData& delivered);

// A start that found files missing: the program ends with status 2 and this report.
class MissingWorkFilesError : public FileError {
 public:
  MissingWorkFilesError(const std::vector<std::string>& missing, const std::string& workFolder,
                        const DeliveredData& delivered);
};

// Throws MissingWorkFilesError when a file of RequiredWorkFiles is missing in the current
// directory.  Each program calls it at its start, before its first question.
void CheckWorkFiles(const DeliveredData& delivered);

// Copies those of the names that the folder holds from it into the current directory,
// each whole or not at all, never over anything that stands at the name.  Returns the
// names copied.
std::vector<std::string> CopyDeliveredFiles(const std::string& folder,
                                            const std::vector<std::string>& names);

// The check before the work is opened (the launchers'): when files are missing, names
// them and asks on talk whether to copy those the delivered data holds, reading the
// answer from in (1 is yes); a copy never replaces a file.  Each file copied is said in
// a line on copiedOut, which the launchers show on the first screen.  Returns 0 when the
// folder is whole at the end, otherwise 2 after the report of MissingFilesMessage on talk.
int OfferMissingFiles(std::istream& in, std::ostream& copiedOut, std::ostream& talk,
                      const DeliveredData& delivered);

}  // namespace km
