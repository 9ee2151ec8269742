// File services: sequential files in the quoted form, record files, and the atomic
// rewrite that every change of a file goes through.  Names are UTF-8 paths relative to
// the current (work) directory; contents are Shift_JIS with CR LF line ends.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace km {

// A missing, unreadable or malformed file.  The program's edge reports it, naming the
// file, and ends with exit status 2.
class FileError : public std::runtime_error {
 public:
  // what() is "ファイル " + file + " " + problem: the problem continues the sentence,
  // e.g. FileError("JOUKEN1.DAT", "が見つかりません。") or (..., "の 3 行目: 項目が足りません。").
  FileError(std::string file, const std::string& problem);
  const std::string& file() const { return file_; }

 protected:
  // what() is the message as given.
  struct WholeMessage {};
  FileError(std::string file, const std::string& message, WholeMessage);

 private:
  std::string file_;
};

// The reason of a failed system call (errno), in plain Japanese where a user can act on it.
std::string SystemErrorText(int err);

// open(2) with O_CLOEXEC that retries on EINTR; -1 with errno set.
int OpenFile(const std::string& path, int flags, mode_t mode = 0666);
// Writes all bytes at the offset (or at the end for offset < 0); false with errno set.
bool WriteAllBytes(int fd, std::string_view bytes, off_t offset = -1);

// A text that Shift_JIS (or the quoted form) cannot carry reached a file writer.
// Questions refuse such texts before they get here; this guards the rest.
class EncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool FileExists(const std::string& path);
// True when a regular file stands at the path, also through a link.
bool IsRegularFile(const std::string& path);
// Removes the file; a missing file is not an error.
void DeleteFile(const std::string& path);
// Whether a read follows a link at the name (a scratch file is read only as the file
// the suite wrote there).
enum class Links { kFollow, kRefuse };
// The whole content, bytes as stored.  Throws FileError when missing or unreadable.
std::string ReadFileBytes(const std::string& path, Links links = Links::kFollow);
// Replaces the file whole: written to a new temporary file beside it (".NAME.tmp" and
// twelve random letters or digits, created exclusively, never through a link, with the
// permissions of the file it replaces), flushed to disk and renamed over the target, so
// that a crash leaves the old or the new file, never a mix.  Throws FileError, before
// anything is written, for a target that is a directory or that the user may not write
// (a read-only file is never replaced).
void RewriteFileAtomic(const std::string& path, std::string_view bytes);
// Throws FileError naming the first of the files that cannot be written (one that is a
// directory or read-only, or whose folder allows no new file).  Work that writes several
// files checks them all first, so that it writes all of them or none.
void CheckWritable(const std::vector<std::string>& paths);

// The working files that stay on disk: the scratch files of rewrites (written through
// WriteScratchFile), the note records of a list in memory and the printout of a command.
inline constexpr const char* kWorkingFileNames[] = {"SUB.DAT", "JSUB.DAT", "NAKOUHO2.DAT",
                                                    "TPBK.RND", "PRINTJOB.TXT"};
// Writes a scratch file anew: whatever other than a file the user may write stands at its
// name (a read-only file, a link, a FIFO, an empty directory) is removed, then the file is
// created exclusively and put in place as RewriteFileAtomic does.
void WriteScratchFile(const std::string& path, std::string_view bytes);

// Removes from the directory the temporary files that rewrites left behind when a kill
// stopped them between writing and renaming, and whatever else was planted at such names
// or at the names of the working files (links, FIFOs, empty directories; the working
// files themselves stay).  REQUIRES: the session lock of the directory is held, so that no
// rewrite of another program is under way there.  A temporary file of an earlier version
// (".NAME.tmpPID") goes only when its process is gone.
void RemoveAbandonedRewriteFiles(const std::string& dir = ".");
// Copies from into to atomically (the same guarantee as RewriteFileAtomic); from is read
// only when it is a file, not a link.
void CopyFileAtomic(const std::string& from, const std::string& to);
// Puts a new file at path, whole or not at all, and only where nothing stands yet: written
// to a temporary file beside it as RewriteFileAtomic does, then linked to the name.  False
// when anything stands at path (a file, a link) or the file cannot be written; what stood
// there is never touched.
bool PutNewFile(const std::string& path, std::string_view bytes, mode_t mode = 0644);

// One line of the quoted form, built item by item from UTF-8 values:
// texts in double quotes, numbers as decimal text, items separated by commas.
class QuotedLine {
 public:
  struct Item {
    bool number = false;
    std::string text;  // the text, or the number in decimal
    long long value = 0;
  };

  // Throws EncodeError for a double quote, a line end or Ctrl-Z, which no reader gives back.
  QuotedLine& Text(std::string_view utf8);
  QuotedLine& Number(long long n);
  const std::string& str() const { return line_; }  // UTF-8, without line end
  const std::vector<Item>& items() const { return items_; }

