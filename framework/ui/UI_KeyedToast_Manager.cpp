/*
 * Registers the toast manager with scene-set keys as a component.
 */
#include "framework/ui/UI_KeyedToast_Manager.h"

namespace Brindle::UI {

BRINDLE_REGISTER(UI_KeyedToast_Manager)

}  // namespace Brindle::UI
