/*
 * Before work begins, this code finds out which data files the work folder lacks, and reports them
 * or copies them from the delivered data. The list is partly fixed and partly drawn from the
 * conditions files, so it can grow once a missing conditions file is back. CheckWorkFiles throws
 * when something is missing, while OfferMissingFiles asks, copies and returns 0 when all is there
 * or 2 when not. File names are relative, so the work folder must already be the current
 * directory.
 */
#include "shell/work_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <istream>
#include <ostream>

#include "console/console.h"
#include "console/text.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {
namespace {

// The files every start reads whatever the settings say.
std::vector<std::string> FixedFiles() {
  return {ConditionsFile(1),       ConditionsFile(2),    kDisplaySettingsFile, kSexFile,
          FamilyStrokesFile(0),    FamilyStrokesFile(1), FamilyStrokesFile(2), kDictionaryListFile,
          kConditionTableListFile, kRegisteredNamesFile, kInstructionFile};
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  // Both sexes may use the same dictionary or tables. A repeated name is dropped and the order of
  // first mention stays.
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

bool Exists(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as something standing
  // at the name.
  return ::lstat(path.c_str(), &st) == 0;
}

std::string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  // The folder is only shown in messages, so "." will do when it cannot be determined.
  return error ? std::string(".") : here.string();
}

// The names as lines of at most about 70 columns, each line indented.
std::string NameLines(const std::vector<std::string>& names) {
  std::string text, line;
  for (const std::string& name : names) {
    // The 2 is the gap between names: a line of 60 columns and a name of 9 make 71, so the name
    // starts a new line. A single name wider than 70 still gets a line of its own.
    if (!line.empty() && TextWidth(line) + 2 + TextWidth(name) > 70) {
      text += "  " + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : "  ") + name;
  }
  if (!line.empty()) text += "  " + line + "\n";
  return text;
}

// Copies one file whole, only to a name where nothing stands.
bool CopyWithoutReplacing(const std::string& from, const std::string& to) {
  try {
    // A FileError from the reading or the writing counts as not copied, so that the caller can go
    // on to the next name.
    return PutNewFile(to, ReadFileBytes(from));
  } catch (const FileError&) {
    return false;
  }
}

// Those of the missing names that nothing stands at and the delivered data holds.
std::vector<std::string> Copyable(const std::vector<std::string>& missing,
                                  const DeliveredData& delivered) {
  std::vector<std::string> names;
  // With an empty folder the path below would become "/" and the name, which points at the root
  // directory.
  if (delivered.folder.empty()) return names;
  for (const std::string& name : missing) {
    if (!Exists(name) && IsRegularFile(delivered.folder + "/" + name)) names.push_back(name);
  }
  return names;
}

}  // namespace

std::vector<std::string> RequiredWorkFiles() {
  std::vector<std::string> names = FixedFiles();
  for (int sex : {1, 2}) {
    NamingConditions conditions;
    try {
      conditions = LoadConditions(sex);
    } catch (const FileError&) {
      // What this sex needs beyond the fixed files cannot be told without its conditions. The
      // conditions file itself is on the list already.
      continue;
    }
    if (IsSafeDictionaryName(conditions.dictionaryName)) {
      AddOnce(names, DictionaryFileFor(conditions.dictionaryName));
    }
    if (conditions.conditionTableFile != kTestTableFile) {
      for (int category = 0; category < kCategoryCount; ++category) {
        AddOnce(names, CategoryFile(category, conditions.conditionTableFile));
      }
    }
  }
  return names;
}

std::vector<std::string> MissingWorkFiles() {
  std::vector<std::string> missing;
  for (const std::string& name : RequiredWorkFiles()) {
    // A folder with a required name also counts as missing, which is how a missing name can still
    // exist.
    if (!IsRegularFile(name)) missing.push_back(name);
  }
  return missing;
}

