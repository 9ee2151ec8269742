#include "console/codec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace km {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// ---------------------------------------------------------------------------
// The NEC PC-9800 half-width ruled lines.
//
// Shift_JIS codes 0x86A2..0x86ED (76 codes) map one to one onto the box-drawing
// characters U+2500..U+254B (76 characters): the table is a bijection, used both
// ways.  It was made from the identity 0x86A2+i <-> U+2500+i by swapping onto their
// codes the shapes that the method diagrams and the calculation-method title need:
//   0x86A5 ┃  0x86AB ━  0x86B1 ┏  0x86B2 ─  0x86B5 ┎  0x86B9 ┗
//   0x86BB ┨  0x86BD ┛  0x86C5 ┣  0x86CC ┓  0x86CD │
// Each swap moved the character that stood on the required code to the place the
// required character left, so every other code keeps some box-drawing character.
// Encoding prefers this table over CP932's own box codes 0x849F..0x84BE (those still
// decode, to the same characters).
constexpr unsigned kRuledFirst = 0x86A2;
constexpr unsigned kRuledLast = 0x86ED;
constexpr std::size_t kRuledCount = kRuledLast - kRuledFirst + 1;
constexpr char32_t kBoxFirst = 0x2500;
constexpr char32_t kBoxLast = 0x254B;

constexpr std::array<char16_t, kRuledCount> kRuledLines = {
    0x2510,  // 0x86A2 ┐
    0x2509,  // 0x86A3 ┉
    0x252B,  // 0x86A4 ┫
    0x2503,  // 0x86A5 ┃  bracket passing a kanji that is not added
    0x2504,  // 0x86A6 ┄
    0x2505,  // 0x86A7 ┅
    0x2506,  // 0x86A8 ┆
    0x2507,  // 0x86A9 ┇
    0x2508,  // 0x86AA ┈
    0x2501,  // 0x86AB ━  rule of the calculation-method title
    0x250A,  // 0x86AC ┊
    0x250B,  // 0x86AD ┋
    0x250C,  // 0x86AE ┌
    0x250D,  // 0x86AF ┍
    0x252A,  // 0x86B0 ┪
    0x250F,  // 0x86B1 ┏  top end of a bracket
    0x2500,  // 0x86B2 ─  link after the arrow (sum D, method 3)
    0x2511,  // 0x86B3 ┑
    0x2512,  // 0x86B4 ┒
    0x250E,  // 0x86B5 ┎  bracket beginning in the label row
    0x2514,  // 0x86B6 └
    0x2515,  // 0x86B7 ┕
    0x2516,  // 0x86B8 ┖
    0x2517,  // 0x86B9 ┗  bottom end of a bracket
    0x2518,  // 0x86BA ┘
    0x2528,  // 0x86BB ┨  right-hand bracket of one kanji
    0x251A,  // 0x86BC ┚
    0x251B,  // 0x86BD ┛  bottom of the right-hand bracket
    0x251C,  // 0x86BE ├
    0x251D,  // 0x86BF ┝
    0x251E,  // 0x86C0 ┞
    0x251F,  // 0x86C1 ┟
    0x2520,  // 0x86C2 ┠
    0x2521,  // 0x86C3 ┡
    0x2522,  // 0x86C4 ┢
    0x2523,  // 0x86C5 ┣  bracket passing a kanji that is added
    0x2524,  // 0x86C6 ┤
    0x2525,  // 0x86C7 ┥
    0x2526,  // 0x86C8 ┦
    0x2527,  // 0x86C9 ┧
    0x2519,  // 0x86CA ┙
    0x2529,  // 0x86CB ┩
    0x2513,  // 0x86CC ┓  top of the right-hand bracket
    0x2502,  // 0x86CD │  bracket carried through / middle of the right-hand bracket
    0x252C,  // 0x86CE ┬
    0x252D,  // 0x86CF ┭
    0x252E,  // 0x86D0 ┮
    0x252F,  // 0x86D1 ┯
    0x2530,  // 0x86D2 ┰
    0x2531,  // 0x86D3 ┱
    0x2532,  // 0x86D4 ┲
    0x2533,  // 0x86D5 ┳
    0x2534,  // 0x86D6 ┴
    0x2535,  // 0x86D7 ┵
    0x2536,  // 0x86D8 ┶
    0x2537,  // 0x86D9 ┷
    0x2538,  // 0x86DA ┸
    0x2539,  // 0x86DB ┹
    0x253A,  // 0x86DC ┺
    0x253B,  // 0x86DD ┻
    0x253C,  // 0x86DE ┼
    0x253D,  // 0x86DF ┽
    0x253E,  // 0x86E0 ┾
    0x253F,  // 0x86E1 ┿
    0x2540,  // 0x86E2 ╀
    0x2541,  // 0x86E3 ╁
    0x2542,  // 0x86E4 ╂
    0x2543,  // 0x86E5 ╃
    0x2544,  // 0x86E6 ╄
    0x2545,  // 0x86E7 ╅
    0x2546,  // 0x86E8 ╆
    0x2547,  // 0x86E9 ╇
    0x2548,  // 0x86EA ╈
    0x2549,  // 0x86EB ╉
    0x254A,  // 0x86EC ╊
    0x254B,  // 0x86ED ╋
};

