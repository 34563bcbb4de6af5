/*
 * Keeps three switches in step with the save file and their buttons, and two of them with the
 * audio mixer, and drives the settings panel. OnStart loads the saved switches and applies them; a
 * toggle then flips its flag first, so that the save and all that follows take the new value from
 * it. The graphics quality has a separate path: CheckDevice runs once the device benchmark has its
 * result, at once or through a listener. AudioManager and DeviceBenchmarker must have their
 * instances before OnStart runs.
 */
#include "game/foundation/settings_manager.h"

#include "engine/render/graphics.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/device_benchmarker.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "game/foundation/vibration_controller.h"
#include "platform/publisher.h"

namespace game {
namespace {

constexpr std::string_view kVersion = ZOOMIES_VERSION;

constexpr Color kSwitchedOn{1, 1, 1, 1};
// The float divisors matter, since 200 / 255 in integers would be 0. Switched off is a grey of
// about 0.78 at an opacity of about 0.59.
constexpr Color kSwitchedOff{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 150 / 255.0f};

void SetButton(Image& image, bool on) {
    image.color = on ? kSwitchedOn : kSwitchedOff;
}

}  // namespace

void SettingsManager::OnStart() {
    IsVibrationON = SaveFile().Load(SaveKeys::Vibration);
    SetButton(*VibrationImage, IsVibrationON);
    IsMusicON = SaveFile().Load(SaveKeys::Music);
    SetButton(*MusicImage, IsMusicON);
    AudioManager::Instance->SetVolume(IsMusicON, "Music");
    IsFxON = SaveFile().Load(SaveKeys::FX);
    SetButton(*FxImage, IsFxON);
    AudioManager::Instance->SetVolume(IsFxON, "FX");
    Log("Vibration : ", IsVibrationON);
    Log("Music : ", IsMusicON);
    Log("Fx : ", IsFxON);

    versionText->SetText(Text("v", kVersion));
    privacySettings->onClick.Add(this, &SettingsManager::OnPrivacySettings);
    // The rating's flag starts as false, so asking before the benchmark is done would pass for a
    // weak device and switch post-processing off, which no branch of CheckDevice switches on
    // again.
    if (DeviceBenchmarker::Instance->Benchmarked) {
        CheckDevice();
    } else {
        DeviceBenchmarker::Instance->AssignBenchmarkListener(this, &SettingsManager::CheckDevice);
    }
    dataSettings->SetActive(false);
}

void SettingsManager::ToggleVibration() {
    IsVibrationON = !IsVibrationON;
    SaveFile().Save(SaveKeys::Vibration, IsVibrationON);
    SetButton(*VibrationImage, IsVibrationON);
    Log("Vibration : ", IsVibrationON);
}

void SettingsManager::ToggleMusic() {
    IsMusicON = !IsMusicON;
    SaveFile().Save(SaveKeys::Music, IsMusicON);
    SetButton(*MusicImage, IsMusicON);
    AudioManager::Instance->SetVolume(IsMusicON, "Music");
    Log("Music : ", IsMusicON);
}

void SettingsManager::ToggleFx() {
    IsFxON = !IsFxON;
    SaveFile().Save(SaveKeys::FX, IsFxON);
    SetButton(*FxImage, IsFxON);
    AudioManager::Instance->SetVolume(IsFxON, "FX");
    Log("FX : ", IsFxON);
}

void SettingsManager::ToggleSettingsPanel() {
    ShowPanel(!isSettingsOn);
}

void SettingsManager::ActivateSettingsPanel(bool active) {
    // The check keeps a repeated call from vibrating and setting the trigger again.
    if (isSettingsOn != active) ShowPanel(active);
}

void SettingsManager::ShowPanel(bool show) {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    isSettingsOn = show;
    settingsAnimator->SetTrigger(show ? "Show" : "Hide");
}

void SettingsManager::CheckDevice() {
    if (StaticContext::IsPowerfulDevice()) {
        Use<Graphics>().SetQualityLevel(Graphics::kHighQuality);
    } else {
        // Only this branch touches post-processing, on both the postProcess object and uiCamera; a
        // powerful device keeps what the scene has set.
        Use<Graphics>().SetQualityLevel(Graphics::kLowQuality);
        postProcess->SetActive(false);
        uiCamera->postProcessing = false;
    }
}

void SettingsManager::OnPrivacySettings() {
    Log("Privacy Settings");
    Use<platform::Publisher>().OpenPrivacyPage();
}

void SettingsManager::OnDataSettings() {
    Use<platform::Publisher>().RequestTrackingAuthorization();
}

void SettingsManager::Describe(FieldTable& table) {
    // The base adds its own fields, myType among them. OnPrivacySettings is not among the
    // operations below, since OnStart hooks it to its button in code.
    SingletonBehaviour::Describe(table);
    table.Required("VibrationImage", VibrationImage);
    table.State("IsVibrationON", IsVibrationON);
    table.Required("MusicImage", MusicImage);
    table.State("IsMusicON", IsMusicON);
    table.Required("FxImage", FxImage);
    table.State("IsFxON", IsFxON);
    table.State("isSettingsOn", isSettingsOn);
    table.Required("settingsAnimator", settingsAnimator);
    table.Required("versionText", versionText);
    table.Required("privacySettings", privacySettings);
    table.Required("dataSettings", dataSettings);
    table.Required("postProcess", postProcess);
    table.Required("uiCamera", uiCamera);
    table.Operation("ToggleVibration", this, &SettingsManager::ToggleVibration);
    table.Operation("ToggleMusic", this, &SettingsManager::ToggleMusic);
    table.Operation("ToggleFx", this, &SettingsManager::ToggleFx);
    table.Operation("ToggleSettingsPanel", this, &SettingsManager::ToggleSettingsPanel);
    table.Operation("ActivateSettingsPanel", this, &SettingsManager::ActivateSettingsPanel);
    table.Operation("OnDataSettings", this, &SettingsManager::OnDataSettings);
}

}  // namespace game
