// How each calculation method forms its sum: the one statement of the rules that the sums
// are computed by and that the diagrams of the methods draw.
//
// A sum takes a part of the family name and a part of the given name; a one-kanji family
// or given name may count one more than its strokes, or 1 in place of them; sum D by
// method 3 adds the given name's total once more.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace km {

// Which characters of a name a sum takes.
enum class NamePart {
  kNone,       // no character
  kAll,        // every character
  kFirst,      // the first character
  kLast,       // the last character
  kFirstPart,  // of a family name: the first, or the first two of three
  kLastPart,   // of a given name: the one, or all after the first
};

// What a name of one kanji counts under the method.
enum class OneKanji {
  kStrokes,     // its strokes, as any name
  kOneMore,     // its strokes and 1 more
  kOneInPlace,  // 1, in place of its strokes
};

struct MethodRule {
  int sum = 0;     // 0..3 for sums A..D
  int method = 1;  // the method's number
  NamePart family = NamePart::kNone;
  OneKanji oneKanjiFamily = OneKanji::kStrokes;
  NamePart given = NamePart::kNone;
  OneKanji oneKanjiGiven = OneKanji::kStrokes;
  bool givenTotalAgain = false;  // the given name's total is added once more
};

// Every method of every sum.
inline constexpr MethodRule kMethodRules[] = {
    {0, 1, NamePart::kAll, OneKanji::kStrokes, NamePart::kAll, OneKanji::kStrokes, false},
    {0, 2, NamePart::kAll, OneKanji::kOneMore, NamePart::kAll, OneKanji::kOneMore, false},
    {1, 1, NamePart::kLast, OneKanji::kStrokes, NamePart::kFirst, OneKanji::kStrokes, false},
    {2, 1, NamePart::kFirstPart, OneKanji::kStrokes, NamePart::kLastPart, OneKanji::kStrokes,
     false},
    {2, 2, NamePart::kFirstPart, OneKanji::kOneInPlace, NamePart::kLastPart, OneKanji::kOneInPlace,
     false},
    {3, 1, NamePart::kNone, OneKanji::kStrokes, NamePart::kAll, OneKanji::kStrokes, false},
    {3, 2, NamePart::kNone, OneKanji::kStrokes, NamePart::kAll, OneKanji::kOneMore, false},
    {3, 3, NamePart::kLast, OneKanji::kStrokes, NamePart::kFirst, OneKanji::kStrokes, true},
};

// The part a character plays in a sum.
enum class SumRole {
  kNone,     // outside the sum
  kCounted,  // its strokes are added
  kPassed,   // lies between counted ones without being added (or counts 1 in its place)
};

// The rule laid on a family name of familyLength and a given name of nameLength characters
// (1..3 each): the role of each character (positions beyond the length kNone), and
// whether a "1" is counted above the family name or below the given name.
struct SumForm {
  int familyLength = 1;
  int nameLength = 1;
  std::array<SumRole, 3> family{};
  std::array<SumRole, 3> given{};
  bool oneForFamily = false;
  bool oneForGiven = false;
  bool givenTotalAgain = false;
};

// How many times each stroke count is added to the sum, and the ones added besides.
struct SumWeights {
  std::array<int, 3> family{};
  std::array<int, 3> given{};
  int ones = 0;
};

// The rule of the method of sum 0..3; a method the sum does not have is taken as method 1.
constexpr const MethodRule& RuleOf(int sum, int method) {
  const MethodRule* methodOne = &kMethodRules[0];
  for (const MethodRule& rule : kMethodRules) {
    if (rule.sum != sum) continue;
    if (rule.method == method) return rule;
    if (rule.method == 1) methodOne = &rule;
  }
  return *methodOne;
}

// The roles of the characters of a name of length characters under the part; the
// characters a part skips inside the name (the last of a family name, the first of a
// given name) are passed.
constexpr std::array<SumRole, 3> PartRoles(NamePart part, int length) {
  std::array<SumRole, 3> roles{};
  for (int i = 0; i < length; ++i) {
    SumRole role = SumRole::kNone;
    switch (part) {
      case NamePart::kNone:
        break;
      case NamePart::kAll:
        role = SumRole::kCounted;
        break;
      case NamePart::kFirst:
        if (i == 0) role = SumRole::kCounted;
        break;
      case NamePart::kLast:
        if (i == length - 1) role = SumRole::kCounted;
        break;
      case NamePart::kFirstPart:
        role = i < (length == 3 ? 2 : 1) ? SumRole::kCounted : SumRole::kPassed;
        break;
      case NamePart::kLastPart:
        role = length == 1 || i >= 1 ? SumRole::kCounted : SumRole::kPassed;
        break;
    }
    roles[i] = role;
  }
  return roles;
}

