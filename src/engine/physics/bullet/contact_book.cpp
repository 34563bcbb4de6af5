/*
 * Turns the contacts noted during a step into began and ended calls on listeners. Note collects
 * them in a list sorted by key, and Report takes the difference from the step before in both
 * directions, makes the new list the current one, and only then calls out. Ended contacts are told
 * before begun ones. Listeners may destroy colliders, so a contact is checked again before each
 * call.
 */
#include "engine/physics/bullet/contact_book.h"

#include "engine/core/log.h"
#include "engine/physics/bullet/fixture.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr size_t kUsualContactCount = 64;

// By index: a listener may add components.
template <class Call>
void ForEachListener(SceneObject& object, const Call& call) {
    // The count is taken once, so components that a listener adds are not called in this round.
    // The loop stops as soon as a listener makes the object inactive.
    for (size_t i = 0, count = object.Components().size(); i < count && object.IsActive(); ++i) {
        Component& component = *object.Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener && !component.IsDestroyed()) Guarded(component, [&] { call(*listener); });
    }
}

}  // namespace

ContactBook::ContactBook() {
    for (auto* list : {&noted_, &current_, &ended_, &begun_}) list->reserve(kUsualContactCount);
}

// Either order of arguments gives the same key. Ranks 7 and 3 become 3 and 7, and the normal is
// negated so that it still points from the second collider to the first.
ContactBook::Contact ContactBook::Contact::Of(Kind kind, Collider& a, Collider& b, Vec3 normal) {
    if (a.Rank() > b.Rank()) return Of(kind, b, a, -normal);
    return {{a.Rank(), b.Rank(), kind}, a, b, normal};
}

void ContactBook::Note(Kind kind, Collider& a, Collider& b, Vec3 normal) {
    const Contact contact = Contact::Of(kind, a, b, normal);
    const auto place = std::ranges::lower_bound(noted_, contact.key, {}, &Contact::key);
    // Two colliders often share several contact points; the first one noted supplies the normal,
    // and the rest are dropped.
    if (place == noted_.end() || place->key != contact.key) noted_.insert(place, contact);
}

bool ContactBook::WereColliding(Collider& a, Collider& b) const {
    return std::ranges::binary_search(current_, Contact::Of(Kind::Collision, a, b, {}).key, {},
                                      &Contact::key);
}

// A forgotten overlap gets no ended call, and begins anew if it is noted again. Collisions stay in
// the list, and erasing keeps it sorted.
void ContactBook::ForgetOverlapsOf(const Collider& collider) {
    std::erase_if(current_, [&collider](const Contact& contact) {
        return contact.IsOverlap() && (contact.a.Pointer() == &collider || contact.b.Pointer() == &collider);
    });
}

void ContactBook::Report() {
    ended_.clear();
    begun_.clear();
    // With A and B current and B and C noted, A has ended and C has begun. Both lists must be
    // sorted by key for this.
    std::ranges::set_difference(current_, noted_, std::back_inserter(ended_), {}, &Contact::key,
                                &Contact::key);
    std::ranges::set_difference(noted_, current_, std::back_inserter(begun_), {}, &Contact::key,
                                &Contact::key);
    // Swapped before the listeners run, so that an overlap forgotten during a call is taken out of
    // the new list. The loops below walk other lists.
    current_.swap(noted_);
    noted_.clear();

    for (const Contact& contact : ended_) Tell(contact, Change::Ended);
    for (const Contact& contact : begun_) {
        if (IsReportable(contact, Change::Began)) {
            Tell(contact, Change::Began);
        } else {
            // A beginning that could not be told is struck out, so no end is told for it either,
            // and it counts as begun again if the next step notes it.
            std::erase_if(current_, [&contact](const Contact& other) { return other.key == contact.key; });
        }
    }
}

// An end is still told for colliders that are no longer live, as long as they exist and are not
// doomed; a beginning needs both to be live.
bool ContactBook::IsReportable(const Contact& contact, Change change) {
    const auto isThere = [change](const Ref<Collider>& collider) {
        return collider && !IsDoomed(*collider) && (change == Change::Ended || collider->IsLive());
    };
    return isThere(contact.a) && isThere(contact.b);
}

void ContactBook::Tell(const Contact& contact, Change change) {
    const auto tellSide = [&](const Ref<Collider>& own, const Ref<Collider>& other, Vec3 normal) {
        if (!IsReportable(contact, change)) return;
        const auto call = [&](ContactListener& listener) {
            if (!IsReportable(contact, change)) return;
            if (change == Change::Ended) {
                contact.IsOverlap() ? listener.OnOverlapEnded(*other) : listener.OnCollisionEnded(*other);
            } else {
                contact.IsOverlap() ? listener.OnOverlapBegan(*other)
                                    : listener.OnCollisionBegan(*other, normal);
            }
        };
        // Held from before the calls, since a listener may destroy the collider or move it to
        // another body.
        const Ref<RigidBody> body = own->Body();
        ForEachListener(own->Object(), call);
        if (body && &body->Object() != &own->Object()) ForEachListener(body->Object(), call);
    };
    tellSide(contact.a, contact.b, contact.normal);
    tellSide(contact.b, contact.a, -contact.normal);
}

}  // namespace engine
