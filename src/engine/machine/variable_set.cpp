/*
 * Turns the variables that content declares into shared, typed storage and finds them again by
 * name. A declaration's type first picks an empty value, and the kind of that value then decides
 * how an initial value is read, shown and matched to the type that a user needs. References need
 * more care than plain values, since the declared class must be checked against scene objects,
 * components or assets. Names are looked up in the machine being read, then among the global
 * variables, which are loaded through the same code.
 */
#include "engine/machine/variable_set.h"

#include <cctype>
#include <map>

#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/machine/state_machine.h"

namespace engine {
namespace {

using Reference = StoredVariable::Reference;
using References = std::vector<Reference>;

// The kind of each value matters as much as the value, because Parse reads content by it. So
// "float" needs 0.0f: a plain 0 would make it an int.
const std::map<std::string_view, StoredVariable::Value> kBuiltInTypes{
    {"bool", false},     {"int", 0},           {"float", 0.0f},         {"text", std::string()},
    {"vector", Vec3{}},  {"rotation", Quat{}}, {"object", Reference()}, {"template", Reference()},
    {"any", Reference()}};

// The class tests here work on an instance, so one is made from the name and dropped after the
// question is answered.
std::unique_ptr<ContentObject> SampleOf(const Node& className) {
    return Use<Content>().Types().Create<ContentObject>(className, "type");
}

// Any other type is the name of a class of components or assets.
StoredVariable::Value EmptyValueOf(const Node& type) {
    const std::string& name = type.Scalar("a type");
    if (const auto found = kBuiltInTypes.find(name); found != kBuiltInTypes.end()) return found->second;
    // A lower-case word that is no built-in type, such as "flot", fails with the list of known
    // types. An empty name fails here too, since its first character reads as a null. The cast
    // keeps a negative char out of isupper, where it would be undefined.
    if (!std::isupper(static_cast<unsigned char>(name[0]))) {
        std::vector<std::string_view> known{"the name of a class"};
        for (const auto& [builtIn, value] : kBuiltInTypes) known.push_back(builtIn);
        type.FailUnknown("type", known);
    }
    // The instance is not kept: the call is there to try the class name while the declaration is
    // being read.
    SampleOf(type);
    return Reference();
}

// A list's type is that of its items with " list" after it.
StoredVariable OfType(const Node& written) {
    // "int list" gives two words, so the item type is "int". Text of three words is not taken for
    // a list and goes on whole as a type's name.
    const std::vector<std::string_view> words = Split(written.Scalar("a type"), ' ');
    const bool list = words.size() == 2 && words[1] == "list";
    // The node for the item type keeps the place of the original, so a complaint about it still
    // points into the content.
    const Node type = list ? Node::MakeScalar(written.Where(), std::string(words[0])) : written;
    StoredVariable variable{.type = type.Scalar(), .value = EmptyValueOf(type)};
    if (!list) return variable;

    // The value still holds an item's empty value here, which tells the kinds of list apart.
    // "object list" becomes a vector of references while its type stays "object"; "float list"
    // fails.
    if (variable.type == "int") {
        variable.value = std::vector<int>();
    } else if (std::holds_alternative<Reference>(variable.value)) {
        variable.value = References();
    } else {
        written.FailExpecting("a list of ints or of references");
    }
    return variable;
}

// Reads one reference, alone or as an item of a list. The words of the built-in types are dealt
// with first, so that what is left can be treated as a class name.
Reference ReadReference(const std::string& type, const Node& node, Reader& reader) {
    if (SaysNone(node)) return {};
    if (type == "object" || type == "any") return reader.FindObject(node);
    if (type == "template") return reader.LoadAsset<Template>(node);

    // A class name does not say whether content names an asset to load or an object whose
    // component is meant, so a sample decides.
    const bool isAsset = TypeRegistry::Is<Asset>(*SampleOf(Node::MakeScalar(node.Where(), type)));
    const Reference found =
        isAsset ? Reference(reader.LoadAsset<Asset>(node)) : FindComponent(reader.FindObject(node), type);
    // The asset was loaded as a plain Asset, so its class is still to be checked. The test for an
    // empty result comes first because the class check dereferences it.
    if (!found || !reader.Types().IsA(*found, type))
        node.FailExpecting((isAsset ? "a " : "an object with a ") + type);
    return found;
}

class Globals final : public Service {
public:
    Globals() {
        Library& files = Use<Content>().Files();
        const Node file =
            files.Constants().Substitute(files.Read("machines", Node::MakeScalar({}, "globals")));
        file.AllowKeys({"variables", "events"});
        // A reader needs a subject, and no machine owns the globals. ResolveVariable sees that
        // this one is not a StateMachine and looks for no local variables.
        ContentObject subject;
        Reader::Checks checks;
        Reader reader(subject, nullptr, checks);
        variables.Declare(file["variables"], reader);
        events = ReadAs<std::vector<std::string>>(file["events"], reader);
    }

