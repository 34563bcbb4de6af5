#pragma once

#include "engine/core/log.h"

namespace app {

// Prints warnings and errors to the standard error; with `verbose`, the rest of the journal too.
engine::Journal::Reader ConsoleReader(bool verbose);

}  // namespace app
