/*
 * Builds scenes and assets from blueprints and nodes in a fixed order: first the objects and
 * components, then their fields, then the checks that reading gathered. A scene can go through
 * this in one call, or a step per frame, driven by Run in the loading phase. Assets are made on
 * first request and kept in one map, so later requests for the same name or the same written value
 * get the same object. A template is an asset too, but holds a blueprint and a prototype object
 * built from it.
 */
#include "engine/content/content.h"

#include <span>

#include "engine/content/field_table.h"
#include "engine/content/library.h"
#include "engine/content/template.h"

namespace engine {
namespace {

// Enough to keep a frame short, few enough that a level loads over several frames.
constexpr size_t kComponentsReadPerFrame = 64;

// A component whose fields are still to be read. Both members are references, so the object tree
// and the blueprint must stay alive and unchanged until reading is over.
struct UnreadComponent {
    Component& component;
    const Node& fields;
};

// data/build.yaml: the scenes by their place in the build.
struct BuildSettings final : Asset {
    std::vector<std::string> scenes;

    void Describe(FieldTable& table) override { table.Required("scenes", scenes); }
};

void ApplyProperties(SceneObject& object, const Blueprint& blueprint, const Pose& pose) {
    object.SetTag(blueprint.tag);
    object.SetLayer(blueprint.layer);
    object.SetActive(blueprint.active);
    object.SetLocalPose(pose);
}

// Works down the tree, adding an object's own components before those of its children, and
// `unread` keeps that order for ReadFields. The root's name, tag, layer and pose are left to the
// caller, since a scene's stage has none from the blueprint.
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
    // The length in front keeps neighbouring texts apart: the list [ab, c] gives "[2:ab1:c;" and
    // [a, bc] gives "[1:a2:bc;". Without it both would run together as "abc".
    if (node.IsScalar()) return Text(node.Scalar().size(), ':', node.Scalar());
    std::string text = node.IsList() ? "[" : "{";
    if (node.IsList()) {
        for (const Node& item : node.Items()) text += Fingerprint(item);
    } else {
        for (const auto& [key, value] : node.Entries()) text += Fingerprint(key) + Fingerprint(value);
    }
    return text + ';';
}

// Each component gets a reader of its own, tied to its object, but all of them add to the same
// checks. The caller runs those once every component has been read.
void ReadFields(std::span<const UnreadComponent> unread, Reader::Checks& checks) {
    for (const auto& [component, fields] : unread) {
        Reader(component, &component.Object(), checks).ReadObject(component, fields);
    }
}

}  // namespace

// A load's building: the blueprint, then every object and component, then their fields a share at a time,
// then the checks. Each is a step of its own.
struct SceneLoad::Build {
    // `unread` points into this blueprint and into the stage, so the three are kept together from
    // the first step to the last.
    Blueprint blueprint;
    std::unique_ptr<SceneObject> stage = SceneObject::MakeStage();
    std::vector<UnreadComponent> unread;
    size_t read = 0;
    Reader::Checks checks;
    int steps = 0;
    bool built = false;
};

// Defined here because destroying `build_` needs the complete Build, which the header only
// declares.
SceneLoad::~SceneLoad() = default;

std::unique_ptr<SceneObject> Content::BuildScene(std::string_view name) {
    std::unique_ptr<SceneObject> stage = SceneObject::MakeStage();
    Populate(*stage, Blueprint::OfScene(library_, Node::MakeScalar({}, std::string(name))));
    return stage;
}

void Content::LoadScene(std::string_view name) {
    // The new scene is built completely before ReplaceScene is called, so an error on the way
    // leaves the current scene untouched.
    World::Current().ReplaceScene(std::string(name), BuildScene(name));
}

std::unique_ptr<SceneLoad> Content::StartLoading(std::string_view name) {
    auto load = std::make_unique<SceneLoad>();
    load->name_ = name;
    load->build_ = std::make_unique<SceneLoad::Build>();
    // Only a reference is kept; the caller owns the load. Nothing is read yet, so even an unknown
    // scene name comes to light in the first step, where Run logs it instead of throwing here.
    loads_.emplace_back(*load);
    return load;
}

std::string Content::SceneAt(int buildIndex) {
    const std::vector<std::string>& scenes = Load<BuildSettings>("build").scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw std::out_of_range(Text("the build has no scene ", buildIndex));
    }
    return scenes[static_cast<size_t>(buildIndex)];
}

int Content::SceneCount() {
    return static_cast<int>(Load<BuildSettings>("build").scenes.size());
}

void Content::Run(Phase phase) {
    if (phase != Phase::Loading) return;
    // By index: a scene that wakes may start another load.
    for (size_t i = 0; i < loads_.size(); ++i) {
        // A copy, because a load started during this pass may make the vector move its elements.
        // The reference is null once the owner has dropped the load.
        const Ref<SceneLoad> load = loads_[i];
        if (!load || !load->build_) continue;
        if (!load->build_->built) {
            try {
                Advance(*load);
            } catch (const ContentError& error) {
                LogError("The scene \"", load->name_, "\" cannot be loaded: ", error.what());
                // Without its build the load is taken off the list below, and IsDone stays false.
                load->build_.reset();
            }
        } else if (load->allowSceneActivation) {
            // The load may be gone with the old scene, so it is told first.
            std::unique_ptr<SceneObject> stage = std::move(load->build_->stage);
            std::string name = load->name_;
            load->build_.reset();
            load->progress_ = 1;
            load->done_ = true;
            World::Current().ReplaceScene(std::move(name), std::move(stage));
        }
    }
    std::erase_if(loads_, [](const Ref<SceneLoad>& load) { return !load || !load->build_; });
}

