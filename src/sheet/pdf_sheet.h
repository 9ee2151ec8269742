// The PDF sheet of menu 5: the candidate table on A4 pages a family keeps, typeset with
// Cairo and Pango in a Japanese font.  Only KM3 links this part.
#pragma once

#include <string>

#include "candidates/sheet.h"

namespace km {

// Typesets the sheet and puts it at path: written whole into a temporary file beside it
// that then replaces path, so that a sheet is never left half written.  Returns the
// number of pages.  Throws PrinterError naming path when the sheet cannot be made or
// written.
int WritePdfSheet(const SheetContent& sheet, const std::string& path);

}  // namespace km
