// What a class offers to content and to scripts, listed once in its Describe:
//
//     void Door::Describe(FieldTable& table) {
//         Component::Describe(table);
//         table.Required("hinge", hinge);
//         table.Field("speed", speed);
//         table.State("isOpen", isOpen);
//         table.Operation("Open", this, &Door::Open);
//     }
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/codec.h"
#include "engine/core/listeners.h"

namespace engine {

// An operation that content named, with its argument, for the object that it is given.
using BoundOperation = std::function<void(ContentObject&)>;

// A table points into the object that filled it, and is made for the moment. Names are not copied.
class FieldTable {
public:
    template <class Described>
    explicit FieldTable(Described& described) {
        described.Describe(*this);
    }

    // Content may set it; it keeps its initial value otherwise.
    template <class T>
    void Field(std::string_view name, T& value) {
        Row& row = rows_.emplace_back(Row{name, &value, &typeid(T)});
        row.read = [&value](const Node& node, Reader& reader) { Codec<T>::Read(value, node, reader); };
        if constexpr (requires { Codec<T>::Show(value); })
            row.show = [&value] { return Codec<T>::Show(value); };
    }

    // Content must set it.
    template <class T>
    void Required(std::string_view name, T& value) {
        Field(name, value);
        rows_.back().required = true;
    }

    // Content may set it, and `read(node, reader)` does the reading.
    void Custom(std::string_view name, std::function<void(const Node&, Reader&)> read) {
        rows_.push_back({.name = name, .read = std::move(read)});
    }

    // Scripts may look at it.
    template <class T>
    void State(std::string_view name, const T& value) {
        Computed(name, [&value]() -> const T& { return value; });
    }

    template <class Getter>
    void Computed(std::string_view name, Getter get) {
        rows_.push_back(
            {.name = name, .show = [get] { return Codec<std::decay_t<decltype(get())>>::Show(get()); }});
    }

    // Content may call it, from a listener list, a machine or an animation event.
    template <class Self, class Class, class Result>
    void Operation(std::string_view name, Self*, Result (Class::*method)()) {
        rows_.push_back({.name = name, .bind = [=](const Node& argument, Reader&) -> BoundOperation {
                             if (argument) argument.FailExpecting("no argument");
                             return [=](ContentObject& self) { (static_cast<Self&>(self).*method)(); };
                         }});
    }

    template <class Self, class Class, class Result, class Argument>
    void Operation(std::string_view name, Self*, Result (Class::*method)(Argument)) {
        rows_.push_back({.name = name, .bind = [=](const Node& argument, Reader& reader) -> BoundOperation {
                             return [=, value = ReadAs<std::decay_t<Argument>>(argument, reader)](
                                        ContentObject& self) { (static_cast<Self&>(self).*method)(value); };
                         }});
    }

    // --- For those who use a table

    // Sets the fields from a map, in the table's order.
    void Read(const Node& fields, Reader& reader) const;
    // Nothing when there is no such name.
    std::optional<Shown> Show(std::string_view name) const;
    std::vector<std::string_view> ShownNames() const;
    // The operation with its argument read, to run on the described object or on any other of its class.
    BoundOperation Bind(const Node& name, const Node& argument, Reader& reader) const;

    // A field's address, for animating it; null unless there is one of that name and type.
    template <class T>
    T* Address(std::string_view name) const {
        for (const Row& row : rows_) {
            if (row.name == name && row.type && *row.type == typeid(T)) return static_cast<T*>(row.address);
        }
        return nullptr;
    }

private:
    struct Row {
        std::string_view name;
        void* address = nullptr;
        const std::type_info* type = nullptr;
        bool required = false;
        std::function<void(const Node&, Reader&)> read;
        std::function<Shown()> show;
        std::function<BoundOperation(const Node&, Reader&)> bind;
    };

    // Among the rows that have that ability.
    template <class Ability>
    const Row* Find(std::string_view name, Ability Row::*ability) const;
    template <class Ability>
    std::vector<std::string_view> Names(Ability Row::*ability) const;

    std::vector<Row> rows_;
};

// A plain record is a map of its fields.
template <class T>
requires requires(T record, FieldTable& table) {
    record.Describe(table);
}
struct Codec<T> {
    static void Read(T& record, const Node& node, Reader& reader) { FieldTable(record).Read(node, reader); }
};

// One call that content asks for: `{on: Door, call: Door.Open}` or `{on: Lamp, call: SetActive, with:
// false}`. Without `on` it is the object that it is written on.
struct Call {
    Ref<Referable> target;
    std::function<void()> operation;

    // Does nothing once the target is gone.
    void operator()() const {
        if (target) operation();
    }
};

template <>
struct Codec<Call> {
    static void Read(Call& call, const Node& node, Reader& reader);
};

// A call whose object is known only when it runs, such as the one that a machine's variable holds at that
// moment: `Type.Operation` runs on the object's first component of that type, `Operation` on the object
// itself. The type, the operation and the argument are checked as it is read.
struct DeferredCall {
    std::string type;  // empty for the object itself
    BoundOperation operation;

    // `name` is `call`, and `argument` is `with`.
    static DeferredCall Read(const Node& name, const Node& argument, Reader& reader);
    // Throws when the object has no component of the type.
    void operator()(SceneObject& object) const;
};

// A list of calls.
template <>
struct Codec<Listeners> {
    static void Read(Listeners& listeners, const Node& node, Reader& reader);
};

// The first component of `object` whose class, or a base of it, is registered under that name; or null.
Component* FindComponent(const SceneObject& object, std::string_view typeName);

}  // namespace engine
