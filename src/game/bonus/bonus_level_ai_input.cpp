/*
 * Answers for one rival whether the zone applies: with the flag off the list is not looked at,
 * with it on an empty list admits nobody.
 */
#include "game/bonus/bonus_level_ai_input.h"

#include <algorithm>

#include "engine/content/field_table.h"
#include "game/bonus/bonus_level_ai.h"

namespace game {

bool BonusLevelAIInput::IsFor(const BonusLevelAI& ai) const {
    return !spesificAI || std::ranges::any_of(AIs, [&ai](const Ref<BonusLevelAI>& listed) {
        return listed.Pointer() == &ai;
    });
}

void BonusLevelAIInput::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("spesificAI", spesificAI);
    table.Field("AIs", AIs);
}

}  // namespace game
