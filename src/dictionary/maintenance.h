// Adding, correcting and deleting the kanji of the dictionary in use (item 1 of the
// dictionary maintenance menu).  Additions are appended to the dictionary file at once;
// corrections and deletions wait in the edit buffer and reach the file in one rewrite
// through SUB.DAT when the editing ends or the buffer is full.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "dictionary/dictionary.h"
#include "dictionary/note_scratch.h"
#include "settings/settings.h"

namespace km {

inline constexpr int kEditBufferSlots = 134;

// The changed entries not yet written back, in slots 1..134; their note fields lie in the
// TPBK.RND records of the same numbers.  A slot whose stroke count of kind 1 is 0 marks
// the deletion of its kanji.
class EditBuffer {
 public:
  bool pending() const { return pending_; }
  int highest() const { return highest_; }
  // True when every slot has been used: the buffer must be written back.
  bool Full() const { return next_ > kEditBufferSlots; }

  // The first slot 1..highest holding the kanji, 0 when none (deletions included).
  int Find(std::string_view kanji) const;
  bool IsDeletion(int slot) const { return slots_.at(slot).strokes[0] == 0; }
  // The entry of the slot with its note field.
  KanjiEntry Entry(int slot) const;
  const std::string& KanjiOf(int slot) const { return slots_.at(slot).kanji; }

  // Stores the entry in the slot, or in the next free slot when slot is 0; returns the
  // slot used.  Throws std::logic_error when the buffer is full.
  int Store(int slot, const KanjiEntry& entry);
  // Marks the kanji deleted in the slot, or in the next free slot when slot is 0.
  int MarkDeleted(int slot, const std::string& kanji);

  // Rewrites the dictionary file: through SUB.DAT, every record whose kanji has a slot is
  // replaced by the slot's entry or, for a deletion, dropped; the eight header records
  // stay as they are.  Then the buffer is empty.
  void Flush(const std::string& dictionaryFile);
  void Clear();

 private:
  int Use(int slot);

  std::array<KanjiEntry, kEditBufferSlots + 1> slots_{};
  NoteScratch notes_;
  int next_ = 1;
  int highest_ = 1;
  bool pending_ = false;
};

// Item 1 of the dictionary maintenance menu: the counts of the dictionary in use, the
// work-content menu and the editing.  kindNames are the stroke-kind names of the own
// dictionary.  Returns to the dictionary maintenance menu.
void RunKanjiEditing(Console& console, const Settings& settings,
                     const std::array<std::string, kStrokeKinds>& kindNames);

}  // namespace km
