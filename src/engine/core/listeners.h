// A list of callbacks that may be changed while it runs.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

// A listener is an owner and one of its methods. One whose owner is gone is skipped. One added during a run
// is first called by the next run; one removed during a run is not called any more.
template <class... Args>
class ListenerList {
public:
    template <class Owner, class Class, class Result>
    void Add(Owner* owner, Result (Class::*method)(Args...)) {
        Append({owner, method, [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    // A listener without a method to name it by; it stays until its owner goes or the list is cleared.
    void Add(Ref<Referable> owner, std::function<void(Args...)> callback) {
        Append({owner, {}, std::move(callback)});
    }

    // Takes out every entry of this owner and method.
    template <class Owner, class Class, class Result>
    void Remove(Owner* owner, Result (Class::*method)(Args...)) {
        for (const auto& entry : entries_) {
            const auto* its = std::any_cast<decltype(method)>(&entry->method);
            if (entry->owner.Pointer() == owner && its && *its == method) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& entry : entries_) entry->owner = nullptr;
    }

    void Invoke(Args... args) {
        ++runs_;
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            const Entry& entry = *entries_[i];
            if (entry.owner) Guarded(entry.owner, [&] { entry.callback(args...); });
        }
        --runs_;
    }

private:
    struct Entry {
        Ref<Referable> owner;
        std::any method;
        std::function<void(Args...)> callback;
    };

    void Append(Entry entry) {
        if (runs_ == 0) std::erase_if(entries_, [](const auto& old) { return !old->owner; });
        entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    }

    std::vector<std::unique_ptr<Entry>> entries_;  // boxed: a running callback must not move
    int runs_ = 0;
};

using Listeners = ListenerList<>;

}  // namespace engine
