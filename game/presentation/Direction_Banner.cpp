#include "game/presentation/Direction_Banner.h"

#include <string>

#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/services/SoundSystem_Manager.h"

void Direction_Banner::Init_Func(std::vector<DirectionData>& _entries) {
    for (DirectionData& entry : _entries) entry.Init_Func();
}

void Direction_Banner::CheckSceneData_Func(SceneCheck& _check, const char* _field,
                                           std::vector<DirectionData>& _entries) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        _entries[i].CheckSceneData_Func(_check, std::string(_field) + "[" + std::to_string(i) + "]", true);
    }
}

engine::Sequence Direction_Banner::Play_Cor(const std::vector<DirectionData>& _entries) {
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get())
        sound->PlaySfx_Func(SoundType::Sfx_System_Lvup);
    for (size_t i = 0; i < _entries.size(); ++i) {
        const DirectionData& entry = _entries[i];
        if (DamagePrintSystem_Manager* printer = DamagePrintSystem_Manager::Instance.Get(); printer && entry.printPos) {
            printer->Print_Func(entry.printPos->Position().XY(), entry.Text(), entry.color, nullptr,
                                entry.directionValueArr);
        }
        co_await engine::Wait::Seconds(entry.delayNextTime);
    }
}
