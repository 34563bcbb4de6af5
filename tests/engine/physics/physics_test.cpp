/*
 * Steps small scenes built from text and checks bodies, contacts, ray and sphere queries, ignored
 * pairs, sleep and a ragdoll. Load starts a fresh world, registers Witness and Walker and reads
 * the scene. The tests then run a number of steps and compare positions, velocities and the
 * contacts that Witness noted in order. Expected values follow from 0.02 s steps, a gravity of 15
 * m/s² and Walker's strides of 0.15 m.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "support/allocations.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes down its contacts: "+Name" and "-Name" for overlaps, "hit Name" and "left Name" for collisions.
struct Witness : Component, ContactListener {
    std::vector<std::string> seen;
    Vec3 normal;
    std::function<void(Collider&)> react = [](Collider&) {};

    // Notes the contact before it calls react, so the entry is there even if react throws or
    // disables the other collider.
    void See(const char* what, Collider& other) {
        seen.push_back(what + other.Object().Name());
        react(other);
    }
    void OnOverlapBegan(Collider& other) override { See("+", other); }
    void OnOverlapEnded(Collider& other) override { See("-", other); }
    void OnCollisionBegan(Collider& other, Vec3 away) override {
        normal = away;
        See("hit ", other);
    }
    void OnCollisionEnded(Collider& other) override { See("left ", other); }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

// Moves its body as a runner does: a stride each step, down onto the ground if there is some.
struct Walker : Component {
    float stride = 0.15f;

    // The ray starts 1 m above the target and is 1.15 m long, so it finds ground up to 1 m higher
    // and 0.15 m lower. That covers a 25 degree slope, where a stride changes the height by 0.07
    // m. Without ground the target keeps the body's height and gravity does the rest.
    void OnStep() override {
        RigidBody& body = *Sibling<RigidBody>();
        const Vec3 target = body.Position() + kRight * stride;
        const auto ground = Use<Physics>().CastRay(target + kUp, kDown, 1.15f, MaskOf(9));
        body.MoveTo(ground ? ground->point : target);
    }
};

const std::string kFloor = "- {name: Floor, layer: 9, at: [0, -0.5, 0], BoxCollider: {size: [400, 1, 6]}}\n";
// The capsule's centre is at half its height, which puts the feet at the object's origin; a y of 0
// then means standing on kFloor.
const std::string kRunner = R"(
- name: Runner
  RigidBody: {frozenPosition: z, frozenRotation: xyz, detection: Continuous}
  CapsuleCollider: {radius: 0.3, height: 1.4, center: [0, 0.7, 0]}
)";
const std::string kWatchedWalker = kRunner + "  Walker: {}\n  Witness: {}\n";

class PhysicsTest : public WorldTest {
protected:
    void Load(const std::string& scene) {
        NewWorld();
        Register<Witness, Walker>();
        LoadScene(scene);
    }
    RigidBody& Body(std::string_view path = "Runner") { return Find<RigidBody>(path); }
    std::vector<std::string> Seen(std::string_view path = "Runner") { return Find<Witness>(path).Take(); }
};

TEST_F(PhysicsTest, AWalkCrossesSeamsExactlyAndWithoutAllocating) {
    Load(kRunner + "  Walker: {}\n  at: [300, 0, 0]\n" +
         "- {repeat: 40, layer: 9, at: [300 + $i * 2, -0.5, 0], BoxCollider: {size: [2, 1, 6]}}\n" +
         "- {repeat: 40, at: [300 + $i * 2, 1, 0], SphereCollider: {isTrigger: true}}");
    // The first 100 steps come before the allocation count is taken. In all, 400 steps of 0.15 m
    // lead from 300 to 360, over the seams and in and out of triggers.
    RunSteps(100);
    const RigidBody& runner = Body();
    const size_t allocations = AllocationCount();
    while (Time().StepCount() < 400) {
        RunFrames(1);
        if (std::abs(runner.Position().y) > 1e-3f) FAIL() << "off the ground in step " << Time().StepCount();
    }
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_THAT(Body().Position(), IsNear({360, 0, 0}, 0.01f));
    EXPECT_THAT(Body().Velocity(), IsNear({}, 0.01f));
}

TEST_F(PhysicsTest, ASlidingBodyDoesNotHopAtSeams) {
    Load(kRunner +
         "- {repeat: 30, at: [$i * 1.07, -0.5, 0], BoxCollider: {size: [1.07, 1, 6], friction: 0}}");
    RunSteps(20);
    Body().SetVelocity({8, 0, 0});
    EXPECT_FALSE(RunUntil([&] { return Body().Position().y > 0.03f; }, 3));
    EXPECT_NEAR(Body().Velocity().x, 8, 0.3);
}

TEST_F(PhysicsTest, AWalkKeepsItsPaceAndItsContactOnASlope) {
    for (const int degrees : {25, -25}) {
        Load(kWatchedWalker + Text("- {name: Ramp, layer: 9, turn: [0, 0, ", degrees,
                                   "], BoxCollider: {size: [60, 1, 6], center: [0, -0.5, 0], friction: 0}}"));
        RunSteps(100);
        // The ray finds the surface under the axis, but the round foot touches the slope beside it
        // and stands 0.3 * (1 / cos 25 - 1) = 0.031 m higher. One hit and no left means that the
        // contact was never broken.
        EXPECT_THAT(Body().Position(), IsNear({15, 15 * std::tan(Radians(degrees)) + 0.031f, 0}, 0.02f));
        EXPECT_THAT(Seen(), ElementsAre("hit Ramp"));
    }
}

TEST_F(PhysicsTest, AWalkMountsAKerb) {
    Load(kWatchedWalker + kFloor + "- {layer: 9, at: [12, 0, 0], BoxCollider: {size: [20, 0.36, 6]}}");
    RunSteps(50);
    EXPECT_THAT(Body().Position(), IsNear({7.3f, 0.18f, 0}, 0.25f));
}

TEST_F(PhysicsTest, AWallStopsAMoveButNotAFall) {
    Load(kWatchedWalker + "- {name: Wall, at: [1.5, 0, 0], BoxCollider: {size: [1, 100, 6]}}");
    RunSteps(50);
    // The wall's face is at x = 1 and the radius is 0.3, hence 0.7. The strides into it must not
    // slow the fall, which reaches 15 m/s after 50 steps, or 1 s.
    EXPECT_NEAR(Body().Position().x, 0.7f, 0.01f);
    EXPECT_THAT(Body().Velocity(), IsNear({0, -15, 0}, 0.01f));
    EXPECT_THAT(Seen(), ElementsAre("hit Wall"));
    EXPECT_THAT(Find<Witness>("Runner").normal, IsNear(-kRight));

    const float height = Body().Position().y;
    // Acts at once, without a step: x is held by the wall, y gains its 1 m, and z is frozen.
    Body().MoveTo(Body().Position() + Vec3{5, 1, 1});
    EXPECT_THAT(Body().Position(), IsNear({0.7f, height + 1, 0}, 0.01f));
}

TEST_F(PhysicsTest, AThinCableTouchesAChildColliderAndReportsAtTheBody) {
    Load(kWatchedWalker + "  children: [{name: Hand, at: [0, 2, 0], SphereCollider: {radius: 0.1}}]\n" +
         kFloor + "- {name: Cable, at: [3, 2, 0], CapsuleCollider: {radius: 0.01, height: 4, axis: z}}");
    Find<Witness>("Runner").react = [](Collider& other) {
        if (other.Object().Name() == "Cable") other.SetEnabled(false);
    };
    // 40 strides make 6 m, so passing 5.8 shows that the touch cost about one of them. Hand has no
    // body of its own, so its contact is noted at the Runner, and switching the cable off inside
    // the callback still brings the left.
    RunSteps(40);
    EXPECT_THAT(Seen(), ElementsAre("hit Floor", "hit Cable", "left Cable"));
    EXPECT_GT(Body().Position().x, 5.8f);
}

TEST_F(PhysicsTest, AJumpSurvivesAMoveAndAFastFallDoesNotPassThroughAPlank) {
    Load(kRunner + "- {at: [0, -0.01, 0], BoxCollider: {size: [9, 0.02, 6]}}");
    RunSteps(5);
    // 30 m/s against 15 m/s² rises 30 * 30 / (2 * 15) = 30 m, give or take one step's 0.6 m. The
    // body comes down about as fast, 30 times the plank's thickness in each step, so testing only
    // the end of a step could miss it.
    Body().AddForce({0, 30, 0}, ForceMode::VelocityChange);
    Body().MoveTo({0.1f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Body().Velocity().y <= 0; }));
    EXPECT_NEAR(Body().Position().y, 30 * 30 / (2 * 15.0), 30 * 0.02);
    EXPECT_FALSE(RunUntil([&] { return Body().Position().y < -0.02f; }, 3));
    EXPECT_THAT(Body().Position(), IsNear({0.1f, 0, 0}, 0.01f));
}

TEST_F(PhysicsTest, ForcesLastOneStepAndRespectMassAndConstraints) {
    Load("- {name: Ball, RigidBody: {mass: 2, useGravity: false, frozenPosition: z}, SphereCollider: {}}");
    RigidBody& ball = Body("Ball");
    ball.AddForce({100, 0, 100});
    ball.AddTorque({0, 500, 0}, ForceMode::VelocityChange);
    EXPECT_THAT(ball.Velocity(), IsNear({}));
    // 100 N on 2 kg for one step of 0.02 s give 1 m/s, which then stays, while z is frozen. The
    // spin of 500 is held to 7 rad/s, or 1.4 rad in 10 steps.
    RunSteps(10);
    EXPECT_THAT(ball.Velocity(), IsNear({1, 0, 0}));
    EXPECT_THAT(ball.AngularVelocity(), IsNear({0, 7, 0}, 0.1f));
    EXPECT_NEAR(ToEuler(ball.Rotation()).y, Degrees(7 * 0.2f), 1);

    // Replaces the whole set, so z is free again and x loses the speed it had.
    ball.SetConstraints({.frozenPosition = {.x = true}});
    ball.AddForce({100, 0, 100});
    RunSteps(1);
    EXPECT_THAT(ball.Velocity(), IsNear({0, 0, 1}));
}

TEST_F(PhysicsTest, AKinematicBodyFiresTriggersHoweverItIsMovedAndKeepsThemWhenItTurnsDynamic) {
    Load(kRunner +
         "  Witness: {}\n- {name: Zone, at: [5, 0, 0], BoxCollider: {isTrigger: true}, Witness: {}}");
    // Neither this speed nor the force below may come back when the body turns dynamic later:
    // after 5 steps it has only gravity's 15 * 0.1 = 1.5 m/s.
    Body().SetVelocity({1, 1, 0});
    Body().SetKinematic(true);
    Body().AddForce({500, 0, 0});
    Body().MoveTo({5, 0, 0});
    RunSteps(10);
    EXPECT_EQ(Body().Position(), (Vec3{5, 0, 0}));
    Find("Runner").SetPosition({});
    RunSteps(1);
    Find("Zone").SetPosition({});
    RunSteps(1);
    EXPECT_THAT(Seen(), ElementsAre("+Zone", "-Zone", "+Zone"));
    EXPECT_THAT(Seen("Zone"), ElementsAre("+Runner", "-Runner", "+Runner"));

    Body().SetKinematic(false);
    RunSteps(5);
    EXPECT_THAT(Body().Velocity(), IsNear({0, -1.5f, 0}));
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsCollisionsAndForgetsItsOverlaps) {
    Load(kRunner + "  Witness: {}\n" + kFloor +
         "- {name: Zone, BoxCollider: {isTrigger: true, size: [9, 9, 9]}}");
    RunSteps(2);
    // A disabled collider brings a left for the Floor but no minus for the Zone. Once enabled, it
    // begins both anew.
    Find<Collider>("Runner").SetEnabled(false);
    RunSteps(1);
    Find<Collider>("Runner").SetEnabled(true);
    RunSteps(1);
    EXPECT_THAT(Seen(), ElementsAre("hit Floor", "+Zone", "left Floor", "hit Floor", "+Zone"));
}

TEST_F(PhysicsTest, ACallbackMayDestroyDeactivateOrThrow) {
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& object) { object.Destroy(); }, [](SceneObject& object) { object.SetActive(false); }};
    for (const auto& end : endings) {
        Load("- {name: Zone, BoxCollider: {isTrigger: true}, Witness: {}}\n" + kWatchedWalker + kFloor);
        Find<Witness>("Zone").react = [](Collider&) { throw std::runtime_error("clumsy"); };
        int calls = 0;
        Find<Witness>("Runner").react = [&](Collider&) {
            ++calls;
            end(Find("Runner"));
        };
        // The Runner meets both Zone and Floor, yet after its first callback it must get no more.
        // The Zone gets no end of the overlap either, which would throw a second time.
        RunSteps(5);
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clumsy")));
    }
}

TEST_F(PhysicsTest, RaysSeeTheSceneAsItIsNow) {
    Load(kFloor + R"(
- {name: Zone, at: [0, 2, 0], SphereCollider: {isTrigger: true}}
- {name: Crate, at: [4, 1, 0], scale: 2, BoxCollider: {}})");
    Physics& physics = Use<Physics>();
    const auto name = [](const std::optional<RayHit>& hit) {
        return hit ? hit->collider->Object().Name() : "";
    };
    EXPECT_EQ(name(physics.CastRay({0, 5, 0}, kDown, 9)), "Zone");
    EXPECT_EQ(name(physics.CastRay({0, 5, 0}, kDown, 9, kAllLayers, Triggers::Ignore)), "Floor");
    EXPECT_EQ(name(physics.CastRay({0, 5, 0}, kDown, 9, MaskOf(9))), "Floor");
    // Starts inside the Zone's sphere, and the next ray inside the Crate: a collider around the
    // start is passed over.
    EXPECT_EQ(name(physics.CastRay({0.1f, 2.2f, 0}, kDown, 9)), "Floor");
    EXPECT_EQ(name(physics.CastRay({3.2f, 1.5f, 0}, kRight, 9)), "");
    EXPECT_EQ(name(physics.CastRay({0, 5, 0}, kDown, 2.4f)), "");
    EXPECT_EQ(name(physics.CastRay({0, 5, 0}, kUp, -9)), "");
    EXPECT_EQ(physics.RayCount(), 7u);

    Find("Crate").SetPosition({150, 1, 0});
    Find("Crate").SetLocalScale({4, 2, 2});
    // Cast with no step after the move, so the query must see the new place at once. The direction
    // has length 3, but the distance comes in metres: from 140 to the Crate's face at 150 - 2 =
    // 148.
    const auto hit = physics.CastRay({140, 1.3f, 0.2f}, {3, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear({148, 1.3f, 0.2f}));
    EXPECT_THAT(hit->normal, IsNear(-kRight));
    EXPECT_NEAR(hit->distance, 8, 1e-3);
    EXPECT_THAT(hit->collider->WorldBounds().min, IsNear({148, 0, -1}));
}

TEST_F(PhysicsTest, ASphereFindsWhatReachesIntoIt) {
    Load(kFloor + R"(
- {name: Near, layer: 8, at: [5.4, 0, 0], SphereCollider: {isTrigger: true}}
- {name: Corner, layer: 8, at: [4.5, 4.5, 0], BoxCollider: {}}
- {name: Around, layer: 8, BoxCollider: {size: [30, 30, 30]}})");
    // Near is centred outside the sphere but reaches in. Corner's closest point, (4, 4), is 5.66 m
    // away although its box overlaps the sphere's bounds, and Around counts because it holds the
    // whole sphere.
    EXPECT_THAT(Use<Physics>().OverlapSphere({}, 5, MaskOf(8)),
                ElementsAre(Find("Near").Get<Collider>(), Find("Around").Get<Collider>()));
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersThatAreApartPassThroughEachOther) {
    Load(kWatchedWalker +
         "  layer: $dogLayer\n  children: [{name: Tail, at: [-1, 3, 0], BoxCollider: {}}]\n" + kFloor + R"(
- {name: Line, layer: $ziplineLayer, at: [1, 0, 0], BoxCollider: {}}
- {name: First, at: [3, 0, 0], BoxCollider: {}}
- {name: Second, at: [6, 0, 0], BoxCollider: {size: [1, 3, 1]}})");
    Collider& runner = Find<Collider>("Runner");
    Use<Physics>().IgnorePair(runner, Find<Collider>("First"));
    Use<Physics>().IgnorePair(runner, Find<Collider>("Second"));
    // The pair is given the other way round, as its order does not matter. First stays ignored
    // even when its collider goes off and on.
    Use<Physics>().RestorePair(Find<Collider>("Second"), runner);
    Find<Collider>("First").SetEnabled(false);
    Find<Collider>("First").SetEnabled(true);
    RunSteps(60);
    EXPECT_THAT(Seen(), ElementsAre("hit Floor", "hit Second"));

    Use<Physics>().IgnorePair(runner, Find<Collider>("Floor"));
    // The Walker would otherwise move the body back onto the floor in each step. 20 steps of free
    // fall make about 1.2 m.
    Find<Walker>("Runner").SetEnabled(false);
    RunSteps(20);
    EXPECT_LT(Body().Position().y, -1);
}

TEST_F(PhysicsTest, AColliderChangesItsBodyWithItsParentAndWhenABodyIsAdded) {
    Load(kRunner + kFloor + "- {name: Stilt, at: [0, 0.5, 2], BoxCollider: {}}");
    Find("Runner").SetPosition({0, 2, 0});
    // The Stilt keeps its place in the world and becomes a leg of the Runner, which stays at y = 2
    // while the box's bottom rests on the floor. Frozen rotation keeps it from tipping.
    Find("Stilt").SetParent(Find("Runner"));
    RunSteps(50);
    EXPECT_NEAR(Body().Position().y, 2, 0.01f);

    Find("Stilt").Add<RigidBody>();
    Find("Stilt").SetParent(nullptr);
    RunSteps(50);
    EXPECT_NEAR(Body().Position().y, 0, 0.01f);
    EXPECT_THAT(Find("Stilt").Position(), IsNear({0, 0.5f, 2}, 0.01f));
}

TEST_F(PhysicsTest, ABodyFallsAsleepAndWakesWhenItsSupportGoes) {
    Load(kFloor +
         "- {name: Crate, at: [0, 2, 0], turn: [20, 30, 40], RigidBody: {}, BoxCollider: {}, Witness: {}}");
    ASSERT_TRUE(RunUntil([&] { return Body("Crate").IsSleeping(); }));
    EXPECT_NEAR(Body("Crate").Position().y, 0.5f, 0.01f);
    Seen("Crate");
    RunSteps(5);
    EXPECT_THAT(Seen("Crate"), IsEmpty());

    // Moving the floor has to wake the Crate, which then falls about 1.9 m in 25 steps.
    Find("Floor").SetPosition({0, -50, 0});
    RunSteps(25);
    EXPECT_LT(Body("Crate").Position().y, -1);
}

TEST_F(PhysicsTest, ARagdollStaysTogetherComesToRestAndFallsTheSameWayEachTime) {
    const std::string bone =
        "RigidBody: {kinematic: true}, CapsuleCollider: {radius: 0.07, height: 0.4, center: [0, 0.2, 0], "
        "enabled: false}";
    const std::string limb = bone + ", RagdollJoint: {}";
    const std::string scene = kFloor + "- {name: Hips, at: [0, 1, 0], " + bone + ", children: [" +
                              "{repeat: 5, name: Upper, at: [0, 0.2, 0], turn: [10, 0, $i * 72], " + limb +
                              ", children: [{name: Lower, at: [0, 0.4, 0], " + limb + "}]}]}";
    std::vector<Vec3> restingPlaces;
    for (int run = 0; run < 2; ++run) {
        Load(scene);
        RunSteps(10);
        const auto bones = Find("Hips").GetAllBelow<RigidBody>();
        for (const auto& body : bones) {
            body->SetKinematic(false);
            body->SetVelocity({9, 4, 0});
            body->Sibling<Collider>()->SetEnabled(true);
        }
        float worstStretch = 0;
        float worstBend = 0;
        EXPECT_TRUE(RunUntil([&] {
            for (const auto& body : bones) {
                const SceneObject& object = body->Object();
                if (object.Name() != "Lower") continue;
                // A Lower bone belongs 0.4 m up its parent, so the distance from that place is the
                // joint's stretch. The bend must pass 20 degrees, to show that the joints move,
                // and stay under 70.
                worstStretch = std::max(worstStretch, Distance(object.LocalPosition(), {0, 0.4f, 0}));
                worstBend = std::max(worstBend, AngleBetween(object.LocalRotation() * kUp, kUp));
            }
            return bones.front()->IsSleeping();
        }));
        EXPECT_LT(worstStretch, 0.1f);
        EXPECT_LT(worstBend, 70);
        EXPECT_GT(worstBend, 20);
        EXPECT_GT(bones.front()->Position().x, 5);
        EXPECT_NEAR(bones.front()->Position().y, 0.2f, 0.3f);
        restingPlaces.push_back(bones.back()->Position());
    }
    // Compared exactly: the same scene has to give the same numbers in each run.
    EXPECT_EQ(restingPlaces.front(), restingPlaces.back());
}

}  // namespace
}  // namespace engine
