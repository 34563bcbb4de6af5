// The rental corridor: its trigger slows the runner up to the end point, and may start a stream of boxes that
// slide down the corridor at it and come in again once they have passed the last point.
#include "game/level/triggers/rental_corridor_trigger.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/content/field_table.h"
#include "support/runner_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// The trigger, far ahead of the runner so that only the tests enter it; its boxes slide from x = 25 to 12 and
// on to 0, 6 apart at 5 metres a second: one comes in every 1.2 s.
std::string Corridor(bool once = false) {
    return Text(R"(
- name: Corridor
  at: [100, 0, 0]
  BoxCollider: {size: [0.5, 3, 2], center: [0, 1.5, 0], isTrigger: true}
  RentalCorridorTrigger:
    triggerOnce: )",
                once ? "true" : "false", R"(
    endPoint: End
    speed: 0.5
    createObstacles: true
    boxTemplates: [{name: Box, Shape: {}}]
    boxesMovePoints: [In, Bend, Out]
    boxSpeeds: 5
    boxDistance: 6
- {name: End, at: [8, 0, 0]}
- {name: In, at: [25, 0, 0]}
- {name: Bend, at: [12, 0.5, 0]}
- {name: Out, at: [0, 0, 0]}
)");
}
constexpr float kBoxSpeed = 5;  // metres per second
constexpr float kSpacing = 6;   // metres
constexpr Vec3 kIn{25, 0, 0};   // where the boxes come in
constexpr Vec3 kFirstLeg{-13, 0.5f, 0};

class RentalCorridorTest : public RunnerTest {
protected:
    void Start(const std::string& corridor = Corridor()) {
        NewWorld();
        StartOnStreet(corridor);
    }
    void Enter() { Find<RentalCorridorTrigger>("Corridor").OnTrigger(*runner); }

    std::vector<Ref<SceneObject>> Boxes() {
        std::vector<Ref<SceneObject>> boxes;
        for (const auto& child : Find("Corridor").Children()) boxes.emplace_back(*child);
        return boxes;
    }
    float TopSpeed() const {
        return static_cast<float>(std::get<double>(*FieldTable(*player).Show("_currentMaxSpeed")));
    }
};

TEST_F(RentalCorridorTest, TheFirstThreeBoxesLieASpacingApartAndTheFourthComesInAtTheStartOneSpacingLater) {
    Start();
    RunFrames(2);
    const double entered = Time().Now();
    // The first pass slides them on by one frame.
    const float slid = kBoxSpeed * Time().FrameTime();
    Enter();
    const std::vector<Ref<SceneObject>> first = Boxes();
    ASSERT_EQ(first.size(), 3u);
    const Vec3 along = Normalized(kFirstLeg);
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(first[i]->Position(),
                    IsNear(kIn + along * (kSpacing * static_cast<float>(i) + slid), 1e-4f))
            << i;
        EXPECT_NEAR(AngleBetween(first[i]->Rotation(), Quat{}), 0, 1e-3f);
    }
    // The runner is held to its share of the top speed.
    EXPECT_NEAR(TopSpeed(), 0.5f * player->Speed(), 1e-6f);

    ASSERT_TRUE(RunUntil([&] { return Boxes().size() == 4; }, 2));
    EXPECT_GT(Time().Now() - entered, kSpacing / kBoxSpeed);
    EXPECT_LE(Time().Now() - entered, kSpacing / kBoxSpeed + Time().FrameTime() + 1e-6);
    EXPECT_THAT(Boxes()[3]->Position(), IsNear(kIn + along * (kBoxSpeed * Time().FrameTime()), 1e-4f));
}

