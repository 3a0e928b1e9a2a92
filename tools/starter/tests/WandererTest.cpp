// The Wanderer keeps to its area and gets somewhere; a bad field is an error
// naming the object. Exit code 0 when every check holds.
#include <iostream>
#include <stdexcept>
#include <string>

#include "Wanderer.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::cerr << "FAILED: " << what << "\n";
        ++failures;
    }
}

}  // namespace

int main() {
    {
        engine::World world;
        engine::FrameLoop loop(world);
        engine::SceneObject* slime = world.CreateObject("Slime");
        auto* w = slime->AddComponent<game_ident::Wanderer>();
        w->area = {100, 100, 200, 50};
        slime->transform()->SetPosition({200, 120, 0});
        // Each leg is at most 206 units at 240 a second, plus a 0.4 s pause: in
        // 10 s it reaches a new point at least 7 times.
        int targets = 0;
        engine::Vector3 target = w->Target();
        for (int frame = 0; frame < 600; ++frame) {
            loop.Step();
            engine::Vector3 p = slime->transform()->Position();
            Check(p.x >= 100 && p.x <= 300 && p.y >= 100 && p.y <= 150,
                  "frame " + std::to_string(frame) + ": (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                      ") is outside the area");
            if (frame > 0 && (w->Target().x != target.x || w->Target().y != target.y)) ++targets;
            target = w->Target();
        }
        Check(targets >= 5, "it reached only " + std::to_string(targets) + " points in 10 s");
    }
    {
        engine::World world;
        engine::SceneObject* slime = world.CreateObject("Slime");
        try {
            auto* w = slime->AddComponent<game_ident::Wanderer>();
            w->speed = 0;
            w->Start();
            Check(false, "a speed of 0 was taken");
        } catch (const std::invalid_argument& e) {
            Check(std::string(e.what()).find("Slime") != std::string::npos,
                  std::string("error names no object: ") + e.what());
        }
    }
    return failures == 0 ? 0 : 1;
}
