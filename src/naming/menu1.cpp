#include "naming/menu1.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "candidates/registration.h"
#include "candidates/statistics.h"
#include "console/codec.h"
#include "console/helpers.h"
#include "console/kana.h"
#include "console/text.h"
#include "dictionary/entry_display.h"
#include "evaluation/condition_table.h"
#include "readings/kanji_catalogue.h"
#include "readings/names_file.h"
#include "readings/writings.h"
#include "shell/handover.h"

namespace km {
namespace {

constexpr char kEndPrompt[] =
    "900を打ってリターンすると、この作業を終えて最初のメニューに戻ります。";
// Rows of the list on one page before the choice is asked.
constexpr int kPageRows = 17;
// The rows of the screen the list scrolls in, below its heading.
constexpr int kListTop = 4;
constexpr int kListBottom = 25;
// The lines of the choice after the list: a refusal, three lines and the answer.
constexpr int kChoiceLines = 5;

// The blanks that pad the text to the columns given.
std::string Padding(const std::string& text, int columns) {
  return std::string(static_cast<std::size_t>(std::max(0, columns - TextWidth(text))), ' ');
}
std::string PadRight(const std::string& text, int columns) { return PadToWidth(text, columns); }
// The rows of the screen a line of text takes (80 columns).
int RowsOf(const std::string& text) { return std::max(1, (TextWidth(text) + 79) / 80); }
std::string PadLeft(const std::string& text, int columns) { return Padding(text, columns) + text; }

// Whom a real given name is used for, as the list tags it.
std::string SexTag(NameSex sex) {
  return sex == NameSex::kBoy ? "男" : sex == NameSex::kGirl ? "女" : "男女";
}

// The kind of a writing as its row tags it (twelve columns at most): a real given name
// (of today or from the name dictionary) and whom it is for, a name of the other sex, or a
// composition.
std::string KindTag(const Writing& w) {
  if (!w.real) return "字の組合せ";
  if (w.otherSex) return w.sex == NameSex::kBoy ? "男の子の名前" : "女の子の名前";
  if (w.today)
    return "今の名前" + std::string(w.sex == NameSex::kEither ? "" : " ") + SexTag(w.sex);
  return "名前例 " + SexTag(w.sex);
}

// A typed answer as the characters it shows: combining voicing marks joined to the kana
// before them as ﾞ and ﾟ (か + U+3099 is が), variation selectors dropped (a kanji with
// one is the kanji).
std::string AsShown(const std::string& text) {
  std::string out;
  for (const std::string& ch : Characters(text)) {
    const char32_t cp = FirstChar(ch);
    if (cp == 0x3099) {
      out += "ﾞ";
    } else if (cp == 0x309A) {
      out += "ﾟ";
    } else if ((cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF)) {
      continue;
    } else {
      out += ch;
    }
  }
  return out;
}

// The first answer: the end of menu 1, a reading, or a writing of one to three kanji.
struct FirstAnswer {
  enum Kind { kEnd, kReading, kWriting } kind = kEnd;
  std::string reading;             // half-width katakana
  std::vector<std::string> chars;  // the writing's characters
};

enum class ListEnd { kChosen, kEnded, kSkipped, kClose };

}  // namespace

void PrintWritingRow(Console& console, int colourMode, const ConditionTable& table,
                     const Writing& w, int number) {
  const Palette p{colourMode};
  console.SetColour(p.Value());
  console.PrintText("(" + Console::UsingText("####", number) + ") ");
  console.SetColour(p.Highlight());
  console.PrintText(PadRight(w.Text(), 6));
  console.SetColour(p.Value());
  for (int i = 0; i < 3; ++i) {
    console.PrintText(i < w.length ? Console::UsingText("###", w.strokes[i]) : "   ");
  }
  console.PrintText("  ");
  for (int sum : w.sums) console.PrintText(Console::UsingText("#######", sum));
  console.SetColour(p.Normal());
  console.PrintText("  " + PadRight(KindTag(w), 12) + " ");
  console.SetColour(p.Value());
  PrintRatingLine(console, table, w.sums);
}

namespace {

// The names file, or none when it cannot be read: menu 1 then goes on with the kanji of
// the dictionaries alone, and the notice says why.
NamesFile LoadNamesFile(std::vector<std::string>& notices) {
  try {
    return NamesFile::Load();
  } catch (const FileError& e) {
    notices.push_back(e.what());
    notices.push_back("名前の例なしで、辞書の字の読みから考えます。");
    return NamesFile();
  }
}

// The kanji of the dictionaries; one of the list other than the one in use that cannot be
// read is left out, and the notice names it.
KanjiCatalogue LoadCatalogue(const Settings& settings, const NamesFile& names,
                             std::vector<std::string>& notices) {
  std::vector<SkippedDictionary> skipped;
  KanjiCatalogue catalogue = KanjiCatalogue::Load(settings, names, &skipped);
  for (const SkippedDictionary& d : skipped) {
    notices.push_back(d.reason);
    notices.push_back("辞書「" + d.name + "」は使わずに考えます。");
  }
  return catalogue;
}

class Menu1 {
 public:
  Menu1(Console& console, const Settings& settings, Menu1Sources& sources)
      : console_(console),
        s_(settings),
        p_{settings.display.colourMode},
        speed_(settings.display.displaySpeed),
        notices_(sources.notices),
        table_(sources.table),
        names_(sources.names),
        catalogue_(sources.catalogue),
        rater_(table_, settings),
        registeredNames_(sources.registeredNames) {}

