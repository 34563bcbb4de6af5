// The setter of the texts that pass through the game's text layer, which shows each text as it is written.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class TextLabel;
}

namespace game {

class I18NText final : public Component {
public:
    bool ConvertOnStart = false;

    // The arguments are not used.
    void SetText(std::string text, const std::vector<std::string>& args = {});

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;

    Ref<TextLabel> textComponent;  // on the same object
    bool fontConverted = false;    // not read
};

}  // namespace game
