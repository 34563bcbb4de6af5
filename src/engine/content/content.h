// The loader: turns the library's files into a world's scenes and assets, checking them in full on the way.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/reader.h"
#include "engine/scene/world.h"

namespace engine {

class Library;
class Template;

// A scene that is built a little in the loading phase of each frame while the current one plays on, and that
// takes the current one's place once it is built and allowed to.
class SceneLoad final : public Referable {
public:
    // Where the progress rests while a built scene waits for leave to take over.
    static constexpr float kBuiltProgress = 0.9f;

    // 0 to 1.
    float Progress() const { return progress_; }
    // The new scene is in place and awake.
    bool IsDone() const { return done_; }
    // While it is false, a built scene waits.
    bool allowSceneActivation = true;

    ~SceneLoad() override;

private:
    friend class Content;
    struct Build;

    std::string name_;
    std::unique_ptr<Build> build_;  // empty once it is done, or has failed
    float progress_ = 0;
    bool done_ = false;
};

// Everything here throws a ContentError for content that cannot be used, and then leaves the scene as it was.
class Content final : public Service {
public:
    // Both must outlive the world.
    Content(Library& library, const TypeRegistry& types) : library_(library), types_(types) {}

    Library& Files() const { return library_; }
    const TypeRegistry& Types() const { return types_; }

    // The scene's objects, not yet in the world; see World::ReplaceScene.
    std::unique_ptr<SceneObject> BuildScene(std::string_view name);
    // Builds the scene and replaces the current one. Only between frames or in the loading phase.
    void LoadScene(std::string_view name);
    // Builds the scene over the coming frames; see SceneLoad. Dropping the load calls it off. A scene that
    // content refuses is logged as an error, and its load never ends.
    std::unique_ptr<SceneLoad> StartLoading(std::string_view name);
    // The scene at that place of the list in data/build.yaml. Throws outside the list.
    std::string SceneAt(int buildIndex);
    // How many scenes that list has, the bootstrap scene included.
    int SceneCount();

    template <class T>
    T& Load(std::string_view name) {
        return static_cast<T&>(
            LoadAsset(Node::MakeScalar({}, std::string(name)), Reader::AssetKind::Of<T>()));
    }

    void Run(Phase phase) override;

private:
    friend class Reader;
    friend class Template;

    // One step of a load's building.
    void Advance(SceneLoad& load);

    std::unique_ptr<SceneObject> Build(const Blueprint& blueprint, const Pose& pose);
    void Populate(SceneObject& root, const Blueprint& blueprint);
    Asset& LoadAsset(const Node& nameOrFields, const Reader::AssetKind& kind);
    std::unique_ptr<Asset> CreateAsset(const Node& fields, const Reader::AssetKind& kind) const;
    void ReadAsset(Asset& asset, const Node& fields);

    Library& library_;
    const TypeRegistry& types_;
    std::map<std::string, std::unique_ptr<Asset>> assets_;
    std::vector<Ref<SceneLoad>> loads_;
};

}  // namespace engine
