// brindle-game: the first game on the runner.
#include "BrindleGameHooks.h"

#include "app/runner/GameRunner.h"

int main(int argc, char** argv) {
    brindle_app::BrindleGameHooks hooks;
    return brindle_app::RunMain(argc, argv, brindle_app::BrindleGameInfo(), hooks);
}
