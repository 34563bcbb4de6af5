/*
 * Runs the settings manager inside a small scene and checks what it does to everything around it:
 * the button colours, the mixer, the save, the vibration, the panel's animator, the render quality
 * and the log. The fixture treats each new world as a launch, so a test can save or click in one
 * world and then open another on the same folder to see what carried over. Start loads the scene
 * and hands back the manager, while Click works the buttons through the pointer. A frame has to
 * run after loading before the manager's effects can be read.
 */
#include "game/foundation/settings_manager.h"

#include <functional>

#include "engine/audio/mixer.h"
#include "engine/content/content.h"
#include "engine/render/graphics.h"
#include "engine/ui/placement.h"
#include "game/foundation/device_benchmarker.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "game/foundation/vibration_controller.h"
#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// The settings panel with its three switches, beside the sound, the device rating and a machine that starts a
// rating run as the game begins.
constexpr const char* kScene = R"(
- {use: audio-manager}
- {name: Benchmark, DeviceBenchmarker: {}}
- {name: Boot, StateMachine: {states: {Rate: {do: [RunBenchmark: {}], then: Play}, Play: {}}}}
- {name: UICamera, Camera: {role: InFrontOfCanvas}}
- {name: Grading, PostProcessing: {}}
- name: Screen
  Canvas: {}
  children:
    - name: VibrationButton
      at: [-150, 300, 0]
      Rectangle: {size: [100, 100]}
      Image: {color: "#ff0000"}
      Button: {onClick: [{on: Settings, call: SettingsManager.ToggleVibration}]}
    - name: MusicButton
      at: [0, 300, 0]
      Rectangle: {size: [100, 100]}
      Image: {color: "#ff0000"}
      Button: {onClick: [{on: Settings, call: SettingsManager.ToggleMusic}]}
    - name: FxButton
      at: [150, 300, 0]
      Rectangle: {size: [100, 100]}
      Image: {color: "#ff0000"}
      Button: {onClick: [{on: Settings, call: SettingsManager.ToggleFx}]}
    - {name: Privacy, at: [-150, 0, 0], Rectangle: {size: [100, 100]}, Image: {}, Button: {}}
    - name: DataSettings
      at: [150, 0, 0]
      Rectangle: {size: [100, 100]}
      Image: {}
      Button: {onClick: [{on: Settings, call: SettingsManager.OnDataSettings}]}
    - {name: Version, at: [0, -300, 0], Rectangle: {size: [200, 50]}, TextLabel: {}}
    - name: Panel
      Animator:
        controller:
          parameters: {Show: trigger, Hide: trigger}
          states: {Closed: {}, Open: {}}
          transitions: [{from: Closed, to: Open, if: Show, fade: 0}, {from: Open, to: Closed, if: Hide, fade: 0}]
- name: Settings
  SettingsManager:
    VibrationImage: VibrationButton
    MusicImage: MusicButton
    FxImage: FxButton
    settingsAnimator: Panel
    versionText: Version
    privacySettings: Privacy
    dataSettings: DataSettings
    postProcess: Grading
    uiCamera: UICamera
)";

// The colours expected on a switch's image. The scene paints the images red, which is neither of
// them, so a match shows that the manager coloured the button.
const Color kOn{1, 1, 1, 1};
const Color kOff{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 150 / 255.0f};

// Each world is a launch of the game on one save folder.
class SettingsTest : public WorldTest {
protected:
    // The folder has to be named before NewWorld, because the world made there is the launch that
    // uses it.
    SettingsTest() {
        saveFolder = folder.Path();
        NewWorld();
    }

    // Loads the scene and runs its first frame, in which everything starts.
    SettingsManager& Start() {
        LoadScene(kScene);
        RunFrames(1);
        // The reference is good only for the current world, so a test that calls NewWorld has to
        // call Start again for a new one.
        return *SettingsManager::Instance;
    }

    // A real press and release in the middle of the object.
    void Click(std::string_view path) {
        const Placement placement = Placement::Of(Find(path));
        // The press and the release each get a frame of their own, so that the interface sees the
        // pointer down before it sees it up.
        Pointer().Press(placement.ToScreen(placement.area.Center()));
        RunFrames(1);
        Pointer().Release();
        RunFrames(1);
    }

