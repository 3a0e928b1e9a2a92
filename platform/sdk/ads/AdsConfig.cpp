/*
 * Reads the ads configuration from JSON into placements and house ads, and answers lookups on the
 * result. Load finds and parses the file, then Parse walks both arrays and passes each value
 * through a Reader, which checks it and throws an AssetError naming the file and the place. The
 * first error ends the reading, so a caller gets a fully checked configuration or none. The
 * lookups return pointers into the configuration's own vectors, which must outlive them unchanged.
 */
#include "platform/sdk/ads/AdsConfig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>

#include "platform/core/JsonText.h"
#include "platform/device/Device.h"

namespace engine {
namespace {

// Carries the file name for error messages; the position inside the document is passed along as
// where. A bad kind thus reads like "file: placements[0] 'menu'.kind: expected ...".
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AssetError(file_ + ": " + where + ": " + what);
    }

    // Refusing unknown members catches misspelled optional ones: "skipable" would otherwise be
    // ignored and the default used without a word.
    void CheckMembers(const Json& obj, const std::string& where, std::initializer_list<const char*> known) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
            if (!ok) Fail(where + "." + it.key(), "unknown member");
        }
    }

    // Returns a reference into the document, so it is valid only as long as the document is.
    const Json& Member(const Json& obj, const std::string& where, const char* name) const {
        auto it = obj.find(name);
        if (it == obj.end()) Fail(where + "." + name, "missing");
        return *it;
    }

    // With required false, a missing member gives an empty string and an empty text is accepted,
    // but a value of another type still fails.
    std::string String(const Json& obj, const std::string& where, const char* name, bool required = true) const {
        auto it = obj.find(name);
        if (it == obj.end()) {
            if (required) Fail(where + "." + name, "missing");
            return {};
        }
        if (!it->is_string()) Fail(where + "." + name, "expected a string, got " + JsonText::Excerpt(*it));
        std::string s = it->get<std::string>();
        if (required && s.empty()) Fail(where + "." + name, "must not be empty");
        return s;
    }

    // The match is exact, including case. Anything else, string or not, falls through to Fail,
    // which does not return, so no value is needed at the end.
    AdKind Kind(const Json& j, const std::string& where) const {
        if (j.is_string()) {
            if (j == "rewarded") return AdKind::Rewarded;
            if (j == "interstitial") return AdKind::Interstitial;
        }
        Fail(where, "expected \"rewarded\" or \"interstitial\", got " + JsonText::Excerpt(j));
    }

    // An element of a list of objects with ids: an object of the known members
    // whose id is not taken yet. `where` then names the element by its id too.
    std::string Id(const Json& e, std::string& where, std::initializer_list<const char*> known,
                   std::set<std::string>& ids, const char* idTaken) const {
        if (!e.is_object()) Fail(where, "expected an object");
        std::string id = String(e, where, "id");
        where += " '" + id + "'";
        // Done after the id has been added to where, so that an unknown member is reported with
        // the element's id and not just its index.
        CheckMembers(e, where, known);
        if (!ids.insert(id).second) Fail(where + ".id", idTaken);
        return id;
    }

    // A house ad's line: one text, or an object of texts by language code.
    void Line(const Json& ad, const std::string& where, HouseAd& out) const {
        const Json& line = Member(ad, where, "line");
        if (line.is_string()) {
            // Read again through String, which also refuses an empty text.
            out.line = String(ad, where, "line");
            return;
        }
        if (!line.is_object() || line.empty()) {
            Fail(where + ".line",
                 "expected a text or an object of texts by language code, got " + JsonText::Excerpt(line));
        }
        for (auto it = line.begin(); it != line.end(); ++it) {
            std::string at = where + ".line." + it.key();
            SystemLanguage language = LanguageFromLocale(it.key());
            if (language == SystemLanguage::Unknown) Fail(at, "not a language code (such as \"en\" or \"ko\")");
            std::string text = String(line, where + ".line", it.key().c_str());
            // Texts are stored by language, not by code, so two codes that map to one language
            // collide. That is reported, because emplace would keep the first text and drop the
            // second.
            if (!out.lines.emplace(language, std::move(text)).second) {
                Fail(at, "a second text for " + std::string(LanguageName(language)));
            }
        }
        // The fallback for languages without a text of their own: English when given, otherwise
        // the first entry of lines. The object is not empty at this point, so begin() is valid.
        auto english = out.lines.find(SystemLanguage::English);
        out.line = english != out.lines.end() ? english->second : out.lines.begin()->second;
    }

    // An empty array passes; only a missing member or another type fails.
    const Json& Array(const Json& doc, const char* name) const {
        const Json& a = Member(doc, "(top)", name);
        if (!a.is_array()) Fail(name, "expected an array, got " + JsonText::Excerpt(a));
        return a;
    }

private:
    std::string file_;
};

}  // namespace

