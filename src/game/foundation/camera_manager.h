// Knows the scene's virtual cameras by kind, and makes one of them the live one.
#pragma once

#include <map>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "game/foundation/singleton_behaviour.h"

namespace game {

enum class CameraType { Normal, LookingFromTop, Dead, RagdollDead, LevelSuccess, Far };

inline EnumNames NamesOf(CameraType) {
    return {"Normal", "LookingFromTop", "Dead", "RagdollDead", "LevelSuccess", "Far"};
}

struct CameraStr {
    game::CameraType CameraType = game::CameraType::Normal;
    Ref<engine::VirtualCamera> VirtualCamera;

    void Describe(FieldTable& table);
};

class CameraManager final : public SingletonBehaviour<CameraManager> {
public:
    using CameraType = game::CameraType;

    void ActivateCamera(CameraType cameraType);
    // Empty when there is none of that kind, or it is gone.
    Ref<VirtualCamera> GetCamera(CameraType cameraType) const;

    void Describe(FieldTable& table) override;

private:
    void Initialize() override;
    void LogCount() const;

    std::vector<CameraStr> CameraStructures;
    std::map<CameraType, Ref<VirtualCamera>> Cameras;
};

}  // namespace game
