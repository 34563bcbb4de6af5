/*
 * Checks three helpers that act on scene objects: one sets flags, velocities and positions on a
 * body and the bodies below it, one turns an object, and one moves a parent to the middle of its
 * children. Each fixture loads a small scene whose positions are chosen so that the expected
 * vectors can be worked out by hand. Most checks read the result straight after the call, without
 * running a frame.
 */
#include "engine/physics/rigid_body.h"
#include "game/foundation/center_pivot.h"
#include "game/foundation/character_rotater.h"
#include "game/foundation/rigidbody_extension.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace RigidbodyExtension;

// A rag of three bodies; the third shares the first one's name.
class RigidbodyExtensionTest : public WorldTest {
protected:
    // Gravity is off throughout, so a body that uses it later must have been switched by the call.
    // Stranger stands outside the rag and shows how far each call reaches.
    RigidbodyExtensionTest() {
        LoadScene(R"(
            - name: Rag
              RigidBody: {useGravity: false}
              SphereCollider: {radius: 0.2}
              children:
                - {name: Arm, at: [2, 0, 0], RigidBody: {useGravity: false}, SphereCollider: {radius: 0.2}}
                - {name: Rag, at: [0, 0, 2], RigidBody: {useGravity: false}, SphereCollider: {radius: 0.2}}
            - {name: Stranger, at: [9, 0, 0], RigidBody: {useGravity: false}, SphereCollider: {radius: 0.2}})");
    }
    RigidBody& Root() { return Find<RigidBody>("Rag"); }
    RigidBody& Arm() { return Find<RigidBody>("Arm"); }
    // The path picks the child, while the plain name "Rag" finds the root.
    RigidBody& Twin() { return Find<RigidBody>("Rag/Rag"); }
    RigidBody& Stranger() { return Find<RigidBody>("Stranger"); }
};

TEST_F(RigidbodyExtensionTest, FlagsGoByNameAndReachEveryBodyBelow) {
    // Gives the arm a velocity to lose, since the call is expected to leave it at rest.
    Arm().SetVelocity({1, 0, 0});
    // The first flag goes to bodies whose name differs from the root's, and the second to those
    // that share it. So Arm gets false, while Root and Twin get true, although Twin is a separate
    // body further down.
    SetRigidbodyGravities(Root(), false, true, true);
    EXPECT_TRUE(Root().UsesGravity());
    EXPECT_TRUE(Twin().UsesGravity());
    EXPECT_FALSE(Arm().UsesGravity());
    EXPECT_FALSE(Stranger().UsesGravity());
    EXPECT_EQ(Arm().Velocity(), (Vec3{}));

    Arm().SetVelocity({1, 0, 0});
    SetRigidbodyKinematics(Root(), true, false, false);
    EXPECT_FALSE(Root().IsKinematic());
    EXPECT_FALSE(Twin().IsKinematic());
    EXPECT_TRUE(Arm().IsKinematic());
    EXPECT_FALSE(Stranger().IsKinematic());
}

