/*
 * The menu is drawn from the table kMainMenu and the answer is matched against the same table, so
 * the lines shown and the items accepted agree. Each round reads the time afresh for the symbols,
 * and an answer that fits no item starts another round.
 */
#include "shell/main_menu.h"

#include <array>

#include "console/helpers.h"
#include "shell/menu_table.h"

namespace km {
namespace {

constexpr std::array<const char*, 8> kFullWidthDigits = {"１", "２", "３", "４",
                                                         "５", "６", "７", "８"};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace

std::pair<std::string, std::string> MenuSymbols(const std::string& timeText) {
  // The first two characters are taken as digits: '1' and '7' give 17. A text too short to hold an
  // hour counts as 12 and so gets the daytime symbols.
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
      // The gap before each symbol grows from 7 to 18 spaces, so the row runs on over several
      // screen lines.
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
    for (const MainMenuEntry& entry : kMainMenu) {
      console.PrintText(std::string(11, ' '));
      console.SetColour(p.Request());
      console.PrintText(second + " ");
      console.SetColour(p.Heading());
      console.PrintText(entry.text);
      console.SetColour(p.Normal());
      // The dots fill up to the column of the digits: "作業を終了する" is 7 characters or 14 columns, so
      // (50 - 14) / 2 = 18 dots follow. The item numbers start at 1, the digit array at 0.
      console.PrintLine(Repeat("・", DotsAfter(entry.text)) + " " +
                        kFullWidthDigits[entry.item - 1] + "  ");
    }
    console.PrintLine();
    for (int i = 0; i < 12; ++i) {
      console.SetColour(p.Normal());
      // Here the gap grows by two, from 6 to 28 spaces.
      console.PrintText(std::string(4, ' ') +
                        std::string(static_cast<std::size_t>(2 * (i + 1)), ' '));
      console.SetColour(p.Decoration(i));
      console.PrintText(i % 2 == 0 ? first : second);
      console.Pause(pause);
    }
    console.SetColour(p.Request());
    console.PrintLine();
    console.PrintLine();
    const double answer = console.AskNumber("希望する作業の番号を入れてリターンして下さい。");
    for (const MainMenuEntry& entry : kMainMenu) {
      // The answer stays a double in the comparison, so 2.5 matches nothing instead of being cut
      // to 2.
      if (answer == static_cast<int>(entry.item)) return entry.item;
    }
  }
}

}  // namespace km
