// ZENKAI.DAT, the last opening of the work: the family name, the sex and the confirmed
// stroke counts of the family name's characters, so that the next start of KM can offer
// to continue that work.  One line of the quoted form: the family name, the sex, then the
// counts of characters 1, 2, 3 under stroke kinds 1 to 4 (0 beyond the family name).
//   "佐藤",2,7,7,7,7,18,18,18,18,0,0,0,0
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace km {

inline constexpr char kLastWorkFile[] = "ZENKAI.DAT";

struct LastWork {
  std::vector<std::string> familyName;                     // one to three characters
  int sex = 1;                                             // 1 boy, 2 girl
  std::array<std::array<int, kStrokeKinds>, 3> strokes{};  // [character][kind - 1]

  std::string FamilyText() const;
  bool operator==(const LastWork&) const = default;
};

// True when the characters make a family name: one to three full-width characters that
// Shift_JIS carries, the full-width blank excluded.
bool IsFamilyName(const std::vector<std::string>& characters);

// The stroke counts of an opening run from 1 to this.
inline constexpr int kMaxFamilyStrokes = 64;

// nullopt when ZENKAI.DAT does not exist.  Throws FileError naming the file when it is
// unreadable or does not hold a family name, a sex of 1 or 2 and stroke counts of 1 to 64
// for its characters (0 beyond them).
std::optional<LastWork> ReadLastWork();
// Replaces ZENKAI.DAT (atomically).
void WriteLastWork(const LastWork& work);

// The work switched to the other sex (menu 6): ZENKAI.DAT of the same family takes the
// sex, so that the next start continues with the child worked on last.  A ZENKAI.DAT that
// is missing, unreadable or of another family is left as it is (the next opening says so
// or asks as usual).
void FollowSexOfWork(const std::string& familyText, int sex);

}  // namespace km
