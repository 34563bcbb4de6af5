// The AI of a level dog: it also knows the dog's machine, gives it the authored move point, tells it when the
// dog has caught the runner, and spares weak devices the finest avoidance.
#pragma once

#include "game/ai/ai.h"

namespace engine {
class StateMachine;
}

namespace game {

class AI_Dog final : public AI {
public:
    AI_Dog() { IsHarmful = true; }

    // Also sends "PlayerKilled" to the dog's machine.
    void OnPlayerDead() override;

    void Describe(FieldTable& table) override;
    // With drawDog: the dog's place and the way it faces.
    void DrawMarkers(Markers& markers) const override;

private:
    void OnStart() override;

    bool drawDog = false;  // draws its marker while markers are shown
    bool hasMovePoint = false;
    Vec3 movePoint;  // for the machine's "MovePosition"
    Ref<StateMachine> stateMachine;

    // Read by no code: notes for whoever sets up the dog's model.
    bool isBarking = true;
    bool hasAngrySound = true;
};

}  // namespace game
