/*
 * Answers the starts that need no screen: the help text, the version line and the check of the
 * work folder. AnswerInfoOption looks at argv[1] and gives either an exit status or nullopt, which
 * lets main go on to the program itself. HelpText takes the part special to a program from kRoles
 * and ends with the path from ManualPath, while the check hands the result of FindDeliveredData to
 * OfferMissingFiles. Both lookups try a place relative to the executable first, then the source
 * tree named at build time.
 */
#include "programs/info.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <istream>
#include <streambuf>

#include "console/console.h"
#include "console/files.h"
#include "console/session_lock.h"

#ifndef KM_VERSION
#define KM_VERSION "unknown"
#endif
// The manual: relative to the installed programs, and in the source tree of a build.
#ifndef KM_MANUAL_FROM_PROGRAMS
#define KM_MANUAL_FROM_PROGRAMS "../../share/doc/nazuke/manual.md"
#endif
#ifndef KM_SOURCE_MANUAL
#define KM_SOURCE_MANUAL ""
#endif
// The delivered data: relative to the installed programs, and in the source tree.
#ifndef KM_DATA_FROM_PROGRAMS
#define KM_DATA_FROM_PROGRAMS "../../share/nazuke/data"
#endif
#ifndef KM_SOURCE_DATA
#define KM_SOURCE_DATA ""
#endif

namespace km {
namespace {

// What each program serves, and how it is started.
struct ProgramRole {
  const char* name;
  const char* serves;
  const char* start;
};

// The first entry also serves a name that is not in the table. Each start text ends with a
// newline, because HelpText appends its next line directly.
constexpr ProgramRole kRoles[] = {
    {"KM",
     "作業を開くプログラムです。姓、男の子か女の子か、姓の字の画数を尋ねてメインメニューへ"
     "進みます。\nメニュー１（音から名前を考える）と、画数条件表「テスト用」の作り直しも受け"
     "持ちます。",
     "  KM                     作業を開く（姓などを尋ねる）\n"
     "  KM 姓 姓の字数 男女    作業の中から起動されたとき（例: KM 山田 2 1）\n"},
    {"KM2", "メニュー２（漢字の組み合わせから名前を考える）を受け持つプログラムです。",
     "  KM2 姓 姓の字数 男女   （例: KM2 山田 2 1）\n"},
    {"KM3",
     "メニュー３～６（候補表の検討・表示・印刷、諸準備）と、計算方法の図の表示を受け持つ"
     "プログラムです。",
     "  KM3 姓 姓の字数 男女   （例: KM3 山田 2 1）\n"},
    {"KM4",
     "メニュー７（漢字辞書の修正など）、メニュー８（作業の終了）と、計算方法の図の印刷を"
     "受け持つプログラムです。",
     "  KM4 姓 姓の字数 男女   （例: KM4 山田 2 1）\n"},
};

std::string ManualPath() {
  struct stat st;
  // lexically_normal folds the ".." parts as text, without reading the disk: from /opt/a/b the
  // default gives /opt/share/doc/nazuke/manual.md.
  const std::string installed =
      (std::filesystem::path(ExecutableDirectory()) / KM_MANUAL_FROM_PROGRAMS).lexically_normal();
  if (::stat(installed.c_str(), &st) == 0) return installed;
  const std::string source = KM_SOURCE_MANUAL;
  if (!source.empty() && ::stat(source.c_str(), &st) == 0) return source;
  // Neither file exists, so this is only a hint to show, not a path that can be opened.
  return "docs/manual.md（ソースの中）";
}

// Standard input read one byte at a time: the answers after the line read stay in the
// input for the program that starts next.
class UnbufferedInput : public std::streambuf {
 protected:
  int_type underflow() override {
    for (;;) {
      const ssize_t n = ::read(0, &byte_, 1);
      if (n == 1) break;
      // A signal that interrupts the read is no end of input, so the read is tried again; a result
      // of 0 or another error ends the stream.
      if (n < 0 && errno == EINTR) continue;
      return traits_type::eof();
    }
    // The buffer holds exactly this byte, so the next character needs a new read and nothing is
    // taken ahead of need.
    setg(&byte_, &byte_, &byte_ + 1);
    return traits_type::to_int_type(byte_);
  }

