// The candidate table: the names chosen as candidates, each with the dictionary data of
// its kanji as they were when it was chosen and the number of its group.  One table a
// sex: 名候補男.DAT (sex 1) and 名候補女.DAT (any other sex).  A candidate takes three
// lines of the quoted form: the group and the first kanji's twelve items, then the
// twelve items of the second and of the third kanji.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"

namespace km {

// The table holds at most this many candidates.
inline constexpr int kCandidateTableRoom = 300;
// The work copy of a rewrite; it stays on disk afterwards.
inline constexpr char kCandidateWorkFile[] = "NAKOUHO2.DAT";

struct Candidate {
  int group = 3;  // 1..3; a new candidate enters group 3
  // The name's kanji; an empty kanji text marks a shorter name.
  std::array<KanjiEntry, 3> kanji;
  // The bytes of the group item as stored in the file (empty for a new candidate); the
  // kanji keep theirs in their entries.  A rewrite keeps every unchanged item's bytes.
  std::string storedGroup = {};

  // 1 when the second kanji text is empty, else 2 when the third is, else 3.
  int Length() const;
  // The stroke counts of the name's kanji under kind 1..4; 0 beyond the length.
  std::array<int, 3> StrokeCounts(int strokeKind) const;
  // The kanji of the name joined.
  std::string Name() const;
  // Candidates are equal when their groups and kanji are: stored bytes do not count.
  bool operator==(const Candidate& other) const {
    return group == other.group && kanji == other.kanji;
  }
};

// 名候補男.DAT for sex 1, 名候補女.DAT otherwise.
std::string CandidateFile(int sex);

struct CandidateTable {
  // The first candidates of the file, position i at index i, never more than the room.
  std::vector<Candidate> candidates;
  // All candidates in the file, those beyond the room included.
  int total = 0;
};

// Reads the sex's table in file order.  Throws FileError when the file is missing, or
// naming the file and the line for a line with the wrong number of items, a group or a
// stroke count that is no number or out of range (groups 1..3, strokes 0..26), or a last
// candidate that lacks lines.
CandidateTable ReadCandidates(int sex, int room = kCandidateTableRoom);

// Adds the candidate's three lines at the end of the table (the file is replaced whole,
// atomically, so a crash never leaves part of a candidate).  Throws EncodeError for a
// text that Shift_JIS or the quoted form cannot carry.
void AppendCandidate(int sex, const Candidate& candidate);

// Gives the candidate at position i (from 0) the group newGroups[i]; a group of 0 or
// less removes it; positions beyond newGroups keep their stored group.  The kept
// candidates keep their order and their data.  The new table is written to
// NAKOUHO2.DAT and then replaces the table atomically.
void RewriteCandidates(int sex, const std::vector<int>& newGroups);

// A decision of the review on one name: it was in group `from` when it was read and goes
// to group `to` (0: it leaves the table).
struct GroupChange {
  std::string name;    // the name's kanji joined
  int occurrence = 0;  // which of the names written so (a table written elsewhere may
                       // hold one twice), from 0
  int from = 0;
  int to = 0;
};

// Applies the changes to the table as it stands now, by name, not by position: a table that
// another window changed since it was read keeps the other's changes, and a decision whose
// name is no longer there goes nowhere.  A change whose `to` equals its `from` (the name
// was kept) leaves the name as it is now.  Written as RewriteCandidates writes.  Gives the
// names of the changes that found their name gone, in the order of the changes.
std::vector<std::string> ApplyGroupChanges(int sex, const std::vector<GroupChange>& changes);

}  // namespace km
