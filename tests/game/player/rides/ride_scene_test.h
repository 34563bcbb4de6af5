// The fixture of a ride's tests in its own scene, scenes/ride-NAME.yaml, whose machine "Level" revives the
// runner at the checkpoint "Start" as a level does.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/machine/variable.h"
#include "engine/physics/collider.h"
#include "game/player/module_controller.h"
#include "support/runner_test.h"

namespace game {

class RideSceneTest : public RunnerTest {
protected:
    enum class Cut { RagdollDeath, Caught, Revive };
    static constexpr Cut kCuts[] = {Cut::RagdollDeath, Cut::Caught, Cut::Revive};
    static constexpr const char* kCutNames[] = {"a ragdoll death", "a catch", "a revive"};

    void StartRide(std::string_view name) {
        NewWorld();
        Use<Content>().LoadScene(Text("ride-", name));
        runner = Find("Runner");
        player = runner->Get<Player>();
        jumps = runner->Get<JumpController>();
        body = runner->Get<RigidBody>();
        RunFrames(1);
    }

    // A moment of a ride: the conditions that come true in turn on the way to it. One may act as well.
    struct Moment {
        const char* name;
        std::vector<std::function<bool()>> path;
    };

    [[nodiscard]] bool Reach(const Moment& moment) {
        return std::ranges::all_of(moment.path, [&](const auto& condition) { return RunUntil(condition); });
    }

    // The module is between its Activate and its Deactivate.
    bool IsActive(std::string_view module) const {
        const FieldTable fields(*FindComponent(*runner, module));
        return std::get<std::string>(*fields.Show("activated")) == "True";
    }

    void CutShort(Cut cut) {
        switch (cut) {
            case Cut::RagdollDeath:
                ASSERT_TRUE(player->OnDead());
                break;
            case Cut::Caught:
                ASSERT_TRUE(player->OnDead(Position() + kRight));
                break;
            case Cut::Revive:
                Global<Ref<SceneObject>>("RevivePoint").Set(Find("Start"));
                Find<StateMachine>("Level").SetState("Reviving");
                break;
        }
    }

    [[nodiscard]] bool RunUntilRevived() {
        return RunUntil(
            [&] { return !player->IsDead && Find<StateMachine>("Level").ActiveStateName() == "Playing"; });
    }

    // It runs on its own from the checkpoint, facing on, with no module riding it, on its own collider, in a
    // body that falls and sweeps its moves, at normal speed, and its model stands straight within it.
    void ExpectFree() {
        EXPECT_FALSE(player->IsBusy || player->HasActiveModule || player->BlockJump || player->CanKick);
        for (const Ref<ModuleController>& module : runner->GetAll<ModuleController>()) {
            EXPECT_EQ(std::get<std::string>(*FieldTable(*module).Show("activated")), "False")
                << typeid(*module).name();
        }
        EXPECT_THAT(runner->Forward(), IsNear(kRight));
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
        EXPECT_TRUE(runner->Get<Collider>()->IsEnabled());
        EXPECT_EQ(Time().Scale(), 1);
        EXPECT_EQ(Time().StepTime(), kNormalStepTime);
        const SceneObject& model = player->Animator()->Object();
        EXPECT_THAT(model.LocalPosition(), IsNear({}));
        EXPECT_NEAR(AngleBetween(model.LocalRotation(), Quat{}), 0, 1e-3f);

        const Vec3 start = Find("Start").Position();
        EXPECT_THAT(Position(), IsNear(start, 0.2f));
        RunSeconds(0.5);
        EXPECT_GT(Position().x, start.x + 2);
        EXPECT_NEAR(Position().y, start.y, 0.05f);
    }
};

}  // namespace game
