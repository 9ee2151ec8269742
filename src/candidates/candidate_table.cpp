/*
 * Reads, extends and rewrites the candidate table of one sex as a whole file. ReadAll turns each
 * run of three lines into a Candidate that also holds its stored bytes, and Lines turns it back,
 * reusing those bytes for what has not changed. Appending adds to the existing bytes without
 * parsing them. The two ways of changing groups read the complete table, alter the groups in
 * memory and pass the list to WriteKept, which leaves out groups of 0 or less.
 */
#include "candidates/candidate_table.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "console/files.h"

namespace km {
namespace {

constexpr std::size_t kFirstLineItems = 1 + kEntryItemCount;

// The items of the next line, which must hold count items.
std::vector<std::string> ReadLine(QuotedReader& reader, std::size_t count, int candidate,
                                  StoredLine* stored) {
  const std::string where = " 番目の名前";
  // ReadAll tests for the end before a candidate's first line, so an end met here falls between
  // the lines of one candidate.
  if (reader.EndOfFile()) {
    reader.Fail(std::to_string(candidate + 1) + where +
                "の行が足りません（ファイルがそこで終わっています）。");
  }
  std::vector<std::string> items = reader.ReadLineItems(stored);
  if (items.size() != count) {
    reader.Fail(std::to_string(candidate + 1) + where + "の項目が " + std::to_string(items.size()) +
                " 個あります（" + std::to_string(count) + " 個のはずです）。");
  }
  return items;
}

// Spaces round the number are allowed: " 2 " gives 2, while "2x" fails because parsing stops
// before the end. A blank item gives 0, which passes here but is refused by the range check in
// ReadAll.
int ReadGroup(const QuotedReader& reader, const std::string& item) {
  int group = 0;
  std::string_view text = item;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), group);
  if (error != std::errc() || end != text.data() + text.size() ||
      group < std::numeric_limits<int16_t>::min() || group > std::numeric_limits<int16_t>::max()) {
    reader.Fail("候補群のはずの項目が「" + item + "」です。");
  }
  return group;
}

// room limits what is kept, not what is read: with 305 candidates and a room of 300, 300 are
// returned and total is 305. Those beyond the room are still checked, so a bad line there throws
// as well.
std::vector<Candidate> ReadAll(int sex, int room, int* total) {
  const std::string file = CandidateFile(sex);
  QuotedReader reader = QuotedReader::Open(file);
  std::vector<Candidate> candidates;
  int count = 0;
  for (; !reader.EndOfFile(); ++count) {
    Candidate c;
    StoredLine stored;
    std::vector<std::string> items = ReadLine(reader, kFirstLineItems, count, &stored);
    // Noted now because reading the next two lines moves reader.line() on. The group is checked
    // after all three lines, so that the message can give the full name.
    const int firstLine = reader.line();
    c.group = ReadGroup(reader, items[0]);
    c.storedGroup = stored.Items(0, 1);
    c.kanji[0] = EntryFromItems(items, 1, file, reader.line(), stored.Items(1, kEntryItemCount));
    for (int k = 1; k < 3; ++k) {
      StoredLine line;
      const std::vector<std::string> entryItems = ReadLine(reader, kEntryItemCount, count, &line);
      c.kanji[k] = EntryFromItems(entryItems, 0, file, reader.line(), std::move(line.bytes));
    }
    // Any other group would hide the name from every menu, or drop it at the next rewrite.
    if (c.group < 1 || c.group > 3) {
      throw FileError(file, "の " + std::to_string(firstLine) +
                                " 行目: " + std::to_string(count + 1) + " 番目の名前（" + c.Name() +
                                "）の候補群が「" + items[0] + "」です（1 から 3 のはずです）。");
    }
    if (count < room) candidates.push_back(std::move(c));
  }
  *total = count;
  return candidates;
}

