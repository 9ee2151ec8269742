// Scenario tests of the printer (KM_PRINTER) through menu 5 and KM4's printing of the method
// diagram, over the fixture "candidates" (the boy's methods are shown by diagram 1, which
// KM4 prints between the two parts that KM3 prints).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "console/codec.h"
#include "console/files.h"
#include "console/test_support.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::Lines;
using scenario::RunOptions;
using scenario::RunProgram;
using scenario::WorkDir;

RunOptions WithPrinter(const std::string& printer) {
  RunOptions options;
  options.environment = {{"KM_PRINTER", printer}};
  return options;
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++n;
  return n;
}

// The columns a printed line takes in a Japanese font: a character that Shift_JIS writes in
// two bytes takes two, and so do the ruled lines of the diagrams, which such a font draws
// full-width.
int PrintedWidth(const std::string& line) {
  int width = 0;
  for (const std::string& ch : Characters(line)) {
    width += CellWidth(ch) == 2 || (ch.size() == 3 && ch.compare(0, 2, "\xE2\x94") == 0) ||
                     (ch.size() == 3 && ch.compare(0, 2, "\xE2\x95") == 0)
                 ? 2
                 : 1;
  }
  return width;
}

// The whole printout, the diagram of KM4 included, reaches the printer once, and the screen
// after it says where it went.
TEST(Printing, ThePrintoutReachesAFileOrACommandWholeAndTheScreenSaysWhere) {
  const struct {
    std::string printer, target, where;
  } cases[] = {
      {"", "PRINTER.TXT", "印刷した内容は、ファイル「WORK/PRINTER.TXT」に書き加えました。"},
      {"|cat > received.txt", "received.txt",
       "印刷した内容は、コマンド「cat > received.txt」に渡しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    WorkDir work("candidates");
    const std::string before = work.Read("名候補男.DAT");
    const auto run = RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({"5", ""}),
                                c.printer.empty() ? RunOptions{} : WithPrinter(c.printer));
    EXPECT_EQ(run.exitStatus, 3) << run.output;
    std::string where = c.where;
    if (const auto at = where.find("WORK"); at != std::string::npos) {
      where.replace(at, 4, work.path().string());
    }
    const auto* end = run.Find("候補表に入っている候補の印刷を終わります。");
    ASSERT_NE(end, nullptr);
    EXPECT_NE(end->Joined().find(where), std::string::npos) << end->Text();

    const std::string printed = work.Read(c.target);
    EXPECT_EQ(CountOf(printed, "次の条件で計算した結果を、評価として示します。"), 1);
    EXPECT_EQ(CountOf(printed, "《Ａ》"), 1);  // KM4's diagram
    EXPECT_EQ(CountOf(printed, "第１候補群の名はこれで全てです。"), 1);
    EXPECT_LT(printed.find("《Ａ》"), printed.find("画数条件表は「テスト用」です。"));
    EXPECT_NE(printed.find("候補表には最大300までの名前しか登録できません"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work / "PRINTJOB.TXT"));
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(PrintedWidth(line), 80) << line;
    if (!c.printer.empty()) {
      EXPECT_FALSE(std::filesystem::exists(work / "PRINTER.TXT"));
    }
    EXPECT_EQ(work.Read("名候補男.DAT"), before);
  }
}

