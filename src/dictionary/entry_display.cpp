/*
 * Writes one dictionary entry to the console from top to bottom, splitting the note field so that
 * only its free text is slowed down; colour is console state, so each piece appears in the colour
 * set last before it.
 */
#include "dictionary/entry_display.h"

#include "console/codec.h"
#include "console/helpers.h"
#include "dictionary/note_field.h"

namespace km {

std::string JoinReadings(const KanjiEntry& entry) {
  std::string text;
  for (int r = 0; r < kReadingCount; ++r) {
    if (r > 0) text += "  ";
    text += entry.readings[r];
  }
  return text;
}

void PrintNoteSlowly(Console& console, std::string_view note, int displaySpeed) {
  for (const std::string& ch : Characters(note)) {
    // The LL makes the product long long, so a large displaySpeed cannot overflow int. The first
    // character waits too.
    console.Pause(20LL * displaySpeed);
    console.PrintText(ch);
  }
}

void ShowKanjiEntry(Console& console, const Settings& settings, const KanjiEntry& e) {
  const Palette p{settings.display.colourMode};
  console.SetColour(p.Intro());
  console.PrintLine(" 漢字 　画数　　  ＜読み＞");
  console.SetColour(p.Value());
  console.PrintText("【");
  console.SetColour(p.Normal());
  console.PrintText(e.kanji);
  console.SetColour(p.Value());
  console.PrintText("】　");
  console.PrintNumber(e.Strokes(settings.conditions.strokeKind));
  console.PrintText(" 　 ");
  console.PrintLine(JoinReadings(e));
  // An empty field skips the label as well, and the PrintLine below then gives an empty line.
  if (!e.noteField.empty()) {
    const NoteParts parts = SplitNoteField(e.noteField);
    console.PrintText("  ＜備考＞");
    console.PrintText(StatusText(parts.status));
    console.PrintText(OldFormText(parts.status, parts.oldForm));
    if (!parts.note.empty()) {
      console.SetColour(p.Highlight());
      PrintNoteSlowly(console, parts.note, settings.display.displaySpeed);
    }
  }
  console.PrintLine();
  console.SetColour(p.Value());
}

}  // namespace km
