/*
 * Builds the objects the presentation tests share: a canvas, the text printer, the coin flights
 * and the HUD. Each Make method adds a layer under the canvas, fills the fields a scene file would
 * normally supply and returns the component without calling its Init_Func, so a test can still
 * change fields first. The destructor undoes the static state that would otherwise reach the next
 * test.
 */
#include "tests/game/presentation/PresentationFixture.h"

#include "platform/device/Device.h"

namespace presentation_test {

PresentationWorld::PresentationWorld() {
    // A fixed language keeps the displayed texts independent of the machine that runs the tests.
    engine::Device::SetLanguageOverride(engine::SystemLanguage::Korean);
    canvas = world.CreateObject("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
}

PresentationWorld::~PresentationWorld() {
    // The managers live in this world, which is destroyed after this body has run. Their static
    // pointers are cleared first, or they would dangle into the next test.
    DamagePrintSystem_Manager::Instance = nullptr;
    CoinCurve_Manager::Instance = nullptr;
    UserInterface_Manager::Instance = nullptr;
    engine::Device::SetLanguageOverride(std::nullopt);
}

engine::SceneObject* PresentationWorld::RectChild(engine::SceneObject* parent, const std::string& name) {
    // The last argument asks for a rect transform, which MakeHud later reads from the store
    // object.
    return world.CreateObject(name, parent->transform(), true);
}

DamagePrintSystem_Manager* PresentationWorld::MakePrinter(int dpNum) {
    engine::SceneObject* layer = RectChild(canvas, "PrintLayer");
    auto* printer = layer->AddComponent<DamagePrintSystem_Manager>();
    // These are the defaults a print falls back on when it is given no timings, or a timing of 0.
    printer->punchTime = 0.1f;
    printer->printSize = 1;
    printer->printColor = engine::Color(1, 1, 0, 1);
    printer->printTime = 0.5f;
    printer->clearTime = 0.2f;
    printer->dpGroupTrf = RectChild(layer, "Prints")->transform();
    printer->dpGroupTrf_Title = RectChild(layer, "Titles")->transform();
    printer->dpObj = world.LoadTemplate("templates/presentation/DamagePrint")->GetComponent<DamagePrint_Script>();
    printer->dpNum = dpNum;
    printer->bombSprite = engine::Assets::LoadSprite("sprites/spark");
    return printer;
}

CoinCurve_Manager* PresentationWorld::MakeCoins(int randNum, float timeMin, float timeMax) {
    engine::SceneObject* layer = RectChild(canvas, "CoinLayer");
    auto* coins = layer->AddComponent<CoinCurve_Manager>();
    coins->curveObj = world.LoadTemplate("templates/presentation/Coin")->GetComponent<Curve_Script>();
    // Coins in flight hang beside this group, under its parent, so it needs a layer of its own
    // above it.
    coins->curveObjGroupTrf = RectChild(layer, "IdleCoins")->transform();
    coins->curveGroupTrf = RectChild(layer, "CurveGroup")->transform();
    // The load check requires the minimum not to exceed the maximum.
    coins->curveTime_min = timeMin;
    coins->curveTime_max = timeMax;
    coins->pushPower_min = 50;
    coins->pushPower_max = 120;
    // This is the number of flight profiles, and with it the largest group OnCurve_Func accepts.
    coins->randNum = randNum;
    return coins;
}

UserInterface_Manager* PresentationWorld::MakeHud() {
    engine::SceneObject* root = RectChild(canvas, "Hud");
    auto* hud = root->AddComponent<UserInterface_Manager>();
    auto text = [&](const char* name) { return RectChild(root, name)->AddComponent<engine::Text>(); };
    auto image = [&](const char* name) { return RectChild(root, name)->AddComponent<engine::Image>(); };
    hud->healthPointImage = image("HpFill");
    hud->hpText = text("HpText");
    hud->manaImage = image("ManaFill");
    hud->manaText = text("ManaText");
    hud->goldIconTrf = RectChild(root, "GoldIcon")->transform();
    hud->coinTrf = hud->goldIconTrf;
    hud->goldText = text("GoldText");
    hud->stageLevel = text("Stage");
    hud->recordLevel = text("Record");
    // The attempt counter is private scene data: read it as the scene loader would.
    engine::Text* tries = text("Tries");
    engine::ReadContext ctx;
    // Reading a reference only records a fixup to be assigned later. This is the only field read,
    // so giving the same text to each fixup is enough, and the number 1 is not looked up.
    engine::Json fields = {{"tryCountLevelTmp", {{"ref", 1}}}};
    engine::JsonReadVisitor reader(fields, ctx);
    hud->Accept(reader);
    for (auto& fixup : ctx.fixups) fixup.assign(tries);
    engine::SceneObject* store = RectChild(root, "Store");
    hud->storeRTrf = store->rectTransform();
    // These are text table keys in the order of StoreBtnType, because the loop index picks both
    // the key and the type. A new type needs a key here and a higher loop bound.
    const char* titles[] = {"Store_AttackUp", "Store_HpMaxUp", "Store_HealUp", "Store_GoldRewardUp", "Store_AllKill"};
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* b = RectChild(store, std::string("Button") + std::to_string(i));
        auto* button = b->AddComponent<StoreButton_Script>();
        button->storeBtnType = static_cast<StoreBtnType>(i);
        button->title = titles[i];
        button->costValue_Init = 100;
        button->costIncreaseValue = 1.5f;
        button->effectIncreaseValue = 1.2f;
        button->btnImage = b->AddComponent<engine::Image>();
        button->titleText = RectChild(b, "Title")->AddComponent<engine::Text>();
        button->goldCostText = RectChild(b, "Price")->AddComponent<engine::Text>();
        button->effectIncreaseValueText = RectChild(b, "Effect")->AddComponent<engine::Text>();
        // A button's index must equal its type: StoreTest looks buttons up that way, and the load
        // check reports a slot holding another type.
        hud->storeBtnClassArr.emplace_back(button);
    }
    return hud;
}

std::vector<std::string> BusyTexts(const DamagePrintSystem_Manager& printer) {
    std::vector<std::string> out;
    // The result follows the pool, not the order of printing, so a reused early slot comes before
    // older texts. Empty slots are skipped.
    for (const auto& dp : printer.dpList) {
        if (dp && dp->IsBusy()) out.push_back(dp->damageText->GetText());
    }
    return out;
}

}  // namespace presentation_test
