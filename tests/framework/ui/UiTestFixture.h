#pragma once
// A headless world with a canvas and the framework's UI defines, for the UI tests.
#include <gtest/gtest.h>

#include <memory>

#include "framework/data/DataBase_Manager.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Canvas.h"

namespace ui_test {

class UiTestDataBase : public Brindle::FrameWork::DataBase_Manager {
    BRINDLE_DATA_ASSET(UiTestDataBase, Brindle::FrameWork::DataBase_Manager)
public:
    Brindle::Debug_C::PrintLogType GetPrintLogType() override { return Brindle::Debug_C::PrintLogType::Common; }
    Brindle::FrameWork::IDB_Localize* GetLocalize_C() override { return nullptr; }
    engine::DataAsset* GetDialogue_C() override { return nullptr; }
};

struct UiFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    std::unique_ptr<Brindle::FrameWork::UI_C> uiDefines = std::make_unique<Brindle::FrameWork::UI_C>();
    std::unique_ptr<UiTestDataBase> db = std::make_unique<UiTestDataBase>();
    engine::SceneObject* canvas = nullptr;

    UiFixture() {
        db->ui_C = uiDefines.get();
        Brindle::FrameWork::DataBase_Manager::instance = db.get();
        canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        engine::InputSystem::Of(world).SetSdlPumping(false);
    }
    ~UiFixture() override { Brindle::FrameWork::DataBase_Manager::instance = nullptr; }

    // A UI object under the canvas (or a parent) with its rect at a canvas position.
    engine::SceneObject* UiObject(const char* name, engine::Vector2 centre = {960, 540},
                                  engine::Vector2 size = {200, 100}, engine::Transform* parent = nullptr) {
        engine::SceneObject* o = world.CreateObject(name, parent ? parent : canvas->transform(), true);
        auto* r = o->rectTransform();
        r->SetSizeDelta(size);
        if (!parent) r->SetAnchoredPosition({centre.x - 960, centre.y - 540});
        return o;
    }
    engine::InputSystem& Input() { return engine::InputSystem::Of(world); }
    // Frames until this much more unscaled time has passed.
    void Run(double seconds) { loop.StepSeconds(seconds); }
};

}  // namespace ui_test
