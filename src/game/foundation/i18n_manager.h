// The keeper of the chosen language. Texts are shown as they are written, so a translation gives back the
// text that it is given.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/singleton_behaviour.h"

namespace game {

class I18NManager final : public SingletonBehaviour<I18NManager> {
public:
    // Kept in the preferences under "Language", which nothing reads yet.
    void SetLanguage(const std::string& locale);
    // The text unchanged, placeholders and all; the arguments are not used.
    std::string GetTranslation(const std::string& text, const std::vector<std::string>& args = {}) const;
    // There is nothing to load.
    void InitLanguage() {}

    void Describe(FieldTable& table) override;

    bool isChinese = false;  // not read

private:
    [[maybe_unused]] bool initialized = false;  // not read
};

}  // namespace game
