#include "preparations/settings_menu.h"

#include "shell/notice.h"

namespace km {

void RunSettingsMenu(Console& console, Settings& settings, TableInUse&) {
  ShowNotReadyNotice(console, settings, 6);
}

}  // namespace km
