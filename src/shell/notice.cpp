/*
 * Clears the text window, names the refused menu item in the notice colour and holds the message
 * until a key is pressed, then returns to the caller.
 */
#include "shell/notice.h"

#include "console/helpers.h"
#include "shell/main_menu.h"

namespace km {

void ShowNotReadyNotice(Console& console, const Settings& settings, int item) {
  const Palette p{settings.display.colourMode};
  console.SetTextWindow();
  console.ClearWindow();
  console.PrintLine();
  console.SetColour(p.Notice());
  console.PrintLine("「" + MenuItemText(item) + "」の作業は、この版ではまだ用意されていません。");
  console.SetColour(p.Normal());
  console.PrintLine("最初のメニューに戻ります。");
  WaitForKey(console, settings.display.colourMode);
}

}  // namespace km
