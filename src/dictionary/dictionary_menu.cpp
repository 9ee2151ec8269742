#include "dictionary/dictionary_menu.h"

#include "shell/notice.h"

namespace km {

void RunDictionaryMenu(Console& console, Settings& settings) {
  ShowNotReadyNotice(console, settings, 7);
}

}  // namespace km
