// The kana of the sound changes between the parts of a composed reading: a part after the
// first with its first kana voiced (ｶ → ｶﾞ) or, for ﾊ行, semi-voiced (ﾊ → ﾊﾟ); a part
// before another with a last ﾂ, ﾁ, ｸ or ｷ as ｯ (一 ｲﾁ → ｲｯ).  Shared by the writings of a
// reading and the reading check.
#pragma once

#include <string>
#include <string_view>

namespace km {

inline constexpr std::string_view kVoicedMark = "ﾞ";
inline constexpr std::string_view kSemiVoicedMark = "ﾟ";
inline constexpr std::string_view kSmallTsu = "ｯ";
// Kana whose sound a following part may change.
inline constexpr std::string_view kVoicable = "ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ";
inline constexpr std::string_view kHaRow = "ﾊﾋﾌﾍﾎ";
// Last kana of a reading that become ｯ before another part, in this order.
inline constexpr std::string_view kBeforeSmallTsu = "ﾂﾁｸｷ";

// Whether the kana (one whole character) is one of the set's.
inline bool HoldsKana(std::string_view set, std::string_view kana) {
  return !kana.empty() && set.find(kana) != std::string_view::npos;
}

}  // namespace km
