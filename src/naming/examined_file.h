// The examined-combinations files KS<n><sex><kind>.RND: one record a combination of a
// name of n kanji whose work was finished, for the sex and the stroke kind, so that the
// list of combinations can star those examined before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "evaluation/search.h"

namespace km {

// "KS" + name length + sex + stroke kind + ".RND", e.g. "KS312.RND".
std::string ExaminedFileName(int nameLength, int sex, int strokeKind);

// The record of a combination in the examined-combinations file of name length n (2n bytes):
// g1 (n = 1); g1 x g2, g1 (n = 2); g1 x g2 x g3, g1, g2 (n = 3).
std::string ExaminedRecord(int nameLength, const Combination& combination);

// The examined flags of the entries of the list, one per entry, from the bytes of the
// file.  Every record marks the first entry it matches; records that match none, and a
// partial last record, are ignored.
std::vector<bool> ExaminedMarksFromBytes(std::string_view bytes, int nameLength,
                                         const CombinationList& combinations);
// The same from the file, created empty when missing.
std::vector<bool> LoadExaminedMarks(const std::string& path, int nameLength,
                                    const CombinationList& combinations);

// Appends the record of the combination to the file (created when missing).
void AppendExaminedRecord(const std::string& path, int nameLength, const Combination& combination);

}  // namespace km
