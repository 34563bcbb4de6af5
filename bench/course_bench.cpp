// What physics and navigation cost on a street the length of a level.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/navigation/agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

// Matches kStreet: 50 slabs, each 5 long and 5 apart, make 250. They are centred on x = 0 to 245,
// so the ground ends at 247.5.
constexpr float kStreetLength = 250;  // metres

// Slabs with a crate, a bin and ten coins on every other one.
const std::string kStreet = R"(
- {repeat: 50, layer: $groundLayer, at: [$i * 5, -0.5, 0], BoxCollider: {size: [5, 1, 6]}}
- {repeat: 25, layer: $wallLayer, at: [$i * 10 + 4, 0.5, 2], BoxCollider: {}}
- {repeat: 25, at: [$i * 10 + 8, 0.5, 0], NavigationObstacle: {}}
- {repeat: 250, at: [$i, 1, 0], SphereCollider: {isTrigger: true, radius: 0.3}}
)";
// Kept apart from kStreet so that the physics benchmark can load the street without a navigation
// surface.
const std::string kSurface = "- {NavigationSurface: {layers: [$groundLayer, $wallLayer]}}\n";

void Load(app::Game& game, const std::string& scene) {
    game.Files().AddText("scenes/bench.yaml", scene);
    Use<Content>().LoadScene("bench");
}

void LoadAndBakeAStreet(benchmark::State& state) {
    app::Game game({});
    Load(game, kStreet + kSurface);
    // The text stays registered from the untimed first load, so each pass loads the same scene
    // again by name.
    for (auto _ : state) Use<Content>().LoadScene("bench");
}
BENCHMARK(LoadAndBakeAStreet)->Unit(benchmark::kMillisecond);

void FrameOfAgentsThatRepathEachFrame(benchmark::State& state) {
    app::Game game({});
    Load(game, kStreet + kSurface +
                   Text("- {repeat: ", state.range(0),
                        ", at: [$i / 2, 0, -2], NavigationAgent: {speed: 7, acceleration: 30}}"));
    const auto agents = game.World().Stage().GetAllBelow<NavigationAgent>();
    // The goal sweeps between x = 20 and x = 220, staying on the street: at time 0 it is |240 -
    // 200| + 20 = 60. It shifts by about 0.12 a frame, so no two successive frames ask for quite
    // the same path.
    for (auto _ : state) {
        // Up and down the street, at their own speed.
        const float lead = std::abs(std::fmod(7 * Time().Now() + 240, 400) - 200) + 20;
        for (const auto& agent : agents) agent->SetDestination({lead, 0, 0});
        game.World().RunFrame(1 / 60.0);
    }
}
BENCHMARK(FrameOfAgentsThatRepathEachFrame)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

void PhysicsStepOfAWalkingBody(benchmark::State& state) {
    app::Game game({});
    Load(game, kStreet + R"(
- RigidBody: {frozenPosition: z, frozenRotation: xyz}
  CapsuleCollider: {radius: 0.3, height: 1.4, center: [0, 0.7, 0]})");
    RigidBody& body = *game.World().Stage().GetBelow<RigidBody>();
    for (auto _ : state) {
        // Going back to the origin at 245 keeps the ray below over the last slab.
        if (body.Position().x > kStreetLength - 5) body.Object().SetPosition({});
        // The ray starts 0.15 ahead and 0.5 up, under the coins, whose lowest point is 0.7, and
        // reaches the slab tops at y = 0.
        body.MoveTo(Use<Physics>().CastRay(body.Position() + Vec3{0.15f, 0.5f, 0}, kDown, 1)->point);
        game.World().RunFrame(kNormalStepTime);
    }
}
BENCHMARK(PhysicsStepOfAWalkingBody)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
