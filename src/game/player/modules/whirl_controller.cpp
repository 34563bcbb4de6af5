#include "game/player/modules/whirl_controller.h"

#include <limits>

#include "engine/content/field_table.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

constexpr float kTapInterval = 0.5f;    // seconds from one tap that counts to the next
constexpr float kWindow = 40;           // degrees either side of +x, or of -x, in which a tap is taken
constexpr float kDroppedTapCredit = 1;  // seconds given back to the tap interval by a tap that was not taken
constexpr float kFlightSpeed = 25;      // metres per second
constexpr float kFlightTurn = 25;       // share of the turn towards the next pole, per second
constexpr float kArrival = 0.15f;       // metres from the catch point

constexpr ParameterId kMirrored{"Mirrored"};
constexpr ParameterId kWhirl{"Whirl"};
constexpr ParameterId kEnd{"End"};

// The first of the nearest.
template <class Item, class Position>
size_t Nearest(const std::vector<Item>& items, Vec3 to, Position position) {
    size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < items.size(); ++i) {
        const float distance = LengthSquared(position(items[i]) - to);
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<SceneObject> NearestCatchPoint(const Whirl& whirl, Vec3 to) {
    const std::vector<Ref<SceneObject>>& points = whirl.CatchPoints;
    return points.at(Nearest(points, to, [](const Ref<SceneObject>& point) { return point->Position(); }));
}

}  // namespace

void Whirl::Describe(FieldTable& table) {
    table.Required("Root", Root);
    table.Required("CatchPoints", CatchPoints);
    table.Field("TurnWay", TurnWay);
}

// The pole is the one nearest to the runner, and the catch point that of its points nearest to the runner.
void WhirlController::OnWhirl(std::vector<Whirl> whirls, float /*radius*/, float speed) {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    lastInput = Time().Now();
    Activate();

    const Vec3 at = Object().Position();
    Swing swing{.speed = speed};
    swing.index = Nearest(whirls, at, [](const Whirl& whirl) { return whirl.Root->Position(); });
    swing.root = whirls.at(swing.index).Root;
    swing.target = NearestCatchPoint(whirls[swing.index], at);

    rigidbody->SetVelocity({});
    RideHelpers::HoldBody(*rigidbody);
    player->Animator()->SetBool(kMirrored, whirls[swing.index].TurnWay < 0);
    player->Animator()->SetTrigger(kWhirl);
    swing.whirls = std::move(whirls);
    StartRoutine(SwingRoutine(std::move(swing)));
}

// Waits are for the next physics step. It runs until the runner lets go, or a revive stops it.
Routine WhirlController::SwingRoutine(Swing swing) {
    Log("0");
    Object().SetPosition(swing.target->Position());
    FaceRoot(*swing.root);
    Log("1");
    swing.inFlight = false;

    while (true) {
        if (swing.inFlight) {
            Fly(swing);
        } else {
            Circle(swing);
        }
        if (hasInput && !TakeTap(swing)) co_return;
        co_await NextStep();
    }
}

// Position and facing turn together about the vertical through the pole.
void WhirlController::Circle(const Swing& swing) {
    const float turnWay = swing.whirls[swing.index].TurnWay;
    const Quat turn = Quat::AroundAxis(kUp, swing.speed * turnWay * StepTime());
    const Vec3 pivot = swing.root->Position();
    Object().Place(pivot + turn * (Object().Position() - pivot), turn * Object().Rotation());
}

void WhirlController::Fly(Swing& swing) {
    const SceneObject& target = *swing.target;
    if (Distance(Object().Position(), target.Position()) > kArrival) {
        Object().SetPosition(MoveTowards(Object().Position(), target.Position(), kFlightSpeed * StepTime()));
        const Quat facing = Quat::Facing(swing.root->Position() - Object().Position());
        Object().SetRotation(Slerp(Object().Rotation(), facing, kFlightTurn * StepTime()));
    } else {
        Object().SetPosition(target.Position());
        FaceRoot(*swing.root);
        swing.inFlight = false;
        player->Animator()->SetBool(kMirrored, swing.whirls[swing.index].TurnWay < 0);
        player->Animator()->SetTrigger(kWhirl);
        VibrationController::Vibrate(VibrationType::ImpactLight);
    }
    Log("Moving, transform ", rigidbody->Position(), " target : ", target.Position(),
        " name : ", target.Name());
}

// A tap in flight is dropped. Out ahead the runner flies on, or lets go at the last pole; out behind it flies
// back, or at the first pole keeps the tap for the next step.
bool WhirlController::TakeTap(Swing& swing) {
    if (swing.inFlight) {
        hasInput = false;
        return true;
    }
    const Vec3 fromPole = Object().Position() - swing.root->Position();
    if (Object().Position().x > swing.root->Position().x) {
        if (AngleBetween(kRight, fromPole) > kWindow) {
            DropTap();
        } else if (swing.index + 1 < swing.whirls.size()) {
            FlyTo(swing, swing.index + 1);
        } else {
            Deactivate(false);
            return false;
        }
    } else {
        if (AngleBetween(-kRight, fromPole) > kWindow) {
            DropTap();
        } else if (swing.index > 0) {
            FlyTo(swing, swing.index - 1);
        } else {
            lastInput -= kDroppedTapCredit;
        }
    }
    return true;
}

// The tap stays set until the flight's first step drops it.
void WhirlController::FlyTo(Swing& swing, size_t index) {
    swing.index = index;
    swing.root = swing.whirls[index].Root;
    swing.target = NearestCatchPoint(swing.whirls[index], Object().Position());
    swing.inFlight = true;
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

void WhirlController::DropTap() {
    hasInput = false;
    lastInput -= kDroppedTapCredit;
}

void WhirlController::FaceRoot(const SceneObject& root) {
    Object().LookAt(root.Position());
}

void WhirlController::OnInput() {
    if (Time().Now() - lastInput <= kTapInterval) return;
    hasInput = true;
    lastInput = Time().Now();
}

void WhirlController::Deactivate(bool resetMovementCommand) {
    ModuleController::Deactivate(resetMovementCommand);
    RideHelpers::FacePlusX(Object());
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity({});
    player->Animator()->SetTrigger(kEnd);
}

void WhirlController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.State("hasInput", hasInput);
    table.Computed("lastInput", [this] { return static_cast<float>(lastInput); });
}

}  // namespace game
