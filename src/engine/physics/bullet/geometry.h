// The engine's values in Bullet's terms, and the questions that it answers about two convex shapes.
#pragma once

// GCC 12 finds fault with Bullet's own inline code wherever a class derives from its box shape; clang knows
// no such warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <btBulletDynamicsCommon.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <optional>

#include "engine/core/math.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

// Without its scale.
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

inline btTransform At(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

inline btTransform Shifted(const btTransform& transform, const btVector3& offset) {
    return btTransform(transform.getBasis(), transform.getOrigin() + offset);
}

// A box along the world's axes.
struct Extent {
    btVector3 min, max;

    static Extent Of(const btCollisionShape& shape, const btTransform& transform);
    // All that it passes on that move, and a little more.
    Extent Swept(const btVector3& move) const;
};

struct Gap {
    btScalar width;    // below 0 where they overlap
    btVector3 normal;  // from the second shape to the first
};

std::optional<Gap> GapBetween(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
                              const btTransform& placeOfB);
bool Overlap(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
             const btTransform& placeOfB);

}  // namespace engine
