/*
 * Registers the toast manager component; its overrides are inline in the header.
 */
#include "FrameworkUi_Toast_Manager.h"

namespace frameworkui {

BRINDLE_REGISTER(FrameworkUi_Toast_Manager)

}  // namespace frameworkui
