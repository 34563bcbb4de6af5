// What is kept between runs: files of typed values under text keys.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/scene/world.h"

namespace platform {

// T is bool, int or std::string.
template <class T>
struct SaveKey {
    std::string name;
    T whenMissing{};
};

class KeyValueStore {
public:
    using Value = std::variant<bool, int, std::string>;

    virtual ~KeyValueStore() = default;

    // A value of another type reads as missing, with a warning.
    template <class T>
    T Load(const SaveKey<T>& key) const {
        const std::optional<Value> value = Read(key.name);
        if (!value) return key.whenMissing;
        if (const T* typed = std::get_if<T>(&*value)) return *typed;
        engine::LogWarning("The saved \"", key.name, "\" has the wrong type; using ", key.whenMissing);
        return key.whenMissing;
    }

    template <class T>
    void Save(const SaveKey<T>& key, std::type_identity_t<T> value) {
        Write(key.name, std::move(value));
    }

    template <class T>
    bool KeyExists(const SaveKey<T>& key) const {
        return Read(key.name).has_value();
    }

    virtual std::optional<Value> Read(const std::string& key) const = 0;
    // The value is on disk when this returns. If it cannot be, an error is logged and it lasts for this run.
    virtual void Write(const std::string& key, Value value) = 0;
    // What `writes` saves reaches the disk together or not at all. Transactions may nest.
    virtual void Transaction(const std::function<void()>& writes) = 0;
};

class Storage : public engine::Service {
public:
    virtual KeyValueStore& SaveFile() = 0;
    virtual KeyValueStore& Preferences() = 0;
    // A further save file, by its name without an extension.
    virtual KeyValueStore& NamedFile(std::string_view name) = 0;
};

inline KeyValueStore& SaveFile() {
    return engine::Use<Storage>().SaveFile();
}

inline KeyValueStore& Preferences() {
    return engine::Use<Storage>().Preferences();
}

}  // namespace platform
