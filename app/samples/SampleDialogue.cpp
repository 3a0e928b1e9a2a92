/*
 * Looks dialogue texts up in the panel's own list by linear search, where the first entry with the
 * key wins, and registers the sample's components.
 */
#include "SampleDialogue.h"

#include "platform/runtime/Log.h"

namespace samples {

std::string SampleDialoguePanel::GetLcz_Func(const std::string& _lczKey) {
    for (const TextData& t : texts) {
        if (t.key == _lczKey) return t.text;
    }
    // An empty key without an entry returns an empty text silently.
    if (!_lczKey.empty()) engine::Log::Warning("SampleDialoguePanel: no text for the key '" + _lczKey + "'");
    return {};
}

BRINDLE_REGISTER(SampleDialogueSystem)
BRINDLE_REGISTER(SampleDialoguePanel)
BRINDLE_REGISTER(SampleDialogueButton)
BRINDLE_REGISTER(SampleSpeaker)

}  // namespace samples
