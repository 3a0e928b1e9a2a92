/*
 * Gives input tests a world with its frame loop and input system, where a test queues input, steps
 * the loop and then reads that frame's touches.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Viewport.h"

namespace input_test {

using namespace engine;

struct InputFixture : ::testing::Test {
    // Must stay the first member: loop and input are initialised from it, and members are built in
    // declaration order.
    World world;
    FrameLoop loop{world};
    InputSystem& input = InputSystem::Of(world);

    InputFixture() {
        Viewport::SetWindowSize(1920, 1080);
        input.SetSdlPumping(false);  // tests feed events themselves
    }
    // The window size is static and would carry over into later tests.
    ~InputFixture() override { Viewport::SetWindowSize(1920, 1080); }

    // "finger:phase" of every touch of this frame, in index order.
    static std::string Frame() {
        std::string s;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            if (!s.empty()) s += " ";
            s += std::to_string(t.fingerId) + ":" + TouchPhaseName(t.phase);
        }
        return s;
    }
};

}  // namespace input_test
