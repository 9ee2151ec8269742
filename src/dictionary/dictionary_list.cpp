#include "dictionary/dictionary_list.h"

#include <algorithm>

#include "console/codec.h"
#include "console/files.h"
#include "settings/settings.h"

namespace km {
namespace {

// Every item of every line of 辞書.DAT, empty names included, in file order.
std::vector<std::string> ReadAllNames() {
  QuotedReader reader = QuotedReader::Open(kDictionaryListFile);
  std::vector<std::string> names;
  while (!reader.EndOfFile()) {
    for (std::string& item : reader.ReadLineItems()) names.push_back(std::move(item));
  }
  return names;
}

}  // namespace

std::optional<std::string> DictionaryNameProblem(std::string_view name) {
  if (name.empty()) return "辞書の名前が空です。";
  if (!IsSafeDictionaryName(name)) {
    return "辞書の名前に「/」「\\」「..」や制御文字は使えません。";
  }
  if (name.find('"') != std::string_view::npos) return "辞書の名前に「\"」は使えません。";
  if (!IsSjisEncodable(name)) return "辞書の名前に使えない文字があります。";
  return std::nullopt;
}

std::vector<std::string> ReadDictionaryList() {
  std::vector<std::string> names = ReadAllNames();
  names.erase(std::find(names.begin(), names.end(), std::string()), names.end());
  return names;
}

void AppendDictionaryName(std::string_view name) {
  if (std::optional<std::string> problem = DictionaryNameProblem(name)) {
    throw FileError(kDictionaryListFile, "に名前を書けません。" + *problem);
  }
  std::string bytes = ReadFileBytes(kDictionaryListFile);
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  bytes += EncodeLines({QuotedLine().Text(name).str()});
  RewriteFileAtomic(kDictionaryListFile, bytes);
}

bool RemoveDictionaryName(int position) {
  const std::vector<std::string> listed = ReadDictionaryList();
  if (position < 1 || position > static_cast<int>(listed.size())) return false;
  const std::string& removed = listed[position - 1];
  std::vector<std::string> lines;
  for (const std::string& name : ReadAllNames()) {
    if (name != removed) lines.push_back(QuotedLine().Text(name).str());
  }
  WriteTextFile(kScratchListFile, lines);
  CopyFileAtomic(kScratchListFile, kDictionaryListFile);
  return true;
}

}  // namespace km
