/*
 * Checks a Sprite that is given its size and a function making its picture, in place of a finished
 * surface. Size and rect work without the picture. The first call that needs pixels runs the
 * function and the result is kept, and a failure is kept in the same way. The tests count the
 * function's calls and collect the log's error lines to show this.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/runtime/Log.h"

using namespace engine;

namespace {

SDL_Surface* Picture(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

// A sprite whose pixels are made on demand.
TEST(SpritePicture, ItsSizeIsKnownAtOnceAndItsPixelsAreMadeOnceWhenFirstNeeded) {
    int made = 0;
    Sprite s("sprites/late", 30, 20, [&] {
        ++made;
        return Picture(30, 20);
    });
    EXPECT_EQ(s.Width(), 30);
    EXPECT_EQ(s.Height(), 20);
    // The rect starts at 10 and is 20 wide, so it ends exactly at the width of 30. The copy below
    // has to be 20 wide, not 30.
    s.SetTextureRect({10, 0, 20, 20});
    EXPECT_EQ(made, 0) << "size and rect need no pixels";
    SDL_Surface* copy = s.CopyRectPixels();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->w, 20);
    // The copy belongs to the caller, who frees it. The surface asked for next is not freed here.
    SDL_FreeSurface(copy);
    EXPECT_NE(s.Surface(), nullptr);
    EXPECT_EQ(made, 1);
}

TEST(SpritePicture, APictureThatFailsOrIsOfAnotherSizeLeavesNoPixelsAndIsLogged) {
    struct Case {
        const char* what;
        std::function<SDL_Surface*()> picture;
        const char* logged;
    };
    // A case with a null logged text only checks that there are no pixels and leaves the log open.
    const Case cases[] = {
        {"of another size", [] { return Picture(31, 20); }, "the picture is 31 x 20, not the 30 x 20"},
        {"a decoding error", []() -> SDL_Surface* { throw std::runtime_error("cannot decode"); }, "cannot decode"},
        {"none", []() -> SDL_Surface* { return nullptr; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        // The listener is called even while the log is quiet.
        int token = Log::AddListener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        Log::SetQuiet(true);
        Sprite s("sprites/bad", 30, 20, c.picture);
        // Both calls ask for the pixels, yet only one error may be logged.
        EXPECT_EQ(s.Surface(), nullptr);
        EXPECT_EQ(s.CopyRectPixels(), nullptr);
        EXPECT_EQ(s.Width(), 30) << "the sprite keeps its size";
        Log::SetQuiet(false);
        // The listener refers to errors, which ends with this round of the loop, so it has to go
        // first. Doing it before the ASSERT matters too, as that can leave the test early.
        Log::RemoveListener(token);
        if (c.logged) {
            ASSERT_EQ(errors.size(), 1u) << "tried once";
            EXPECT_NE(errors[0].find("sprite 'sprites/bad'"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        }
    }
}

}  // namespace
