/*
 * Keeps a tree in which each object owns its children and components, and carries pose, activity
 * and destruction down through it. World poses are worked out when read and cached until something
 * at or above them changes. Local changes made within a physics step remember the earlier value,
 * so that the drawn pose can glide between the two. When activity changes or a branch is retired,
 * the flags of the whole branch are set before its components are told, so that their hooks find
 * it consistent.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/content/field_table.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Keeps what a value was before the running physics step first changed it. A change made outside a step is
// shown at once instead.
template <class T>
void RememberBeforeStep(const T& value, T& before, uint64_t& changedInStep) {
    // Changes outside a step are marked 0, which DrawnLocalPose does not take for a step. If step
    // 7 moves a value from 0 to 1 and then to 3, only the first change stores the 0, and halfway
    // to the next step 1.5 is drawn.
    const uint64_t step = Time().InStep() ? Time().StepCount() : 0;
    if (std::exchange(changedInStep, step) != step) before = value;
}

}  // namespace

// Visits a parent before its children, destroyed ones included; several callers rely on that
// order. The visitor must not add or remove children.
template <class Visit>
void SceneObject::Walk(const Visit& visit) {
    visit(*this);
    for (const auto& child : children_) child->Walk(visit);
}

SceneObject& SceneObject::Create(std::string name) {
    return World::Current().Stage().Adopt(std::make_unique<SceneObject>(std::move(name)));
}

std::unique_ptr<SceneObject> SceneObject::MakeStage() {
    auto stage = std::make_unique<SceneObject>("");
    stage->isStage_ = true;
    return stage;
}

std::string SceneObject::Path() const {
    return Parent() ? parent_->Path() + '/' + name_ : name_;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(Text("there is no layer ", layer));
    layer_ = layer;
    for (const auto& component : components_) {
        if (component->live_) component->OnRearranged();
    }
}

void SceneObject::SetActive(bool active) {
    switchedOn_ = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    Walk([](SceneObject& object) { object.destroyed_ = true; });
    World::Current().doomedObjects_.push_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    lasting_ = true;
}

void SceneObject::SetParent(Ref<SceneObject> parent, KeepPose keep) {
    SceneObject& target = parent ? *parent : World::Current().Stage();
    if (&target == parent_) return;
    if (target.IsWithin(*this)) throw std::logic_error(Text(Path(), " cannot be put under itself"));

    // Worked out while the old parent is still linked, since the world pose depends on it. Setting
    // the pose, even an unchanged one, also drops the step's memory, which was in the old parent's
    // space.
    SetLocalPose(keep == KeepPose::World ? target.WorldPose().ToLocal(WorldPose()) : local_);
    target.Link(Unlink());

    // An object that was doomed only by its old parent is saved; under a doomed parent it is lost.
    const auto& doomed = World::Current().doomedObjects_;
    Walk([&doomed](SceneObject& object) {
        // The parent's flag is already up to date here, because Walk goes downwards. Only objects
        // on which Destroy itself was called are in the doomed list; those below them merely carry
        // the flag.
        object.destroyed_ = object.parent_->destroyed_ ||
                            (object.destroyed_ && std::ranges::count(doomed, Ref<SceneObject>(object)) > 0);
        for (const auto& component : object.components_) {
            if (component->live_) component->OnRearranged();
        }
    });
    RefreshActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = Link(std::move(child));
    if (destroyed_) adopted.Walk([](SceneObject& object) { object.destroyed_ = true; });
    adopted.RefreshActivity();
    return adopted;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : children_) {
        if (!child->destroyed_) children.push_back(*child);
    }
    return children;
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent_->children_;
    // Unlink clears parent_, so it is kept here and put back. The index counts the siblings
    // without this object: in A, B, C, moving A to 1 gives B, A, C. An index past the end means
    // last.
    SceneObject* parent = parent_;
    std::unique_ptr<SceneObject> self = Unlink();
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
    parent_ = parent;
}

// Each part of the path is looked for at any depth below the one before. There is no second try:
// for "a/b", if the nearest a has no b below it, the result is empty even if another a has one.
Ref<SceneObject> SceneObject::FindBelow(std::string_view path) const {
    const size_t slash = path.find('/');
    SceneObject* first = NearestNamed(path.substr(0, slash));
    return first && slash != path.npos ? first->FindBelow(path.substr(slash + 1)) : first;
}

Ref<SceneObject> SceneObject::FindTagged(std::string_view tag) const {
    for (const std::unique_ptr<SceneObject>& child : children_) {
        if (!child->IsActive()) continue;
        if (child->HasTag(tag)) return *child;
        if (const Ref<SceneObject> found = child->FindTagged(tag)) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindNearest(std::string_view path) {
    if (path == ".") return this;
    if (path == "..") return Parent();
    if (path.starts_with("../")) return parent_ ? parent_->FindNearest(path.substr(3)) : nullptr;
    // Searches below first, then tries the object itself, then repeats from the parent, so nearer
    // branches win over farther ones.
    if (const Ref<SceneObject> below = FindBelow(path)) return below;
    if (path == name_) return this;
    return parent_ ? parent_->FindNearest(path) : nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

const Pose& SceneObject::WorldPose() const {
    // Reading also freshens every ancestor, so a fresh object never sits below a stale one.
    // MarkMoved depends on this when it stops at a stale object.
    if (std::exchange(worldIsStale_, false)) world_ = parent_ ? parent_->WorldPose().ToWorld(local_) : local_;
    return world_;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->WorldPose().ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::Place(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(Quat::Facing(direction, up));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == local_.position) return;
    RememberBeforeStep(local_.position, positionBeforeStep_, movedInStep_);
    local_.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    RememberBeforeStep(local_.rotation, rotationBeforeStep_, turnedInStep_);
    local_.rotation = Normalized(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == local_.scale) return;
    local_.scale = scale;
    MarkMoved();
}

void SceneObject::SetLocalPose(const Pose& pose) {
    local_ = pose;
    // Counts as a jump: even within a step the new pose is shown at once, not blended.
    movedInStep_ = turnedInStep_ = 0;
    MarkMoved();
}

Pose SceneObject::DrawnPose() const {
    return Parent() ? parent_->DrawnPose().ToWorld(DrawnLocalPose()) : DrawnLocalPose();
}

Pose SceneObject::DrawnLocalPose() const {
    const Clock& clock = Time();
    Pose pose = local_;
    // Before the first step the count is 0, which would match the 0 that marks changes made
    // outside a step.
    if (clock.StepCount() == 0) return pose;
    if (movedInStep_ == clock.StepCount()) {
        pose.position = Lerp(positionBeforeStep_, pose.position, clock.StepFraction());
    }
    if (turnedInStep_ == clock.StepCount()) {
        pose.rotation = Lerp(rotationBeforeStep_, pose.rotation, clock.StepFraction());
    }
    return pose;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Must be set before Refresh, which asks the object for its activity and may wake the
    // component at once.
    attached.object_ = this;
    attached.Refresh();
    return attached;
}

void SceneObject::Describe(FieldTable& table) {
    table.State("name", name_);
    table.State("active", active_);
    table.State("layer", layer_);
    table.State("scale", local_.scale);
    table.State("localPosition", local_.position);
    table.Computed("position", [this] { return Position(); });
    table.Computed("rotation", [this] { return Rotation(); });
    table.Computed("forward", [this] { return Forward(); });
    table.Computed("childCount", [this] { return static_cast<int>(Children().size()); });
    table.Operation("SetActive", this, &SceneObject::SetActive);
    table.Operation("SetLocalPosition", this, &SceneObject::SetLocalPosition);
    table.Operation("SetLocalRotation", this, &SceneObject::SetLocalRotation);
    table.Operation("Destroy", this, &SceneObject::Destroy);
}

// A separate list, so that hooks called while going through it may attach components or children
// without upsetting the loop.
std::vector<Ref<Component>> SceneObject::EveryComponent() {
    std::vector<Ref<Component>> all;
    Walk([&all](SceneObject& object) {
        for (const auto& component : object.components_) all.push_back(*component);
    });
    return all;
}

// Goes level by level, so the shallowest match wins. A destroyed child is passed over with
// everything below it.
SceneObject* SceneObject::NearestNamed(std::string_view name) const {
    std::vector<const SceneObject*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->destroyed_) continue;
            if (child->name_ == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

SceneObject& SceneObject::Link(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    child->MarkMoved();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken out before the empty slot is erased; erasing it first would delete this
    // object. The caller must keep the result for the same reason.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MarkActivity() {
    // An object's own switch survives while a parent is off: turned on below an inactive parent it
    // stays inactive, and comes back with the parent.
    Walk([](SceneObject& object) { object.active_ = object.switchedOn_ && object.parent_->active_; });
}

void SceneObject::RefreshActivity() {
    if (active_ == (switchedOn_ && parent_ && parent_->active_)) return;
    MarkActivity();
    for (const Ref<Component>& component : EveryComponent()) component->Refresh();
}

// Below a stale object everything is stale already, and has been told.
void SceneObject::MarkMoved() {
    if (std::exchange(worldIsStale_, true)) return;
    for (const auto& component : components_) {
        if (component->live_) component->OnMoved();
    }
    for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::Retire() {
    // Marked first, so that no component of the branch takes further hooks from the world while
    // the closing ones run.
    Walk([](SceneObject& object) { object.destroyed_ = true; });
    for (const Ref<Component>& component : EveryComponent()) component->Retire();
}

}  // namespace engine
