#include "console/files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/codec.h"
#include "console/test_support.h"

namespace km {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh temporary directory of its own.
class FilesTest : public ::testing::Test {
 protected:
  std::vector<std::string> DirectoryEntries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(work_.path())) {
      names.push_back(e.path().filename());
    }
    return names;
  }

  test::TempWorkDir work_;
};

std::string Sjis(const std::string& utf8) { return Utf8ToSjis(utf8).value(); }

// All items of the file, line by line, through ReadLineItems.
std::vector<std::vector<std::string>> Lines(const std::string& bytes) {
  QuotedReader r = QuotedReader::FromBytes("T.DAT", bytes);
  std::vector<std::vector<std::string>> lines;
  while (!r.EndOfFile()) lines.push_back(r.ReadLineItems());
  return lines;
}

TEST(QuotedReader, ReadsLinesOfItems) {
  using L = std::vector<std::vector<std::string>>;
  const struct {
    std::string bytes;
    L lines;
  } cases[] = {
      {"\"a\",1,\"b\"\r\n", L{{"a", "1", "b"}}},
      {"\"a,b\",\"c\"\r\n", L{{"a,b", "c"}}},  // a comma inside quotes stays
      {"\"\",,\"x\"\r\n", L{{"", "", "x"}}},   // empty items
      {"1,2,\r\n3\r\n", L{{"1", "2", ""}, {"3"}}},
      {"\"a\"\r\n\"b\"", L{{"a"}, {"b"}}},              // no final CR LF
      {"\"a\"\n\"b\"\n", L{{"a"}, {"b"}}},              // LF only
      {"  abc  , d e \r\n", L{{"abc", "d e"}}},         // unquoted texts are trimmed
      {"\"  x \"\r\n", L{{"  x "}}},                    // quoted texts are not
      {"\"a\"\r\n\r\n\"b\"\r\n", L{{"a"}, {}, {"b"}}},  // an empty line gives no items
      {"\"a\" , \"b\"\r\n", L{{"a", "b"}}},
      {"\"a\"\r\n\x1A", L{{"a"}}},  // Ctrl-Z at the end of an old file
      {"", L{}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(QuotedReader, ReadsItemByItemAcrossLines) {
  QuotedReader r =
      QuotedReader::FromBytes("T.DAT", Sjis("\"山田\",-12,,\r\n\r\n\"ﾔﾏﾀﾞ, ﾀﾛｳ\",+7,  \"┏━\"\r\n"));
  EXPECT_EQ(r.ReadText(), "山田");
  EXPECT_EQ(r.ReadNumber(), -12);
  EXPECT_EQ(r.ReadNumber(), 0);  // an empty number item is 0
  EXPECT_EQ(r.ReadNumber(), 0);  // ... also the one after the last comma
  EXPECT_EQ(r.line(), 1);
  EXPECT_EQ(r.ReadText(), "ﾔﾏﾀﾞ, ﾀﾛｳ");  // the empty line holds no item
  EXPECT_EQ(r.line(), 3);
  EXPECT_EQ(r.ReadNumber(), 7);
  EXPECT_FALSE(r.EndOfFile());
  EXPECT_EQ(r.ReadText(), "┏━");
  EXPECT_TRUE(r.EndOfFile());
  try {
    r.ReadText();
    FAIL() << "read past the end";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), "T.DAT");
    EXPECT_STREQ(e.what(),
                 "ファイル T.DAT の 3 行目: 項目が足りません（ファイルがそこで終わっています）。");
  }
}

TEST(QuotedReader, MalformedItemsNameFileAndLine) {
  QuotedReader r = QuotedReader::FromBytes("N.DAT", "1\r\nzwei\r\n");
  EXPECT_EQ(r.ReadNumber(), 1);
  try {
    r.ReadNumber();
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "ファイル N.DAT の 2 行目: 数値のはずの項目が「zwei」です。");
  }
  {
    // A long item is shown only in part.
    QuotedReader longItem = QuotedReader::FromBytes("L.DAT", std::string(30, 'x') + "\r\n");
    try {
      longItem.ReadNumber();
      FAIL();
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), "ファイル L.DAT の 1 行目: 数値のはずの項目が「" +
                                           std::string(20, 'x') + "…」です。");
    }
  }
  QuotedReader open = QuotedReader::FromBytes("Q.DAT", "\"abc\r\n");
  EXPECT_THROW(open.ReadText(), FileError);
  // A double quote inside an unquoted item: no writer could write the text back.
  QuotedReader inner = QuotedReader::FromBytes("I.DAT", "1\r\nab\"c,2\r\n");
  EXPECT_EQ(inner.ReadNumber(), 1);
  try {
    inner.ReadText();
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "ファイル I.DAT の 2 行目: 項目の途中に \" があります。");
  }
  QuotedReader empty = QuotedReader::FromBytes("E.DAT", "\r\n");
  try {
    empty.ReadText();
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "ファイル E.DAT が空です（項目がありません）。");
  }
}

