// The reviewed-strokes files JJK1.RND to JJK4.RND: per stroke kind, the stroke counts of
// the own dictionary whose kanji have been reviewed, as 16-bit records of length 2.
#pragma once

#include <string>
#include <vector>

namespace km {

// "JJK" + kind + ".RND".
std::string ReviewedStrokesFile(int kind);

// The stroke counts listed for kind 1..4, each once, in the order of the file.  Values
// outside 1..26 mark nothing; a missing file lists none.
std::vector<int> ReadReviewedStrokes(int kind);
// Appends stroke (1..26) as a new last record unless it is listed already.  Throws
// std::out_of_range for a kind outside 1..4 or a stroke count outside 1..26.
void AddReviewedStroke(int kind, int stroke);
// Deletes the four files; a missing one is no error.
void ClearReviewedStrokes();

}  // namespace km
