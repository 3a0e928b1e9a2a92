/*
 * Checks that the lists of enabled sprite renderers and root canvases agree with what the render
 * system draws while objects come, go and change state. Each step alters the world and runs a
 * frame, during which Recorder copies the names on both lists. The test then compares those names,
 * and the render system's own counts, with the step's expectation. The steps share one world and
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestUtil.h"
#include "platform/core/EnabledComponents.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Keeps the order of the list, so the comparisons check ordering as well as membership.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& list) {
    std::vector<std::string> out;
    for (T* c : list) out.push_back(c->gameObject()->name);
    return out;
}

// What the lists held while the frame was drawn (it runs after the render system).
struct Recorder : WorldSystem {
    explicit Recorder(World& w) : world(w) {}
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Render) return;
        sprites = Names(EnabledComponents<SpriteRenderer>::Of(world));
        canvases = Names(Canvas::RootCanvases(world));
    }
    World& world;
    std::vector<std::string> sprites, canvases;
};

// Renderers and canvases made, switched off and on, and destroyed over frames:
// the registered lists always name exactly what the frame drew.
TEST(RenderRegistration, ListsFollowWhatIsCreatedEnabledAndDestroyedAcrossFrames) {
    RenderFixture f;
    SpritePtr dot = Solid(10, 10, {255, 0, 0, 255});
    auto sprite = [&](const std::string& name, Transform* parent = nullptr) {
        SceneObject* o = f.world.CreateObject(name, parent);
        o->AddComponent<SpriteRenderer>()->SetSprite(dot);
        return o;
    };
    // Gives each canvas exactly one image, which lets the count of drawn images stand for the
    // number of canvases drawn.
    auto canvas = [&](const std::string& name) {
        SceneObject* o = f.world.CreateObject(name, nullptr, true);
        o->AddComponent<Canvas>();
        f.Rect(name + " Image", o->transform(), {0, 0, 50, 50})->gameObject()->AddComponent<Image>();
        return o;
    };
    auto find = [&](const char* name) { return f.world.Find(name); };
    // Keeps the fixture's own canvas out of the recorded list, which would otherwise name it in
    // every step.
    f.canvas->gameObject()->SetActive(false);
    // The recorder has to be in the world before the first step's frame, or that step would have
    // nothing to compare.
    Recorder& seen = f.world.GetSystem<Recorder>();

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> sprites;   // registered when drawn, in creation order
        std::vector<std::string> canvases;  // root canvases when drawn, by sort order
    } steps[] = {
        {"three sprites and a canvas",
         [&] {
             sprite("A");
             sprite("B");
             sprite("C");
             canvas("UI");
         },
         {"A", "B", "C"},
         {"UI"}},
        {"an object deactivated", [&] { find("A")->SetActive(false); }, {"B", "C"}, {"UI"}},
        {"a renderer disabled", [&] { find("B")->GetComponent<SpriteRenderer>()->SetEnabled(false); }, {"C"}, {"UI"}},
        {"destroyed: still drawn in its frame", [&] { f.world.Destroy(find("C")); }, {"C"}, {"UI"}},
        {"destroyed: gone the frame after", [] {}, {}, {"UI"}},
        {"back on: creation order again",
         [&] {
             // B is switched on before A, yet A is expected first: the list goes by creation and
             // not by the order of enabling.
             f.world.Find("B")->GetComponent<SpriteRenderer>()->SetEnabled(true);
             for (SceneObject* r : f.world.RootObjects()) {
                 if (r->name == "A") r->SetActive(true);
             }
         },
         {"A", "B"},
         {"UI"}},
        {"a child under an inactive parent, then the parent on",
         [&] {
             // The parent is inactive when the child gets its renderer, so the renderer has to
             // join the list when the parent is switched on.
             SceneObject* p = f.world.CreateObject("P");
             p->SetActive(false);
             sprite("Kid", p->transform());
             p->SetActive(true);
         },
         {"A", "B", "Kid"},
         {"UI"}},
        {"a copy and a second canvas in front",
         [&] {
             f.world.Instantiate(*find("B"));
             // Order 5 puts this canvas after "UI" in the list, so it is drawn later and in front.
             canvas("Front")->GetComponent<Canvas>()->sortingOrder = 5;
         },
         {"A", "B", "Kid", "B(Clone)"},
         {"UI", "Front"}},
        {"a canvas component removed, a canvas object destroyed",
         [&] {
             // Removing the component takes "UI" off the list in this very frame, while "Kid",
             // destroyed through its parent P, is still drawn until the next.
             f.world.Destroy(find("UI")->GetComponent<Canvas>());
             f.world.Destroy(find("Kid")->transform()->Parent()->gameObject());
         },
         {"A", "B", "Kid", "B(Clone)"},
         {"Front"}},
        {"after them", [] {}, {"A", "B", "B(Clone)"}, {"Front"}},
    };
    for (auto& s : steps) {
        s.act();
        f.Frame();
        EXPECT_EQ(seen.sprites, s.sprites) << s.what;
        EXPECT_EQ(seen.canvases, s.canvases) << s.what;
        const RenderSystem::Stats& drawn = f.render.LastFrame();
        EXPECT_EQ(drawn.sprites, static_cast<int>(s.sprites.size())) << s.what;
        // Once its Canvas is gone, the image under "UI" must no longer be counted either.
        EXPECT_EQ(drawn.images, static_cast<int>(s.canvases.size())) << s.what;
    }
}

}  // namespace
