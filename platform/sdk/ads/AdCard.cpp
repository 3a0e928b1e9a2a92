/*
 * Builds the ad card's object tree in code, connects its buttons to the caller's handlers and
 * manages its countdown and removal. Create makes the elements, shows the first countdown value,
 * then takes over input and holds scaled time. The caller drives the countdown through
 * SetRemaining, which brings up the close button at the end. Clicks go through Call, which drops
 * them once the card is dismissed. Dismiss only requests destruction; the time hold is given back
 * in OnDestroy.
 */
#include "platform/sdk/ads/AdCard.h"

#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/ui/Canvas.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.04f, 0.05f, 0.08f, 1};
constexpr Color kFrame{0.11f, 0.13f, 0.20f, 1};
constexpr Color kLineColor{1, 1, 1, 1};
constexpr Color kBadgeColor{0.70f, 0.74f, 0.82f, 1};
// Yellow, so that a test ad stands out from the grey badge of a real one.
constexpr Color kTestBadgeColor{1, 0.82f, 0.20f, 1};

// One point serves as both anchors and the pivot, so an element is placed by its own matching
// corner or centre: {1, 1} with position {-40, -36} sets its top right corner 40 in and 36 down
// from the parent's.
struct Placement {
    Vector2 anchor;  // anchors and pivot
    Vector2 position;
    Vector2 size;
};

RectTransform* AddRect(World& world, const char* name, Transform* parent, const Placement& p) {
    SceneObject* o = world.CreateObject(name, parent, true);
    RectTransform* rt = o->rectTransform();
    rt->SetAnchorMin(p.anchor);
    rt->SetAnchorMax(p.anchor);
    rt->SetPivot(p.anchor);
    rt->SetSizeDelta(p.size);
    rt->SetAnchoredPosition(p.position);
    return rt;
}

RectTransform* AddStretched(World& world, const char* name, Transform* parent) {
    SceneObject* o = world.CreateObject(name, parent, true);
    RectTransform* rt = o->rectTransform();
    rt->Stretch();
    return rt;
}

Text* AddText(SceneObject* o, const std::string& s, int size, TextAnchor align, Color color,
              const char* font = "NanumGothicBold") {
    Text* t = o->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = align;
    t->font = font;
    t->SetColor(color);
    return t;
}

}  // namespace

