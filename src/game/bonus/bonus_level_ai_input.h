// A jump zone of the bonus level: a rival that runs into it jumps, every rival or only the listed ones.
#pragma once

#include <string>
#include <vector>

#include "game/level/object_sortable.h"
#include "game/prelude.h"

namespace game {

class BonusLevelAI;

class BonusLevelAIInput final : public Component, public IObjectSortable {
public:
    // Whether that rival jumps here.
    bool IsFor(const BonusLevelAI& ai) const;

    engine::SceneObject& SceneObject() const override { return Object(); }
    std::string FirstName() const override { return "AI Input"; }
    void Describe(FieldTable& table) override;

private:
    bool spesificAI = false;  // only the rivals in AIs jump
    std::vector<Ref<BonusLevelAI>> AIs;
};

}  // namespace game
