#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <utility>

#include "console/codec.h"

namespace km {

std::string SystemErrorText(int err) {
  switch (err) {
    case ENOENT:
      return "見つかりません";
    case EACCES:
    case EPERM:
      return "使う権限がありません";
    case ENOSPC:
    case EDQUOT:
      return "ディスクに空きがありません";
    case EROFS:
      return "読み取り専用の場所にあります";
    case EISDIR:
      return "ディレクトリです";
    case ENOTDIR:
      return "途中の名前がディレクトリではありません";
    case ENAMETOOLONG:
      return "名前が長すぎます";
    case ELOOP:
      return "リンクになっています。リンクの先には書きません";
    default:
      return std::strerror(err);
  }
}

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the result (a delayed write error shows here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

FileError::FileError(std::string file, const std::string& problem)
    : std::runtime_error("ファイル " + file + " " + problem), file_(std::move(file)) {}

FileError::FileError(std::string file, const std::string& message, WholeMessage)
    : std::runtime_error(message), file_(std::move(file)) {}

int OpenFile(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAllBytes(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = offset < 0 ? ::write(fd, bytes.data() + done, bytes.size() - done)
                                 : ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                            offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void DeleteFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw FileError(path, "を削除できません（" + SystemErrorText(errno) + "）。");
  }
}

std::string ReadFileBytes(const std::string& path, Links links) {
  Fd fd(OpenFile(path, O_RDONLY | (links == Links::kRefuse ? O_NOFOLLOW : 0)));
  if (fd.get() < 0) {
    if (errno == ENOENT) throw FileError(path, "が見つかりません。");
    if (errno == ELOOP && links == Links::kRefuse) throw FileError(path, "はリンクです。");
    throw FileError(path, "を読めません（" + SystemErrorText(errno) + "）。");
  }
  struct stat st {};
  const bool stated = ::fstat(fd.get(), &st) == 0;
  if (stated && S_ISDIR(st.st_mode)) {
    throw FileError(path, "はディレクトリで、ファイルではありません。");
  }
  std::string bytes;
  // Room for the whole file at once: a large file is not copied again as it grows.
  if (stated && S_ISREG(st.st_mode) && st.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, "を読めません（" + SystemErrorText(errno) + "）。");
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

namespace {

// The directory part of a path ("." for a name alone) and the name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

constexpr std::size_t kTempSuffixLength = 12;

// Twelve letters and digits no other process can guess (getrandom; the clock and the
// process number when the system gives no random bytes).
std::string RandomSuffix() {
  static const char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  unsigned char bytes[kTempSuffixLength];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    unsigned long long x = static_cast<unsigned long long>(ts.tv_nsec) ^
                           (static_cast<unsigned long long>(::getpid()) << 32) ^
                           reinterpret_cast<std::uintptr_t>(&ts);
    for (unsigned char& b : bytes) {
      x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      b = static_cast<unsigned char>(x >> 56);
    }
  }
  std::string suffix;
  for (unsigned char b : bytes) suffix += kChars[b % 36];
  return suffix;
}

// Creates a new temporary file beside path, exclusively and without following a link:
// nothing planted at its name is opened.  The descriptor and the name; -1 with errno.
std::pair<int, std::string> CreateTemporary(const std::string& path, mode_t mode) {
  const std::string base = SplitPath(path).second;
  const std::string prefix = path.substr(0, path.size() - base.size());  // up to the last '/'
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string temp = prefix + "." + base + ".tmp" + RandomSuffix();
    const int fd = OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (fd >= 0 || errno != EEXIST) return {fd, std::move(temp)};
  }
  return {-1, ""};
}

// True when the running user may write the existing file (its permissions, not only
// the folder's: a rename would replace a file the user may not change).
bool MayWrite(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

void RewriteFileAtomic(const std::string& path, std::string_view bytes) {
  auto refuse = [&](int err) {
    throw FileError(path, "に書き込めません（" + SystemErrorText(err) + "）。");
  };
  // The target as it stands, not what a link there points to: the rename replaces the
  // name itself.
  struct stat st;
  const bool existed = ::lstat(path.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode)) {
    throw FileError(path, "はディレクトリで、ファイルではありません。");
  }
  const bool regular = existed && S_ISREG(st.st_mode);
  if (regular && !MayWrite(path)) refuse(errno);  // a read-only file is never replaced

  // Beside the target, so that the rename stays within one file system.
  const std::pair<int, std::string> created =
      CreateTemporary(path, regular ? (st.st_mode & 0666) : 0666);
  if (created.first < 0) refuse(errno);
  Fd fd(created.first);
  const std::string& temp = created.second;
  auto fail = [&](int err) {
    ::unlink(temp.c_str());
    refuse(err);
  };
  if (regular && ::fchmod(fd.get(), st.st_mode & 07777) != 0) fail(errno);  // as it was
  if (!WriteAllBytes(fd.get(), bytes) || ::fsync(fd.get()) != 0) fail(errno);
  if (!fd.Close()) fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) fail(errno);

  // The rename itself lasts only once the directory is on disk.  Some file systems
  // refuse fsync on a directory; the file is in place all the same.
  Fd dirFd(OpenFile(SplitPath(path).first, O_RDONLY | O_DIRECTORY));
  if (dirFd.get() >= 0) ::fsync(dirFd.get());
}

void CheckWritable(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) throw FileError(path, "はディレクトリで、ファイルではありません。");
      if (!MayWrite(path)) {
        throw FileError(path, "に書き込めません（" + SystemErrorText(errno) + "）。");
      }
    } else if (errno != ENOENT) {
      throw FileError(path, "を調べられません（" + SystemErrorText(errno) + "）。");
    }
    // A rewrite creates a file beside it and renames it: the folder must let it.
    const std::string dir = SplitPath(path).first;
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
      throw FileError(path, "に書き込めません（" + SystemErrorText(errno) + "）。");
    }
  }
}