AdCard* AdCard::Create(World& world, const Content& content, Handlers handlers) {
    // Load the card's own sprites first, so a missing one leaves nothing half built.
    SpritePtr ring = Assets::LoadSprite("ads/countdown");
    SpritePtr cross = Assets::LoadSprite("ads/close");
    SpritePtr pill = Assets::LoadSprite("ads/button");

    SceneObject* root = world.CreateObject("AdCard", nullptr, true);
    world.DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    AdCard* card = root->AddComponent<AdCard>();
    card->handlers_ = std::move(handlers);
    // The button listeners capture this Ref and test it before use, so a click does nothing when
    // the card is gone.
    Ref<AdCard> self(card);
    Transform* rt = root->transform();

    Image* backdrop = AddStretched(world, "Backdrop", rt)->gameObject()->AddComponent<Image>();
    backdrop->SetColor(kBackdrop);
    backdrop->raycastTarget = true;

    // The three centred boxes are laid out together. The frame spans -380 to 440 in height, the
    // picture -220 to 400 and the line -360 to -240. This leaves 40 above the picture and at the
    // sides, and 20 between picture and line and below the line, so a change to one box affects
    // the others.
    Image* frame =
        AddRect(world, "Frame", rt, {{0.5f, 0.5f}, {0, 30}, {1360, 820}})->gameObject()->AddComponent<Image>();
    frame->SetColor(kFrame);

    SceneObject* pictureObj = AddRect(world, "Picture", rt, {{0.5f, 0.5f}, {0, 90}, {1280, 620}})->gameObject();
    Image* picture = pictureObj->AddComponent<Image>();
    picture->SetSprite(content.picture);
    picture->preserveAspect = true;
    card->picture_ = pictureObj->AddComponent<Button>();
    card->picture_->AddListener([self] {
        if (self) self->Call(&Handlers::onPictureClick);
    });

    SceneObject* lineObj = AddRect(world, "Line", rt, {{0.5f, 0.5f}, {0, -300}, {1280, 120}})->gameObject();
    card->line_ = AddText(lineObj, content.line, 44, TextAnchor::MiddleCenter, kLineColor);

    SceneObject* badgeObj = AddRect(world, "Badge", rt, {{0, 1}, {40, -36}, {900, 60}})->gameObject();
    AddText(badgeObj, content.testMode ? "TEST AD  ·  Brindle house ads" : "AD  ·  Brindle house ads", 30,
            TextAnchor::MiddleLeft, content.testMode ? kTestBadgeColor : kBadgeColor);

    // Countdown and close button share this placement, so the button appears exactly where the
    // number was.
    const Placement corner{{1, 1}, {-40, -36}, {120, 120}};
    SceneObject* countdownObj = AddRect(world, "Countdown", rt, corner)->gameObject();
    countdownObj->AddComponent<Image>()->SetSprite(ring);
    SceneObject* numberObj = AddStretched(world, "Seconds", countdownObj->transform())->gameObject();
    card->countdown_ = AddText(numberObj, "", 52, TextAnchor::MiddleCenter, kLineColor);
    card->countdownObject_ = countdownObj;

    SceneObject* closeObj = AddRect(world, "CloseButton", rt, corner)->gameObject();
    closeObj->AddComponent<Image>()->SetSprite(cross);
    card->close_ = closeObj->AddComponent<Button>();
    card->close_->AddListener([self] {
        if (self) self->Call(&Handlers::onClose);
    });
    closeObj->SetActive(false);

    SceneObject* skipObj = AddRect(world, "SkipButton", rt, {{1, 0}, {-40, 40}, {280, 96}})->gameObject();
    skipObj->AddComponent<Image>()->SetSprite(pill);
    card->skip_ = skipObj->AddComponent<Button>();
    card->skip_->AddListener([self] {
        if (self) self->Call(&Handlers::onSkip);
    });
    AddText(AddStretched(world, "Label", skipObj->transform())->gameObject(), "Skip  ▶", 40, TextAnchor::MiddleCenter,
            kLineColor);
    // Set once here; SetRemaining does not touch the skip button, so it stays as it is when the
    // countdown ends.
    skipObj->SetActive(content.skipButton);

    // Must follow the hiding of the close button: a countdown of 0 or less shows that button right
    // here, and hiding it afterwards would leave it out of reach.
    card->SetRemaining(content.countdownSeconds);
    InputSystem::Of(world).SetModal(root);
    Time::Hold();
    // Records that this card owes one Time::Release. A card destroyed before this point must not
    // release a hold it did not take.
    card->holdsTime_ = true;
    return card;
}

void AdCard::SetRemaining(double seconds) {
    if (seconds > 0) {
        // Rounds up, so 4.2 shows 5 and the last second shows 1. The small subtraction keeps a
        // value a hair above a whole number, such as 5.0000000001, from showing 6.
        if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(seconds - 1e-9)));
        return;
    }
    if (countdownObject_) countdownObject_->SetActive(false);
    if (close_) close_->gameObject()->SetActive(true);
}

// Releasing here and not in Dismiss covers a card that is destroyed in another way, and clearing
// the flag keeps the release from happening twice.
void AdCard::OnDestroy() {
    if (holdsTime_) Time::Release();
    holdsTime_ = false;
}

// Takes a pointer to a member of Handlers, so the three buttons share one dismissed check. A
// handler left empty is skipped.
void AdCard::Call(std::function<void()> Handlers::*which) {
    // Copied: the handler may dismiss the card.
    std::function<void()> f = handlers_.*which;
    if (!dismissed_ && f) f();
}

// Reads the button's own active flag, so there is no second state to keep in step with
// SetRemaining.
bool AdCard::CloseAvailable() const { return close_ && close_->gameObject()->ActiveSelf(); }

void AdCard::Dismiss() {
    if (dismissed_) return;
    // Set before the destruction is requested, because the buttons exist until the frame ends and
    // could still be clicked. It also makes a second Dismiss harmless.
    dismissed_ = true;
    world().Destroy(gameObject());
}

BRINDLE_REGISTER(AdCard)

}  // namespace engine
