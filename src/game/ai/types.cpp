/*
 * Hands the dogs' components, their data asset and their state machine actions to the type
 * registry in a single call. It keeps no state. The groups of actions follow the headers that
 * declare them, which shows where a new one belongs.
 */
#include "game/ai/agent_actions.h"
#include "game/ai/ai.h"
#include "game/ai/ai_dog.h"
#include "game/ai/ai_vector3_dictionary.h"
#include "game/ai/dog_ab_test_manager.h"
#include "game/ai/dog_markers.h"
#include "game/ai/model_actions.h"
#include "game/ai/steering_actions.h"
#include "game/game_types.h"

namespace game {

void RegisterAITypes(TypeRegistry& types) {
    types.Add<AI, AI_Dog, AICheckPoint, DogChainTransform, AIProxy, DogABTestManager>();
    types.Add<AIVector3DictionaryData>();

    // Steering actions
    types.Add<AISetDestination, ProtectPlayer, TeleportAI, MoveAIToBelongFences, DGMoveToRandomPoints>();
    types.Add<StopAI, SetAISpeed, AISetAnimatorSpeed, CheckAIsInDistance, MoveToBone>();
    types.Add<SpawnDog, AIGroundFitter, PinRopeToDogsNeck>();
}

}  // namespace game