// The candidate's three lines in Shift_JIS, each ended by CR LF; what is unchanged keeps
// its stored bytes.
std::string Lines(const Candidate& c) {
  const std::string group = EncodeLineKeeping(QuotedLine().Number(c.group), c.storedGroup);
  return group + "," + EntryBytes(c.kanji[0]) + "\r\n" + EntryBytes(c.kanji[1]) + "\r\n" +
         EntryBytes(c.kanji[2]) + "\r\n";
}

}  // namespace

int Candidate::Length() const {
  // The first empty kanji ends the name: with the second empty the length is 1, whatever the third
  // holds.
  if (kanji[1].kanji.empty()) return 1;
  if (kanji[2].kanji.empty()) return 2;
  return 3;
}

std::array<int, 3> Candidate::StrokeCounts(int strokeKind) const {
  std::array<int, 3> strokes{};
  for (int i = 0; i < Length(); ++i) strokes[i] = kanji[i].Strokes(strokeKind);
  return strokes;
}

std::string Candidate::Name() const {
  std::string name;
  for (int i = 0; i < Length(); ++i) name += kanji[i].kanji;
  return name;
}

std::string CandidateFile(int sex) { return sex == 1 ? "名候補男.DAT" : "名候補女.DAT"; }

CandidateTable ReadCandidates(int sex, int room) {
  CandidateTable table;
  table.candidates = ReadAll(sex, room, &table.total);
  return table;
}

void AppendCandidate(int sex, const Candidate& candidate) {
  const std::string file = CandidateFile(sex);
  // Encoded before the file is touched, so a text that cannot be encoded leaves the table as it
  // was.
  const std::string added = Lines(candidate);
  std::string bytes = FileExists(file) ? ReadFileBytes(file) : std::string();
  // Without this line end the new group would run on from the previous candidate's third line.
  if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
  RewriteFileAtomic(file, bytes + added);
}

namespace {

// Writes the candidates whose group is above 0 to the work copy, and the copy over the table.
void WriteKept(int sex, const std::vector<Candidate>& candidates) {
  // All lines are encoded before anything is written, and the table is replaced after the work
  // copy is complete; an encoding error changes neither file.
  std::string bytes;
  for (const Candidate& c : candidates) {
    if (c.group > 0) bytes += Lines(c);
  }
  WriteScratchFile(kCandidateWorkFile, bytes);
  CopyFileAtomic(kCandidateWorkFile, CandidateFile(sex));
}

}  // namespace

void RewriteCandidates(int sex, const std::vector<int>& newGroups) {
  int total = 0;
  // Read without the usual room limit, since a candidate not read here would be lost when the file
  // is rewritten.
  std::vector<Candidate> candidates = ReadAll(sex, std::numeric_limits<int>::max(), &total);
  // A position the caller gave no group (one beyond the room it read) stays as it was.
  for (std::size_t i = 0; i < candidates.size() && i < newGroups.size(); ++i) {
    candidates[i].group = newGroups[i];
  }
  WriteKept(sex, candidates);
}

std::vector<std::string> ApplyGroupChanges(int sex, const std::vector<GroupChange>& changes) {
  int total = 0;
  std::vector<Candidate> candidates = ReadAll(sex, std::numeric_limits<int>::max(), &total);
  std::vector<std::string> gone;
  for (const GroupChange& change : changes) {
    int seen = 0;
    bool found = false;
    for (Candidate& c : candidates) {
      // seen counts the matching names alone, as the right side runs only when the name is equal.
      // For occurrence 1 the first match has seen 0 and is passed over, and the second is taken. A
      // candidate set to group 0 stays in the list until WriteKept, so later changes still count
      // it.
      if (c.Name() != change.name || seen++ != change.occurrence) continue;
      found = true;
      if (change.to != change.from) c.group = change.to;
      break;
    }
    if (!found) gone.push_back(change.name);
  }
  WriteKept(sex, candidates);
  return gone;
}

}  // namespace km
