/*
 * Converts readings between half-width and full-width kana through one table whose index is the
 * code point's distance from U+30A1. The way to half width indexes it directly and refuses the
 * whole text at the first character it cannot map; the way back searches it by spelling and keeps
 * unknown characters. The search for an unusable kana runs the first conversion on one character
 * at a time.
 */
#include "console/kana.h"

#include <array>

#include "console/codec.h"

namespace km {
namespace {

// Full-width katakana U+30A1..U+30F3 in order, each with its half-width spelling
// ("" where none exists: ヮ ヰ ヱ).
constexpr std::array<const char*, 0x30F3 - 0x30A1 + 1> kKatakana = {
    "ｧ",  "ｱ",  "ｨ", "ｲ",  "ｩ",  "ｳ",  "ｪ",  "ｴ",  "ｫ",  "ｵ",  "ｶ",  "ｶﾞ", "ｷ",  "ｷﾞ",
    "ｸ",  "ｸﾞ", "ｹ", "ｹﾞ", "ｺ",  "ｺﾞ", "ｻ",  "ｻﾞ", "ｼ",  "ｼﾞ", "ｽ",  "ｽﾞ", "ｾ",  "ｾﾞ",
    "ｿ",  "ｿﾞ", "ﾀ", "ﾀﾞ", "ﾁ",  "ﾁﾞ", "ｯ",  "ﾂ",  "ﾂﾞ", "ﾃ",  "ﾃﾞ", "ﾄ",  "ﾄﾞ", "ﾅ",
    "ﾆ",  "ﾇ",  "ﾈ", "ﾉ",  "ﾊ",  "ﾊﾞ", "ﾊﾟ", "ﾋ",  "ﾋﾞ", "ﾋﾟ", "ﾌ",  "ﾌﾞ", "ﾌﾟ", "ﾍ",
    "ﾍﾞ", "ﾍﾟ", "ﾎ", "ﾎﾞ", "ﾎﾟ", "ﾏ",  "ﾐ",  "ﾑ",  "ﾒ",  "ﾓ",  "ｬ",  "ﾔ",  "ｭ",  "ﾕ",
    "ｮ",  "ﾖ",  "ﾗ", "ﾘ",  "ﾙ",  "ﾚ",  "ﾛ",  "",   "ﾜ",  "",   "",   "ｦ",  "ﾝ"};

// The range starts at ｦ, so half-width punctuation such as ｡ and ･ just below it is refused, while
// ｰ and the voicing marks pass.
bool IsHalfWidthKana(char32_t cp) { return cp >= 0xFF66 && cp <= 0xFF9F; }

}  // namespace

std::optional<std::string> ToHalfWidthKatakana(std::string_view utf8) {
  if (utf8.empty() || !IsValidUtf8(utf8)) return std::nullopt;
  std::string out;
  for (const std::string& ch : Characters(utf8)) {
    char32_t cp = FirstChar(ch);
    // Adding 0x60 turns は, U+306F, into ハ, U+30CF, whose table index 0x2E holds ﾊ.
    if (cp >= 0x3041 && cp <= 0x3093) cp += 0x60;  // hiragana to katakana
    if (cp == 0x3094) cp = 0x30F4;                 // ゔ
    if (IsHalfWidthKana(cp)) {
      out += ch;
    } else if (cp == 0x30FC) {
      out += "ｰ";
    } else if (cp == 0x30F4) {
      out += "ｳﾞ";
    } else if (cp >= 0x30A1 && cp <= 0x30F3 && *kKatakana[cp - 0x30A1] != '\0') {
      out += kKatakana[cp - 0x30A1];
    } else {
      return std::nullopt;
    }
  }
  return out;
}

std::string KanaWithoutHalfWidthForm(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return "";
  for (const std::string& ch : Characters(utf8)) {
    const char32_t cp = FirstChar(ch);
    // These ranges reach further than the table, to ゖ and ヺ, so that kana outside it are reported
    // too; the long-vowel mark lies beyond them.
    const bool kana = (cp >= 0x3041 && cp <= 0x3096) || (cp >= 0x30A1 && cp <= 0x30FA);
    if (kana && !ToHalfWidthKatakana(ch)) return ch;
  }
  return "";
}

std::string ToFullWidthKatakana(std::string_view halfWidth) {
  std::string out;
  const std::vector<std::string> chars = Characters(halfWidth);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::string& ch = chars[i];
    if (ch == "ｰ") {
      out += "ー";
      continue;
    }
    const std::string next = i + 1 < chars.size() ? chars[i + 1] : std::string();
    bool found = false;
    // The longest spelling first: a kana with its voicing mark, then the kana alone.
    for (int withMark = 1; withMark >= 0 && !found; --withMark) {
      const std::string spelled = withMark ? ch + next : ch;
      if (withMark && next != "ﾞ" && next != "ﾟ") continue;
      if (spelled == "ｳﾞ") {
        out += "ヴ";
        found = true;
      }
      for (std::size_t k = 0; k < kKatakana.size() && !found; ++k) {
        if (spelled == kKatakana[k]) {
          AppendUtf8(out, 0x30A1 + static_cast<char32_t>(k));
          found = true;
          break;
        }
      }
      // The mark was used up with its kana, so it is skipped; after ｱﾞ, which has no entry, it
      // stays and is copied next.
      if (found && withMark) ++i;
    }
    if (!found) out += ch;
  }
  return out;
}

}  // namespace km
