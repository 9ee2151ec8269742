/*
 * Checks the codec by comparing exact bytes and strings, with no fixture and no state of its own,
 * so the tests can run in any order. The conversions are mostly run both ways: text goes through
 * Utf8ToSjis, the bytes are compared, and SjisToUtf8 brings them back. Where the two directions
 * differ on purpose, each is pinned separately. The later tests cover refusal, replacement of bad
 * bytes, lengths, slicing by character and the escaping of control characters.
 */
#include "console/codec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace km {
namespace {

// Takes ints because a value such as 0x86 in a braced list of char would be a narrowing error
// where char is signed; the cast happens per byte instead.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// Walks 0x86A2..0x86ED, that is 0xED - 0xA2 + 1 = 76 codes. A character met twice makes the set's
// insert return false, so a repeat names the offending character before the final count fails.
TEST(Codec, RuledLineTableIsABijectionThatRoundTrips) {
  std::set<std::string> seen;
  for (unsigned code = 0x86A2; code <= 0x86ED; ++code) {
    const std::string c = RuledLine(code);
    const std::string sjis = Bytes({static_cast<int>(code >> 8), static_cast<int>(code & 0xFF)});
    EXPECT_EQ(SjisToUtf8(sjis), c) << std::hex << code;
    EXPECT_EQ(Utf8ToSjis(c), sjis) << std::hex << code;
    // Storage size and screen width part here: a ruled line takes two bytes in a file but one
    // column, so neither measure can stand in for the other.
    EXPECT_EQ(CellWidth(c), 1) << c;
    EXPECT_EQ(SjisCharLength(c), 2) << c;
    EXPECT_TRUE(seen.insert(c).second) << "two codes for " << c;
  }
  EXPECT_EQ(seen.size(), 76u);
  EXPECT_THROW(RuledLine(0x86A1), std::out_of_range);
  EXPECT_THROW(RuledLine(0x86EE), std::out_of_range);
}

TEST(Codec, DiagramShapesStandOnTheirCodes) {
  const struct {
    unsigned code;
    const char* shape;
  } cases[] = {{0x86A5, "┃"}, {0x86AB, "━"}, {0x86B1, "┏"}, {0x86B2, "─"},
               {0x86B5, "┎"}, {0x86B9, "┗"}, {0x86BB, "┨"}, {0x86BD, "┛"},
               {0x86C5, "┣"}, {0x86CC, "┓"}, {0x86CD, "│"}};
  for (const auto& c : cases) EXPECT_EQ(RuledLine(c.code), c.shape) << std::hex << c.code;
}

// Decoding is many to one for box characters: 0x849F and 0x86B2 both give ─, and encoding yields
// only 0x86B2. Bytes holding 0x849F therefore change after a round trip, though the text does not.
TEST(Codec, BoxCharactersPreferTheNecCodesButCp932BoxCodesStillDecode) {
  EXPECT_EQ(SjisToUtf8(Bytes({0x84, 0x9F})), "─");  // CP932's own light horizontal
  EXPECT_EQ(Utf8ToSjis("─"), Bytes({0x86, 0xB2}));
  EXPECT_EQ(Utf8ToSjis("┃"), Bytes({0x86, 0xA5}));
}

TEST(Codec, Cp932TextRoundTrips) {
  const std::string texts[] = {
      "山田太郎",                     // kanji
      "ひらがなとカタカナ",           // kana
      "ﾔﾏﾀﾞ ﾀﾛｳ",                     // half-width katakana, one byte each
      "C:\\DATA\\~user ~!\"#$%&'()",  // ASCII with backslash and tilde
      "①㈱ⅰ￢＝　",                   // NEC and IBM extensions, full-width space
      "髙﨑",                         // IBM extension kanji
  };
  for (const std::string& t : texts) {
    // ASSERT rather than EXPECT, since the next line dereferences the optional and must not run
    // when it is empty.
    const auto sjis = Utf8ToSjis(t);
    ASSERT_TRUE(sjis.has_value()) << t;
    EXPECT_EQ(SjisToUtf8(*sjis), t);
  }
  // The bytes themselves, both directions.
  EXPECT_EQ(Utf8ToSjis("a\\~"), "a\\~");
  EXPECT_EQ(SjisToUtf8("a\\~"), "a\\~");
  EXPECT_EQ(Utf8ToSjis("山"), Bytes({0x8E, 0x52}));
  EXPECT_EQ(SjisToUtf8(Bytes({0x8E, 0x52})), "山");
  // Half-width kana are computed, not looked up: ｣ is U+FF63, so 0xA1 + (0xFF63 - 0xFF61) = 0xA3.
  EXPECT_EQ(Utf8ToSjis("｣"), Bytes({0xA3}));
  EXPECT_EQ(SjisToUtf8(Bytes({0xA3})), "｣");
  std::string all;
  for (int c = 0; c < 0x80; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToSjis(all), all);
  EXPECT_EQ(SjisToUtf8(all), all);
}

// The wave dash is accepted but comes back as the fullwidth tilde, so text equality after a round
// trip does not hold for such variants.
TEST(Codec, VariantsOfJisCharactersAreWrittenAsTheirCode) {
  // U+301C WAVE DASH is JIS 0x8160, which CP932 reads as U+FF5E FULLWIDTH TILDE.
  EXPECT_EQ(Utf8ToSjis("〜"), Bytes({0x81, 0x60}));
  EXPECT_EQ(SjisToUtf8(Bytes({0x81, 0x60})), "～");
  EXPECT_EQ(Utf8ToSjis("−"), Bytes({0x81, 0x7C}));  // U+2212 MINUS SIGN
}

TEST(Codec, UnencodableTextIsRefused) {
  const std::string texts[] = {
      "😀",             // emoji
      "𠀋",            // a kanji beyond the BMP
      "ㄱ",            // Hangul
      "©",             // Latin-1 without a JIS form
      "¥",             // would come back as a backslash
      "‾",             // would come back as a tilde
      "名\xFF前",      // invalid UTF-8
      "\xE5\xB1",      // a truncated sequence
      "\xC0\xAF",      // an overlong form
      "\xED\xA0\x80",  // a surrogate
  };
  for (const std::string& t : texts) {
    // One bad character refuses the whole text: 名 and 前 are encodable, yet the 0xFF between them
    // leaves no partial result.
    EXPECT_FALSE(Utf8ToSjis(t).has_value()) << t;
    EXPECT_FALSE(IsSjisEncodable(t)) << t;
  }
  EXPECT_TRUE(IsSjisEncodable("山田 ﾀﾛｳ ┏"));
  EXPECT_TRUE(IsSjisEncodable(""));
}

TEST(Codec, UndecodableBytesBecomeReplacementCharacters) {
  EXPECT_EQ(SjisToUtf8(Bytes({'a', 0x80, 'b'})), "a\uFFFDb");
  EXPECT_EQ(SjisToUtf8(Bytes({0xFF})), "\uFFFD");
  EXPECT_EQ(SjisToUtf8(Bytes({0x8E})), "\uFFFD");  // lead byte at the end
  // 0x2C lies below the lowest trail byte 0x40, so only the lead byte is consumed and the comma
  // survives. In 0x85 0x40 the trail is in range, so both bytes are consumed and two replacements
  // come out.
  EXPECT_EQ(SjisToUtf8(Bytes({0x8E, ','})), "\uFFFD,") << "a comma is no trail byte";
  EXPECT_EQ(SjisToUtf8(Bytes({0x85, 0x40})), "\uFFFD\uFFFD");  // undefined code
}

TEST(Codec, LengthsAndWidths) {
  const struct {
    const char* c;
    int sjisLength;
    int cellWidth;
  } cases[] = {
      {"A", 1, 1},  {"\\", 1, 1}, {"ｱ", 1, 1},  {"｣", 1, 1},  {"┏", 2, 1}, {"│", 2, 1},
      {"山", 2, 2}, {"あ", 2, 2}, {"　", 2, 2}, {"Ａ", 2, 2}, {"°", 2, 2}, {"①", 2, 2},
      {"𠀋", 2, 2}, {"😀", 2, 2},  {"ㄱ", 2, 2}, {"é", 2, 1},  {"©", 2, 1},
  };
  for (const auto& c : cases) {
    // For é the two columns differ because it has no Shift_JIS form: the length falls back to 2,
    // while the width comes from the East Asian ranges, which do not hold it, giving 1.
    EXPECT_EQ(SjisCharLength(c.c), c.sjisLength) << c.c;
    EXPECT_EQ(CellWidth(c.c), c.cellWidth) << c.c;
  }
  EXPECT_TRUE(IsDoubleByte("山"));
  EXPECT_FALSE(IsDoubleByte("ｱ"));
  // 2 + 2 for the kanji, 1 + 1 + 1 for the kana and 1 for the digit.
  EXPECT_EQ(SjisLength("山田ﾀﾛｳ1"), 8u);
  EXPECT_EQ(SjisLength("┏━┓"), 6u);
}

TEST(Codec, CharactersAndTheirPositions) {
  const std::string text = "a山ｱ┏\\田";
  EXPECT_EQ(Characters(text), (std::vector<std::string>{"a", "山", "ｱ", "┏", "\\", "田"}));
  EXPECT_EQ(CharCount(text), 6u);
  EXPECT_EQ(Mid(text, 2, 3), "山ｱ┏");
  EXPECT_EQ(Mid(text, 5), "\\田");
  EXPECT_EQ(Mid(text, 6, 9), "田");
  // Starting past the sixth character gives an empty text, not an error. Right with count 0 relies
  // on this, as it asks Mid for position 6 - 0 + 1 = 7.
  EXPECT_EQ(Mid(text, 7, 1), "");
  EXPECT_EQ(Left(text, 2), "a山");
  EXPECT_EQ(Left(text, 99), text);
  EXPECT_EQ(Right(text, 2), "\\田");
  EXPECT_EQ(Right(text, 99), text);
  EXPECT_EQ(Right(text, 0), "");
  // An invalid byte counts as one character and comes out as U+FFFD.
  EXPECT_EQ(Characters("a\xFF"), (std::vector<std::string>{"a", "\uFFFD"}));
  EXPECT_EQ(CharCount("a\xFF山"), 3u);
  EXPECT_EQ(Mid("a\xFF山", 2, 1), "\uFFFD");
}

TEST(Codec, CutToSjisBytesKeepsDoubleByteCharactersWhole) {
  const std::string text = "ab山田ｱ";  // bytes: a b 山山 田田 ｱ
  EXPECT_EQ(CutToSjisBytes(text, 0), "");
  EXPECT_EQ(CutToSjisBytes(text, 3), "ab");  // 山 would need bytes 3 and 4
  EXPECT_EQ(CutToSjisBytes(text, 4), "ab山");
  // After ab山 four bytes are used and 田 would make six, so cutting stops there; the one-byte ｱ
  // further on is not pulled forward to fill the gap.
  EXPECT_EQ(CutToSjisBytes(text, 5), "ab山");
  EXPECT_EQ(CutToSjisBytes(text, 7), "ab山田ｱ");
  EXPECT_EQ(CutToSjisBytes(text, 100), text);
}

TEST(Codec, Utf8Validation) {
  EXPECT_TRUE(IsValidUtf8("山田 abc 😀"));
  EXPECT_FALSE(IsValidUtf8("a\x80"));
  // F4 is an allowed lead byte and the trail bytes are well formed; only the assembled value,
  // 0x110000, shows it is out of range.
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  EXPECT_EQ(SanitizeUtf8("a\x80山\xE5"), "a\uFFFD山\uFFFD");
}

// The bytes C2 9B form the single character U+009B and show as one escape, whereas a bare 0x80 is
// invalid and becomes U+FFFD. Keeping line ends spares only the line feed, so a carriage return is
// still escaped.
TEST(Codec, VisibleControlsShowEveryControlCharacterAsItsEscape) {
  const struct {
    std::string text;
    bool keepLineEnds;
    std::string shown;
  } cases[] = {
      {"名\x1b]2;題\x07\x1b[2J", false, "名\\x1b]2;題\\x07\\x1b[2J"},
      {"a\r\nb\tc\x7f", false, "a\\x0d\\x0ab\\x09c\\x7f"},
      {"a\nb\r", true, "a\nb\\x0d"},
      {"\xc2\x9b"
       "2J\xc2\xa0",
       false, "\\x9b2J\xc2\xa0"},  // C1 CSI; no-break space stays
      {"\x80山", false, "\uFFFD山"},
      {"山田 abc", false, "山田 abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleControls(c.text, c.keepLineEnds), c.shown) << c.text;
}

}  // namespace
}  // namespace km
