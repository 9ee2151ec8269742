/*
 * The record is read strictly and written whole: ReadLastWork checks each item in file order and
 * fails on the first wrong one, so a caller gets a complete record, nothing or a FileError.
 * FollowSexOfWork builds on both directions, reading the record, changing the sex alone and
 * writing it back.
 */
#include "shell/last_work.h"

#include "console/codec.h"
#include "console/files.h"

namespace km {

std::string LastWork::FamilyText() const {
  std::string text;
  for (const std::string& ch : familyName) text += ch;
  return text;
}

bool IsFamilyName(const std::vector<std::string>& characters) {
  if (characters.empty() || characters.size() > 3) return false;
  for (const std::string& ch : characters) {
    if (!IsSjisEncodable(ch) || !IsDoubleByte(ch) || ch == "　" || CellWidth(ch) != 2) {
      return false;
    }
  }
  return true;
}

std::optional<LastWork> ReadLastWork() {
  if (!FileExists(kLastWorkFile)) return std::nullopt;
  QuotedReader reader = QuotedReader::Open(kLastWorkFile);
  LastWork work;
  work.familyName = Characters(reader.ReadText());
  if (!IsFamilyName(work.familyName)) reader.Fail("姓が全角１文字から３文字ではありません。");
  const long long sex = reader.ReadNumber();
  if (sex != 1 && sex != 2)
    reader.Fail("男女の別は 1 か 2 のはずですが、" + std::to_string(sex) + " です。");
  work.sex = static_cast<int>(sex);
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t k = 0; k < kStrokeKinds; ++k) {
      const long long n = reader.ReadNumber();
      const bool inName = i < work.familyName.size();
      // Within the name a count must be 1 to 64, beyond it exactly 0. For "佐藤", i = 0 and 1 need
      // real counts, while a 5 at i = 2 is refused.
      if (inName ? n < 1 || n > kMaxFamilyStrokes : n != 0) {
        reader.Fail("姓の" + std::to_string(i + 1) + "字目の画数 " + std::to_string(n) +
                    " が正しくありません。");
      }
      work.strokes[i][k] = static_cast<int>(n);
    }
  }
  if (!reader.EndOfFile()) reader.Fail("余分な項目があります。");
  return work;
}

void WriteLastWork(const LastWork& work) {
  QuotedLine line;
  line.Text(work.FamilyText()).Number(work.sex);
  for (const auto& counts : work.strokes) {
    for (int n : counts) line.Number(n);
  }
  WriteTextFile(kLastWorkFile, {line.str()});
}

void FollowSexOfWork(const std::string& familyText, int sex) {
  std::optional<LastWork> last;
  try {
    last = ReadLastWork();
  } catch (const FileError&) {
    return;
  }
  // Nothing is written when the sex already agrees.
  if (!last || last->FamilyText() != familyText || last->sex == sex) return;
  last->sex = sex;
  WriteLastWork(*last);
}

}  // namespace km