  void Run() {
    std::string notice;
    // A sentence a line: a notice quotes messages longer than a row.
    for (const std::string& n : notices_) {
      std::string sentence;
      for (const std::string& ch : Characters(n)) {
        sentence += ch;
        if (ch != "。") continue;
        notice += (notice.empty() ? "" : "\n") + sentence;
        sentence.clear();
      }
      if (!sentence.empty()) notice += (notice.empty() ? "" : "\n") + sentence;
    }
    for (;;) {
      const FirstAnswer answer = AskFirst(notice);
      notice.clear();
      if (answer.kind == FirstAnswer::kEnd) return;
      if (answer.kind == FirstAnswer::kWriting) {
        if (!RateTyped(answer.chars)) return;
        continue;
      }
      WritingList list = Gather(answer.reading, kMaxWritingRows);
      if (list.goodCount + list.otherCount == 0) {
        notice =
            "「" + ToFullWidthKatakana(answer.reading) +
            "」と読む名前の書き方は、名前の例にも辞書の字の組み合わせにも見つかりませんでした。";
        continue;
      }
      if (!WorkOnReading(answer.reading, std::move(list))) return;
    }
  }

 private:
  // The question for the reading (or a writing), asked until the answer is one of them.
  // notice: a notice that there was nothing for the reading asked before.
  FirstAnswer AskFirst(const std::string& notice) {
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.PrintLine();
    console_.SetColour(p_.Heading());
    console_.PrintText(s_.FamilyText());
    console_.SetColour(p_.Normal());
    console_.PrintLine("家の" + s_.ChildWord() + "の名前を、音（読み）から考えます。");
    console_.PrintLine();
    console_.SetColour(p_.Intro());
    console_.PrintText("画数条件表は");
    console_.SetColour(p_.Value());
    console_.PrintText("「" + s_.conditions.conditionTableName + "」");
    console_.SetColour(p_.Intro());
    console_.PrintText("、辞書の画数種類は");
    console_.SetColour(p_.Value());
    console_.PrintText("「" + s_.conditions.strokeKindName + "」");
    console_.SetColour(p_.Intro());
    console_.PrintLine("、");
    console_.PrintText("使用されている辞書は");
    console_.SetColour(p_.Value());
    console_.PrintText("「" + s_.conditions.dictionaryName + "」");
    console_.SetColour(p_.Intro());
    console_.PrintLine("です。");
    console_.PrintLine();
    console_.SetColour(p_.Normal());
    console_.PrintLine(
        "読みに合う書き方を、名前の例と辞書の字の読みから集め、４つの和で判断します。");
    console_.PrintLine("「々」は前の字の繰り返しで、画数は繰り返す字と同じに数えます。");
    console_.PrintLine("（「々」を３画と数える流派もあります。）");
    console_.PrintLine("字の組み合わせで同じ字が続くときは、２字目を「々」で書きます（菜々）。");
    console_.PrintLine();
    bool refused = false;
    std::string message = notice;
    for (;;) {
      if (!message.empty()) {
        console_.SetColour(refused ? p_.Apology() : p_.Notice());
        std::size_t from = 0;
        for (std::size_t end; (end = message.find('\n', from)) != std::string::npos; from = end + 1)
          console_.PrintLine(message.substr(from, end - from));
        console_.PrintLine(message.substr(from));
        console_.SetColour(p_.Normal());
        ShortPause(console_, speed_);
      }
      console_.SetColour(p_.Question());
      console_.PrintLine("名前の読みを、ひらがなかカタカナで入れてリターンして下さい。");
      console_.SetColour(p_.Normal());
      console_.PrintLine("考えている名前の漢字（１字から３字）を入れると、その名前を判断します。");
      console_.SetColour(p_.Intro());
      const std::string text = AsShown(WithoutBlanks(
          console_.AskText("何も入れないでリターンすると最初のメニューに戻ります。")));
      console_.SetColour(p_.Normal());
      FirstAnswer answer;
      if (text.empty() || text == "900" || text == "９００") return answer;
      if (const std::optional<std::string> reading = ToHalfWidthKatakana(text)) {
        if (reading->starts_with("ﾞ") || reading->starts_with("ﾟ")) {
          refused = true;
          message = "濁点（゛）と半濁点（゜）は、前のかなに付けて入れて下さい。";
          continue;
        }
        answer.kind = FirstAnswer::kReading;
        answer.reading = *reading;
        return answer;
      }
      const std::vector<std::string> chars = Characters(text);
      bool writing = chars.size() <= 3;
      for (const std::string& ch : chars) writing = writing && IsNameCharacter(ch);
      // The candidate table is Shift_JIS: a kanji it cannot carry is refused here.
      const bool stored = IsSjisEncodable(text);
      if (writing && stored && chars[0] != kRepeatMark) {
        answer.kind = FirstAnswer::kWriting;
        answer.chars = chars;
        return answer;
      }
      refused = true;
      const std::string noForm = KanaWithoutHalfWidthForm(text);
      if (!noForm.empty()) {
        message =
            "読みに「" + noForm + "」は使えません（" + std::string(kNoHalfWidthKanaRule) + "）。";
        continue;
      }
      message = !writing ? "読みはひらがなかカタカナで、名前は１字から３字の漢字で入れて下さい。"
                : !stored ? "申し訳ありません。その字はこのナヅケミールでは扱えません。"
                          : "「々」は前の字の繰り返しですから、名前の最初には使えません。";
    }
  }

