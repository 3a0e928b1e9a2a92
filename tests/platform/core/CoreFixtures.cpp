#include "CoreFixtures.h"

namespace coretest {
BRINDLE_REGISTER(Linker)
BRINDLE_REGISTER(SpecialLinker)
}  // namespace coretest
