// Finds where on the screen a player would press to work a button or a text field.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

// A Failure when it is hidden, covered or disabled.
engine::Vec2 PixelOfButton(const std::string& path);
// One for each button that can be clicked now.
std::vector<engine::Vec2> PixelsOfVisibleButtons();

}  // namespace playtest