  // The writings of the reading (half-width katakana), rows of each part kept.
  WritingList Gather(const std::string& reading, int rows) {
    WritingQuery query;
    query.sex = s_.sex;
    query.family = s_.familyName;
    query.rows = rows;
    namesProblem_.clear();
    try {
      return GatherWritings(reading, query, catalogue_, names_, rater_);
    } catch (const FileError& e) {
      // The reading's line of the names file breaks its layout: the list goes on without
      // its real names, and its closing lines say why.
      namesProblem_ = e.what();
      return GatherWritings(reading, query, catalogue_, NamesFile(), rater_);
    }
  }

  // The list of the reading's writings and the work on them.  False when the user ended
  // menu 1 (900).
  bool WorkOnReading(const std::string& reading, WritingList list) {
    reading_ = reading;
    list_ = std::move(list);
    rows_ = list_.good;
    goodShown_ = static_cast<int>(rows_.size());
    othersShown_ = 0;
    std::size_t from = 0;
    for (;;) {
      int chosen = 0;
      ListEnd end = ShowList(from, chosen);
      if (end == ListEnd::kClose) return false;
      if (end != ListEnd::kChosen) {
        const double answer = AskChoice(end == ListEnd::kSkipped);
        if (answer == 900) return false;
        if (answer == 0) return true;
        if (answer == 700) {
          from = ShowMore();
          continue;
        }
        chosen = static_cast<int>(answer);
      }
      if (!ShowDetail(rows_[static_cast<std::size_t>(chosen - 1)], chosen)) return false;
      from = static_cast<std::size_t>((chosen - 1) / kPageRows * kPageRows);
    }
  }