void WriteScratchFile(const std::string& path, std::string_view bytes) {
  // Whatever else stands at the name (a link, a FIFO, an empty directory) goes first, so
  // that nothing planted there is followed or blocks the rewrite.  So does a scratch file
  // the user may not write: it is the suite's own, and replacing it changes no file of
  // the work.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && !(S_ISREG(st.st_mode) && MayWrite(path))) {
    const bool dir = S_ISDIR(st.st_mode);
    if ((dir ? ::rmdir(path.c_str()) : ::unlink(path.c_str())) != 0) {
      throw FileError(
          path, "に書き込めません（" +
                    std::string(dir ? "空でないディレクトリがあります" : SystemErrorText(errno)) +
                    "）。");
    }
  }
  RewriteFileAtomic(path, bytes);
}

namespace {

// True when the name is that of a rewrite's temporary file of this version of the suite:
// ".NAME.tmp" and twelve letters or digits.
bool IsTemporaryName(std::string_view name) {
  const std::size_t tmp = name.rfind(".tmp");
  if (name.size() < 2 || name[0] != '.' || tmp == std::string_view::npos || tmp < 2) return false;
  const std::string_view suffix = name.substr(tmp + 4);
  if (suffix.size() != kTempSuffixLength) return false;
  for (char c : suffix) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// The process number of an earlier version's temporary file name ".NAME.tmpPID"; 0 for
// any other name.
pid_t RewriterOf(std::string_view name) {
  const std::size_t tmp = name.rfind(".tmp");
  if (name.size() < 2 || name[0] != '.' || tmp == std::string_view::npos || tmp < 2) return 0;
  const std::string_view digits = name.substr(tmp + 4);
  if (digits.empty() || digits.size() > 9) return 0;
  pid_t pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

// Removes what stands at the path: a file, a link, a FIFO, an empty directory.
void RemoveEntry(const std::string& path, bool keepRegularFile) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    ::rmdir(path.c_str());  // only an empty one goes
  } else if (!(keepRegularFile && S_ISREG(st.st_mode))) {
    ::unlink(path.c_str());
  }
}

}  // namespace

