/*
 * Checks the conversions in both directions and the search for unusable kana with lists of input
 * and expected text, including empty and malformed UTF-8 input.
 */
#include "console/kana.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace km {
namespace {

TEST(KanaTest, AnyKanaBecomesTheStoredHalfWidthForm) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"はると", "ﾊﾙﾄ"},    {"ハルト", "ﾊﾙﾄ"},    {"ﾊﾙﾄ", "ﾊﾙﾄ"},  {"ゆうが", "ﾕｳｶﾞ"},
      {"ユーガ", "ﾕｰｶﾞ"},   {"ぱぴぷ", "ﾊﾟﾋﾟﾌﾟ"}, {"ヴァ", "ｳﾞｧ"}, {"ゔ", "ｳﾞ"},
      {"きょうこ", "ｷｮｳｺ"}, {"みっつ", "ﾐｯﾂ"},    {"をん", "ｦﾝ"},  {"ﾊﾙﾄー", "ﾊﾙﾄｰ"},
      {"ｶﾞ", "ｶﾞ"},
  };
  for (const auto& c : cases) {
    // A refusal becomes a text that no case expects, so it fails with the typed reading shown
    // instead of throwing.
    EXPECT_EQ(ToHalfWidthKatakana(c.typed).value_or("(refused)"), c.stored) << c.typed;
  }
}

TEST(KanaTest, TextWithoutHalfWidthKatakanaFormIsRefused) {
  for (const char* typed :
       {"", "陽翔", "haruto", "はると1", "ゐ", "ヱ", "ヶ", "ヮ", "は　る", "、", "\xff"}) {
    EXPECT_FALSE(ToHalfWidthKatakana(typed).has_value()) << typed;
  }
}

TEST(KanaTest, TheKanaWithoutHalfWidthFormAreFound) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"ゑみ", "ゑ"}, {"さゐ", "ゐ"},   {"ゎか", "ゎ"}, {"ヶ", "ヶ"}, {"ヵ", "ヵ"},
      {"ヱミ", "ヱ"}, {"ヷ", "ヷ"},     {"はると", ""}, {"ゔぁ", ""}, {"陽翔", ""},
      {"ﾊﾙﾄ", ""},    {"haruゑ", "ゑ"}, {"", ""},       {"\xff", ""},
  };
  for (const auto& [typed, found] : cases)
    EXPECT_EQ(KanaWithoutHalfWidthForm(typed), found) << typed;
}

TEST(KanaTest, FullWidthFormForDisplayRoundTrips) {
  for (const char* kana : {"ハルト", "ユーガ", "パピプ", "ヴァ", "キョウコ", "ミッツ", "ヲン"}) {
    // Starting from full-width katakana is what makes the round trip exact: hiragana would come
    // back as katakana. A refused reading makes value() throw, which fails the test.
    EXPECT_EQ(ToFullWidthKatakana(ToHalfWidthKatakana(kana).value()), kana);
  }
  EXPECT_EQ(ToFullWidthKatakana("ﾞｱ"), "ﾞア");  // a stray mark stays as it is
}

}  // namespace
}  // namespace km
