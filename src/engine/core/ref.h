// Safe references. Whatever outlives a call holds a Ref, which tests as empty once its target is gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// The base of everything that a Ref can point at.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    virtual ~Referable();

    // How error messages name this thing.
    virtual std::string Label() const;

protected:
    // Assigning a derived class copies its values; each side keeps its identity.
    Referable& operator=(const Referable&) { return *this; }

private:
    template <class>
    friend class Ref;

    // A slot's generation moves on when its holder dies, which empties every Ref made before.
    static inline std::vector<uint32_t> generations_;
    uint32_t slot_;
};

// Thrown by using an empty Ref. The engine catches it at the edge of each callback, logs it and goes on.
class EmptyReference : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

// A class's name as written in the code, without its namespaces.
std::string NameOfType(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Referable*>(target)->slot_;
        generation_ = Referable::generations_[slot_];
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Pointer()) {}

    // The target, or null. Not to be kept beyond the call.
    T* Pointer() const {
        return target_ && Referable::generations_[slot_] == generation_ ? target_ : nullptr;
    }

    explicit operator bool() const { return Pointer() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Pointer();
        if (!target) ThrowEmptyReference(typeid(T*));
        return *target;
    }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Pointer());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
