/*
 * Builds the content of the candidate sheet in one pass: the family name, date, condition names
 * and method sentences come first, then each candidate in a group from 1 to 3 becomes a SheetName
 * appended to its group. Appending keeps the candidates' own order inside a group. Sums, ratings
 * and formation are worked out here from the strokes under the conditions in force, and the inputs
 * are only read.
 */
#include "candidates/sheet.h"

#include <algorithm>

#include "console/kana.h"
#include "evaluation/methods.h"

namespace km {

int SheetContent::NameCount() const {
  int n = 0;
  for (const auto& group : groups) n += static_cast<int>(group.size());
  return n;
}

SheetContent GatherSheet(const Settings& settings, const ConditionTable& table,
                         const std::vector<Candidate>& candidates, const std::string& date,
                         const CandidateReadingMarks* marks) {
  SheetContent sheet;
  // A length outside 1 to 3 is brought to the nearer end: 0 still takes one character, and 5 takes
  // three.
  const int L = std::clamp(settings.familyLength, 1, 3);
  sheet.family = settings.FamilyText();
  for (int i = 0; i < L; ++i) {
    sheet.familyKanji.push_back(settings.familyName[i]);
    sheet.familyStrokes.push_back(settings.familyStrokes[i]);
  }
  sheet.childWord = settings.ChildWord();
  // "YYYY/MM/DD" → "YYYY年M月D日"
  if (date.size() >= 10) {
    // stoi drops the leading zero, so "03" becomes 3; it throws if the two characters do not begin
    // with a number.
    sheet.date = date.substr(0, 4) + "年" + std::to_string(std::stoi(date.substr(5, 2))) + "月" +
                 std::to_string(std::stoi(date.substr(8, 2))) + "日";
  } else {
    sheet.date = date;
  }
  const NamingConditions& c = settings.conditions;
  sheet.conditionTableName = c.conditionTableName;
  sheet.strokeKindName = c.strokeKindName;
  sheet.reductionNumber = c.reductionNumber;
  sheet.sumNames = settings.sumNames;
  for (int s = 0; s < 4; ++s) sheet.methods[s] = MethodSentence(s, c, TextWording::kKm3);

  for (const Candidate& candidate : candidates) {
    // The group becomes an index below, so one outside 1 to 3 must not get further. Such a
    // candidate is missing from NameCount too.
    if (candidate.group < 1 || candidate.group > 3) continue;
    SheetName name;
    const int n = candidate.Length();
    const std::array<int, 3> strokes = candidate.StrokeCounts(c.strokeKind);
    for (int k = 0; k < n; ++k) {
      name.kanji.push_back(candidate.kanji[k].kanji);
      name.strokes.push_back(strokes[k]);
    }
    name.sums = ComputeSums(settings.familyLength, settings.familyStrokes, n, strokes, c);
    // The rating looks up sum s in the table's classes for that same s, so the sums must be
    // computed first.
    for (int s = 0; s < 4; ++s) name.ratings[s] = RateSum(table, s, name.sums[s]);
    name.formation =
        FormSums(settings.familyLength, settings.familyStrokes, n, strokes, SumRules::From(c));
    // Without marks the text is empty, which also keeps the branch below from using the null
    // pointer.
    const std::string stored = marks ? marks->Of(candidate) : "";
    if (!stored.empty()) {
      name.reading = ToFullWidthKatakana(stored);
      name.unusualReading = !marks->IsGeneral(candidate);
    }
    sheet.groups[candidate.group - 1].push_back(std::move(name));
  }
  return sheet;
}

}  // namespace km
