#include "console/console.h"
#include "programs/info.h"
#include "programs/programs.h"
#include "sheet/pdf_sheet.h"

// The lambda adds WritePdfSheet as the third argument of RunKm3, which would otherwise default to
// nullptr.
int main(int argc, char** argv) {
  if (const auto status = km::AnswerInfoOption("KM3", argc, argv)) return *status;
  return km::RunProgram(argc, argv, [](km::Console& console, const std::vector<std::string>& args) {
    return km::RunKm3(console, args, km::WritePdfSheet);
  });
}