void Content::Advance(SceneLoad& load) {
    SceneLoad::Build& build = *load.build_;
    // One step per call: the first creates everything, the next ones read up to 64 components
    // each, and the last runs the checks. Run puts the scene in place in a later loading phase at
    // the earliest.
    if (build.steps == 0) {
        build.blueprint = Blueprint::OfScene(library_, Node::MakeScalar({}, load.name_));
        CreateParts(*build.stage, build.blueprint, types_, build.unread);
    } else if (build.read < build.unread.size()) {
        const size_t count = std::min(kComponentsReadPerFrame, build.unread.size() - build.read);
        ReadFields(std::span(build.unread).subspan(build.read, count), build.checks);
        build.read += count;
    } else {
        build.checks.Run();
        build.built = true;
    }
    ++build.steps;
    // Rounded up, plus one step for creating and one for checking. With 130 components there are
    // (130 + 63) / 64 = 3 reading steps and 5 in all, so the progress goes up by 0.18 a step and
    // ends at 0.9.
    const size_t readingSteps = (build.unread.size() + kComponentsReadPerFrame - 1) / kComponentsReadPerFrame;
    load.progress_ =
        SceneLoad::kBuiltProgress * static_cast<float>(build.steps) / static_cast<float>(readingSteps + 2);
}

// The pose is passed separately, so that an object can be built somewhere other than where its
// blueprint puts it.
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
    ReadFields(unread, checks);
    checks.Run();
}

Asset& Content::LoadAsset(const Node& nameOrFields, const Reader::AssetKind& kind) {
    const bool inPlace = nameOrFields.IsMap();
    // A value written in place is known by its type and whole content, so {a: 1} ends in
    // "{1:a1:1;". A named one is known by folder and name alone, so the class has to be checked
    // again when it is found.
    const std::string key = inPlace ? Text(kind.type.name(), Fingerprint(nameOrFields))
                                    : Text(kind.folder, '/', nameOrFields.Scalar("an asset's name"));
    if (const auto found = assets_.find(key); found != assets_.end()) {
        if (!kind.fits(*found->second)) nameOrFields.FailExpecting("a " + NameOfType(kind.type));
        return *found->second;
    }

    Node fields = nameOrFields;
    if (!inPlace && kind.folder == Template::kFolder) {
        // A template's name becomes the object {use: name}, which ReadAsset hands to
        // Blueprint::OfObject. Other named assets are read from their file here, with the
        // constants filled in.
        fields = Node::MakeMap(fields.Where(), {{Node::MakeScalar(fields.Where(), "use"), fields}});
    } else if (!inPlace) {
        fields = library_.Constants().Substitute(library_.Read(kind.folder, nameOrFields));
    }
    std::unique_ptr<Asset> created = CreateAsset(fields, kind);
    if (!kind.fits(*created)) {
        // Code that asks by name gives no place to blame, and then the file's type is at fault.
        const Node type = fields["type"];
        (nameOrFields.Where().file || !type ? nameOrFields : type)
            .FailExpecting("a " + NameOfType(kind.type));
    }

    // It is known before it is read, so that assets may refer to each other.
    Asset& asset = *(assets_[key] = std::move(created));
    if (!inPlace) asset.name_ = nameOrFields.Scalar();
    try {
        ReadAsset(asset, fields);
    } catch (...) {
        // Otherwise the next request would find a half-read asset and take it for a finished one.
        assets_.erase(key);
        throw;
    }
    return asset;
}

std::unique_ptr<Asset> Content::CreateAsset(const Node& fields, const Reader::AssetKind& kind) const {
    if (const Node type = fields["type"]) return types_.Create<Asset>(type, "asset type");
    std::unique_ptr<ContentObject> asset = kind.make();
    // With no type written, the kind makes its own class. If it cannot, or if just an Asset was
    // asked for, the type has to come from content, and Require reports that it is missing.
    if (!asset || kind.type == typeid(Asset)) fields.Require("type");
    return std::unique_ptr<Asset>(static_cast<Asset*>(asset.release()));
}

void Content::ReadAsset(Asset& asset, const Node& fields) {
    if (auto* original = dynamic_cast<Template*>(&asset)) {
        // The prototype is built from the stored blueprint, so that comes first. A template has no
        // fields of its own to read and leaves before OnEnabled.
        original->blueprint_ = Blueprint::OfObject(library_, fields);
        original->prototype_ = Build(original->blueprint_, original->blueprint_.pose);
        return;
    }
    Reader::Checks checks;
    // There is no object for this reader to belong to. The type has already chosen the class, so
    // it is taken out before the fields are read, and OnEnabled waits until the checks have
    // passed.
    Reader(asset, nullptr, checks).ReadObject(asset, fields.Without("type"));
    checks.Run();
    asset.OnEnabled();
}

}  // namespace engine