std::string MissingFilesMessage(const std::vector<std::string>& missing,
                                const std::string& workFolder, const DeliveredData& delivered) {
  std::vector<std::string> deliverable, others, blocked;
  for (const std::string& name : missing) {
    // A blocked name is also sorted into one of the other two lists, which between them hold all
    // the missing names.
    if (Exists(name)) blocked.push_back(name);
    if (!delivered.folder.empty() && IsRegularFile(delivered.folder + "/" + name)) {
      deliverable.push_back(name);
    } else {
      others.push_back(name);
    }
  }
  std::string text = "作業フォルダ " + workFolder + " に、作業に要る次のファイルがありません。\n";
  text += NameLines(missing);
  if (!blocked.empty()) {
    text +=
        "次の名前には、ファイルでないもの（フォルダなど）があります。別の名前に移して下さい。\n";
    text += NameLines(blocked);
  }
  if (!deliverable.empty()) {
    text += "配布のデータ " + delivered.folder + " にあるもの";
    // An example is named only when the delivered data covers some of the files but not all.
    if (!others.empty()) text += "（" + deliverable.front() + " など）";
    text += "は、" + delivered.command +
            " で作業を開くとコピーするか尋ねますので、１と答えて下さい\n"
            "（今あるファイルは書き換えません）。手で、そのフォルダから作業フォルダへコピーしても"
            "かまいません。\n";
  }
  if (!others.empty()) {
    // The first text is for the case that no delivered folder is known. With a folder, the files
    // it lacks are introduced by one example.
    text += deliverable.empty() && delivered.folder.empty()
                ? "配布のデータが見つかりません。"
                : "配布のデータにないもの（" + others.front() + " など）は、";
    text += "作業フォルダのバックアップから戻して下さい。\n";
  }
  return text;
}

MissingWorkFilesError::MissingWorkFilesError(const std::vector<std::string>& missing,
                                             const std::string& workFolder,
                                             const DeliveredData& delivered)
    : FileError(missing.empty() ? std::string() : missing.front(),
                MissingFilesMessage(missing, workFolder, delivered), WholeMessage{}) {}

void CheckWorkFiles(const DeliveredData& delivered) {
  const std::vector<std::string> missing = MissingWorkFiles();
  if (!missing.empty()) throw MissingWorkFilesError(missing, CurrentFolder(), delivered);
}

std::vector<std::string> CopyDeliveredFiles(const std::string& folder,
                                            const std::vector<std::string>& names) {
  std::vector<std::string> copied;
  for (const std::string& name : names) {
    // Checked again for each name, since the folder may have changed after the list was made.
    if (Exists(name) || !IsRegularFile(folder + "/" + name)) continue;
    if (CopyWithoutReplacing(folder + "/" + name, name)) copied.push_back(name);
  }
  return copied;
}

int OfferMissingFiles(std::istream& in, std::ostream& copiedOut, std::ostream& talk,
                      const DeliveredData& delivered) {
  std::vector<std::string> missing = MissingWorkFiles();
  if (missing.empty()) return 0;
  std::vector<std::string> deliverable = Copyable(missing, delivered);
  const std::string folder = CurrentFolder();
  if (!deliverable.empty()) {
    talk << "作業フォルダ " << folder << " に、作業に要る次のファイルがありません。\n"
         << NameLines(missing) << "配布のデータ " << delivered.folder << " から、";
    talk << (deliverable.size() == missing.size() ? "これらを" : "そこにある次のファイルを")
         << "コピーしますか（今あるファイルは書き換えません）。\n";
    // The second list is needed only when it differs from the first: with five files missing and
    // three on offer, those three are named.
    if (deliverable.size() != missing.size()) talk << NameLines(deliverable);
    talk << "コピーするなら１を、しないなら何も打たないでリターンして下さい。" << std::flush;
    std::string answer;
    // The end of the input counts as an empty answer, so nothing is copied without a typed 1.
    if (!std::getline(in, answer)) answer.clear();
    talk << "\n";
    if (Console::ParseNumber(answer) == 1.0) {
      // A conditions file copied back may name further files: those are copied too.
      while (!deliverable.empty()) {
        const std::vector<std::string> copied = CopyDeliveredFiles(delivered.folder, deliverable);
        for (const std::string& name : deliverable) {
          if (std::find(copied.begin(), copied.end(), name) != copied.end()) {
            copiedOut << name << " を配布のデータからコピーしました。\n";
          } else {
            talk << name << " はコピーできませんでした。\n";
          }
        }
        // Without this stop, names that cannot be copied would be offered again endlessly.
        if (copied.empty()) break;
        // The required files are worked out anew here, so a conditions file copied in this round
        // can add its dictionary and tables to the next. A name that failed comes up again as long
        // as other copies succeed.
        deliverable = Copyable(MissingWorkFiles(), delivered);
      }
      copiedOut << std::flush;
    }
    // The folder itself decides the result, not the count of copies. After a refusal the list is
    // normally the same as before.
    missing = MissingWorkFiles();
    if (missing.empty()) return 0;
  }
  talk << MissingFilesMessage(missing, folder, delivered) << std::flush;
  return 2;
}

}  // namespace km