 private:
  std::string line_;
  std::vector<Item> items_;
};

// A line as it stands in a file: its Shift_JIS bytes (without the line end) and where each
// item lies in them.  Item i is bytes starts[i]..ends[i] (its blanks and quotes included);
// what lies between ends[i] and starts[i + 1] is its separator, a comma.
struct StoredLine {
  std::string bytes;
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;

  // The bytes of items first..first + count - 1 with the separators between them.
  std::string Items(std::size_t first, std::size_t count) const;
};

// The line in Shift_JIS (without line end), where every item whose value equals the value
// of the same item of the stored line keeps the stored bytes exactly: a character that
// Shift_JIS writes in two ways stays as it was written.  Changed items, and every item
// when the stored line is empty or holds another number of items, are written afresh.
// Throws EncodeError for a text that Shift_JIS cannot carry.
std::string EncodeLineKeeping(const QuotedLine& line, std::string_view storedLine);

// Shift_JIS bytes of the lines, each ended by CR LF.  Throws EncodeError when a line
// holds a character that Shift_JIS cannot carry.
std::string EncodeLines(const std::vector<std::string>& utf8Lines);
// Replaces the file whole with the lines (atomically, see RewriteFileAtomic).
void WriteTextFile(const std::string& path, const std::vector<std::string>& utf8Lines);
// Appends one line (CR LF added) to the file, creating it when missing.
void AppendTextLine(const std::string& path, std::string_view utf8Line);

// Reads a sequential file in the quoted form, item by item.  Items are separated by
// commas or line ends; a quoted item keeps its commas; texts come back in UTF-8.
class QuotedReader {
 public:
  // Throws FileError when the file is missing or unreadable.
  static QuotedReader Open(const std::string& path);
  // A reader over bytes already in memory; name is used in error messages.
  static QuotedReader FromBytes(std::string name, std::string sjisBytes);

  // True when no item is left (only blank space and line ends remain).
  bool EndOfFile() const;
  // The next item as text.  Throws FileError at end of file.
  std::string ReadText();
  // The next item as a number; an empty item is 0.  Throws FileError at end of file or
  // when the item is not a number.
  long long ReadNumber();
  // All items of the next line (an empty line gives no items); stored, when given, gets
  // the line as it stands in the file.  Throws FileError at end of file.
  std::vector<std::string> ReadLineItems(StoredLine* stored = nullptr);
  // The line (from 1) of the item read last.
  int line() const { return line_; }
  const std::string& name() const { return name_; }
  // Throws FileError naming the file and the current line ("の 3 行目: " + problem).
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  QuotedReader(std::string name, std::string bytes);
  // The next item; skipBlankLines passes over empty lines before it (ReadText does,
  // ReadLineItems does not).  *endOfLine tells that the item ended its line.
  std::string NextItem(bool skipBlankLines, bool* endOfLine);
  [[noreturn]] void FailEnd() const;
  bool AtLineEnd() const;
  void SkipLineEnd();

  std::string name_;
  std::string bytes_;
  std::size_t pos_ = 0;
  int line_ = 0;
  int nextLine_ = 1;
  bool afterComma_ = false;    // the last item ended at a comma: one more item on its line
  std::size_t itemStart_ = 0;  // where the item read last begins (after its separator)
  std::size_t itemEnd_ = 0;    // and where it ends (before the next separator)
};

// A file of fixed-length records, numbered from 1, read and written whole by number.
// Opening creates a missing file empty.  A link at the name is never written through: the
// opening and every write refuse it (FileError).
class RecordFile {
 public:
  RecordFile(std::string path, int recordLength);
  // Number of whole records (a partial last record does not count).
  int Count() const;
  // Record n (n >= 1).  A record beyond the end reads as recordLength zero bytes.
  std::string Read(int n) const;
  // Writes record n, padded with blanks or cut to the record length; a gap before it is
  // filled with zero bytes.  The change is flushed before this returns (handed to the
  // system, so it survives the program being killed; not fsync'd record by record).
  void Write(int n, std::string_view bytes);
  // Appends a record after the last whole record.
  void Append(std::string_view bytes) { Write(Count() + 1, bytes); }
  int recordLength() const { return length_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int length_;
};

// Little-endian integer fields of records.
int16_t GetInt16(std::string_view record, std::size_t offset);
int32_t GetInt32(std::string_view record, std::size_t offset);
void PutInt16(std::string& record, std::size_t offset, int16_t value);
void PutInt32(std::string& record, std::size_t offset, int32_t value);
// A text field of width bytes: the text in Shift_JIS, padded with blanks (cut at a
// whole character when too long).  Throws EncodeError for text Shift_JIS cannot carry.
void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view utf8);
// The text field as UTF-8, trailing blanks and zero bytes removed.
std::string GetText(std::string_view record, std::size_t offset, std::size_t width);

}  // namespace km
