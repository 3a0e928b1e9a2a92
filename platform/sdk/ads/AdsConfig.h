#pragma once
// The house-ads network's configuration (assets/ads/Placements.json): the
// placements apps may load and show, and the house ads that fill them.
//
//   {"placements": [{"id": "Rewarded_Android", "platform": "Android", "kind": "rewarded",
//                    "countdownSeconds": 15, "skippable": false}, ...],
//    "houseAds":   [{"id": "heroes", "picture": "ads/pictures/heroes",
//                    "line": "...", "url": "https://...", "kinds": ["rewarded"]}, ...]}
//
// "url" and "kinds" are optional (no link; every kind). Unknown members are errors.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

namespace engine {

enum class AdKind { Rewarded, Interstitial };
std::string_view ToString(AdKind kind);

struct PlacementConfig {
    std::string id;
    std::string platform;  // "Android" or "iOS"
    AdKind kind = AdKind::Interstitial;
    double countdownSeconds = 5;
    bool skippable = false;  // a skip button from the start (test mode always has one)
};

struct HouseAd {
    std::string id;
    std::string picture;  // sprite resources path
    std::string line;     // the line of text under the picture
    std::string url;      // opened when the picture is clicked; empty for none
    std::vector<AdKind> kinds;

    bool Fits(AdKind kind) const;
};

class AdsConfig {
public:
    static constexpr const char* kDefaultPath = "ads/Placements";

    // Reads a resources path; throws AssetError naming the file, the entry and the field.
    static AdsConfig Load(const std::string& resourcesPath = kDefaultPath);
    // `file` names the source in error messages.
    static AdsConfig Parse(const Json& document, const std::string& file);

    const PlacementConfig* FindPlacement(std::string_view id) const;
    std::vector<const HouseAd*> HouseAdsFor(AdKind kind) const;
    // "Interstitial_Android, Rewarded_Android, ..." for error messages.
    std::string PlacementIdList() const;

    std::vector<PlacementConfig> placements;
    std::vector<HouseAd> houseAds;
};

}  // namespace engine
