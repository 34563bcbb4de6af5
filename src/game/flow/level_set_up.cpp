/*
 * Each action here is entered by its state machine, reads the inputs that Describe names, and
 * reports back through Finish or an event. Those with a single job do it in OnEnter and finish
 * there. The waypoint pointer, the tutorial, the camera switch and the walk to the exit go on in
 * OnFrame, using what OnEnter looked up or set, so OnEnter has to run first. CameraUpdateTimer
 * never finishes, and SetWaypoint sends its event instead of finishing. The help counter lives in
 * its action between entries, while the mark that the tutorial was shown lives in the preferences.
 */
#include "game/flow/level_set_up.h"

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/ui/rectangle.h"
#include "game/foundation/mission_data.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/vibration_controller.h"
#include "game/level/player_level_helper.h"
#include "game/level/trigger.h"
#include "game/level/waypoints.h"
#include "game/player/player.h"

namespace game {
namespace {

// The pointer follows the waypoint across the middle of the screen, between these viewport x, and waits at
// the nearer one beside it otherwise.
constexpr float kPointerLeftEdge = 0.1f;
constexpr float kPointerRightEdge = 0.9f;
constexpr float kPointerAbove = 0.1f;       // viewport heights above the waypoint
constexpr float kPointerSideHeight = 0.5f;  // viewport height at the edges
constexpr float kPointerSideTurn = 90;      // degrees about the view axis, at the left edge

constexpr int kTriesBeforeHelp = 2;  // entries with the same level number before the third
constexpr float kTutorialSeconds = 5;
constexpr float kExitReached = 0.25f;  // metres

constexpr float kCityVolume = 0.125f;
constexpr float kForestVolume = 0.1f;
constexpr float kParkVolume = 0.125f;
constexpr float kSnowyVolume = 0.125f;

constexpr Vec3 kViewAxis{0, 0, 1};

}  // namespace

// --- SetWaypoint

void SetWaypoint::OnEnter() {
    item = Trigger->Get<game::Trigger>();
    myPointer = Indicator->Get<Rectangle>();
    myCam = Camera::Main();
    rot = Quat::AroundAxis(kViewAxis, 180);
}

void SetWaypoint::OnFrame() {
    // Tested before anything moves, so in a frame that sends the event the pointer stays where it
    // was last put.
    if (item->isTriggered()) return Send(NextEvent);

    const Vec3 onScreen = myCam->WorldToViewport(Trigger->Position());
    // The left edge is the starting case and the branches below replace it. A waypoint at viewport
    // x 0.95 puts the pointer at (0.9, 0.5), turned by -90 degrees; one at (0.5, 0.4) puts it at
    // (0.5, 0.5), turned by 180; one at x 0.05 leaves it at (0.1, 0.5), turned by 90. Exactly 0.1
    // and 0.9 count as inside.
    Vec3 place{kPointerLeftEdge, kPointerSideHeight, onScreen.z};
    Quat turn = Quat::AroundAxis(kViewAxis, kPointerSideTurn);
    if (onScreen.x > kPointerRightEdge) {
        place.x = kPointerRightEdge;
        turn = Quat::AroundAxis(kViewAxis, -kPointerSideTurn);
    } else if (onScreen.x >= kPointerLeftEdge) {
        place = onScreen + Vec3{0, kPointerAbove, 0};
        turn = rot;
    }
    const Vec3 pixels = Camera::ViewportToScreen(place);
    myPointer->SetScreenPosition({pixels.x, pixels.y});
    myPointer->Object().SetRotation(turn);
}

void SetWaypoint::Describe(FieldTable& table) {
    table.Required("Indicator", Indicator);
    table.Required("Trigger", Trigger);
    table.Field("Canvas", Canvas);
    table.Field("NextEvent", NextEvent);
}

// --- SetLastWaypointIndex

void SetLastWaypointIndex::OnEnter() {
    // Taken once on entry; this action does not refresh the number until it is entered again.
    LastWaypoint.Set(WaypointManager::Instance->GetLastWaypoint());
    Finish();
}

void SetLastWaypointIndex::Describe(FieldTable& table) {
    table.Required("LastWaypoint", LastWaypoint);
}

// --- CheckPlayerHelp

void CheckPlayerHelp::OnEnter() {
    // Compared before `level` is overwritten on the next line. Entering with level 4 after another
    // level gives 0, then 1, then 2, which brings the help out; a different number starts again
    // from 0.
    count = Level.Get() == level ? count + 1 : 0;
    level = Level.Get();
    // The count is kept even where there is no helper object, and it stays past the threshold, so
    // each further entry with the same level asks for the help again.
    if (count >= kTriesBeforeHelp && PlayerLevelHelper::Instance)
        PlayerLevelHelper::Instance->ActivateHelpers();
    Finish();
}

void CheckPlayerHelp::Describe(FieldTable& table) {
    table.Required("Level", Level);
    table.State("level", level);
    table.State("count", count);
}

// --- Tutorial

void Tutorial::OnEnter() {
    if (Preferences().Load(PreferenceKeys::Tutorial) != 0) {
        TutorialView->SetActive(false);
        return Finish();
    }
    // Noted before it shows, so that a game closed during the tutorial does not show it again.
    Preferences().Save(PreferenceKeys::Tutorial, 1);
    TutorialView->SetActive(true);
    tutorialPlayed = true;
    timer = kTutorialSeconds;
}

void Tutorial::OnFrame() {
    if (timer > 0) timer -= Time().FrameTime();
    // Tested after the subtraction, so the frame that uses up the last of the time also hides the
    // view.
    if (timer <= 0) {
        TutorialView->SetActive(false);
        Finish();
    }
}

void Tutorial::Describe(FieldTable& table) {
    table.Required("TutorialView", TutorialView);
    table.State("timer", timer);
}

// --- SetView

void SetView::OnEnter() {
    UIManager::Instance->ActivateView(View);
    if (Vibrate) VibrationController::Vibrate(VibrationType::ImpactLight);
    Finish();
}

void SetView::OnLeave() {
    if (VibrateOnExit) VibrationController::Vibrate(VibrationType::ImpactLight);
}

void SetView::Describe(FieldTable& table) {
    table.Required("View", View);
    table.Field("Vibrate", Vibrate);
    table.Field("VibrateOnExit", VibrateOnExit);
}

// --- ActivateCamera

void ActivateCamera::OnEnter() {
    CameraManager::Instance->ActivateCamera(CameraType);
    Finish();
}

void ActivateCamera::Describe(FieldTable& table) {
    table.Required("CameraType", CameraType);
}

// --- CameraUpdateTimer

void CameraUpdateTimer::OnEnter() {
    player = Character->Get<game::Player>();
    // `current` mirrors the mode written to the brain, so both are set together. OnFrame compares
    // with `current` alone and would not notice a mode set elsewhere.
    CameraBrain->updateMode = current = CameraUpdate::PhysicsStep;
}

void CameraUpdateTimer::OnFrame() {
    // A timeline moves the runner frame by frame.
    const CameraUpdate wanted = player->InTimeline() ? CameraUpdate::LateFrame : CameraUpdate::PhysicsStep;
    if (wanted != current) CameraBrain->updateMode = current = wanted;
}

void CameraUpdateTimer::Describe(FieldTable& table) {
    table.Required("Character", Character);
    table.Required("CameraBrain", CameraBrain);
}

// --- ActivateEnvironmentSound

void ActivateEnvironmentSound::OnEnter() {
    AudioSource& source = Owner().Add<AudioSource>();
    source.group = EffectGroup;
    const Ref<MissionData> mission = ActiveMission.Get();
    // Without a mission there is no map type to choose by, so nothing is played.
    if (!mission) return Finish();

    switch (mission->Type) {
        case MapType::Forest:
            source.clip = ForestSound;
            source.volume = kForestVolume;
            break;
        case MapType::Park:
            source.clip = ParkSound;
            source.volume = kParkVolume;
            break;
        case MapType::Snow:
        case MapType::Desert:
            source.clip = SnowySound;
            source.volume = kSnowyVolume;
            break;
        // Any map type without a case of its own gets the city sound.
        default:
            source.clip = CitySound;
            source.volume = kCityVolume;
            break;
    }
    source.Play();
    Finish();
}

void ActivateEnvironmentSound::Describe(FieldTable& table) {
    table.Field("ActiveMission", ActiveMission);
    table.Field("CitySound", CitySound);
    table.Field("ForestSound", ForestSound);
    table.Field("ParkSound", ParkSound);
    table.Field("SnowySound", SnowySound);
    table.Field("EffectGroup", EffectGroup);
}

// --- SendEventToArray

void SendEventToArray::OnEnter() {
    // Each object in the list must carry a StateMachine, because the result of the lookup is used
    // directly.
    for (const Ref<SceneObject>& object : SceneObjectsToSendEvent.Get()) {
        object->Get<StateMachine>()->SendEvent(EventToSend);
    }
    Finish();
}

void SendEventToArray::Describe(FieldTable& table) {
    table.Required("SceneObjectsToSendEvent", SceneObjectsToSendEvent);
    table.Required("EventToSend", EventToSend);
}

// --- MovePlayerToExit

void MovePlayerToExit::OnEnter() {
    player = Player->Get<game::Player>();
}

void MovePlayerToExit::OnFrame() {
    // Measured afresh each frame. The step below follows the runner's own forward direction, not
    // the line to the exit, so the runner must already face a path that passes within 0.25 m of
    // the exit point for this to finish.
    if (Distance(Player->Position(), ExitPoint->Position()) > kExitReached) {
        player->Move(Player->Forward() * Time().FrameTime());
    } else {
        Finish();
    }
}

void MovePlayerToExit::Describe(FieldTable& table) {
    table.Required("Player", Player);
    table.Required("ExitPoint", ExitPoint);
}

}  // namespace game
