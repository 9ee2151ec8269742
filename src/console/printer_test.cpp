#include "console/printer.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace km