TEST(QuotedLine, WritesTheQuotedForm) {
  EXPECT_EQ(QuotedLine().Text("山田").Number(-5).Text("").Number(0).Text("a,b").str(),
            "\"山田\",-5,\"\",0,\"a,b\"");
  // What a reader could not give back: a double quote, a line end, Ctrl-Z (end of file).
  for (const char* text : {"say \"hi\"", "a\r\nb", "a\x1A"}) {
    EXPECT_THROW(QuotedLine().Text(text), EncodeError) << text;
  }
  EXPECT_EQ(EncodeLines({"\"ｱ\",1", ""}), "\"\xB1\",1\r\n\r\n");
  EXPECT_THROW(EncodeLines({"😀"}), EncodeError);
}

TEST(QuotedLine, AnItemWhoseValueIsUnchangedKeepsItsStoredBytes) {
  // 郞 stored as 0xEE9A and ≒ as 0x8790: Shift_JIS writes both in another way too.
  const std::string stored = "\"\xEE\x9A\", 6 ,\"a\x87\x90\",\"\", 7";
  QuotedReader reader = QuotedReader::FromBytes("T.DAT", stored + "\r\nnext\r\n");
  StoredLine line;
  ASSERT_EQ(reader.ReadLineItems(&line).size(), 5u);
  EXPECT_EQ(line.bytes, stored);
  EXPECT_EQ(line.Items(1, 2), " 6 ,\"a\x87\x90\"");
  EXPECT_EQ(reader.ReadLineItems(), std::vector<std::string>{"next"});

  struct Case {
    QuotedLine line;
    std::string expected;
  };
  const Case cases[] = {
      {QuotedLine().Text("郞").Number(6).Text("a≒").Text("").Number(7), stored},
      {QuotedLine().Text("郞").Number(8).Text("a≒").Text("").Number(7),
       "\"\xEE\x9A\",8,\"a\x87\x90\",\"\", 7"},
      {QuotedLine().Text("郞").Number(6).Text("b≒").Text("").Number(7),
       "\"\xEE\x9A\", 6 ,\"b\x81\xE0\",\"\", 7"},
      {QuotedLine().Text("郞").Number(6), "\"\xFB\xB6\",6"},  // another line: written afresh
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.str());
    EXPECT_EQ(EncodeLineKeeping(c.line, stored), c.expected);
  }
  EXPECT_EQ(EncodeLineKeeping(QuotedLine().Text("郞").Number(6), ""), "\"\xFB\xB6\",6");
  EXPECT_THROW(EncodeLineKeeping(QuotedLine().Text("😀"), "\"a\""), EncodeError);
}

TEST_F(FilesTest, WrittenLinesReadBack) {
  WriteTextFile("名候補男.DAT", {QuotedLine().Text("太郎").Number(3).Text("~\\").str(),
                                 QuotedLine().Number(-32768).str()});
  EXPECT_EQ(ReadFileBytes("名候補男.DAT"), Sjis("\"太郎\",3,\"~\\\"\r\n-32768\r\n"));
  QuotedReader r = QuotedReader::Open("名候補男.DAT");
  EXPECT_EQ(r.ReadLineItems(), (std::vector<std::string>{"太郎", "3", "~\\"}));
  EXPECT_EQ(r.ReadNumber(), -32768);
  EXPECT_TRUE(r.EndOfFile());
}

