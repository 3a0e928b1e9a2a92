/*
 * Shows and hides a speaker through its scene object's active state; this base version ignores the
 * animation trigger.
 */
#include "framework/dialogue/Dialogue_Speaker.h"

namespace Brindle::FrameWork::Dialogue {

Dialogue_Speaker::~Dialogue_Speaker() = default;

void Dialogue_Speaker::Activate_Func(const std::string&) { gameObject()->SetActive(true); }

void Dialogue_Speaker::Deactivate_Func() { gameObject()->SetActive(false); }

}  // namespace Brindle::FrameWork::Dialogue
