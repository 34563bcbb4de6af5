// Finding, adding and copying an object's components, and converting values whose type is known only late.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/prelude.h"

namespace game {

class CastError : public std::runtime_error {
public:
    CastError(std::string_view what, const std::type_info& wanted)
        : runtime_error(Text("cannot turn ", what, " into ", NameOfType(wanted))) {}
};

namespace SceneObjectExtensions {

template <class T>
bool HasComponent(const SceneObject& go) {
    return static_cast<bool>(go.Get<T>());
}

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    const Ref<T> present = go.Get<T>();
    return present ? *present : go.Add<T>();
}

// Empty stays empty; anything that is not a T is a CastError.
template <class T>
Ref<T> CastObject(Ref<Referable> input) {
    const Ref<T> cast = input.As<T>();
    if (input && !cast) {
        const Referable& given = *input.Pointer();
        throw CastError(NameOfType(typeid(given)), typeid(T));
    }
    return cast;
}

// Converts between numbers, flags and texts, rounding to get a whole number. A text that is no number, or a
// number that does not fit, is a CastError.
template <class T, class Input>
T ConvertObject(const Input& input) {
    if constexpr (std::is_same_v<T, std::string>) {
        return Text(input);
    } else if constexpr (std::is_convertible_v<Input, std::string_view>) {
        const std::string_view text = input;
        if constexpr (std::is_same_v<T, bool>) {
            if (text == "True" || text == "true") return true;
            if (text == "False" || text == "false") return false;
        } else if (const auto number = ParseNumber(text)) {
            return ConvertObject<T>(*number);
        }
        throw CastError(text, typeid(T));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        using Limits = std::numeric_limits<T>;
        const long double whole = std::nearbyint(static_cast<long double>(input));
        if (!(whole >= Limits::min() && whole <= Limits::max())) throw CastError(Text(input), typeid(T));
        return static_cast<T>(whole);
    } else {
        return static_cast<T>(input);
    }
}

// Gives `comp` the values of `other`; it stays on its own object. Empty unless both are of one class.
template <class T>
Ref<T> GetCopyOf(Component& comp, const T& other) {
    if (typeid(comp) != typeid(other)) return {};
    return static_cast<T&>(comp) = other;
}

template <class T>
Ref<T> AddComponent(SceneObject& go, const T& toAdd) {
    return GetCopyOf(go.Add<T>(), toAdd);
}

// An interface cannot be held by a Ref, so the list is not to be kept beyond the frame.
template <class T>
void GetInterfaces(const SceneObject& objectToSearch, std::vector<T*>& resultList) {
    resultList.clear();
    for (const Ref<Component>& component : objectToSearch.GetAll<Component>()) {
        if (T* implementer = dynamic_cast<T*>(component.Pointer())) resultList.push_back(implementer);
    }
}

}  // namespace SceneObjectExtensions

}  // namespace game
