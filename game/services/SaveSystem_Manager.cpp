/*
 * Registers the save manager component, which adds no behaviour of its own.
 */
#include "game/services/SaveSystem_Manager.h"

BRINDLE_REGISTER(SaveSystem_Manager)
