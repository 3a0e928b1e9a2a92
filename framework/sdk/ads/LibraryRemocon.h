#pragma once
// The framework configuration asset ("Library_C/LibraryRemocon"), loaded on
// first use and kept. It holds the ads network's identifiers:
//   {"type": "LibraryRemocon", "assetLibraryData": {"advertiseData": {"adNetworkData":
//     {"aosGameID": "...", "iosGameID": "...", "aosUnitID_Reward": "Rewarded_Android", ...}}}}
// Missing members keep their defaults.
#include <string>
#include <string_view>

#include "platform/core/DataAsset.h"

namespace Brindle::SDK::Ads {

struct AdNetworkData {
    std::string aosGameID;
    std::string iosGameID;
    std::string aosUnitID_Interstitial = "Interstitial_Android";
    std::string iosUnitID_Interstitial = "Interstitial_iOS";
    std::string aosUnitID_Reward = "Rewarded_Android";
    std::string iosUnitID_Reward = "Rewarded_iOS";

    template <class V>
    void Reflect(V& v) {
        v.Field("aosGameID", aosGameID);
        v.Field("iosGameID", iosGameID);
        v.Field("aosUnitID_Interstitial", aosUnitID_Interstitial);
        v.Field("iosUnitID_Interstitial", iosUnitID_Interstitial);
        v.Field("aosUnitID_Reward", aosUnitID_Reward);
        v.Field("iosUnitID_Reward", iosUnitID_Reward);
    }
};

struct AdvertiseData {
    AdNetworkData adNetworkData;
    template <class V>
    void Reflect(V& v) {
        v.Field("adNetworkData", adNetworkData);
    }
};

struct AssetLibraryData {
    AdvertiseData advertiseData;
    template <class V>
    void Reflect(V& v) {
        v.Field("advertiseData", advertiseData);
    }
};

class LibraryRemocon : public engine::DataAsset {
    BRINDLE_DATA_ASSET(LibraryRemocon, engine::DataAsset)
public:
    static constexpr std::string_view Path = "Library_C/LibraryRemocon";

    AssetLibraryData assetLibraryData;

    // The asset of the current world, loaded on first use; null (with an error
    // line naming the path) when it is missing or cannot be read.
    static LibraryRemocon* Instance();

    template <class V>
    void Reflect(V& v) {
        v.Field("assetLibraryData", assetLibraryData);
    }
};

}  // namespace Brindle::SDK::Ads
