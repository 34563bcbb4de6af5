/*
 * Runs the PlayVFX behaviour on a model with bones and checks where its effects appear, when, and
 * what they hang from. A case makes a new world, adds the puff template, loads the model with
 * PlayVFX on Act, enters Act and lets frames pass; the effects are then found by walking the scene
 * for objects named Puff. The last test stops at loading and looks at the refusal.
 */
#include "game/player/animation/play_vfx.h"

#include "game/player/animation/state_behaviour_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// The model stands at x = 2 facing +x; of its feet, the right one is the lower.
constexpr const char* kBones =
    "at: [2, 0, 0], turn: [0, 90, 0], children: [{name: Hips, at: [0, 0.8, 0]}, "
    "{name: LeftFoot, at: [-0.2, 0.1, 0]}, {name: RightFoot, at: [0.2, 0.05, 0]}]";

class PlayVFXTest : public StateBehaviourTest {
protected:
    PlayVFXTest() { AddPuff(); }

    void AddPuff() { AddFile("templates/puff.yaml", "name: Puff\n"); }

    void LoadModel(const std::string& fields, const ModelScene& model = {.extras = kBones}) {
        StateBehaviourTest::LoadModel(
            Text("{PlayVFX: {Particle: puff, PlayOffset: [0, 1, 0], ", fields, "}}"), model);
    }

    // Every effect spawned so far, in the order of the scene.
    static std::vector<Ref<SceneObject>> Puffs() {
        std::vector<Ref<SceneObject>> puffs;
        Collect(World::Current().Stage(), puffs);
        return puffs;
    }

private:
    // Goes depth first, so effects parented inside the model come before free ones that follow the
    // model on the stage. The repeat test relies on this to find the first spawn at puffs[0].
    static void Collect(const SceneObject& object, std::vector<Ref<SceneObject>>& puffs) {
        for (const Ref<SceneObject>& child : object.Children()) {
            if (child->Name() == "Puff") puffs.push_back(child);
            Collect(*child, puffs);
        }
    }
};

TEST_F(PlayVFXTest, SpawnsOnEntryAtTheModelOrItsFirstBoneAndMayFollowIt) {
    struct Case {
        const char* fields;
        Vec3 at;
        const char* parent;  // empty: free
    };
    // The model's turn carries the left foot's local x of -0.2 to a world z of 0.2; its height of
    // 0.1 plus the offset of 1 gives 1.1. Hips gives 0.8 + 1 = 1.8.
    const Case cases[] = {
        {"PlayOnBone: false", {2, 1, 0}, ""},
        {"InstanceInTransform: true", {2, 1, 0}, "Model"},
        {"PlayOnBone: true, Bone: Hips, InstanceInTransform: true", {2, 1.8f, 0}, "Hips"},
        {"PlayOnBone: true, MultipleBone: true, Bones: [LeftFoot, RightFoot]", {2, 1.1f, 0.2f}, ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.fields);
        NewWorld();
        AddPuff();
        LoadModel(one.fields);
        EXPECT_THAT(Puffs(), testing::IsEmpty());
        EnterAct();
        // Runs to the end of Act's 0.5 s clip: without Looping, the spawn on entry must not be
        // repeated.
        RunSeconds(0.5);

        const auto puffs = Puffs();
        ASSERT_EQ(puffs.size(), 1u);
        EXPECT_THAT(puffs[0]->Position(), IsNear(one.at));
        // The model faces +x, yet even an effect parented to it keeps the world's forward.
        EXPECT_THAT(puffs[0]->Forward(), IsNear(kForward));
        const Ref<SceneObject> parent = puffs[0]->Parent();
        EXPECT_EQ(parent ? parent->Name() : "", one.parent);
    }
}

