/*
 * Selects the live camera by priority alone: the listed cameras are filed by kind and switched on
 * at start-up, and ActivateCamera then raises one kind above the rest.
 */
#include "game/foundation/camera_manager.h"

namespace game {
namespace {

constexpr int kLivePriority = 20;
constexpr int kStandbyPriority = 10;

}  // namespace

void CameraStr::Describe(FieldTable& table) {
    table.Required("CameraType", CameraType);
    table.Required("VirtualCamera", VirtualCamera);
}

void CameraManager::Initialize() {
    SingletonBehaviour::Initialize();
    for (const auto& [kind, camera] : CameraStructures) {
        if (!Cameras.emplace(kind, camera).second) {
            LogError(Label(), ": the camera kind ", kind, " is listed twice");
            return;
        }
        if (!camera->Object().IsSwitchedOn()) camera->Object().SetActive(true);
    }
}

void CameraManager::ActivateCamera(CameraType cameraType) {
    LogCount();
    for (const auto& [kind, camera] : Cameras) {
        // Cameras that are gone are skipped. A kind that is not in the map leaves the others all
        // at standby priority, with none raised.
        if (camera) camera->priority = kind == cameraType ? kLivePriority : kStandbyPriority;
    }
}

Ref<VirtualCamera> CameraManager::GetCamera(CameraType cameraType) const {
    LogCount();
    const auto found = Cameras.find(cameraType);
    return found == Cameras.end() ? nullptr : found->second;
}

void CameraManager::LogCount() const {
    Log("Cameras : ", Cameras.size());
}

void CameraManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Field("CameraStructures", CameraStructures);
}

}  // namespace game
