#pragma once
// A banner: the level-up sound, then each entry printed in turn with its wait.
// Runs to its end; two banners may overlap.
#include <vector>

#include "game/presentation/DirectionData.h"
#include "platform/sequence/Sequence.h"

class Direction_Banner {
public:
    static void Init_Func(std::vector<DirectionData>& _entries);
    static void CheckSceneData_Func(SceneCheck& _check, const char* _field, std::vector<DirectionData>& _entries);
    static engine::Sequence Play_Cor(const std::vector<DirectionData>& _entries);
};
