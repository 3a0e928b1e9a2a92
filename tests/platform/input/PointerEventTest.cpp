/*
 * Drives presses, moves and releases through the input system and checks which scene objects hear
 * about them, and in what order. Small components append "Object:event" strings to one log owned
 * by the fixture, so a test can compare the whole sequence across several objects at once. Input
 * is queued first and takes effect in the next loop.Step(), so the number of steps between two
 * calls decides which frame sees them. Targets are placed in canvas pixels, and overlap is settled
 * by creation order, parenting and canvas sorting order.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/input/InputFixture.h"

namespace input_test {
namespace {

// Logs every pointer event it gets as "Object:event".
class AllEvents : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
    BRINDLE_COMPONENT(AllEvents, Component)
public:
    // Must be set before the first event arrives, because Add dereferences it without a check.
    // Listen sets it right after adding the component.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    // The click count is part of the entry, so a second quick tap reads click2 and can be told
    // from a new single one.
    void OnPointerClick(PointerEventData& e) override { Add("click" + std::to_string(e.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Add("begindrag"); }
    // Logs only the horizontal delta, cut to a whole number; a purely vertical move would read
    // drag0.
    void OnDrag(PointerEventData& e) override { Add("drag" + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
    void Add(const std::string& what) { log->push_back(gameObject()->name + ":" + what); }
};
BRINDLE_REGISTER(AllEvents)

// Only drags (a scrolling list).
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    BRINDLE_COMPONENT(DragOnly, Component)
public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { log->push_back(gameObject()->name + ":begindrag"); }
    void OnDrag(PointerEventData& e) override {
        // Logs the vertical delta, unlike AllEvents, since the list test drags up and down.
        log->push_back(gameObject()->name + ":drag" + std::to_string(static_cast<int>(e.delta.y)));
    }
    void OnEndDrag(PointerEventData&) override { log->push_back(gameObject()->name + ":enddrag"); }
};
BRINDLE_REGISTER(DragOnly)

// Only clicks.
class ClickOnly : public Component, public IPointerClickHandler {
    BRINDLE_COMPONENT(ClickOnly, Component)
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerClick(PointerEventData&) override { log->push_back(gameObject()->name + ":click"); }
};
BRINDLE_REGISTER(ClickOnly)

struct PointerFixture : InputFixture {
    // Shared by the listeners of a test, so the order of entries also shows the order of events
    // between objects.
    std::vector<std::string> log;
    SceneObject* canvas = nullptr;

    PointerFixture() {
        canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
    }
    // A raycast target centred at `at` (canvas pixels), `size` wide and high.
    SceneObject* Target(const std::string& name, Vector2 at, float size, SceneObject* parent = nullptr) {
        // Without a parent the target goes under the shared canvas, where a target created later
        // lies over an earlier one. The overlap tests depend on that order.
        SceneObject* o = world.CreateObject(name, (parent ? parent : canvas)->transform(), true);
        o->rectTransform()->SetSizeDelta({size, size});
        // The position is in canvas space even for a child: the tests place a child at 500, 500
        // inside a parent at 500, 500 and expect the two to share a centre.
        o->transform()->SetPosition({at.x, at.y, 0});
        o->AddComponent<Graphic>();
        return o;
    }
    AllEvents* Listen(SceneObject* o) {
        auto* a = o->AddComponent<AllEvents>();
        a->log = &log;
        return a;
    }
    // Steps once after the press and once after the release, so the two fall in separate frames. A
    // tap therefore takes two frames, which matters to the double click timing.
    void Tap(Vector2 p) {
        input.Down(0, p);
        loop.Step();
        input.Up(0);
        loop.Step();
    }
};

TEST_F(PointerFixture, PressAndReleaseOnATargetClicksIt) {
    // The target spans 450 to 550 on both axes, so 510, 490 hits it and 700, 700 misses.
    Listen(Target("Btn", {500, 500}, 100));
    Tap({510, 490});
    EXPECT_EQ(log, (std::vector<std::string>{"Btn:down", "Btn:up", "Btn:click1"}));
    Tap({700, 700});  // nothing there
    EXPECT_EQ(log.size(), 3u);
}

// One way to lay a smaller target over the middle of a button, with the log expected from a tap
// there.
struct CoverCase {
    const char* name;
    bool coverIsTarget;  // the cover catches the pointer
    bool coverIsChild;   // the cover is a child of the button (drawn over it)
    std::vector<std::string> expected;
};

class Covered : public PointerFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covered, PressGoesToTheTopmostTarget) {
    const CoverCase& c = GetParam();
    SceneObject* button = Target("Btn", {500, 500}, 200);
    Listen(button);
    SceneObject* cover = Target("Cover", {500, 500}, 100, c.coverIsChild ? button : nullptr);
    // With raycastTarget off the cover is still drawn on top, but the pointer looks through it to
    // the button.
    cover->GetComponent<Graphic>()->raycastTarget = c.coverIsTarget;
    Tap({500, 500});
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Covered,
                         ::testing::Values(
                             // A later sibling covers the button and takes the press, handling nothing.
                             CoverCase{"SiblingOnTop", true, false, {}},
                             CoverCase{"SiblingOnTopNotATarget", false, false, {"Btn:down", "Btn:up", "Btn:click1"}},
                             // A child without handlers passes the events to its parent.
                             CoverCase{"ChildWithoutHandlers", true, true, {"Btn:down", "Btn:up", "Btn:click1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two targets lie at the same spot on different canvases. Order 5 beats -5 although the -5
// canvas was created later, so sorting order outranks creation order.
TEST_F(PointerFixture, LaterCanvasByItsSortOrderIsOnTop) {
    SceneObject* low = world.CreateObject("LowCanvas", nullptr, true);
    low->AddComponent<Canvas>()->sortingOrder = 5;
    SceneObject* high = world.CreateObject("HighCanvas", nullptr, true);
    high->AddComponent<Canvas>()->sortingOrder = -5;  // created later, drawn first
    Listen(Target("InLow", {300, 300}, 100, low));
    Listen(Target("InHigh", {300, 300}, 100, high));
    Tap({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"InLow:down", "InLow:up", "InLow:click1"}));
}

TEST_F(PointerFixture, RealButtonUnderAButtonGetsNothing) {
    // The listeners capture these by reference, so each counter shows how often its own button
    // fired.
    int lowClicks = 0, highClicks = 0;
    SceneObject* low = Target("Low", {800, 400}, 200);
    low->AddComponent<Button>()->AddListener([&] { ++lowClicks; });
    SceneObject* high = Target("High", {800, 400}, 200);
    high->AddComponent<Button>()->AddListener([&] { ++highClicks; });
    Tap({800, 400});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
}

// Drag deltas run from the previous frame, not from the press: the small move to 505 is swallowed,
// so the first drag reports 520 - 505 = 15, then 540 - 520 = 20. The click survives because the
// panel handles both the press and the drag and still lies under the pointer at release.
TEST_F(PointerFixture, DragBeginsPastTheThresholdAndEndsOnRelease) {
    SceneObject* panel = Target("Panel", {500, 500}, 400);
    Listen(panel);
    input.Down(0, {500, 500});
    loop.Step();
    input.Move(0, {505, 500});  // within the threshold: no drag yet
    loop.Step();
    input.Move(0, {520, 500});
    loop.Step();
    input.Move(0, {540, 500});
    loop.Step();
    loop.Step();  // stationary: no drag event
    // The release brings its own position, 10 pixels further on. That movement is delivered as a
    // last drag before the up event.
    input.Queue({PointerAction::Kind::Up, 0, {550, 500}, true});
    loop.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:begindrag", "Panel:drag15", "Panel:drag20",
                                             "Panel:drag10", "Panel:up", "Panel:click1", "Panel:enddrag"}));
}

// The press belongs to the item but the drag goes to its parent, the list. Once the drag begins,
// the item's click is gone for good, even though the pointer is back over the item at release.
TEST_F(PointerFixture, DraggingAwayFromAPressOnAnotherObjectCancelsItsClick) {
    SceneObject* list = Target("List", {500, 500}, 400);
    list->AddComponent<DragOnly>()->log = &log;
    SceneObject* item = Target("Item", {500, 500}, 100, list);
    item->AddComponent<ClickOnly>()->log = &log;
    // A press on the item drags the list: the item gets no click.
    input.Down(0, {500, 500});
    loop.Step();
    input.Move(0, {500, 530});
    loop.Step();
    input.Move(0, {500, 500});
    loop.Step();
    input.Up(0);
    loop.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"List:begindrag", "List:drag30", "List:drag-30", "List:enddrag"}));
    // A fresh tap shows that the cancelled click affected that one press only.
    log.clear();
    Tap({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Item:click"}));
}

// A spans 250 to 350, so the release at 600 lies over B. The jump of 300 pixels arrives together
// with the release, so A still gets a full begin, drag and end in that frame. B hears nothing, as
// it was never pressed.
TEST_F(PointerFixture, ReleaseOverSomethingElseGivesNoClick) {
    Listen(Target("A", {300, 300}, 100));
    Listen(Target("B", {600, 300}, 100));
    input.Down(0, {300, 300});
    loop.Step();
    input.Queue({PointerAction::Kind::Up, 0, {600, 300}, true});
    loop.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:begindrag", "A:drag300", "A:up", "A:enddrag"}));
}

// The first two taps follow each other within a few frames and count up to 2. The half second
// pause before the third starts the count again at 1.
TEST_F(PointerFixture, QuickSecondTapCountsTwoClicks) {
    Listen(Target("Btn", {500, 500}, 100));
    Tap({500, 500});
    Tap({500, 500});
    loop.StepSeconds(0.5);
    Tap({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Btn:down", "Btn:up", "Btn:click1", "Btn:down", "Btn:up", "Btn:click2",
                                             "Btn:down", "Btn:up", "Btn:click1"}));
}

// Hides its own object when pressed (a panel that closes on touch).
class HideOnDown : public Component, public IPointerDownHandler, public IPointerUpHandler {
    BRINDLE_COMPONENT(HideOnDown, Component)
public:
    int ups = 0;
    // Deactivates the object while its own press is being delivered, so the event system has to
    // notice before it sends the release.
    void OnPointerDown(PointerEventData&) override { gameObject()->SetActive(false); }
    void OnPointerUp(PointerEventData&) override { ++ups; }
};
BRINDLE_REGISTER(HideOnDown)

TEST_F(PointerFixture, TargetHiddenByItsOwnPressHearsNothingMore) {
    SceneObject* panel = Target("Panel", {500, 500}, 100);
    auto* h = panel->AddComponent<HideOnDown>();
    Tap({500, 500});
    EXPECT_FALSE(panel->ActiveSelf());
    // Has to be read before the Destroy below; after that h must not be used.
    EXPECT_EQ(h->ups, 0);
    world.Destroy(panel);
    input.Down(0, {500, 500});
    loop.Step();
    input.Up(0);
    loop.Step();  // the press on a destroyed object's place finds nothing
}

// Finger 1 lifts first and completes its click on Right while finger 0 still holds Left. If the
// fingers shared one press record, the second down would replace the first and Left would lose its
// click.
TEST_F(PointerFixture, EachFingerHasItsOwnPress) {
    Listen(Target("Left", {200, 500}, 100));
    Listen(Target("Right", {1600, 500}, 100));
    input.Down(0, {200, 500});
    input.Down(1, {1600, 500});
    loop.Step();
    input.Up(1);
    loop.Step();
    input.Up(0);
    loop.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down", "Right:down", "Right:up", "Right:click1", "Left:up",
                                             "Left:click1"}));
}

}  // namespace
}  // namespace input_test
