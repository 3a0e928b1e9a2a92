#pragma once
// Floating texts: damage, heal and mana numbers, bursts with a picture, and the
// title lines of the stage directions. Text objects are pooled; the pool grows
// when every one is busy (title lines never grow it).
#include <string>
#include <vector>

#include "game/shared/GameEventTypes.h"
#include "game/shared/IGameManger.h"
#include "game/presentation/DamagePrint_Script.h"
#include "platform/assets/Assets.h"
#include "platform/core/SceneObject.h"
#include "game/util/SceneCheck.h"

class DamagePrintSystem_Manager : public engine::Component, public IGameManger {
    BRINDLE_COMPONENT(DamagePrintSystem_Manager, engine::Component)
public:
    inline static engine::Ref<DamagePrintSystem_Manager> Instance;

    // Defaults of a print.
    float punchTime = kUnsetFloat;
    float printSize = kUnsetFloat;
    engine::Color printColor = engine::Color::White();
    float printTime = kUnsetFloat;
    float clearTime = kUnsetFloat;
    engine::Ref<engine::Transform> dpGroupTrf;
    engine::Ref<engine::Transform> dpGroupTrf_Title;
    // Every text object, in creation order (built by Init_Func).
    std::vector<engine::Ref<DamagePrint_Script>> dpList;
    engine::Ref<DamagePrint_Script> dpObj;
    int dpNum = kUnsetInt;
    engine::SpritePtr bombSprite;

    void Init_Func() override;
    void GameStart_Func() override {}
    void GameEnd_Func() override {}

    // At most this many numbers show at once; one more is not printed.
    static constexpr int kMaxNumbersShown = 40;
    int NumbersShown() const;

    // Positions are world positions. A number prints truncated to an integer; a
    // number started near one still showing stacks a line above it.
    // A print asked for by the game's rooms.
    void Print_Func(const DamagePrintDef& _def);
    void Print_Func(engine::Vector2 _pos, float _value);
    void Print_Func(engine::Vector2 _pos, float _value, engine::Color _color);
    void Print_Func(engine::Vector2 _pos, const std::string& _value, engine::SpritePtr _sprite);
    void Print_Func(engine::Vector2 _pos, const std::string& _value, engine::Color _color, engine::SpritePtr _sprite,
                    const std::vector<float>& _varArr);
    // Text in the default colour over bombSprite.
    void Print_Bomb_Func(engine::Vector2 _pos, const std::string& _value);
    // On an idle text object only, moved under dpGroupTrf_Title; dropped when none is idle.
    void PrintTitle_Func(engine::Vector2 _pos, const std::string& _value, engine::Color _color,
                         const std::vector<float>& _varArr);
    // Title texts back under dpGroupTrf, then every text object clears, on real time.
    void PrintOver_Func();
    void CheckSceneData_Func(SceneCheck& check);

    template <class V>
    void Reflect(V& v) {
        v.Field("punchTime", punchTime);
        v.Field("printSize", printSize);
        v.Field("printColor", printColor);
        v.Field("printTime", printTime);
        v.Field("clearTime", clearTime);
        v.Field("dpGroupTrf", dpGroupTrf);
        v.Field("dpGroupTrf_Title", dpGroupTrf_Title);
        v.Field("dpObj", dpObj);
        v.Field("dpNum", dpNum);
        v.Field("bombSprite", bombSprite);
        v.Method("PrintOver_Func", &DamagePrintSystem_Manager::PrintOver_Func);
    }

private:
    DamagePrint_Script* GetIdle_Func() const;
    // How far above a canvas spot a new number clears every number showing near it.
    float FreeLift_Func(engine::Vector2 _origin, float _line) const;
    DamagePrint_Script* Make_Func();
    // An idle printer, or a new one when all are busy.
    DamagePrint_Script* IdleOrNew_Func();
};
