/*
 * Answers an information option with its status, otherwise runs RunKm2 through RunProgram.
 */
#include "console/console.h"
#include "programs/info.h"
#include "programs/programs.h"

int main(int argc, char** argv) {
  if (const auto status = km::AnswerInfoOption("KM2", argc, argv)) return *status;
  return km::RunProgram(argc, argv, km::RunKm2);
}
