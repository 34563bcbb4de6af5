#include "game/ai/steering_actions.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/physics/rigid_body.h"
#include "game/ai/ai.h"
#include "game/foundation/vector_extensions.h"
#include "game/player/player.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kClimbedGap = 3.5f;    // metres of height between dog and target that a chase waits out
constexpr float kSpeedUpDistance = 4;  // metres; farther than this, an adaptive dog runs faster
constexpr float kSpeedUp = 1.35f;      // of the authored speed
constexpr float kCatchUpDistance = 8;  // metres at which the escort warps to the runner
constexpr Vec3 kCatchUpOffset{-1.5f, 0, -1.5f};  // from the runner: behind it, towards the camera
constexpr float kGuardDistance = 2;              // metres within which the escort's collider is on
constexpr float kRunnerTooFast = 4;          // metres per second; the escort waits while the runner is faster
constexpr float kTeleportReach = 10;         // metres from the point, level, beyond which the dog is warped
constexpr Vec3 kTeleportBehind{0, 0, -12};   // from the point, towards the camera
constexpr float kTeleportSpeed = 1.25f;      // of the authored speed
constexpr float kTeleportAcceleration = 50;  // metres per second squared
constexpr float kTeleportTurning = 500;      // degrees per second
constexpr float kTeleportStopping = 0.25f;   // metres
constexpr float kTeleportSpread = 1;         // metres either way along x
constexpr Vec3 kTeleportTarget{0, 0, -2};    // from the point
constexpr float kFenceStopping = 0.5f;       // metres
constexpr float kFenceAcceleration = 240;    // metres per second squared
constexpr float kFenceHiddenBehind = 5;  // metres that the runner may be ahead before the dog is moved back
constexpr float kFenceWayBack = 15;      // metres behind the fence point that the dog starts from
constexpr float kYardDrop = 500;        // the height that a yard dog is lifted to, to be put back on the mesh
constexpr float kYardNear = 1;          // metres from the next point within which a dog walks there
constexpr float kYardRunShare = 0.8f;   // a draw above this walks
constexpr float kYardArrival = 0.25f;   // square metres beyond the stopping distance
constexpr float kWalkingSpeed = 1.25f;  // metres per second
constexpr float kRunningSpeed = 5;      // metres per second

constexpr ParameterId kIsWalking{"isWalking"};
constexpr ParameterId kIsRunning{"isRunning"};
constexpr ParameterId kIsBarking{"isBarking"};
constexpr ParameterId kAngrySound{"AngrySound"};
constexpr ParameterId kSpeed{"Speed"};

float LevelDistance(Vec3 a, Vec3 b) {
    return Distance(With(a, {.y = 0}), With(b, {.y = 0}));
}

}  // namespace

// --- AISetDestination

void AISetDestination::OnEnter() {
    if (!initalized) {
        myAI = Owner().Get<AI>();
        transform = Owner();
        if (TargetIsPlayer) player = Target->Get<Player>();
        initalized = true;
    }
    if (moveToCharacter) {
        characterTransform = Target.Get();
        myAI->SetDestination(characterTransform->Position());
        lastPos = characterTransform->Position();
    } else {
        myAI->SetDestination(Destination.Get());
        if (!FinishOnEnd) Finish();
    }
}

void AISetDestination::OnFrame() {
    if (moveToCharacter) return Chase();
    if (!FinishOnEnd) return;
    const Vec3 dog = transform->Position();
    if (Distance(dog, With(Destination.Get(), {.y = dog.y})) <= myAI->agent->stoppingDistance) Finish();
}

