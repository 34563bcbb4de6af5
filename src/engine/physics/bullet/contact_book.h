// Keeps track of what touches what from one step to the next, and tells the listeners of the changes.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class ContactBook {
public:
    enum class Kind { Overlap, Collision };

    ContactBook();

    // For the step that is being simulated. The normal points from `b` to `a`.
    void Note(Kind kind, Collider& a, Collider& b, Vec3 normal = {});
    // In the step before.
    bool WereColliding(Collider& a, Collider& b) const;
    void ForgetOverlapsOf(const Collider& collider);

    // Reports how the noted contacts differ from those of the step before.
    void Report();

private:
    struct Contact {
        std::tuple<uint64_t, uint64_t, Kind> key;  // the lower rank first
        Ref<Collider> a, b;
        Vec3 normal;

        static Contact Of(Kind kind, Collider& a, Collider& b, Vec3 normal);
        bool IsOverlap() const { return std::get<Kind>(key) == Kind::Overlap; }
    };

    enum class Change { Began, Ended };

    static bool IsReportable(const Contact& contact, Change change);
    static void Tell(const Contact& contact, Change change);

    std::vector<Contact> noted_;    // sorted
    std::vector<Contact> current_;  // sorted
    std::vector<Contact> ended_;
    std::vector<Contact> begun_;
};

}  // namespace engine