  // What 700 after the list shows next: the good writings beyond those shown, else the
  // others (their next rows), else the list again from its start.  The row to show from.
  std::size_t ShowMore() {
    const std::size_t from = rows_.size();
    if (goodShown_ < list_.goodCount) {
      if (static_cast<int>(list_.good.size()) <= goodShown_) {
        list_ = Gather(reading_, goodShown_ + kMaxWritingRows);
      }
      const auto first = list_.good.begin() + goodShown_;
      const auto last = list_.good.begin() +
                        std::min<std::ptrdiff_t>(goodShown_ + kMaxWritingRows, list_.good.size());
      rows_.insert(rows_.end(), first, last);
      goodShown_ += static_cast<int>(last - first);
      return from;
    }
    if (othersShown_ < list_.otherCount) {
      if (static_cast<int>(list_.others.size()) <= othersShown_) {
        list_ = Gather(reading_, othersShown_ + kMaxWritingRows);
      }
      const auto first = list_.others.begin() + othersShown_;
      const auto last =
          list_.others.begin() +
          std::min<std::ptrdiff_t>(othersShown_ + kMaxWritingRows, list_.others.size());
      rows_.insert(rows_.end(), first, last);
      othersShown_ += static_cast<int>(last - first);
      return from;
    }
    return 0;
  }

  // The heading of the list and its column header; the rows scroll below them.
  void ShowListHeading() {
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.SetColour(p_.Normal());
    console_.PrintText("「");
    console_.SetColour(p_.Value());
    console_.PrintText(ToFullWidthKatakana(reading_));
    console_.SetColour(p_.Normal());
    console_.PrintLine("」と読む" + s_.ChildWord() + "の名前の書き方です。");
    console_.SetColour(p_.Intro());
    std::string header = PadLeft("番号", 5) + "  " + PadRight("名前", 6) + PadRight("  画数", 11);
    for (const std::string& name : s_.sumNames) header += PadLeft(name, 7);
    header += "  " + PadRight("種類", 12) + "  評  価";
    console_.PrintLine();
    console_.PrintLine(header);
    console_.SetTextWindow(kListTop, kListBottom);
    console_.ClearWindow();
  }

  void ShowRow(const Writing& w, int number) { PrintWritingRow(console_, p_.m, table_, w, number); }

  // The rows from index `from` on, a page at a time; at every page the user may choose.
  // The closing lines of the list follow its last row when they fit below it, else they
  // get a screen of their own after the page question: no row scrolls away unseen.
  ListEnd ShowList(std::size_t from, int& chosen) {
    ShowListHeading();
    int onPage = 0;
    auto pageQuestion = [&]() -> std::optional<ListEnd> {
      const double answer = AskAtPage();
      if (answer == 900) return ListEnd::kClose;
      if (answer == 700) return ListEnd::kSkipped;
      if (answer != 0) {
        chosen = static_cast<int>(answer);
        return ListEnd::kChosen;
      }
      console_.ClearWindow();
      onPage = 0;
      return std::nullopt;
    };
    for (std::size_t i = from; i < rows_.size(); ++i) {
      if (onPage == kPageRows) {
        if (const std::optional<ListEnd> end = pageQuestion()) return *end;
      }
      ShowRow(rows_[i], static_cast<int>(i + 1));
      ++onPage;
    }
    int closing = 0;
    for (const std::string& line : ClosingLines()) closing += RowsOf(line);
    if (onPage > 0 && onPage + closing + kChoiceLines > kListBottom - kListTop + 1) {
      if (const std::optional<ListEnd> end = pageQuestion()) return *end;
    }
    return ListEnd::kEnded;
  }

