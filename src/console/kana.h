// Readings in kana.  The dictionaries and the names file store readings in half-width
// katakana (Shift_JIS 0xA6..0xDF, with ｰ and the voicing marks ﾞ ﾟ); users type them in
// hiragana, full-width katakana or half-width katakana.  One rule turns any of these into
// the stored form, so that はると, ハルト and ﾊﾙﾄ are the same reading everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace km {

// The reading in half-width katakana, or nothing when the text is empty or holds a
// character that has no half-width katakana form (a kanji, a letter, ゐ ゑ ヵ ヶ ヮ, …).
// Voiced and semi-voiced kana become the base kana and ﾞ or ﾟ (が → ｶﾞ, ヴ → ｳﾞ);
// the long-vowel mark ー and its half-width form ｰ become ｰ; 、。「」・ are refused.
std::optional<std::string> ToHalfWidthKatakana(std::string_view utf8);

// The first kana of the text (hiragana or full-width katakana) that has no half-width
// katakana form (ゐ ゑ ゎ ヵ ヶ ヰ ヱ ヮ ヷ …), or "" when it has none.
std::string KanaWithoutHalfWidthForm(std::string_view utf8);

// How the screens say which kana a reading cannot hold.
inline constexpr std::string_view kNoHalfWidthKanaRule =
    "半角のｶﾀｶﾅがない「ゐ」「ゑ」「ゎ」などは使えません";

// The reading in full-width katakana, for display (ｶﾞ → ガ, ｳﾞ → ヴ, ｰ → ー).
// Characters other than half-width katakana are kept as they are.
std::string ToFullWidthKatakana(std::string_view halfWidth);

}  // namespace km
