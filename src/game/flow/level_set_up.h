// The small actions of a level's set-up and play: views, cameras, ambience, the tutorial, help after repeated
// tries, the pointer to the next waypoint, and the walk out of the level after a win.
#pragma once

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/machine/action.h"
#include "game/foundation/camera_manager.h"
#include "game/foundation/ui_manager.h"
#include "game/prelude.h"

namespace engine {
class AudioClip;
class Camera;
class MixerGroup;
class Rectangle;
}  // namespace engine

namespace game {

class MissionData;
class Player;
class Trigger;

// Points at the waypoint trigger from the edge of the screen, or from above it, until the runner has been
// through it; then it sends `NextEvent` every frame until its state is left.
class SetWaypoint final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    Ref<SceneObject> Indicator;  // with the pointer's rectangle
    ObjectVariable Trigger;
    Ref<SceneObject> Canvas;  // read by nothing
    MachineEvent NextEvent;

    Ref<game::Trigger> item;
    Ref<Rectangle> myPointer;
    Ref<Camera> myCam;
    Quat rot;  // pointing down, inside the screen
};

// The number of waypoints that the runner has passed.
class SetLastWaypointIndex final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<int> LastWaypoint;  // written
};

// Brings out the level's help from the third entry in a row with one level number on.
class CheckPlayerHelp final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<int> Level;
    int level = 0;  // the last level number seen
    int count = 0;  // entries with it since
};

// Shows the tutorial for five seconds, once per device.
class Tutorial final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    Ref<SceneObject> TutorialView;
    bool tutorialPlayed = false;  // read by nothing
    float timer = 0;              // seconds
};

class SetView final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;

    game::View View = game::View::Game;
    bool Vibrate = false;
    bool VibrateOnExit = false;
};

class ActivateCamera final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    game::CameraType CameraType = game::CameraType::Normal;
};

// Moves the camera with each frame while the runner plays a timeline, and with each physics step otherwise.
class CameraUpdateTimer final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    ObjectVariable Character;
    Ref<engine::CameraBrain> CameraBrain;

    Ref<game::Player> player;
    CameraUpdate current = CameraUpdate::PhysicsStep;
};

// Plays the ambience of the level's surroundings from a new source on the machine's own object.
class ActivateEnvironmentSound final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<Ref<MissionData>> ActiveMission;
    Ref<AudioClip> CitySound;
    Ref<AudioClip> ForestSound;
    Ref<AudioClip> ParkSound;
    Ref<AudioClip> SnowySound;
    Ref<MixerGroup> EffectGroup;
};

// Sends one event to the machine of each object, in order.
class SendEventToArray final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<std::vector<Ref<SceneObject>>> SceneObjectsToSendEvent;
    std::string EventToSend;
};

// Only finishes: the level bar fills itself.
class SetLevelProgressBar final : public Action {
private:
    void OnEnter() override { Finish(); }
};

// Walks the runner on to the exit point after a win, and finishes there.
class MovePlayerToExit final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    ObjectVariable Player;
    ObjectVariable ExitPoint;

    Ref<game::Player> player;
};

}  // namespace game
