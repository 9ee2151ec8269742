// The reader of the quoted form (texts in double quotes, numbers, commas, CR LF lines),
// and its writer.
// Properties: any bytes are read item by item without a crash or a hang, a malformed
// item giving a FileError (the reader's defined answer); and a line that the writer
// accepts reads back as the same items (a round trip is the identity).
#include <climits>
#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "fuzz_support.h"

using km::fuzz::Check;

namespace {

// Reads the whole file in the way the first byte chooses, item by item or line by line.
void ReadAll(const std::string& bytes, unsigned mode) {
  km::QuotedReader reader = km::QuotedReader::FromBytes("TEST.DAT", bytes);
  try {
    for (int reads = 0; !reader.EndOfFile(); ++reads) {
      Check(reads <= static_cast<int>(bytes.size()) + 1, "every read takes an item");
      switch ((mode + reads) % 3) {
        case 0:
          reader.ReadText();
          break;
        case 1:
          reader.ReadNumber();
          break;
        default:
          reader.ReadLineItems();
          break;
      }
      Check(reader.line() >= 1, "an item read has a line");
    }
  } catch (const km::FileError& e) {
    Check(e.file() == "TEST.DAT", "the error names the file");
  }
}

// The text a file gives back for a text written: the same, but for the few characters
// that share a Shift_JIS code with another.
std::string AsStored(const std::string& text) { return km::SjisToUtf8(*km::Utf8ToSjis(text)); }

void RoundTrip(const std::string& input) {
  // Tabs separate the items of one line, newlines the lines.
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> encoded;
  for (const std::string& lineText : km::fuzz::Split(input, "\n", 64)) {
    km::QuotedLine line;
    std::vector<std::string> items;
    bool written = true;
    unsigned long long n = 0;
    for (const std::string& item : km::fuzz::Split(lineText, "\t", 64)) {
      for (unsigned char b : item) n = n * 131 + b;  // any 64-bit value, negative ones too
      if (item.size() % 5 == 4) {
        const long long number = static_cast<long long>(n);
        line.Number(number);
        items.push_back(std::to_string(number));
        continue;
      }
      try {
        line.Text(item);
      } catch (const km::EncodeError&) {
        written = false;  // refused by the writer: nothing to read back
        break;
      }
      items.push_back(item);
    }
    if (!written) continue;
    try {
      encoded.push_back(km::EncodeLines({line.str()}));
    } catch (const km::EncodeError&) {
      continue;
    }
    for (std::string& item : items) item = AsStored(item);
    lines.push_back(std::move(items));
  }
  std::string file;
  for (const std::string& e : encoded) file += e;
  km::QuotedReader reader = km::QuotedReader::FromBytes("TEST.DAT", file);
  for (const std::vector<std::string>& items : lines) {
    if (items.empty()) continue;  // an empty line holds no items
    Check(!reader.EndOfFile(), "a written line is read back");
    // Skip the empty lines before it, as a reader of items does.
    std::vector<std::string> got;
    do {
      got = reader.ReadLineItems();
    } while (got.empty());
    Check(got == items, "a written line reads back as the same items");
  }
  Check(reader.EndOfFile(), "nothing follows the written lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadAll(bytes, size ? data[0] : 0);
  RoundTrip(bytes);
  return 0;
}
