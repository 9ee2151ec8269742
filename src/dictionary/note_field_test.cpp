/*
 * Checks the note field in both of its shapes: as text that is split and joined again, and as a
 * record of TPBK.RND. The text tests run tables of fields and statuses through the functions and
 * compare every part. The record tests also read the raw bytes of the file, so that the layout is
 * pinned down and not just the round trip. They use a temporary directory because the record file
 * has a fixed name.
 */
#include "dictionary/note_field.h"

#include <gtest/gtest.h>

#include <string>

#include "console/codec.h"
#include "console/files.h"
#include "dictionary/test_support.h"

namespace km {
namespace {

using test::GetBytes;
using test::Repeat;

TEST(NoteField, SplitsByTheMarkOfTheFirstCharacter) {
  const struct {
    std::string field;
    NoteParts parts;
  } cases[] = {
      {">", {NameStatus::kJoyo, "", ""}},
      {">明るい", {NameStatus::kJoyo, "", "明るい"}},
      {"｣", {NameStatus::kJinmei, "", ""}},
      {"｣名乗り", {NameStatus::kJinmei, "", "名乗り"}},
      {"}？", {NameStatus::kJoyoOldJinmei, "？", ""}},
      {"}櫻旧字", {NameStatus::kJoyoOldJinmei, "櫻", "旧字"}},
      {"]備考", {NameStatus::kNewFormOnly, "", "備考"}},
      {")凜りん", {NameStatus::kBothJinmei, "凜", "りん"}},
      // Opening brackets and any other first character carry no status.
      {"<常用漢字>", {NameStatus::kNone, "", "<常用漢字>"}},
      {"(注)", {NameStatus::kNone, "", "(注)"}},
      {"{x}", {NameStatus::kNone, "", "{x}"}},
      {"[x]", {NameStatus::kNone, "", "[x]"}},
      {"｢人名用漢字｣", {NameStatus::kNone, "", "｢人名用漢字｣"}},
      {"＞全角", {NameStatus::kNone, "", "＞全角"}},
      {"", {NameStatus::kNone, "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(SplitNoteField(c.field), c.parts);
    // Joining the parts has to restore the field exactly, including those without a status, whose
    // text is all note.
    EXPECT_EQ(JoinNoteField(c.parts), c.field);
  }
}

TEST(NoteField, JoinsWithTheOldFormAndItsPlaceholder) {
  EXPECT_EQ(JoinNoteField(NameStatus::kJoyoOldJinmei, "", "備考"), "}？備考");
  EXPECT_EQ(JoinNoteField(NameStatus::kBothJinmei, "", ""), ")？");
  EXPECT_EQ(JoinNoteField(NameStatus::kJinmei, "櫻", "備考"), "｣備考");  // no old form here
  EXPECT_EQ(JoinNoteField(NameStatus::kNone, "", "ただの備考"), "ただの備考");
  // An old form typed as two characters: the second comes back as the note's first.
  EXPECT_EQ(SplitNoteField(JoinNoteField(NameStatus::kJoyoOldJinmei, "櫻桜", "備考")),
            (NoteParts{NameStatus::kJoyoOldJinmei, "櫻", "桜備考"}));
  // The mark "｣" is one Shift_JIS byte, 0xA3.
  EXPECT_EQ(Utf8ToSjis(JoinNoteField(NameStatus::kJinmei, "", "")), std::string("\xA3"));
}

TEST(NoteField, StatusAndOldFormTexts) {
  const struct {
    NameStatus status;
    std::string oldForm, statusText, oldFormText;
  } cases[] = {
      {NameStatus::kJoyo, "", "<常用漢字> ", ""},
      {NameStatus::kJinmei, "", "｢人名用漢字｣ ", ""},
      {NameStatus::kJoyoOldJinmei, "櫻", "{新字体は常用漢字、旧字体は人名用漢字（許容字体）} ",
       "  旧字体＝櫻 "},
      {NameStatus::kJoyoOldJinmei, "？", "{新字体は常用漢字、旧字体は人名用漢字（許容字体）} ",
       "  （旧字体データなし） "},
      {NameStatus::kNewFormOnly, "", "[新字体だけが人名用漢字として使用可能] ", ""},
      {NameStatus::kBothJinmei, "凜", "(新字体は人名用漢字、旧字体も人名用漢字（許容字体）) ",
       "  旧字体＝凜 "},
      {NameStatus::kBothJinmei, "", "(新字体は人名用漢字、旧字体も人名用漢字（許容字体）) ",
       "  （旧字体データなし） "},
      {NameStatus::kNone, "", "", ""},
  };
  // A missing old form and the placeholder ？ have to give the same text, while statuses that carry
  // no old form give an empty one.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    EXPECT_EQ(StatusText(c.status), c.statusText);
    EXPECT_EQ(OldFormText(c.status, c.oldForm), c.oldFormText);
  }
}

TEST(NoteRecordFile, StoresLengthAndFieldInRecordsOf262Bytes) {
  test::TempWorkDir dir;
  // Record 2 is written before record 1, and record 1 twice: records are placed by number, so the
  // file ends up with three records whatever the order.
  PutNoteRecord(2, "}櫻備考");
  PutNoteRecord(1, "");
  PutNoteRecord(3, ">" + Repeat("あ", 10));
  PutNoteRecord(1, "｣短い");  // a record written again

  const std::string bytes = GetBytes("TPBK.RND");
  ASSERT_EQ(bytes.size(), 3u * 262);
  const std::string second = bytes.substr(262, 262);
  const std::string field = Utf8ToSjis("}櫻備考").value();
  // The length 7 is one byte for the mark and two for each of the three kanji, stored low byte
  // first; blanks fill the other 253 bytes of the field.
  EXPECT_EQ(second, std::string("\x07\x00", 2) + field + std::string(260 - field.size(), ' '));

  EXPECT_EQ(GetNoteRecord(1), "｣短い");
  EXPECT_EQ(GetNoteRecord(2), "}櫻備考");
  EXPECT_EQ(GetNoteRecord(3), ">" + Repeat("あ", 10));
  PutNoteRecord(4, "末尾の空白  ");
  EXPECT_EQ(GetNoteRecord(4), "末尾の空白  ");  // the length keeps trailing blanks
  // The snowman cannot be encoded in Shift_JIS, so the write has to fail instead of storing a
  // substitute.
  EXPECT_THROW(PutNoteRecord(5, "☃"), EncodeError);
}

// Kanji take two bytes here: 131 of them need 262, so 130 remain. After the one-byte mark ｣ only
// 129 fit, which makes 259 bytes, since a 130th would end at byte 261.
TEST(NoteRecordFile, CutsALongFieldAtTheLastWholeCharacterWithin260Bytes) {
  test::TempWorkDir dir;
  const struct {
    std::string field;
    std::string kept;
  } cases[] = {
      {std::string(300, 'x'), std::string(260, 'x')},
      {std::string(260, 'x'), std::string(260, 'x')},
      {Repeat("漢", 131), Repeat("漢", 130)},
      // The 260th byte would be the first half of a double-byte character: 259 bytes stay.
      {std::string(259, 'x') + "漢字", std::string(259, 'x')},
      {"｣" + Repeat("漢", 130), "｣" + Repeat("漢", 129)},
  };
  int r = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(r);
    PutNoteRecord(++r, c.field);
    EXPECT_EQ(GetNoteRecord(r), c.kept);
    // Record r starts at byte (r - 1) * 262, so each case is checked in its own record.
    const std::string record = GetBytes("TPBK.RND").substr((r - 1) * 262, 262);
    EXPECT_EQ(record.size(), 262u);
    // Rebuilds the length from its two bytes: 260 is stored as 4 and 1, and 4 + 1 * 256 gives 260
    // again. The unsigned casts keep a byte above 127 from turning negative.
    EXPECT_EQ(static_cast<unsigned char>(record[0]) | static_cast<unsigned char>(record[1]) << 8,
              static_cast<int>(SjisLength(c.kept)));
  }
}

}  // namespace
}  // namespace km