// Five boxes are enough for the path: each new one from the sixth on is one that has come round.
TEST_F(RentalCorridorTest, ABoxPastTheLastPointWaitsHiddenAndComesInAgainBeforeAnyNewBoxIsMade) {
    Start();
    Enter();
    std::set<const SceneObject*> hidden, cameBack;
    float highest = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        RunFrames(1);
        const std::vector<Ref<SceneObject>> boxes = Boxes();
        ASSERT_LE(boxes.size(), 5u) << "at " << Time().Now();
        for (const Ref<SceneObject>& box : boxes) {
            if (!box->IsActive()) {
                hidden.insert(box.Pointer());
                EXPECT_LT(box->Position().x, 0) << "it waits past the last point";
            } else if (hidden.contains(box.Pointer()) && box->Position().x > 24) {
                cameBack.insert(box.Pointer());
            }
            if (box->IsActive()) highest = std::max(highest, box->Position().y);
        }
    }
    EXPECT_EQ(Boxes().size(), 5u);
    EXPECT_EQ(cameBack.size(), 5u) << "every box has come round";
    EXPECT_NEAR(highest, 0.5f, 0.01f) << "by way of the bend";
}

// Entries that the base rules accept each start a stream; a revive stops none, and opens a spent trigger.
TEST_F(RentalCorridorTest, EachAcceptedEntryStartsOneMoreStreamAndARevivesStopsNone) {
    Start(Corridor(true));
    Enter();
    Enter();
    EXPECT_EQ(Boxes().size(), 3u) << "the second entry was refused";

    ReviveAt({0, 0, 0});
    const Vec3 before = Boxes()[0]->Position();
    RunFrames(1);
    EXPECT_LT(Boxes()[0]->Position().x, before.x) << "the stream slides on";
    EXPECT_EQ(TopSpeed(), player->Speed());

    Enter();
    EXPECT_EQ(Boxes().size(), 6u);
    RunSeconds(1.25);
    EXPECT_EQ(Boxes().size(), 8u) << "each stream sends in one more";
}

TEST_F(RentalCorridorTest, ACorridorWithoutObstaclesOnlySlowsTheRunner) {
    Start(R"(
- {name: Corridor, at: [100, 0, 0], RentalCorridorTrigger: {endPoint: End, speed: 0.3}}
- {name: End, at: [8, 0, 0]}
)");
    Enter();
    EXPECT_NEAR(TopSpeed(), 0.3f * player->Speed(), 1e-6f);
    RunSeconds(1);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(RunPast(8.5f));
    RunSteps(1);
    EXPECT_GE(TopSpeed(), player->Speed());
}

TEST_F(RentalCorridorTest, ACorridorThatCannotRunItsStreamIsRefused) {
    const struct {
        const char* fields;
        const char* refusal;
    } cases[] = {
        {"speed: 1.2", "expected a speed from 0 to 1"},
        {"createObstacles: true, boxTemplates: [{name: Box}], boxesMovePoints: [In], boxSpeeds: 1, "
         "boxDistance: 1",
         "expected at least two boxesMovePoints"},
        {"createObstacles: true, boxesMovePoints: [In, Out], boxSpeeds: 1, boxDistance: 1",
         "expected at least one of boxTemplates"},
        {"createObstacles: true, boxTemplates: [{name: Box}], boxesMovePoints: [In, Out], boxSpeeds: 0, "
         "boxDistance: 1",
         "expected boxSpeeds and boxDistance above 0"},
    };
    for (const auto& [fields, refusal] : cases) {
        SCOPED_TRACE(fields);
        EXPECT_THAT(Refusal(Text("- {name: Corridor, RentalCorridorTrigger: {endPoint: End, ", fields, "}}\n",
                                 "- {name: End}\n- {name: In}\n- {name: Out}\n")),
                    HasSubstr(refusal));
    }
    EXPECT_EQ(Refusal("- {name: Corridor, RentalCorridorTrigger: {endPoint: End, speed: 1, boxSpeeds: 0}}\n"
                      "- {name: End}\n"),
              "")
        << "without obstacles the stream's fields are not read";
}

}  // namespace
}  // namespace game
