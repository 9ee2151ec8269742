// Menu 3: the review of one group of the candidate table.  The user sees the group's names
// in a list, then decides for each name whether it stays, moves to another group or leaves
// the table; the decision on the name before can be taken back.  The table is rewritten
// once, at the end, with the new groups.
//
// Also the pieces that menus 3, 4 and 5 share: the conditions header and the name line of
// a candidate.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "candidates/candidate_table.h"
#include "candidates/reading_marks.h"
#include "console/console.h"
#include "console/helpers.h"
#include "evaluation/condition_table.h"
#include "settings/settings.h"

namespace km {

// Every candidate of the sex's table in file order.  A table written outside the suite may
// hold more than the room; the menus show and keep all of them.
std::vector<Candidate> AllCandidates(int sex);

// "第１候補群", "第２候補群", "第３候補群".
std::string GroupLabel(int group);

// The line values of a candidate under the current stroke kind and methods: its stroke
// counts, its four sums and the family name of the settings.
NameLineValues CandidateLineValues(const Settings& settings, const Candidate& candidate,
                                   long long number);

// The rows of a list page, as PageBreak counts them.
inline constexpr int kListPageRows = 18;

// The rows the candidate takes in a list: its name line, and a line of its own for its
// reading (the name line is full).
int CandidateRows(const CandidateReadingMarks& marks, const Candidate& candidate);

// Shows the candidate in a list: the name line with its ratings (the column header with the
// first of a page) and its reading under it; lineCounter counts the page's rows.  Before it
// the caller has called PageBreak after MakeRoomOnPage.
void ShowCandidateInList(Console& console, const Settings& settings, const ConditionTable& table,
                         const CandidateReadingMarks& marks, const Candidate& candidate,
                         long long number, int& lineCounter);

// The columns before a reading line under a name.
inline constexpr int kReadingIndent = 8;
// Prints a reading line (ReadingLineText) under the name; a reading that its kanji do not
// give in the notice colour.
void PrintReadingLine(Console& console, int colourMode, const std::string& line, bool general);

// A page that cannot take the candidate's rows is counted full, so that PageBreak breaks it
// before the candidate: every page stays within the screen.
void MakeRoomOnPage(int& lineCounter, int rows);

// The calculation methods, the condition table and the stroke kind under which the lists
// rate the names; ends with a key pause and a cleared window.
void ShowConditionsHeader(Console& console, const Settings& settings);

// The estimate of the screen lines a kanji's note takes: 1 for a note field that is not
// empty, plus (Shift_JIS bytes of old-form text, status text and note text + 10) / 80.
int NoteLineCount(std::string_view noteField);

// The review of menu 3, from the choice of the group to the rewrite of the table.
// The caller has shown the conditions header.  The table file is not written when no
// group is chosen or the group holds no names.
void ReviewCandidates(Console& console, Settings& settings, const ConditionTable& table);

}  // namespace km
