#include "readings/names_file.h"

#include <algorithm>

#include "console/codec.h"
#include "console/files.h"
#include "console/kana.h"

namespace km {
namespace {

// The code point of one UTF-8 character; 0 when it is not exactly one valid character.
char32_t CodePoint(std::string_view ch) {
  if (ch.empty()) return 0;
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(ch[i]); };
  if (b(0) < 0x80) return ch.size() == 1 ? b(0) : 0;
  std::size_t length = b(0) >= 0xF0 ? 4 : b(0) >= 0xE0 ? 3 : b(0) >= 0xC0 ? 2 : 0;
  if (length == 0 || ch.size() != length) return 0;
  char32_t cp = b(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  return cp;
}

const std::vector<RealName> kNoNames;

// A writing of one to three name characters, 々 never first.
bool IsWriting(std::string_view text) {
  const std::vector<std::string> chars = Characters(text);
  if (chars.empty() || chars.size() > 3 || chars[0] == kRepeatMark) return false;
  for (const std::string& ch : chars) {
    if (!IsNameCharacter(ch)) return false;
  }
  return true;
}

long long NumberItem(QuotedReader& reader, const std::string& item, const char* what) {
  if (item.empty()) reader.Fail(std::string(what) + "がありません。");
  long long n = 0;
  for (char c : item) {
    if (c < '0' || c > '9' || n > 100000000)
      reader.Fail(std::string(what) + "が数ではありません: " + item);
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

bool IsNameCharacter(std::string_view utf8Char) {
  const char32_t cp = CodePoint(utf8Char);
  return cp == 0x3005 || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

NamesFile NamesFile::Load(const std::string& path) { return FromBytes(path, ReadFileBytes(path)); }

NamesFile NamesFile::FromBytes(const std::string& name, std::string sjisBytes) {
  const auto byteCount = static_cast<long long>(sjisBytes.size());
  QuotedReader reader = QuotedReader::FromBytes(name, std::move(sjisBytes));
  NamesFile file;
  if (reader.EndOfFile()) throw FileError(name, "が空です（項目がありません）。");
  const std::vector<std::string> head = reader.ReadLineItems();
  if (head.size() != 3 || head[0] != "NAMAE") {
    reader.Fail("最初の行は \"NAMAE\",漢字の行数,読みの行数 でなければなりません。");
  }
  const long long kanjiLines = NumberItem(reader, head[1], "漢字の行数");
  const long long readingLines = NumberItem(reader, head[2], "読みの行数");

  for (long long i = 0; i < kanjiLines; ++i) {
    if (reader.EndOfFile()) reader.Fail("漢字の行が足りません（ファイルがそこで終わっています）。");
    const std::vector<std::string> items = reader.ReadLineItems();
    if (items.size() != 2) reader.Fail("漢字の行は漢字と使われた数の２項目です。");
    if (CharCount(items[0]) != 1 || !IsNameCharacter(items[0])) {
      reader.Fail("漢字ではありません: " + items[0]);
    }
    const long long count = NumberItem(reader, items[1], "使われた数");
    if (!file.useCounts_.emplace(items[0], static_cast<int>(count)).second) {
      reader.Fail("同じ漢字が２度あります: " + items[0]);
    }
  }
  // Room for the readings the count promises, but never for more lines than the bytes
  // can hold (a reading line takes ten bytes at least): a wrong count must not cost more.
  file.readings_.reserve(static_cast<std::size_t>(std::min(readingLines, byteCount / 10)));
  for (long long i = 0; i < readingLines; ++i) {
    if (reader.EndOfFile()) reader.Fail("読みの行が足りません（ファイルがそこで終わっています）。");
    const std::vector<std::string> items = reader.ReadLineItems();
    if (items.size() < 3 || items.size() % 2 == 0) {
      reader.Fail("読みの行は読みと、書き方と性別の組です。");
    }
    const std::optional<std::string> reading = ToHalfWidthKatakana(items[0]);
    if (!reading || *reading != items[0])
      reader.Fail("読みが半角カタカナではありません: " + items[0]);
    std::vector<RealName> names;
    for (std::size_t k = 1; k < items.size(); k += 2) {
      if (!IsWriting(items[k])) reader.Fail("名前の書き方ではありません: " + items[k]);
      const long long sex = NumberItem(reader, items[k + 1], "性別");
      if (sex > 2) reader.Fail("性別は 0、1、2 のどれかです: " + items[k + 1]);
      names.push_back({items[k], static_cast<NameSex>(sex)});
    }
    if (!file.readings_.emplace(*reading, std::move(names)).second) {
      reader.Fail("同じ読みが２度あります: " + items[0]);
    }
  }
  if (!reader.EndOfFile()) reader.Fail("最初の行の数より多くの行があります。");
  return file;
}

const std::vector<RealName>& NamesFile::Writings(std::string_view reading) const {
  const auto it = readings_.find(std::string(reading));
  return it == readings_.end() ? kNoNames : it->second;
}

int NamesFile::UseCount(std::string_view kanji) const {
  const auto it = useCounts_.find(std::string(kanji));
  return it == useCounts_.end() ? 0 : it->second;
}

std::vector<std::string> NamesFile::Readings() const {
  std::vector<std::string> all;
  all.reserve(readings_.size());
  for (const auto& [reading, names] : readings_) all.push_back(reading);
  return all;
}

}  // namespace km
