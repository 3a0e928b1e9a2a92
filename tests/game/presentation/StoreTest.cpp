/*
 * Checks the store's upgrade buttons and the HUD around them in a small built scene. Gold flows
 * one way: SetGold puts an exact amount on the player, a button press spends it, and the tests
 * read the result from the heroes, the button's texts and the HUD. The heroes and the party get
 * round starting numbers, so an upgrade by a fifth is easy to follow. Player_Manager::Instance is
 * shared static state, set for each test and cleared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/party/Healer_Script.h"
#include "game/party/Player_Manager.h"
#include "game/party/Warrior_Script.h"
#include "tests/game/presentation/PresentationFixture.h"

using presentation_test::PresentationWorld;

namespace {

struct StoreTest : ::testing::Test {
    PresentationWorld w;
    UserInterface_Manager* hud = nullptr;
    Player_Manager* player = nullptr;
    Warrior_Script* warrior = nullptr;
    Healer_Script* healer = nullptr;

    void SetUp() override {
        engine::SceneObject* party = w.world.CreateObject("Party");
        player = party->AddComponent<Player_Manager>();
        warrior = w.world.CreateObject("Warrior")->AddComponent<Warrior_Script>();
        healer = w.world.CreateObject("Healer")->AddComponent<Healer_Script>();
        player->warriorClass = warrior;
        player->healerClass = healer;
        // Hit points and mana start below their maximum, so a test can tell a raised value from a
        // full one.
        player->healthPoint_Max = 100;
        player->healthPoint_Recent = 40;
        player->mana_Max = 50;
        player->mana_Recent = 10;
        // From a bonus of 1, the result after n upgrades is simply 1.2 to the power n.
        player->goldBonus = 1;
        // The starting gold is private scene data: read it as the scene would.
        engine::ReadContext ctx;
        engine::Json fields = {{"gold", 0}};
        engine::JsonReadVisitor reader(fields, ctx);
        player->Accept(reader);
        healer->healValue = 10;
        // The instance is in place before the HUD is made and initialised. TearDown clears it, so
        // the next test does not inherit a pointer into this world.
        Player_Manager::Instance = player;
        hud = w.MakeHud();
        hud->Init_Func(player);
        SetGold(0);
    }
    void TearDown() override { Player_Manager::Instance = nullptr; }

    // Gold is set through the player's own spend and add calls: going from 99 to 100 spends 99,
    // then adds 100. Nothing is spent when there is none.
    void SetGold(float gold) {
        float now = player->GetGold_Func();
        if (now > 0) player->UseGold_Func(now);
        player->AddGold_Func(gold);
    }
    // The enum value is the index, so storeBtnClassArr must hold the buttons in the order of
    // StoreBtnType.
    StoreButton_Script& Button(StoreBtnType type) { return *hud->storeBtnClassArr[static_cast<size_t>(type)]; }
};

TEST_F(StoreTest, ButtonsStartAtLevelOneWithTheirTexts) {
    StoreButton_Script& attack = Button(StoreBtnType::AttackUp);
    EXPECT_EQ(attack.titleText->GetText(), attack.TitleShown() + " Lv.1");
    // Without this, an empty title would still pass the comparison above as a bare " Lv.1".
    EXPECT_FALSE(attack.TitleShown().empty());
    EXPECT_EQ(attack.goldCostText->GetText(), "100");
    EXPECT_EQ(attack.effectIncreaseValueText->GetText(), "20%");
    EXPECT_EQ(hud->GetUpgradeLv_Func(StoreBtnType::HealUp), 1);
}

// The gold covers the price exactly, or falls one short.
TEST_F(StoreTest, APurchaseNeedsTheWholePrice) {
    StoreButton_Script& heal = Button(StoreBtnType::HealUp);
    SetGold(99);
    heal.OnButton_Func();
    EXPECT_EQ(player->GetGold_Func(), 99);
    EXPECT_EQ(heal.level, 1);
    EXPECT_EQ(heal.goldCostText->GetText(), "100");
    EXPECT_FLOAT_EQ(healer->healValue, 10);
    EXPECT_EQ(heal.btnImage->GetColor(), engine::Color::Red()) << "a failed purchase flashes red";
    w.StepSeconds(0.3);
    EXPECT_EQ(heal.btnImage->GetColor(), engine::Color::White());

    SetGold(100);
    heal.OnButton_Func();
    EXPECT_EQ(player->GetGold_Func(), 0);
    EXPECT_EQ(heal.level, 2);
    EXPECT_EQ(heal.titleText->GetText(), heal.TitleShown() + " Lv.2");
    // One purchase raises the value by a fifth: 10 x 1.2 = 12.
    EXPECT_FLOAT_EQ(healer->healValue, 12);
}

// Before any press, a price the gold does not cover reads dimmed, and lights
// up once the gold is there; a purchase's punch keeps the button in its row.
TEST_F(StoreTest, AnUnaffordablePriceLooksDimmedAndAPurchaseSwellsTheButtonOnlyALittle) {
    StoreButton_Script& attack = Button(StoreBtnType::AttackUp);
    // Read before any step has run, so this is the colour before dimming.
    const engine::Color lit = attack.goldCostText->GetColor();
    struct Case {
        float gold;
        bool dimmed;
    };
    // The amounts cross the price of 100 in both directions, with 99 and 100 on its two sides. The
    // last one, 250, pays for the purchases after the loop.
    for (const Case& c : {Case{0, true}, Case{99, true}, Case{100, false}, Case{40, true}, Case{250, false}}) {
        SCOPED_TRACE(c.gold);
        SetGold(c.gold);
        w.StepSeconds(0.05);
        EXPECT_EQ(attack.LooksUnaffordable(), c.dimmed);
        engine::Color shown = attack.goldCostText->GetColor();
        EXPECT_EQ(shown == lit, !c.dimmed);
        if (c.dimmed) {
            EXPECT_LT(shown.a, lit.a);
        }
    }
    attack.OnButton_Func();  // 250 pays 100; the next price, 150, is still covered
    // Both start outside the range a scale can take here, so the first frame replaces them.
    float largest = 0, smallest = 10;
    for (int i = 0; i < 20; ++i) {
        w.StepSeconds(1.0 / 60);
        largest = std::max(largest, attack.transform()->LocalScale().x);
        smallest = std::min(smallest, attack.transform()->LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "the purchase is felt";
    EXPECT_LE(largest, 1.0f + StoreButton_Script::kPunchStrength + 1e-4f);
    // The punch may swing below the resting scale of 1 as well, so it is bounded on both sides.
    EXPECT_GE(smallest, 1.0f - StoreButton_Script::kPunchStrength - 1e-4f);
    EXPECT_FALSE(attack.LooksUnaffordable());
    attack.OnButton_Func();  // 150 leaves nothing for 225
    EXPECT_TRUE(attack.LooksUnaffordable()) << "dimmed as soon as the price has risen past the gold";
}

// Upgrade_Func without the gold raises the contract error and changes nothing.
TEST_F(StoreTest, AnUncoveredUpgradeRaisesAndChangesNothing) {
    StoreButton_Script& attack = Button(StoreBtnType::AttackUp);
    SetGold(50);
    float damage = warrior->attackDamage();
    try {
        // Called directly, past OnButton_Func, which answers missing gold with a red flash instead
        // of an exception.
        attack.Upgrade_Func();
        // FAIL() records the failure and by default returns instead of throwing, so the catch
        // below does not take it for the expected error.
        FAIL() << "expected the gold error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "돈 부족!!");
    }
    EXPECT_EQ(attack.level, 1);
    EXPECT_EQ(attack.titleText->GetText(), attack.TitleShown() + " Lv.1");
    EXPECT_FLOAT_EQ(attack.costValue_Recent, 100);
    EXPECT_EQ(attack.goldCostText->GetText(), "100");
    EXPECT_EQ(player->GetGold_Func(), 50);
    EXPECT_FLOAT_EQ(warrior->attackDamage(), damage);
}

// Each purchase multiplies the price; the text and the next charge are the
// truncated price.
TEST_F(StoreTest, PricesRiseWithEveryPurchase) {
    StoreButton_Script& gold = Button(StoreBtnType::GoldRewardUp);
    // Enough for the four purchases below: 100 + 150 + 225 + 337 = 812.
    SetGold(1000);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        gold.OnButton_Func();
        shown.push_back(gold.goldCostText->GetText());
    }
    // The price grows by half: 100, 150, 225, 337.5. The last is shown and charged as 337.
    EXPECT_EQ(shown, (std::vector<std::string>{"150", "225", "337"}));
    EXPECT_EQ(player->GetGold_Func(), 1000 - 100 - 150 - 225);
    gold.OnButton_Func();
    EXPECT_EQ(player->GetGold_Func(), 1000 - 100 - 150 - 225 - 337);
    EXPECT_EQ(hud->GetUpgradeLv_Func(StoreBtnType::GoldRewardUp), 5);
    EXPECT_NEAR(player->goldBonus, 1.2 * 1.2 * 1.2 * 1.2, 1e-4);
}

TEST_F(StoreTest, MaxHitPointsRiseAndHealTheIncrease) {
    struct Case {
        float recent;
        float expectRecent;
        const char* text;
    };
    // The maximum grows from 100 to 120 and the current points gain the same 20: 40 becomes 60,
    // and 100 becomes 120.
    const Case cases[] = {{40, 60, "60 / 120"}, {100, 120, "120 / 120"}};
    for (const Case& c : cases) {
        // Both cases share one fixture, so the points and, below, the price raised by the first
        // purchase are put back.
        player->healthPoint_Max = 100;
        player->healthPoint_Recent = c.recent;
        SetGold(100);
        StoreButton_Script& hp = Button(StoreBtnType::HpMaxUp);
        hp.costValue_Recent = 100;
        hp.OnButton_Func();
        EXPECT_FLOAT_EQ(player->healthPoint_Max, 120);
        EXPECT_FLOAT_EQ(player->healthPoint_Recent, c.expectRecent);
        EXPECT_EQ(hud->hpText->GetText(), c.text);
        EXPECT_FLOAT_EQ(player->mana_Recent, 10) << "the heal of an upgrade costs no mana";
    }
}

TEST_F(StoreTest, AttackUpMultipliesTheWarriorsDamage) {
    float before = warrior->attackDamage();
    SetGold(100);
    Button(StoreBtnType::AttackUp).OnButton_Func();
    EXPECT_FLOAT_EQ(warrior->attackDamage(), before * 1.2f);
}

// Gold rising from 0 to 100 is counted up a few units per frame.
TEST_F(StoreTest, GoldCounterCountsTowardTheGold) {
    hud->coinValue_Text = 0;
    hud->coinValue = 100;
    std::vector<std::string> shown;
    for (int i = 0; i < 14; ++i) {
        hud->StepGoldCounter_Func();
        shown.push_back(hud->goldText->GetText());
    }
    // The step shrinks with the distance left: 11 up to 66, then 6 up to 96, then 2. The last call
    // finds the target reached and stays at 100.
    EXPECT_EQ(shown, (std::vector<std::string>{"11", "22", "33", "44", "55", "66", "72", "78", "84", "90", "96", "98",
                                               "100", "100"}));
    hud->coinValue = 95;
    hud->StepGoldCounter_Func();
    EXPECT_EQ(hud->goldText->GetText(), "98") << "down by 2, not past the gold";
}

TEST_F(StoreTest, CoinsArrivingDuringAPunchMakeNoNewOne) {
    hud->GetCoin_Func();
    engine::Tween first = hud->CoinTweener();
    // After 0.1 s the first punch still runs, so the next coin keeps it. After another 0.6 s it is
    // over and a coin starts a new one.
    w.StepSeconds(0.1);
    hud->GetCoin_Func();
    EXPECT_TRUE(hud->CoinTweener() == first);
    w.StepSeconds(0.6);
    hud->GetCoin_Func();
    EXPECT_FALSE(hud->CoinTweener() == first);
    EXPECT_TRUE(hud->CoinTweener().IsPlaying());
}

TEST_F(StoreTest, TheStoreSlidesInAtGameStart) {
    // Placed 300 below its resting place, so that reaching 0 shows the slide has run.
    hud->storeRTrf->SetAnchoredPosition({0, -300});
    hud->GameStart_Func();
    w.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(hud->storeRTrf->AnchoredPosition().y, 0);
}

}  // namespace
