// The explanation of how the four sums are formed under the calculation methods in use:
// one of two ruled-line diagrams, or, for the method combinations no diagram covers, four
// short texts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/condition_table.h"
#include "settings/settings.h"

namespace km {

class Console;

enum class Explanation { kDiagram1, kDiagram2, kTexts };

// Diagram 1 for methods A 1, C 1, D 1 or 3; diagram 2 for A 2, C 2, D 2; the texts otherwise.
Explanation ChooseExplanation(const NamingConditions& conditions);

// The wording of sum ＜４＞ method 3 differs between the naming program and the review
// program.
enum class TextWording { kKm2, kKm3 };

// The labels of sums A..D in the diagrams' label rows; the calculation-method dialog
// uses the numbers, matching its item numbers.
using SumLabels = std::array<std::string_view, 4>;
inline constexpr SumLabels kLetterLabels = {"Ａ", "Ｂ", "Ｃ", "Ｄ"};
inline constexpr SumLabels kNumberLabels = {"１", "２", "３", "４"};

// "　＜１＞　" + the sum's name, then the lines of its method, for each sum.  On the
// printer the same lines without colours.
void ShowMethodTexts(Console& console, const Settings& settings, TextWording wording,
                     Device device = Device::kScreen);

// The method of sum 0..3 in one sentence, as the texts explain it without their quotes
// and line breaks ("苗字と名前のすべての字の画数の合計").
std::string MethodSentence(int sum, const NamingConditions& conditions, TextWording wording);

// The diagrams: the family name of the settings above the example given names, with
// brackets around the kanji each sum adds up.  Diagram 1 draws sum D by method 3 when that
// is the method in use and by method 1 otherwise.  On the printer (the form KM4 prints)
// half-width spaces become full-width ones and there are no colours.
void ShowMethodDiagram1(Console& console, const Settings& settings,
                        const SumLabels& labels = kLetterLabels, Device device = Device::kScreen);
void ShowMethodDiagram2(Console& console, const Settings& settings,
                        const SumLabels& labels = kLetterLabels, Device device = Device::kScreen);

// Chooses the explanation for the settings and shows it on the device; returns which one.
// (Where a diagram has to be shown by another program, the caller asks ChooseExplanation
// first and hands over instead.)
Explanation ExplainMethods(Console& console, const Settings& settings, TextWording wording,
                           const SumLabels& labels = kLetterLabels,
                           Device device = Device::kScreen);

}  // namespace km
