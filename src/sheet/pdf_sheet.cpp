#include "sheet/pdf_sheet.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "candidates/review.h"
#include "console/files.h"
#include "console/printer.h"

namespace km {
namespace {

// A4 in points, and the margins of the page.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 42;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kFooterTop = kPageHeight - kMargin + 12;

// Names in a Mincho face, as on a name card; everything else in a Gothic face.  The
// alternatives are the other Japanese fonts of Debian.
constexpr char kNameFont[] = "IPAexMincho, IPAMincho, Noto Serif CJK JP, serif";
constexpr char kTextFont[] = "IPAexGothic, IPAGothic, Noto Sans CJK JP, sans-serif";

struct Rgb {
  double r, g, b;
};
constexpr Rgb kInk{0.10, 0.10, 0.14};
constexpr Rgb kFamilyInk{0.42, 0.42, 0.46};
constexpr Rgb kSoft{0.45, 0.45, 0.50};
constexpr Rgb kAccent{0.55, 0.12, 0.18};
constexpr Rgb kBand{0.96, 0.93, 0.89};
constexpr Rgb kCardLine{0.82, 0.78, 0.74};
constexpr Rgb kWarning{0.80, 0.25, 0.00};

Rgb MarkColour(RatingClass cls) {
  switch (cls) {
    case RatingClass::kA:
      return {0.78, 0.06, 0.16};  // very good: crimson
    case RatingClass::kB:
      return {0.88, 0.45, 0.00};  // slightly good: orange
    case RatingClass::kC:
      return {0.18, 0.38, 0.72};  // slightly bad: blue
    case RatingClass::kD:
      return {0.30, 0.30, 0.30};  // very bad: dark grey
    case RatingClass::kNone:
      break;
  }
  return {0.70, 0.70, 0.72};
}

// The mark on the sheet; a number in none of the table's lists has none.
std::string SheetMark(RatingClass cls) {
  return cls == RatingClass::kNone ? std::string() : std::string(RatingMark(cls));
}

// Whom the sheet is for: "山田家　男の子の名前の候補".
std::string Title(const SheetContent& sheet) {
  return sheet.family + "家　" + sheet.childWord + "の名前の候補";
}

enum class Align { kLeft, kCentre, kRight };

struct Extent {
  double width = 0, height = 0;
};

// Text set with Pango on the Cairo page; sizes are in points.
class Page {
 public:
  explicit Page(cairo_t* cr) : cr_(cr) {}

  // Sets the text with x as its left edge, centre or right edge; y is its top.  A width
  // above 0 wraps it.  Returns its extent.
  Extent Text(double x, double y, const std::string& text, const char* font, double size,
              Rgb colour, Align align = Align::kLeft, double width = 0) {
    PangoLayout* layout = Layout(text, font, size, width);
    const Extent e = ExtentOf(layout);
    double left = x;
    if (align == Align::kCentre) left = x - e.width / 2;
    if (align == Align::kRight) left = x - e.width;
    cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_move_to(cr_, left, y);
    pango_cairo_show_layout(cr_, layout);
    g_object_unref(layout);
    return e;
  }

  Extent Measure(const std::string& text, const char* font, double size, double width = 0) {
    PangoLayout* layout = Layout(text, font, size, width);
    const Extent e = ExtentOf(layout);
    g_object_unref(layout);
    return e;
  }

  void Line(double x1, double y1, double x2, double y2, double width, Rgb colour) {
    cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr_, width);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_stroke(cr_);
  }

  void Box(double x, double y, double w, double h, Rgb fill) {
    cairo_set_source_rgb(cr_, fill.r, fill.g, fill.b);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
  }

  void Frame(double x, double y, double w, double h, double lineWidth, Rgb colour) {
    cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr_, lineWidth);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_stroke(cr_);
  }

