// Reads the files of a work folder through the modules of the suite that own them and
// writes them again into another folder, so that a test can compare, byte for byte, what
// the suite writes with what it was given (the delivered files of the data generator).
//
//   km_work_files FROM_DIR TO_DIR
//
// Every file it knows and finds in FROM_DIR is read and written; one line a file names it
// and what was read.  Exits 1 with a message when a file cannot be read.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "console/files.h"
#include "evaluation/category_file.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace fs = std::filesystem;

namespace {

struct Copy {
  std::string file;
  // Reads the file in the current directory; returns the writing of what was read (into
  // the current directory then) and a short account of it.
  std::function<std::pair<std::function<void()>, std::string>()> read;
};

std::string Join(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

std::vector<Copy> Copies(const fs::path& from) {
  using namespace km;
  std::vector<Copy> copies;
  for (int sex : {1, 2}) {
    copies.push_back({ConditionsFile(sex), [sex] {
                        const NamingConditions c = LoadConditions(sex);
                        return std::pair{
                            std::function<void()>([sex, c] { SaveConditions(sex, c); }),
                            c.dictionaryName + " " + c.conditionTableFile};
                      }});
  }
  copies.push_back({kDisplaySettingsFile, [] {
                      const DisplaySettings d = LoadDisplaySettings();
                      return std::pair{std::function<void()>([d] { SaveDisplaySettings(d); }),
                                       std::to_string(d.displaySpeed)};
                    }});
  copies.push_back(
      {kSexFile, [] {
         const int sex = LoadSex();
         return std::pair{std::function<void()>([sex] { SaveSex(sex); }), std::to_string(sex)};
       }});
  copies.push_back({kDictionaryListFile, [] {
                      const std::vector<std::string> names = LoadDictionaryList();
                      return std::pair{
                          std::function<void()>([names] { SaveDictionaryList(names); }),
                          std::to_string(names.size()) + " names"};
                    }});
  copies.push_back({kConditionTableListFile, [] {
                      const std::vector<ConditionTableListEntry> tables = LoadConditionTableList();
                      return std::pair{
                          std::function<void()>([tables] { SaveConditionTableList(tables); }),
                          std::to_string(tables.size()) + " tables"};
                    }});
  for (int i = 0; i < 3; ++i) {
    copies.push_back({FamilyStrokesFile(i), [i] {
                        const std::array<int, kStrokeKinds> s = LoadAllFamilyStrokes(i);
                        return std::pair{std::function<void()>([i, s] { SaveFamilyStrokes(i, s); }),
                                         Join({s.begin(), s.end()})};
                      }});
  }
  for (int digit = 0; digit <= 9; ++digit) {
    for (int category = 0; category < kCategoryCount; ++category) {
      const std::string file = CategoryFile(category, std::to_string(digit) + ".RND");
      if (!fs::exists(from / file)) continue;
      copies.push_back({file, [file] {
                          const std::vector<int> numbers = LoadCategoryNumbers(file);
                          return std::pair{std::function<void()>([file, numbers] {
                                             SaveCategoryNumbers(file, numbers);
                                           }),
                                           Join(numbers)};
                        }});
    }
  }
  copies.push_back({kRegisteredNamesFile, [] {
                      const RegisteredNames names = ReadRegisteredNames();
                      return std::pair{
                          std::function<void()>([names] { WriteRegisteredNames(names); }),
                          "\"" + names.first + "\" \"" + names.second + "\""};
                    }});
  copies.push_back({kInstructionFile, [] {
                      const int instruction = ReadInstruction();
                      return std::pair{
                          std::function<void()>([instruction] { WriteInstruction(instruction); }),
                          std::to_string(instruction)};
                    }});
  return copies;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: km_work_files FROM_DIR TO_DIR\n";
    return 2;
  }
  const fs::path from = fs::absolute(argv[1]);
  const fs::path to = fs::absolute(argv[2]);
  try {
    for (const Copy& copy : Copies(from)) {
      if (!fs::exists(from / copy.file)) continue;
      fs::current_path(from);
      const auto [write, account] = copy.read();
      fs::current_path(to);
      write();
      std::cout << copy.file << ": " << account << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
