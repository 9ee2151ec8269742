#include "readings/reading_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/files.h"

namespace km {
namespace {

KanjiEntry Entry(const std::string& kanji, std::array<std::string, 6> readings,
                 const std::string& note = "") {
  return KanjiEntry{kanji, {1, 1, 1, 1}, readings, note};
}

// A names file of three readings: 心愛 read ｺｺｱ (a reading its kanji give only as a whole
// name), 陽翔 read ﾊﾙﾄ and 晴都 read ｾｲﾄ.
NamesFile SmallNamesFile() {
  return NamesFile::FromBytes(
      "NAMAE.DAT", EncodeLines({
                       "\"NAMAE\",2,3,3",
                       "\"心\",20,2,18,1,0",
                       "\"愛\",30,3,27,1,0",
                       "\"翔\",40,38,2,1,0,\"ｶｹﾙ\",30,1,\"ﾄ\",25,0,\"ｼｮ\",2,0,\"ｹ\",10,0",
                       "\"ｺｺｱ\",\"心愛\",2,1,\"心杏\",2,0",
                       "\"ﾊﾙﾄ\",\"陽翔\",1,1,\"晴斗\",1,0",
                       "\"ｾｲﾄ\",\"晴都\",1,0",
                   }));
}

ReadingSources SmallSources(const NamesFile* names) {
  ReadingSources sources(names);
  for (const KanjiEntry& e : {
           Entry("晴", {"ﾊﾙ", "ｾｲ", "", "", "", ""}),
           Entry("都", {"ﾄ", "ﾂ", "ﾐﾔｺ", "", "", ""}),
           Entry("香", {"ｶ", "ｺｳ", "ｶｵﾘ", "", "", ""}),
           Entry("菜", {"ﾅ", "ｻｲ", "", "", "", ""}),
           Entry("一", {"ｲﾁ", "ｶｽﾞ", "", "", "", ""}),
           Entry("平", {"ﾍｲ", "ﾀｲﾗ", "", "", "", ""}),
           Entry("心", {"ｺｺﾛ", "ｼﾝ", "", "", "", ""}),
           Entry("愛", {"ｱｲ", "ﾏﾅ", "", "", "", ""}),
           Entry("杏", {"ｱﾝ", "", "", "", "", ""}, "{他の名のり：ｷｮｳ ｱﾝｽﾞ"),
           Entry("音", {"ｵﾄ", "ｵﾝ", "ﾈ", "", "", ""}),
       }) {
    sources.Add(e);
  }
  return sources;
}

TEST(ReadingCheck, TellsTheReadingsTheKanjiGive) {
  const NamesFile names = SmallNamesFile();
  const ReadingSources sources = SmallSources(&names);
  struct Case {
    const char* writing;
    const char* reading;
    bool general;
  };
  for (const Case& c : std::vector<Case>{
           {"晴都", "ﾊﾙﾄ", true},   // each kanji by one of its readings
           {"晴都", "ﾐﾔｺ", false},  // one kanji's reading for both
           {"晴都", "ﾊﾙﾐﾔｺ", true},
           {"晴香", "ﾊﾙｶﾞ", true},   // a later part may be voiced
           {"晴香", "ﾊﾞﾙｶ", false},  // the first may not
           {"一平", "ｲｯﾍﾟｲ", true},  // ｲﾁ before another part as ｲｯ, ﾍ semi-voiced
           {"一", "ｲｯ", false},      // not at the end of the name
           {"菜々", "ﾅﾅ", true},     // 々 repeats the kanji before it
           {"心愛", "ｺｺｱ", true},    // a real given name read so
           {"心杏", "ｺｺｱ", true},    // as a whole name, not by its kanji
           {"心愛", "ｺｺﾛｱｲ", true},
           {"心愛", "ｺｺﾛｱ", false},  // neither by the kanji nor as a real name
           {"杏音", "ｱﾝﾈ", true},
           {"杏音", "ｱﾝｽﾞﾈ", true},  // a name reading of the note
           {"杏音", "ｱﾉﾝ", false},   // read so by some, not by these kanji
           {"晴都", "ﾊﾙ", false},    // a kanji left without a reading
           {"晴都", "", false},
           {"陽翔", "ﾊﾙﾄ", true},  // real, though no dictionary has these kanji
           {"陽翔", "ﾖｳｼｮｳ", false},
           {"翔", "ｶｹﾙ", true},      // read so by enough given names
           {"晴翔", "ﾊﾙﾄ", true},    // a pair of one kana used by many names
           {"翔", "ｹ", false},       // one kana that few names use
           {"晴翔", "ﾊﾙｼｮ", false},  // a pair that few names use
       }) {
    EXPECT_EQ(IsGeneralReading(c.writing, c.reading, sources), c.general)
        << c.writing << " " << c.reading;
  }
}

TEST(ReadingCheck, WithoutANamesFileTheDictionariesCountAlone) {
  const ReadingSources sources = SmallSources(nullptr);
  EXPECT_FALSE(IsGeneralReading("心杏", "ｺｺｱ", sources));
  EXPECT_TRUE(IsGeneralReading("晴都", "ﾊﾙﾄ", sources));
  EXPECT_FALSE(sources.IsRealName("心愛", "ｺｺｱ"));
  EXPECT_TRUE(sources.Of("翔").empty());
}

TEST(ReadingCheck, SuggestsRealNamesFirstThenTheMostUsualReadings) {
  const NamesFile names = SmallNamesFile();
  const ReadingSources sources = SmallSources(&names);
  const std::vector<std::string> love = SuggestedReadings("心愛", sources, 3);
  EXPECT_EQ(love, (std::vector<std::string>{"ｺｺﾛｱｲ", "ｺｺﾛﾏﾅ", "ｼﾝｱｲ"}));
  // 晴都 ｾｲﾄ, though not the most usual reading of its kanji, is a real name.
  EXPECT_EQ(SuggestedReadings("晴都", sources, 3), (std::vector<std::string>{"ｾｲﾄ", "ﾊﾙﾄ", "ﾊﾙﾂ"}));

  const std::vector<std::string> haru = SuggestedReadings("晴香", sources, 100);
  ASSERT_GE(haru.size(), 3u);
  EXPECT_EQ(haru[0], "ﾊﾙｶ");
  // A sound change comes after the readings as they stand.
  const auto at = [&](const char* r) {
    return std::find(haru.begin(), haru.end(), r) - haru.begin();
  };
  EXPECT_LT(at("ﾊﾙｺｳ"), at("ﾊﾙｶﾞ"));
  EXPECT_LT(at("ﾊﾙｶﾞ"), static_cast<long>(haru.size()));
  for (const std::string& r : haru) EXPECT_TRUE(IsGeneralReading("晴香", r, sources)) << r;

  EXPECT_EQ(SuggestedReadings("菜々", sources, 1), (std::vector<std::string>{"ﾅﾅ"}));
  EXPECT_TRUE(SuggestedReadings("晴陽", sources, 10).empty());  // 陽 has no reading here
  EXPECT_TRUE(SuggestedReadings("陽翔", sources, 10).empty());  // 陽 has no reading here
  // The readings given names give a kanji follow those of the dictionaries.
  EXPECT_EQ(sources.Of("翔"), (std::vector<std::string>{"ｶｹﾙ", "ﾄ"}));
  EXPECT_EQ(SuggestedReadings("晴翔", sources, 2), (std::vector<std::string>{"ﾊﾙｶｹﾙ", "ﾊﾙﾄ"}));
}

}  // namespace
}  // namespace km