// A printer that fails ends the program with a report naming it; the files stay as they were
// and the program does not go on as if the printout were done.
TEST(Printing, AFailingPrinterEndsTheProgramWithAReportNamingIt) {
  const struct {
    std::string program, instruction, printer, report, instructionLeft;
  } cases[] = {
      {"KM3", "5", "/nonexistent/x.txt",
       "プリンターのファイル「/nonexistent/x.txt」に印刷できません", "5"},
      // KM4 printing the diagram for menu 5 does not hand back to KM3.
      {"KM4", "21", "/nonexistent/x.txt",
       "プリンターのファイル「/nonexistent/x.txt」に印刷できません", "21"},
      // The command fails at the end, in the KM3 that KM4 started again.
      {"KM3", "5", "|echo 用紙切れ >&2; exit 5",
       "プリンターのコマンド「echo 用紙切れ >&2; exit 5」が終了状態 5 で終わり、印刷できません"
       "でした（用紙切れ）。印刷の内容は、ファイル PRINTJOB.TXT に残してあります。",
       "25"},
      // Commands that end well but take none or only a part of the printout.
      {"KM3", "5", "|exit 0", "プリンターのコマンド「exit 0」は、印刷の内容 ", "25"},
      {"KM3", "5", "|head -c 10 >/dev/null",
       "プリンターのコマンド「head -c 10 >/dev/null」は、印刷の内容 ", "25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " " + c.printer);
    WorkDir work("candidates");
    work.Write("SIJI.DAT", c.instruction + "\r\n");
    const std::string before = work.Read("名候補男.DAT");
    const auto run =
        RunProgram(work, c.program, {"山田", "2", "1"}, Lines({"", ""}), WithPrinter(c.printer));
    EXPECT_EQ(run.exitStatus, 2) << run.output;
    EXPECT_NE(run.output.find(c.report), std::string::npos) << run.output;
    EXPECT_EQ(run.Find("候補表に入っている候補の印刷を終わります。"), nullptr);
    EXPECT_EQ(work.Read("SIJI.DAT"), c.instructionLeft + "\r\n");
    EXPECT_EQ(work.Read("名候補男.DAT"), before);
    if (c.report.find("は、印刷の内容 ") != std::string::npos) {
      EXPECT_NE(run.output.find("バイトしか読まずに終わりました。印刷できていません。"),
                std::string::npos)
          << run.output;
    }
    if (c.printer.front() == '|') {
      const std::string kept = work.Read("PRINTJOB.TXT");
      EXPECT_EQ(CountOf(kept, "《Ａ》"), 1);  // the whole printout, KM4's diagram included
      EXPECT_NE(kept.find("第１候補群の名はこれで全てです。"), std::string::npos);
    }
  }
}

// A printer file ending in .pdf: KM3 typesets the whole table as a PDF sheet in this one
// run (no hand-over to KM4 for the method diagram), tells where it went, and prints no
// line anywhere.
TEST(Printing, APdfPrinterGetsTheWholeSheetFromKm3Alone) {
  WorkDir work("candidates");
  const std::string before = work.Read("名候補男.DAT");
  work.Write("sheet.pdf", "an older sheet");
  work.Write("名読男.DAT", EncodeLines({"\"真紀\",\"ﾏｷ\""}));
  const auto run =
      RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({"5", ""}), WithPrinter("sheet.pdf"));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  for (const auto& screen : run.screens) EXPECT_EQ(screen.program, "KM3");
  const auto* end = run.Find("候補表に入っている候補の印刷を終わります。");
  ASSERT_NE(end, nullptr);
  EXPECT_NE(
      end->Joined().find("候補表の名前 5 個を、A4 で 1 ページの PDF の用紙にして、ファイル「" +
                         (work.path() / "sheet.pdf").string() + "」に書きました。"),
      std::string::npos)
      << end->Text();

  const std::string pdf = (work.path() / "sheet.pdf").string();
  EXPECT_EQ(work.Read("sheet.pdf").substr(0, 5), "%PDF-");
  const std::string info = test::CommandOutput("pdfinfo '" + pdf + "'");
  ASSERT_NE(info.find("Pages:"), std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(info.find("Pages:") + 6)), 1);
  const std::string text = test::CommandOutput("pdftotext '" + pdf + "' -");
  for (const char* part :
       {"山田家", "男の子の名前の候補", "2026年12月20日", "画数条件表「テスト用」", "真紀", "マキ",
        "江利那", "恵", "利", "真", "四つの数のでき方", "第１候補群", "第３候補群"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  EXPECT_EQ(CountOf(text, "四つの数のでき方"), 1);  // 恵, the one name of group 1
  EXPECT_EQ(CountOf(text, "読みは未定"), 4);        // all but 真紀
  EXPECT_LT(text.find("恵"), text.find("江利那"));  // group 1 before group 3
  EXPECT_FALSE(std::filesystem::exists(work / "PRINTER.TXT"));
  EXPECT_FALSE(std::filesystem::exists(work / "PRINTJOB.TXT"));
  for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".sheet.pdf.tmp"), std::string::npos);
  }
  EXPECT_EQ(work.Read("名候補男.DAT"), before);
}

// A sheet that cannot be written ends the program with a report naming it.
TEST(Printing, APdfSheetThatCannotBeWrittenIsReported) {
  WorkDir work("candidates");
  const auto run = RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({"5", ""}),
                              WithPrinter("/nonexistent/sheet.pdf"));
  EXPECT_EQ(run.exitStatus, 2) << run.output;
  EXPECT_NE(run.output.find("PDF の用紙「/nonexistent/sheet.pdf」を書き込めません"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.Find("候補表に入っている候補の印刷を終わります。"), nullptr);
}

// Without a Japanese font the sheet would show empty boxes: it is not made, and the report
// says which font to install.
TEST(Printing, APdfSheetWithoutAJapaneseFontIsNotMade) {
  WorkDir work("candidates");
  const std::filesystem::path fonts = work.root() / "fonts";
  std::filesystem::create_directories(fonts);  // a font folder with no font
  scenario::WriteWholeFile(work.root() / "fonts.conf",
                           "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts.string() +
                               "</dir><cachedir>" + (work.root() / "cache").string() +
                               "</cachedir></fontconfig>\n");
  RunOptions options = WithPrinter("sheet.pdf");
  options.environment.push_back({"FONTCONFIG_FILE", (work.root() / "fonts.conf").string()});
  const auto run = RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({"5", ""}), options);
  EXPECT_EQ(run.exitStatus, 2) << run.output;
  EXPECT_NE(run.output.find("PDF の用紙「sheet.pdf」に使う日本語の字体がありません。Debian なら "
                            "fonts-ipaexfont を入れて下さい"),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(work / "sheet.pdf"));
}

}  // namespace
}  // namespace km
