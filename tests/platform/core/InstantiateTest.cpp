/*
 * Builds small object trees in a World, copies or destroys them, and checks what the copies and
 * the Ref handles read afterwards. The copying tests fill a Linker's references first, call
 * Instantiate, then compare the copy's pointers with both trees, so a reference wrongly left on
 * the original shows up. Lifecycle flags are read straight after Instantiate or SetActive, because
 * running Awake is part of those calls. The Ref tests depend on the order Destroy, then
 * RunEndOfFrame: handles still answer between the two and read null after the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "CoreFixtures.h"
#include "BrindleSourceDir.h"

using namespace engine;
using coretest::Linker;
using coretest::SpecialLinker;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/platform/core/fixtures";

struct InstantiateTest : ::testing::Test {
    // Each test gets its own World, so object counts and lookups by name see only what that test
    // made.
    World world;
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyPointIntoItAndOutsideOnesStay) {
    SceneObject* outside = world.CreateObject("Outside");
    SceneObject* a = world.CreateObject("A");
    a->transform()->SetPosition({100, 50, 0});
    SceneObject* b = world.CreateObject("B", a->transform());
    auto* la = a->AddComponent<Linker>();
    auto* lb = b->AddComponent<SpecialLinker>();
    // These references cover each case at once: parent to child, child to parent, to itself, to an
    // object outside the tree, and a null list entry. Copying has to treat them differently in one
    // pass.
    la->label = "a";
    la->peer = lb;
    la->outside = outside;
    la->childTransform = b->transform();
    la->list = {la, lb, nullptr};
    lb->peer = la;
    lb->power = 9;
    lb->value = 3;

    SceneObject* copy = world.Instantiate(*a);
    ASSERT_NE(copy, a);
    EXPECT_EQ(copy->name, "A(Clone)");
    EXPECT_EQ(copy->transform()->Position(), (Vector3{100, 50, 0}));
    auto* ca = copy->GetComponent<Linker>();
    // The copied child is reached through the copy's own hierarchy, which gives a pointer that
    // does not depend on the references being checked.
    SceneObject* cb = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(cb->name, "B");
    auto* cbl = cb->GetComponent<SpecialLinker>();
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(cbl, nullptr);
    EXPECT_EQ(ca->label, "a");
    EXPECT_EQ(ca->peer.Get(), cbl);
    EXPECT_EQ(ca->childTransform.Get(), cb->transform());
    EXPECT_EQ(ca->outside.Get(), outside);
    ASSERT_EQ(ca->list.size(), 3u);
    EXPECT_EQ(ca->list[0].Get(), ca);
    EXPECT_EQ(ca->list[1].Get(), cbl);
    EXPECT_EQ(ca->list[2].Get(), nullptr);
    EXPECT_EQ(cbl->peer.Get(), ca);
    EXPECT_EQ(cbl->power, 9.0f);
    EXPECT_EQ(cbl->value, 3);
    // The original is untouched.
    EXPECT_EQ(la->peer.Get(), lb);
    // Runtime state is not copied, only stored fields.
    la->calls = 5;
    // Given a component, Instantiate returns the matching component of the new copy, so calls can
    // be read directly. The original holds 5 and the copy starts at 0.
    EXPECT_EQ(world.Instantiate(*la)->calls, 0);
}

TEST_F(InstantiateTest, AwakeAndOnEnableRunBeforeInstantiateReturns) {
    SceneObject* a = world.CreateObject("A");
    a->AddComponent<Linker>();
    SceneObject* copy = world.Instantiate(*a);
    EXPECT_TRUE(copy->GetComponent<Linker>()->Awoken());
    // Start has not run when Instantiate returns; only Awake may be relied on at this point.
    EXPECT_FALSE(copy->GetComponent<Linker>()->Started());
}

TEST_F(InstantiateTest, TemplateCopiesUnderAParentKeepTheirLocalValues) {
    // The root is shared by the whole process. It points at the fixtures just for the load, and
    // both copies are then made from the prototype already in memory.
    ResourcePath::SetRoot(kFixtures);
    SceneObject* proto = world.LoadTemplate("templates/Pair");
    ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "assets");
    SceneObject* holder = world.CreateObject("Holder");
    holder->transform()->SetPosition({1000, 0, 0});
    SceneObject* first = world.Instantiate(*proto, holder->transform());
    // A second copy of the same prototype shows that copying does not alter it and that the two
    // copies do not refer to each other.
    SceneObject* second = world.Instantiate(*proto, holder->transform());
    for (SceneObject* c : {first, second}) {
        EXPECT_FALSE(c->IsPrototype());
        EXPECT_TRUE(c->ActiveInHierarchy());
        auto* la = c->GetComponent<Linker>();
        auto* lb = c->transform()->GetChild(0)->gameObject()->GetComponent<Linker>();
        EXPECT_EQ(la->peer.Get(), lb);
        EXPECT_EQ(lb->peer.Get(), la);
        EXPECT_EQ(la->list[1].Get(), la);
        EXPECT_TRUE(la->Awoken());
        // The holder stands at x 1000 and the template's own offsets add 5, giving 1005. Keeping
        // the prototype's world position instead would leave the child at 5.
        EXPECT_EQ(lb->transform()->Position(), (Vector3{1005, 0, 0}));
    }
    EXPECT_NE(first->GetComponent<Linker>()->peer.Get(), second->GetComponent<Linker>()->peer.Get());
    // The prototype keeps pointing at itself.
    EXPECT_EQ(proto->GetComponent<Linker>()->peer->gameObject()->transform()->Parent(), proto->transform());
}

TEST_F(InstantiateTest, InstantiateAComponentReturnsItsCopy) {
    SceneObject* a = world.CreateObject("A");
    // The plain Linker is added first, so a result picked by position instead of by identity would
    // carry the label "first".
    a->AddComponent<Linker>()->label = "first";
    auto* second = a->AddComponent<SpecialLinker>();
    second->label = "second";
    SpecialLinker* copy = world.Instantiate(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label, "second");
    EXPECT_NE(copy->gameObject(), a);
}

TEST_F(InstantiateTest, InactiveCopyIsNotAwokenUntilActivated) {
    SceneObject* a = world.CreateObject("A");
    a->AddComponent<Linker>();
    // The original is switched off after its Linker was added. The copy takes over the inactive
    // state, and its Awake waits for its own SetActive(true).
    a->SetActive(false);
    SceneObject* copy = world.Instantiate(*a);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(copy->GetComponent<Linker>()->Awoken());
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<Linker>()->Awoken());
}

// Refuses to be made while `refuse` is set: a copy that fails half-way.
class RefusingCopy : public Component {
    BRINDLE_COMPONENT(RefusingCopy, Component)
public:
    // Static because the world constructs the copies and a test cannot pass them an argument. The
    // flag outlives the test, so whoever sets it must clear it.
    static inline bool refuse = false;
    RefusingCopy() {
        if (refuse) throw std::runtime_error("copy refused");
    }
    template <class V>
    void Reflect(V&) {}
};

TEST_F(InstantiateTest, ACopyThatFailsHalfWayLeavesNothingAndHoldsNoLifecycle) {
    SceneObject* a = world.CreateObject("A");
    a->AddComponent<Linker>();
    // The refusing component sits on the child, so the failure comes from below the top object of
    // the tree being copied.
    world.CreateObject("B", a->transform())->AddComponent<RefusingCopy>();
    size_t before = world.ObjectCount();
    RefusingCopy::refuse = true;
    EXPECT_THROW(world.Instantiate(*a), std::runtime_error);
    // This must be cleared before the last Instantiate below, which copies the same tree and would
    // throw again.
    RefusingCopy::refuse = false;
    EXPECT_EQ(world.ObjectCount(), before);
    EXPECT_EQ(world.Find("A(Clone)"), nullptr);
    // What is made afterwards runs its lifecycle at once again.
    auto* later = world.CreateObject("Later")->AddComponent<Linker>();
    EXPECT_TRUE(later->Awoken());
    EXPECT_TRUE(world.Instantiate(*a)->GetComponent<Linker>()->Awoken());
}

TEST(RefTest, ReadsNullAfterTheEndOfTheFrameOfDestroy) {
    World world;
    SceneObject* a = world.CreateObject("A");
    SceneObject* child = world.CreateObject("Child", a->transform());
    Ref<SceneObject> obj = a;
    Ref<Linker> comp = child->AddComponent<Linker>();
    Ref<Transform> tr = child->transform();
    // Destroying the parent also takes the child, its Linker and its Transform, so one call covers
    // three kinds of Ref.
    world.Destroy(a);
    // Still there and answering until the end of the frame.
    ASSERT_TRUE(obj);
    EXPECT_TRUE(obj->DestroyPending());
    EXPECT_EQ(comp->gameObject(), child);
    world.RunEndOfFrame();
    EXPECT_FALSE(obj);
    EXPECT_EQ(comp.Get(), nullptr);
    EXPECT_EQ(tr.Get(), nullptr);
    // WasSet stays true after the target is gone, which tells a lost reference from one that was
    // never assigned.
    EXPECT_TRUE(comp.WasSet());
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(RefTest, DestroyingAComponentLeavesItsObject) {
    World world;
    SceneObject* a = world.CreateObject("A");
    Ref<Linker> l = a->AddComponent<Linker>();
    // Removal waits for the end of the frame, so l still yields the same pointer for the second
    // call.
    world.Destroy(l.Get());
    world.Destroy(l.Get());  // twice is harmless
    world.RunEndOfFrame();
    EXPECT_FALSE(l);
    EXPECT_EQ(a->GetComponent<Linker>(), nullptr);
    EXPECT_TRUE(a->IsAlive());
}

struct Marker {
    virtual ~Marker() = default;
};
// Marker is not a Component, so a Marked object has two unrelated bases whose addresses can
// differ.
struct Marked : Linker, Marker {};

TEST(RefTest, InterfaceReferences) {
    World world;
    SceneObject* a = world.CreateObject("A");
    auto* m = a->AddComponent<Marked>();
    // The cast starts from a Component pointer and has to find the Marker base of the real object.
    // A Transform has none, so the same cast below gives a null reference.
    Ref<Marker> asInterface = Ref<Marker>::Cast(static_cast<Component*>(m));
    EXPECT_EQ(asInterface.Get(), static_cast<Marker*>(m));
    EXPECT_EQ(Ref<Marker>::Cast(static_cast<Component*>(a->transform())).Get(), nullptr);
    world.Destroy(a);
    world.RunEndOfFrame();
    EXPECT_EQ(asInterface.Get(), nullptr);
}

}  // namespace
