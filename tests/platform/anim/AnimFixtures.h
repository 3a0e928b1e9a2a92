#pragma once
// Shared pieces of the animation tests: a component that records the events it
// receives, and a world stepped headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/loop/FrameLoop.h"

namespace animtest {

class EventProbe : public engine::Component {
    BRINDLE_COMPONENT(EventProbe, engine::Component)
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;

    void CallAni_Func(std::string key) {
        calls.push_back(key);
        if (onCall) onCall(key);
    }
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& c : calls) n += c == key;
        return n;
    }

    template <class V>
    void Reflect(V& v) {
        v.Method("CallAni_Func", &EventProbe::CallAni_Func);
    }
};

struct AnimFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* obj = world.CreateObject("Animated");
    EventProbe* probe = obj->AddComponent<EventProbe>();

    void TearDown() override { engine::Time::SetTimeScale(1); }
};

// A clip of `length` seconds moving x from 0 to 100, with events "Start" at 0 and "End" at its end.
engine::AnimationClipPtr MoveClip(float length = 1.0f, engine::WrapMode wrap = engine::WrapMode::Once);

}  // namespace animtest
