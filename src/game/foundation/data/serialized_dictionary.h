// A small dictionary that keeps the order in which its keys came, and is stored as two parallel lists.
// Content writes it as a plain map, `{1: 50, 2: 75}`, or as `{keyData: [1, 2], valueData: [50, 75]}`.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/content/field_table.h"

namespace game {

template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;

    // The stored form, as of the last storing or loading.
    std::vector<K> keyData;
    std::vector<V> valueData;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Null when there is no such key.
    const V* Find(const K& key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("the dictionary has no such key");
    }

    // A key that is there already keeps its place.
    void Set(const K& key, V value) {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        if (found == entries_.end()) {
            entries_.emplace_back(key, std::move(value));
        } else {
            found->second = std::move(value);
        }
    }

    void OnBeforeStoring() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : entries_) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // The surplus of the longer list is ignored.
    void OnAfterLoading() {
        entries_.clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) Set(keyData[i], valueData[i]);
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace game

template <class K, class V>
struct engine::Codec<game::SerializedDictionary<K, V>> {
    static void Read(game::SerializedDictionary<K, V>& dictionary, const Node& node, Reader& reader) {
        std::vector<Node> keys, values;
        if (const Node keyData = node["keyData"]) {
            node.AllowKeys({"keyData", "valueData"});
            keys = keyData.Items();
            values = node.Require("valueData").Items();
        } else {
            for (const auto& [key, value] : node.Entries()) {
                keys.push_back(key);
                values.push_back(value);
            }
        }
        Codec<std::vector<K>>::Read(dictionary.keyData, Node::MakeList(node.Where(), keys), reader);
        Codec<std::vector<V>>::Read(dictionary.valueData, Node::MakeList(node.Where(), values), reader);
        dictionary.OnAfterLoading();
    }
};
