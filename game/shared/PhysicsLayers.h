#pragma once
// The physics layers of the game's kinds, and which of them meet: only pairs
// that someone hears are made (a hit across sides, a stone on a hero or a
// slash, an orb picked up by a hero). Enemies pass through enemies, shots
// through shots and orbs through everything but heroes.
#include "game/shared/GameEnums.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

class SceneCheck;

enum class PhysicsLayer { Hero = 8, Enemy = 9, Shot = 10, Stone = 11, Orb = 12 };

struct PhysicsLayers {
    // Sets which layers meet in the world's physics.
    static void Apply_Func(engine::World& _world);
    // The object of a checked component must sit on this layer.
    static void Require_Func(SceneCheck& _check, const engine::SceneObject* _obj, PhysicsLayer _layer);
};