    // Looked up on each call and not kept, since the tests replace the world, and its content with
    // it, as they go.
    Mixer& MainMixer() { return Use<Content>().Load<Mixer>("main-mixer"); }
    float Decibels(const std::string& parameter) { return MainMixer().Decibels(parameter); }
    Color ColorOf(std::string_view button) { return Find<Image>(button).color; }

    // As a member it is built before the constructor's body runs, so its path is ready there, and
    // it lasts as long as the fixture.
    platform::TemporaryFolder folder;
};

// Each case needs two worlds: the first only writes the save, the second is the launch under test.
TEST_F(SettingsTest, AtStartTheSwitchesFollowTheSaveAndReachTheMixerAndTheirButtons) {
    struct Case {
        const char* what;
        std::function<void()> save;
        bool vibration, music, fx;
    };
    const Case cases[] = {
        {"a fresh save", [] {}, true, true, true},
        {"music off", [] { SaveFile().Save(SaveKeys::Music, false); }, true, false, true},
        {"effects and vibration off",
         [] {
             SaveFile().Save(SaveKeys::FX, false);
             SaveFile().Save(SaveKeys::Vibration, false);
         },
         false, true, false},
    };
    for (const auto& [what, save, vibration, music, fx] : cases) {
        // A folder for each case keeps the switches saved by one case from being read by the next.
        platform::TemporaryFolder itsOwn;
        saveFolder = itsOwn.Path();
        NewWorld();
        save();
        // The new world also starts with an empty log. Without it the writes made by save() would
        // still be listed and break the last check of the loop.
        NewWorld();
        LoadScene(kScene);
        // Set to a level other than the expected 0 after loading but before the first frame, so a
        // reading of 0 proves that the start wrote to the mixer and did not just find it there.
        for (const char* parameter : {"Music", "FX"}) MainMixer().SetDecibels(parameter, -20);
        RunFrames(1);
        const SettingsManager& settings = *SettingsManager::Instance;

        EXPECT_EQ(settings.IsVibrationON, vibration) << what;
        EXPECT_EQ(settings.IsMusicON, music) << what;
        EXPECT_EQ(settings.IsFxON, fx) << what;
        EXPECT_EQ(Decibels("Music"), music ? 0 : kSilentDecibels) << what;
        EXPECT_EQ(Decibels("FX"), fx ? 0 : kSilentDecibels) << what;
        EXPECT_EQ(ColorOf("VibrationButton"), vibration ? kOn : kOff) << what;
        EXPECT_EQ(ColorOf("MusicButton"), music ? kOn : kOff) << what;
        EXPECT_EQ(ColorOf("FxButton"), fx ? kOn : kOff) << what;
        EXPECT_EQ(TimesLogged(Text("Vibration : ", vibration)), 1) << what;
        EXPECT_EQ(TimesLogged(Text("Music : ", music)), 1) << what;
        EXPECT_EQ(TimesLogged(Text("Fx : ", fx)), 1) << what;
        // Applying the saved switches must not write them back: a launch without clicks leaves no
        // save entry.
        EXPECT_THAT(Entries(EntryKind::Save), IsEmpty()) << what;
    }
}

