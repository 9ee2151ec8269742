/*
 * Asks for a candidate's reading, looping until an answer is accepted or left empty. The
 * suggestions are computed once, before the loop, so their numbers stay the same after a rejected
 * answer. An answer is tried as a number first, then as kana; either way the result passes the
 * same length limit and the same check against the kanji.
 */
#include "candidates/reading_question.h"

#include <optional>
#include <vector>

#include "candidates/candidate_readings.h"
#include "console/codec.h"
#include "console/helpers.h"
#include "console/kana.h"
#include "console/text.h"

namespace km {
namespace {

constexpr int kColumns = 3;
// An item is "(", two digits, ") " and the reading: 5 columns plus 20 for ten full-width
// characters makes 25, leaving one blank before the next item.
constexpr int kColumnWidth = 26;

}  // namespace

std::string AskCandidateReading(Console& console, int colourMode, int displaySpeed,
                                const std::string& writing, const ReadingSources& sources,
                                std::string_view current) {
  const Palette p{colourMode};
  const std::vector<std::string> offered =
      SuggestedReadings(writing, sources, static_cast<std::size_t>(kOfferedReadings));
  for (;;) {
    console.ClearWindow();
    console.PrintLine();
    console.SetColour(p.Normal());
    console.PrintText("名前「");
    console.SetColour(p.Highlight());
    console.PrintText(writing);
    console.SetColour(p.Normal());
    console.PrintLine("」の読みを決めて下さい。");
    if (!current.empty()) {
      console.PrintLine("今の読みは「" + ToFullWidthKatakana(current) + "」です。");
    }
    console.PrintLine();
    if (!offered.empty()) {
      console.SetColour(p.Intro());
      console.PrintLine("この名前の漢字の読みからできる読みです（よく使われるものから）。");
      console.SetColour(p.Value());
      for (std::size_t i = 0; i < offered.size(); ++i) {
        const std::string item = "(" + Console::UsingText("##", static_cast<long long>(i) + 1) +
                                 ") " + ToFullWidthKatakana(offered[i]);
        // A row ends after every third item and after the last one: with 7 readings, at i = 2, 5
        // and 6. The final item of a row is not padded.
        const bool last = (i + 1) % kColumns == 0 || i + 1 == offered.size();
        if (last) {
          console.PrintLine(item);
        } else {
          console.PrintText(PadToWidth(item, kColumnWidth));
        }
      }
      console.PrintLine();
    }
    console.SetColour(p.Question());
    console.PrintLine(offered.empty()
                          ? "読みをかな（ひらがなかカタカナ）で打ってリターンして下さい。"
                          : "番号を選ぶか、読みをかな（ひらがなかカタカナ）で打って"
                            "リターンして下さい。");
    console.SetColour(p.Intro());
    console.PrintLine(current.empty()
                          ? "読みをまだ決めないなら、何も打たないでリターンして下さい。"
                          : "今の読みのままにするなら、何も打たないでリターンして下さい。");
    console.SetColour(p.Value());
    const std::string answer = console.AskText("");
    console.SetColour(p.Notice());
    // The empty string means "no change", even when current holds a reading, so the caller must
    // not store it as a new one.
    if (answer.empty()) {
      console.SetColour(p.Normal());
      return "";
    }
    std::string reading;
    if (const std::optional<double> n = Console::ParseNumber(answer)) {
      // The range is tested before the cast to int, so a huge number never reaches the conversion.
      // With 7 readings, 3 picks offered[2], while 0, 8 and 2.5 are refused and the question is
      // asked again.
      if (*n >= 1 && *n <= static_cast<double>(offered.size()) && *n == static_cast<int>(*n)) {
        reading = offered[static_cast<std::size_t>(*n) - 1];
      } else {
        console.PrintLine(offered.empty() ? "読みはかなで打って下さい。"
                                          : "その番号の読みはありません。");
        ShortPause(console, displaySpeed);
        continue;
      }
    } else if (const std::optional<std::string> kana = ToHalfWidthKatakana(answer)) {
      reading = *kana;
    } else {
      // If particular kana are to blame, the message names them; otherwise the answer is refused
      // as not being kana.
      const std::string without = KanaWithoutHalfWidthForm(answer);
      console.PrintLine(without.empty() ? "読みはひらがなかカタカナで打って下さい。"
                                        : "読みに「" + without + "」は使えません（" +
                                              std::string(kNoHalfWidthKanaRule) + "）。");
      ShortPause(console, displaySpeed);
      continue;
    }
    // The limit counts the full-width form, which is what the lists show, not the half-width
    // string that is returned.
    if (static_cast<int>(CharCount(ToFullWidthKatakana(reading))) > kMaxReadingLength) {
      console.PrintLine("読みは" + std::to_string(kMaxReadingLength) + "字までにして下さい。");
      ShortPause(console, displaySpeed);
      continue;
    }
    // This only informs: after the key press the reading is returned like any other.
    if (!IsGeneralReading(writing, reading, sources)) {
      console.PrintLine("「" + ToFullWidthKatakana(reading) + "」は" + kUnusualReadingMark + "。");
      console.PrintLine("出生届の読みとして認められるかは、届け出の窓口が決めます。");
      WaitForKey(console, colourMode);
    }
    console.SetColour(p.Normal());
    return reading;
  }
}

}  // namespace km