  bool IsRow(double answer) const {
    return answer >= 1 && answer <= static_cast<double>(rows_.size()) &&
           answer == std::floor(answer);
  }

  // The choice at a page of the list: a number, 0 for the next page, 700 or 900.
  double AskAtPage() {
    return AskBelowRows(
        {{p_.Question(), "検討する名前の番号を打ってリターンしてください。"},
         {p_.Normal(),
          "画面上に検討したい名前がない場合は、リターンしてください。次の画面に移ります。"},
         {p_.Normal(), "700を打ってリターンすると一覧の残りを省略します。"}});
  }

  // Asks the question of the lines (colour, text) below what the screen shows, for a
  // number of a row, 0, 700 or 900.  A number of no row is refused above the question
  // asked again in the same rows: the rows of the list above never scroll away.
  double AskBelowRows(const std::vector<std::pair<int, std::string>>& question) {
    const int top = std::min(console_.screen().RowBelowText(), kListBottom);
    bool refused = false;
    for (;;) {
      console_.SetTextWindow(top, kListBottom);
      console_.ClearWindow();
      if (refused) RefuseNumber();
      for (const auto& [colour, text] : question) {
        console_.SetColour(colour);
        console_.PrintLine(text);
      }
      const double answer = console_.AskNumber(kEndPrompt);
      if (answer == 0 || answer == 700 || answer == 900 || IsRow(answer)) {
        console_.SetTextWindow(kListTop, kListBottom);
        return answer;
      }
      refused = true;
    }
  }

  // "　名前の例 3 通り、字の組合せ 12 通り"
  static std::string Parts(int real, int all) {
    return "　名前の例 " + std::to_string(real) + " 通り、字の組合せ " +
           std::to_string(all - real) + " 通り";
  }

  // The lines that close the list: how many writings there are, of which kind, and what
  // of them the list shows.
  std::vector<std::string> ClosingLines() const {
    std::vector<std::string> lines{""};
    if (list_.goodCount == 0) {
      lines.push_back("４つの和がすべて◎か○の書き方はありませんでした。");
    } else {
      lines.push_back("４つの和がすべて◎か○の書き方は " + std::to_string(list_.goodCount) +
                      " 通りです。");
      lines.push_back(Parts(list_.goodReal, list_.goodCount));
      if (goodShown_ < list_.goodCount) {
        lines.push_back("そのうち " + std::to_string(goodShown_) + " 番までを示しました。あと " +
                        std::to_string(list_.goodCount - goodShown_) + " 通りあります。");
      }
    }
    if (list_.otherCount > 0) {
      lines.push_back("このほかに、◎か○でない和のある書き方が " + std::to_string(list_.otherCount) +
                      " 通りあります。");
      lines.push_back(Parts(list_.otherReal, list_.otherCount));
      if (othersShown_ > 0) {
        lines.push_back("そのうち " + std::to_string(othersShown_) +
                        " 通りを一覧の後ろに示しています。");
      }
    }
    if (!namesProblem_.empty()) {
      lines.push_back(namesProblem_);
      lines.push_back("この読みの名前の例は示していません。");
    }
    lines.push_back("");
    return lines;
  }

