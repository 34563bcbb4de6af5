/*
 * Expands the content's description of a scene or object into a tree of blueprints, with
 * templates, variables, repeats and conditions resolved. Expand builds one object: the template it
 * uses comes first, then the entry's own keys, then its `set` overrides. Children go back through
 * AddChildren to Expand, so templates and repeats nest freely. One Expander serves a whole
 * expansion, because the count of objects and the chain of templates in use span every level.
 */
#include "engine/content/blueprint.h"

#include <cctype>

#include "engine/content/codec.h"
#include "engine/content/library.h"

namespace engine {
namespace {

constexpr int kMostObjects = 200'000;

// Besides listing the keys that an object may have, this bars them as names of template
// parameters.
const std::vector<std::string_view> kObjectKeys{"name",  "use", "at",  "turn",     "scale",  "active",
                                                "layer", "tag", "set", "children", "repeat", "if"};

// A capital first letter is what tells a component's type from a property or a parameter.
bool NamesComponent(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

bool IsObjectKey(std::string_view key) {
    return std::ranges::count(kObjectKeys, key) > 0;
}

// As SceneObject::FindBelow.
Blueprint* FindBelow(Blueprint& root, std::string_view path) {
    // Searches level by level, so the nearest match wins. For "Arm/Hand" it settles on the first
    // Arm it meets and looks for Hand only below that one. The pointer returned holds until a list
    // of children on its path changes.
    const size_t slash = path.find('/');
    std::vector<Blueprint*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (Blueprint& child : queue[next]->children) {
            if (child.name != path.substr(0, slash)) {
                queue.push_back(&child);
            } else {
                return slash == path.npos ? &child : FindBelow(child, path.substr(slash + 1));
            }
        }
    }
    return nullptr;
}

Blueprint::Component* FindComponent(Blueprint& object, std::string_view type) {
    const auto found = std::ranges::find_if(object.components,
                                            [type](const auto& one) { return one.type.Scalar() == type; });
    return found == object.components.end() ? nullptr : &*found;
}

// A list adds several components of the type. A map adds one, or changes the one that a template brought.
void MergeComponent(Blueprint& object, const Node& type, const Node& fields) {
    if (fields.IsList()) {
        for (const Node& item : fields.Items()) object.components.push_back({type, item});
    } else if (Blueprint::Component* existing = FindComponent(object, type.Scalar())) {
        for (const auto& [key, value] : fields.Entries())
            existing->fields = existing->fields.With(key, value);
    } else {
        object.components.push_back({type, fields});
    }
}

class Expander {
public:
    explicit Expander(Library& library) : library_(library) {}

    void AddChildren(Blueprint& parent, const Node& entries, const Variables& variables) {
        // The list itself may come from a variable. Otherwise it stays unsubstituted, since its
        // entries may use variables that exist only further in, such as `i`.
        const Node list = entries.IsScalar() ? variables.Substitute(entries) : entries;
        for (const Node& entry : list.Items()) {
            if (!entry.IsMap()) entry.FailExpecting("an object, such as {name: Lamp}");
            // Read with the outer variables, so a repeat cannot use its own `i`, though it can use
            // that of a repeat around it. Without the key there is one object; with 0 there are
            // none.
            const Node repeat = variables.Substitute(entry["repeat"]);
            for (int i = 0, count = repeat ? repeat.Int() : 1; i < count; ++i) {
                // Counted before the condition, so copies that `if` leaves out count too. The
                // total covers nested repeats: 1000 objects with 1000 children each would stop
                // here.
                if (++objects_ > kMostObjects)
                    entry.Fail(Text("expected at most ", kMostObjects, " objects"));
                // A fresh scope for each copy: `repeat: 3` gives `i` the values 0, 1 and 2, and
                // the condition may use it to drop single copies.
                Variables inner(&variables);
                if (repeat) inner.Define("i", Node::MakeScalar(repeat.Where(), Text(i)));
                if (entry["if"] && !inner.Substitute(entry["if"]).Bool()) continue;
                parent.children.push_back(Expand(entry, inner));
            }
        }
    }

    Blueprint Expand(const Node& entry, const Variables& variables) {
        const bool usesTemplate = static_cast<bool>(entry["use"]);
        Blueprint object = usesTemplate ? ExpandTemplate(entry, variables) : Blueprint{};
        for (const auto& [key, value] : entry.Entries()) {
            const std::string& name = key.Scalar();
            if (NamesComponent(name)) {
                // Applied over the template's components, so a map here changes just the fields it
                // names.
                MergeComponent(object, key, variables.Substitute(value));
            } else if (!SetProperty(object, name, value, variables) && !IsObjectKey(name) && !usesTemplate) {
                // With a template, an unknown key has already been checked against its parameters
                // in BindParameters.
                key.FailUnknown("key", kObjectKeys);
            }
        }
        // Overrides wait until all other keys are done, wherever `set` is written, so they can
        // also reach children that this entry adds.
        const Node overrides = entry["set"];
        for (const auto& [key, value] : overrides.Entries()) Override(object, key, value, variables);
        // An object that nothing refers to need not be named.
        if (object.name.empty())
            object.name = object.components.empty() ? "Group" : object.components[0].type.Scalar();
        return object;
    }

private:
    Blueprint ExpandTemplate(const Node& entry, const Variables& variables) {
        const Node name = variables.Substitute(entry["use"]);
        const Node& file = library_.Read("templates", name);
        const bool cycle = std::ranges::count(inUse_, name.Scalar()) > 0;
        // Pushed before the failure so that the message shows the closed chain, such as A, B, A.
        // The list holds views of the names, so each entry is popped before its node goes away.
        inUse_.push_back(name.Scalar());
        if (cycle) name.Fail("templates use each other in a cycle: " + Join(inUse_));

        for (const std::string_view key : {"repeat", "if"}) {
            if (file[key]) file[key].Fail(Text("a template is one object; \"", key, "\" belongs on a child"));
        }
        // Expand would reject `params` as an unknown key.
        Node root = file.Without("params");
        // A template without a name takes that of its file, unless it builds on another template,
        // which then supplies one. The name that a user writes still replaces either.
        if (!root["name"] && !root["use"]) root = root.With(Node::MakeScalar(name.Where(), "name"), name);
        Blueprint object = Expand(root, BindParameters(file["params"], entry, variables));
        inUse_.pop_back();
        return object;
    }

