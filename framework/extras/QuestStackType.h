#pragma once
// How a quest's progress builds up: from nothing, from a value the game
// computes for its condition, or from the user's stored value.
namespace Brindle::Extras {

enum class QuestStackType { None = 0, Constant = 1, Moment = 2 };

}  // namespace Brindle::Extras