// Act lasts 0.5 s. The repeats are free, at the lowest foot; the first spawn is on the left foot.
TEST_F(PlayVFXTest, RepeatsEveryLoopingTimeStateLengthsAtMostOncePerFrame) {
    struct Case {
        float loopingTime;
        int frames;
        size_t spawns;
    };
    // Two state lengths are 1 s, or 60 frames, so repeats fall just before frames 61 and 121. With
    // 0.01 the interval of 0.005 s is shorter than a frame: one spawn in each of 30 frames plus
    // the entry makes 31.
    const Case cases[] = {{2, 59, 1}, {2, 61, 2}, {2, 121, 3}, {0.01f, 30, 31}};
    for (const Case& one : cases) {
        SCOPED_TRACE(Text(one.loopingTime, " after ", one.frames, " frames"));
        NewWorld();
        AddPuff();
        LoadModel(
            Text("PlayOnBone: true, MultipleBone: true, Bones: [LeftFoot, RightFoot], "
                 "InstanceInTransform: true, Looping: true, LoopingTime: ",
                 one.loopingTime));
        EnterAct();
        RunFrames(one.frames);

        const auto puffs = Puffs();
        ASSERT_EQ(puffs.size(), one.spawns);
        EXPECT_EQ(puffs[0]->Parent()->Name(), "LeftFoot");
        for (size_t i = 1; i < puffs.size(); ++i) {
            EXPECT_FALSE(puffs[i]->Parent());
            EXPECT_THAT(puffs[i]->Position(), IsNear({2, 1.05f, -0.2f}));
        }
    }
}

// The repeats are due at 1 s and 2 s after entry; the condition is false until 1.5 s.
TEST_F(PlayVFXTest, SpawnsOnlyWhileItsConditionHoldsAndAFailedRepeatStillWaitsItsTurn) {
    struct Case {
        const char* fields;
        bool isFloat;
        float falseValue, trueValue;
    };
    // The float has to exceed MinValue: 0.5 itself does not hold, 0.6 does.
    const Case cases[] = {
        {"Condition: Flag", false, 0, 1},
        {"Condition: Level, FloatCondition: true, MinValue: 0.5", true, 0.5f, 0.6f},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.fields);
        NewWorld();
        AddPuff();
        LoadModel(Text("HasCondition: true, Looping: true, LoopingTime: 2, ", one.fields),
                  {.parameters = "Flag: bool, Level: float", .extras = kBones});
        const auto setCondition = [&](bool holds) {
            const float value = holds ? one.trueValue : one.falseValue;
            if (one.isFloat) {
                animator->SetFloat("Level", value);
            } else {
                animator->SetBool("Flag", value != 0);
            }
        };
        setCondition(false);
        EnterAct();
        RunSeconds(1.5);
        setCondition(true);
        RunSeconds(0.4);
        // 1.9 s after entry: the repeat missed at 1 s is not made up for when the condition turns
        // true at 1.5 s.
        EXPECT_THAT(Puffs(), testing::IsEmpty());
        RunSeconds(0.2);
        EXPECT_EQ(Puffs().size(), 1u);
    }
}

TEST_F(PlayVFXTest, BonesOrConditionsThatTheModelLacksAreRefused) {
    struct Case {
        const char* fields;
        const char* refusal;
    };
    // The third case has no PlayOnBone, yet its bones are checked, beyond the first one too. In
    // the last, Go exists but is a bool, which a float condition refuses.
    const Case cases[] = {
        {"PlayOnBone: true, Bone: Head", "Head"},
        {"PlayOnBone: true, MultipleBone: true, Bones: []", "Bones"},
        {"MultipleBone: true, Looping: true, Bones: [LeftFoot, RightHand]", "RightHand"},
        {"HasCondition: true, Condition: Go, FloatCondition: true", "Go"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.fields);
        NewWorld();
        AddPuff();
        const std::string behaviour = Text("{PlayVFX: {Particle: puff, ", one.fields, "}}");
        EXPECT_THAT(Refusal(SceneOf(behaviour, {.extras = kBones})), HasSubstr(one.refusal));
    }
}

}  // namespace
}  // namespace game