std::string_view ToString(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

// No kinds means no restriction, so leaving the member out and giving an empty array both make the
// ad fit every kind.
bool HouseAd::Fits(AdKind kind) const {
    return kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// For an ad given as one text, lines is empty and the answer is that text for every language. The
// reference points into the ad and must not outlive it.
const std::string& HouseAd::LineFor(SystemLanguage language) const {
    auto it = lines.find(language);
    return it != lines.end() ? it->second : line;
}

AdsConfig AdsConfig::Load(const std::string& resourcesPath) {
    std::filesystem::path file = ResourcePath::Find(resourcesPath, {".json"});
    std::string text = ResourcePath::ReadFile(file);
    Json doc;
    // Turns a syntax error into the same AssetError that the content checks throw and adds the
    // file name.
    try {
        doc = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        throw AssetError(file.string() + ": not valid JSON: " + e.what());
    }
    return Parse(doc, file.string());
}

AdsConfig AdsConfig::Parse(const Json& doc, const std::string& file) {
    Reader r(file);
    if (!doc.is_object()) r.Fail("(top)", "expected an object with \"placements\" and \"houseAds\"");
    r.CheckMembers(doc, "(top)", {"placements", "houseAds"});
    AdsConfig config;

    // One set serves the placements of both platforms, so Android and iOS entries cannot share an
    // id. House ads have a set of their own and may reuse a placement's id.
    std::set<std::string> ids;
    const Json& placements = r.Array(doc, "placements");
    for (size_t i = 0; i < placements.size(); ++i) {
        std::string where = "placements[" + std::to_string(i) + "]";
        const Json& p = placements[i];
        PlacementConfig pc;
        pc.id =
            r.Id(p, where, {"id", "platform", "kind", "countdownSeconds", "skippable"}, ids, "placement id used twice");
        pc.platform = r.String(p, where, "platform");
        if (pc.platform != "Android" && pc.platform != "iOS") {
            r.Fail(where + ".platform", "expected \"Android\" or \"iOS\", got \"" + pc.platform + "\"");
        }
        pc.kind = r.Kind(r.Member(p, where, "kind"), where + ".kind");
        const Json& cd = r.Member(p, where, "countdownSeconds");
        // The type is tested first, so the value is read as a double only when it is a number.
        // Zero, negative and infinite values are refused.
        if (!cd.is_number() || !std::isfinite(cd.get<double>()) || cd.get<double>() <= 0) {
            r.Fail(where + ".countdownSeconds", "expected a number of seconds above 0, got " + JsonText::Excerpt(cd));
        }
        pc.countdownSeconds = cd.get<double>();
        // When the member is missing, pc.skippable keeps its default.
        if (auto s = p.find("skippable"); s != p.end()) {
            if (!s->is_boolean()) r.Fail(where + ".skippable", "expected true or false, got " + JsonText::Excerpt(*s));
            pc.skippable = s->get<bool>();
        }
        config.placements.push_back(std::move(pc));
    }

    std::set<std::string> adIds;
    const Json& ads = r.Array(doc, "houseAds");
    for (size_t i = 0; i < ads.size(); ++i) {
        std::string where = "houseAds[" + std::to_string(i) + "]";
        const Json& a = ads[i];
        HouseAd ad;
        ad.id = r.Id(a, where, {"id", "picture", "line", "url", "kinds"}, adIds, "house ad id used twice");
        ad.picture = r.String(a, where, "picture");
        r.Line(a, where, ad);
        ad.url = r.String(a, where, "url", false);
        // The link is optional, so only a non-empty one is checked. A bad link is found while
        // loading and not at the first click.
        if (!ad.url.empty() && !Device::IsOpenableURL(ad.url)) {
            r.Fail(where + ".url", "not an http, https or mailto link: \"" + ad.url + "\"");
        }
        if (auto k = a.find("kinds"); k != a.end()) {
            if (!k->is_array()) r.Fail(where + ".kinds", "expected an array, got " + JsonText::Excerpt(*k));
            for (size_t j = 0; j < k->size(); ++j)
                ad.kinds.push_back(r.Kind((*k)[j], where + ".kinds[" + std::to_string(j) + "]"));
        }
        config.houseAds.push_back(std::move(ad));
    }
    return config;
}

// The comparison is exact. Parse refuses duplicate ids, so in a configuration it made, the first
// match is the only one; nullptr means there is none.
const PlacementConfig* AdsConfig::FindPlacement(std::string_view id) const {
    for (const PlacementConfig& p : placements) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// Keeps the order of the houseAds vector, which Parse fills in document order. The result is empty
// when no ad fits.
std::vector<const HouseAd*> AdsConfig::HouseAdsFor(AdKind kind) const {
    std::vector<const HouseAd*> out;
    for (const HouseAd& a : houseAds) {
        if (a.Fits(kind)) out.push_back(&a);
    }
    return out;
}

// Joins the ids in order, such as "a, b", and gives "none" for a configuration without placements,
// so the text is not empty in that case.
std::string AdsConfig::PlacementIdList() const {
    std::string out;
    for (const PlacementConfig& p : placements) {
        if (!out.empty()) out += ", ";
        out += p.id;
    }
    return out.empty() ? "none" : out;
}

}  // namespace engine