    VariableSet variables;
    std::vector<std::string> events;
};

}  // namespace

// The type names just the item for a list, so the kind of value has to tell.
bool StoredVariable::IsList() const {
    return std::holds_alternative<std::vector<int>>(value) || std::holds_alternative<References>(value);
}

// For a class name the sample of the declared class is tested, not the present value, so the
// answer is the same while the variable is empty or after it has changed.
bool StoredVariable::RefersTo(const std::type_info& wanted, TypeRegistry::Test fits) const {
    if (type == "any" || wanted == typeid(ContentObject)) return true;
    if (type == "object") return wanted == typeid(SceneObject);
    if (type == "template") return wanted == typeid(Template);
    return fits(*SampleOf(Node::MakeScalar({}, type)));
}

// The present value is visited for its kind alone; its content is ignored and left as it is. The
// caller stores the result, so a failed read changes nothing.
StoredVariable::Value StoredVariable::Parse(const Node& node, Reader& reader) const {
    return std::visit(
        [&]<class T>(const T&) -> Value {
            if constexpr (std::same_as<T, Reference>) {
                return ReadReference(type, node, reader);
            } else if constexpr (std::same_as<T, References>) {
                References list;
                for (const Node& item : node.Items()) list.push_back(ReadReference(type, item, reader));
                return list;
            } else {
                return ReadAs<T>(node, reader);
            }
        },
        value);
}

void StoredVariable::FailToSuit(const Node& node) const {
    node.Fail(Text("expected a variable of the type needed here; \"", name, "\" is of the type ", type,
                   IsList() ? " list" : ""));
}

// A component is shown by the name of its object and an asset by its own name. What is neither, an
// empty reference included, is shown as a reference to a scene object.
Shown Codec<StoredVariable>::Show(const StoredVariable& variable) {
    return std::visit(
        []<class T>(const T& value) -> Shown {
            if constexpr (!std::same_as<T, Reference>) {
                return Codec<T>::Show(value);
            } else if (const auto component = value.template As<Component>()) {
                return component->Object().Name();
            } else if (const auto asset = value.template As<Asset>()) {
                return asset->Name();
            } else {
                return Codec<Ref<SceneObject>>::Show(value.template As<SceneObject>());
            }
        },
        variable.value);
}

void VariableSet::Declare(const Node& declarations, Reader& reader) {
    for (const auto& [name, declaration] : declarations.Entries()) {
        const bool hasValue = declaration.IsMap();
        // `{int: 3}` has the type as its key and 3 as its value. An empty map or one with two
        // entries leaves the type in doubt and fails.
        if (hasValue && declaration.Entries().size() != 1) declaration.FailExpecting("{type: value}");
        StoredVariable variable = OfType(hasValue ? declaration.Entries()[0].key : declaration);
        variable.name = name.Scalar();
        // OfType must have set the kind of value before this, since Parse goes by it.
        if (hasValue) variable.value = variable.Parse(declaration.Entries()[0].value, reader);
        // Each variable has an allocation of its own, so whoever has found one keeps the same
        // storage when the vector grows.
        variables_.push_back(std::make_shared<StoredVariable>(std::move(variable)));
    }
}

// Searches in order of declaration and shares ownership of the first match.
std::shared_ptr<StoredVariable> VariableSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(variables_, name, &StoredVariable::name);
    return found == variables_.end() ? nullptr : *found;
}

// The views point into the variables' own names and must not outlive them.
std::vector<std::string_view> VariableSet::Names() const {
    std::vector<std::string_view> names;
    for (const auto& variable : variables_) names.push_back(variable->name);
    return names;
}

void VariableSet::ShowIn(FieldTable& table) const {
    for (const auto& variable : variables_) table.State(variable->name, *variable);
}

const VariableSet& GlobalVariables() {
    return Use<Globals>().variables;
}

const std::vector<std::string>& GlobalEvents() {
    return Use<Globals>().events;
}

std::shared_ptr<StoredVariable> ResolveVariable(const Node& name, Reader& reader) {
    const auto* machine = dynamic_cast<const StateMachine*>(&reader.Subject());
    std::vector<std::string_view> known;
    // The machine's set comes first, so a local variable hides a global one of the same name.
    // Names from both sets are gathered for the message in case neither has it.
    for (const VariableSet* set : {machine ? &machine->LocalVariables() : nullptr, &GlobalVariables()}) {
        if (!set) continue;
        if (auto variable = set->Find(name.Scalar("a variable's name"))) return variable;
        std::ranges::copy(set->Names(), std::back_inserter(known));
    }
    name.FailUnknown("variable", known);
}

Node BoundName(const Node& node) {
    // A map without "var" is left alone, since it may be a value that its own codec reads. Once
    // "var" is there, a further key is an error.
    if (!node.IsMap() || !node["var"]) return {};
    node.AllowKeys({"var"});
    return node["var"];
}

}  // namespace engine
