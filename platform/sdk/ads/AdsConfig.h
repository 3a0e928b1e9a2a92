#pragma once
// The house-ads network's configuration (assets/ads/Placements.json): the
// placements apps may load and show, and the house ads that fill them.
//
//   {"placements": [{"id": "Rewarded_Android", "platform": "Android", "kind": "rewarded",
//                    "countdownSeconds": 15, "skippable": false}, ...],
//    "houseAds":   [{"id": "heroes", "picture": "ads/pictures/heroes",
//                    "line": "...", "url": "https://...", "kinds": ["rewarded"]}, ...]}
//
// "line" is one text for every language, or a text per language keyed by
// language code: {"en": "...", "ko": "..."}. "url" and "kinds" are optional (no
// link; every kind). Unknown members are errors.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/device/SystemLanguage.h"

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
    // The line of text under the picture for a language without a text of its
    // own: the one plain text, else the English one, else the first language's.
    std::string line;
    std::map<SystemLanguage, std::string> lines;  // the texts given per language
    std::string url;                              // opened when the picture is clicked; empty for none
    std::vector<AdKind> kinds;

    bool Fits(AdKind kind) const;
    // The line in this language, else the default line.
    const std::string& LineFor(SystemLanguage language) const;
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
