/*
 * Builds in code the object tree and references that a toast manager and its pool otherwise get
 * from a scene, then runs the pool's init and after it the manager's. Toasts are copies of one
 * hidden template; an event at the end of the clip closes a toast, which takes it off the
 * manager's list and back to the pool. Both managers are reached through a static Instance, so
 * only one rig should exist at a time.
 */
#pragma once
// A toast manager with its pool and template, for the tests of toasts and of
// what shows them: a toast is a 300 x 80 image with a text, its clip lasts
// `clipSeconds` and closes it.
#include <memory>
#include <string>

#include "framework/pooling/PoolingSystem_Manager.h"
#include "framework/ui/UI_Toast_Manager.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ui_test {

// Returns fixed localization keys, so the tests can compare them without a text table.
class TestToast_Manager : public Brindle::UI::UI_Toast_Manager {
    BRINDLE_COMPONENT(TestToast_Manager, Brindle::UI::UI_Toast_Manager)
public:
    std::string GetLczKey_BtnContinuousAlarm_Func() override { return "Toast_Hold"; }
    std::string GetLczKey_AdsFail_Func() override { return "Toast_AdsFail"; }
};

struct ToastRig {
    // Only a reference: the world owns the objects and has to outlive the rig.
    engine::World& world;
    engine::SceneObject* root;        // the manager's object, a full-screen rect under the canvas
    engine::SceneObject* group;       // "Group"
    engine::SceneObject* elemGroup;   // "Elem_Group"
    engine::SceneObject* touchBlock;  // "TouchBlockObj"
    engine::SceneObject* toastTemplate;
    TestToast_Manager* manager;
    Brindle::FrameWork::PoolingSystem_Manager* pool;

    ToastRig(engine::World& w, engine::Transform* canvas, float clipSeconds = 1.0f) : world(w) {
        root = Rect("TestToast_Manager", canvas);
        group = Rect("Group", root->transform());
        elemGroup = Rect("Elem_Group", group->transform());
        touchBlock = Rect("TouchBlockObj", group->transform());
        // The text is there to be hit, not read: as a raycast target on a stretched rect it
        // catches touches over the whole screen while the object is active.
        touchBlock->AddComponent<engine::Text>()->raycastTarget = true;
        manager = root->AddComponent<TestToast_Manager>();
        manager->groupObj = group;
        manager->elemGroupTrf = elemGroup->transform();
        manager->touchBlockObj = touchBlock;

        toastTemplate = world.CreateObject("ToastElem", nullptr, true);
        toastTemplate->rectTransform()->SetSizeDelta({300, 80});
        toastTemplate->AddComponent<engine::Image>();
        engine::SceneObject* text = world.CreateObject("Text", toastTemplate->transform(), true);
        text->rectTransform()->Stretch();
        auto* anim = toastTemplate->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        auto clip = std::make_shared<engine::AnimationClip>("ToastShow", clipSeconds);
        // The handler is found by this name, so the string must match the toast's method. Placed
        // at the clip's full length, it closes a toast after 1 s with the default.
        clip->AddEvent({clipSeconds, "CallAni_Close_Func", {}});
        anim->clip = clip;
        auto* toast = toastTemplate->AddComponent<Brindle::UI::UI_BaseToast_Script>();
        toast->groupObj = toastTemplate;
        toast->anim = anim;
        toast->contentTmp = text->AddComponent<engine::Text>();
        toastTemplate->SetActive(false);

        pool = world.CreateObject("Pooling")->AddComponent<Brindle::FrameWork::PoolingSystem_Manager>();
        pool->baseToastData.basePooler = toast;
        // One copy is made ahead, so a second toast shown at the same time makes the pool grow to
        // two.
        pool->baseToastData.loadCount = 1;
        pool->Init_Func(0);
        manager->Init_Func(0);
    }
    // Clears the static pointers, so that the next test does not find managers of a world that has
    // gone.
    ~ToastRig() {
        Brindle::UI::UI_Toast_Manager::Instance = nullptr;
        Brindle::FrameWork::PoolingSystem_Manager::Instance = nullptr;
    }
    engine::SceneObject* Rect(const char* name, engine::Transform* parent) {
        engine::SceneObject* o = world.CreateObject(name, parent, true);
        o->rectTransform()->Stretch();
        return o;
    }
    // Counts the manager's list, not the active objects.
    size_t Shown() const { return manager->dataList.size(); }
};

}  // namespace ui_test