    // A parameter's default may use the parameters before it; one without a default must be given.
    Variables BindParameters(const Node& declared, const Node& entry, const Variables& outer) {
        std::vector<std::string_view> known = kObjectKeys;
        // The template sees the constants and its own parameters, not the variables at its place
        // of use. To use the `i` of a repeat around it, it must be handed over as a parameter.
        Variables bound(&library_.Constants());
        for (const auto& [key, fallback] : declared.Entries()) {
            const std::string& name = key.Scalar();
            if (NamesComponent(name) || IsObjectKey(name))
                key.Fail(Text('"', name, "\" cannot name a parameter"));
            const Node given = entry[name];
            // A template that code asks for by name has no place of use to blame, only the parameter's own.
            if (!given && fallback.IsNull()) {
                (entry.Where().file ? entry : key).Fail(Text("expected a value for \"", name, '"'));
            }
            // A given value is resolved where it was written, a default among the parameters bound
            // so far.
            bound.Define(name, given ? outer.Substitute(given) : bound.Substitute(fallback));
            known.push_back(name);
        }
        // Catches misspelt parameters, which would otherwise go unnoticed while the default took
        // effect.
        for (const auto& [key, value] : entry.Entries()) {
            if (!NamesComponent(key.Scalar()) && std::ranges::count(known, key.Scalar()) == 0) {
                key.FailUnknown("parameter", known);
            }
        }
        return bound;
    }

    // Returns false, changing nothing, for a key that is no settable property; the callers decide
    // whether that is an error.
    bool SetProperty(Blueprint& object, std::string_view key, const Node& written,
                     const Variables& variables) {
        // Substitutes only on demand, because `children` must be passed on as written: their
        // variables are resolved for each child in AddChildren.
        const auto value = [&] { return variables.Substitute(written); };
        if (key == "name") {
            object.name = value().Scalar();
        } else if (key == "at") {
            object.pose.position = ReadVec3(value());
        } else if (key == "turn") {
            object.pose.rotation = Quat::FromEuler(ReadVec3(value()));
        } else if (key == "scale") {
            // A single number scales all axes alike.
            object.pose.scale =
                value().IsScalar() ? kOne * static_cast<float>(value().Number()) : ReadVec3(value());
        } else if (key == "active") {
            object.active = value().Bool();
        } else if (key == "layer") {
            object.layer = value().Int();
            if (object.layer < 0 || object.layer >= kLayerCount)
                value().FailExpecting("a layer from 0 to 31");
        } else if (key == "tag") {
            object.tag = value().Scalar();
        } else if (key == "children") {
            AddChildren(object, written, variables);
        } else {
            return false;
        }
        return true;
    }

    // The key is Path.property, Path.Type or Path.Type.field.
    void Override(Blueprint& root, const Node& key, const Node& value, const Variables& variables) {
        // Slashes separate the objects within the path and dots the rest: "Arm/Hand.position",
        // "Arm/Hand.Light" or "Arm/Hand.Light.range". The path starts below the root, so the root
        // itself cannot be named.
        const std::vector<std::string_view> parts = Split(key.Scalar(), '.');
        if (parts.size() < 2 || parts.size() > 3)
            key.FailExpecting("Path.property, Path.Type or Path.Type.field");
        Blueprint* object = FindBelow(root, parts[0]);
        if (!object) key.Fail(Text("expected an object named \"", parts[0], "\" below \"", root.name, '"'));

        // Gives a piece of the key the place of the whole, so that errors point to the override.
        const auto part = [&](size_t index) {
            return Node::MakeScalar(key.Where(), std::string(parts[index]));
        };
        // Changing a single field needs an existing component, and takes the first of that type.
        // The form without a field may also add one.
        if (parts.size() == 3) {
            Blueprint::Component* component = FindComponent(*object, parts[1]);
            if (!component) key.Fail(Text("expected \"", parts[0], "\" to have a ", parts[1]));
            component->fields = component->fields.With(part(2), variables.Substitute(value));
        } else if (NamesComponent(parts[1])) {
            MergeComponent(*object, part(1), variables.Substitute(value));
        } else if (!SetProperty(*object, parts[1] == "position" ? "at" : parts[1], value, variables)) {
            part(1).FailUnknown("property",
                                {"name", "position", "turn", "scale", "active", "layer", "tag", "children"});
        }
    }

    Library& library_;
    std::vector<std::string_view> inUse_;
    int objects_ = 0;
};

}  // namespace

// The scene is itself a blueprint, left without a name or components, whose children are the
// scene's top objects.
Blueprint Blueprint::OfScene(Library& library, const Node& name) {
    Blueprint scene;
    Expander(library).AddChildren(scene, library.Read("scenes", name), library.Constants());
    return scene;
}

// Each call has its own Expander, so the limit on objects applies to each expansion separately.
Blueprint Blueprint::OfObject(Library& library, const Node& entry) {
    return Expander(library).Expand(entry, library.Constants());
}

}  // namespace engine
