// One hidden display for every test that photographs the canvas.
#pragma once

#include "app/display.h"

namespace engine {

// Made on first use and kept until the process ends: the graphics driver frees what it holds only then, so a
// display that a test opened and closed would show as a leak under the sanitizer. Its context stays current
// unless a test opens a display of its own, which must then stay open until the end as well.
app::Display& SharedDisplay();

}  // namespace engine
