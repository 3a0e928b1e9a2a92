/*
 * Registers the fixture types so that scene and asset JSON can name them.
 */
#include "CoreFixtures.h"

namespace coretest {
BRINDLE_REGISTER(Linker)
BRINDLE_REGISTER(SpecialLinker)
BRINDLE_REGISTER(Chain)
}  // namespace coretest
