// Small operations on lists and arrays: finding, folding, visiting with an index, pooling copies of a
// template, and random picks. All random numbers come from the world's generator, so a seeded run repeats.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Template;
}

namespace game {

namespace ListExtensions {

inline RandomNumbers& rng() {
    return Random();
}

// Passes each element through the selector before the action sees it: ForEach(dogs, Select(&Dog::Name), ...).
template <class Selector>
struct Selected {
    Selector selector;
};

template <class Selector>
Selected<Selector> Select(Selector selector) {
    return {std::move(selector)};
}

namespace detail {

// Gives the action the element's index when it takes one, then the extra arguments.
template <class Action, class Item, class... Extra>
void Call(Action& action, Item&& item, size_t index, const Extra&... extra) {
    if constexpr (std::is_invocable_v<Action&, Item, int, const Extra&...>) {
        action(std::forward<Item>(item), static_cast<int>(index), extra...);
    } else {
        action(std::forward<Item>(item), extra...);
    }
}

SceneObject& Instantiate(const Template& source, Vec3 position, Quat quaternion);

}  // namespace detail

// In index order; none when nothing matches.
template <class T, class Func>
std::optional<T> First(const std::vector<T>& list, Func func) {
    for (const T& item : list) {
        if (func(item)) return item;
    }
    return std::nullopt;
}

// Mind the sense: true when NO element matches, so true for an empty list.
template <class T, class Func>
bool Some(const std::vector<T>& list, Func func) {
    return !First(list, func).has_value();
}

// Whether it was added.
template <class T>
bool AddIfNotExists(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(item);
    return true;
}

template <class T>
std::vector<T>& ChainableAdd(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return list;
}

// action(element), or action(element, index), each followed by up to three extra arguments.
template <class T, class Action, class... Extra>
void ForEach(const std::vector<T>& list, Action action, const Extra&... extra) {
    static_assert(sizeof...(Extra) <= 3, "up to three extra arguments");
    for (size_t i = 0; i < list.size(); ++i) detail::Call(action, list[i], i, extra...);
}

template <class T, class Selector, class Action, class... Extra>
void ForEach(const std::vector<T>& list, Selected<Selector> select, Action action, const Extra&... extra) {
    static_assert(sizeof...(Extra) <= 3, "up to three extra arguments");
    for (size_t i = 0; i < list.size(); ++i) detail::Call(action, select.selector(list[i]), i, extra...);
}

// Folds the reducer over getValue of each element that skip does not reject (skip answers true to leave
// one out).
template <class T, class V>
V Reduce(const std::vector<T>& list, std::type_identity_t<std::function<V(V, V)>> reducer,
         std::type_identity_t<std::function<V(const T&)>> getValue, V initialValue,
         std::type_identity_t<std::function<bool(const T&)>> skip = {}) {
    V value = std::move(initialValue);
    for (const T& item : list) {
        if (!skip || !skip(item)) value = reducer(std::move(value), getValue(item));
    }
    return value;
}

template <class T, class V, class A>
V Reduce(const std::vector<T>& list, std::type_identity_t<std::function<V(V, V, A)>> reducer,
         std::type_identity_t<std::function<V(const T&)>> getValue, V initialValue, A reducerArg1,
         std::type_identity_t<std::function<bool(const T&)>> skip = {}) {
    V value = std::move(initialValue);
    for (const T& item : list) {
        if (!skip || !skip(item)) value = reducer(std::move(value), getValue(item), reducerArg1);
    }
    return value;
}

inline float ReturnMaxFloat(float acc, float cur) {
    return std::max(acc, cur);
}
inline float ReturnMinFloat(float acc, float cur) {
    return std::min(acc, cur);
}

// A pool: the first element that meets the condition, placed at that pose; or else a new copy of the template
// there, added to the list.
SceneObject& GetOrInstantiate(std::vector<Ref<SceneObject>>& list, const Template& source, Vec3 position,
                              Quat quaternion, const std::function<bool(const SceneObject&)>& condition);
SceneObject& InstantiateAndAdd(std::vector<Ref<SceneObject>>& list, const Template& source, Vec3 position,
                               Quat quaternion);

// The same for a pool of components: a new copy's T is added.
template <class T>
T& GetOrInstantiate(std::vector<Ref<T>>& list, const Template& source, Vec3 position, Quat quaternion,
                    const std::type_identity_t<std::function<bool(const T&)>>& condition) {
    for (const Ref<T>& item : list) {
        if (!item || !condition(*item)) continue;
        item->Object().Place(position, quaternion);
        return *item;
    }
    T& added = *detail::Instantiate(source, position, quaternion).template Get<T>();
    list.push_back(added);
    return added;
}

// Every order equally likely.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1; --n) {
        const size_t k = static_cast<size_t>(rng().Int(0, static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

}  // namespace ListExtensions

namespace ArrayExtensions {

// None for an empty array.
template <class T>
std::optional<T> GetRandom(const std::vector<T>& array) {
    if (array.empty()) return std::nullopt;
    return array[static_cast<size_t>(Random().Int(0, static_cast<int>(array.size())))];
}

// The count of elements before the first match: all of them when none matches.
template <class T, class Predicate>
int FindIndex(const std::vector<T>& items, Predicate predicate) {
    return static_cast<int>(std::ranges::find_if(items, predicate) - items.begin());
}

// The first match's index, or -1.
template <class T, class Predicate>
int IndexOf(const std::vector<T>& list, Predicate condition) {
    const int index = FindIndex(list, condition);
    return index == static_cast<int>(list.size()) ? -1 : index;
}

}  // namespace ArrayExtensions

}  // namespace game
