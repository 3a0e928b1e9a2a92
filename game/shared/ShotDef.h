#pragma once
// A shot as it is fired: fill in what differs from the defaults, then one
// Spawn_Func (or FireShell_Func) call.
#include "game/shared/GameEnums.h"

namespace engine {
class Transform;
}

struct ShotDef {
    CharGroupType side = CharGroupType::None;  // it hits characters of the other side only
    float speed = 0;                           // px/s towards the other side; 0 stands still
    float damage = 0;
    float push = 0;                       // along x, for each character hit
    bool passesThrough = false;           // a slash or a laser goes on through what it hits
    engine::Transform* parent = nullptr;  // null: the game context's shot group
    float lifetime = 100;                 // game seconds
    HitSource source = HitSource::Shot;   // what a character it hits is told it came from
};
