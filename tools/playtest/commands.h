// The commands of a play script. docs/playtest.md describes them.
#pragma once

#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {

// Carries out one line; a Failure says what was seen instead.
void Perform(Driver& driver, Line line);
// Carries out the lines in order until the script ends; a Failure names the line that did not hold.
void PerformAll(Driver& driver, const std::vector<Line>& lines);

}  // namespace playtest
