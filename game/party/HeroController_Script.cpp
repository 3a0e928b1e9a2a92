/*
 * Carries one hero through a touch: a press arms the controller, Update binds a nearby finger,
 * passes its position to the hero on every frame, and releases the hero when the finger goes. The
 * hero hears of this through DragBegin_Func, Drag_Func and DragEnd_Func, and touchID holds the
 * current stage. While released, Update also repeats a guide animation.
 */
#include "game/party/HeroController_Script.h"

#include "game/party/Hero_Script.h"
#include "game/party/Player_Manager.h"
#include "game/party/Healer_Script.h"
#include "game/party/Warrior_Script.h"
#include "game/util/Brindle_Library.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

using namespace engine;

Hero_Script* HeroController_Script::HeroClass() const { return heroClass.Get(); }

void HeroController_Script::Init_Func(Hero_Script* _heroClass) {
    heroClass = _heroClass;
    // Sets the released state and starts the guide; heroClass is assigned first so that the hero
    // gets its DragEnd_Func.
    TouchOut_Func();
    guideImageTrf = guideImage ? guideImage->transform() : nullptr;
    thisTrf = transform();
}

void HeroController_Script::Touched_Func() {
    // Only arms: the finger is chosen in Update, from the touch list and not from the pointer
    // event.
    touchID = kArmed;
    isGuiding = false;
    isGuidingOn = false;
    if (Hero_Script* h = heroClass.Get()) h->DragBegin_Func();
}

void HeroController_Script::TouchOut_Func() {
    touchID = kReleased;
    isGuiding = true;
    isGuidingOn = false;
    if (Hero_Script* h = heroClass.Get()) h->DragEnd_Func();
}

void HeroController_Script::Defeat_Func() {
    if (Image* g = guideImage.Get()) Brindle_Library::SetFade_Func(g, 0);
    for (auto& img : controllerImageArr) {
        if (Image* i = img.Get()) Brindle_Library::SetFade_Func(i, 0);
    }
}

void HeroController_Script::OnPointerDown(PointerEventData&) { Touched_Func(); }

bool HeroController_Script::FingerTakenByOther(int fingerId) const {
    Player_Manager* party = Player_Manager::Instance.Get();
    if (!party) return false;
    Hero_Script* heroes[] = {party->warriorClass.Get(), party->healerClass.Get()};
    for (Hero_Script* h : heroes) {
        const HeroController_Script* other = h ? h->heroControllerClass.Get() : nullptr;
        // fingerId_ keeps its last value after a release, so it counts only while touchID shows a
        // bound finger.
        if (other && other != this && other->touchID >= 0 && other->fingerId_ == fingerId) return true;
    }
    return false;
}

void HeroController_Script::Update() {
    Transform* self = thisTrf.Get();
    if (Transform* g = guideImageTrf.Get(); self && g) self->SetPosition(g->Position());
    Hero_Script* hero = heroClass.Get();
    if (!hero || hero->charState != CharacterState::alive) return;

    // If no touch qualifies the controller stays armed and searches again on the next update.
    if (touchID == kArmed) {
        Vector3 at = self ? self->Position() : transform()->Position();
        const std::vector<Touch>& touches = Input::Touches();
        for (size_t i = 0; i < touches.size(); ++i) {
            const Touch& t = touches[i];
            // A touch in its last phase can still be listed; binding it would take a finger that
            // is already leaving.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
            // A finger dragging the other hero may pass over this one: it stays with its hero.
            if (FingerTakenByOther(t.fingerId)) continue;
            Vector2 d{t.position.x - at.x, t.position.y - at.y};
            // The limit itself is excluded: with a radius of 50, an offset of (30, 40) is exactly
            // 50 away and does not bind.
            if (std::sqrt(d.x * d.x + d.y * d.y) < radious) {
                touchID = static_cast<int>(i);
                fingerId_ = t.fingerId;
                Vector3 hp = hero->transform()->Position();
                // Where the hero was gripped: a touch at (105, 52) on a hero at (100, 50) gives
                // (5, 2), which goes along with every drag call.
                heroPivotGap = {t.position.x - hp.x, t.position.y - hp.y};
                break;
            }
        }
    } else if (touchID >= 0) {
        // Followed by finger id: when a lower finger lifts, the indexes shift.
        const Touch* bound = nullptr;
        for (const Touch& t : Input::Touches()) {
            if (t.fingerId == fingerId_) {
                bound = &t;
                break;
            }
        }
        // Lifted, cancelled, or gone without a last phase: the hero is released.
        if (!bound || bound->phase == TouchPhase::Ended || bound->phase == TouchPhase::Canceled) {
            TouchOut_Func();
        } else {
            hero->Drag_Func(bound->position, heroPivotGap);
            isGuiding = false;
        }
    }

    // One pulse lasts a second: half a second of growth to 1.5, then half a second of fading.
    // isGuidingOn blocks a new pulse until the fade completes, and clearing isGuiding lets the
    // current one run out.
    if (isGuiding && !isGuidingOn) {
        Image* g = guideImage.Get();
        Transform* gt = guideImageTrf.Get();
        if (!g || !gt) return;
        isGuidingOn = true;
        gt->SetLocalScale({1, 1, 1});
        Brindle_Library::SetFade_Func(g, 1);
        Tweens::ScaleTo(gt, 1.5f, 0.5f);
        // The tween may finish after this controller is gone, so the callback looks it up again
        // instead of using a raw pointer.
        Ref<HeroController_Script> me(this);
        Tweens::FadeTo(g, 0, 0.5f).SetDelay(0.5f).OnComplete([me] {
            if (HeroController_Script* c = me.Get()) c->isGuidingOn = false;
        });
    }
}

GAME_SCENE_CHECKED(HeroController_Script)
BRINDLE_REGISTER(HeroController_Script)