TEST_F(SettingsTest, ClickingASwitchFlipsItSavesItAndReachesTheMixerAndTheNextLaunch) {
    struct Case {
        const char* button;
        const char* key;
        const char* parameter;  // empty for none
        // A pointer to the member lets the same steps check whichever flag the case is about.
        bool SettingsManager::*flag;
        // The label a click logs. For the effects it is "FX : ", while the start logs "Fx : ", so
        // the two tests look for different texts.
        const char* logged;
    };
    const Case cases[] = {
        {"VibrationButton", "Vibration", "", &SettingsManager::IsVibrationON, "Vibration : "},
        {"MusicButton", "Music", "Music", &SettingsManager::IsMusicON, "Music : "},
        {"FxButton", "FX", "FX", &SettingsManager::IsFxON, "FX : "},
    };
    for (const auto& [button, key, parameter, flag, logged] : cases) {
        platform::TemporaryFolder itsOwn;
        saveFolder = itsOwn.Path();
        NewWorld();
        const SettingsManager& settings = Start();

        // A fresh save starts with the switch on, so the first click turns it off.
        Click(button);
        EXPECT_FALSE(settings.*flag) << button;
        EXPECT_EQ(ColorOf(button), kOff) << button;
        EXPECT_EQ(TimesLogged(Text(logged, false)), 1) << button;
        if (*parameter) {
            EXPECT_EQ(Decibels(parameter), kSilentDecibels) << button;
        }
        Click(button);
        EXPECT_TRUE(settings.*flag) << button;
        EXPECT_EQ(ColorOf(button), kOn) << button;
        if (*parameter) {
            EXPECT_EQ(Decibels(parameter), 0) << button;
        }
        // The third click leaves the switch off on purpose. Left on, the next launch would look
        // just like one on a fresh save and prove nothing about saving.
        Click(button);
        EXPECT_THAT(Entries(EntryKind::Save),
                    ElementsAre(Text(key, "=False"), Text(key, "=True"), Text(key, "=False")))
            << button;

        // The same folder, so this launch reads what the clicks saved. The reference taken above
        // belongs to the world that ends here and is not used again.
        NewWorld();
        const SettingsManager& again = Start();
        EXPECT_FALSE(again.*flag) << button << " in the next launch";
        EXPECT_EQ(ColorOf(button), kOff) << button << " in the next launch";
        if (*parameter) {
            EXPECT_EQ(Decibels(parameter), kSilentDecibels) << button << " in the next launch";
        }
    }
}

TEST_F(SettingsTest, WithVibrationOnImpactHeavyGives400MsAndWithItOffNothingReachesTheDevice) {
    Start();
    const VibrationType kinds[] = {VibrationType::ImpactHeavy,     VibrationType::ImpactMedium,
                                   VibrationType::ImpactLight,     VibrationType::Success,
                                   VibrationType::Warning,         VibrationType::Failure,
                                   VibrationType::SelectionChange, VibrationType::None};
    for (const VibrationType kind : kinds) VibrationController::Vibrate(kind);
    // Eight requests leave three entries, in the order they were made, so the remaining kinds
    // reach the device with nothing.
    EXPECT_THAT(Entries(EntryKind::Vibrate), ElementsAre("vibrate=400", "vibrate=200", "vibrate=25"));

    Click("VibrationButton");
    for (const VibrationType kind : kinds) VibrationController::Vibrate(kind);
    // The count is still the three from before. It covers the click as well, so neither switching
    // off nor the second round of requests caused a pulse.
    EXPECT_EQ(Entries(EntryKind::Vibrate).size(), 3u);
}

TEST_F(SettingsTest, ThePanelOpensAndClosesWithALightPulseAndARequestForWhatItIsDoesNothing) {
    SettingsManager& settings = Start();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool isOpen;
        // The running total since the start, not the pulses of this step: a step that changes
        // nothing repeats the number before it.
        size_t pulses;
    };
    // The steps build on each other, each starting from the panel as the last one left it, so
    // their order matters.
    const Step steps[] = {
        {"toggled open", [&] { settings.ToggleSettingsPanel(); }, true, 1},
        {"asked open while open", [&] { settings.ActivateSettingsPanel(true); }, true, 1},
        {"asked closed", [&] { settings.ActivateSettingsPanel(false); }, false, 2},
        {"asked closed while closed", [&] { settings.ActivateSettingsPanel(false); }, false, 2},
        {"asked open", [&] { settings.ActivateSettingsPanel(true); }, true, 3},
        {"toggled closed", [&] { settings.ToggleSettingsPanel(); }, false, 4},
    };
    for (const auto& [what, act, isOpen, pulses] : steps) {
        act();
        // The animator takes up the trigger in this frame. The scene's transitions have a fade of
        // 0, so the new state is reached without waiting longer.
        RunFrames(1);
        EXPECT_EQ(Find<Animator>("Panel").StateName(), isOpen ? "Open" : "Closed") << what;
        EXPECT_EQ(Entries(EntryKind::Vibrate).size(), pulses) << what;
    }
    EXPECT_THAT(Entries(EntryKind::Vibrate), testing::Each(std::string("vibrate=25")));
}

