// The world: one scene, the services around it, and the frame loop that drives both.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/core/listeners.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The moments of a frame at which services run, in order. World::RunFrame shows what lies between them.
enum class Phase {
    Loading,     // before anything starts; the one safe moment to replace the scene
    Simulation,  // in each physics step, after the step hooks
    Contacts,    // in each physics step, after the simulation
    Input,       // the pointer is fresh; callbacks from outside arrive
    Navigation,  // after the frame hooks and the routines
    Timelines,   // before the animators, which apply what a timeline poses
    Animation,
    Tweens,
    Cameras,  // after the late hooks
    Output,   // the scene is final: particles, sound
};

// A part of the engine or the platform of which a world has at most one.
class Service : public Referable {
public:
    virtual void Run(Phase) {}
};

// There is one world at a time. A new one starts from nothing, so that runs and tests are independent.
class World {
public:
    explicit World(uint64_t seed);
    World(const World&) = delete;
    ~World();

    static World& Current();
    // Differs for every world of this process.
    uint64_t Serial() const { return serial_; }

    void RunFrame(double realSeconds);

    // The parent of the scene's top objects.
    SceneObject& Stage() { return *stage_; }
    const std::string& SceneName() const { return sceneName_; }
    // Destroys everything that does not last, then takes in and wakes the children of `stage`.
    // Only between frames or in the loading phase.
    void ReplaceScene(std::string name, std::unique_ptr<SceneObject> stage);
    // Called once a replacing scene has woken and been enabled, before any of it starts.
    Listeners sceneLoaded;

    // Makes an `Implementation` the world's `Interface`.
    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Provide(Args&&... args) {
        return static_cast<Implementation&>(
            Install(SlotOf<Interface>(), std::make_unique<Implementation>(std::forward<Args>(args)...)));
    }

    // Null when nothing has provided or used a T.
    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < serviceBySlot_.size() ? static_cast<T*>(serviceBySlot_[slot]) : nullptr;
    }

private:
    friend class Component;
    friend class SceneObject;
    friend Clock& Time();
    friend Journal& CurrentJournal();
    friend PointerInput& Pointer();
    friend RandomNumbers& Random();

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = slotCount_++;
        return slot;
    }

    Service& Install(size_t slot, std::unique_ptr<Service> service);
    void Admit(Component& component);
    void RunStep();
    void RunPendingStarts();
    void RunHooks(Component::Hook hook, void (Component::*call)());
    void RunServices(Phase phase);
    void DestroyTheDoomed();

    static inline size_t slotCount_ = 0;

    uint64_t serial_;
    Clock clock_;
    Journal journal_;
    PointerInput pointer_;
    RandomNumbers random_;
    RoutineScheduler routines_;

    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceBySlot_;

    std::string sceneName_;
    std::unique_ptr<SceneObject> stage_;
    std::vector<Ref<Component>> pendingStarts_;
    std::array<std::vector<Ref<Component>>, Component::kHookCount> hooked_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<SceneObject>> doomedObjects_;
};

// The current world's T. One that needs no arguments is made on first use; any other must be provided.
template <class T>
T& Use() {
    World& world = World::Current();
    if (T* service = world.Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return world.Provide<T>();
    } else {
        throw std::logic_error(Text("this world has no ", NameOfType(typeid(T))));
    }
}

// A static variable that goes back to its initial value with each new world.
template <class T>
class WorldLocal {
public:
    explicit WorldLocal(T initial = {}) : initial_(initial), value_(initial) {}

    T& operator*() {
        const uint64_t current = World::Current().Serial();
        if (std::exchange(world_, current) != current) value_ = initial_;
        return value_;
    }
    T* operator->() { return &**this; }
    operator const T&() { return **this; }
    WorldLocal& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    const T initial_;
    T value_;
    uint64_t world_ = 0;
};

}  // namespace engine
