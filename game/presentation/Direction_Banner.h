#pragma once
// A banner: the level-up sound, then each entry printed in turn with its wait,
// over the banner's picture when it has one (it pops in, holds while the
// entries print and fades out). Runs to its end; two banners may overlap.
#include <vector>

#include "game/presentation/DirectionData.h"
#include "platform/core/Object.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

class Direction_Banner {
public:
    static void Init_Func(std::vector<DirectionData>& _entries, engine::Image* _picture);
    static void CheckSceneData_Func(SceneCheck& _check, const char* _field, std::vector<DirectionData>& _entries);
    static engine::Sequence Play_Cor(const std::vector<DirectionData>& _entries, engine::Ref<engine::Image> _picture,
                                     bool _isSound = true);
    // Seconds from the start until the lines have shown and the picture has faded.
    static float Length_Func(const std::vector<DirectionData>& _entries);
};