  // The choice after the list: a number, 0 for another reading, 700 for more of the list
  // (the good writings not yet shown, the others, or the list again) or 900.
  // It follows the last row of the list, or (skipped) stands alone below the heading.
  double AskChoice(bool skipped) {
    if (skipped) console_.ClearWindow();
    console_.SetColour(p_.Normal());
    for (const std::string& line : ClosingLines()) console_.PrintLine(line);
    const std::string more =
        goodShown_ < list_.goodCount ? "続きの◎か○の書き方を見るなら700を打ってリターン、"
        : othersShown_ < list_.otherCount
            ? (othersShown_ == 0 ? "◎か○でない和のある書き方も見るなら700を打ってリターン、"
                                 : "◎か○でない和のある書き方の続きを見るなら700を打ってリターン、")
            : "もう１度一覧を見るなら700を打ってリターン、";
    return AskBelowRows(
        {{p_.Question(), "検討する名前の番号を打ってリターンしてください。"},
         {p_.Intro(), more},
         {p_.Intro(), "別の読みで考えるなら何も打たないでリターンを押して下さい。"}});
  }

  void RefuseNumber() {
    console_.SetColour(p_.Request());
    console_.PrintText("その番号の名前はありません。１から");
    console_.PrintNumber(static_cast<long long>(rows_.size()));
    console_.PrintLine("までの番号で選んで下さい。");
    ShortPause(console_, speed_);
  }

  // A writing in detail: its name line with the rating, each character's entry, and the
  // offer to register it.  False when the user ended menu 1 (900).
  bool ShowDetail(const Writing& w, int number) {
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.SetColour(p_.Normal());
    if (number > 0) {
      console_.PrintText("「" + ToFullWidthKatakana(reading_) + "」と読む書き方の");
      console_.PrintNumber(number);
      console_.PrintText("番目です。");
      if (w.real) {
        const std::string where = w.today ? "今の名前の例にある" : "名前の例にある";
        console_.PrintLine(w.sex == NameSex::kEither
                               ? where + "、男の子にも女の子にも使われる名前です。"
                               : where + std::string(w.sex == NameSex::kBoy ? "男の子" : "女の子") +
                                     "の名前です。");
      } else {
        console_.PrintLine("辞書の字の読みを組み合わせた書き方です。");
      }
    } else {
      console_.PrintLine("「" + w.Text() + "」という名前を判断します。");
    }
    NameLineValues v;
    v.length = w.length;
    v.number = std::max(number, 1);
    v.family = s_.familyName;
    v.sums = w.sums;
    v.kanji = w.kanji;
    v.strokes = w.strokes;
    v.sumNames = s_.sumNames;
    PrintNameLine(console_, p_.m, 0, v, NameLineStyle::kKm2);
    PrintRatingLine(console_, table_, w.sums);

    const std::array<KanjiEntry, 3> entries = Entries(w);
    for (int i = 0; i < w.length; ++i) {
      if (w.ids[i] >= 0) {
        ShowKanjiEntry(console_, s_, entries[i]);
        const CatalogueKanji& k = catalogue_.At(w.ids[i]);
        if (!k.inUse) {
          console_.SetColour(p_.Intro());
          console_.PrintLine("  （この字は辞書「" + k.dictionary + "」の字です。）");
        }
      } else {
        console_.SetColour(p_.Value());
        console_.PrintText("【");
        console_.SetColour(p_.Normal());
        console_.PrintText(w.kanji[i]);
        console_.SetColour(p_.Value());
        console_.PrintText("】　");
        console_.PrintNumber(w.strokes[i]);
        console_.SetColour(p_.Intro());
        console_.PrintLine(w.ids[i] == kRepeatId
                               ? " 　（前の字「" + w.kanji[i - 1] +
                                     "」の繰り返しで、画数はその字と同じに数えます。）"
                               : " 　（辞書にない字です。画数はお答えのとおりです。）");
      }
    }
    console_.PrintLine();
    std::string notAllowed, unknown;
    for (int i = 0; i < w.length; ++i) {
      const NameUse use = NameUseOf(w, i);
      std::string& into = use == NameUse::kNotAllowed ? notAllowed : unknown;
      if (use != NameUse::kAllowed && into.find(w.kanji[i]) == std::string::npos) {
        into += "「" + w.kanji[i] + "」";
      }
    }
    if (!notAllowed.empty()) {
      // The family register takes only 常用漢字 and 人名用漢字 in a given name.
      console_.SetColour(p_.Apology());
      console_.PrintLine(notAllowed + "は常用漢字でも人名用漢字でもなく、名前には使えない字です。");
      console_.PrintLine("この字のある名前は出生届が受け付けられませんから、候補にはできません。");
      WaitForKey(console_, p_.m);
      return true;
    }
    if (!unknown.empty()) {
      console_.SetColour(p_.Intro());
      console_.PrintLine(unknown + "が名前に使える字（常用漢字か人名用漢字）かどうかは、");
      console_.PrintLine("辞書にも名前のファイルにもありません。届けの前に確かめて下さい。");
    }
    console_.SetColour(p_.Question());
    console_.PrintLine("この名前を" + s_.FamilyText() + "家の" + s_.ChildWord() +
                       "の名前の候補にしますか？");
    console_.SetColour(p_.Intro());
    console_.PrintLine(
        "するなら１を打ってリターン、しないなら何も打たないでリターンしてください。");
    const double answer = console_.AskNumber(kEndPrompt);
    if (answer == 900) return false;
    if (answer == 1) {
      console_.SetTextWindow();
      console_.ClearWindow();
      // The writing keeps the reading it was found by; a typed writing is asked for one.
      const RegistrationReading reading{reading_, &names_};
      if (RegisterCandidate(console_, s_, registrationCount_, known_, registeredNames_, entries,
                            reading)) {
        // A name registered here was formed by the user; the possible-names total stays as
        // it is (adding 0 still dates the first naming work when there was none before).
        UpdateStatistics(console_, s_.sex, StatisticsTotal::kPossibleNames, 0);
        UpdateStatistics(console_, s_.sex, StatisticsTotal::kFormedNames, 1);
        console_.SetColour(p_.Notice());
        console_.PrintLine("「" + w.Text() + "」を名前の候補表の第３候補群に入れました。");
        WaitForKey(console_, p_.m);
      }
    }
    return true;
  }

