// The kanji-choice part of NamingWork: the work table of 407 slots, the last examined
// strokes, the kept kanji and the notes of the names being confirmed.
#pragma once

namespace km {

struct KanjiWork {
  bool selectionMode = false;  // the names are being confirmed one by one
};

// Empties the work table, the last examined strokes and the notes; clears selectionMode.
inline void ResetKanjiWork(KanjiWork& work) { work = KanjiWork{}; }

}  // namespace km
