#pragma once
// A headless world with the floating-text printer and the coin flights on a
// canvas, built from the game's own templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/presentation/CoinCurve_Manager.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/presentation/UserInterface_Manager.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Canvas.h"

namespace presentation_test {

struct PresentationWorld {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* canvas = nullptr;

    PresentationWorld();
    ~PresentationWorld();

    // The printer with its two groups and dpNum idle text objects; Init_Func not yet called.
    DamagePrintSystem_Manager* MakePrinter(int dpNum);
    // The coin flights with the coin template; Init_Func not yet called.
    CoinCurve_Manager* MakeCoins(int randNum, float timeMin, float timeMax);
    // The HUD with its bars, counters and the five store buttons (prices
    // 100 x 1.5, effects x 1.2); Init_Func not yet called.
    UserInterface_Manager* MakeHud();
    engine::SceneObject* RectChild(engine::SceneObject* parent, const std::string& name);

    // Frames until `seconds` of game time have passed (1/60 s each).
    void StepSeconds(double seconds) { loop.StepSeconds(seconds); }
};

// The busy text objects' texts, in pool order.
std::vector<std::string> BusyTexts(const DamagePrintSystem_Manager& printer);

}  // namespace presentation_test