// The reverse direction: box-drawing character -> index into kRuledLines.
constexpr std::array<std::uint8_t, kRuledCount> BuildRuledIndex() {
  std::array<std::uint8_t, kRuledCount> index{};
  for (std::size_t i = 0; i < kRuledCount; ++i) index[kRuledLines[i] - kBoxFirst] = i;
  return index;
}
constexpr std::array<std::uint8_t, kRuledCount> kRuledIndex = BuildRuledIndex();

constexpr bool RuledTableIsBijection() {
  std::array<bool, kRuledCount> seen{};
  for (char16_t c : kRuledLines) {
    if (c < kBoxFirst || c > kBoxLast || seen[c - kBoxFirst]) return false;
    seen[c - kBoxFirst] = true;
  }
  return true;
}
static_assert(RuledTableIsBijection(), "the ruled-line table must map both ways");
static_assert(kRuledLines[0x86A5 - kRuledFirst] == 0x2503 &&
                  kRuledLines[0x86AB - kRuledFirst] == 0x2501 &&
                  kRuledLines[0x86B1 - kRuledFirst] == 0x250F &&
                  kRuledLines[0x86B2 - kRuledFirst] == 0x2500 &&
                  kRuledLines[0x86B5 - kRuledFirst] == 0x250E &&
                  kRuledLines[0x86B9 - kRuledFirst] == 0x2517 &&
                  kRuledLines[0x86BB - kRuledFirst] == 0x2528 &&
                  kRuledLines[0x86BD - kRuledFirst] == 0x251B &&
                  kRuledLines[0x86C5 - kRuledFirst] == 0x2523 &&
                  kRuledLines[0x86CC - kRuledFirst] == 0x2513 &&
                  kRuledLines[0x86CD - kRuledFirst] == 0x2502,
              "the diagram shapes must stand on their codes");

bool IsRuledChar(char32_t cp) { return cp >= kBoxFirst && cp <= kBoxLast; }
bool IsHalfWidthKana(char32_t cp) { return cp >= 0xFF61 && cp <= 0xFF9F; }

// ---------------------------------------------------------------------------
// UTF-8.

// Decodes one code point at s[i].  Returns its length in bytes, or 0 when the bytes
// there are not well-formed UTF-8 (overlong forms, surrogates and values beyond
// U+10FFFF included).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t* cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    *cp = b0;
    return 1;
  }
  std::size_t len;
  char32_t value;
  char32_t min;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, value = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, value = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, value = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}

