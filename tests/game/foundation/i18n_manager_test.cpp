/*
 * Checks that I18NManager hands texts back as they were given and stores the chosen language in
 * the preferences.
 */
#include "game/foundation/i18n_manager.h"

#include "game/foundation/save_keys.h"
#include "support/world_test.h"

namespace game {
namespace {

class I18NManagerTest : public WorldTest {};

TEST_F(I18NManagerTest, TextsPassThroughAsWrittenAndTheLanguageIsKept) {
    LoadScene("- {name: Languages, I18NManager: {}}");
    const I18NManager& manager = *I18NManager::Instance;
    // The placeholders stay unfilled although the arguments 3 and 9 are passed.
    EXPECT_EQ(manager.GetTranslation("Level {0} of {1}", {"3", "9"}), "Level {0} of {1}");
    EXPECT_EQ(manager.GetTranslation(""), "");

    I18NManager::Instance->SetLanguage("tr");
    EXPECT_EQ(Preferences().Load(PreferenceKeys::Language), "tr");
}

}  // namespace
}  // namespace game