 private:
  char byte_ = 0;
};

}  // namespace

DeliveredData FindDeliveredData() {
  const std::string installed =
      (std::filesystem::path(ExecutableDirectory()) / KM_DATA_FROM_PROGRAMS).lexically_normal();
  // A directory counts only when it holds this dictionary file; the second value tells which of
  // the two places was found.
  if (IsRegularFile(installed + "/辞書.DAT")) return {installed, "nazuke"};
  const std::string source = KM_SOURCE_DATA;
  if (!source.empty() && IsRegularFile(source + "/辞書.DAT")) return {source, "make run"};
  return {};
}

std::string HelpText(const std::string& program) {
  const ProgramRole* role = &kRoles[0];
  for (const ProgramRole& r : kRoles) {
    if (program == r.name) role = &r;
  }
  std::string text = program +
                     " — ベビー　ナヅケミール８８８８（漢字の画数による姓名判断で"
                     "赤ちゃんの名前を考えるプログラム群）\n\n";
  text += std::string(role->serves) + "\n\n";
  text += "使い方:\n";
  text += role->start;
  text += "  " + program + " --help | --version\n\n";
  text +=
      "四つのプログラム KM, KM2, KM3, KM4 は互いに引き継ぎ合って一つの作業をします。引き継ぎ"
      "では\n行き先のメニューをファイル SIJI.DAT に書き、次のプログラムを同じディレクトリから"
      "起動して\n三つの値を渡します: 姓（全角１～３字をつないだもの）、その字数、男女"
      "（1 男の子、2 女の子）。\nふだんは KM から始めます（インストールした場合は nazuke、"
      "ソースでは make run）。\nファイルはすべて現在のディレクトリ（作業フォルダ）にあります。\n\n";
  text +=
      "環境変数:\n"
      "  KM_PRINTER=FILE       印刷の行（UTF-8）を書き加えるファイル。既定は作業フォルダの"
      "PRINTER.TXT\n"
      "  KM_PRINTER='|COMMAND' 一回の印刷の行をまとめてコマンドに渡す（例: '|lp'）\n"
      "  KM_PRINTER=FILE.pdf   メニュー５の候補表を A4 の PDF の用紙にしてFILE.pdfに書く\n"
      "  KM_SCREEN_LOG=FILE    入力を読む前ごとに、画面の25行をFILEに書き加える\n"
      "  KM_DELAY_UNIT_US=N    表示の間の一単位（マイクロ秒）。0 で間を置かない\n"
      "  KM_CLOCK='YYYY-MM-DD HH:MM:SS'  時計を固定する\n"
      "  KM_SEED=N             「テスト用」の条件表の乱数の種\n\n";
  text +=
      "終了状態: 0 通常の終了、2 ファイルがない・読めない・印刷できない（理由を表示）、"
      "3 入力の終わり、4 作業フォルダが別のウィンドウで開かれている\n"
      "端末を閉じたとき（SIGHUP）、SIGTERM、Ctrl-C（SIGINT）は入力の終わりと同じく確定した"
      "内容を\n書いてから、そのシグナルで終わります（シェルでは 129、143、130）。\n\n";
  text += "マニュアル: " + ManualPath() + "\n";
  return text;
}

std::string VersionText(const std::string& program) {
  // KM_VERSION is joined to the text by the preprocessor's neighbour, the string literal that
  // follows, so it must be defined as a quoted string.
  return program + "（ベビー　ナヅケミール８８８８） " KM_VERSION "\n";
}

std::optional<int> AnswerInfoOption(const std::string& program, int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const std::string option = argv[1];
  // Only the bare option starts the check; with a further argument it falls through to nullopt,
  // whereas --help and --version ignore what follows them.
  if (option == "--check-work" && argc == 2) {
    // It may copy files into the folder: only when no other session has it open.
    if (!OpenSession(program, std::cerr)) return kSessionBusyStatus;
    UnbufferedInput input;
    std::istream in(&input);
    return OfferMissingFiles(in, std::cout, std::cerr, FindDeliveredData());
  }
  if (option == "--help" || option == "-h") {
    std::cout << HelpText(program);
  } else if (option == "--version") {
    std::cout << VersionText(program);
  } else {
    return std::nullopt;
  }
  std::cout.flush();
  // The flush comes first so that a failed write, such as on a full disk, shows in the stream
  // state and gives status 1.
  return std::cout ? 0 : 1;
}

}  // namespace km
