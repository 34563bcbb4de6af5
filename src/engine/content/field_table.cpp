/*
 * Looks up what a class listed in its Describe and uses it to set fields, show values to scripts
 * or prepare calls. A row has an ability when the matching function in it is set, and the lookups
 * skip rows without the one they need. A Call finds its target while content is read, whereas a
 * DeferredCall is checked then but finds its target each time it runs.
 */
#include "engine/content/field_table.h"

#include <memory>
#include <stdexcept>

#include "engine/content/content.h"

namespace engine {

// `ability` picks one of the functions in a row, and an empty one counts as false. A field and an
// operation may therefore share a name; among rows with the same ability the first wins.
template <class Ability>
const FieldTable::Row* FieldTable::Find(std::string_view name, Ability Row::*ability) const {
    const auto found =
        std::ranges::find_if(rows_, [&](const Row& row) { return row.name == name && row.*ability; });
    return found == rows_.end() ? nullptr : &*found;
}

template <class Ability>
std::vector<std::string_view> FieldTable::Names(Ability Row::*ability) const {
    std::vector<std::string_view> names;
    for (const Row& row : rows_) {
        if (row.*ability) names.push_back(row.name);
    }
    return names;
}

void FieldTable::Read(const Node& fields, Reader& reader) const {
    // Unknown keys are refused before any field is set, so a misspelt name leaves the object as it
    // was.
    for (const auto& [key, value] : fields.Entries()) {
        if (!Find(key.Scalar(), &Row::read)) key.FailUnknown("field", Names(&Row::read));
    }
    for (const Row& row : rows_) {
        const Node value = row.required ? fields.Require(row.name) : fields[row.name];
        // A reference would accept `none` and become null, so a required field turns it down
        // before its codec sees it.
        if (row.required && SaysNone(value)) value.FailExpecting(Text("a value for \"", row.name, '"'));
        if (value && row.read) row.read(value, reader);
    }
}

std::optional<Shown> FieldTable::Show(std::string_view name) const {
    const Row* row = Find(name, &Row::show);
    return row ? std::optional(row->show()) : std::nullopt;
}

std::vector<std::string_view> FieldTable::ShownNames() const {
    return Names(&Row::show);
}

BoundOperation FieldTable::Bind(const Node& name, const Node& argument, Reader& reader) const {
    const Row* row = Find(name.Scalar(), &Row::bind);
    if (!row) name.FailUnknown("operation", Names(&Row::bind));
    try {
        return row->bind(argument, reader);
    } catch (const ContentError& error) {
        // An error that knows its place goes on unchanged; any other is reported at the
        // operation's name.
        if (error.HasLocation()) throw;
        name.Fail(Text("the argument of ", name.Scalar(), ": ", error.what()));
    }
}

namespace {

// `Type.Operation` or `Operation`: the type's name, empty for the object itself, and the operation's name.
std::pair<std::string, Node> SplitCallName(const Node& name) {
    // "Door.Open" gives "Door" and "Open", and "SetActive" gives "" and "SetActive". The new node
    // keeps the place of the whole name, so later errors still point into the content.
    const std::vector<std::string_view> parts = Split(name.Scalar(), '.');
    if (parts.size() > 2) name.FailExpecting("Operation or Type.Operation");
    const std::string type(parts.size() == 2 ? parts[0] : "");
    return {type, Node::MakeScalar(name.Where(), std::string(parts.back()))};
}

}  // namespace

void Codec<Call>::Read(Call& call, const Node& node, Reader& reader) {
    node.AllowKeys({"on", "call", "with"});
    SceneObject& object = reader.FindObject(node["on"] ? node["on"] : Node::MakeScalar(node.Where(), "."));
    const Node name = node.Require("call");
    const auto [type, operation] = SplitCallName(name);

    ContentObject* target = &object;
    if (!type.empty()) target = FindComponent(object, type);
    if (!target) name.Fail(Text("expected \"", object.Path(), "\" to have a ", type));
    // The function holds a plain pointer, so it may run only while the reference beside it is
    // still set, as Call's operator checks. The table can be a temporary, since a bound operation
    // keeps its argument but nothing of the table.
    call = {target,
            [target, run = FieldTable(*target).Bind(operation, node["with"], reader)] { run(*target); }};
}

// Checked against a new object of the type named, or for the object itself against the one being read.
DeferredCall DeferredCall::Read(const Node& name, const Node& argument, Reader& reader) {
    auto [type, operation] = SplitCallName(name);
    if (type.empty()) {
        SceneObject& object = reader.FindObject(Node::MakeScalar(name.Where(), "."));
        return {"", FieldTable(object).Bind(operation, argument, reader)};
    }
    // The sample serves only to look up the operation and read its argument, and goes away on
    // return. The operation is later given the real component.
    const auto sample = reader.Types().Create<Component>(Node::MakeScalar(name.Where(), type), "component");
    return {std::move(type), FieldTable(*sample).Bind(operation, argument, reader)};
}

void DeferredCall::operator()(SceneObject& object) const {
    ContentObject* target = &object;
    if (!type.empty()) target = FindComponent(object, type);
    if (!target) throw std::runtime_error(Text("expected \"", object.Path(), "\" to have a ", type));
    operation(*target);
}

void Codec<Listeners>::Read(Listeners& listeners, const Node& node, Reader& reader) {
    // All the calls are read before the first is added, so a faulty one adds none. Listeners
    // already there are kept.
    for (const Call& call : ReadAs<std::vector<Call>>(node, reader))
        listeners.Add(call.target, call.operation);
}

Component* FindComponent(const SceneObject& object, std::string_view typeName) {
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        if (Use<Content>().Types().IsA(*component, typeName)) return component.Pointer();
    }
    return nullptr;
}

}  // namespace engine
