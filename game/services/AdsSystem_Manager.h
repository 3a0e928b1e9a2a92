#pragma once
// The game's ads system: the framework's wrapper over the house-ads network, as it is.
#include "framework/sdk/ads/AdsSystem_AdNetwork.h"

class AdsSystem_Manager : public Brindle::SDK::Ads::AdsSystem_AdNetwork {
    BRINDLE_COMPONENT(AdsSystem_Manager, Brindle::SDK::Ads::AdsSystem_AdNetwork)
};
