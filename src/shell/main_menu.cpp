#include "shell/main_menu.h"

#include <array>

#include "console/helpers.h"

namespace km {
namespace {

struct MenuItem {
  const char* text;
  int dots;  // text and dots together are always 50 columns wide
};

constexpr std::array<MenuItem, 8> kItems = {{
    {"音から名前を考える", 16},
    {"漢字の組み合わせから名前を考える", 9},
    {"名前の候補表を見てさらに候補を絞る", 8},
    {"名前の候補表を見る", 16},
    {"名前の候補表の印刷を試みる", 12},
    {"諸準備をする", 19},
    {"漢字辞書の修正などをする", 13},
    {"作業を終了する", 18},
}};

constexpr std::array<const char*, 8> kFullWidthDigits = {"１", "２", "３", "４",
                                                         "５", "６", "７", "８"};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace

std::pair<std::string, std::string> MenuSymbols(const std::string& timeText) {
  const int hour = timeText.size() >= 2 ? (timeText[0] - '0') * 10 + (timeText[1] - '0') : 12;
  if (hour >= 5 && hour <= 17) return {"○", "●"};
  return {"☆", "★"};
}

int ShowMainMenu(Console& console, const Settings& settings,
                 const std::function<void()>& beforeDisplay) {
  const int m = settings.display.colourMode;
  const Palette p{m};
  const long long pause = 3LL * settings.display.displaySpeed;
  for (;;) {
    if (beforeDisplay) beforeDisplay();
    const auto [first, second] = MenuSymbols(console.TimeText());
    console.ClearWindow();
    console.PrintLine();
    for (int i = 0; i < 12; ++i) {
      console.SetColour(p.Normal());
      console.PrintText(std::string(6, ' ') + std::string(static_cast<std::size_t>(i + 1), ' '));
      console.SetColour(p.Decoration(i));
      console.PrintText(i % 2 == 0 ? first : second);
      console.Pause(pause);
    }
    console.SetColour(p.Intro());
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Normal());
    console.PrintText("  ---------------");
    console.SetColour(p.Heading());
    console.PrintText(settings.FamilyText() + "家の" + settings.ChildWord() +
                      "ベビー　ナヅケミール選択メニュー");
    console.SetColour(p.Normal());
    console.PrintLine("------------  ");
    console.PrintLine();
    for (int item = 1; item <= 8; ++item) {
      const MenuItem& it = kItems[static_cast<std::size_t>(item - 1)];
      console.PrintText(std::string(11, ' '));
      console.SetColour(p.Request());
      console.PrintText(second + " ");
      console.SetColour(p.Heading());
      console.PrintText(it.text);
      console.SetColour(p.Normal());
      console.PrintLine(Repeat("・", it.dots) + " " + kFullWidthDigits[item - 1] + "  ");
    }
    console.PrintLine();
    for (int i = 0; i < 12; ++i) {
      console.SetColour(p.Normal());
      console.PrintText(std::string(4, ' ') + std::string(static_cast<std::size_t>(2 * (i + 1)), ' '));
      console.SetColour(p.Decoration(i));
      console.PrintText(i % 2 == 0 ? first : second);
      console.Pause(pause);
    }
    console.SetColour(p.Request());
    console.PrintLine();
    console.PrintLine();
    const double answer = console.AskNumber("希望する作業の番号を入れてリターンして下さい。");
    for (int item = 1; item <= 8; ++item) {
      if (answer == item) return item;
    }
  }
}

}  // namespace km
