// What reading a field may need besides its value: whose field it is, and the rest of the content.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/content/type_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Reader {
public:
    // What is left to do once everything that is being loaded has its fields.
    class Checks {
    public:
        void Run();

    private:
        friend class Reader;
        std::vector<std::pair<Location, std::function<void()>>> pending_;
    };

    // `subject` is the component or asset being read; `owner` is a component's object, and null for an asset.
    Reader(ContentObject& subject, SceneObject* owner, Checks& checks)
        : subject_(subject), owner_(owner), checks_(checks) {}

    ContentObject& Subject() const { return subject_; }
    const TypeRegistry& Types() const;

    // Sets the fields that `target` describes from a map, and calls its OnLoaded later.
    void ReadObject(ContentObject& target, const Node& fields);

    // The object nearest to the owner that has this path.
    SceneObject& FindObject(const Node& path) const;

    // Runs `check` once everything has its fields. A ContentError without a place is blamed on `node`.
    void Later(const Node& node, std::function<void()> check);

    template <class T>
    T& LoadAsset(const Node& nameOrFields) const {
        return static_cast<T&>(LoadAsset(nameOrFields, AssetKind::Of<T>()));
    }

    struct AssetKind {
        std::string_view folder;
        const std::type_info& type;
        TypeRegistry::Factory make;
        TypeRegistry::Test fits;

        template <class T>
        static AssetKind Of() {
            return {T::kFolder, typeid(T), &TypeRegistry::Make<T>, &TypeRegistry::Is<T>};
        }
    };

private:
    Asset& LoadAsset(const Node& nameOrFields, const AssetKind& kind) const;

    ContentObject& subject_;
    SceneObject* owner_;
    Checks& checks_;
};

}  // namespace engine