// Like DecodeUtf8, but an invalid byte is one character U+FFFD of one byte.
std::size_t NextChar(std::string_view s, std::size_t i, char32_t* cp) {
  const std::size_t n = DecodeUtf8(s, i, cp);
  if (n != 0) return n;
  *cp = kReplacement;
  return 1;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t FirstChar(std::string_view utf8Char) {
  if (utf8Char.empty()) return 0;
  char32_t cp;
  NextChar(utf8Char, 0, &cp);
  return cp;
}

namespace {

// ---------------------------------------------------------------------------
// CP932 through glibc iconv, one character at a time, with the answers cached per
// code: the screen asks for the width of every character it prints.  Thread-local,
// so the caches and the iconv handles need no lock.

constexpr std::uint16_t kEncUnknown = 0;  // not yet asked
constexpr std::uint16_t kEncNone = 1;     // no Shift_JIS form
constexpr char32_t kDecUnknown = 0;
constexpr char32_t kDecNone = 0xFFFFFFFF;

class Cp932 {
 public:
  Cp932()
      : toSjis_(iconv_open("CP932", "UTF-8")),
        toUtf8_(iconv_open("UTF-8", "CP932")),
        enc_(std::make_unique<std::uint16_t[]>(0x10000)),
        dec_(std::make_unique<char32_t[]>(0x10000)) {
    if (toSjis_ == kBad || toUtf8_ == kBad) {
      throw std::runtime_error("iconv に CP932 (Shift_JIS) の変換がありません。");
    }
  }
  ~Cp932() {
    iconv_close(toSjis_);
    iconv_close(toUtf8_);
  }
  Cp932(const Cp932&) = delete;
  Cp932& operator=(const Cp932&) = delete;

  // Shift_JIS code of a BMP character that is neither ASCII, half-width kana nor a
  // ruled line: 0x80..0xFF for one byte, 0x8140.. for two, kEncNone without a form.
  std::uint16_t Encode(char32_t cp) {
    std::uint16_t& slot = enc_[cp];
    if (slot == kEncUnknown) slot = Lookup(cp);
    return slot;
  }

  // Character of a double-byte code (not a ruled line), kDecNone when undefined.
  char32_t Decode(unsigned code) {
    char32_t& slot = dec_[code];
    if (slot == kDecUnknown) slot = LookupCode(code);
    return slot;
  }

 private:
  static inline const iconv_t kBad = reinterpret_cast<iconv_t>(-1);

  static std::size_t Convert(iconv_t cd, const char* in, std::size_t inLen, char* out,
                             std::size_t outCap) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh state for every call
    char* ip = const_cast<char*>(in);
    char* op = out;
    std::size_t il = inLen, ol = outCap;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0) return 0;
    return outCap - ol;
  }

  std::uint16_t Lookup(char32_t cp) {
    std::string in;
    AppendUtf8(in, cp);
    char out[8];
    const std::size_t n = Convert(toSjis_, in.data(), in.size(), out, sizeof out);
    if (n == 1) {
      const auto b = static_cast<unsigned char>(out[0]);
      // glibc maps a few characters one way onto ASCII (U+00A5 YEN SIGN onto 0x5C,
      // U+203E OVERLINE onto 0x7E).  We read 0x5C and 0x7E back as ASCII, so such a
      // character would come back changed: it has no Shift_JIS form here.
      return b < 0x80 ? kEncNone : b;
    }
    if (n == 2) {
      // A few characters map one way onto a double-byte code whose CP932 character is
      // another code point of the same JIS character (U+301C WAVE DASH onto 0x8160,
      // read back as U+FF5E; likewise U+2016, U+2212, U+00A2, U+00A3, U+00AC, U+2014).
      // They are kept: they are the same character of the Shift_JIS repertoire, and
      // input methods type them.  A code that does not decode is refused.
      const unsigned code =
          (static_cast<unsigned char>(out[0]) << 8) | static_cast<unsigned char>(out[1]);
      return Decode(code) == kDecNone ? kEncNone : static_cast<std::uint16_t>(code);
    }
    return kEncNone;
  }

  char32_t LookupCode(unsigned code) {
    const char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    char out[8];
    const std::size_t n = Convert(toUtf8_, in, 2, out, sizeof out);
    char32_t cp;
    if (n == 0 || DecodeUtf8(std::string_view(out, n), 0, &cp) != n) return kDecNone;
    return cp;
  }

  iconv_t toSjis_;
  iconv_t toUtf8_;
  std::unique_ptr<std::uint16_t[]> enc_;
  std::unique_ptr<char32_t[]> dec_;
};

