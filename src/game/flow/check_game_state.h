// Watches a level being played, until the runner is dead or has reached the exit.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

class Player;
class Trigger;
namespace ZTUI {
class Progressor;
}

// It keeps the runner, the exit and the starting point of its first entry, so it belongs in a machine of the
// level's own scene.
class CheckGameState final : public Action {
public:
    // How far the runner has come: 0 at its start, 1 at the exit.
    float Progress() const;

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    ObjectVariable Character;
    ObjectVariable EscapeTrigger;
    Variable<Vec3> AIMovementPoint;  // written: where the chasing dogs head
    MachineEvent PlayerDeadEvent;
    MachineEvent PlayerEscapedEvent;
    Variable<Ref<ContentObject>> Progressbar;  // a progress bar, if it holds one

    Ref<Player> player;
    Ref<Trigger> trigger;
    bool initialized = false;
    Ref<ZTUI::Progressor> progressor;
    float initialCharacterPosition = 0;  // along x, like targetPos
    float targetPos = 0;
};

}  // namespace game
