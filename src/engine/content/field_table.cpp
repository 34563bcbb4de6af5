#include "engine/content/field_table.h"

#include "engine/content/content.h"

namespace engine {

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
    for (const auto& [key, value] : fields.Entries()) {
        if (!Find(key.Scalar(), &Row::read)) key.FailUnknown("field", Names(&Row::read));
    }
    for (const Row& row : rows_) {
        const Node value = row.required ? fields.Require(row.name) : fields[row.name];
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

std::function<void()> FieldTable::Bind(const Node& name, const Node& argument, Reader& reader) const {
    const Row* row = Find(name.Scalar(), &Row::bind);
    if (!row) name.FailUnknown("operation", Names(&Row::bind));
    try {
        return row->bind(argument, reader);
    } catch (const ContentError& error) {
        if (error.HasLocation()) throw;
        name.Fail(Text("the argument of ", name.Scalar(), ": ", error.what()));
    }
}

void Codec<Call>::Read(Call& call, const Node& node, Reader& reader) {
    node.AllowKeys({"on", "call", "with"});
    SceneObject& object = reader.FindObject(node["on"] ? node["on"] : Node::MakeScalar(node.Where(), "."));
    const Node name = node.Require("call");
    const std::vector<std::string_view> parts = Split(name.Scalar(), '.');
    if (parts.size() > 2) name.FailExpecting("Operation or Type.Operation");

    ContentObject* target = &object;
    if (parts.size() == 2) target = FindComponent(object, parts[0]);
    if (!target) name.Fail(Text("expected \"", object.Path(), "\" to have a ", parts[0]));
    const Node operation = Node::MakeScalar(name.Where(), std::string(parts.back()));
    call = {target, FieldTable(*target).Bind(operation, node["with"], reader)};
}

void Codec<Listeners>::Read(Listeners& listeners, const Node& node, Reader& reader) {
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
