/*
 * Adds one to the record's "plays" at start and shows the result; Plays() reads that number
 * without changing it.
 */
#include "PlayCounter.h"

#include <stdexcept>
#include <string>

namespace game_ident {

void PlayCounter::Start() {
    Brindle::FrameWork::RecordUserSystem_Manager* u = user.Get();
    if (!u) throw std::invalid_argument(gameObject()->PathName() + ": PlayCounter.user names no user system");
    const long long plays = u->AddInt_Func("plays", 1);
    if (engine::Text* t = label.Get()) t->SetText("Plays: " + std::to_string(plays));
}

long long PlayCounter::Plays() const {
    const Brindle::FrameWork::RecordUserSystem_Manager* u = user.Get();
    // Unlike Start(), which throws, a missing user system gives 0 here.
    return u ? u->GetInt_Func("plays") : 0;
}

BRINDLE_REGISTER(PlayCounter)

}  // namespace game_ident
