/*
 * Shows the dictionary maintenance menu and runs the chosen job. Each turn reads the stroke-kind
 * names, draws the screen, asks for a number and hands console and settings to one job. Jobs 1 to
 * 3 come back to this menu, while 4 to 6 and any other answer leave it.
 */
#include "dictionary/dictionary_menu.h"

#include "console/helpers.h"
#include "dictionary/dictionary.h"
#include "dictionary/listing.h"
#include "dictionary/maintenance.h"
#include "dictionary/own_dictionary.h"

namespace km {

void RunDictionaryMenu(Console& console, Settings& settings) {
  const Palette p{settings.display.colourMode};
  // The header is read anew on every turn, so names changed by a job appear in the next one. It is
  // read before the window is cleared, so a failure there leaves the previous screen standing.
  for (;;) {
    // The stroke-kind names of every maintenance screen are those of the own dictionary.
    const std::array<std::string, kStrokeKinds> kindNames =
        ReadDictionaryHeader(kOwnDictionaryFile).strokeKindNames;
    console.SetTextWindow();
    console.ClearWindow();
    console.PrintLine();
    console.SetColour(p.Normal());
    console.PrintLine();
    PrintDictionaryName(console, settings, "　　　　　");
    console.PrintText("　　　　　辞書の画数種類は");
    console.SetColour(p.Value());
    console.PrintText("「" + settings.conditions.strokeKindName + "」");
    console.SetColour(p.Normal());
    console.PrintLine("になっています。");
    for (int i = 0; i < 4; ++i) console.PrintLine();
    console.PrintLine("　　　　　　　　漢字データの追加、修正あるいは削除・・・１");
    console.PrintLine("　　　　　　　　漢字データの表示・・・・・・・・・・・・２");
    console.PrintLine("　　　　　　　　辞書の字の並べ替え（画数順に並べる）・・３");
    console.PrintLine("　　　　　　　　自分辞書の整備・・・・・・・・・・・・・４");
    console.PrintLine("　　　　　　　　自分辞書の初期化・・・・・・・・・・・・５");
    console.PrintLine("　　　　　　　　辞書の追加・・・・・・・・・・・・・・・６");
    console.PrintLine();
    console.PrintLine("　　　　　　何も打たないでリターンすると最初のメニューに戻ります。");
    console.PrintLine();
    console.PrintLine();
    console.PrintLine();
    console.SetColour(p.Question());
    const double answer = console.AskNumber("　　　希望する作業のメニュー番号を入れて下さい。");
    console.SetColour(p.Normal());
    // The answer is a double compared with whole numbers, so 2.5 matches no job and leaves the
    // menu just as 0 or 7 does.
    if (answer == 1) {
      RunKanjiEditing(console, settings, kindNames);
    } else if (answer == 2) {
      RunKanjiListing(console, settings, kindNames);
    } else if (answer == 3) {
      RunDictionarySort(console, settings, kindNames);
    } else {
      // The inner chain has no else: an answer outside 4 to 6 runs nothing and shares the exit
      // below, which resets window and colour before the caller draws again.
      if (answer == 4) {
        RunOwnDictionaryReview(console, settings, kindNames);
      } else if (answer == 5) {
        RunMakeOwnDictionary(console, settings);
      } else if (answer == 6) {
        RunDictionaryListEdit(console, settings);
      }
      console.SetTextWindow();
      console.SetColour(p.Normal());
      return;
    }
  }
}

}  // namespace km
