// The Shift_JIS codec, over any bytes taken both as Shift_JIS and as UTF-8.
// Properties: no crash; decoding what was encoded gives the text back (the few
// characters that share one Shift_JIS code come back as that code's character, and
// encode to the same bytes again); the counts and cuts of a text agree with its
// characters and never split one.
#include <string>
#include <string_view>

#include "console/codec.h"
#include "fuzz_support.h"

using km::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The bytes as Shift_JIS: the decoded text is valid UTF-8; where every byte decoded,
  // encoding gives back a form that decodes to the same text.
  const std::string text = km::SjisToUtf8(bytes);
  Check(km::IsValidUtf8(text), "decoded Shift_JIS is valid UTF-8");
  if (text.find("\xEF\xBF\xBD") == std::string::npos) {
    const auto again = km::Utf8ToSjis(text);
    Check(again.has_value(), "decoded Shift_JIS encodes again");
    Check(km::SjisToUtf8(*again) == text, "Shift_JIS -> UTF-8 -> Shift_JIS -> UTF-8 is stable");
    Check(again->size() == km::SjisLength(text), "SjisLength counts the encoded bytes");
  }

  // The bytes as UTF-8: an encoded text decodes to a text that encodes to the same bytes.
  const auto sjis = km::Utf8ToSjis(bytes);
  Check(sjis.has_value() == (km::IsValidUtf8(bytes) && km::IsSjisEncodable(bytes)),
        "Utf8ToSjis succeeds exactly for valid, encodable text");
  if (sjis) {
    const std::string back = km::SjisToUtf8(*sjis);
    Check(km::Utf8ToSjis(back) == sjis, "UTF-8 -> Shift_JIS -> UTF-8 keeps the bytes");
    Check(km::CharCount(back) == km::CharCount(bytes), "a round trip keeps the characters");
  }

  // Characters, counts and cuts.
  const std::string clean = km::SanitizeUtf8(bytes);
  Check(km::IsValidUtf8(clean), "SanitizeUtf8 gives valid UTF-8");
  const auto chars = km::Characters(bytes);
  std::string joined;
  for (const std::string& c : chars) joined += c;
  Check(joined == clean, "the characters joined are the sanitized text");
  const std::size_t count = km::CharCount(bytes);
  Check(count == chars.size(), "CharCount counts the characters");

  const std::size_t k = size == 0 ? 0 : data[0] % (count + 2);
  const std::string left = km::Left(bytes, k);
  const std::string rest = km::Mid(bytes, k + 1);
  Check(km::CharCount(left) == std::min(k, count), "Left takes k characters");
  Check(km::SanitizeUtf8(left + rest) == clean, "Left and Mid cut the text in two");
  const std::string right = km::Right(bytes, k);
  Check(km::CharCount(right) == std::min(k, count), "Right takes k characters");

  const std::size_t width = size < 2 ? 0 : data[1];
  const std::string cut = km::CutToSjisBytes(clean, width);
  Check(clean.compare(0, cut.size(), cut) == 0, "a cut is a prefix of the text");
  Check(km::SjisLength(cut) <= width, "a cut fits its bytes");
  const std::size_t cutChars = km::CharCount(cut);
  if (cutChars < chars.size()) {
    Check(
        km::SjisLength(cut) + static_cast<std::size_t>(km::SjisCharLength(chars[cutChars])) > width,
        "a cut is the longest prefix that fits");
  }
  for (const std::string& c : chars) {
    const int len = km::SjisCharLength(c);
    Check(len == 1 || len == 2, "a character takes one or two bytes");
    const int cells = km::CellWidth(c);
    Check(cells == 1 || cells == 2, "a character takes one or two columns");
  }
  return 0;
}
