// Item (2) of the preparations: the calculation methods of sums A, C and D.  The methods
// in force are shown; the choices of one sum are shown with their wording and a small
// diagram drawn with the family name and sample given names; a choice is saved at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/console.h"
#include "settings/settings.h"

namespace km {

// Returns when the user asks for no change at the methods screen.
void RunMethodDialog(Console& console, Settings& settings);

// The sums whose method can be chosen.
enum class MethodSum { kA, kC, kD };

// The diagram lines of one choice (1..2 for sums A and C, 1..3 for sum D) for the family
// name: seven full-width spaces, then one column per sample given name ("恵", "真紀", and
// for sums C and D "江利那") with the family name above it and brackets beside the
// characters the choice adds up.  The lines of sum D begin with the choice number and
// carry the wording on the right.
std::vector<std::string> ChoiceDiagramLines(MethodSum sum, int choice,
                                            const std::array<std::string, 3>& familyName,
                                            int familyLength);

}  // namespace km