 private:
  PangoLayout* Layout(const std::string& text, const char* font, double size, double width) {
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (width > 0) {
      pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
      pango_layout_set_spacing(layout, static_cast<int>(size * 0.2 * PANGO_SCALE));
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    if (width > 0) AvoidShortLastLine(layout, width, size);
    return layout;
  }

  // A wrapped text whose last line would hold only a character or two (a lone "す）" under
  // a full line) is set a little narrower, so that more of it goes down to that line; the
  // lines stay as many as they were.  A text that cannot be so mended keeps its width.
  static void AvoidShortLastLine(PangoLayout* layout, double width, double size) {
    constexpr int kShortest = 4;  // characters on the last line
    const auto lastLineLength = [&] {
      const int lines = pango_layout_get_line_count(layout);
      PangoLayoutLine* last = pango_layout_get_line_readonly(layout, lines - 1);
      const char* text = pango_layout_get_text(layout);
      return g_utf8_strlen(text + last->start_index, last->length);
    };
    const int lines = pango_layout_get_line_count(layout);
    if (lines < 2 || lastLineLength() >= kShortest) return;
    for (int step = 1; step <= 2 * kShortest; ++step) {
      pango_layout_set_width(layout, static_cast<int>((width - step * size) * PANGO_SCALE));
      if (pango_layout_get_line_count(layout) == lines && lastLineLength() >= kShortest) return;
    }
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  }

  static Extent ExtentOf(PangoLayout* layout) {
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    return {static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
  }

  cairo_t* cr_;
};

// The sizes of a name's entry: group 1 names large with their diagram, the others in a
// row each.
struct EntryStyle {
  double kanjiSize, kanjiCell, readingSize, height;
};
constexpr EntryStyle kGroup1Style{40, 46, 12, 0};  // height from the diagram
constexpr EntryStyle kOtherStyle{26, 30, 9.5, 74};

constexpr double kDiagramRow = 18;

class SheetWriter {
 public:
  SheetWriter(const SheetContent& sheet, cairo_t* cr) : s_(sheet), cr_(cr), page_(cr) {}

  int Write() {
    pageNumber_ = 1;
    y_ = kMargin;
    Heading();
    for (int g = 1; g <= 3; ++g) Group(g);
    Footer();
    cairo_show_page(cr_);
    return pageNumber_;
  }

 private:
  // The heading of the first page: who the sheet is for, the date, and the conditions of
  // the ratings.
  void Heading() {
    const Extent title = page_.Text(kMargin, y_, Title(s_), kTextFont, 22, kInk);
    page_.Text(kMargin + kContentWidth, y_ + title.height - 14, s_.date, kTextFont, 11, kInk,
               Align::kRight);
    y_ += title.height + 4;
    page_.Line(kMargin, y_, kMargin + kContentWidth, y_, 1.4, kAccent);
    y_ += 8;
    std::string conditions = "画数条件表「" + s_.conditionTableName + "」　画数の種類：" +
                             s_.strokeKindName + "　還元数 " + std::to_string(s_.reductionNumber) +
                             "（" + s_.sumNames[0] + "・" + s_.sumNames[2] + "・" + s_.sumNames[3] +
                             "はこの数を超えるとこの数を引きます）";
    y_ += page_.Text(kMargin, y_, conditions, kTextFont, 8.5, kSoft, Align::kLeft, kContentWidth)
              .height +
          3;
    for (int i = 0; i < 4; ++i) {
      page_.Text(kMargin, y_, s_.sumNames[i], kTextFont, 8.5, kAccent);
      y_ += page_
                .Text(kMargin + 28, y_, s_.methods[i], kTextFont, 8.5, kSoft, Align::kLeft,
                      kContentWidth - 28)
                .height +
            1.5;
    }
    y_ += 4;
    // The legend of the marks, each in its colour.
    double x = kMargin;
    const struct {
      RatingClass cls;
      const char* words;
    } legend[] = {{RatingClass::kA, "非常にいい"},
                  {RatingClass::kB, "少しいい"},
                  {RatingClass::kC, "少し悪い"},
                  {RatingClass::kD, "非常に悪い"}};
    for (const auto& l : legend) {
      x += Mark(x, y_, l.cls, 11).width + 2;
      x += page_.Text(x, y_ + 2, l.words, kTextFont, 8.5, kSoft).width + 12;
    }
    page_.Text(x, y_ + 2, "印のない数は画数条件表のどこにもない数です。", kTextFont, 8.5, kSoft);
    y_ += 22;
  }

  // A mark in its colour, top at y; × is set larger, its glyph being much smaller than
  // those of the other marks.
  static double MarkScale(RatingClass cls) { return cls == RatingClass::kD ? 1.35 : 1.0; }
  Extent Mark(double x, double y, RatingClass cls, double size) {
    const double scaled = size * MarkScale(cls);
    return page_.Text(x, y - (scaled - size) * 0.55, SheetMark(cls), kTextFont, scaled,
                      MarkColour(cls));
  }
  Extent MeasureMark(RatingClass cls, double size) {
    return page_.Measure(SheetMark(cls), kTextFont, size * MarkScale(cls));
  }

  void Footer() {
    page_.Text(kPageWidth / 2, kFooterTop,
               Title(s_) + "　" + s_.date + "　" + std::to_string(pageNumber_) + "ページ",
               kTextFont, 7.5, kSoft, Align::kCentre);
  }

  void NewPage() {
    Footer();
    cairo_show_page(cr_);
    ++pageNumber_;
    y_ = kMargin;
  }

  // Room for height below the cursor, else a new page (whose top repeats the group).
  void Room(double height, int group) {
    if (y_ + height <= kFooterTop - 8) return;
    NewPage();
    GroupBand(group, true);
  }

  void GroupBand(int g, bool continued) {
    const auto& names = s_.groups[g - 1];
    page_.Box(kMargin, y_, kContentWidth, 22, kBand);
    page_.Line(kMargin, y_, kMargin, y_ + 22, 3, kAccent);
    std::string label = GroupLabel(g);
    if (continued) label += "（つづき）";
    const Extent e = page_.Text(kMargin + 10, y_ + 3, label, kTextFont, 13, kInk);
    page_.Text(kMargin + 16 + e.width, y_ + 6.5,
               std::to_string(names.size()) + "名" +
                   (g == 1   ? "　いちばん有力な名前"
                    : g == 3 ? "　新しく登録した名前"
                             : ""),
               kTextFont, 8.5, kSoft);
    y_ += 28;
  }

  void Group(int g) {
    const auto& names = s_.groups[g - 1];
    Room(28 + 30, g);  // the band with at least a line below it
    GroupBand(g, false);
    if (names.empty()) {
      page_.Text(kMargin + 10, y_, "この候補群に入っている名前はありません。", kTextFont, 9.5,
                 kSoft);
      y_ += 24;
      return;
    }
    int number = 0;
    for (const SheetName& name : names) {
      ++number;
      const double height = g == 1 ? Group1Height(name) : kOtherStyle.height;
      Room(height, g);
      if (g == 1) {
        Group1Entry(name, number, height);
      } else {
        OtherEntry(name, number);
      }
      y_ += height;
    }
    y_ += 8;
  }

  // The name large: the family name in grey, the given name in ink with its reading set
  // above it as furigana and the strokes of every kanji below; the mark of an unusual
  // reading under the strokes.  top is the top of the reading line.  A long name (three
  // kanji after a family name of three) is set smaller, and a long reading smaller still,
  // so that neither runs past right, where the sums or the diagram stand.  Returns the
  // bottom.
  double NameBlock(const SheetName& name, double left, double top, const EntryStyle& style,
                   double right) {
    EntryStyle st = style;
    const double cells = static_cast<double>(s_.familyKanji.size() + name.kanji.size()) + 0.35;
    if (cells * st.kanjiCell > right - left) {
      const double scale = (right - left) / (cells * st.kanjiCell);
      st.kanjiSize *= scale;
      st.kanjiCell *= scale;
    }
    const double kanjiTop = top + style.readingSize + 5;
    const double cell = st.kanjiCell;
    double x = left;
    const double strokeSize = st.kanjiSize > 30 ? 8.5 : 7.5;
    const double strokeTop = kanjiTop + st.kanjiSize * 1.12;
    for (std::size_t i = 0; i < s_.familyKanji.size(); ++i, x += cell) {
      page_.Text(x + cell / 2, kanjiTop, s_.familyKanji[i], kNameFont, st.kanjiSize, kFamilyInk,
                 Align::kCentre);
      page_.Text(x + cell / 2, strokeTop, std::to_string(s_.familyStrokes[i]) + "画", kTextFont,
                 strokeSize, kSoft, Align::kCentre);
    }
    x += cell * 0.35;
    const double givenLeft = x;
    for (std::size_t i = 0; i < name.kanji.size(); ++i, x += cell) {
      page_.Text(x + cell / 2, kanjiTop, name.kanji[i], kNameFont, st.kanjiSize, kInk,
                 Align::kCentre);
      page_.Text(x + cell / 2, strokeTop, std::to_string(name.strokes[i]) + "画", kTextFont,
                 strokeSize, kInk, Align::kCentre);
    }
    const double givenCentre = (givenLeft + x) / 2;
    if (name.reading.empty()) {
      page_.Text(givenCentre, top + 2, "（読みは未定）", kTextFont, st.readingSize * 0.75, kSoft,
                 Align::kCentre);
    } else {
      // Centred over the given name, within left and right.
      const double room = 2 * std::min(right - givenCentre, givenCentre - left);
      const double natural = page_.Measure(name.reading, kTextFont, st.readingSize).width;
      const double size = natural > room ? st.readingSize * room / natural : st.readingSize;
      page_.Text(givenCentre, top + (st.readingSize - size), name.reading, kTextFont, size, kInk,
                 Align::kCentre);
    }
    double bottom = strokeTop + strokeSize + 4;
    if (name.unusualReading) {
      bottom += page_
                    .Text(left, bottom, std::string("※") + kUnusualReadingMark, kTextFont,
                          strokeSize, kWarning)
                    .height;
    }
    return bottom;
  }

  // The four sums in a row of cells: the sum's name, its value and its mark in colour.
  void SumCells(const SheetName& name, double left, double top, double cellWidth, double size) {
    for (int i = 0; i < 4; ++i) {
      const double x = left + i * cellWidth;
      page_.Text(x + cellWidth / 2, top, s_.sumNames[i], kTextFont, size * 0.55, kSoft,
                 Align::kCentre);
      const std::string value = std::to_string(name.sums[i]);
      const Extent v = page_.Measure(value, kTextFont, size);
      const Extent m = MeasureMark(name.ratings[i], size);
      const double start = x + (cellWidth - v.width - m.width - 3) / 2;
      page_.Text(start, top + size * 0.75, value, kTextFont, size, kInk);
      Mark(start + v.width + 3, top + size * 0.75, name.ratings[i], size);
    }
  }

  void Number(int number, double y) {
    page_.Text(kMargin + 4, y, "(" + std::to_string(number) + ")", kTextFont, 8, kSoft);
  }

  void OtherEntry(const SheetName& name, int number) {
    const double top = y_ + 6;
    Number(number, top + 16);
    const double sumsLeft = kMargin + kContentWidth - 4 * 62;
    NameBlock(name, kMargin + 26, top, kOtherStyle, sumsLeft - 8);
    SumCells(name, sumsLeft, top + 12, 62, 15);
    page_.Line(kMargin, y_ + kOtherStyle.height - 2, kMargin + kContentWidth,
               y_ + kOtherStyle.height - 2, 0.5, kCardLine);
  }

  // The rows of the diagram below the kanji: the ones a method adds, the reduction.
  static bool AnyOnes(const SheetName& name) {
    return std::any_of(name.formation.begin(), name.formation.end(),
                       [](const SumFormation& f) { return f.ones > 0; });
  }
  static bool AnyReduction(const SheetName& name) {
    return std::any_of(name.formation.begin(), name.formation.end(),
                       [](const SumFormation& f) { return f.reducedBy > 0; });
  }

  double DiagramHeight(const SheetName& name) const {
    const double rows = static_cast<double>(s_.familyKanji.size() + name.kanji.size());
    return 30 + rows * kDiagramRow + (AnyOnes(name) ? 14 : 0) + (AnyReduction(name) ? 14 : 0) + 30;
  }

  double Group1Height(const SheetName& name) const {
    return std::max(name.unusualReading ? 160.0 : 148.0, DiagramHeight(name) + 14);
  }

  void Group1Entry(const SheetName& name, int number, double height) {
    const double top = y_ + 10;
    page_.Frame(kMargin, y_ + 2, kContentWidth, height - 8, 0.8, kCardLine);
    Number(number, top + 24);
    const double diagramLeft = kMargin + kContentWidth - 206;
    const double bottom = NameBlock(name, kMargin + 28, top, kGroup1Style, diagramLeft - 12);
    SumCells(name, kMargin + 22, bottom + 8, 62, 17);
    Diagram(name, diagramLeft, top);
  }

  // How the four sums are formed for this name: the family name and the given name in a
  // column with their strokes, and a column for each sum that holds the strokes it adds,
  // joined by a bracket in the colour of the sum's mark, then the ones a method adds, the
  // reduction, and the sum with its mark.
  void Diagram(const SheetName& name, double left, double top) {
    page_.Text(left, top, "四つの数のでき方", kTextFont, 9, kAccent);
    std::vector<std::string> kanji = s_.familyKanji;
    std::vector<int> strokes = s_.familyStrokes;
    kanji.insert(kanji.end(), name.kanji.begin(), name.kanji.end());
    strokes.insert(strokes.end(), name.strokes.begin(), name.strokes.end());
    const int familyRows = static_cast<int>(s_.familyKanji.size());
    const int rowCount = static_cast<int>(kanji.size());
    const double strokeRight = left + 14;
    const double kanjiCentre = left + 28;
    const double columnWidth = 38;
    const double firstColumn = left + 46;  // left edge of the first sum's column
    const double gridRight = firstColumn + 4 * columnWidth;
    const double headTop = top + 16;
    const double rowsTop = headTop + 14;
    auto rowMiddle = [&](int r) { return rowsTop + r * kDiagramRow + kDiagramRow / 2; };

    for (int i = 0; i < 4; ++i) {
      page_.Text(firstColumn + (i + 0.5) * columnWidth, headTop, s_.sumNames[i], kTextFont, 7.5,
                 kSoft, Align::kCentre);
    }
    for (int r = 0; r < rowCount; ++r) {
      const double y = rowsTop + r * kDiagramRow;
      const bool family = r < familyRows;
      page_.Text(strokeRight, y + 4, std::to_string(strokes[r]), kTextFont, 7.5, kSoft,
                 Align::kRight);
      page_.Text(kanjiCentre, y + 1, kanji[r], kNameFont, 14, family ? kFamilyInk : kInk,
                 Align::kCentre);
      // A faint line under the row, so that the eye finds the kanji of every number.
      if (r + 1 < rowCount && r + 1 != familyRows) {
        page_.Line(left + 2, y + kDiagramRow, gridRight, y + kDiagramRow, 0.3, kCardLine);
      }
    }
    // The family name above, the given name below this line.
    const double split = rowsTop + familyRows * kDiagramRow;
    page_.Line(left + 2, split, gridRight, split, 0.7, kFamilyInk);

    double extraTop = rowsTop + rowCount * kDiagramRow;
    const double onesTop = extraTop;
    if (AnyOnes(name)) extraTop += 14;
    const double reductionTop = extraTop;
    if (AnyReduction(name)) extraTop += 14;
    const double totalTop = extraTop + 2;
    if (AnyOnes(name))
      page_.Text(kanjiCentre, onesTop, "加える数", kTextFont, 6.5, kSoft, Align::kCentre);
    if (AnyReduction(name))
      page_.Text(kanjiCentre, reductionTop, "還元数", kTextFont, 6.5, kSoft, Align::kCentre);
    page_.Line(firstColumn + 4, totalTop - 1, gridRight - 4, totalTop - 1, 0.6, kSoft);

    for (int i = 0; i < 4; ++i) {
      const SumFormation& f = name.formation[i];
      const double centre = firstColumn + (i + 0.5) * columnWidth;
      const Rgb colour = MarkColour(name.ratings[i]);
      const Rgb line = name.ratings[i] == RatingClass::kNone ? kSoft : colour;
      std::vector<int> rows;
      for (const auto& t : f.terms) rows.push_back(t.family ? t.position : familyRows + t.position);
      if (!rows.empty()) {
        const auto [lo, hi] = std::minmax_element(rows.begin(), rows.end());
        const double x = centre - 12;
        page_.Line(x, rowMiddle(*lo) - 6, x, rowMiddle(*hi) + 6, 1.2, line);
        for (int r = *lo; r <= *hi; ++r) {
          const int times = static_cast<int>(std::count(rows.begin(), rows.end(), r));
          if (times == 0) continue;
          page_.Line(x, rowMiddle(r), x + 4, rowMiddle(r), 1.2, line);
          std::string cell = std::to_string(strokes[r]);
          if (times > 1) cell += "×" + std::to_string(times);
          page_.Text(centre - 5, rowMiddle(r) - 5.5, cell, kTextFont, 8.5, kInk);
        }
      }
      if (f.ones > 0) {
        page_.Text(centre - 5, onesTop, "＋" + std::to_string(f.ones), kTextFont, 8.5, kInk);
      }
      if (f.reducedBy > 0) {
        page_.Text(centre - 5, reductionTop, "−" + std::to_string(f.reducedBy), kTextFont, 8.5,
                   kInk);
      }
      const Extent v = page_.Measure(std::to_string(f.value), kTextFont, 11);
      const Extent m = MeasureMark(name.ratings[i], 10);
      const double start = centre - (v.width + m.width + 2) / 2;
      page_.Text(start, totalTop + 2, std::to_string(f.value), kTextFont, 11, kInk);
      Mark(start + v.width + 2, totalTop + 3, name.ratings[i], 10);
    }
  }

  const SheetContent& s_;
  cairo_t* cr_;
  Page page_;
  double y_ = 0;
  int pageNumber_ = 1;
};

// True when the fonts of the sheet hold Japanese characters: without a Japanese font
// installed the text would come out as empty boxes.
bool HasJapaneseFont(cairo_t* cr) {
  bool found = true;
  for (const char* family : {kNameFont, kTextFont}) {
    PangoContext* context = pango_cairo_create_context(cr);
    PangoFontDescription* desc = pango_font_description_from_string(family);
    pango_font_description_set_absolute_size(desc, 12 * PANGO_SCALE);
    PangoFont* font = pango_context_load_font(context, desc);
    // 名 and ◎: a kanji and a mark of the sheet.
    found = found && font != nullptr && pango_font_has_char(font, 0x540D) &&
            pango_font_has_char(font, 0x25CE);
    if (font) g_object_unref(font);
    pango_font_description_free(desc);
    g_object_unref(context);
  }
  return found;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

int WritePdfSheet(const SheetContent& sheet, const std::string& path) {
  std::string bytes;
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, kPageWidth, kPageHeight);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, Title(sheet).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "ナヅケミール８８８８");
  cairo_t* cr = cairo_create(surface);
  if (!HasJapaneseFont(cr)) {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    throw PrinterError(path, "PDF の用紙「" + path +
                                 "」に使う日本語の字体がありません。Debian なら fonts-ipaexfont を"
                                 "入れて下さい（sudo apt-get install fonts-ipaexfont）。"
                                 "印刷を中止して終了します。");
  }
  const int pages = SheetWriter(sheet, cr).Write();
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t finished = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : finished;
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PrinterError(path, "PDF の用紙「" + path + "」を作れません（" +
                                 cairo_status_to_string(status) + "）。印刷を中止して終了します。");
  }
  try {
    RewriteFileAtomic(path, bytes);
  } catch (const FileError& e) {
    throw PrinterError(path, "PDF の用紙「" + path + "」を書き込めません。" + e.what() +
                                 "印刷を中止して終了します。KM_PRINTER の設定を確かめて下さい。");
  }
  return pages;
}

}  // namespace km
