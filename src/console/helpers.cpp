/*
 * Paints the prompts, pauses and name rows on a Console that the caller passes in. A Palette built
 * from colourMode supplies the colours, and the routines hold no state of their own: the caller
 * owns the line counter, which PageBreak sets back to 0, so that the name row printed next starts
 * with a header again. The prompts put the normal colour back before they return, whereas a name
 * row ends in the value colour.
 */
#include "console/helpers.h"

namespace km {

void WaitForKey(Console& console, int colourMode) {
  const Palette p{colourMode};
  console.SetColour(p.Question());
  console.PrintLine("画面を確認されたら何かキーを押して下さい");
  console.WaitKey();
  console.SetColour(p.Normal());
}

void ShowPleaseWait(Console& console, int colourMode, WaitLineStyle style) {
  const Palette p{colourMode};
  console.SetColour(p.Wait());
  if (style == WaitLineStyle::kKm4) {
    console.PrintLine();
    console.PrintLine();
    console.PrintLine("                    　　　　しばらくお待ち下さい。");
  } else {
    console.PrintLine("しばらくお待ち下さい。");
  }
  console.SetColour(p.Normal());
  console.Flush();
}

std::optional<double> PageBreak(Console& console, int& lineCounter, int colourMode,
                                PageBreakKind kind) {
  // The test is for equality, so a caller must look at every count: a counter that steps from 17
  // to 19 runs on without a break.
  if (lineCounter != 18) return std::nullopt;
  const Palette p{colourMode};
  console.PrintLine();
  // The skip question leaves the notice in whatever colour the caller had set; the other two
  // switch to the normal one first.
  if (kind != PageBreakKind::kSkip) console.SetColour(p.Normal());
  console.PrintText("次があります。");
  double answer = 0;
  switch (kind) {
    case PageBreakKind::kSkip:
      console.SetColour(p.Question());
      console.PrintText("次を見るならそのままリターン、");
      answer = console.AskNumber(
          "この表示の続きを見るのを省略して次のステップに行くなら700を打ってリターンしてください"
          "。");
      break;
    case PageBreakKind::kClose:
      console.SetColour(p.Question());
      answer = console.AskNumber(
          "次を見るならそのままリターン、ここで作業をお開きにするなら900を打ってリターンして下さい"
          "。");
      break;
    case PageBreakKind::kEndListing:
      console.SetColour(p.Question());
      answer = console.AskNumber(
          "次を見るならそのままリターン、名前の一覧表示を終えて次のステップへ行くなら700を打ってリ"
          "ターンして下さい。");
      break;
  }
  lineCounter = 0;
  console.ClearWindow();
  console.SetColour(p.Normal());
  return answer;
}

void ShortPause(Console& console, int displaySpeed) { console.Pause(100LL * displaySpeed); }

void LongPause(Console& console, int displaySpeed) {
  for (int i = 0; i < 3; ++i) console.Pause(160LL * displaySpeed);
}

std::string FamilyField(const std::array<std::string, 3>& family) {
  int count = 0;
  for (const std::string& ch : family) count += ch.empty() ? 0 : 1;
  if (count == 1) return "　" + family[0] + "　";
  if (count == 2) return " " + family[0] + family[1] + " ";
  return family[0] + family[1] + family[2];
}

void PrintNameLine(Console& console, int colourMode, int lineCounter, const NameLineValues& v,
                   NameLineStyle style) {
  const Palette p{colourMode};
  if (lineCounter < 2) {
    if (style == NameLineStyle::kKm2) console.PrintLine();
    console.SetColour(p.Intro());
    console.PrintText(" 番号  ＜姓＞  ＜名＞  名１ 名２ 名３  ");
    console.PrintText(v.sumNames[0] + " " + v.sumNames[1] + " " + v.sumNames[2] + " " +
                      v.sumNames[3]);
    console.PrintLine("    評  価");
    console.PrintLine();
  }
  console.SetColour(p.Value());
  if (style == NameLineStyle::kKm2 && v.length >= 2 && v.number >= 1000) {
    console.PrintText("(###)  ");
  } else {
    console.PrintText("(" + Console::UsingText("###", v.number) + ")  ");
  }
  console.SetColour(p.Highlight());
  console.PrintText(FamilyField(v.family));
  // Each branch fills eight columns, counting a kanji as two: 4 + 2 + 2, 3 + 4 + 1 and 2 + 6.
  switch (v.length) {
    case 1:
      console.PrintText("    " + v.kanji[0] + "  ");
      break;
    case 2:
      console.PrintText("   " + v.kanji[0] + v.kanji[1] + " ");
      break;
    default:
      console.PrintText("  " + v.kanji[0] + v.kanji[1] + v.kanji[2]);
      break;
  }
  console.SetColour(p.Value());
  // Clamping keeps the loop inside the three stroke counts whatever length comes in.
  const int n = std::clamp(v.length, 1, 3);
  for (int i = 0; i < n; ++i) console.PrintUsing("#####", v.strokes[i]);
  // Stroke counts take five columns each and the padding brings them to 16, as 5 + 11, 10 + 6 or
  // 15 + 1, so the sums line up.
  console.PrintText(n == 1 ? "           " : n == 2 ? "      " : " ");
  for (int s : v.sums) console.PrintUsing("#######", s);
  console.PrintText("   ");
}

}  // namespace km
