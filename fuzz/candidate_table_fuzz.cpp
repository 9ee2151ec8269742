// The candidate table: its reader, the rewrite with new groups and the addition of a
// candidate.  The input is cut into the table file and the new groups (one a byte).
// Properties: no crash, a malformed table giving a FileError; a rewrite leaves the old
// table (refused) or exactly the kept candidates with their new groups, in their order,
// their kanji data unchanged; an addition leaves the old table and one more candidate.
#include <string>
#include <vector>

#include "candidates/candidate_table.h"
#include "console/codec.h"
#include "fuzz_support.h"

using km::fuzz::Check;

namespace {

std::string AsStored(const std::string& text) { return km::SjisToUtf8(*km::Utf8ToSjis(text)); }

km::Candidate Stored(km::Candidate c) {
  for (km::KanjiEntry& e : c.kanji) {
    e.kanji = AsStored(e.kanji);
    for (std::string& r : e.readings) r = AsStored(r);
    e.noteField = AsStored(e.noteField);
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  km::fuzz::EnterWorkDirectory();
  const auto parts =
      km::fuzz::Split(std::string_view(reinterpret_cast<const char*>(data), size), "\xFF\xFF", 2);
  const std::string file = km::CandidateFile(1);
  km::fuzz::WriteFile(file, parts[0]);
  std::vector<int> groups;
  if (parts.size() > 1) {
    for (unsigned char b : parts[1]) groups.push_back(b % 5 - 1);  // -1 .. 3
  }

  km::CandidateTable table;
  bool whole = true;
  try {
    table = km::ReadCandidates(1, 1000);
    Check(table.total == static_cast<int>(table.candidates.size()), "every candidate is counted");
    const km::CandidateTable small = km::ReadCandidates(1, 2);
    Check(small.total == table.total && small.candidates.size() <= 2, "the room limits the list");
  } catch (const km::FileError& e) {
    Check(e.file() == file, "the error names the table");
    whole = false;
  }

  std::vector<km::Candidate> expected;
  for (std::size_t i = 0; i < table.candidates.size(); ++i) {
    km::Candidate c = Stored(table.candidates[i]);
    if (i < groups.size()) c.group = groups[i];
    if (c.group > 0) expected.push_back(c);
  }
  bool rewritten = true;
  try {
    km::RewriteCandidates(1, groups);
  } catch (const km::FileError&) {
    Check(!whole, "a whole table is rewritten");
    rewritten = false;
  } catch (const km::EncodeError&) {
    rewritten = false;
  }
  if (!rewritten) {
    Check(km::ReadFileBytes(file) == parts[0], "a refused rewrite leaves the old table");
    return 0;
  }
  Check(whole, "only a whole table is rewritten");
  const km::CandidateTable after = km::ReadCandidates(1, 1000);
  Check(after.candidates == expected, "the rewrite keeps the candidates with their new groups");

  km::Candidate added;
  added.kanji[0].kanji = "恵";
  added.kanji[0].strokes = {10, 10, 10, 10};
  added.kanji[0].readings[0] = "ｹｲ";
  added.kanji[0].noteField = ">";
  km::AppendCandidate(1, added);
  const km::CandidateTable more = km::ReadCandidates(1, 1000);
  expected.push_back(added);
  Check(more.candidates == expected, "an addition keeps the table and adds one");
  return 0;
}
