/*
 * Turns one pairwise rule into the world's collision settings, and lets a scene check report an
 * object that sits on a layer other than its kind's.
 */
#include "game/shared/PhysicsLayers.h"

#include <string>
#include <utility>

#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {
constexpr PhysicsLayer kLayers[] = {PhysicsLayer::Hero, PhysicsLayer::Enemy, PhysicsLayer::Shot, PhysicsLayer::Stone,
                                    PhysicsLayer::Orb};

bool Meet(PhysicsLayer a, PhysicsLayer b) {
    using L = PhysicsLayer;
    // Sorting the pair lets each case name only partners with an equal or higher number: (Shot,
    // Enemy) becomes (Enemy, Shot) and meets.
    if (a > b) std::swap(a, b);
    switch (a) {
        case L::Hero: return b != L::Hero;  // enemies, shots, stones, orbs
        case L::Enemy: return b == L::Shot;
        case L::Shot: return b == L::Stone;
        default: return false;
    }
}
}  // namespace

void PhysicsLayers::Apply_Func(World& _world) {
    PhysicsWorld& physics = PhysicsWorld::Of(_world);
    for (PhysicsLayer a : kLayers) {
        // A mixed pair is passed in both orders, and Meet answers both alike; equal layers come
        // out false.
        for (PhysicsLayer b : kLayers) physics.SetLayerCollision(int(a), int(b), Meet(a, b));
    }
}

void PhysicsLayers::Require_Func(SceneCheck& _check, const SceneObject* _obj, PhysicsLayer _layer) {
    if (!_obj) return;
    _check.Require(_obj->layer == int(_layer), "layer",
                   "the object is on layer " + std::to_string(_obj->layer) + "; its kind belongs on layer " +
                       std::to_string(int(_layer)));
}
