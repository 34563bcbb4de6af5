/*
 * Hands every caller the same hidden display, built by the first call.
 */
#include "support/shared_display.h"

namespace engine {

app::Display& SharedDisplay() {
    static app::Display* const display = new app::Display(app::Display::Mode::Hidden);
    return *display;
}

}  // namespace engine
