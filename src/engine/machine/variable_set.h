// The typed variables of one state machine, or the global ones that all machines share.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/field_table.h"

namespace engine {

struct StoredVariable {
    using Reference = Ref<ContentObject>;
    using Value = std::variant<bool, int, float, std::string, Vec3, Quat, Reference, std::vector<int>,
                               std::vector<Reference>>;

    std::string name;
    // As declared, and for a list that of its items: "int", "object", "any", "Animator".
    std::string type;
    Value value;

    bool IsList() const;
    // Whether whatever it may refer to is of that class. A variable of the type "any" suits every class.
    bool RefersTo(const std::type_info& wanted, TypeRegistry::Test fits) const;
    // A value of its type, as content writes it.
    Value Parse(const Node& node, Reader& reader) const;
    // For a node that names this variable where one of another type is needed.
    [[noreturn]] void FailToSuit(const Node& node) const;
};

template <>
struct Codec<StoredVariable> {
    static Shown Show(const StoredVariable& variable);
};

class VariableSet {
public:
    // Each entry is `Name: type` or `Name: {type: initial value}`.
    void Declare(const Node& declarations, Reader& reader);
    // Null when there is none of that name.
    std::shared_ptr<StoredVariable> Find(std::string_view name) const;
    std::vector<std::string_view> Names() const;
    void ShowIn(FieldTable& table) const;

private:
    std::vector<std::shared_ptr<StoredVariable>> variables_;
};

// Those of machines/globals.yaml.
const VariableSet& GlobalVariables();
const std::vector<std::string>& GlobalEvents();

// The variable that content means by a name: one of the machine that is being read, or else a global one.
std::shared_ptr<StoredVariable> ResolveVariable(const Node& name, Reader& reader);
// The name in `{var: Name}`; absent for any other value.
Node BoundName(const Node& node);

}  // namespace engine
