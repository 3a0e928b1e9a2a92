#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/presentation/PresentationFixture.h"

using presentation_test::PresentationWorld;

namespace {

struct CoinFlightTest : ::testing::Test {
    PresentationWorld w;
    CoinCurve_Manager* coins = nullptr;
    std::vector<float> credits;

    void Make(int randNum, float timeMin, float timeMax) {
        coins = w.MakeCoins(randNum, timeMin, timeMax);
        coins->Init_Func();
    }
    // The callback captures the fixture, so it may only be called while the test is alive.
    Brindle::BrindleDel_Func<float> Credit() {
        return [this](float v) { credits.push_back(v); };
    }
    // A coin in flight is an active direct child of the idle group's parent. The groups beside it
    // carry no Curve_Script and are passed over, and a landed coin sits one level deeper, under
    // the idle group.
    size_t Flying() const {
        size_t n = 0;
        for (engine::Transform* t : coins->curveObjGroupTrf->Parent()->Children()) {
            if (t->gameObject()->GetComponent<Curve_Script>() && t->gameObject()->ActiveSelf()) ++n;
        }
        return n;
    }
    size_t Idle() const { return coins->curveObjGroupTrf->Children().size(); }
};

TEST_F(CoinFlightTest, ProfilesAreDrawnInTheirRange) {
    Make(6, 0.6f, 0.9f);
    ASSERT_EQ(coins->curveTimeArr.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_GE(coins->curveTimeArr[i], 0.6f);
        EXPECT_LE(coins->curveTimeArr[i], 0.9f);
        // This is the share of the flight covered in one 0.02 s physics step: a 0.8 s flight
        // advances 0.025 per step and needs about 40 steps.
        EXPECT_FLOAT_EQ(coins->curveCalcTimeArr[i], 0.02f / coins->curveTimeArr[i]);
        EXPECT_GE(coins->pushPowerArr[i], 50);
        EXPECT_LE(coins->pushPowerArr[i], 120);
    }
}

// The value is credited once, when the slowest coin of the group lands,
// whatever the number of coins; every coin lands on the target and goes back
// to the idle pool.
TEST_F(CoinFlightTest, CreditsOnceWhenTheSlowestCoinLands) {
    Make(4, 0.5f, 1.0f);
    coins->curveTimeArr = {0.6f, 0.9f, 0.5f, 0.7f};
    for (size_t i = 0; i < 4; ++i) coins->curveCalcTimeArr[i] = 0.02f / coins->curveTimeArr[i];

    engine::SceneObject* target = w.RectChild(w.canvas, "GoldIcon");
    target->transform()->SetPosition({1800, 1000, 0});
    coins->OnCurve_Func(engine::Vector2{400, 300}, target->transform(), 3, 42.5f, Credit(),
                        engine::Assets::LoadSprite("sprites/coin"));
    EXPECT_EQ(Flying(), 3u);
    EXPECT_EQ(coins->curveObjGroupTrf->Children().size(), 0u) << "new coins were made for an empty pool";

    w.StepSeconds(0.85);
    EXPECT_TRUE(credits.empty()) << "the 0.9 s coin is still flying";
    w.StepSeconds(0.1);
    ASSERT_EQ(credits, std::vector<float>{42.5f});
    w.StepSeconds(0.2);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(Idle(), 3u);
    w.StepSeconds(2);
    EXPECT_EQ(credits.size(), 1u) << "credited exactly once";

    // A second group reuses the idle coins.
    coins->OnCurve_Func(engine::Vector2{400, 300}, target->transform(), 2, 5, Credit(), nullptr);
    EXPECT_EQ(Flying(), 2u);
    EXPECT_EQ(Idle(), 1u);
}

// A shower of kills on a crowded field flies a bounded number of coin
// pictures; every kill's gold is still credited when its flight would land.
TEST_F(CoinFlightTest, AShowerOfKillsFliesABoundedNumberOfCoinsAndPaysEveryKill) {
    Make(3, 0.5f, 0.5f);
    const int kills = CoinCurve_Manager::kMaxCoinsInFlight;  // three coins each: three times the bound
    for (int i = 0; i < kills; ++i) {
        coins->OnCurve_Func(engine::Vector2{400, 300}, engine::Vector2{1800, 1000}, 3, 1, Credit(), nullptr);
    }
    EXPECT_EQ(Flying(), static_cast<size_t>(CoinCurve_Manager::kMaxCoinsInFlight));
    EXPECT_EQ(coins->CoinsInFlight(), CoinCurve_Manager::kMaxCoinsInFlight);
    w.StepSeconds(0.6);
    EXPECT_EQ(credits.size(), static_cast<size_t>(kills));
    EXPECT_EQ(Flying(), 0u);
    coins->OnCurve_Func(engine::Vector2{400, 300}, engine::Vector2{1800, 1000}, 3, 1, Credit(), nullptr);
    EXPECT_EQ(Flying(), 3u) << "once they have landed, coins fly again";
}

TEST_F(CoinFlightTest, ACoinReachesTheTargetOnItsLastStep) {
    // Equal bounds leave the draw no room: the flight takes 1 s.
    Make(1, 1, 1);
    engine::Vector2 arrive{1800, 1000};
    coins->OnCurve_Func(engine::Vector2{200, 200}, arrive, 1, 1, Credit(), nullptr);
    engine::Transform* coin = nullptr;
    // The pool starts empty and one coin was launched, so the only Curve_Script beside the idle
    // group is that coin.
    for (engine::Transform* t : coins->curveObjGroupTrf->Parent()->Children()) {
        if (t->gameObject()->GetComponent<Curve_Script>()) coin = t;
    }
    ASSERT_NE(coin, nullptr);
    // 50 physics steps of 0.02 sum to just under 1 in single precision: the
    // coin stands on the arrival after the 51st and goes back one step later.
    w.StepSeconds(1.0);
    EXPECT_TRUE(coin->gameObject()->ActiveSelf());
    w.StepSeconds(0.03);
    EXPECT_FALSE(coin->gameObject()->ActiveSelf());
    EXPECT_EQ(coin->Parent(), coins->curveObjGroupTrf.Get());
    EXPECT_EQ(credits.size(), 1u);
}

TEST_F(CoinFlightTest, NoCoinsCreditAtOnceAndTooManyAreRefused) {
    Make(3, 0.5f, 0.5f);
    // With no coin to land, nothing would trigger the credit later, so the value is paid inside
    // the call, before any step.
    coins->OnCurve_Func(engine::Vector2{0, 0}, engine::Vector2{10, 10}, 0, 7, Credit(), nullptr);
    EXPECT_EQ(credits, std::vector<float>{7});

    // A group may not have more coins than there are profiles: 4 coins against 3 are refused, and
    // none is left flying.
    EXPECT_THROW(coins->OnCurve_Func(engine::Vector2{0, 0}, engine::Vector2{10, 10}, 4, 9, Credit(), nullptr),
                 std::invalid_argument);
    EXPECT_EQ(Flying(), 0u);
    w.StepSeconds(1);
    EXPECT_EQ(credits, std::vector<float>{7}) << "a refused flight credits nothing";
}

// The bends cycle through the profiles, one per coin, across groups.
TEST_F(CoinFlightTest, BendsCycleThroughTheProfiles) {
    Make(4, 0.5f, 0.5f);
    std::vector<int> ids;
    for (int kill = 0; kill < 5; ++kill) {
        coins->OnCurve_Func(engine::Vector2{0, 0}, engine::Vector2{10, 10}, 1, 1, Credit(), nullptr);
        ids.push_back(coins->RandID());
    }
    // RandID moves on by one per coin and wraps at the four profiles, so the fourth launch brings
    // it back to 0. It carries over from one call to the next.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 0, 1}));
}

// An object flight without overshoot stops on the arrival; with it, it goes on
// past; it ends when the object goes.
TEST_F(CoinFlightTest, ObjectFlightsStopOrOvershoot) {
    Make(2, 0.5f, 0.5f);
    engine::SceneObject* orb = w.world.CreateObject("Orb");
    orb->transform()->SetPosition({800, 400, 0});
    engine::SceneObject* missile = w.world.CreateObject("Missile");
    missile->transform()->SetPosition({800, 400, 0});
    coins->OnCurve_Func(orb->transform(), {200, 300}, 1, false, 0, 360);
    coins->OnCurve_Func(missile->transform(), {200, 300}, 1, true, 225, 405);
    w.StepSeconds(1.5);
    EXPECT_NEAR(orb->transform()->Position().x, 200, 0.01);
    EXPECT_NEAR(orb->transform()->Position().y, 300, 0.01);
    // A flight that stopped would be within 0.01 of the arrival, like the orb; more than 50 units
    // away means the missile kept moving.
    engine::Vector2 past = missile->transform()->Position().XY();
    EXPECT_GT((past - engine::Vector2{200, 300}).Magnitude(), 50) << "the missile flies on past the arrival";
    w.world.Destroy(orb);
    w.StepSeconds(0.1);
}

}  // namespace
