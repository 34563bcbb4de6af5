// A field that content may give a value, bind to a machine's variable with `{var: Name}`, or leave unset.
#pragma once

#include <optional>
#include <stdexcept>

#include "engine/machine/variable_set.h"

namespace engine {

// How a value of type T is kept in a variable.
template <class T>
struct Storage {
    static bool Suits(const StoredVariable& stored) { return std::holds_alternative<T>(stored.value); }
    static T Load(const StoredVariable::Value& stored) { return std::get<T>(stored); }
    static void Store(StoredVariable::Value& stored, const T& value) { std::get<T>(stored) = value; }
};

// A reference reads as empty while the variable holds something of another class.
template <class T>
struct Storage<Ref<T>> {
    using Reference = StoredVariable::Reference;

    static bool Suits(const StoredVariable& stored) {
        return std::holds_alternative<Reference>(stored.value) &&
               stored.RefersTo(typeid(T), &TypeRegistry::Is<T>);
    }
    static Ref<T> Load(const StoredVariable::Value& stored) { return std::get<Reference>(stored).As<T>(); }
    static void Store(StoredVariable::Value& stored, Ref<T> value) { std::get<Reference>(stored) = value; }
};

template <class T>
struct Storage<std::vector<Ref<T>>> {
    using References = std::vector<StoredVariable::Reference>;

    static bool Suits(const StoredVariable& stored) {
        return std::holds_alternative<References>(stored.value) &&
               stored.RefersTo(typeid(T), &TypeRegistry::Is<T>);
    }
    static std::vector<Ref<T>> Load(const StoredVariable::Value& stored) {
        std::vector<Ref<T>> list;
        for (const auto& item : std::get<References>(stored)) list.push_back(item.template As<T>());
        return list;
    }
    static void Store(StoredVariable::Value& stored, const std::vector<Ref<T>>& list) {
        std::get<References>(stored).assign(list.begin(), list.end());
    }
};

// T is bool, int, float, std::string, Vec3, Quat, a Ref to a scene object, component or asset, or a vector of
// ints or of such Refs. One that is not bound keeps a value of its own. A copy is bound to the same variable.
template <class T>
class Variable {
public:
    Variable() = default;
    // Unset, with that value.
    explicit Variable(T initial) : own_(std::move(initial)) {}

    // Nothing when the set has no variable of that name and type.
    static std::optional<Variable> Find(const VariableSet& set, std::string_view name) {
        Variable variable;
        variable.stored_ = set.Find(name);
        if (!variable.stored_ || !Storage<T>::Suits(*variable.stored_)) return std::nullopt;
        return variable;
    }

    // Throws when there is none.
    static Variable Named(const VariableSet& set, std::string_view name) {
        if (const std::optional<Variable> variable = Find(set, name)) return *variable;
        throw std::runtime_error(Text("there is no variable \"", name, "\" of the type needed"));
    }

    T Get() const { return stored_ ? Storage<T>::Load(stored_->value) : own_; }
    void Set(const T& value) {
        if (stored_) {
            Storage<T>::Store(stored_->value, value);
        } else {
            own_ = value;
        }
    }
    // For a reference: `Target->Position()`.
    T operator->() const { return Get(); }

    bool IsBound() const { return stored_ != nullptr; }
    // Bound, or given a value by content.
    bool IsSet() const { return IsBound() || isConstant_; }

private:
    friend struct Codec<Variable>;

    std::shared_ptr<StoredVariable> stored_;
    T own_{};
    bool isConstant_ = false;
};

using ObjectVariable = Variable<Ref<SceneObject>>;

// Global<int>("LevelLabel").Get()
template <class T>
Variable<T> Global(std::string_view name) {
    return Variable<T>::Named(GlobalVariables(), name);
}

template <class T>
struct Codec<Variable<T>> {
    static void Read(Variable<T>& variable, const Node& node, Reader& reader) {
        if (const Node name = BoundName(node)) {
            variable.stored_ = ResolveVariable(name, reader);
            if (!Storage<T>::Suits(*variable.stored_)) variable.stored_->FailToSuit(name);
        } else if (!SaysNone(node)) {
            Codec<T>::Read(variable.own_, node, reader);
            variable.isConstant_ = true;
        }
    }
};

}  // namespace engine
