/*
 * Drives the scene's components and the services through each frame, by way of lists that hold
 * references to components. A component that has become live passes through Admit twice: first it
 * waits for its start, then RunPendingStarts admits it again to the lists of the hooks it wants.
 * RunFrame calls those lists between the service phases and clears away destroyed things just
 * before the output phase. The free functions reach whichever world is current, so they throw when
 * there is none.
 */
#include "engine/scene/world.h"

namespace engine {
namespace {

World* current = nullptr;
uint64_t worldsMade = 0;

}  // namespace

Clock& Time() {
    return World::Current().clock_;
}

Journal& CurrentJournal() {
    return World::Current().journal_;
}

PointerInput& Pointer() {
    return World::Current().pointer_;
}

RandomNumbers& Random() {
    return World::Current().random_;
}

// Serials begin at 1, so the 0 in a fresh WorldLocal matches no world.
World::World(uint64_t seed) : serial_(++worldsMade), random_(seed), stage_(SceneObject::MakeStage()) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    stage_->active_ = true;
}

World::~World() {
    stage_->Retire();
    routines_ = {};
    stage_->children_.clear();
    // A service may rely on those that were there before it.
    while (!services_.empty()) {
        // Freed at the end of each pass, when its slot is already null, so its destructor cannot
        // find itself through Find.
        const std::unique_ptr<Service> last = std::move(services_.back());
        services_.pop_back();
        std::ranges::replace(serviceBySlot_, last.get(), static_cast<Service*>(nullptr));
    }
    // Cleared last, because code that runs during the teardown may still ask for the current
    // world.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::RunFrame(double realSeconds) {
    clock_.BeginFrame(realSeconds);
    RunServices(Phase::Loading);
    RunPendingStarts();
    while (clock_.BeginStep()) RunStep();

    pointer_.BeginFrame();
    RunServices(Phase::Input);
    RunHooks(Component::kFrame, &Component::OnFrame);
    routines_.ResumeInFrame();
    RunServices(Phase::Navigation);
    RunServices(Phase::Timelines);
    RunServices(Phase::Animation);
    RunServices(Phase::Tweens);
    RunHooks(Component::kLateFrame, &Component::OnLateFrame);
    RunServices(Phase::Cameras);

    // After the last hooks and before output, so that output services do not meet what was
    // destroyed earlier in the frame.
    DestroyTheDoomed();
    RunServices(Phase::Output);
}

void World::RunStep() {
    RunHooks(Component::kStep, &Component::OnStep);
    RunServices(Phase::Simulation);
    RunServices(Phase::Contacts);
    routines_.ResumeAfterStep();
    clock_.EndStep();
}

void World::ReplaceScene(std::string name, std::unique_ptr<SceneObject> stage) {
    for (const Ref<SceneObject>& object : stage_->Children()) {
        if (!object->lasting_) object->Destroy();
    }
    // The old objects go at once, not at the end of the frame, so they are gone before the new
    // ones are linked in.
    DestroyTheDoomed();

    sceneName_ = std::move(name);
    Record(EntryKind::Scene, sceneName_);

    // The whole scene is in place and active before the first of it wakes.
    const std::vector<Ref<Component>> components = stage->EveryComponent();
    for (auto& object : stage->children_) stage_->Link(std::move(object)).MarkActivity();
    for (const Ref<Component>& component : components) component->Refresh();
    sceneLoaded.Invoke();
}

Service& World::Install(size_t slot, std::unique_ptr<Service> service) {
    // New slots in between are null: slot 5 in a table of 2 makes it 6 long.
    if (slot >= serviceBySlot_.size()) serviceBySlot_.resize(slot + 1);
    // Use also fills a slot when it makes a default service, so Provide has to come before the
    // first use.
    if (serviceBySlot_[slot]) throw std::logic_error(Text(service->Label(), " was provided too late"));
    serviceBySlot_[slot] = service.get();
    return *services_.emplace_back(std::move(service));
}

// Takes note of a component that has become live.
void World::Admit(Component& component) {
    if (!component.started_) {
        pendingStarts_.push_back(component);
        return;
    }
    for (size_t hook = 0; hook < hooked_.size(); ++hook) {
        // The flag prevents a second entry for a component that went off and on again before
        // RunHooks dropped it.
        if (component.wants_[hook] && !std::exchange(component.listed_[hook], true)) {
            hooked_[hook].push_back(component);
        }
    }
}

void World::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        // Starting a component may queue others; they land in the fresh list and form the next
        // batch.
        std::vector<Ref<Component>> batch = std::exchange(pendingStarts_, {});
        std::ranges::stable_partition(batch, [](const auto& one) { return one && !one->StartsLast(); });
        for (const Ref<Component>& component : batch) {
            // The exchange comes last, so a component that takes no hooks now stays unstarted and
            // is queued again when next admitted.
            if (!component || !component->TakesHooks() || std::exchange(component->started_, true)) continue;
            Admit(*component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void World::RunHooks(Component::Hook hook, void (Component::*call)()) {
    std::vector<Ref<Component>>& list = hooked_[hook];
    // The count is fixed beforehand, so a component listed during these calls waits for the next
    // run of this hook.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Pointer();
        if (component && component->TakesHooks()) Guarded(component, [=] { (component->*call)(); });
    }
    std::erase_if(list, [hook](const Ref<Component>& component) {
        return !component || !(component->listed_[hook] = component->live_ && component->wants_[hook]);
    });
}

void World::RunServices(Phase phase) {
    // By index: a service may be the first to use another.
    for (size_t i = 0; i < services_.size(); ++i) {
        Service& service = *services_[i];
        Guarded(service, [&] { service.Run(phase); });
    }
}

void World::DestroyTheDoomed() {
    // A farewell hook may doom more.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        const auto components = std::exchange(doomedComponents_, {});
        const auto objects = std::exchange(doomedObjects_, {});
        // The whole batch is retired before any of it is freed, so what Retire calls still finds
        // the others in place.
        for (const Ref<Component>& component : components) {
            if (component) component->Retire();
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->Retire();
        }

        for (const Ref<Component>& component : components) {
            if (!component) continue;
            std::erase_if(component->Object().components_,
                          [doomed = component.Pointer()](const auto& one) { return one.get() == doomed; });
        }
        for (const Ref<SceneObject>& object : objects) {
            // Dropping the pointer that Unlink returns frees the object and what is below it,
            // hence the check on each reference.
            if (object) object->Unlink();
        }
    }
    routines_.DropEnded();
}

}  // namespace engine