Cp932& Codec() {
  thread_local Cp932 codec;
  return codec;
}

// Shift_JIS code of any character: 0..0xFF one byte, 0x8140.. two bytes, or kNoForm.
constexpr unsigned kNoForm = 0xFFFFFFFF;
unsigned SjisCode(char32_t cp) {
  if (cp < 0x80) return cp;
  if (IsHalfWidthKana(cp)) return 0xA1 + (cp - 0xFF61);
  if (IsRuledChar(cp)) return kRuledFirst + kRuledIndex[cp - kBoxFirst];
  if (cp >= 0x10000) return kNoForm;  // CP932 has nothing beyond the BMP
  const std::uint16_t code = Codec().Encode(cp);
  return code == kEncNone ? kNoForm : code;
}

// East Asian Wide and Fullwidth ranges (Unicode's EastAsianWidth.txt, W and F),
// for characters that have no Shift_JIS form.
struct Range {
  char32_t first, last;
};
constexpr Range kWideRanges[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18AFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool IsEastAsianWide(char32_t cp) {
  const Range* end = std::end(kWideRanges);
  const Range* r = std::upper_bound(std::begin(kWideRanges), end, cp,
                                    [](char32_t c, const Range& range) { return c < range.first; });
  return r != std::begin(kWideRanges) && cp <= (r - 1)->last;
}

// Byte position after count characters from position i.
std::size_t Advance(std::string_view s, std::size_t i, std::size_t count) {
  char32_t cp;
  while (count > 0 && i < s.size()) {
    i += NextChar(s, i, &cp);
    --count;
  }
  return i;
}

}  // namespace

std::optional<std::string> Utf8ToSjis(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {  // ASCII, the common case, byte for byte (0x5C and 0x7E included)
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t cp;
    const std::size_t n = DecodeUtf8(utf8, i, &cp);
    if (n == 0) return std::nullopt;
    const unsigned code = SjisCode(cp);
    if (code == kNoForm) return std::nullopt;
    if (code > 0xFF) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
    i += n;
  }
  return out;
}

std::string SjisToUtf8(std::string_view sjis) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  for (std::size_t i = 0; i < sjis.size();) {
    const auto b = static_cast<unsigned char>(sjis[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if (b >= 0xA1 && b <= 0xDF) {  // half-width katakana
      AppendUtf8(out, 0xFF61 + (b - 0xA1));
      ++i;
    } else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
      const unsigned t = i + 1 < sjis.size() ? static_cast<unsigned char>(sjis[i + 1]) : 0;
      if (!((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC))) {
        AppendUtf8(out, kReplacement);  // a lead byte without its trail byte
        ++i;
        continue;
      }
      const unsigned code = (b << 8) | t;
      char32_t cp;
      if (code >= kRuledFirst && code <= kRuledLast) {
        cp = kRuledLines[code - kRuledFirst];
      } else {
        cp = Codec().Decode(code);
      }
      if (cp == kDecNone) {
        AppendUtf8(out, kReplacement);  // a well-formed but undefined code: two bytes lost
        AppendUtf8(out, kReplacement);
      } else {
        AppendUtf8(out, cp);
      }
      i += 2;
    } else {  // 0x80, 0xA0, 0xFD..0xFF are no Shift_JIS bytes
      AppendUtf8(out, kReplacement);
      ++i;
    }
  }
  return out;
}

bool IsSjisEncodable(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    const std::size_t n = DecodeUtf8(utf8, i, &cp);
    if (n == 0 || SjisCode(cp) == kNoForm) return false;
    i += n;
  }
  return true;
}

std::size_t SjisLength(std::string_view utf8) {
  std::size_t total = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      ++total;
      ++i;
      continue;
    }
    char32_t cp;
    i += NextChar(utf8, i, &cp);
    const unsigned code = SjisCode(cp);
    total += (code != kNoForm && code <= 0xFF) ? 1 : 2;
  }
  return total;
}