TEST_F(FilesTest, MissingFileIsNamed) {
  try {
    QuotedReader::Open("JOUKEN1.DAT");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "ファイル JOUKEN1.DAT が見つかりません。");
  }
  EXPECT_FALSE(FileExists("JOUKEN1.DAT"));
  DeleteFile("JOUKEN1.DAT");  // a missing file is no error
}

TEST_F(FilesTest, ARegularFileIsOneAlsoThroughALinkButAFolderOrNothingIsNot) {
  WriteTextFile("A.DAT", {"1"});
  ASSERT_EQ(::symlink("A.DAT", "LINK.DAT"), 0);
  ASSERT_EQ(::symlink("NONE.DAT", "DANGLING.DAT"), 0);
  ASSERT_EQ(::mkdir("FOLDER.DAT", 0755), 0);
  EXPECT_TRUE(IsRegularFile("A.DAT"));
  EXPECT_TRUE(IsRegularFile("LINK.DAT"));
  EXPECT_FALSE(IsRegularFile("DANGLING.DAT"));
  EXPECT_FALSE(IsRegularFile("FOLDER.DAT"));
  EXPECT_FALSE(IsRegularFile("NONE.DAT"));
}

TEST_F(FilesTest, AppendEndsAnUnfinishedLastLineFirst) {
  AppendTextLine("辞書.DAT", "\"A\"");
  RewriteFileAtomic("L.DAT", "\"A\"");  // no final CR LF
  AppendTextLine("L.DAT", "\"B\"");
  EXPECT_EQ(ReadFileBytes("辞書.DAT"), "\"A\"\r\n");
  EXPECT_EQ(ReadFileBytes("L.DAT"), "\"A\"\r\n\"B\"\r\n");
}

TEST_F(FilesTest, AtomicRewriteReplacesContentAndLeavesNoTemporaryFile) {
  RewriteFileAtomic("SUB.DAT", "old content that is longer");
  RewriteFileAtomic("SUB.DAT", "new");
  EXPECT_EQ(ReadFileBytes("SUB.DAT"), "new");
  CopyFileAtomic("SUB.DAT", "D.DAT");
  EXPECT_EQ(ReadFileBytes("D.DAT"), "new");
  fs::create_directory("sub");
  RewriteFileAtomic("sub/X.DAT", "x");
  EXPECT_EQ(ReadFileBytes("sub/X.DAT"), "x");
  std::vector<std::string> names = DirectoryEntries();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"D.DAT", "SUB.DAT", "sub"}));
  EXPECT_EQ(std::distance(fs::directory_iterator("sub"), fs::directory_iterator()), 1);
  EXPECT_THROW(RewriteFileAtomic("missing/X.DAT", "x"), FileError);
  EXPECT_THROW(CopyFileAtomic("NONE.DAT", "E.DAT"), FileError);
  EXPECT_FALSE(FileExists("E.DAT"));
}

// The message of the FileError that f throws; "" when it throws none.
template <typename F>
std::string ErrorOf(F f) {
  try {
    f();
  } catch (const FileError& e) {
    return e.what();
  }
  return "";
}

