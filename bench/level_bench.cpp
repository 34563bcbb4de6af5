// What a frame of a level costs while the runner runs with a pack behind it: against a bare physics step of
// the same colliders, in heap allocations, and on a level ten times as long whose set pieces wait ahead,
// idle.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "alloc_count.h"
#include "app/game.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr double kFrameTime = 1 / 60.0;  // seconds
constexpr int kSettlingFrames = 30;      // after a load: the pack is let loose and the runner is up to speed
// Frames of plain running before the level is loaded again: about 25 m, all of it on the flat start.
constexpr int kRunFrames = 240;
constexpr float kStretchLength = 200;  // metres
constexpr int kLongLevel = 10;         // stretches

// The runner, the camera, the level's machine and a pack of three that is let loose at the start.
const std::string kLevel = R"(
- use: runner
- use: camera-rig
- name: Daylight
  Sky: {}
- name: Level
  StateMachine:
    variables:
      Runner: {object: Runner}
    states:
      SetUp:
        do: [InitializeCharacter: {Character: {var: Runner}}]
        then: Running
      Running:
        do: [ControlCharacter: {Character: {var: Runner}}]
- {name: Coins, CoinManager: {}}
- {name: Paths, NavigationSurface: {layers: [$groundLayer, $wallLayer]}}
- {use: ground, from: -30, to: 0}
- name: Pack
  children:
    - {use: dog, name: Rex, at: [-1.5, 0, 0.6], turn: [0, 90, 0], speed: 6.5}
    - {use: dog, name: Fang, model: husky, at: [-2.5, 0, -0.6], turn: [0, 90, 0], speed: 6.5}
    - {use: dog, name: Bess, model: dalmatian, at: [-3.5, 0, 0], turn: [0, 90, 0], speed: 6.5}
- {use: zone, name: Release, at: [0.5, 0, 0], StateMachineTrigger: {stateMachine: [Rex, Fang, Bess], useTriggerPreset: true, Event: ChasePlayer}}
)";

// A stretch of a level: a flat run-up, then coins and a set piece or a ride every few metres, and the
// street's scenery along all of it. Repeated, it makes a longer level.
const std::string kStretch = R"(
  children:
    - {use: street, from: 0, to: 200}
    - {use: ground, from: 0, to: 70}
    - {use: coin-row, at: [36, 0, 0]}
    - {use: coin-row, at: [44, 0, 0]}
    - {use: coin-arc, at: [54, 0, 0]}
    - {use: obstacle, at: [60, 0, 0]}
    - {use: pit, from: 70, to: 74}
    - {use: ground, from: 74, to: 200}
    - {use: balloon, at: [80, 0, 0]}
    - {use: skateboard, at: [92, 0, 0], length: 16}
    - {use: crocodile-pond, at: [115, 0, 0], width: 4}
    - {use: warning-sign, at: [128, 0, 1.2]}
    - {use: zipline, at: [136, 0, 0], length: 18, drop: 0}
    - {use: trampoline, at: [164, 0, 0]}
    - {use: wall-run, at: [172, 0, 2]}
    - {use: coin-row, at: [185, 0, 0], count: 8}
)";

// Loads the level of that many stretches and plays it in until the pack is on the runner's heels.
void Restart(app::Game& game, int stretches) {
    game.Files().AddText(
        "scenes/bench-level.yaml",
        kLevel +
            Text("- repeat: ", stretches, "\n  name: Stretch\n  at: [$i * ", kStretchLength, ", 0, 0]\n") +
            kStretch);
    Use<Content>().LoadScene("bench-level");
    for (int i = 0; i < kSettlingFrames; ++i) game.World().RunFrame(kFrameTime);
}

// Adds up the processor time of this thread in the work it times: on a machine that others share, wall time
// would weigh in whatever else ran. Reading this clock is a system call that costs about a microsecond, much
// of a bare step, so what an empty lap reads is taken off each lap.
class Clock {
public:
    Clock() {
        std::vector<double> laps(kCalibrationLaps);
        for (double& lap : laps) {
            const double start = Now();
            lap = Now() - start;
        }
        std::ranges::nth_element(laps, laps.begin() + kCalibrationLaps / 2);
        readCost_ = laps[kCalibrationLaps / 2];
    }

    // Does the work, and returns its seconds, which the total takes in.
    template <typename Work>
    double Time(Work&& work) {
        const double start = Now();
        work();
        const double seconds = std::max(0.0, Now() - start - readCost_);
        total_ += seconds;
        return seconds;
    }
    double Total() const { return total_; }

private:
    static constexpr int kCalibrationLaps = 201;

    static double Now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    double readCost_ = 0;
    double total_ = 0;
};