void AISetDestination::Chase() {
    const float threshold = RecalculateTreshold;
    const Vec3 target = characterTransform->Position();
    const Vec3 dog = transform->Position();
    const float moved = LevelDistance(lastPos, target);
    const float distance = Distance(dog, target);

    // A target that has climbed out of reach: wait where it was last seen until it comes back.
    if (std::abs(dog.y - target.y) > kClimbedGap && IgnoreHeight.IsSet() && !IgnoreHeight.Get()) {
        if (!movedToClimbedPos) {
            myAI->SetDestination(lastPos);
            movedToClimbedPos = true;
        }
        return;
    }
    if (moved < threshold && distance > 3 * threshold) return;
    if (TargetIsPlayer && distance <= 2 * threshold && player->InTimeline()) {
        myAI->Stop();
        return;
    }
    if (AdaptiveSpeed.Get()) {
        if (distance > kSpeedUpDistance && !speedUp) {
            speedUp = true;
            myAI->SetSpeed(kSpeedUp);
        } else if (distance <= kSpeedUpDistance && speedUp) {
            speedUp = false;
            myAI->SetSpeed(1);
        }
    }

    movedToClimbedPos = false;
    myAI->SetDestination(target);
    lastPos = target;
    if (myAI->IsStopped() && FinishOnCatch) Finish();
}

void AISetDestination::Describe(FieldTable& table) {
    table.Field("Destination", Destination);
    table.Field("FinishOnEnd", FinishOnEnd);
    table.Field("moveToCharacter", moveToCharacter);
    table.Field("Target", Target);
    table.Field("TargetIsPlayer", TargetIsPlayer);
    table.Field("RecalculateTreshold", RecalculateTreshold);
    table.Field("IgnoreHeight", IgnoreHeight);
    table.Field("AdaptiveSpeed", AdaptiveSpeed);
    table.Field("FinishOnCatch", FinishOnCatch);
}

// --- ProtectPlayer

void ProtectPlayer::OnWake() {
    Machine().DeliverOverlaps();
}

void ProtectPlayer::OnEnter() {
    characterTransform = Player.Get();
    player = characterTransform->Get<game::Player>();
    playerRigidbody = characterTransform->Get<RigidBody>();
    myAI = Owner().Get<AI>();
    transform = Owner();
    collider = Owner().Get<Collider>();
    routine.Stop();
    routine = StartRoutine(ChaseRoutine());
}

Routine ProtectPlayer::ChaseRoutine() {
    while (true) {
        Follow();
        co_await NextFrame();
        co_await NextFrame();
    }
}

void ProtectPlayer::Follow() {
    if (player->HasActiveModule ||
        LengthSquared(playerRigidbody->Velocity()) >= kRunnerTooFast * kRunnerTooFast) {
        return;
    }
    const Vec3 runner = characterTransform->Position();
    const Vec3 dog = transform->Position();
    const float distance = Distance(runner, dog);
    if (LevelDistance(lastPos, runner) < RecalculateTreshold) return;

    if (distance < kGuardDistance) {
        if (!colliderEnabled) {
            collider->SetEnabled(true);
            colliderEnabled = true;
        }
    } else if (colliderEnabled) {
        collider->SetEnabled(false);
        colliderEnabled = false;
    }

    if (distance > kSpeedUpDistance && !speedUp) {
        speedUp = true;
        myAI->SetSpeed(kSpeedUp);
        Log("AdaptiveSpeed Turn ON!");
    } else if (distance <= kSpeedUpDistance && speedUp) {
        speedUp = false;
        myAI->SetSpeed(1);
        Log("AdaptiveSpeed Turn OFF!");
    }

    if (Distance(dog, With(runner, {.y = dog.y})) > kCatchUpDistance) myAI->Teleport(runner + kCatchUpOffset);
    myAI->SetDestination(runner);
    lastPos = runner;
}

void ProtectPlayer::OnOverlapBegan(Collider& other) {
    if (!other.Object().Get<AI>()) return;
    routine.Stop();
    other.Object().Get<StateMachine>()->SendEvent("Catch");
    Finish();
}

void ProtectPlayer::Describe(FieldTable& table) {
    table.Required("Player", Player);
    table.Field("RecalculateTreshold", RecalculateTreshold);
}

// --- TeleportAI

