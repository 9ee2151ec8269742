/*
 * Lays out one diagram column for a rule, a family name and the example given name of the wanted
 * length, as rows of text, roles and right-hand marks. FormOf clamps both lengths to 1..3 and
 * decides the roles, which are then placed above and below the label row. The counted range is
 * read off the finished roles, so the １ rows have to be in place first.
 */
#include "evaluation/method_rules.h"

#include "console/codec.h"

namespace km {

DiagramColumnRows LayOutColumn(const MethodRule& rule, const std::array<std::string, 3>& family,
                               int familyLength, int nameLength, int rows) {
  const SumForm form = FormOf(rule, familyLength, nameLength);
  const int L = form.familyLength;
  const int n = form.nameLength;
  // The family name ends in row 2 whatever its length: one kanji stands in row 2, three start in
  // row 0.
  const int firstFamilyRow = DiagramColumnRows::kLastFamilyRow + 1 - L;
  const int firstGivenRow = DiagramColumnRows::kFirstGivenRow;
  // This is row 6 for three characters, so rows must be at least 7.
  const int lastGivenRow = firstGivenRow + n - 1;
  DiagramColumnRows column;
  column.text.assign(rows, "");
  column.role.assign(rows, SumRole::kNone);
  column.right.assign(rows, "");
  column.givenTotalAgain = form.givenTotalAgain;
  for (int i = 0; i < L; ++i) {
    column.text[firstFamilyRow + i] = family[i].empty() ? "　" : family[i];
    column.role[firstFamilyRow + i] = form.family[i];
  }
  for (int j = 0; j < n; ++j) {
    column.text[firstGivenRow + j] = std::string(kExampleNames[n - 1][j]);
    column.role[firstGivenRow + j] = form.given[j];
  }
  if (form.oneForFamily) {
    // FormOf sets this for a one-kanji family name only, so the row is 1.
    column.text[firstFamilyRow - 1] = "１";
    column.role[firstFamilyRow - 1] = SumRole::kCounted;
  }
  if (form.oneForGiven) {
    column.text[firstGivenRow + 1] = "１";
    column.role[firstGivenRow + 1] = SumRole::kCounted;
  }
  if (form.givenTotalAgain) {
    const int label = DiagramColumnRows::kLabelRow;
    column.text[label] = "←";
    column.right[label] = RuledLine(diagram_line::kArrowLink);
    if (n == 1) {
      column.right[firstGivenRow] = RuledLine(diagram_line::kRightSingle);
    } else {
      column.right[firstGivenRow] = RuledLine(diagram_line::kRightTop);
      for (int r = firstGivenRow + 1; r < lastGivenRow; ++r) {
        column.right[r] = RuledLine(diagram_line::kCarried);
      }
      column.right[lastGivenRow] = RuledLine(diagram_line::kRightBottom);
    }
  }
  for (int r = 0; r < rows; ++r) {
    if (column.role[r] != SumRole::kCounted) continue;
    if (column.firstCounted < 0) column.firstCounted = r;
    column.lastCounted = r;
  }
  return column;
}

}  // namespace km
