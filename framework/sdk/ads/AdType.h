#pragma once
// The kinds of video ad the game asks for.
namespace Brindle::SDK::Ads {

enum class AdType { None = 0, Rewarded = 1, Interstitial = 2 };

}  // namespace Brindle::SDK::Ads
