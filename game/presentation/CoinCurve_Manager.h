#pragma once
// Flights along quadratic Bézier curves with random bends. A kill sends a group
// of coin pictures to the gold counter and credits its value once, when the
// slowest coin of the group has landed; existing objects (mana orbs, missiles)
// fly the same kind of curve. Speeds and bends come from randNum profiles drawn
// once when the manager initializes; coin i of a group flies at profile i's
// speed, so a group holds at most randNum coins.
#include <vector>

#include "framework/util/BrindleDel_Func.h"
#include "game/shared/GameEventTypes.h"
#include "game/shared/IGameManger.h"
#include "game/presentation/Curve_Script.h"
#include "game/util/SceneCheck.h"
#include "platform/assets/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"

class CoinCurve_Manager : public engine::Component, public IGameManger {
    BRINDLE_COMPONENT(CoinCurve_Manager, engine::Component)
public:
    inline static engine::Ref<CoinCurve_Manager> Instance;

    engine::Ref<Curve_Script> curveObj;
    // Idle coins wait inactive under it; flying coins sit under its parent.
    engine::Ref<engine::Transform> curveObjGroupTrf;
    // Moved to each flight's start; parent of the control-point marker.
    engine::Ref<engine::Transform> curveGroupTrf;
    engine::Ref<engine::Transform> curvePointTrf;  // made by Init_Func, not scene data
    float curveTime_min = kUnsetFloat;
    float curveTime_max = kUnsetFloat;
    float pushPower_min = kUnsetFloat;
    float pushPower_max = kUnsetFloat;
    int randNum = kUnsetInt;
    std::vector<float> curveTimeArr;      // seconds per profile
    std::vector<float> curveCalcTimeArr;  // curve progress per physics step: the fixed step / seconds
    std::vector<float> pushPowerArr;      // control-point offset per profile

    // Also checks that the party's coin thresholds (one coin per threshold at
    // most) do not outnumber the profiles.
    void Init_Func() override;
    void GameStart_Func() override {}
    void GameEnd_Func() override {}

    // Coin flights. The start is a world position; the arrival is the position of
    // _arriveTrf (a canvas object as it stands, a world object through the camera)
    // or a world position. _del gets _value once, when the slowest coin lands (at
    // once for no coins). More coins than profiles is refused (std::invalid_argument).
    void OnCurve_Func(engine::Vector2 _startPos, engine::Transform* _arriveTrf, int _curveNum, float _value,
                      Brindle::BrindleDel_Func<float> _del, engine::SpritePtr _curveSprite);
    void OnCurve_Func(engine::Vector2 _startPos, engine::Vector2 _arrviePos, int _curveNum, float _value,
                      Brindle::BrindleDel_Func<float> _del, engine::SpritePtr _curveSprite);
    // Flies an existing world object from where it is to _arrivePos, at a random
    // profile's speed times _curveSpeed, bent by an angle in [min, max] degrees.
    // Without _isCurveOver it stops on the arrival; with it, it follows the curve
    // on past it. Ends when the object goes. With a _faceAxis (a direction in the
    // object's own space, such as its nose) the object is turned each step so that
    // this axis points where it is going; without one it keeps its rotation.
    void OnCurve_Func(engine::Transform* _curveTrf, engine::Vector2 _arrivePos, float _curveSpeed, bool _isCurveOver,
                      float _curveAngle_Min, float _curveAngle_Max, engine::Vector2 _faceAxis = {0, 0});

    // Where the coins of a kill fly (the gold counter) and their picture; set by
    // the game controller. Without a target a kill's gold is credited at once.
    void SetCoinTarget_Func(engine::Transform* _goldIcon, engine::SpritePtr _coinSprite);
    void CoinFlight_Func(const CoinFlightDef& _def);
    void CurveFlight_Func(const CurveFlightDef& _def);

    // The control point for a flight from curveGroupTrf's position, with the
    // current profile's offset (randID) turned by a random angle.
    engine::Vector2 GetCurvePos_Func(float _min, float _max);
    int RandID() const { return randID; }
    // At most this many coin pictures fly at once; a kill beyond it pays without pictures.
    static constexpr int kMaxCoinsInFlight = 48;
    // Coin pictures on their way now.
    int CoinsInFlight() const;
    void CheckSceneData_Func(SceneCheck& check);

    template <class V>
    void Reflect(V& v) {
        v.Field("curveObj", curveObj);
        v.Field("curveObjGroupTrf", curveObjGroupTrf);
        v.Field("curveGroupTrf", curveGroupTrf);
        v.Field("curveTime_min", curveTime_min);
        v.Field("curveTime_max", curveTime_max);
        v.Field("pushPower_min", pushPower_min);
        v.Field("pushPower_max", pushPower_max);
        v.Field("randNum", randNum);
    }

private:
    // Coin flights in canvas space.
    void CoinFlight_Func(engine::Vector2 _start, engine::Vector2 _arrive, int _curveNum, float _value,
                         Brindle::BrindleDel_Func<float> _del, engine::SpritePtr _curveSprite);
    Curve_Script* TakeCoin_Func();
    engine::Sequence Coin_Cor(engine::Vector2 _start, engine::Vector2 _control, engine::Vector2 _arrive, float _step,
                              engine::SpritePtr _sprite);
    engine::Sequence Credit_Cor(float _wait, float _value, Brindle::BrindleDel_Func<float> _del);
    engine::Sequence Object_Cor(engine::Ref<engine::Transform> _curveTrf, engine::Vector2 _arrive, float _step,
                                bool _isCurveOver, float _angleMin, float _angleMax, engine::Vector2 _faceAxis);

    int randID = 0;
    engine::Ref<engine::Transform> coinTargetTrf;
    engine::SpritePtr coinSprite;
};
