// Finds where on the screen a player would press to work a button or a text field.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

// A Failure when it is hidden, covered or disabled.
engine::Vec2 PixelOfButton(const std::string& path);
// Whether the button or text field is on the screen now, covered and disabled or not. A Failure when the
// object is neither.
bool IsShown(const std::string& path);
// One for each button that can be clicked now.
std::vector<engine::Vec2> PixelsOfVisibleButtons();

}  // namespace playtest
