/*
 * Registers the property adapters of the dialogue panel and its buttons, which hold the references
 * both work through.
 */
#include "framework/dialogue/PropertyAdapter_UI_Dialogue_Button.h"
#include "framework/dialogue/PropertyAdapter_UI_Dialogue_Script.h"

namespace Brindle::FrameWork::Dialogue {

BRINDLE_REGISTER(PropertyAdapter_UI_Dialogue_Script)
BRINDLE_REGISTER(PropertyAdapter_UI_Dialogue_Button)

}  // namespace Brindle::FrameWork::Dialogue
