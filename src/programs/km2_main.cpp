#include "console/console.h"
#include "programs/programs.h"

int main(int argc, char** argv) { return km::RunProgram(argc, argv, km::RunKm2); }
