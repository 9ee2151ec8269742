#include "console/printer.h"

#include <gtest/gtest.h>

#include <string>

#include "console/test_console.h"
#include "console/test_support.h"

namespace km {
namespace {

using test::GetBytes;
using test::TempWorkDir;

// The report of the PrinterError that fn throws; empty when it throws none.
template <typename Fn>
std::string ReportOf(Fn fn) {
  try {
    fn();
  } catch (const PrinterError& e) {
    return e.what();
  }
  return "";
}

TEST(Printer, AFileTakesEveryLineAsItIsPrinted) {
  TempWorkDir dir;
  Printer printer("out.txt");
  EXPECT_FALSE(printer.IsCommand());
  printer.Begin();
  printer.Append("一行目\n");
  EXPECT_EQ(GetBytes("out.txt"), "一行目\n");
  printer.Append("二行目\n");
  printer.End();
  EXPECT_EQ(GetBytes("out.txt"), "一行目\n二行目\n");
  EXPECT_EQ(printer.WhereText(), "印刷した内容は、ファイル「" + (dir.path() / "out.txt").string() +
                                     "」に書き加えました。");
}

TEST(Printer, AFileThatCannotBeWrittenOrAnEmptyCommandIsReported) {
  TempWorkDir dir;
  const std::string report = ReportOf([&] { Printer("/nonexistent/x.txt").Append("行\n"); });
  EXPECT_NE(
      report.find("プリンターのファイル「/nonexistent/x.txt」に印刷できません（見つかりません）"),
      std::string::npos)
      << report;
  EXPECT_NE(ReportOf([&] { Printer("| ").Append("行\n"); }).find("コマンドがありません"),
            std::string::npos);
}

TEST(Printer, ACommandReceivesTheWholePrintoutWhenItEnds) {
  TempWorkDir dir;
  Printer printer("|cat > received.txt");
  EXPECT_TRUE(printer.IsCommand());
  EXPECT_EQ(printer.Target(), "cat > received.txt");
  // Lines of a printout that never ended are not part of the next one.
  test::PutBytes(Printer::kJobFile, "前の印刷の残り\n");
  printer.Begin();
  std::string expected;
  for (int i = 0; i < 20000; ++i) {  // more than a pipe holds at once
    const std::string line = "第" + std::to_string(i) + "行　山田真紀\n";
    printer.Append(line);
    expected += line;
  }
  EXPECT_FALSE(std::filesystem::exists("received.txt"));  // nothing before the end
  printer.End();
  EXPECT_EQ(GetBytes("received.txt"), expected);
  EXPECT_FALSE(std::filesystem::exists(Printer::kJobFile));
  EXPECT_EQ(printer.WhereText(), "印刷した内容は、コマンド「cat > received.txt」に渡しました。");
}

TEST(Printer, AFailingCommandIsReportedAndThePrintoutIsKept) {
  const struct {
    std::string command, expected;
  } cases[] = {
      {"echo 紙がありません >&2; exit 3",
       "プリンターのコマンド「echo 紙がありません >&2; exit 3」が終了状態 3 で終わり、"
       "印刷できませんでした（紙がありません）。"},
      // Stops without reading what is sent: this program goes on to report it.
      {"exit 1", "プリンターのコマンド「exit 1」が終了状態 1 で終わり、印刷できませんでした。"},
      {"no-such-printer-command", "「no-such-printer-command」が終了状態 127 で終わり"},
      {"kill -9 $$", "がシグナル 9 で止まり"},
      // Ends well without having read the printout, or only a part of it: nothing was
      // printed, whatever the status says.
      {"exit 0",
       "プリンターのコマンド「exit 0」は、印刷の内容 190000 バイトのうち 0 バイトしか"
       "読まずに終わりました。印刷できていません。"},
      {"head -c 10 >/dev/null", "「head -c 10 >/dev/null」は、印刷の内容 190000 バイトのうち"},
      {"read line; echo 一行だけ",
       "バイトしか読まずに終わりました。印刷できていません（一行だけ）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    TempWorkDir dir;
    Printer printer("|" + c.command);
    printer.Begin();
    const std::string lines = test::Repeat("候補表の一行\n", 10000);
    printer.Append(lines);
    const std::string report = ReportOf([&] { printer.End(); });
    EXPECT_NE(report.find(c.expected), std::string::npos) << report;
    EXPECT_NE(report.find("印刷の内容は、ファイル PRINTJOB.TXT に残してあります。"),
              std::string::npos);
    EXPECT_EQ(GetBytes(Printer::kJobFile), lines);
  }
}

// A small printout fits in the pipe at once: the command that ends well without reading it
// is found out all the same.
TEST(Printer, ACommandThatLeavesASmallPrintoutUnreadFails) {
  for (const std::string command : {"exit 0", "head -c 10 >/dev/null"}) {
    SCOPED_TRACE(command);
    TempWorkDir dir;
    Printer printer("|" + command);
    printer.Begin();
    printer.Append("候補表の一行\n");
    const std::string report = ReportOf([&] { printer.End(); });
    EXPECT_NE(report.find("バイトしか読まずに終わりました"), std::string::npos) << report;
    EXPECT_EQ(GetBytes(Printer::kJobFile), "候補表の一行\n");
  }
}

// While the command takes the printout the screen says that the program waits; the line
// goes when the command is done, and the line of where the printout went follows.
TEST(Printer, TheScreenSaysThatTheProgramWaitsForTheCommand) {
  TempWorkDir dir;
  Console::Options options = test::RecordingOptions();
  options.printer = "|sleep 0.2; cat > received.txt";
  auto console = test::MakeConsole({}, options);
  console->PrintLine("候補表に入っている候補の印刷を終わります。");
  console->BeginPrintout();
  console->PrinterLine("一行");
  const std::string where = console->EndPrintout();
  EXPECT_TRUE(console.script->ShownAtPause("プリンターのコマンドが印刷を終えるのを待っています。"));
  EXPECT_FALSE(test::Has(console->screen().Text(), "待っています"));
  EXPECT_EQ(GetBytes("received.txt"), "一行\n");
  EXPECT_EQ(where, "印刷した内容は、コマンド「sleep 0.2; cat > received.txt」に渡しました。");
}

}  // namespace
}  // namespace km