TEST_F(SettingsTest, AKnownRatingSetsTheQualityAtStartAndAWeakDeviceLosesItsPostProcessing) {
    struct Case {
        const char* what;
        bool isPowerful;
        // The opposite of the level the case expects, so the check fails if the start leaves the
        // quality alone.
        int qualityBefore;
    };
    const Case cases[] = {
        {"powerful", true, Graphics::kLowQuality},
        {"weak", false, Graphics::kHighQuality},
    };
    for (const auto& [what, isPowerful, qualityBefore] : cases) {
        platform::TemporaryFolder itsOwn;
        saveFolder = itsOwn.Path();
        NewWorld();
        // Both keys are needed: one says that a rating exists, the other what it was.
        SaveFile().Save(SaveKeys::Benchmarked, true);
        SaveFile().Save(SaveKeys::IsPowerful, isPowerful);
        NewWorld();
        // It belongs after NewWorld, to act on the new world's graphics, and before Start, whose
        // first frame applies the rating.
        Use<Graphics>().SetQualityLevel(qualityBefore);
        Start();

        EXPECT_EQ(StaticContext::IsPowerfulDevice(), isPowerful) << what;
        EXPECT_EQ(Use<Graphics>().QualityLevel(), isPowerful ? Graphics::kHighQuality : Graphics::kLowQuality)
            << what;
        EXPECT_EQ(Find("Grading").IsActive(), isPowerful) << what;
        EXPECT_EQ(Find<Camera>("UICamera").postProcessing, isPowerful) << what;
        // Twice the ten seconds a rating run takes, so a run started by the scene's Boot machine
        // would have ended by now.
        RunSeconds(20);
        EXPECT_EQ(TimesLogged("benchmark ended"), 0) << what << ": a rated device runs nothing";
    }
}

TEST_F(SettingsTest, AFirstLaunchAtFortyFramesASecondIsRatedWeakAfterTenSecondsForGood) {
    // Set before Start so that the frames of the rating run all come at this rate.
    framesPerSecond = 40;
    Start();
    EXPECT_EQ(Use<Graphics>().QualityLevel(), Graphics::kHighQuality) << "until the rating is known";
    // The two waits bracket the end of the run: nothing is saved after 9.5 seconds, and both keys
    // are there after 10.5.
    RunSeconds(9.5);
    EXPECT_THAT(Entries(EntryKind::Save), IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(Entries(EntryKind::Save), ElementsAre("Benchmarked=True", "IsPowerful=False"));
    // The text is compared as it is logged, spelling included, so a change to the message has to
    // be made here too.
    EXPECT_EQ(TimesLogged("First benchmark ended with avarage of 40"), 1);
    EXPECT_EQ(Use<Graphics>().QualityLevel(), Graphics::kLowQuality);
    EXPECT_FALSE(Find("Grading").IsActive());
    EXPECT_FALSE(Find<Camera>("UICamera").postProcessing);

    // The second launch runs at the same rate and its Boot machine asks for a rating again, but
    // the saved one stands and no run ends.
    NewWorld();
    Start();
    EXPECT_TRUE(DeviceBenchmarker::Instance->Benchmarked);
    EXPECT_EQ(Use<Graphics>().QualityLevel(), Graphics::kLowQuality);
    RunSeconds(20);
    EXPECT_EQ(TimesLogged("benchmark ended"), 0);
}

TEST_F(SettingsTest, ItShowsTheVersionHidesTheDataButtonAndItsPrivacyButtonOpensThePage) {
    Start();
    // The pattern has to match the whole label, so nothing may come before the "v" or after the
    // third number.
    EXPECT_THAT(Find<TextLabel>("Version").text, MatchesRegex("v[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_FALSE(Find("DataSettings").IsActive());

    // The scene gives this button no onClick entry, so the response has to come from a listener
    // attached in code.
    Click("Privacy");
    EXPECT_EQ(TimesLogged("Privacy Settings"), 1);
    EXPECT_EQ(TimesLogged("Opening https://example.com/zoomies/privacy"), 1);

    // The button is inactive and can't be clicked with the pointer, so its event is invoked
    // directly to check that it is still wired up.
    Find<Button>("DataSettings").onClick.Invoke();
    EXPECT_EQ(TimesLogged("Tracking authorisation"), 1);
}

}  // namespace
}  // namespace game
