#include "platform/ui/Text.h"

namespace engine {
BRINDLE_REGISTER(Text)
}  // namespace engine
