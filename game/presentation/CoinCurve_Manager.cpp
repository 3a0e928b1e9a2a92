/*
 * Flies coins and other objects along curves and pays out a kill's gold once its flight time is
 * over. Init_Func must come first: it draws the flight profiles and creates the helper point with
 * which GetCurvePos_Func finds a control point. A coin flight starts a Coin_Cor per visible coin
 * and one Credit_Cor, which pays independently of them. Coins are pooled: idle ones sit under
 * curveObjGroupTrf, flying ones under its parent. All flights share curveGroupTrf and the helper
 * point, so both are set anew for each curve.
 */
#include "game/presentation/CoinCurve_Manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/party/Player_Manager.h"
#include "game/presentation/CanvasPoint.h"
#include "game/shared/GameContext.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Mathf.h"
#include "platform/runtime/Random.h"

BRINDLE_REGISTER(CoinCurve_Manager)
GAME_SCENE_CHECKED(CoinCurve_Manager)

void CoinCurve_Manager::CheckSceneData_Func(SceneCheck& check) {
    // A time of 0 would make Init_Func divide by zero when it works out the step.
    check.Require(!(curveTime_min <= 0), "curveTime_min", "must be above 0 (a flight takes time)");
    check.Require(!(curveTime_min > curveTime_max), "curveTime_min", "is above curveTime_max");
    check.Require(!(pushPower_min > pushPower_max), "pushPower_min", "is above pushPower_max");
    check.Require(randNum == kUnsetInt || randNum >= 1, "randNum", "needs at least 1 flight profile");
    check.Require(!curveObjGroupTrf || curveObjGroupTrf->Parent() != nullptr, "curveObjGroupTrf",
                  "needs a parent: flying coins are placed under it");
    // Coin i of a kill flies profile i, and a kill flies up to one coin per threshold.
    if (randNum == kUnsetInt) return;
    for (Player_Manager* player : world().FindObjectsOfType<Player_Manager>(true)) {
        size_t thresholds = player->curveCoinConditionArr.size();
        check.Require(thresholds <= static_cast<size_t>(randNum), "randNum",
                      std::to_string(randNum) + " flight profiles, but Player_Manager '" +
                          player->gameObject()->PathName() + "' field 'curveCoinConditionArr' has " +
                          std::to_string(thresholds) +
                          " coin thresholds (a kill flies up to one coin per threshold, each on its own profile)");
    }
}

void CoinCurve_Manager::Init_Func() {
    Instance = this;
    GameContext& game = GameContext::Current();
    game.coinFlight.Listen(this, &CoinCurve_Manager::CoinFlight_Func);
    game.curveFlight.Listen(this, &CoinCurve_Manager::CurveFlight_Func);
    randID = 0;
    curveTimeArr.assign(static_cast<size_t>(randNum), 0);
    curveCalcTimeArr.assign(static_cast<size_t>(randNum), 0);
    pushPowerArr.assign(static_cast<size_t>(randNum), 0);
    engine::Random& random = engine::Random::Default();
    for (size_t i = 0; i < static_cast<size_t>(randNum); ++i) {
        curveTimeArr[i] = random.Range(curveTime_min, curveTime_max);
        // The share of the curve covered per fixed step: 0.02 seconds over a flight of 0.5 gives
        // 0.04, so about 25 steps.
        curveCalcTimeArr[i] = engine::Time::FixedDeltaTime() / curveTimeArr[i];
        pushPowerArr[i] = random.Range(pushPower_min, pushPower_max);
    }
    // A child of curveGroupTrf, so its local zero is wherever a flight has placed that group.
    engine::SceneObject* point = world().CreateObject("CurvePoint", curveGroupTrf.Get());
    curvePointTrf = point->transform();
}

void CoinCurve_Manager::SetCoinTarget_Func(engine::Transform* _goldIcon, engine::SpritePtr _coinSprite) {
    coinTargetTrf = _goldIcon;
    coinSprite = std::move(_coinSprite);
}

void CoinCurve_Manager::CoinFlight_Func(const CoinFlightDef& _def) {
    Brindle::BrindleDel_Func<float> landed = [](float _value) { GameContext::Current().coinsLanded.Send({_value}); };
    // Without a target nothing flies, but the gold is credited at once.
    if (!coinTargetTrf) {
        landed(_def.value);
        return;
    }
    OnCurve_Func(_def.start, coinTargetTrf.Get(), _def.coinCount, _def.value, std::move(landed), coinSprite);
}

void CoinCurve_Manager::CurveFlight_Func(const CurveFlightDef& _def) {
    OnCurve_Func(_def.object, _def.arrive, _def.speed, _def.curveOver, _def.angleMin, _def.angleMax, _def.faceAxis);
}

engine::Vector2 CoinCurve_Manager::GetCurvePos_Func(float _min, float _max) {
    engine::Transform* point = curvePointTrf.Get();
    point->SetLocalPosition({0, 0, 0});
    point->SetLocalEulerAngles({0, 0, engine::Random::Default().Range(_min, _max)});
    float p = pushPowerArr[static_cast<size_t>(randID)];
    point->SetPosition(point->Position() + point->Rotation() * engine::Vector3{p, p, p});
    return point->Position().XY();
}

