#include <gtest/gtest.h>

#include <vector>

#include "game/shared/GameContext.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"

namespace {

class CoinCatcher : public engine::Component {
    BRINDLE_COMPONENT(CoinCatcher, engine::Component)
public:
    std::vector<float> values;
    template <class V>
    void Reflect(V&) {}
    std::vector<float> landed;
    void Catch(const CoinFlightDef& def) { values.push_back(def.value); }
    void Land(const CoinsLanded& coins) { landed.push_back(coins.value); }
};

struct GameEventTest : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    GameContext context;

    CoinCatcher* MakeCatcher() { return world.CreateObject("Catcher")->AddComponent<CoinCatcher>(); }
    void DestroyNow(CoinCatcher* c) {
        world.Destroy(c->gameObject());
        loop.StepSeconds(1.0 / 60);
    }
    // What lands at once of a kill's coins, flown or not.
    std::vector<float> Fly(float value) {
        CoinCatcher* bank = MakeCatcher();
        context.coinsLanded.Listen(bank, &CoinCatcher::Land);
        CoinFlightDef def;
        def.value = value;
        context.FlyCoins(def);
        std::vector<float> landed = bank->landed;
        context.coinsLanded.Unlisten(bank, &CoinCatcher::Land);
        return landed;
    }
};

// A coin flight goes to the one who flies coins; with nobody there (never, or
// no longer) the gold is credited at once instead of being lost.
TEST_F(GameEventTest, CoinsFlyWhileAFlierListensElseTheGoldIsCreditedAtOnce) {
    EXPECT_EQ(Fly(5), std::vector<float>{5}) << "no flier";

    CoinCatcher* flier = MakeCatcher();
    context.coinFlight.Listen(flier, &CoinCatcher::Catch);
    context.coinFlight.Listen(flier, &CoinCatcher::Catch);
    EXPECT_TRUE(Fly(7).empty()) << "credited when the coins land, not now";
    EXPECT_EQ(flier->values, std::vector<float>{7}) << "a second Listen of the same method is no second listener";

    DestroyNow(flier);
    EXPECT_FALSE(context.coinFlight.HasListener());
    EXPECT_EQ(Fly(9), std::vector<float>{9}) << "the flier is gone";
}

// A listener that is gone leaves no trace: the next one is heard, also when it
// is a new object that happens to take the old one's place.
TEST_F(GameEventTest, ANewListenerIsHeardAfterAnOldOneIsGone) {
    for (int round = 0; round < 3; ++round) {
        CoinCatcher* flier = MakeCatcher();
        context.coinFlight.Listen(flier, &CoinCatcher::Catch);
        Fly(static_cast<float>(round));
        EXPECT_EQ(flier->values, std::vector<float>{static_cast<float>(round)}) << "round " << round;
        DestroyNow(flier);
    }
}

struct KillCounter : GameContext::Observer {
    std::vector<int> heard;  // the gold of each kill heard
    void Attach(GameContext& c) override { c.kill.Listen(this, &KillCounter::Hear); }
    void Detach(GameContext& c) override { c.kill.Unlisten(this, &KillCounter::Hear); }
    void Hear(const Kill& k) { heard.push_back(static_cast<int>(k.gold)); }
};

// An observer hears the current context only, from one to the next: the idle
// one, each installed one, the idle one again once an installed context ends;
// nothing once it stops observing.
TEST(GameContextObserver, HearsWhicheverContextIsCurrent) {
    auto kill = [](GameContext& c, float gold) { c.kill.Send({MonsterType::Normal, gold, {}}); };
    KillCounter counter;
    GameContext& idle = GameContext::Current();
    GameContext::AddObserver(&counter);
    GameContext::AddObserver(&counter);  // a second add is no second listener
    kill(idle, 1);
    {
        GameContext game;
        GameContext::Install(&game);
        kill(game, 2);
        kill(idle, 99);  // no longer current
        GameContext next;
        GameContext::Install(&next);
        kill(game, 99);
        kill(next, 3);
        // `next` ends while installed: the idle context is current again.
    }
    kill(GameContext::Current(), 4);
    GameContext::RemoveObserver(&counter);
    kill(GameContext::Current(), 99);
    EXPECT_EQ(counter.heard, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(&GameContext::Current(), &idle);
}

}  // namespace
