// The readings of the candidates as menus 3, 4 and 5 show them: each with whether the
// name's kanji give it, and the line that stands under the name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "candidates/candidate_readings.h"
#include "candidates/candidate_table.h"
#include "readings/names_file.h"
#include "readings/reading_check.h"

namespace km {

// The readings of a sex's candidates as the lists show them, each with whether its kanji
// give it (the readings of the candidates' kanji as they were chosen, and the names file).
class CandidateReadingMarks {
 public:
  // Loads the readings file and the names file NAMAE.DAT.  A names file that cannot be
  // read (menu 1 says so) leaves the dictionaries' readings alone to tell.  Throws
  // FileError for a malformed readings file.
  static CandidateReadingMarks Load(int sex, const std::vector<Candidate>& candidates);
  // The same over readings and names already loaded (names may be nullptr).
  CandidateReadingMarks(CandidateReadings readings, std::unique_ptr<NamesFile> names,
                        const std::vector<Candidate>& candidates);

  // The candidate's reading in half-width katakana, "" when it is open.
  std::string Of(const Candidate& c) const { return readings_.Of(c.Name()); }
  // False when the candidate has a reading that its kanji do not give.
  bool IsGeneral(const Candidate& c) const;
  // The line under the candidate's name in the lists: "読み　ハルト", with
  // "（漢字の一般的な読みではありません）" after a reading its kanji do not give; "" when the
  // reading is open.
  std::string Line(const Candidate& c) const;
  // Gives the writing the reading on the screens (the file is written by its owner).
  void Set(std::string_view writing, std::string_view reading) { readings_.Set(writing, reading); }
  const ReadingSources& sources() const { return *sources_; }

 private:
  CandidateReadings readings_;
  std::unique_ptr<NamesFile> names_;
  std::unique_ptr<ReadingSources> sources_;
};

// How a reading (half-width katakana) stands beside a name: "読み　ハルト", and the mark
// when its kanji do not give it.
std::string ReadingLineText(std::string_view reading, bool general);

}  // namespace km
