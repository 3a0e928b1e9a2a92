/*
 * Registers the spinner component; its behaviour is inline in the header.
 */
#include "FrameworkUi_Spinner.h"

namespace frameworkui {

BRINDLE_REGISTER(FrameworkUi_Spinner)

}  // namespace frameworkui
