// A piece of behaviour or data on a scene object, and the moments at which the engine calls it.
#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/content_object.h"

namespace engine {

class Markers;
class SceneObject;

class Component : public ContentObject {
public:
    SceneObject& Object() const { return *object_; }

    // The first component of that type on the same object, or an empty reference.
    template <class T>
    Ref<T> Sibling() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object: between OnEnabled and OnDisabled.
    bool IsLive() const { return live_; }

    // Takes effect at the end of the frame; from now on no look-up finds it and no hook is called.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Runs the routine's first pass at once. It ends when the object is deactivated or destroyed; disabling
    // the component does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    std::string Label() const override;
    void Describe(FieldTable& table) override;

    // Adds the drawings that show what it does while a level is made; see Markers. Only called while live.
    virtual void DrawMarkers(Markers&) const {}

protected:
    // Assigning a derived class copies its values; each side keeps its object and its place in life.
    Component& operator=(const Component&) { return *this; }

    // Once, when the object is first active, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    // Once, at the beginning of the first frame in which it is live.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    // Only if it has woken.
    virtual void OnDestroyed() {}

    // While live: the object's world pose changed, for the first time since that pose was last read.
    // It is meant for taking a note, and must not touch the scene.
    virtual void OnMoved() {}
    // While live: the object, or one above it, has a new parent; or the object is on a new layer.
    virtual void OnRearranged() {}
    // Starts after everything else that starts in the same frame, so that it finds the others ready.
    virtual bool StartsLast() const { return false; }

private:
    friend class SceneObject;
    friend class World;

    enum Hook { kStep, kFrame, kLateFrame, kHookCount };

    // Each physics step before the simulation; each frame; each frame after animation. A hook that is not
    // overridden takes itself off the world's list, so that idle components cost nothing.
    virtual void OnStep() { wants_[kStep] = false; }
    virtual void OnFrame() { wants_[kFrame] = false; }
    virtual void OnLateFrame() { wants_[kLateFrame] = false; }

    // Brings the life cycle in line with the object's activity and the enabled switch.
    void Refresh();
    void Retire();
    bool TakesHooks() const;

    SceneObject* object_ = nullptr;
    std::array<bool, kHookCount> wants_{true, true, true};
    std::array<bool, kHookCount> listed_{};
    bool enabled_ = true;
    bool woken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool hasStartedRoutines_ = false;
};

}  // namespace engine
