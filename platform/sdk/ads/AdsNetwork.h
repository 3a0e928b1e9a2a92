#pragma once
// The house-ads network behind Advertisement: one per world. It keeps the
// initialization state, the loaded placements and the ad on screen, and
// delivers every listener report on the main thread at the start (input
// phase) of the frame after the call or event that caused it.
//
// Placement lifecycle: not loaded -> (Load, report OnAdLoaded) loaded ->
// (Show) showing; a show uses up the load, so each show needs a new Load.
// Only one ad shows at a time. The card's countdown runs on unscaled time, so
// it goes on while the game is paused at time scale 0.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/World.h"
#include "platform/device/SystemLanguage.h"
#include "platform/sdk/ads/AdCard.h"
#include "platform/sdk/ads/AdsConfig.h"
#include "platform/sdk/ads/AdsListeners.h"

namespace engine {

namespace detail {
// A listener held weakly when it is an engine Object (reads null once it is
// destroyed), plainly otherwise.
template <class T>
class ListenerHandle {
public:
    ListenerHandle() = default;
    explicit ListenerHandle(T* listener) {
        if (listener && dynamic_cast<Object*>(listener)) {
            ref_ = Ref<T>(listener);
            weak_ = true;
        } else {
            raw_ = listener;
        }
    }
    T* Get() const { return weak_ ? ref_.Get() : raw_; }

private:
    Ref<T> ref_;
    T* raw_ = nullptr;
    bool weak_ = false;
};
}  // namespace detail

class AdsNetwork : public WorldSystem {
public:
    explicit AdsNetwork(World& world);
    ~AdsNetwork() override;
    static AdsNetwork& Of(World& world) { return world.GetSystem<AdsNetwork>(); }

    void Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener);
    void Load(const std::string& placementId, ILoadListener* listener);
    void Show(const std::string& placementId, IShowListener* listener);
    // True once OnInitializationComplete has been delivered.
    bool IsInitialized() const { return state_ == State::Ready; }
    bool IsTestMode() const { return testMode_; }
    const std::string& GameId() const { return gameId_; }

    // Where the placements come from; read by Initialize (default
    // AdsConfig::kDefaultPath). UseConfig gives them directly instead. Both
    // throw std::logic_error once Initialize has been accepted.
    void SetConfigPath(std::string resourcesPath);
    void UseConfig(AdsConfig config);
    const std::optional<AdsConfig>& Config() const { return config_; }

    // How a card ends after its countdown. Default: by itself when there is no
    // window (headless runs have no one to press close), else by the close button.
    enum class CardClosing { Default, AtCountdownEnd, ByCloseButton };
    void SetCardClosing(CardClosing closing) { closing_ = closing; }

    // The language of the cards' text from the next card on; Unknown (the
    // default) is the device's language.
    void SetLanguage(SystemLanguage language) { language_ = language; }
    SystemLanguage Language() const { return language_; }

    // Loaded and not yet used by a show.
    bool IsLoaded(std::string_view placementId) const;
    bool IsShowing() const { return showing_.has_value(); }
    // The placement being shown (accepted by Show, card not yet closed); empty when none.
    std::string ShowingPlacement() const { return showing_ ? showing_->placementId : std::string(); }
    // The card on screen, or null (also between Show and its start report).
    AdCard* Card() const { return showing_ ? showing_->card.Get() : nullptr; }
    size_t PendingReports() const { return reports_.size(); }

    void OnPhase(FramePhase phase) override;

private:
    enum class State { None, Initializing, Ready, Failed };
    struct PlacementState {
        bool loaded = false;
        HouseAd ad;
        SpritePtr picture;
    };
    struct Showing {
        int serial = 0;
        std::string placementId;
        detail::ListenerHandle<IShowListener> listener;
        PlacementConfig placement;
        HouseAd ad;
        SpritePtr picture;
        Ref<AdCard> card;
        bool opened = false;
        bool autoClose = true;
        double openedAt = 0;
    };
    struct Report {
        int frame;
        std::string what;  // names the report in logs
        std::function<void()> deliver;
    };

    void Queue(std::string what, std::function<void()> deliver);
    void Deliver();
    void Tick();
    void Open(int serial);
    void Finish(int serial, ShowCompletionState state);
    void Click(int serial);
    bool AutoClose() const;
    void FailLoad(const std::string& id, detail::ListenerHandle<ILoadListener> l, LoadError e, std::string message);
    void FailShow(const std::string& id, detail::ListenerHandle<IShowListener> l, ShowError e, std::string message);
    std::string NotInitializedText() const;

    World& world_;
    State state_ = State::None;
    std::string gameId_;
    bool testMode_ = false;
    std::string configPath_ = AdsConfig::kDefaultPath;
    std::optional<AdsConfig> config_;
    std::string initFailure_;
    std::map<std::string, PlacementState, std::less<>> placements_;
    size_t nextHouseAd_ = 0;
    std::optional<Showing> showing_;
    int nextSerial_ = 1;
    CardClosing closing_ = CardClosing::Default;
    SystemLanguage language_ = SystemLanguage::Unknown;
    std::deque<Report> reports_;
    std::vector<std::function<void()>> afterInit_;  // calls made while initializing
};

}  // namespace engine
