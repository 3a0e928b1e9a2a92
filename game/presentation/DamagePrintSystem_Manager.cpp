#include "game/presentation/DamagePrintSystem_Manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/util/Brindle_Library.h"
#include "game/presentation/CanvasPoint.h"
#include "game/presentation/GameText.h"
#include "game/shared/GameContext.h"
#include "platform/core/World.h"

BRINDLE_REGISTER(DamagePrintSystem_Manager)
GAME_SCENE_CHECKED(DamagePrintSystem_Manager)

void DamagePrintSystem_Manager::CheckSceneData_Func(SceneCheck& check) {
    // The defaults stand in for every timing a print leaves at 0.
    check.Require(!(punchTime <= 0), "punchTime", "must be above 0");
    check.Require(!(printSize <= 0), "printSize", "must be above 0");
    check.Require(!(printTime <= 0), "printTime", "must be above 0");
    check.Require(!(clearTime <= 0), "clearTime", "must be above 0");
    check.Require(dpNum == kUnsetInt || dpNum >= 0, "dpNum", "must not be negative");
}

void DamagePrintSystem_Manager::Init_Func() {
    Instance = this;
    GameContext::Current().print.Listen(this, &DamagePrintSystem_Manager::Print_Func);
    dpList.clear();
    for (int i = 0; i < dpNum; ++i) Make_Func();
}

void DamagePrintSystem_Manager::Print_Func(const DamagePrintDef& _def) {
    if (_def.isBurst) {
        // A table without the key (a scene without the game's data) shows the key.
        Print_Bomb_Func(_def.pos, GameText::Find_Func(_def.textKey).value_or(_def.textKey));
    } else {
        Print_Func(_def.pos, _def.value, _def.color.value_or(printColor));
    }
}

DamagePrint_Script* DamagePrintSystem_Manager::Make_Func() {
    DamagePrint_Script* made = world().Instantiate(*dpObj, dpGroupTrf.Get());
    made->Init_Func();
    dpList.emplace_back(made);
    return made;
}

DamagePrint_Script* DamagePrintSystem_Manager::GetIdle_Func() const {
    for (const auto& dp : dpList) {
        // References to destroyed texts stay in the list, so an empty one is passed over.
        if (dp && !dp->IsBusy()) return dp.Get();
    }
    return nullptr;
}

DamagePrint_Script* DamagePrintSystem_Manager::IdleOrNew_Func() {
    DamagePrint_Script* dp = GetIdle_Func();
    return dp ? dp : Make_Func();
}

void DamagePrintSystem_Manager::Print_Func(engine::Vector2 _pos, float _value) { Print_Func(_pos, _value, printColor); }

float DamagePrintSystem_Manager::FreeLift_Func(engine::Vector2 _origin, float _line) const {
    // Numbers across the way: closer than three lines, so short numbers side by
    // side do not run together either.
    std::vector<float> near;
    for (const auto& dp : dpList) {
        if (dp && dp->IsBusy() && dp->IsStacked() && std::abs(dp->Origin().x - _origin.x) < 3 * _line) {
            near.push_back(dp->TextY());
        }
    }
    // The lowest place on the spot or just above one of them that clears them all.
    std::vector<float> lifts{0};
    for (float y : near) {
        if (y + _line > _origin.y) lifts.push_back(y + _line - _origin.y);
    }
    std::sort(lifts.begin(), lifts.end());
    constexpr int kMaxLines = 6;  // higher, a tower leaves its target: back on the spot
    for (float lift : lifts) {
        if (lift > kMaxLines * _line) break;
        const float y = _origin.y + lift;
        if (std::none_of(near.begin(), near.end(), [&](float other) { return std::abs(other - y) < _line; })) {
            return lift;
        }
    }
    return 0;
}

int DamagePrintSystem_Manager::NumbersShown() const {
    int n = 0;
    for (const auto& dp : dpList) {
        if (dp && dp->IsBusy() && dp->IsStacked()) ++n;
    }
    return n;
}

void DamagePrintSystem_Manager::Print_Func(engine::Vector2 _pos, float _value, engine::Color _color) {
    // A crowded field keeps its numbers readable: past the bound a number is not printed.
    if (NumbersShown() >= kMaxNumbersShown) return;
    DamagePrint_Script* dp = IdleOrNew_Func();
    dp->Print_Func(_pos, Brindle::Brindle_Library::ToString_Func(Brindle::Brindle_Library::ToInt(_value, false)),
                   _color, nullptr, {});
    dp->Stack_Func(FreeLift_Func(dp->Origin(), dp->LineHeight()));
}

void DamagePrintSystem_Manager::Print_Func(engine::Vector2 _pos, const std::string& _value, engine::SpritePtr _sprite) {
    Print_Func(_pos, _value, printColor, std::move(_sprite), {});
}

void DamagePrintSystem_Manager::Print_Func(engine::Vector2 _pos, const std::string& _value, engine::Color _color,
                                           engine::SpritePtr _sprite, const std::vector<float>& _varArr) {
    DamagePrint_Script* dp = IdleOrNew_Func();
    dp->Print_Func(_pos, _value, _color, std::move(_sprite), _varArr);
}

void DamagePrintSystem_Manager::Print_Bomb_Func(engine::Vector2 _pos, const std::string& _value) {
    Print_Func(_pos, _value, printColor, bombSprite, {});
}

void DamagePrintSystem_Manager::PrintTitle_Func(engine::Vector2 _pos, const std::string& _value, engine::Color _color,
                                                const std::vector<float>& _varArr) {
    DamagePrint_Script* dp = GetIdle_Func();
    if (!dp) return;
    // The text stays under the title group after it has cleared, until PrintOver_Func moves it
    // back; an ordinary print may reuse it there meanwhile.
    dp->transform()->SetParent(dpGroupTrf_Title.Get());
    dp->Print_Func(_pos, _value, _color, nullptr, _varArr);
}

void DamagePrintSystem_Manager::PrintOver_Func() {
    if (dpGroupTrf_Title && dpGroupTrf) {
        std::vector<engine::Transform*> titles = dpGroupTrf_Title->Children();
        for (engine::Transform* t : titles) t->SetParent(dpGroupTrf.Get());
    }
    // On real time: play starts with the tutorial when it is due, which stops
    // the game; a title line or cheer may not stay there frozen half-faded.
    for (const auto& dp : dpList) {
        if (dp) dp->DoClearRealTime_Func();
    }
}