void CoinCurve_Manager::OnCurve_Func(engine::Vector2 _startPos, engine::Transform* _arriveTrf, int _curveNum,
                                     float _value, Brindle::BrindleDel_Func<float> _del,
                                     engine::SpritePtr _curveSprite) {
    if (!_arriveTrf) throw std::invalid_argument("CoinCurve_Manager: a coin flight needs an arrival object");
    // The start is a world position and goes through the camera, while an arrival object already
    // on the canvas keeps its own position.
    CoinFlight_Func(CanvasPoint::FromWorld(_startPos), CanvasPoint::Of(*_arriveTrf), _curveNum, _value, std::move(_del),
                    std::move(_curveSprite));
}

void CoinCurve_Manager::OnCurve_Func(engine::Vector2 _startPos, engine::Vector2 _arrviePos, int _curveNum, float _value,
                                     Brindle::BrindleDel_Func<float> _del, engine::SpritePtr _curveSprite) {
    CoinFlight_Func(CanvasPoint::FromWorld(_startPos), CanvasPoint::FromWorld(_arrviePos), _curveNum, _value,
                    std::move(_del), std::move(_curveSprite));
}

void CoinCurve_Manager::CoinFlight_Func(engine::Vector2 _start, engine::Vector2 _arrive, int _curveNum, float _value,
                                        Brindle::BrindleDel_Func<float> _del, engine::SpritePtr _curveSprite) {
    // Coin i reads profile i, so more coins than profiles would run past the arrays. The throw
    // comes before any coin starts.
    if (_curveNum > randNum) {
        throw std::invalid_argument("CoinCurve_Manager: " + std::to_string(_curveNum) + " coins asked for, but only " +
                                    std::to_string(randNum) + " flight profiles (randNum) exist");
    }
    curveGroupTrf->SetPosition({_start.x, _start.y, 0});
    float latest = 0;
    int flying = CoinsInFlight();
    for (int i = 0; i < _curveNum; ++i) {
        // Runs on from one kill to the next and wraps, so with 3 profiles it goes 1, 2, 0. It
        // picks only the push; the duration comes from the coin's own index.
        randID = randID + 1 < randNum ? randID + 1 : 0;
        engine::Vector2 control = GetCurvePos_Func(0, 360);
        size_t profile = static_cast<size_t>(i);
        // A crowded field keeps its coins on screen bounded; the gold comes all the same.
        if (flying < kMaxCoinsInFlight) {
            ++flying;
            engine::StartSequence(this, Coin_Cor(_start, control, _arrive, curveCalcTimeArr[profile], _curveSprite));
        }
        // Coins left out by the limit count too, so the gold arrives at the same time whether they
        // are shown or not.
        latest = std::max(latest, curveTimeArr[profile]);
    }
    // No coins means no flight to wait for, so the value is paid immediately.
    if (_curveNum <= 0) {
        if (_del) _del(_value);
        return;
    }
    // One payment of the whole value at the slowest coin's time: flights of 0.4, 0.7 and 0.5
    // seconds pay once after 0.7.
    engine::StartSequence(this, Credit_Cor(latest, _value, std::move(_del)));
}

int CoinCurve_Manager::CoinsInFlight() const {
    // A flying coin leaves the idle group for its parent until it lands.
    engine::Transform* idle = curveObjGroupTrf.Get();
    engine::Transform* field = idle ? idle->Parent() : nullptr;
    if (!field) return 0;
    int n = 0;
    for (engine::Transform* child : field->Children()) {
        engine::SceneObject* o = child->gameObject();
        // The component test leaves out other children of the parent, such as the idle group
        // itself.
        if (o->ActiveSelf() && !o->DestroyPending() && o->GetComponent<Curve_Script>()) ++n;
    }
    return n;
}

// Hands out the first idle coin that is not being destroyed, or a new one when there is none. The
// coin is still under the idle group, so the caller has to move it out before the next call, or
// the same coin would be given twice.
Curve_Script* CoinCurve_Manager::TakeCoin_Func() {
    engine::Transform* idle = curveObjGroupTrf.Get();
    for (engine::Transform* child : idle->Children()) {
        if (child->gameObject()->DestroyPending()) continue;
        if (auto* coin = child->gameObject()->GetComponent<Curve_Script>()) {
            child->gameObject()->SetActive(true);
            return coin;
        }
    }
    return world().Instantiate(*curveObj, idle);
}