void RemoveAbandonedRewriteFiles(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  const pid_t self = ::getpid();
  std::vector<std::string> abandoned;
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view name = entry->d_name;
    if (IsTemporaryName(name)) {
      abandoned.emplace_back(name);  // the session's lock is held: no rewrite is under way
      continue;
    }
    const pid_t pid = RewriterOf(name);
    if (pid <= 0) continue;
    if (pid != self && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;  // still running
    abandoned.emplace_back(name);
  }
  ::closedir(d);
  for (const std::string& name : abandoned) RemoveEntry(dir + "/" + name, false);
  // The working files stay on disk; only something else planted at their names goes.
  for (const char* name : kWorkingFileNames) RemoveEntry(dir + "/" + name, true);
}

void CopyFileAtomic(const std::string& from, const std::string& to) {
  RewriteFileAtomic(to, ReadFileBytes(from, Links::kRefuse));
}

bool PutNewFile(const std::string& path, std::string_view bytes, mode_t mode) {
  const std::pair<int, std::string> created = CreateTemporary(path, mode);
  if (created.first < 0) return false;
  Fd fd(created.first);
  const std::string& temp = created.second;
  const bool written = WriteAllBytes(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  // link, unlike rename, fails when anything stands at the name meanwhile.
  const bool placed = fd.Close() && written && ::link(temp.c_str(), path.c_str()) == 0;
  ::unlink(temp.c_str());
  return placed;
}

// ---------------------------------------------------------------------------
// The quoted form: writing.

QuotedLine& QuotedLine::Text(std::string_view utf8) {
  if (utf8.find('"') != std::string_view::npos) {
    throw EncodeError("テキストに \" は使えません: " + std::string(utf8));
  }
  if (utf8.find_first_of("\r\n") != std::string_view::npos) {
    throw EncodeError("テキストに改行は使えません: " + SanitizeUtf8(utf8));
  }
  if (utf8.find('\x1A') != std::string_view::npos) {  // a reader ends the file there
    throw EncodeError("テキストに Ctrl-Z は使えません: " + SanitizeUtf8(utf8));
  }
  if (!items_.empty()) line_ += ',';
  line_ += '"';
  line_ += utf8;
  line_ += '"';
  items_.push_back(Item{false, std::string(utf8), 0});
  return *this;
}

QuotedLine& QuotedLine::Number(long long n) {
  if (!items_.empty()) line_ += ',';
  line_ += std::to_string(n);
  items_.push_back(Item{true, std::to_string(n), n});
  return *this;
}

std::string StoredLine::Items(std::size_t first, std::size_t count) const {
  if (count == 0 || first + count > starts.size()) return "";
  return bytes.substr(starts[first], ends[first + count - 1] - starts[first]);
}

namespace {

// True when the stored item's text gives the value of the item.
bool SameValue(const QuotedLine::Item& item, const std::string& storedText) {
  if (!item.number) return storedText == item.text;
  std::string_view text = storedText;
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return item.value == 0;
  if (text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value == item.value;
}

// One line in Shift_JIS, without its line end.
std::string EncodeLine(const std::string& utf8) {
  std::string bytes = EncodeLines({utf8});
  bytes.resize(bytes.size() - 2);  // the line end
  return bytes;
}

// One item written afresh.
std::string EncodeItem(const QuotedLine::Item& item) {
  return EncodeLine(item.number ? item.text : "\"" + item.text + "\"");
}

}  // namespace

std::string EncodeLineKeeping(const QuotedLine& line, std::string_view storedLine) {
  const std::vector<QuotedLine::Item>& items = line.items();
  StoredLine stored;
  std::vector<std::string> storedItems;
  if (!storedLine.empty()) {
    QuotedReader reader = QuotedReader::FromBytes("", std::string(storedLine));
    try {
      if (!reader.EndOfFile()) storedItems = reader.ReadLineItems(&stored);
    } catch (const FileError&) {
      storedItems.clear();
    }
  }
  if (storedItems.size() != items.size() || items.empty()) {
    return EncodeLine(line.str());
  }
  std::string out = stored.bytes.substr(0, stored.starts[0]);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (SameValue(items[i], storedItems[i])) {
      out += stored.bytes.substr(stored.starts[i], stored.ends[i] - stored.starts[i]);
    } else {
      out += EncodeItem(items[i]);
    }
    const std::size_t next = i + 1 < items.size() ? stored.starts[i + 1] : stored.bytes.size();
    out += stored.bytes.substr(stored.ends[i], next - stored.ends[i]);
  }
  return out;
}

std::string EncodeLines(const std::vector<std::string>& utf8Lines) {
  std::string out;
  for (const std::string& line : utf8Lines) {
    std::optional<std::string> sjis = Utf8ToSjis(line);
    if (!sjis) {
      // Name the first character that cannot be written.
      std::string bad = "?";
      for (const std::string& c : Characters(line)) {
        if (!IsSjisEncodable(c) || !IsValidUtf8(c)) {
          bad = c;
          break;
        }
      }
      throw EncodeError("Shift_JIS で書けない文字「" + SanitizeUtf8(bad) +
                        "」があります: " + SanitizeUtf8(line));
    }
    out += *sjis;
    out += "\r\n";
  }
  return out;
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& utf8Lines) {
  RewriteFileAtomic(path, EncodeLines(utf8Lines));
}

void AppendTextLine(const std::string& path, std::string_view utf8Line) {
  std::string bytes = EncodeLines({std::string(utf8Line)});
  Fd fd(OpenFile(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW));
  if (fd.get() < 0) throw FileError(path, "に書き足せません（" + SystemErrorText(errno) + "）。");
  // A file whose last line lacks its line end would join the two lines: end it first.
  struct stat st;
  if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
    char last = '\n';
    if (::pread(fd.get(), &last, 1, st.st_size - 1) == 1 && last != '\n') bytes.insert(0, "\r\n");
  }
  if (!WriteAllBytes(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.Close()) {
    throw FileError(path, "に書き足せません（" + SystemErrorText(errno) + "）。");
  }
}

// ---------------------------------------------------------------------------
// The quoted form: reading, as BASIC's INPUT# reads.

namespace {
constexpr char kDosEof = '\x1A';  // old files may end with Ctrl-Z
}

QuotedReader::QuotedReader(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
  const std::size_t eof = bytes_.find(kDosEof);
  if (eof != std::string::npos) bytes_.resize(eof);
}

QuotedReader QuotedReader::Open(const std::string& path) {
  return QuotedReader(path, ReadFileBytes(path));
}

QuotedReader QuotedReader::FromBytes(std::string name, std::string sjisBytes) {
  return QuotedReader(std::move(name), std::move(sjisBytes));
}

bool QuotedReader::EndOfFile() const {
  if (afterComma_) return false;  // "a," still holds an empty last item
  for (std::size_t i = pos_; i < bytes_.size(); ++i) {
    const char c = bytes_[i];
    if (!IsBlank(c) && c != '\r' && c != '\n') return false;
  }
  return true;
}

void QuotedReader::Fail(const std::string& problem) const {
  throw FileError(name_, "の " + std::to_string(std::max(line_, 1)) + " 行目: " + problem);
}

void QuotedReader::FailEnd() const {
  if (line_ == 0) throw FileError(name_, "が空です（項目がありません）。");
  Fail("項目が足りません（ファイルがそこで終わっています）。");
}

bool QuotedReader::AtLineEnd() const {
  return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

void QuotedReader::SkipLineEnd() {
  if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++nextLine_;
}

std::string QuotedReader::NextItem(bool skipBlankLines, bool* endOfLine) {
  itemStart_ = pos_;
  for (;;) {
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
    if (!AtLineEnd() || afterComma_ || !skipBlankLines) break;
    SkipLineEnd();  // an empty line between items holds none
    itemStart_ = pos_;
  }
  line_ = nextLine_;
  if (pos_ >= bytes_.size() || AtLineEnd()) {
    itemEnd_ = pos_;
    // The empty item after a last comma ("1,2," or "1,,") ends the line.
    afterComma_ = false;
    if (pos_ < bytes_.size()) SkipLineEnd();
    *endOfLine = true;
    return "";
  }

  std::string raw;
  if (bytes_[pos_] == '"') {
    const std::size_t close = bytes_.find_first_of("\"\r\n", pos_ + 1);
    if (close == std::string::npos || bytes_[close] != '"') Fail("閉じる \" がありません。");
    raw = bytes_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;  // a quoted item ends at its closing quote
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
  } else {
    const std::size_t end = std::min(bytes_.find_first_of(",\r\n", pos_), bytes_.size());
    std::size_t last = end;
    while (last > pos_ && IsBlank(bytes_[last - 1])) --last;  // trimmed, as INPUT# does
    raw = bytes_.substr(pos_, last - pos_);
    // No writer can give such an item back: a file holding one is refused when read,
    // not when its text is written somewhere else.
    if (raw.find('"') != std::string::npos) Fail("項目の途中に \" があります。");
    pos_ = end;
  }
  itemEnd_ = pos_;

  afterComma_ = false;
  *endOfLine = false;
  if (pos_ >= bytes_.size()) {
    *endOfLine = true;
  } else if (bytes_[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
  } else if (AtLineEnd()) {
    SkipLineEnd();
    *endOfLine = true;
  }  // otherwise text follows a closing quote: it starts the next item
  return SjisToUtf8(raw);
}

std::string QuotedReader::ReadText() {
  if (EndOfFile()) FailEnd();
  bool endOfLine;
  return NextItem(true, &endOfLine);
}

long long QuotedReader::ReadNumber() {
  std::string text = ReadText();
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  if (first == last) return 0;  // an empty item is 0
  if (text[first] == '+') ++first;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
  if (error == std::errc::result_out_of_range) Fail("数値「" + text + "」が大きすぎます。");
  if (error != std::errc() || end != text.data() + last) {
    // A long or binary item is shown only as far as a reader needs to find it.
    const std::string shown = CharCount(text) > 20 ? Left(text, 20) + "…" : text;
    Fail("数値のはずの項目が「" + shown + "」です。");
  }
  return value;
}

std::vector<std::string> QuotedReader::ReadLineItems(StoredLine* stored) {
  if (EndOfFile()) FailEnd();
  std::vector<std::string> items;
  const std::size_t lineStart = pos_;
  if (stored != nullptr) *stored = StoredLine{};
  if (!afterComma_) {
    while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
    if (AtLineEnd()) {  // an empty line
      line_ = nextLine_;
      if (stored != nullptr) stored->bytes = bytes_.substr(lineStart, pos_ - lineStart);
      SkipLineEnd();
      return items;
    }
    pos_ = lineStart;  // the blanks before the first item belong to it
  }
  bool endOfLine = false;
  while (!endOfLine) {
    items.push_back(NextItem(false, &endOfLine));
    if (stored != nullptr) {
      stored->starts.push_back(itemStart_ - lineStart);
      stored->ends.push_back(itemEnd_ - lineStart);
    }
  }
  if (stored != nullptr) stored->bytes = bytes_.substr(lineStart, itemEnd_ - lineStart);
  return items;
}

// ---------------------------------------------------------------------------
// Record files.

RecordFile::RecordFile(std::string path, int recordLength)
    : path_(std::move(path)), length_(recordLength) {
  if (length_ <= 0)
    throw FileError(path_, "のレコード長 " + std::to_string(length_) + " は使えません。");
  // A read-only file can still be read; a link planted at the name is not followed.
  Fd fd(OpenFile(path_, O_RDONLY | O_CREAT | O_NOFOLLOW));
  if (fd.get() < 0) throw FileError(path_, "を開けません（" + SystemErrorText(errno) + "）。");
}

int RecordFile::Count() const {
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0) return 0;
  return static_cast<int>(st.st_size / length_);
}

std::string RecordFile::Read(int n) const {
  if (n < 1) throw FileError(path_, "のレコード番号 " + std::to_string(n) + " は範囲外です。");
  std::string record(static_cast<std::size_t>(length_), '\0');
  Fd fd(OpenFile(path_, O_RDONLY));
  if (fd.get() < 0) throw FileError(path_, "を読めません（" + SystemErrorText(errno) + "）。");
  const off_t offset = static_cast<off_t>(n - 1) * length_;
  std::size_t done = 0;
  while (done < record.size()) {
    const ssize_t got = ::pread(fd.get(), record.data() + done, record.size() - done,
                                offset + static_cast<off_t>(done));
    if (got == 0) break;  // beyond the end: the rest stays zero bytes
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileError(path_, "を読めません（" + SystemErrorText(errno) + "）。");
    }
    done += static_cast<std::size_t>(got);
  }
  return record;
}

void RecordFile::Write(int n, std::string_view bytes) {
  if (n < 1) throw FileError(path_, "のレコード番号 " + std::to_string(n) + " は範囲外です。");
  std::string record(bytes.substr(0, static_cast<std::size_t>(length_)));
  record.resize(static_cast<std::size_t>(length_), ' ');
  Fd fd(OpenFile(path_, O_RDWR | O_CREAT | O_NOFOLLOW));
  if (fd.get() < 0) throw FileError(path_, "に書き込めません（" + SystemErrorText(errno) + "）。");
  struct stat st;
  if (::fstat(fd.get(), &st) != 0)
    throw FileError(path_, "に書き込めません（" + SystemErrorText(errno) + "）。");
  const off_t offset = static_cast<off_t>(n - 1) * length_;
  // The gap before a record written beyond the end is filled with zero bytes.
  if (st.st_size < offset) {
    const std::string zeros(static_cast<std::size_t>(offset - st.st_size), '\0');
    if (!WriteAllBytes(fd.get(), zeros, st.st_size)) {
      throw FileError(path_, "に書き込めません（" + SystemErrorText(errno) + "）。");
    }
  }
  // pwrite hands the record to the system at once (no buffer of ours is left), so a
  // killed program loses nothing written; no fsync per record (see the header).
  if (!WriteAllBytes(fd.get(), record, offset) || !fd.Close()) {
    throw FileError(path_, "に書き込めません（" + SystemErrorText(errno) + "）。");
  }
}

int16_t GetInt16(std::string_view record, std::size_t offset) {
  auto byte = [&](std::size_t i) -> unsigned {
    return offset + i < record.size() ? static_cast<unsigned char>(record[offset + i]) : 0;
  };
  return static_cast<int16_t>(static_cast<uint16_t>(byte(0) | (byte(1) << 8)));
}

int32_t GetInt32(std::string_view record, std::size_t offset) {
  auto byte = [&](std::size_t i) -> uint32_t {
    return offset + i < record.size() ? static_cast<unsigned char>(record[offset + i]) : 0;
  };
  return static_cast<int32_t>(byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24));
}

void PutInt16(std::string& record, std::size_t offset, int16_t value) {
  if (record.size() < offset + 2) record.resize(offset + 2, '\0');
  const auto v = static_cast<uint16_t>(value);
  record[offset] = static_cast<char>(v & 0xFF);
  record[offset + 1] = static_cast<char>(v >> 8);
}

void PutInt32(std::string& record, std::size_t offset, int32_t value) {
  if (record.size() < offset + 4) record.resize(offset + 4, '\0');
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view utf8) {
  std::optional<std::string> sjis = Utf8ToSjis(CutToSjisBytes(utf8, width));
  if (!sjis || !IsSjisEncodable(utf8)) {
    throw EncodeError("Shift_JIS で書けない文字があります: " + SanitizeUtf8(utf8));
  }
  sjis->resize(width, ' ');
  if (record.size() < offset + width) record.resize(offset + width, '\0');
  record.replace(offset, width, *sjis);
}

std::string GetText(std::string_view record, std::size_t offset, std::size_t width) {
  if (offset >= record.size()) return "";
  std::string_view field = record.substr(offset, width);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\0')) field.remove_suffix(1);
  return SjisToUtf8(field);
}

}  // namespace km
