// How each type of field is read from content and shown to a script.
//
// To give a type a form of its own, specialise Codec with
//     static void Read(T& value, const Node& node, Reader& reader);
// and, if scripts should see it,
//     static Shown Show(const T& value);
// A plain record needs no codec, only a `void Describe(FieldTable&)`.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/content/reader.h"
#include "engine/core/text.h"

namespace engine {

// A value as a script sees it. A list shows its length, and a reference its target's name or "none".
using Shown = std::variant<std::string, double, Vec3>;

template <class T>
struct Codec;

template <class T>
T ReadAs(const Node& node, Reader& reader) {
    T value{};
    Codec<T>::Read(value, node, reader);
    return value;
}

Vec2 ReadVec2(const Node& node);    // [x, y]
Vec3 ReadVec3(const Node& node);    // [x, y, z]
Color ReadColor(const Node& node);  // "#rrggbb", "#rrggbbaa", or [colour, opacity]
int ReadEnum(const Node& node, const EnumNames& names);
// A reference or an optional value that is left empty on purpose is written `none`.
bool SaysNone(const Node& node);

template <>
struct Codec<bool> {
    static void Read(bool& value, const Node& node, Reader&) { value = node.Bool(); }
    static Shown Show(bool value) { return Text(value); }
};

template <>
struct Codec<int> {
    static void Read(int& value, const Node& node, Reader&) { value = node.Int(); }
    static Shown Show(int value) { return static_cast<double>(value); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Node& node, Reader&) { value = static_cast<float>(node.Number()); }
    static Shown Show(float value) { return double{value}; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Node& node, Reader&) { value = node.Scalar(); }
    static Shown Show(const std::string& value) { return value; }
};

template <>
struct Codec<Vec2> {
    static void Read(Vec2& value, const Node& node, Reader&) { value = ReadVec2(node); }
    static Shown Show(Vec2 value) { return Vec3{value.x, value.y, 0}; }
};

template <>
struct Codec<Vec3> {
    static void Read(Vec3& value, const Node& node, Reader&) { value = ReadVec3(node); }
    static Shown Show(Vec3 value) { return value; }
};

// As Euler angles.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const Node& node, Reader&) { value = Quat::FromEuler(ReadVec3(node)); }
    static Shown Show(Quat value) { return ToEuler(value); }
};

template <>
struct Codec<Color> {
    static void Read(Color& value, const Node& node, Reader&) { value = ReadColor(node); }
    static Shown Show(Color value) { return Text(value); }
};

// The value as written, for a class that reads it later.
template <>
struct Codec<Node> {
    static void Read(Node& value, const Node& node, Reader&) { value = node; }
};

template <NamedEnum T>
struct Codec<T> {
    static void Read(T& value, const Node& node, Reader&) {
        value = static_cast<T>(ReadEnum(node, NamesOf(T{})));
    }
    static Shown Show(T value) { return Text(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        value.reset();
        if (!SaysNone(node)) Codec<T>::Read(value.emplace(), node, reader);
    }
};

// Items are read where they will stay, so a later check may keep a pointer to one.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, Reader& reader) {
        list = std::vector<T>(node.Items().size());
        for (size_t i = 0; i < list.size(); ++i) Codec<T>::Read(list[i], node.Items()[i], reader);
    }
    static Shown Show(const std::vector<T>& list) { return static_cast<double>(list.size()); }
};

template <class Key, class Value, class Order>
struct Codec<std::map<Key, Value, Order>> {
    static void Read(std::map<Key, Value, Order>& map, const Node& node, Reader& reader) {
        map.clear();
        for (const auto& [key, value] : node.Entries())
            Codec<Value>::Read(map[ReadAs<Key>(key, reader)], value, reader);
    }
};

// An object is written as its name or path, a component as that of its object, and an asset as its file's
// name.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        if (SaysNone(node)) {
            value = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            value = reader.FindObject(node);
        } else if constexpr (std::derived_from<T, Asset>) {
            value = reader.LoadAsset<T>(node);
        } else {
            value = reader.FindObject(node).template Get<T>();
            if (!value) node.FailExpecting("an object with a " + NameOfType(typeid(T)));
        }
    }

    static Shown Show(const Ref<T>& value) {
        if (!value) return "none";
        if constexpr (std::derived_from<T, Component>) {
            return value->Object().Name();
        } else {
            return value->Name();
        }
    }
};

}  // namespace engine
