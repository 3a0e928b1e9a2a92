#include <gtest/gtest.h>

#include "tests/platform/render/RenderTestUtil.h"

using namespace rendertest;

namespace {

// A still pause screen: while held, only the frames asked for are drawn, and
// the screen keeps the last one.
TEST(HeldFrames, AreDrawnOnlyWhenAskedForOrDueForAScreenshot) {
    RenderFixture f;
    f.loop.StepFrames(2);
    const long long drawn = f.render.FramesDrawn();
    EXPECT_EQ(drawn, 2);

    f.render.SetHeld(true);
    f.render.Redraw();
    f.loop.StepFrames(3);
    EXPECT_EQ(f.render.FramesDrawn(), drawn + 1) << "the frame asked for, then none";
    f.render.Redraw();
    f.loop.Step();
    EXPECT_EQ(f.render.FramesDrawn(), drawn + 2);

    char tmpl[] = "/tmp/brindle-held-XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    f.render.ScreenshotAt(0, dir + "/shot.png");
    f.loop.Step();
    EXPECT_EQ(f.render.FramesDrawn(), drawn + 3) << "a screenshot is drawn even while held";
    EXPECT_TRUE(std::filesystem::exists(dir + "/shot.png"));
    std::filesystem::remove_all(dir);

    f.render.SetHeld(false);
    f.loop.StepFrames(2);
    EXPECT_EQ(f.render.FramesDrawn(), drawn + 5);
}

}  // namespace
