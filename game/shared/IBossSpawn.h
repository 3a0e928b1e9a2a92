#pragma once
// Told when a boss appears.
class IBossSpawn {
public:
    virtual ~IBossSpawn() = default;
    virtual void BossSpawn_Func() = 0;
};