void TeleportAI::OnEnter() {
    myAI = Owner().Get<AI>();
    const Vec3 point = TeleportPoint->Position();
    const Vec3 dog = Owner().Position();
    const float distance = Distance(point, dog);
    Log("Distance : ", distance, " name : ", Owner().Name());
    if (distance >= DeadMinDistance.Get()) return Finish();

    if (Distance(dog, With(point, {.y = dog.y})) > kTeleportReach) myAI->Teleport(point + kTeleportBehind);
    NavigationAgent& agent = *myAI->agent;
    myAI->DisableObsticleAvoidance();
    agent.autoBraking = true;
    myAI->SetSpeed(kTeleportSpeed);
    agent.acceleration = kTeleportAcceleration;
    agent.angularSpeed = kTeleportTurning;
    myAI->SetStopDistance(kTeleportStopping);
    if (!RagdollDead) {
        const float aside = Random().Float(-kTeleportSpread, kTeleportSpread);
        myAI->SetDestination(point + kTeleportTarget + kRight * aside);
    }
    Finish();
}

void TeleportAI::Describe(FieldTable& table) {
    table.Required("TeleportPoint", TeleportPoint);
    table.Field("RagdollDead", RagdollDead);
    table.Required("DeadMinDistance", DeadMinDistance);
}

// --- MoveAIToBelongFences

void MoveAIToBelongFences::OnEnter() {
    myAI = Owner().Get<AI>();
    myAI->agent->stoppingDistance = kFenceStopping;
    myAI->agent->acceleration = kFenceAcceleration;

    const Vec3 dog = Owner().Position();
    const Vec3 runner = Character->Position();
    if (Distance(dog, runner) < MinDistance.Get()) {
        // A runner that has got well ahead would see the dog turn round: it starts from behind instead.
        if (runner.x - dog.x > kFenceHiddenBehind) {
            const auto aside = static_cast<float>(Random().Int(-1, 1));
            myAI->Teleport(MovePoint.Get() + Vec3{-kFenceWayBack + aside, 0, aside});
        }
        myAI->SetDestination(MovePoint.Get());
        Owner().Get<Collider>()->SetEnabled(false);
        myAI->DisableObsticleAvoidance();
    } else {
        myAI->Stop();
        Finish();
    }
}

void MoveAIToBelongFences::OnFrame() {
    if (!myAI->IsStopped()) return;
    const Ref<Animator> animator = AnimatorInstance->Get<Animator>();
    animator->SetBool(kIsRunning, false);
    animator->SetBool(kIsBarking, false);
    Owner().SetActive(false);
    Finish();
}

void MoveAIToBelongFences::Describe(FieldTable& table) {
    table.Required("MovePoint", MovePoint);
    table.Required("Character", Character);
    table.Required("MinDistance", MinDistance);
    table.Required("AnimatorInstance", AnimatorInstance);
}

// --- DGMoveToRandomPoints

void DGMoveToRandomPoints::OnEnter() {
    myAI = Owner().Get<AI>();
    stopDist = myAI->agent->stoppingDistance * myAI->agent->stoppingDistance;
    Owner().SetPosition(With(Owner().Position(), {.y = kYardDrop}));
    if (!animator) animator = Owner().GetBelow<Animator>();
    ChooseDestination();
}

void DGMoveToRandomPoints::OnFrame() {
    if (LengthSquared(Owner().Position() - randomPoint) <= stopDist + kYardArrival) ChooseDestination();
}

void DGMoveToRandomPoints::ChooseDestination() {
    const std::vector<Ref<SceneObject>>& points = *randomPoints;
    randomPoint = points[Random().Int(0, static_cast<int>(points.size()))]->Position();
    NavigationAgent& agent = *myAI->agent;
    agent.SetDestination(randomPoint);
    agent.isStopped = false;

    moveWalking =
        Distance(Owner().Position(), randomPoint) < kYardNear || Random().Float(0, 1) > kYardRunShare;
    if (!animator) return;
    if (moveWalking) {
        animator->SetBool(kIsWalking, true);
        animator->SetBool(kIsRunning, false);
        animator->Play("Walk");
        agent.speed = kWalkingSpeed;
    } else {
        animator->SetBool(kAngrySound, false);
        animator->SetBool(kIsWalking, false);
        animator->SetBool(kIsRunning, true);
        animator->SetFloat(kSpeed, 1);
        animator->Play("Run");
        agent.speed = kRunningSpeed;
    }
}

void DGMoveToRandomPoints::Describe(FieldTable& table) {
    table.Field("RandomPointsParent", RandomPointsParent);
}

}  // namespace game
