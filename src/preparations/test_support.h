// Helpers of the tests of the preparations: the settings files of a work (in the temporary
// work directory of console/test_support.h) and the rows of a screen recorded by the
// console of console/test_console.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/codec.h"
#include "console/console.h"
#include "console/files.h"
#include "console/test_console.h"
#include "console/test_support.h"
#include "settings/settings.h"

namespace km::test {

// A dictionary file of eight header records (sum names, stroke-kind names) and no kanji.
inline void WriteDictionary(const std::string& name, const std::array<std::string, 4>& sums,
                            const std::array<std::string, kStrokeKinds>& kinds) {
  std::vector<std::string> lines;
  for (int r = 0; r < 8; ++r) {
    QuotedLine line;
    line.Text(r < 4 ? sums[r] : kinds[r - 4]).Number(0).Number(0).Number(0).Number(0);
    for (int i = 0; i < 7; ++i) line.Text(r == 0 && i < 3 ? "図" + std::to_string(i + 1) : "");
    lines.push_back(line.str());
  }
  WriteTextFile(name + ".DAT", lines);
}

// The SEI files: family character i (0..2) has 10 * (i + 1) + k strokes under kind k.
inline void WriteFamilyStrokes() {
  for (int i = 0; i < 3; ++i) {
    std::array<int, kStrokeKinds> strokes{};
    for (int k = 1; k <= kStrokeKinds; ++k) strokes[k - 1] = 10 * (i + 1) + k;
    SaveFamilyStrokes(i, strokes);
  }
}

// The settings files of a work: two dictionaries (辞書甲 with the sums 総格 人格 外格 地格,
// 辞書乙 with 天 人 地 外), the boy on 辞書甲 kind 1 and table 1 "テスト用", the girl on
// 辞書乙 kind 2 and table 2; the tables given (default: テスト用, 見本).
inline void WriteWork(std::vector<std::string> tables = {"テスト用", "見本"}) {
  WriteDictionary("辞書甲", {"総格", "人格", "外格", "地格"}, {"甲一", "甲二", "甲三", "甲四"});
  WriteDictionary("辞書乙", {"天", "人", "地", "外"}, {"乙一", "乙二", "乙三", "乙四"});
  SaveDictionaryList({"辞書甲", "辞書乙"});
  std::vector<ConditionTableListEntry> list;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    list.push_back({static_cast<int>(i) + 1, tables[i]});
  }
  SaveConditionTableList(list);
  NamingConditions boy;
  boy.reductionNumber = 80;
  boy.dictionaryName = "辞書甲";
  boy.strokeKind = 1;
  boy.conditionTableFile = "1.RND";
  boy.conditionTableName = tables[0];
  boy.strokeKindName = "甲一";
  boy.dictionaryCount = 2;
  SaveConditions(1, boy);
  NamingConditions girl = boy;
  girl.reductionNumber = 60;
  girl.sumAMethod = 2;
  girl.dictionaryName = "辞書乙";
  girl.strokeKind = 2;
  girl.conditionTableFile = "2.RND";
  girl.conditionTableName = tables.size() > 1 ? tables[1] : tables[0];
  girl.strokeKindName = "乙二";
  SaveConditions(2, girl);
  SaveDisplaySettings({35, 1});
  SaveSex(1);
  WriteFamilyStrokes();
}

// The settings of KM3 started for the family 山田 and the sex, loaded from the work.
inline Settings StartedSettings(int sex = 1) {
  Settings s;
  s.sex = sex;
  s.familyName = {"山", "田", ""};
  s.familyLength = 2;
  LoadAllSettings(s);
  return s;
}

// The screen's rows as a vector (1..25 at 0..24).
inline std::vector<std::string> RowsOf(const std::string& screenText) {
  std::vector<std::string> rows;
  std::string row;
  for (char c : screenText) {
    if (c == '\n') {
      rows.push_back(row);
      row.clear();
    } else {
      row += c;
    }
  }
  return rows;
}

}  // namespace km::test