engine::Sequence CoinCurve_Manager::Coin_Cor(engine::Vector2 _start, engine::Vector2 _control, engine::Vector2 _arrive,
                                             float _step, engine::SpritePtr _sprite) {
    Curve_Script* coin = TakeCoin_Func();
    engine::Ref<Curve_Script> coinRef(coin);
    engine::Transform* trf = coin->transform();
    // Follows TakeCoin_Func with no wait in between, so no other flight can take this coin.
    trf->SetParent(curveObjGroupTrf->Parent());
    trf->SetPosition({_start.x, _start.y, 0});
    trf->SetLocalScale({1, 1, 1});
    coin->gameObject()->SetActive(true);
    Brindle_Library::SetNativeSize(coin->curveImage.Get(), std::move(_sprite));
    float t = 0;
    while (t < 1) {
        // Capped at 1, so the last position is exactly the arrival: from 0.98 a step of 0.04 gives
        // 1, not 1.02.
        t = std::min(t + _step, 1.0f);
        // The coin may have been destroyed during the wait, so trf may only be used after this
        // test.
        if (!coinRef) co_return;
        engine::Vector2 p = Brindle_Library::GetBezier_Func(_start, _control, _arrive, t);
        trf->SetPosition({p.x, p.y, 0});
        co_await engine::Wait::FixedStep();
    }
    if (!coinRef) co_return;
    // Back under the idle group the coin can be taken again and no longer counts towards the
    // limit.
    trf->SetParent(curveObjGroupTrf.Get());
    trf->SetLocalPosition({0, 0, 0});
    coin->gameObject()->SetActive(false);
    if (UserInterface_Manager* hud = UserInterface_Manager::Instance.Get()) hud->GetCoin_Func();
}

engine::Sequence CoinCurve_Manager::Credit_Cor(float _wait, float _value, Brindle::BrindleDel_Func<float> _del) {
    co_await engine::Wait::Seconds(_wait);
    if (_del) _del(_value);
}

void CoinCurve_Manager::OnCurve_Func(engine::Transform* _curveTrf, engine::Vector2 _arrivePos, float _curveSpeed,
                                     bool _isCurveOver, float _curveAngle_Min, float _curveAngle_Max,
                                     engine::Vector2 _faceAxis) {
    if (!_curveTrf) return;
    size_t k = static_cast<size_t>(engine::Random::Default().Range(0, randNum));
    // Speed multiplies the step: 0.04 at speed 2 becomes 0.08, which arrives after 13 fixed steps
    // instead of 25.
    float step = curveCalcTimeArr[k] * _curveSpeed;
    engine::StartSequence(this, Object_Cor(engine::Ref<engine::Transform>(_curveTrf), _arrivePos, step, _isCurveOver,
                                           _curveAngle_Min, _curveAngle_Max, _faceAxis));
}

namespace {
// Degrees about z that turn the local axis onto the direction; none for a
// direction or an axis of no length.
std::optional<float> FaceAngle(engine::Vector2 _axis, engine::Vector2 _direction) {
    constexpr float kMinLength = 1e-5f;
    // A vector of no length has no angle. The empty result leaves the rotation alone, so a zero
    // _faceAxis turns the facing off.
    if (_axis.Magnitude() <= kMinLength || _direction.Magnitude() <= kMinLength) return std::nullopt;
    // The difference of both angles: an axis of (0, 1) and a direction of (1, 0) give 0 - 90 = -90
    // degrees.
    return (std::atan2(_direction.y, _direction.x) - std::atan2(_axis.y, _axis.x)) * engine::Mathf::Rad2Deg;
}
}  // namespace

engine::Sequence CoinCurve_Manager::Object_Cor(engine::Ref<engine::Transform> _curveTrf, engine::Vector2 _arrive,
                                               float _step, bool _isCurveOver, float _angleMin, float _angleMax,
                                               engine::Vector2 _faceAxis) {
    engine::Vector2 start = _curveTrf->Position().XY();
    // No wait may come between placing the group and reading the control point, since another
    // flight would move the shared group.
    curveGroupTrf->SetPosition({start.x, start.y, 0});
    engine::Vector2 control = GetCurvePos_Func(_angleMin, _angleMax);
    float t = 0;
    // Arrival does not end the loop: without _isCurveOver the object is held at the arrival point,
    // with it the object flies on along the curve. Only its destruction stops the sequence.
    while (true) {
        if (!_curveTrf || _curveTrf->gameObject()->DestroyPending()) co_return;
        t += _step;
        if (t > 1 && !_isCurveOver) t = 1;
        engine::Vector2 p = Brindle_Library::GetBezier_Func(start, control, _arrive, t);
        _curveTrf->SetPosition({p.x, p.y, 0});
        // The curve's tangent at t (also past the arrival, t > 1).
        engine::Vector2 heading = (control - start) * (2 * (1 - t)) + (_arrive - control) * (2 * t);
        // From (0, 0) over (0, 10) to (10, 10) the heading is (0, 20) at t = 0 and (20, 0) at t =
        // 1, so an object with the axis (1, 0) turns from 90 to 0 degrees.
        if (std::optional<float> angle = FaceAngle(_faceAxis, heading)) _curveTrf->SetEulerAngles({0, 0, *angle});
        co_await engine::Wait::FixedStep();
    }
}