int SjisCharLength(std::string_view utf8Char) {
  const char32_t cp = FirstChar(utf8Char);
  const unsigned code = SjisCode(cp);
  return (code != kNoForm && code <= 0xFF) ? 1 : 2;
}

int CellWidth(std::string_view utf8Char) {
  if (!utf8Char.empty() && static_cast<unsigned char>(utf8Char[0]) < 0x80) return 1;
  const char32_t cp = FirstChar(utf8Char);
  if (IsHalfWidthKana(cp) || IsRuledChar(cp)) return 1;
  const unsigned code = SjisCode(cp);
  if (code == kNoForm) return IsEastAsianWide(cp) ? 2 : 1;
  return code <= 0xFF ? 1 : 2;
}

std::vector<std::string> Characters(std::string_view utf8) {
  std::vector<std::string> chars;
  chars.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    const std::size_t n = DecodeUtf8(utf8, i, &cp);
    if (n == 0) {
      chars.emplace_back("\xEF\xBF\xBD");  // an invalid byte
      ++i;
    } else {
      chars.emplace_back(utf8.substr(i, n));
      i += n;
    }
  }
  return chars;
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  char32_t cp;
  for (std::size_t i = 0; i < utf8.size(); ++count) i += NextChar(utf8, i, &cp);
  return count;
}

std::string Mid(std::string_view utf8, std::size_t start, std::size_t count) {
  if (start == 0) start = 1;  // BASIC's MID$ counts from 1; 0 is taken as 1
  const std::size_t from = Advance(utf8, 0, start - 1);
  const std::size_t to = count == std::string::npos ? utf8.size() : Advance(utf8, from, count);
  return SanitizeUtf8(utf8.substr(from, to - from));
}

std::string Left(std::string_view utf8, std::size_t count) { return Mid(utf8, 1, count); }

std::string Right(std::string_view utf8, std::size_t count) {
  const std::size_t total = CharCount(utf8);
  return count >= total ? SanitizeUtf8(utf8) : Mid(utf8, total - count + 1);
}

std::string CutToSjisBytes(std::string_view utf8, std::size_t maxBytes) {
  std::size_t bytes = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp;
    const std::size_t n = NextChar(utf8, i, &cp);
    const unsigned code = SjisCode(cp);
    const std::size_t len = (code != kNoForm && code <= 0xFF) ? 1 : 2;
    if (bytes + len > maxBytes) break;
    bytes += len;
    i += n;
  }
  return SanitizeUtf8(utf8.substr(0, i));
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp;
    const std::size_t n = DecodeUtf8(bytes, i, &cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

namespace {

// Calls visit(cp, text) for every character of bytes, text being its bytes; a byte that
// starts no valid UTF-8 character comes alone as U+FFFD, written as that character.
template <typename Visit>
void ForEachCharLeniently(std::string_view bytes, Visit visit) {
  std::string replacement;
  AppendUtf8(replacement, kReplacement);
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp;
    const std::size_t n = DecodeUtf8(bytes, i, &cp);
    if (n == 0) {
      visit(kReplacement, std::string_view(replacement));
      ++i;
    } else {
      visit(cp, bytes.substr(i, n));
      i += n;
    }
  }
}

}  // namespace

std::string SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  ForEachCharLeniently(bytes, [&](char32_t, std::string_view text) { out.append(text); });
  return out;
}

std::string VisibleControls(std::string_view bytes, bool keepLineEnds) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size());
  ForEachCharLeniently(bytes, [&](char32_t cp, std::string_view text) {
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    if (control && !(keepLineEnds && cp == '\n')) {
      out += "\\x";
      out += kHex[cp >> 4];
      out += kHex[cp & 15];
    } else {
      out.append(text);
    }
  });
  return out;
}

std::string RuledLine(unsigned code) {
  if (code < kRuledFirst || code > kRuledLast) {
    throw std::out_of_range("RuledLine: code outside 0x86A2..0x86ED");
  }
  std::string out;
  AppendUtf8(out, kRuledLines[code - kRuledFirst]);
  return out;
}

}  // namespace km
