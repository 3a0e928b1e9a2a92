#pragma once
// A receiver of stage level-ups, called by the enemy-spawning manager in
// registration order.
class ILevelUp {
public:
    virtual ~ILevelUp() = default;
    virtual void LevelUp_Func() = 0;
};
