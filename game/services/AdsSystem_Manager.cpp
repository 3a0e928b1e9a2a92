/*
 * Only registers the component; all behaviour is inherited from AdsSystem_AdNetwork.
 */
#include "game/services/AdsSystem_Manager.h"

BRINDLE_REGISTER(AdsSystem_Manager)
