// The settings panel: the player's switches for vibration, music and sound effects, kept in the save file,
// and the graphics quality that follows the device's rating.
#pragma once

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/foundation/singleton_behaviour.h"

namespace game {

class SettingsManager final : public SingletonBehaviour<SettingsManager> {
public:
    // Each flips its switch, saves it, recolours its button, and sets the mixer for music and effects.
    void ToggleVibration();
    void ToggleMusic();
    void ToggleFx();

    void ToggleSettingsPanel();
    // Opens or closes the panel unless it is so already.
    void ActivateSettingsPanel(bool active);

    // Sets the graphics quality for the device's rating.
    void CheckDevice();
    void OnPrivacySettings();
    void OnDataSettings();

    void Describe(FieldTable& table) override;

    // The vibration gate asks this.
    bool IsVibrationON = false;
    bool IsMusicON = false;
    bool IsFxON = false;

private:
    void OnStart() override;
    void ShowPanel(bool show);

    Ref<Image> VibrationImage;
    Ref<Image> MusicImage;
    Ref<Image> FxImage;
    bool isSettingsOn = false;
    Ref<Animator> settingsAnimator;  // with the triggers "Show" and "Hide"
    Ref<TextLabel> versionText;
    Ref<Button> privacySettings;
    Ref<SceneObject> dataSettings;
    Ref<SceneObject> postProcess;  // switched off on a weak device
    Ref<Camera> uiCamera;
};

}  // namespace game