constexpr SumForm FormOf(const MethodRule& rule, int familyLength, int nameLength) {
  SumForm form;
  form.familyLength = familyLength < 1 ? 1 : familyLength > 3 ? 3 : familyLength;
  form.nameLength = nameLength < 1 ? 1 : nameLength > 3 ? 3 : nameLength;
  form.family = PartRoles(rule.family, form.familyLength);
  form.given = PartRoles(rule.given, form.nameLength);
  // The rule of a one-kanji name holds where the part takes that kanji.
  if (form.familyLength == 1 && form.family[0] == SumRole::kCounted) {
    if (rule.oneKanjiFamily == OneKanji::kOneInPlace) form.family[0] = SumRole::kPassed;
    form.oneForFamily = rule.oneKanjiFamily != OneKanji::kStrokes;
  }
  if (form.nameLength == 1 && form.given[0] == SumRole::kCounted) {
    if (rule.oneKanjiGiven == OneKanji::kOneInPlace) form.given[0] = SumRole::kPassed;
    form.oneForGiven = rule.oneKanjiGiven != OneKanji::kStrokes;
  }
  form.givenTotalAgain = rule.givenTotalAgain;
  return form;
}

constexpr SumWeights WeightsOf(const SumForm& form) {
  SumWeights weights;
  weights.ones = (form.oneForFamily ? 1 : 0) + (form.oneForGiven ? 1 : 0);
  for (int i = 0; i < 3; ++i) {
    if (form.family[i] == SumRole::kCounted) weights.family[i] += 1;
    if (form.given[i] == SumRole::kCounted) weights.given[i] += 1;
    if (form.givenTotalAgain && i < form.nameLength) weights.given[i] += 1;
  }
  return weights;
}

// The given names the diagrams of the methods show under the family name, one of each
// length.
inline constexpr std::array<std::array<std::string_view, 3>, 3> kExampleNames = {{
    {"恵"},
    {"真", "紀"},
    {"江", "利", "那"},
}};

// The ruled lines of the diagrams of the methods (Shift_JIS codes, see RuledLine): the
// bracket left of the characters a sum counts, and the right-hand bracket and arrow of a
// given name counted once more.
namespace diagram_line {
inline constexpr unsigned kTop = 0x86B1;
inline constexpr unsigned kAdded = 0x86C5;
inline constexpr unsigned kPassed = 0x86A5;
inline constexpr unsigned kBottom = 0x86B9;
inline constexpr unsigned kCarried = 0x86CD;  // also the middle of the right-hand bracket
inline constexpr unsigned kBeginsInLabelRow = 0x86B5;
inline constexpr unsigned kArrowLink = 0x86B2;
inline constexpr unsigned kRightSingle = 0x86BB;
inline constexpr unsigned kRightTop = 0x86CC;
inline constexpr unsigned kRightBottom = 0x86BD;
}  // namespace diagram_line

// One column of a diagram of the methods: the family name in the rows above the label row
// (aligned at the bottom), the example given name of nameLength characters below it, the
// "１" a one-kanji name counts (above the family name, below the given name), and the
// role of each row in the sum; for a given name counted once more, an arrow in the label
// row and a right-hand bracket beside the given name.
struct DiagramColumnRows {
  static constexpr int kLastFamilyRow = 2;
  static constexpr int kLabelRow = 3;
  static constexpr int kFirstGivenRow = 4;
  std::vector<std::string> text;  // "" where the row holds no character
  std::vector<SumRole> role;
  std::vector<std::string> right;  // the right-hand bracket; "" where there is none
  int firstCounted = -1;           // the first and the last row counted; -1 when none is
  int lastCounted = -1;
  bool givenTotalAgain = false;
};
DiagramColumnRows LayOutColumn(const MethodRule& rule, const std::array<std::string, 3>& family,
                               int familyLength, int nameLength, int rows);

}  // namespace km