TEST_F(FilesTest, AFileTheUserMayNotWriteIsNeverReplacedAndIsFoundBeforeAnyWrite) {
  test::PutBytes("RO.DAT", "keep");
  fs::permissions("RO.DAT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  test::PutBytes("RW.DAT", "old");
  fs::permissions("RW.DAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read |
                                fs::perms::others_write);
  fs::create_directory("LOCKED");
  fs::create_directory("DIR.DAT");
  test::PutBytes("NAKOUHO2.DAT", "old scratch");
  fs::permissions("NAKOUHO2.DAT", fs::perms::owner_read | fs::perms::others_read);
  const std::string problem = test::AsOrdinaryUser(work_.path(), [] {
    std::string found;
    // A scratch file is the suite's own: one the user may not write is made anew.
    WriteScratchFile("NAKOUHO2.DAT", "new scratch");
    if (test::GetBytes("NAKOUHO2.DAT") != "new scratch") found += "NAKOUHO2.DAT not rewritten; ";
    const std::string refused = ErrorOf([] { RewriteFileAtomic("RO.DAT", "new"); });
    if (refused != "ファイル RO.DAT に書き込めません（使う権限がありません）。") {
      found += "rewrite of RO.DAT: \"" + refused + "\"; ";
    }
    if (test::GetBytes("RO.DAT") != "keep") found += "RO.DAT was replaced; ";
    RewriteFileAtomic("RW.DAT", "new");
    if (test::GetBytes("RW.DAT") != "new") found += "RW.DAT was not replaced; ";
    const struct {
      std::vector<std::string> paths;
      std::string error;  // "" for none
    } cases[] = {
        {{"RW.DAT", "NEW.DAT"}, ""},
        {{"RW.DAT", "RO.DAT", "NEW.DAT"},
         "ファイル RO.DAT に書き込めません（使う権限がありません）。"},
        {{"DIR.DAT"}, "ファイル DIR.DAT はディレクトリで、ファイルではありません。"},
    };
    for (const auto& c : cases) {
      const std::string error = ErrorOf([&] { CheckWritable(c.paths); });
      if (error != c.error) found += "check of " + c.paths.back() + ": \"" + error + "\"; ";
    }
    if (FileExists("NEW.DAT")) found += "the check made a file; ";
    return found;
  });
  EXPECT_EQ(problem, "");
  // A folder that allows no new file (owned by root, closed to others).
  fs::permissions("LOCKED", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(test::AsOrdinaryUser(work_.path(),
                                 [] {
                                   return ErrorOf([] { CheckWritable({"LOCKED/NEW.DAT"}); }).empty()
                                              ? std::string("a new file in LOCKED passed the check")
                                              : std::string();
                                 }),
            "");
  EXPECT_EQ(test::GetBytes("RO.DAT"), "keep");
}

TEST_F(FilesTest, ARewriteKeepsTheModeAndFollowsNoLinkAtTheOldTemporaryName) {
  test::PutBytes("OUTSIDE", "outside");
  test::PutBytes("T.DAT", "old");
  fs::permissions("T.DAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The name an earlier version would have used for this process's rewrite.
  const std::string predictable = ".T.DAT.tmp" + std::to_string(::getpid());
  fs::create_symlink(work_.path() / "OUTSIDE", predictable);
  RewriteFileAtomic("T.DAT", "new");
  EXPECT_EQ(test::GetBytes("T.DAT"), "new");
  EXPECT_EQ(test::GetBytes("OUTSIDE"), "outside");
  EXPECT_EQ(fs::status("T.DAT").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::vector<std::string> names = DirectoryEntries();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{predictable, "OUTSIDE", "T.DAT"}));
  // A directory at the target's name is named, and nothing is left beside it.
  fs::create_directory("D.DAT");
  EXPECT_EQ(ErrorOf([] { RewriteFileAtomic("D.DAT", "x"); }),
            "ファイル D.DAT はディレクトリで、ファイルではありません。");
  EXPECT_EQ(DirectoryEntries().size(), 4u);
}

// What a table of things planted at a name is made of.
enum class Planted { kLinkOutside, kEmptyDirectory, kFifo, kFullDirectory, kFile };

void Plant(const std::string& name, Planted what, const fs::path& outside) {
  switch (what) {
    case Planted::kLinkOutside:
      fs::create_symlink(outside, name);
      break;
    case Planted::kEmptyDirectory:
      fs::create_directory(name);
      break;
    case Planted::kFifo:
      ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
      break;
    case Planted::kFullDirectory:
      fs::create_directory(name);
      test::PutBytes(name + "/x", "x");
      break;
    case Planted::kFile:
      test::PutBytes(name, "left");
      break;
  }
}

TEST_F(FilesTest, AScratchFileIsWrittenAnewWhateverWasPlantedAtItsName) {
  const struct {
    Planted planted;
    bool written;
  } cases[] = {
      {Planted::kLinkOutside, true}, {Planted::kEmptyDirectory, true}, {Planted::kFifo, true},
      {Planted::kFile, true},        {Planted::kFullDirectory, false},
  };
  for (const auto& c : cases) {
    const int what = static_cast<int>(c.planted);
    test::PutBytes("OUTSIDE", "outside");
    Plant("SUB.DAT", c.planted, work_.path() / "OUTSIDE");
    const std::string error = ErrorOf([] { WriteScratchFile("SUB.DAT", "scratch"); });
    EXPECT_EQ(test::GetBytes("OUTSIDE"), "outside") << what;
    if (c.written) {
      EXPECT_EQ(error, "") << what;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("SUB.DAT"))) << what;
      EXPECT_EQ(test::GetBytes("SUB.DAT"), "scratch") << what;
    } else {
      EXPECT_NE(error.find("SUB.DAT に書き込めません"), std::string::npos) << error;
    }
    EXPECT_EQ(DirectoryEntries().size(), 2u) << what;  // no temporary file stays
    fs::remove_all("SUB.DAT");
  }
  // A scratch file is read as the file written there, never through a link.
  test::PutBytes("OUTSIDE", "outside");
  fs::create_symlink(work_.path() / "OUTSIDE", "JSUB.DAT");
  EXPECT_EQ(ErrorOf([] { CopyFileAtomic("JSUB.DAT", "辞書.DAT"); }),
            "ファイル JSUB.DAT はリンクです。");
  EXPECT_FALSE(fs::exists("辞書.DAT"));
}

