// The classes that content may name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/node.h"
#include "engine/scene/content_object.h"

namespace engine {

class TypeRegistry {
public:
    // Registers each under its class name. An abstract class can be looked up but not created.
    template <class... T>
    void Add() {
        (types_.emplace(NameOfType(typeid(T)), Type{&Make<T>, &Is<T>}), ...);
    }

    // `what` says in a word what was expected, for the error: "component", "action".
    template <class Base>
    std::unique_ptr<Base> Create(const Node& name, std::string_view what) const {
        return std::unique_ptr<Base>(static_cast<Base*>(Create(name, what, &Is<Base>).release()));
    }

    // Whether `object` is of the named class or of one derived from it.
    bool IsA(const ContentObject& object, std::string_view typeName) const;

    using Factory = std::unique_ptr<ContentObject> (*)();
    using Test = bool (*)(const ContentObject&);

    // Null for a class that cannot be created.
    template <class T>
    static std::unique_ptr<ContentObject> Make() {
        if constexpr (std::is_default_constructible_v<T>) return std::make_unique<T>();
        return nullptr;
    }

    template <class T>
    static bool Is([[maybe_unused]] const ContentObject& object) {
        if constexpr (std::is_same_v<T, ContentObject>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&object) != nullptr;
        }
    }

    std::unique_ptr<ContentObject> Create(const Node& name, std::string_view what, Test fits) const;

private:
    struct Type {
        Factory make;
        Test is;
    };

    std::map<std::string, Type, std::less<>> types_;
};

}  // namespace engine
