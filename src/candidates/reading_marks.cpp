/*
 * Pairs each candidate's reading with a verdict on whether its kanji give it, and words that as
 * the line shown under the name. Load gathers the files, the constructor feeds the candidates'
 * kanji to the sources, and IsGeneral and Line then query them.
 */
#include "candidates/reading_marks.h"

#include <utility>

#include "console/files.h"
#include "console/kana.h"

namespace km {

CandidateReadingMarks CandidateReadingMarks::Load(int sex,
                                                  const std::vector<Candidate>& candidates) {
  CandidateReadings readings = CandidateReadings::Load(sex);
  std::unique_ptr<NamesFile> names;
  // Only the names file is optional: a FileError from the readings file above passes to the
  // caller.
  try {
    names = std::make_unique<NamesFile>(NamesFile::Load());
  } catch (const FileError&) {
    names.reset();
  }
  return CandidateReadingMarks(std::move(readings), std::move(names), candidates);
}

// sources_ takes a raw pointer into names_, so names_ must stay declared before it; being
// heap-held, the target keeps its address when the object moves.
CandidateReadingMarks::CandidateReadingMarks(CandidateReadings readings,
                                             std::unique_ptr<NamesFile> names,
                                             const std::vector<Candidate>& candidates)
    : readings_(std::move(readings)),
      names_(std::move(names)),
      sources_(std::make_unique<ReadingSources>(names_.get())) {
  for (const Candidate& c : candidates) {
    for (const KanjiEntry& e : c.kanji) sources_->Add(e);
  }
}

bool CandidateReadingMarks::IsGeneral(const Candidate& c) const {
  const std::string reading = Of(c);
  // An open reading counts as general, so it never gets the mark.
  return reading.empty() || IsGeneralReading(c.Name(), reading, *sources_);
}

std::string CandidateReadingMarks::Line(const Candidate& c) const {
  const std::string reading = Of(c);
  return reading.empty() ? "" : ReadingLineText(reading, IsGeneral(c));
}

std::string ReadingLineText(std::string_view reading, bool general) {
  std::string line = "読み　" + ToFullWidthKatakana(reading);
  if (!general) line += "（" + std::string(kUnusualReadingMark) + "）";
  return line;
}

}  // namespace km
