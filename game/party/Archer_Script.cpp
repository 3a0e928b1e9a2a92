/*
 * Registers a component with no fields or behaviour of its own.
 */
#include "game/party/Archer_Script.h"

BRINDLE_REGISTER(Archer_Script)