  // Whether a given name may hold character i of the writing.
  NameUse NameUseOf(const Writing& w, int i) const {
    if (w.ids[i] == kRepeatId) return NameUse::kAllowed;
    if (w.ids[i] >= 0) return catalogue_.At(w.ids[i]).nameUse;
    // The names file lists every kanji a given name may hold (and those of the names it
    // holds); a kanji it does not list, in no dictionary either, is none of them.
    const KanjiFacts* facts = names_.Kanji(w.kanji[i]);
    if (!facts) return names_.KanjiCount() > 0 ? NameUse::kNotAllowed : NameUse::kUnknown;
    return facts->legal ? NameUse::kAllowed : NameUse::kNotAllowed;
  }

  // The entries the candidate keeps: each kanji with the data of its dictionary; 々 with
  // the stroke counts of the kanji it repeats; a kanji of no dictionary with the stroke
  // count given for every kind.
  std::array<KanjiEntry, 3> Entries(const Writing& w) const {
    std::array<KanjiEntry, 3> entries;
    for (int i = 0; i < w.length; ++i) {
      if (w.ids[i] >= 0) {
        entries[i] = catalogue_.At(w.ids[i]).entry;
        continue;
      }
      entries[i].kanji = w.kanji[i];
      if (w.ids[i] == kRepeatId && i > 0) {
        entries[i].strokes = entries[i - 1].strokes;
      } else {
        entries[i].strokes.fill(w.strokes[i]);
      }
    }
    return entries;
  }

