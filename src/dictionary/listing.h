// Items 2 and 3 of the dictionary maintenance menu: the listing of the kanji of one stroke
// count, page by page, and the sort of the dictionary in use by stroke count.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// "辞書の名前は「…」です。" after the indent and an empty line, when there is more than one
// dictionary to tell from; nothing otherwise.  The colour is left at the normal one.
void PrintDictionaryName(Console& console, const Settings& settings, const std::string& indent);

// The question of the stroke kind a listing or a sort is based on; an empty answer takes
// the kind in use.
int ChooseStrokeKind(Console& console, const Settings& settings,
                     const std::array<std::string, kStrokeKinds>& kindNames);

// Item 2.  Returns to the dictionary maintenance menu.
void RunKanjiListing(Console& console, const Settings& settings,
                     const std::array<std::string, kStrokeKinds>& kindNames);

// Writes SUB.DAT anew with the records of the dictionary file ordered by their stroke
// count under kind 1..4, in 26 passes over the file: kanji of one stroke count keep their
// order, the eight header records stay first.  A kanji record with the stroke count 0
// under the kind (no pass places it) is kept after the 26-stroke kanji.  beforePass(n) is
// called before the pass of stroke count n.  ReplaceDictionaryFile then puts it in place.
void WriteSortedToScratch(const std::string& file, int kind,
                          const std::function<void(int)>& beforePass);

// Item 3.  Returns to the dictionary maintenance menu.
void RunDictionarySort(Console& console, const Settings& settings,
                       const std::array<std::string, kStrokeKinds>& kindNames);

}  // namespace km
