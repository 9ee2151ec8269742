/*
 * Runs the farewell at the end of a session and builds the line of text that scrolls across it.
 * The screen function writes the main-menu instruction and reads the registered names before
 * drawing anything, then plays its stages in a fixed order, paced by the display speed setting.
 * The ticker function only assembles text and reports through its out parameter how many further
 * scroll steps that text is given.
 */
#include "shell/closing.h"

#include "console/codec.h"
#include "console/helpers.h"
#include "shell/handover.h"
#include "shell/main_menu.h"

namespace km {

// timeText must be laid out as HH:MM:SS, since its digits are taken by position. At least one
// scroll count is always written to extra: 0 without names, 15 with one, 30 with two.
std::string ClosingTicker(const Settings& settings, const std::string& timeText,
                          const std::string& firstName, const std::string& secondName, int* extra) {
  int hour = (timeText[0] - '0') * 10 + (timeText[1] - '0');
  std::string half = "午前";
  // Noon counts as hour 0 of the afternoon: "12:05:09" becomes 午後, hour 0, while "11:59:00" stays
  // 午前, hour 11.
  if (hour > 11) {
    hour -= 12;
    half = "午後";
  }
  std::string greeting;
  *extra = 0;
  if (!secondName.empty()) {
    greeting =
        firstName + "ちゃんとか、" + secondName + "ちゃんとか、かわいい名前の候補ができましたね。";
    *extra = 30;
  } else if (!firstName.empty()) {
    greeting = firstName + "ちゃんというかわいい名前の候補ができましたね。";
    *extra = 15;
  }
  return "　　　　　　" + settings.FamilyText() + "さん、作業、お疲れさまでした。" + greeting +
         "　　　　　　ただ今の時刻は、ほぼ、 " + half + Console::NumberText(hour) + "時" +
         timeText.substr(3, 2) + "分" + timeText.substr(6, 2) + "秒" +
         "です。では、失礼いたします。               ";
}

int ShowClosingScreen(Console& console, const Settings& settings) {
  const int m = settings.display.colourMode;
  const long long speed = settings.display.displaySpeed;
  const Palette p{m};
  const auto [first, second] = MenuSymbols(console.TimeText());
  WriteInstruction(kToMainMenu);
  const RegisteredNames names = ReadRegisteredNames();

  console.SetTextWindow();
  console.ClearWindow();
  for (int f = 0; f < 8; ++f) {
    console.PrintLine();
    console.PrintLine();
    console.PrintLine();
    console.PrintText(std::string(static_cast<std::size_t>(f + 1), ' '));
    console.SetColour(f % 2 == 0 ? p.Intro() : p.Request());
    console.PrintLine(f % 2 == 0 ? first : second);
    console.Pause(8 * speed);
    console.ClearWindow();
  }

  console.PrintLine();
  console.PrintLine();
  console.PrintLine();
  console.PrintText("　　　　");
  console.SetColour(15 - 5 * m);
  const std::vector<std::string> greeting = Characters(
      "お疲れさまでした。" + settings.FamilyText() + "家用　ナヅケミール８８８８　Ｖｅｒ5.5　");
  // The fixed text is 30 characters, so a family text of two fills the limit of 32 exactly; a
  // longer one loses characters from the end.
  for (std::size_t i = 0; i < greeting.size() && i < 32; ++i) {
    console.PrintText(greeting[i]);
    console.Pause(7 * speed);
  }
  console.Pause(45 * speed);
  for (const std::string& ch : Characters("でした。")) {
    console.PrintText(ch);
    console.Pause(4 * speed);
  }
  console.PrintLine();
  console.PrintLine();

  // The narrower window lets the ticker clear itself at every step without wiping the greeting
  // above.
  console.SetTextWindow(16, 25);
  int extra = 0;
  // The clock is read again here, after the animation, and the text then keeps that time while it
  // scrolls.
  const std::string ticker =
      ClosingTicker(settings, console.TimeText(), names.first, names.second, &extra);
  // Each step shows ten characters starting one further on; with two names s runs to 105.
  for (int s = 1; s <= 75 + extra; ++s) {
    console.MoveCursor(17, 27);
    console.SetColour(p.Intro());
    console.PrintText(" 《 ");
    console.SetColour(p.Normal());
    console.PrintText(Mid(ticker, static_cast<std::size_t>(s), 10));
    console.SetColour(p.Intro());
    console.PrintLine("》");
    console.Pause(45 * speed);
    console.ClearWindow();
  }

  LongPause(console, settings.display.displaySpeed);
  LongPause(console, settings.display.displaySpeed);
  console.ClearWindow();
  console.SetColour(23 - 4 * m);
  console.PrintText(
      "最後の最後にくどいのですが、姓名判断を利用される方は、マニュアルに書いてあるように、それに関"
      "する本を");
  console.PrintText(
      "購入されて、その本に書いてある計算方法や良いとされる数などをナヅケミール８８８８");
  console.PrintLine(
      "に教えて下さいね。それがやってないとナヅケミール８８８８はランダムな計算結果しか示しません"
      "。");
  console.KeepScreenAtExit();
  return 0;
}

}  // namespace km
