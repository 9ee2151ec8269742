// Text encodings: UTF-8 inside the programs, Shift_JIS at every file boundary.
//
// Shift_JIS here is CP932 (through glibc's iconv) plus the NEC PC-9800 half-width
// ruled-line codes 0x86A2..0x86ED, which map one to one onto box-drawing characters
// of Unicode through the table in codec.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace km {

// Appends the UTF-8 bytes of the code point.
void AppendUtf8(std::string& out, char32_t cp);
// First code point of a one-character text (U+FFFD for invalid bytes, 0 for "").
char32_t FirstChar(std::string_view utf8Char);

// Converts UTF-8 text to Shift_JIS.  Returns nullopt when a character has no
// Shift_JIS form (or the input is not valid UTF-8): nothing is ever silently changed.
std::optional<std::string> Utf8ToSjis(std::string_view utf8);

// Converts Shift_JIS bytes to UTF-8.  A byte sequence that is not Shift_JIS becomes
// U+FFFD, one for each undecodable byte.
std::string SjisToUtf8(std::string_view sjis);

// True when every character of the UTF-8 text has a Shift_JIS form.
bool IsSjisEncodable(std::string_view utf8);

// Number of bytes of the text in Shift_JIS (a character without a form counts 2).
std::size_t SjisLength(std::string_view utf8);

// Number of bytes of one character (a UTF-8 code point) in Shift_JIS: 1 or 2.
int SjisCharLength(std::string_view utf8Char);

// True when the character is a double-byte character in Shift_JIS.
inline bool IsDoubleByte(std::string_view utf8Char) { return SjisCharLength(utf8Char) == 2; }

// Columns the character takes on the 80-column screen: 1 for ASCII, half-width
// katakana and the half-width ruled lines, 2 for other double-byte characters.
int CellWidth(std::string_view utf8Char);

// Splits UTF-8 text into its characters (code points).  Invalid bytes become U+FFFD.
std::vector<std::string> Characters(std::string_view utf8);

// Number of characters (code points).
std::size_t CharCount(std::string_view utf8);

// Characters start..start+count-1 of the text, counting from 1 (fewer near the end).
std::string Mid(std::string_view utf8, std::size_t start, std::size_t count = std::string::npos);
// The first / last count characters.
std::string Left(std::string_view utf8, std::size_t count);
std::string Right(std::string_view utf8, std::size_t count);

// The longest prefix of the text whose Shift_JIS form fits in maxBytes; never splits a
// double-byte character.
std::string CutToSjisBytes(std::string_view utf8, std::size_t maxBytes);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);
// The text with every invalid byte replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);
// The text with every control character (C0, DEL and C1; the line end too unless
// keepLineEnds) shown as a visible escape such as \x1b, and invalid bytes as U+FFFD: the
// bytes of a file quoted in a message never act on the terminal.
std::string VisibleControls(std::string_view bytes, bool keepLineEnds = false);

// The NEC half-width ruled-line character of Shift_JIS code 0x86A2..0x86ED, in UTF-8.
std::string RuledLine(unsigned code);

}  // namespace km