TEST_F(RigidbodyExtensionTest, VelocitiesAndPositionsReachEveryBodyBelow) {
    // Setting replaces and adding sums: {1, 0, 0} and then {0, 2, 0} give {1, 2, 0}, and the
    // angular pair gives {0, 1, 1} in the same way. The two modes must not disturb each other.
    SetRigidbodyVelocities(Root(), {1, 0, 0}, VelocityMode::Velocity);
    AddVelocity(Root(), {0, 2, 0}, VelocityMode::Velocity);
    SetRigidbodyVelocities(Root(), {0, 1, 0}, VelocityMode::AngularVelocity);
    AddVelocity(Root(), {0, 0, 1}, VelocityMode::AngularVelocity);
    for (RigidBody* body : {&Root(), &Arm(), &Twin()}) {
        EXPECT_THAT(body->Velocity(), IsNear({1, 2, 0})) << body->Object().Name();
        EXPECT_THAT(body->AngularVelocity(), IsNear({0, 1, 1})) << body->Object().Name();
    }
    EXPECT_EQ(Stranger().Velocity(), (Vec3{}));

    // VelocityChange ignores mass and inertia, so the vector is added as it stands: {0, 1, 1}
    // becomes {1, 1, 1}.
    ApplyRotationForceToRigidbodies(Root(), {1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_THAT(Arm().AngularVelocity(), IsNear({1, 1, 1}));

    // Only y is named, so each body keeps its own x and z. The height is a world height given once
    // to each body: a child that was also carried along by its parent would end at 10 instead of
    // 5.
    SetRigidbodyPositions(Root(), {.y = 5});
    EXPECT_THAT(Root().Position(), IsNear({0, 5, 0}));
    EXPECT_THAT(Arm().Position(), IsNear({2, 5, 0}));
    EXPECT_THAT(Twin().Position(), IsNear({0, 5, 2}));
    EXPECT_THAT(Stranger().Position(), IsNear({9, 0, 0}));
    // Moving the bodies must not cost them their velocity.
    EXPECT_THAT(Arm().Velocity(), IsNear({1, 2, 0}));
}

class CharacterRotaterTest : public WorldTest {
protected:
    // The dog stands away from the origin, at z 5, so that a point to look at and a direction to
    // face give different answers.
    CharacterRotaterTest() {
        LoadScene("[{name: Dog, at: [0, 0, 5], RigidBody: {useGravity: false}, SphereCollider: {}}]");
    }
};

TEST_F(CharacterRotaterTest, TurnsToTheVelocityThePointOrTheDirection) {
    using CharacterRotater::Type;
    SceneObject& dog = Find("Dog");
    // Only the UseRigidbody case reads this; its own vector is left empty.
    dog.Get<RigidBody>()->SetVelocity({-3, 0, 0});
    // Seen from z 5, the point {0, 0, 10} lies ahead and {0, 0, 0} behind, while as a direction
    // {0, 0, 10} is simply forward. A smooth turn at 0.5 goes half of the way from forward to
    // right, which is {1, 0, 1} normalized. Freezing drops the upward part, so {0, 1, 1} ends as
    // plain forward.
    const struct {
        Type type;
        Vec3 vector;
        bool smooth;
        float turnSpeed;
        bool freeze;
        Vec3 forward;
    } cases[] = {
        {Type::UseRigidbody, {}, false, 0, false, -kRight},
        {Type::LookAtVector, {0, 0, 10}, false, 0, false, kForward},
        {Type::LookAtVector, {0, 0, 0}, false, 0, false, -kForward},
        {Type::SetDirection, {0, 0, 10}, false, 0, false, kForward},
        {Type::SetDirection, {1, 0, 0}, true, 0.5f, false, Normalized(Vec3{1, 0, 1})},
        {Type::SetDirection, {0, 1, 1}, false, 0, false, Normalized(Vec3{0, 1, 1})},
        {Type::SetDirection, {0, 1, 1}, false, 0, true, kForward},
        {Type::SetDirection, {0, 1, 1}, true, 1, true, kForward},
    };
    for (const auto& c : cases) {
        // A smooth turn starts from the present rotation, so every case has to begin facing
        // forward.
        dog.SetRotation({});
        CharacterRotater::SetRotation(dog, c.type, c.vector, c.smooth, c.turnSpeed, c.freeze);
        EXPECT_THAT(dog.Forward(), IsNear(c.forward)) << static_cast<int>(c.type) << ' ' << c.freeze;
    }
}

class CenterPivotTest : public WorldTest {
protected:
    // The group starts at the origin, so local and world positions agree at first. Every shape
    // sits 3 above its child's pivot, which sets the centre of the renderers apart from that of
    // the pivots.
    CenterPivotTest() {
        LoadScene(R"(
            - name: Group
              CenterPivot: {minY: 1}
              children:
                - {name: Far, at: [6, 0, 0], Shape: {at: [0, 3, 0]}}
                - {name: Near, at: [0, 3, 0], Shape: {at: [0, 3, 0]}}
                - {name: Middle, at: [3, 0, 3], Shape: {at: [0, 3, 0]}})");
    }
    std::vector<std::string> ChildNames() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : Find("Group").Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(CenterPivotTest, CentringMovesTheObjectAndLeavesTheChildrenInPlace) {
    Find<CenterPivot>("Group").CenterUsingPivots();
    EXPECT_EQ(TimesLogged("Child Count : 3"), 1);
    // The mean of {6, 0, 0}, {0, 3, 0} and {3, 0, 3} is {3, 1, 1}.
    EXPECT_THAT(Find("Group").Position(), IsNear({3, 1, 1}));
    EXPECT_THAT(Find("Far").Position(), IsNear({6, 0, 0}));
    EXPECT_THAT(Find("Near").Position(), IsNear({0, 3, 0}));
    // The world position is kept by changing the local one: {0, 3, 0} less {3, 1, 1} is {-3, 2,
    // -1}.
    EXPECT_THAT(Find("Near").LocalPosition(), IsNear({-3, 2, -1}));

    Find<CenterPivot>("Group").CenterUsingRenderers();
    // The shapes are 3 higher than the pivots, so the mean rises from y 1 to 4 while x and z stay.
    EXPECT_THAT(Find("Group").Position(), IsNear({3, 4, 1}));
    EXPECT_THAT(Find("Middle").Position(), IsNear({3, 0, 3}));
}

TEST_F(CenterPivotTest, ChildrenAreRaisedToTheFloorAndSortedByX) {
    // minY is 1 and acts as a floor: Far goes up from 0 to 1, but Near, already at 3, is left
    // alone.
    Find<CenterPivot>("Group").LimitY();
    EXPECT_THAT(Find("Far").LocalPosition(), IsNear({6, 1, 0}));
    EXPECT_THAT(Find("Near").LocalPosition(), IsNear({0, 3, 0}));

    // Sorting changes the order among the siblings, from Far, Near, Middle to rising x of 0, 3 and
    // 6.
    Find<CenterPivot>("Group").SortByX();
    EXPECT_THAT(ChildNames(), testing::ElementsAre("Near", "Middle", "Far"));
    EXPECT_EQ(TimesLogged("item pos : "), 3);
    EXPECT_EQ(TimesLogged("item pos : 6"), 1);
}

// With no children there is no mean to take, and a division by their count would spoil the
// position; it has to stay exactly as it was.
TEST_F(CenterPivotTest, AnObjectWithoutChildrenStaysWhereItIs) {
    LoadScene("[{name: Lone, at: [1, 2, 3], CenterPivot: {}}]");
    Find<CenterPivot>("Lone").CenterUsingPivots();
    EXPECT_EQ(TimesLogged("Child Count : 0"), 1);
    EXPECT_EQ(Find("Lone").Position(), (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace game
