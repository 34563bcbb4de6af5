/*
 * Stores the chosen language and hands texts back untranslated.
 */
#include "game/foundation/i18n_manager.h"

#include "game/foundation/save_keys.h"

namespace game {

// Only the preference changes: isChinese keeps its value, and GetTranslation gives the same text
// as before.
void I18NManager::SetLanguage(const std::string& locale) {
    Preferences().Save(PreferenceKeys::Language, locale);
}

std::string I18NManager::GetTranslation(const std::string& text,
                                        const std::vector<std::string>& /*args*/) const {
    return text;
}

void I18NManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Field("isChinese", isChinese);
}

}  // namespace game