// The same colliders put straight into the physics library's own world: the ground and set pieces static,
// triggers that only overlap, and a dynamic body for each body of the level.
class BareWorld {
public:
    explicit BareWorld(SceneObject& stage) {
        for (const Ref<Collider>& collider : stage.GetAllBelow<Collider>()) {
            if (!collider->IsLive()) continue;
            const Solid solid = collider->WorldSolid();
            btCollisionShape* shape = nullptr;
            if (solid.radius == 0) {
                shape = Keep(std::make_unique<btBoxShape>(Of(solid.halfSize)));
            } else if (solid.halfSize.y == 0) {
                shape = Keep(std::make_unique<btSphereShape>(solid.radius));
            } else {
                shape = Keep(std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.halfSize.y));
            }
            btTransform pose(
                btQuaternion(solid.rotation.x, solid.rotation.y, solid.rotation.z, solid.rotation.w),
                Of(solid.center));
            const Ref<RigidBody> body = collider->Body();
            const bool moves = body && !body->IsKinematic();
            btScalar mass = moves ? body->Mass() : 0;
            btVector3 inertia(0, 0, 0);
            if (moves) shape->calculateLocalInertia(mass, inertia);
            motions_.push_back(std::make_unique<btDefaultMotionState>(pose));
            auto object = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(mass, motions_.back().get(), shape, inertia));
            if (collider->IsTrigger()) {
                object->setCollisionFlags(object->getCollisionFlags() |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
            }
            if (body && body->IsKinematic()) {
                object->setCollisionFlags(object->getCollisionFlags() |
                                          btCollisionObject::CF_KINEMATIC_OBJECT);
                object->setActivationState(DISABLE_DEACTIVATION);
            }
            if (moves) {
                object->setAngularFactor(0);
                object->setLinearVelocity({6.5, 0, 0});
                object->setActivationState(DISABLE_DEACTIVATION);
                ++bodies_;
            }
            world_.addRigidBody(object.get());
            objects_.push_back(std::move(object));
        }
        world_.setGravity({0, -9.81 * 2, 0});
    }

    ~BareWorld() {
        for (const auto& object : objects_) world_.removeRigidBody(object.get());
    }

    void Step() { world_.stepSimulation(kNormalStepTime, 0, kNormalStepTime); }
    int Colliders() const { return static_cast<int>(objects_.size()); }
    int Bodies() const { return bodies_; }

private:
    static btVector3 Of(Vec3 v) { return {v.x, v.y, v.z}; }
    btCollisionShape* Keep(std::unique_ptr<btCollisionShape> shape) {
        shapes_.push_back(std::move(shape));
        return shapes_.back().get();
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btMotionState>> motions_;
    std::vector<std::unique_ptr<btRigidBody>> objects_;
    int bodies_ = 0;
};

// The physics library's step alone, with its own clock, for the colliders and bodies that it holds.
void BareStepOfTheLevelsColliders(benchmark::State& state) {
    app::Game game({});
    Restart(game, 1);
    auto bare = std::make_unique<BareWorld>(game.World().Stage());
    int steps = 0;
    for (auto _ : state) {
        bare->Step();
        // The bodies run on towards the set pieces; start them again, as the level is started again.
        if (++steps % kRunFrames == 0) {
            state.PauseTiming();
            bare = std::make_unique<BareWorld>(game.World().Stage());
            state.ResumeTiming();
        }
    }
    state.counters["colliders"] = bare->Colliders();
    state.counters["bodies"] = bare->Bodies();
}

// One frame of the game on the clock, its heap allocations counted.
double TimedFrame(app::Game& game, Clock& clock, int64_t& allocations) {
    return clock.Time([&] {
        AllocationCount counting;
        game.World().RunFrame(kFrameTime);
        allocations += counting.Count();
    });
}

void CountPerFrame(benchmark::State& state, const char* name, double total) {
    state.counters[name] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

// Each iteration is one frame of plain running and, right after it, a bare step of the same colliders; the
// time is the frame's. Every few seconds of play the level is loaded again, off the clock, so that the runner
// never reaches the set pieces, and the bare world is built again from it.
void FrameOfARunWithAPack(benchmark::State& state) {
    app::Game game({});
    Restart(game, 1);
    auto bare = std::make_unique<BareWorld>(game.World().Stage());
    int frames = 0;
    int64_t allocations = 0;
    Clock frameClock, bareClock;
    for (auto _ : state) {
        state.SetIterationTime(TimedFrame(game, frameClock, allocations));
        bareClock.Time([&] { bare->Step(); });
        if (++frames % kRunFrames == 0) {
            Restart(game, 1);
            bare = std::make_unique<BareWorld>(game.World().Stage());
        }
    }
    state.counters["to a bare step"] = frameClock.Total() / bareClock.Total();
    CountPerFrame(state, "bare step", bareClock.Total());
    CountPerFrame(state, "allocations", static_cast<double>(allocations));
    // Where the run stood at the end: the dogs close behind a runner still on the flat start.
    const float runner = game.FindRunner()->Position().x;
    state.counters["runner x"] = runner;
    state.counters["last dog behind"] = runner - game.World().Stage().FindBelow("Pack/Bess")->Position().x;
}

// Blocks of frames of plain running alternate between the short level and the long one, each block from a
// fresh load, and only whole pairs of blocks count: both levels are weighed over the same stretch of their
// run and the same spell of the machine. The time is that of every frame, of either level.
void FrameOfARunOnALevelTenTimesAsLong(benchmark::State& state) {
    constexpr int kStretches[2] = {1, kLongLevel};
    app::Game game({});
    int level = 0;
    Restart(game, kStretches[level]);
    int frames = 0;
    int64_t allocations = 0;
    Clock clocks[2];
    double counted[2] = {0, 0};  // seconds of the whole pairs
    int64_t pairs = 0;
    for (auto _ : state) {
        state.SetIterationTime(TimedFrame(game, clocks[level], allocations));
        if (++frames % kRunFrames != 0) continue;
        level = 1 - level;
        if (level == 0) {
            ++pairs;
            counted[0] = clocks[0].Total();
            counted[1] = clocks[1].Total();
        }
        Restart(game, kStretches[level]);
    }
    // The first short trials that size the run are too short for a pair; they report nothing.
    if (pairs == 0) return;
    state.counters["to the short level"] = counted[1] / counted[0];
    const double countedFrames = static_cast<double>(pairs * kRunFrames);
    state.counters["short level"] = counted[0] / countedFrames;
    state.counters["long level"] = counted[1] / countedFrames;
    CountPerFrame(state, "allocations", static_cast<double>(allocations));
}

BENCHMARK(BareStepOfTheLevelsColliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfARunWithAPack)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(FrameOfARunOnALevelTenTimesAsLong)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
}  // namespace engine
