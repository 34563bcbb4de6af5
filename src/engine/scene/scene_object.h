// A named thing in the scene: it has a pose, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

// One bit per layer, 0 to 31.
using LayerMask = uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

enum class KeepPose { World, Local };
enum class Search { Active, All };

class SceneObject final : public ContentObject {
public:
    // An empty, active object at the top of the current scene.
    static SceneObject& Create(std::string name);

    // An object outside any scene; nothing in it wakes until it is adopted by one that is inside.
    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The names from the top of the scene down to this one, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // --- Life cycle

    // Switched on, like everything above it, and in the scene.
    bool IsActive() const { return active_; }
    // Its own switch alone.
    bool IsSwitchedOn() const { return switchedOn_; }
    void SetActive(bool active);
    // Takes effect at the end of the frame; from now on searches pass it by and its hooks are not called.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    // Moves it to the top of the scene, where scene loads leave it alone.
    void KeepAcrossScenes();

    // --- Hierarchy

    // Empty at the top of the scene.
    Ref<SceneObject> Parent() const { return parent_ && !parent_->isStage_ ? parent_ : nullptr; }
    // An empty parent is the top of the scene.
    void SetParent(Ref<SceneObject> parent, KeepPose keep = KeepPose::World);
    // Takes in an object from outside the scene, as its last child, with its local pose as it is.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(size_t index) const { return *children_.at(index); }
    // A copy of the list, so that a loop over it may rearrange them.
    std::vector<Ref<SceneObject>> Children() const;
    void SetSiblingIndex(size_t index);
    // The nearest object below this one that is named as the path's first name, and from there on likewise
    // for each further name. So a path may leave out whatever lies between.
    Ref<SceneObject> FindBelow(std::string_view path) const;
    // As FindBelow, widening the search one parent at a time. "." is this object and ".." its parent.
    Ref<SceneObject> FindNearest(std::string_view path);
    // The first active object below this one with that tag, parents before their children.
    Ref<SceneObject> FindTagged(std::string_view tag) const;
    // True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    // --- Pose, in the world unless it says local

    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Place(Vec3 position, Quat rotation);
    // Turns its forward direction towards the point; does nothing when it stands on that point.
    void LookAt(Vec3 point, Vec3 up = kUp);
    // Turns by Euler angles about its own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(local_.rotation * Quat::FromEuler(degrees)); }

    const Pose& LocalPose() const { return local_; }
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    // Puts it there at once: the move is not smoothed when drawn.
    void SetLocalPose(const Pose& pose);

    // Where to draw it. Whatever the last physics step moved is shown part of the way through that move, so
    // that 50 steps a second look smooth at any frame rate.
    Pose DrawnPose() const;
    Pose DrawnLocalPose() const;

    // --- Components. Look-ups go in component order, and give an empty reference when they find nothing.

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = Match<T>(*component)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }

    // On this object or below it, depth first.
    template <class T>
    Ref<T> GetBelow(Search search = Search::Active) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const auto& child : children_) {
            if (!child->IsSearched(search)) continue;
            if (const Ref<T> found = child->GetBelow<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllBelow(Search search = Search::Active) const {
        std::vector<Ref<T>> all;
        CollectBelow(all, search);
        return all;
    }

    // On this object or the nearest above it.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetAbove<T>();
    }

    std::string Label() const override { return Path(); }
    void Describe(FieldTable& table) override;

    // The nameless holder of a scene's top objects.
    static std::unique_ptr<SceneObject> MakeStage();

private:
    friend class World;

    template <class T>
    static T* Match(Component& component) {
        return component.IsDestroyed() ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : components_) {
            if (T* found = Match<T>(*component)) all.push_back(found);
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& all, Search search) const {
        Collect(all);
        for (const auto& child : children_) {
            if (child->IsSearched(search)) child->CollectBelow(all, search);
        }
    }

    bool IsSearched(Search search) const { return !destroyed_ && (switchedOn_ || search == Search::All); }
    // Calls `visit` for this object and all below it, parents first. It must not rearrange them.
    template <class Visit>
    void Walk(const Visit& visit);
    std::vector<Ref<Component>> EveryComponent();
    SceneObject* NearestNamed(std::string_view name) const;
    SceneObject& Link(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Unlink();
    void MarkActivity();
    void RefreshActivity();
    void MarkMoved();
    void Retire();

    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Pose local_;
    mutable Pose world_;
    mutable bool worldIsStale_ = true;

    // The local pose before the physics step that last changed it, and that step's number (0 for none).
    Vec3 positionBeforeStep_;
    Quat rotationBeforeStep_;
    uint64_t movedInStep_ = 0;
    uint64_t turnedInStep_ = 0;

    int layer_ = 0;
    bool switchedOn_ = true;
    bool active_ = false;
    bool destroyed_ = false;
    bool lasting_ = false;
    bool isStage_ = false;
};

template <class T>
Ref<T> Component::Sibling() const {
    return object_->Get<T>();
}

}  // namespace engine