// A new file goes only where nothing stands: whatever was planted at the name (a link to
// an outside file, a directory, a FIFO, a file) stays as it was, the outside file
// unchanged, and no temporary file is left; also not at the name an earlier version would
// have used for this process (a link there is not followed).
TEST_F(FilesTest, ANewFileGoesOnlyWhereNothingStands) {
  test::PutBytes("OUTSIDE", "outside");
  const std::string predictable = ".N.DAT.tmp" + std::to_string(::getpid());
  fs::create_symlink(work_.path() / "OUTSIDE", predictable);
  EXPECT_TRUE(PutNewFile("N.DAT", "new"));
  EXPECT_EQ(test::GetBytes("N.DAT"), "new");
  EXPECT_FALSE(PutNewFile("N.DAT", "again"));
  EXPECT_EQ(test::GetBytes("N.DAT"), "new");
  for (Planted what :
       {Planted::kLinkOutside, Planted::kEmptyDirectory, Planted::kFifo, Planted::kFile}) {
    const std::string name = "P" + std::to_string(static_cast<int>(what)) + ".DAT";
    Plant(name, what, work_.path() / "OUTSIDE");
    const auto type = fs::symlink_status(name).type();
    EXPECT_FALSE(PutNewFile(name, "new")) << name;
    EXPECT_EQ(fs::symlink_status(name).type(), type) << name;
  }
  EXPECT_EQ(test::GetBytes("OUTSIDE"), "outside");
  EXPECT_EQ(test::GetBytes("P4.DAT"), "left");
  EXPECT_FALSE(PutNewFile("missing/N.DAT", "new"));
  EXPECT_EQ(DirectoryEntries().size(), 7u);  // OUTSIDE, the old name, N.DAT, the four planted
}

