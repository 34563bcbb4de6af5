// A button. Its look is whatever lies on and below its object: smaller and darker while it is pressed, and
// grey while it is not interactable.
#pragma once

#include "engine/core/listeners.h"
#include "engine/ui/control.h"

namespace engine {

class Button final : public ClickHandler {
public:
    Listeners onClick;
    float pressedScale = 0.94f;
    // Off for a button that shows its state by other means.
    bool greysOut = true;

    void Describe(FieldTable& table) override;

private:
    void OnClick() override { onClick.Invoke(); }
};

}  // namespace engine
