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

    template <class T>
    T& Load(std::string_view name) {
        return static_cast<T&>(
            LoadAsset(Node::MakeScalar({}, std::string(name)), Reader::AssetKind::Of<T>()));
    }

private:
    friend class Reader;
    friend class Template;

    std::unique_ptr<SceneObject> Build(const Blueprint& blueprint, const Pose& pose);
    void Populate(SceneObject& root, const Blueprint& blueprint);
    Asset& LoadAsset(const Node& nameOrFields, const Reader::AssetKind& kind);
    std::unique_ptr<Asset> CreateAsset(const Node& fields, const Reader::AssetKind& kind) const;
    void ReadAsset(Asset& asset, const Node& fields);

    Library& library_;
    const TypeRegistry& types_;
    std::map<std::string, std::unique_ptr<Asset>> assets_;
};

}  // namespace engine