TEST_F(FilesTest, TheStartUpCleanUpRemovesWhatStandsAtTemporaryAndScratchNames) {
  const std::string temp = ".名候補男.DAT.tmp0123456789ab";  // as a rewrite names them
  const struct {
    std::string name;
    Planted planted;
    bool stays;
  } cases[] = {
      {temp, Planted::kFile, false},
      {temp, Planted::kLinkOutside, false},
      {temp, Planted::kEmptyDirectory, false},
      {temp, Planted::kFifo, false},
      {temp, Planted::kFullDirectory, true},  // not ours to empty
      {"SUB.DAT", Planted::kLinkOutside, false},
      {"JSUB.DAT", Planted::kEmptyDirectory, false},
      {"NAKOUHO2.DAT", Planted::kFifo, false},
      {"TPBK.RND", Planted::kLinkOutside, false},
      {"PRINTJOB.TXT", Planted::kFile, true},
      {"SUB.DAT", Planted::kFile, true},  // the scratch file itself stays
      {".a.tmp12x", Planted::kFile, true},
      {".T.DAT.tmp0123456789AB", Planted::kFile, true},  // no name of a rewrite
  };
  test::PutBytes("OUTSIDE", "outside");
  for (const auto& c : cases) {
    Plant(c.name, c.planted, work_.path() / "OUTSIDE");
    RemoveAbandonedRewriteFiles(".");
    EXPECT_EQ(fs::exists(fs::symlink_status(c.name)), c.stays)
        << c.name << " " << static_cast<int>(c.planted);
    fs::remove_all(c.name);
  }
  EXPECT_EQ(test::GetBytes("OUTSIDE"), "outside");
}

TEST_F(FilesTest, ARecordFileIsNeverWrittenThroughALink) {
  test::PutBytes("OUTSIDE", "outside");
  fs::create_symlink(work_.path() / "OUTSIDE", "TPBK.RND");
  EXPECT_NE(
      ErrorOf([] { RecordFile("TPBK.RND", 4).Write(1, "abcd"); }).find("リンクになっています"),
      std::string::npos);
  EXPECT_NE(ErrorOf([] { RecordFile("TPBK.RND", 4); }), "");
  EXPECT_EQ(test::GetBytes("OUTSIDE"), "outside");
}

TEST_F(FilesTest, RecordFiles) {
  RewriteFileAtomic("R.RND", std::string("\x01\x00\x02\x00\x03", 5));  // 2 records + 1 byte
  RecordFile f("R.RND", 2);
  EXPECT_EQ(f.Count(), 2);  // the partial last record does not count
  EXPECT_EQ(GetInt16(f.Read(2), 0), 2);
  EXPECT_EQ(f.Read(3), std::string("\x03\x00", 2));  // what there is, then zero bytes
  EXPECT_EQ(f.Read(9), std::string(2, '\0'));        // beyond the end
  f.Write(5, "A");                                   // padded with a blank; gap of zeros
  EXPECT_EQ(ReadFileBytes("R.RND"), std::string("\x01\x00\x02\x00\x03\x00\x00\x00"
                                                "A ",
                                                10));
  EXPECT_EQ(f.Count(), 5);
  f.Append("xyz");  // cut to the record length
  EXPECT_EQ(f.Read(6), "xy");

  RecordFile created("NEW.RND", 4);
  EXPECT_TRUE(FileExists("NEW.RND"));
  EXPECT_EQ(created.Count(), 0);
  EXPECT_THROW(created.Read(0), FileError);
}

TEST(RecordFields, IntegersAreLittleEndian) {
  std::string r(6, '\0');
  PutInt16(r, 0, -2);
  PutInt32(r, 2, 0x12345678);
  EXPECT_EQ(r, std::string("\xFE\xFF\x78\x56\x34\x12", 6));
  EXPECT_EQ(GetInt16(r, 0), -2);
  EXPECT_EQ(GetInt32(r, 2), 0x12345678);
  EXPECT_EQ(GetInt16("\x05", 0), 5);  // missing bytes read as zero
}

TEST(RecordFields, TextFieldsAreFixedWidthShiftJis) {
  std::string r(8, '\0');
  PutText(r, 1, 5, "山田ｱ");
  EXPECT_EQ(r, std::string("\0", 1) + Sjis("山田ｱ") + std::string(2, '\0'));
  EXPECT_EQ(GetText(r, 1, 5), "山田ｱ");
  PutText(r, 1, 5, "山田太");  // 太 would split: cut before it, padded with a blank
  EXPECT_EQ(r.substr(1, 5), Sjis("山田") + " ");
  EXPECT_EQ(GetText(r, 1, 5), "山田");
  EXPECT_THROW(PutText(r, 0, 4, "😀"), EncodeError);
}

}  // namespace
}  // namespace km
