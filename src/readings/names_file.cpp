/*
 * Parses a table of given names from Shift_JIS bytes and answers lookups by reading and by kanji.
 * FromBytes takes the lines in file order, the header's counts saying how many kanji lines follow
 * and then how many reading lines. Kanji lines go into a map at once, while a reading line leaves
 * just byte offsets and a slot in a hash table. Writings turns its argument into Shift_JIS, finds
 * the line through Probe and has Decode read it, so a bad writing surfaces there or in
 * CheckEveryLine, not while loading.
 */
#include "readings/names_file.h"

#include <algorithm>
#include <limits>

#include "console/codec.h"
#include "console/files.h"

namespace km {
namespace {

constexpr char kDosEof = '\x1A';  // old files may end with Ctrl-Z
constexpr int kLayout = 2;

// The code point of one UTF-8 character; 0 when it is not exactly one valid character.
char32_t CodePoint(std::string_view ch) {
  if (ch.empty()) return 0;
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(ch[i]); };
  if (b(0) < 0x80) return ch.size() == 1 ? b(0) : 0;
  // The lead byte gives the length; a continuation byte in its place (0x80 to 0xBF) gives 0 and is
  // refused. For 々, E3 80 85, the length is 3, 0xE3 & 0x0F leaves 3, and two steps of six bits
  // make 0x3005.
  std::size_t length = b(0) >= 0xF0 ? 4 : b(0) >= 0xE0 ? 3 : b(0) >= 0xC0 ? 2 : 0;
  if (length == 0 || ch.size() != length) return 0;
  char32_t cp = b(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  return cp;
}

// Half-width katakana in Shift_JIS: one byte each, 0xA6 (ｦ) to 0xDF (ﾟ).
bool IsHalfWidthKatakanaBytes(std::string_view sjis) {
  if (sjis.empty()) return false;
  for (char c : sjis) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0xA6 || b > 0xDF) return false;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Half-width katakana bytes (0xA1..0xDF) as UTF-8 (U+FF61..U+FF9F), without the codec.
std::string KatakanaUtf8(std::string_view sjis) {
  // The bytes must have been checked before, for the sum is taken without a test. ﾄ is 0xC4:
  // 0xFF61 + 0x23 is 0xFF84, written as EF BE 84.
  std::string out;
  out.reserve(sjis.size() * 3);
  for (char c : sjis) {
    const unsigned cp = 0xFF61 + (static_cast<unsigned char>(c) - 0xA1);
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// FNV-1a over the bytes: readings are short, and the table needs no more.
uint32_t Hash(std::string_view bytes) {
  uint32_t h = 2166136261u;
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// The items of one line of the file, read one after the other.  The file is written by
// the data generator in one strict form: quoted texts and decimal numbers, separated by
// commas.  (No byte of a double-byte Shift_JIS character is a comma or a quote.)
class Items {
 public:
  Items(std::string_view line, const std::string& file, uint32_t number)
      : line_(line), file_(file), number_(number) {}

  bool Done() {
    SkipBlanks();
    return pos_ >= line_.size();
  }
  // The Shift_JIS bytes of a quoted item.
  std::string_view Text(std::string_view what) {
    SkipBlanks();
    if (pos_ >= line_.size()) Fail(std::string(what) + "がありません。");
    if (line_[pos_] != '"') Fail(std::string(what) + "が \" で囲まれていません。");
    const std::size_t close = line_.find('"', pos_ + 1);
    if (close == std::string_view::npos) Fail("閉じる \" がありません。");
    const std::string_view text = line_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    EndItem();
    // The view points into the line itself, not into a copy; FromBytes relies on this to work out
    // the key's offset.
    return text;
  }
  long long Number(std::string_view what, long long most) {
    SkipBlanks();
    const std::size_t end = std::min(line_.find(',', pos_), line_.size());
    std::size_t last = end;
    while (last > pos_ && IsBlank(line_[last - 1])) --last;
    const std::string_view item = line_.substr(pos_, last - pos_);
    if (item.empty()) Fail(std::string(what) + "がありません。");
    long long n = 0;
    for (char c : item) {
      // Testing n before each multiplication keeps it from overflowing: with the largest limit
      // used, 100000000, n * 10 + 9 can reach 1000000009 at most. A sign, or a blank between
      // digits, is refused as well.
      if (c < '0' || c > '9' || n > most) {
        Fail(std::string(what) + "が数ではありません: " + SjisToUtf8(item));
      }
      n = n * 10 + (c - '0');
    }
    if (n > most) Fail(std::string(what) + "が大きすぎます: " + SjisToUtf8(item));
    pos_ = end;
    EndItem();
    return n;
  }
  // Where the next item begins.
  std::size_t position() const { return pos_; }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw FileError(file_, "の " + std::to_string(number_) + " 行目: " + problem);
  }

 private:
  void SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  }
  // After an item: the end of the line, or a comma and another item.
  void EndItem() {
    SkipBlanks();
    if (pos_ >= line_.size()) return;
    if (line_[pos_] != ',') Fail("項目の後に , がありません。");
    ++pos_;
    SkipBlanks();
    // A comma promises another item, so a trailing one fails here; otherwise Done would take the
    // line for complete.
    if (pos_ >= line_.size()) Fail("行が , で終わっています。");
  }

  std::string_view line_;
  const std::string& file_;
  uint32_t number_;
  std::size_t pos_ = 0;
};

// The lines of the bytes one after the other (CR LF, or LF alone).
class Lines {
 public:
  explicit Lines(std::string_view bytes) : bytes_(bytes) {}
  bool Next(std::string_view& line) {
    // A final line end opens no further line: "a\nb\n" gives two. number_ stays put when nothing
    // is left, so the errors about lacking lines name the last line read.
    if (pos_ >= bytes_.size()) return false;
    const std::size_t end = std::min(bytes_.find('\n', pos_), bytes_.size());
    std::size_t last = end;
    if (last > pos_ && bytes_[last - 1] == '\r') --last;
    line = bytes_.substr(pos_, last - pos_);
    lineStart_ = pos_;
    pos_ = end + 1;
    ++number_;
    return true;
  }
  // True when only blank space and line ends remain.
  bool OnlyBlankLeft() const {
    for (std::size_t i = pos_; i < bytes_.size(); ++i) {
      if (!IsBlank(bytes_[i]) && bytes_[i] != '\r' && bytes_[i] != '\n') return false;
    }
    return true;
  }
  uint32_t number() const { return number_; }
  std::size_t lineStart() const { return lineStart_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t lineStart_ = 0;
  uint32_t number_ = 0;
};

// Small enough that each count fits an int after the casts below; it also caps the line counts of
// the header.
constexpr long long kMostNames = 100000000;

// The calls must stand in the order of the items on the line, since each moves on past its own.
// The kanji comes back through the second argument, to be the map's key.
KanjiFacts ReadKanjiLine(Items& items, std::string& kanji) {
  kanji = SjisToUtf8(items.Text("漢字"));
  if (CharCount(kanji) != 1 || !IsNameCharacter(kanji)) items.Fail("漢字ではありません: " + kanji);
  KanjiFacts facts;
  facts.use = static_cast<int>(items.Number("使われた数", kMostNames));
  facts.boys = static_cast<int>(items.Number("男の子の名前の数", kMostNames));
  facts.girls = static_cast<int>(items.Number("女の子の名前の数", kMostNames));
  facts.legal = items.Number("名前に使える字の印", 1) == 1;
  facts.avoided = items.Number("避ける字の印", 1) == 1;
  while (!items.Done()) {
    const std::string_view reading = items.Text("読み");
    if (!IsHalfWidthKatakanaBytes(reading)) {
      items.Fail("読みが半角カタカナではありません: " + SjisToUtf8(reading));
    }
    ReadingUse use;
    use.reading = KatakanaUtf8(reading);
    use.boys = static_cast<int>(items.Number("その読みの男の子の名前の数", kMostNames));
    use.girls = static_cast<int>(items.Number("その読みの女の子の名前の数", kMostNames));
    facts.readings.push_back(std::move(use));
  }
  return facts;
}

}  // namespace

OldNamesLayout::OldNamesLayout(const std::string& file)
    : FileError(file, "は以前の形式の名前のファイルです。配布されたデータの新しい " +
                          std::string(kNamesFile) +
                          " に取り替えて下さい。このファイルに候補表や設定は入っていません。") {}

bool IsNameCharacter(std::string_view utf8Char) {
  const char32_t cp = CodePoint(utf8Char);
  // CodePoint gives 0 for empty text or several characters, and 0 lies in none of these ranges.
  return cp == 0x3005 || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool IsNameWriting(std::string_view text) {
  const std::vector<std::string> chars = Characters(text);
  if (chars.empty() || chars.size() > 3 || chars[0] == kRepeatMark) return false;
  for (const std::string& ch : chars) {
    if (!IsNameCharacter(ch)) return false;
  }
  return true;
}

NamesFile NamesFile::Load(const std::string& path) { return FromBytes(path, ReadFileBytes(path)); }

NamesFile NamesFile::FromBytes(const std::string& name, std::string sjisBytes) {
  // The cut comes before the size test and the indexing, so bytes after the mark count for
  // nothing. 0x1A is not a second byte in Shift_JIS, so no character is split.
  const std::size_t eof = sjisBytes.find(kDosEof);
  if (eof != std::string::npos) sjisBytes.resize(eof);
  if (sjisBytes.size() > std::numeric_limits<uint32_t>::max()) {
    throw FileError(name, "が大きすぎます。");
  }
  NamesFile file;
  file.name_ = name;
  // The bytes move to their final place before a view of them is taken; an earlier view could
  // dangle, since moving a short string relocates its characters.
  file.bytes_ = std::make_shared<const std::string>(std::move(sjisBytes));
  const std::string_view bytes = *file.bytes_;
  Lines lines(bytes);
  std::string_view line;
  if (Lines(bytes).OnlyBlankLeft() || !lines.Next(line)) {
    throw FileError(name, "が空です（項目がありません）。");
  }

  Items head(line, name, lines.number());
  if (head.Text("最初の項目") != "NAMAE") {
    head.Fail("最初の行は \"NAMAE\",2,漢字の行数,読みの行数 でなければなりません。");
  }
  // Two numbers mark the layout before and three the present one, whose first must be 2. The loop
  // stops at four, so "NAMAE",2,0,0,0 is read far enough to be refused.
  std::vector<long long> counts;
  while (!head.Done() && counts.size() < 4) counts.push_back(head.Number("行数", kMostNames));
  if (counts.size() == 2 && head.Done()) throw OldNamesLayout(name);
  if (counts.size() != 3 || !head.Done() || counts[0] != kLayout) {
    head.Fail("最初の行は \"NAMAE\",2,漢字の行数,読みの行数 でなければなりません。");
  }
  const long long kanjiLines = counts[1];
  const long long readingLines = counts[2];

  for (long long i = 0; i < kanjiLines; ++i) {
    if (!lines.Next(line)) {
      throw FileError(name, "の " + std::to_string(lines.number()) +
                                " 行目: 漢字の行が足りません（ファイルがそこで終わっています）。");
    }
    Items items(line, name, lines.number());
    std::string kanji;
    KanjiFacts facts = ReadKanjiLine(items, kanji);
    if (!file.kanji_.emplace(kanji, std::move(facts)).second) {
      items.Fail("同じ漢字が２度あります: " + kanji);
    }
  }
  // Room for the readings the count promises, but never for more lines than the bytes
  // can hold (a reading line takes ten bytes at least): a wrong count must not cost more.
  const auto room = static_cast<std::size_t>(
      std::min<long long>(readingLines, static_cast<long long>(bytes.size() / 10)));
  file.lines_.reserve(room);
  // Probe needs a power of two, and twice the room keeps half the slots empty. In a file of 1000
  // bytes that claims 99999999 lines, room is 100 and the table gets 256 slots.
  std::size_t size = 16;
  while (size < 2 * room) size *= 2;
  file.slots_.assign(size, 0);
  for (long long i = 0; i < readingLines; ++i) {
    if (!lines.Next(line)) {
      throw FileError(name, "の " + std::to_string(lines.number()) +
                                " 行目: 読みの行が足りません（ファイルがそこで終わっています）。");
    }
    Items items(line, name, lines.number());
    const std::string_view reading = items.Text("読み");
    if (!IsHalfWidthKatakanaBytes(reading)) {
      items.Fail("読みが半角カタカナではありません: " + SjisToUtf8(reading));
    }
    if (items.Done()) items.Fail("読みの行は読みと、書き方と性別と今の名前の印の組です。");
    // Growing must come before the search below, because a slot found in the old table means
    // nothing in the new one. With 128 slots, the 65th line doubles them.
    if (file.lines_.size() * 2 >= file.slots_.size()) {
      // More lines than the room made: the table grows.
      std::vector<uint32_t> slots(file.slots_.size() * 2, 0);
      for (std::size_t l = 0; l < file.lines_.size(); ++l) {
        slots[file.Probe(slots, file.KeyOf(file.lines_[l]))] = static_cast<uint32_t>(l + 1);
      }
      file.slots_ = std::move(slots);
    }
    const std::size_t at = file.Probe(file.slots_, reading);
    if (file.slots_[at] != 0) items.Fail("同じ読みが２度あります: " + SjisToUtf8(reading));
    Line entry;
    entry.key = static_cast<uint32_t>(reading.data() - bytes.data());
    entry.keyLength = static_cast<uint32_t>(reading.size());
    // position() is already past the comma after the reading. In "ﾕｲ","結",2,0 the key is at 1 with
    // length 2, and begin is 5, where Decode starts.
    entry.begin = static_cast<uint32_t>(lines.lineStart() + items.position());
    entry.end = static_cast<uint32_t>(lines.lineStart() + line.size());
    entry.number = lines.number();
    file.lines_.push_back(entry);
    file.slots_[at] = static_cast<uint32_t>(file.lines_.size());
  }
  if (!lines.OnlyBlankLeft()) {
    // Next is called for its count alone, so that the error names the line after the last one
    // announced.
    lines.Next(line);
    throw FileError(name, "の " + std::to_string(lines.number()) +
                              " 行目: 最初の行の数より多くの行があります。");
  }
  return file;
}

std::vector<RealName> NamesFile::Decode(const Line& line) const {
  // The view starts after the reading, yet the line's number in the file goes with it, so errors
  // name the same line as those found while loading.
  Items items(std::string_view(*bytes_).substr(line.begin, line.end - line.begin), name_,
              line.number);
  std::vector<RealName> names;
  while (!items.Done()) {
    RealName name;
    name.writing = SjisToUtf8(items.Text("書き方"));
    if (!IsNameWriting(name.writing)) items.Fail("名前の書き方ではありません: " + name.writing);
    name.sex = static_cast<NameSex>(items.Number("性別（0、1、2 のどれか）", 2));
    name.today = items.Number("今の名前の印（0 か 1）", 1) == 1;
    names.push_back(std::move(name));
  }
  return names;
}

std::size_t NamesFile::Probe(const std::vector<uint32_t>& slots,
                             std::string_view sjisReading) const {
  // Linear probing, with the mask wrapping from the last slot to the first: after slot 15 of 16
  // comes 0. The search ends because FromBytes keeps empty slots; in a full table a reading not
  // listed would loop forever.
  const std::size_t mask = slots.size() - 1;
  std::size_t at = Hash(sjisReading) & mask;
  while (slots[at] != 0 && KeyOf(lines_[slots[at] - 1]) != sjisReading) at = (at + 1) & mask;
  return at;
}

const NamesFile::Line* NamesFile::Find(std::string_view sjisReading) const {
  // A default-made object has no table, and the mask of size 0 would be all ones.
  if (slots_.empty()) return nullptr;
  const uint32_t slot = slots_[Probe(slots_, sjisReading)];
  return slot != 0 ? &lines_[slot - 1] : nullptr;
}

std::vector<RealName> NamesFile::Writings(std::string_view reading) const {
  if (lines_.empty()) return {};
  // A reading that Shift_JIS cannot express cannot be in the file, so it gives an empty list
  // rather than an error. ゆい can be converted but matches no key, as keys are half-width katakana.
  const std::optional<std::string> sjis = Utf8ToSjis(reading);
  if (!sjis) return {};
  const Line* line = Find(*sjis);
  return line ? Decode(*line) : std::vector<RealName>{};
}

const KanjiFacts* NamesFile::Kanji(std::string_view kanji) const {
  // The pointer returned leads into this object's own map, so it must not be used after the object
  // is gone.
  const auto it = kanji_.find(std::string(kanji));
  return it == kanji_.end() ? nullptr : &it->second;
}

int NamesFile::UseCount(std::string_view kanji) const {
  const KanjiFacts* facts = Kanji(kanji);
  // 0 stands both for a kanji not listed and for one listed with a count of 0; Kanji tells them
  // apart.
  return facts ? facts->use : 0;
}

std::vector<std::string> NamesFile::Readings() const {
  std::vector<std::string> all;
  all.reserve(lines_.size());
  for (const Line& line : lines_) all.push_back(SjisToUtf8(KeyOf(line)));
  return all;
}

void NamesFile::CheckEveryLine() const {
  // The decoded names are dropped; the call is made for the exception a bad line throws.
  for (const Line& line : lines_) Decode(line);
}

}  // namespace km
