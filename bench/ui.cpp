// Target (with the effects' benchmark, one frame in at most 1 ms): a frame with
// 100 toasts and 100 two-layer gauges animating. Toasts come from the pool and
// are shown again as they close; every gauge gets a new value every 20 frames.
// bench-links: brindle_framework_ui
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/data/DataBase_Manager.h"
#include "framework/pooling/PoolingSystem_Manager.h"
#include "framework/ui/GaugeControl.h"
#include "framework/ui/UI_Toast_Manager.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Times whole frames of a UI kept busy by toasts and gauges. The scene builds a canvas, a toast
// template, the pool that supplies its copies and the toast manager, then shows the first toasts.
// From there the load sustains itself: each closing toast calls back to show its successor, and
// each frame gives a share of the gauges new values before stepping the loop. The scene also sets
// a global database pointer and quiets the log, and undoes both when destroyed.
constexpr int kToasts = 100;
constexpr int kGauges = 100;

class BenchToast_Manager : public Brindle::UI::UI_Toast_Manager {
    BRINDLE_COMPONENT(BenchToast_Manager, Brindle::UI::UI_Toast_Manager)
public:
    std::string GetLczKey_BtnContinuousAlarm_Func() override { return "Hold"; }
    std::string GetLczKey_AdsFail_Func() override { return "AdsFail"; }
};

class BenchDataBase : public Brindle::FrameWork::DataBase_Manager {
    BRINDLE_DATA_ASSET(BenchDataBase, Brindle::FrameWork::DataBase_Manager)
public:
    Brindle::Debug_C::PrintLogType GetPrintLogType() override { return Brindle::Debug_C::PrintLogType::Common; }
    Brindle::FrameWork::IDB_Localize* GetLocalize_C() override { return nullptr; }
    engine::DataAsset* GetDialogue_C() override { return nullptr; }
};

struct Scene {
    World world;
    // Declared after the world because it is built from it; being destroyed in reverse order, the
    // loop goes first.
    FrameLoop loop{world};
    Brindle::FrameWork::UI_C ui;
    BenchDataBase db;
    BenchToast_Manager* toasts = nullptr;
    std::vector<Brindle::UI::GaugeControl> gauges;
    int frame = 0;
    int shown = 0;

    Scene() {
        Log::SetQuiet(true);
        db.ui_C = &ui;
        // The global points at a member of this scene, so it is valid only while the scene lives,
        // and only one scene can own it at a time.
        Brindle::FrameWork::DataBase_Manager::instance = &db;
        SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();

        SceneObject* root = Stretched("Toasts", canvas->transform());
        SceneObject* group = Stretched("Group", root->transform());
        SceneObject* elems = Stretched("Elem_Group", group->transform());
        SceneObject* block = Stretched("TouchBlockObj", group->transform());
        block->AddComponent<Image>();
        toasts = root->AddComponent<BenchToast_Manager>();
        toasts->groupObj = group;
        toasts->elemGroupTrf = elems->transform();
        toasts->touchBlockObj = block;

        SceneObject* tmpl = world.CreateObject("ToastElem", nullptr, true);
        tmpl->rectTransform()->SetSizeDelta({600, 100});
        tmpl->AddComponent<Image>();
        SceneObject* label = Stretched("Text", tmpl->transform());
        auto* anim = tmpl->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->clip = AnimationClip::Load("clips/frameworkui/ToastShow");
        auto* toast = tmpl->AddComponent<Brindle::UI::UI_BaseToast_Script>();
        toast->groupObj = tmpl;
        toast->anim = anim;
        toast->contentTmp = label->AddComponent<Text>();
        tmpl->SetActive(false);
        auto* pool = world.CreateObject("Pool")->AddComponent<Brindle::FrameWork::PoolingSystem_Manager>();
        // The template and count must be set before the pool's Init_Func, and both Init_Func calls
        // come before the first Show.
        pool->baseToastData.basePooler = toast;
        pool->baseToastData.loadCount = kToasts;
        pool->Init_Func(0);
        toasts->Init_Func(0);
        // Indices 0, 7, 14 and so on up to 98 pass true, so 15 of the 100 toasts block and 85 do
        // not.
        for (int i = 0; i < kToasts; ++i) Show(i % 7 == 0);

        gauges.resize(kGauges);
        for (int i = 0; i < kGauges; ++i) {
            SceneObject* bar = world.CreateObject("Gauge", canvas->transform(), true);
            gauges[i].previewGaugeImg = Stretched("Preview", bar->transform())->AddComponent<Image>();
            gauges[i].twnGaugeImg = Stretched("Trail", bar->transform())->AddComponent<Image>();
        }
        loop.Step();
    }
    ~Scene() {
        Brindle::FrameWork::DataBase_Manager::instance = nullptr;
        Log::SetQuiet(false);
    }
    SceneObject* Stretched(const char* name, Transform* parent) {
        SceneObject* o = world.CreateObject(name, parent, true);
        o->rectTransform()->Stretch();
        return o;
    }
    // A toast that shows the next one when it closes, so that 100 keep animating.
    void Show(bool block) {
        ++shown;
        // The callback passes the same flag on, so the mix of blocking and other toasts holds as
        // they are replaced. It captures this, so the scene must stay at one address while toasts
        // are showing.
        toasts->Activate_WithContent_Func(
            "토스트 Toast", [this, block] { Show(block); }, block);
    }
    void Frame() {
        // Staggers the updates: frame 3 sets gauges 3, 23, 43, 63 and 83. Five gauges change per
        // frame, and after 20 frames all 100 have had one new value.
        for (int i = frame % 20; i < kGauges; i += 20) {
            // At frame 45, gauge 5 gets (2 + 5) % 10 / 10 = 0.7, and at its next turn, frame 65,
            // 0.8. The value climbs by a tenth each turn and drops from 0.9 back to 0.
            float per = static_cast<float>((frame / 20 + i) % 10) / 10.0f;
            gauges[i].OnFillAmount_Func(per, true);
        }
        ++frame;
        loop.Step();
    }
};

void BM_FrameWith100ToastsAnd100Gauges(benchmark::State& state) {
    Scene scene;
    // Sixty frames give each gauge three new values before timing begins.
    for (int i = 0; i < 60; ++i) scene.Frame();  // a steady state: tweens running, toasts cycling
    for (auto _ : state) scene.Frame();
    // Every closed toast should have been replaced by one more, so a count other than 100 means
    // the load was not the one intended.
    if (scene.toasts->dataList.size() != static_cast<size_t>(kToasts)) state.SkipWithError("toasts were lost");
    // A total, not a rate: it includes the first 100 toasts and those shown during the warm-up
    // frames.
    state.counters["toasts shown"] = scene.shown;
}
BENCHMARK(BM_FrameWith100ToastsAnd100Gauges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