  // A writing typed at the first question: its strokes from the dictionaries, asked for a
  // kanji that none has; then its detail.  False when the user ended menu 1 (900).
  bool RateTyped(const std::vector<std::string>& chars) {
    std::array<int, 3> ids{kUnknownId, kUnknownId, kUnknownId};
    std::array<int, 3> strokes{};
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (chars[i] == kRepeatMark) {
        ids[i] = kRepeatId;
        continue;
      }
      ids[i] = catalogue_.Find(chars[i]);
      if (ids[i] >= 0) continue;
      const std::optional<int> asked = AskStrokes(chars[i]);
      if (!asked) return true;
      strokes[i] = *asked;
    }
    reading_.clear();
    return ShowDetail(RateWriting(chars, ids, strokes, catalogue_, rater_), 0);
  }

  // The stroke count of a kanji that no dictionary has; nullopt for an empty answer.
  std::optional<int> AskStrokes(const std::string& kanji) {
    console_.SetTextWindow();
    console_.ClearWindow();
    console_.PrintLine();
    for (;;) {
      console_.SetColour(p_.Normal());
      console_.PrintText("「");
      console_.SetColour(p_.Value());
      console_.PrintText(kanji);
      console_.SetColour(p_.Normal());
      console_.PrintLine("」はどの辞書にもない字です。");
      console_.SetColour(p_.Intro());
      console_.PrintLine("何も打たないでリターンすると読みの質問に戻ります。");
      console_.SetColour(p_.Question());
      const double answer =
          console_.AskNumber("「" + kanji + "」の画数（" + s_.conditions.strokeKindName +
                             "）を入れてリターンして下さい。");
      console_.SetColour(p_.Normal());
      if (answer == 0) return std::nullopt;
      if (answer >= 1 && answer <= kMaxStrokeCount && answer == std::floor(answer)) {
        return static_cast<int>(answer);
      }
      console_.SetColour(p_.Notice());
      console_.PrintLine("画数は１から２６までの数で入れて下さい。");
      console_.SetColour(p_.Normal());
      ShortPause(console_, speed_);
    }
  }

  Console& console_;
  const Settings& s_;
  const Palette p_;
  const int speed_;
  const std::vector<std::string>& notices_;  // what could not be read
  const ConditionTable& table_;
  const NamesFile& names_;
  const KanjiCatalogue& catalogue_;
  const WritingRater rater_;
  RegisteredNames& registeredNames_;
  int registrationCount_ = 0;
  std::vector<KnownCandidate> known_;

  std::string reading_;       // the reading worked on, half-width katakana
  std::string namesProblem_;  // why the list shows no real names, if its line is broken
  WritingList list_;
  std::vector<Writing> rows_;  // the rows of the list: the good ones, then the others shown
  int goodShown_ = 0;          // of the good ones in rows_
  int othersShown_ = 0;        // of the others
};

}  // namespace

Menu1Sources Menu1Sources::Load(const Settings& settings) {
  Menu1Sources sources;
  sources.table = LoadConditionTable(settings.conditions.conditionTableFile);
  sources.names = LoadNamesFile(sources.notices);
  sources.catalogue = LoadCatalogue(settings, sources.names, sources.notices);
  sources.registeredNames = ReadRegisteredNames();
  return sources;
}

void RunMenu1(Console& console, Settings settings) {
  LoadAllSettings(settings);
  const Palette p{settings.display.colourMode};
  console.SetTextWindow();
  console.ClearWindow();
  ShowPleaseWait(console, p.m);
  Menu1Sources sources = Menu1Sources::Load(settings);
  RunMenu1(console, settings, sources);
}

void RunMenu1(Console& console, const Settings& settings, Menu1Sources& sources) {
  const Palette p{settings.display.colourMode};
  {
    Menu1 menu(console, settings, sources);
    menu.Run();
  }
  console.SetTextWindow();
  console.ClearWindow();
  console.SetColour(p.Intro());
  console.PrintLine("音から名前を考える作業を終わります。");
  ShortPause(console, settings.display.displaySpeed);
  ShowPleaseWait(console, p.m);
  HandOver(console, settings, kProgramKm2, kToMainMenu);
}

}  // namespace km
