#include "engine/content/content.h"

#include "engine/content/library.h"
#include "engine/content/template.h"

namespace engine {
namespace {

struct UnreadComponent {
    Component& component;
    const Node& fields;
};

void ApplyProperties(SceneObject& object, const Blueprint& blueprint, const Pose& pose) {
    object.SetTag(blueprint.tag);
    object.SetLayer(blueprint.layer);
    object.SetActive(blueprint.active);
    object.SetLocalPose(pose);
}

void CreateParts(SceneObject& object, const Blueprint& blueprint, const TypeRegistry& types,
                 std::vector<UnreadComponent>& unread) {
    for (const auto& [type, fields] : blueprint.components) {
        unread.push_back({object.Attach(types.Create<Component>(type, "component")), fields});
    }
    for (const Blueprint& plan : blueprint.children) {
        SceneObject& child = object.Adopt(std::make_unique<SceneObject>(plan.name));
        ApplyProperties(child, plan, plan.pose);
        CreateParts(child, plan, types, unread);
    }
}

// The whole value as text: two assets written in place are the same asset when this is the same.
std::string Fingerprint(const Node& node) {
    if (node.IsNull()) return "~";
    if (node.IsScalar()) return Text(node.Scalar().size(), ':', node.Scalar());
    std::string text = node.IsList() ? "[" : "{";
    if (node.IsList()) {
        for (const Node& item : node.Items()) text += Fingerprint(item);
    } else {
        for (const auto& [key, value] : node.Entries()) text += Fingerprint(key) + Fingerprint(value);
    }
    return text + ';';
}

}  // namespace

std::unique_ptr<SceneObject> Content::BuildScene(std::string_view name) {
    std::unique_ptr<SceneObject> stage = SceneObject::MakeStage();
    Populate(*stage, Blueprint::OfScene(library_, Node::MakeScalar({}, std::string(name))));
    return stage;
}

void Content::LoadScene(std::string_view name) {
    World::Current().ReplaceScene(std::string(name), BuildScene(name));
}

std::unique_ptr<SceneObject> Content::Build(const Blueprint& blueprint, const Pose& pose) {
    auto object = std::make_unique<SceneObject>(blueprint.name);
    ApplyProperties(*object, blueprint, pose);
    Populate(*object, blueprint);
    return object;
}

// Every object and component exists before the first field is read, so that references may point anywhere.
void Content::Populate(SceneObject& root, const Blueprint& blueprint) {
    std::vector<UnreadComponent> unread;
    CreateParts(root, blueprint, types_, unread);
    Reader::Checks checks;
    for (const auto& [component, fields] : unread) {
        Reader(component, &component.Object(), checks).ReadObject(component, fields);
    }
    checks.Run();
}

Asset& Content::LoadAsset(const Node& nameOrFields, const Reader::AssetKind& kind) {
    const bool inPlace = nameOrFields.IsMap();
    const std::string key = inPlace ? Text(kind.type.name(), Fingerprint(nameOrFields))
                                    : Text(kind.folder, '/', nameOrFields.Scalar("an asset's name"));
    if (const auto found = assets_.find(key); found != assets_.end()) {
        if (!kind.fits(*found->second)) nameOrFields.FailExpecting("a " + NameOfType(kind.type));
        return *found->second;
    }

    Node fields = nameOrFields;
    if (!inPlace && kind.folder == Template::kFolder) {
        fields = Node::MakeMap(fields.Where(), {{Node::MakeScalar(fields.Where(), "use"), fields}});
    } else if (!inPlace) {
        fields = library_.Constants().Substitute(library_.Read(kind.folder, nameOrFields));
    }
    std::unique_ptr<Asset> created = CreateAsset(fields, kind);
    if (!kind.fits(*created)) nameOrFields.FailExpecting("a " + NameOfType(kind.type));

    // It is known before it is read, so that assets may refer to each other.
    Asset& asset = *(assets_[key] = std::move(created));
    if (!inPlace) asset.name_ = nameOrFields.Scalar();
    try {
        ReadAsset(asset, fields);
    } catch (...) {
        assets_.erase(key);
        throw;
    }
    return asset;
}

std::unique_ptr<Asset> Content::CreateAsset(const Node& fields, const Reader::AssetKind& kind) const {
    if (const Node type = fields["type"]) return types_.Create<Asset>(type, "asset type");
    std::unique_ptr<ContentObject> asset = kind.make();
    if (!asset || kind.type == typeid(Asset)) fields.Require("type");
    return std::unique_ptr<Asset>(static_cast<Asset*>(asset.release()));
}

void Content::ReadAsset(Asset& asset, const Node& fields) {
    if (auto* original = dynamic_cast<Template*>(&asset)) {
        original->blueprint_ = Blueprint::OfObject(library_, fields);
        original->prototype_ = Build(original->blueprint_, original->blueprint_.pose);
        return;
    }
    Reader::Checks checks;
    Reader(asset, nullptr, checks).ReadObject(asset, fields.Without("type"));
    checks.Run();
    asset.OnEnabled();
}

}  // namespace engine
