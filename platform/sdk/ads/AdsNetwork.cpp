/*
 * Runs house ads from initialization through loading and showing to the closing of the card.
 * Initialize, Load and Show check their input and the current state, then queue a closure that the
 * input phase of a later frame runs. Some of these closures change state before they call the
 * listener: the network becomes ready, a placement becomes loaded and the card is built only when
 * the matching report is delivered. After the deliveries, the same phase advances the countdown of
 * the open card. A single optional record describes the current show, and its serial number ties
 * queued work and card handlers to it.
 */
#include "platform/sdk/ads/AdsNetwork.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/assets/Assets.h"
#include "platform/assets/PreparedSprites.h"
#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {

// Sums of 1/60 s frames fall just short of whole seconds.
constexpr double kTimeTolerance = 1e-9;

// An empty string counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter keeps isspace defined for bytes above 127, as in UTF-8 text.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Quoted(const std::string& id) { return "'" + id + "'"; }

}  // namespace

AdsNetwork::AdsNetwork(World& world) : world_(world) {}

AdsNetwork::~AdsNetwork() = default;

void AdsNetwork::SetConfigPath(std::string resourcesPath) {
    // A failed Initialize does not lock the source, so another path can be set before trying
    // again.
    if (state_ == State::Initializing || state_ == State::Ready) {
        throw std::logic_error("ads SDK: the placements cannot change after Initialize (asked for '" + resourcesPath +
                               "')");
    }
    configPath_ = std::move(resourcesPath);
    // Initialize reads the path only while no configuration is held, so one set earlier has to go
    // or the new path would be ignored.
    config_.reset();
}

void AdsNetwork::UseConfig(AdsConfig config) {
    if (state_ == State::Initializing || state_ == State::Ready) {
        throw std::logic_error("ads SDK: the placements cannot change after Initialize");
    }
    // With a configuration held, Initialize skips reading configPath_.
    config_ = std::move(config);
}

// --- reports

void AdsNetwork::Queue(std::string what, std::function<void()> deliver) {
    // The frame number is what holds a report back: one queued in frame 10 is delivered in frame
    // 11 at the earliest.
    reports_.push_back({world_.FrameCount(), std::move(what), std::move(deliver)});
}

void AdsNetwork::Deliver() {
    // Reports queued while delivering carry this frame's number and wait for the next one.
    const int frame = world_.FrameCount();
    // Reports are only appended, so the queue is in frame order and the first one from this frame
    // ends the loop.
    while (!reports_.empty() && reports_.front().frame < frame) {
        // Taken off the queue before it runs, because the closure may queue more reports, and one
        // that throws must not run again.
        Report r = std::move(reports_.front());
        reports_.pop_front();
        // An exception from one listener is logged here so that the remaining reports and the
        // countdown still get their turn.
        try {
            r.deliver();
        } catch (const std::exception& e) {
            Log::Error("Ads SDK: the listener of " + r.what + " threw: " + e.what());
        } catch (...) {
            Log::Error("Ads SDK: the listener of " + r.what + " threw an unknown exception");
        }
    }
}

void AdsNetwork::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // Delivery comes before the tick, so a card opened by a start report gets its remaining time
    // set in the same frame. A show that the tick ends reports in the next frame.
    Deliver();
    Tick();
}

// --- initialization

void AdsNetwork::Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener) {
    detail::ListenerHandle<IInitializationListener> l(listener);
    auto fail = [this, l](InitializationError e, std::string message) {
        Queue("OnInitializationFailed", [l, e, message] {
            if (auto* p = l.Get()) p->OnInitializationFailed(e, message);
        });
    };
    if (IsBlank(gameId)) {
        fail(InitializationError::InvalidArgument,
             "Initialize: the game id is empty; give the game id of this project");
        return;
    }
    // A repeated call with the same game id just reports success again; the test mode of the first
    // accepted call stays in force.
    if (state_ == State::Initializing || state_ == State::Ready) {
        if (gameId != gameId_) {
            fail(InitializationError::InvalidArgument,
                 "Initialize " + Quoted(gameId) + ": already initialized with game id " + Quoted(gameId_));
            return;
        }
        Queue("OnInitializationComplete", [l] {
            if (auto* p = l.Get()) p->OnInitializationComplete();
        });
        return;
    }
    if (!config_) {
        try {
            config_ = AdsConfig::Load(configPath_);
        } catch (const AssetError& e) {
            // When Load throws, config_ stays empty and gameId_ is not set, so a later Initialize
            // reads the configuration afresh and may use another id.
            state_ = State::Failed;
            initFailure_ = e.what();
            fail(InitializationError::InternalError,
                 "Initialize " + Quoted(gameId) + ": the placements cannot be read: " + e.what());
            return;
        }
    }
    state_ = State::Initializing;
    gameId_ = gameId;
    testMode_ = testMode;
    initFailure_.clear();
    // The pictures are decoded on workers meanwhile, so no load stalls a frame on them.
    for (const HouseAd& ad : config_->houseAds) PreparedSprites::Start(ad.picture);
    Queue("OnInitializationComplete", [this, l] {
        // Must be set before the postponed calls run; while still Initializing they would put
        // themselves back into afterInit_.
        if (state_ == State::Initializing) state_ = State::Ready;
        // Loads and shows asked for while initializing go on now (their reports come
        // next frame), before the listener, which may throw.
        std::vector<std::function<void()>> calls = std::move(afterInit_);
        afterInit_.clear();
        // The calls run in the order they were made. A Load followed by a Show of the same
        // placement ends in NotReady for the Show, because the load counts only once its own
        // report is delivered.
        for (auto& call : calls) call();
        if (auto* p = l.Get()) p->OnInitializationComplete();
    });
}

std::string AdsNetwork::NotInitializedText() const {
    if (state_ == State::Failed) return "the ads SDK failed to initialize (" + initFailure_ + ")";
    return "the ads SDK is not initialized; call Advertisement::Initialize first";
}

// --- loading

void AdsNetwork::FailLoad(const std::string& id, detail::ListenerHandle<ILoadListener> l, LoadError e,
                          std::string message) {
    Queue("OnAdFailedToLoad(" + Quoted(id) + ")", [l, id, e, message] {
        if (auto* p = l.Get()) p->OnAdFailedToLoad(id, e, message);
    });
}

void AdsNetwork::Load(const std::string& placementId, ILoadListener* listener) {
    detail::ListenerHandle<ILoadListener> l(listener);
    if (state_ == State::Initializing) {
        // The listener is looked up again when the call is replayed. If it has been destroyed by
        // then, the load still goes ahead, with no one to tell.
        afterInit_.push_back([this, placementId, l] { Load(placementId, l.Get()); });
        return;
    }
    if (state_ != State::Ready) {
        FailLoad(placementId, l, LoadError::NotInitialized,
                 "Load " + Quoted(placementId) + ": " + NotInitializedText());
        return;
    }
    if (placementId.empty()) {
        FailLoad(placementId, l, LoadError::InvalidArgument, "Load: no placement id given");
        return;
    }
    const PlacementConfig* pc = config_->FindPlacement(placementId);
    if (!pc) {
        FailLoad(placementId, l, LoadError::InvalidArgument,
                 "Load " + Quoted(placementId) + ": unknown placement (known: " + config_->PlacementIdList() + ")");
        return;
    }
    std::vector<const HouseAd*> ads = config_->HouseAdsFor(pc->kind);
    if (ads.empty()) {
        FailLoad(
            placementId, l, LoadError::NoFill,
            "Load " + Quoted(placementId) + ": no house ad fits its kind (" + std::string(ToString(pc->kind)) + ")");
        return;
    }
    // The counter is shared by all placements and grows with each load that gets this far, so ads
    // take turns: with 3 fitting ads, a counter of 4 picks index 1. It has already advanced if the
    // picture then fails to load.
    HouseAd ad = *ads[nextHouseAd_++ % ads.size()];
    SpritePtr picture;
    try {
        picture = Assets::LoadSprite(ad.picture);
    } catch (const AssetError& e) {
        FailLoad(placementId, l, LoadError::InternalError,
                 "Load " + Quoted(placementId) + ": the picture of house ad " + Quoted(ad.id) +
                     " cannot be loaded: " + e.what());
        return;
    }
    // The placement is marked loaded before the listener is called, so OnAdLoaded may call Show at
    // once. Loading a placement that is already loaded replaces its ad and picture.
    Queue("OnAdLoaded(" + Quoted(placementId) + ")", [this, l, placementId, ad, picture] {
        PlacementState& s = placements_[placementId];
        s.loaded = true;
        s.ad = ad;
        s.picture = picture;
        if (auto* p = l.Get()) p->OnAdLoaded(placementId);
    });
}

bool AdsNetwork::IsLoaded(std::string_view placementId) const {
    auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.loaded;
}

// --- showing

void AdsNetwork::FailShow(const std::string& id, detail::ListenerHandle<IShowListener> l, ShowError e,
                          std::string message) {
    Queue("OnShowFailure(" + Quoted(id) + ")", [l, id, e, message] {
        if (auto* p = l.Get()) p->OnShowFailure(id, e, message);
    });
}

void AdsNetwork::Show(const std::string& placementId, IShowListener* listener) {
    detail::ListenerHandle<IShowListener> l(listener);
    if (state_ == State::Initializing) {
        afterInit_.push_back([this, placementId, l] { Show(placementId, l.Get()); });
        return;
    }
    if (state_ != State::Ready) {
        FailShow(placementId, l, ShowError::NotInitialized,
                 "Show " + Quoted(placementId) + ": " + NotInitializedText());
        return;
    }
    if (placementId.empty()) {
        FailShow(placementId, l, ShowError::InvalidArgument, "Show: no placement id given");
        return;
    }
    const PlacementConfig* pc = config_->FindPlacement(placementId);
    if (!pc) {
        FailShow(placementId, l, ShowError::InvalidArgument,
                 "Show " + Quoted(placementId) + ": unknown placement (known: " + config_->PlacementIdList() + ")");
        return;
    }
    // The record exists from the moment a show is accepted, so a second Show fails even before the
    // first card is built. The refused placement keeps its load.
    if (showing_) {
        FailShow(placementId, l, ShowError::AlreadyShowing,
                 "Show " + Quoted(placementId) + ": the ad of placement " + Quoted(showing_->placementId) +
                     " is still showing");
        return;
    }
    auto it = placements_.find(placementId);
    if (it == placements_.end() || !it->second.loaded) {
        FailShow(placementId, l, ShowError::NotReady,
                 "Show " + Quoted(placementId) +
                     ": not loaded; call Load and wait for OnAdLoaded (each show uses up one load)");
        return;
    }
    PlacementState& s = it->second;
    // The load is spent here, not when the card opens, so a card that cannot be built costs it as
    // well.
    s.loaded = false;
    Showing sh;
    // Queued work and card handlers carry this number; those left over from show 1 do nothing once
    // show 2 is current.
    sh.serial = nextSerial_++;
    sh.placementId = placementId;
    sh.listener = l;
    sh.placement = *pc;
    sh.ad = s.ad;
    sh.picture = std::move(s.picture);
    showing_ = std::move(sh);
    int serial = showing_->serial;
    Queue("OnShowStart(" + Quoted(placementId) + ")", [this, serial] { Open(serial); });
}

bool AdsNetwork::AutoClose() const {
    switch (closing_) {
        case CardClosing::AtCountdownEnd: return true;
        case CardClosing::ByCloseButton: return false;
        case CardClosing::Default: break;
    }
    // With the default setting, a missing render system, a missing target or a headless target
    // means closing by itself; only a target that is not headless waits for the button.
    RenderSystem* render = world_.FindSystem<RenderSystem>();
    return !(render && render->Target() && !render->Target()->Headless());
}

void AdsNetwork::Open(int serial) {
    if (!showing_ || showing_->serial != serial) return;
    Showing& sh = *showing_;
    AdCard::Content content;
    content.picture = sh.picture;
    // The language is picked when the card is built, so a SetLanguage between Show and this frame
    // still counts.
    content.line = sh.ad.LineFor(language_ != SystemLanguage::Unknown ? language_ : Device::Language());
    content.countdownSeconds = sh.placement.countdownSeconds;
    content.skipButton = testMode_ || sh.placement.skippable;
    content.testMode = testMode_;
    AdCard::Handlers handlers;
    handlers.onPictureClick = [this, serial] { Click(serial); };
    handlers.onClose = [this, serial] { Finish(serial, ShowCompletionState::Completed); };
    handlers.onSkip = [this, serial] { Finish(serial, ShowCompletionState::Skipped); };
    AdCard* card = nullptr;
    try {
        card = AdCard::Create(world_, content, std::move(handlers));
    } catch (const AssetError& e) {
        // Copied first, since sh refers into the record that the reset destroys. With the record
        // gone, the listener may start another show from inside OnShowFailure.
        auto l = sh.listener;
        std::string id = sh.placementId;
        showing_.reset();
        // Delivered now: this runs as the start report, in the frame after Show.
        if (auto* p = l.Get())
            p->OnShowFailure(id, ShowError::InternalError,
                             "Show " + Quoted(id) + ": the ad card cannot be built: " + e.what());
        return;
    }
    sh.card = card;
    sh.opened = true;
    // Decided once per show; a later SetCardClosing applies from the next card on.
    sh.autoClose = AutoClose();
    sh.openedAt = Time::UnscaledTimePrecise();
    // Called last, so a listener that throws leaves a show that is fully set up and goes on
    // counting down.
    if (auto* p = sh.listener.Get()) p->OnShowStart(sh.placementId);
}

void AdsNetwork::Tick() {
    if (!showing_ || !showing_->opened) return;
    Showing& sh = *showing_;
    AdCard* card = sh.card.Get();
    // Finish clears the record as it dismisses the card, so a card found gone or dismissed here
    // ended some other way and the show is reported as failed.
    if (!card || card->Dismissed() || card->gameObject()->DestroyPending()) {
        std::string id = sh.placementId;
        auto l = sh.listener;
        showing_.reset();
        FailShow(id, l, ShowError::InternalError,
                 "Show " + Quoted(id) + ": the ad card was destroyed while it was showing");
        return;
    }
    // For example, a 5 second countdown opened at 12.0 has 1.5 seconds left at 15.5.
    double remaining = sh.placement.countdownSeconds - (Time::UnscaledTimePrecise() - sh.openedAt);
    // Also cuts off negative values, and gives the exact 0 that the comparison below relies on.
    if (remaining <= kTimeTolerance) remaining = 0;
    card->SetRemaining(remaining);
    if (remaining == 0 && sh.autoClose) Finish(sh.serial, ShowCompletionState::Completed);
}

void AdsNetwork::Click(int serial) {
    if (!showing_ || showing_->serial != serial) return;
    auto l = showing_->listener;
    std::string id = showing_->placementId;
    // A click does not end the show, and it is reported even when the ad has no link.
    if (!showing_->ad.url.empty()) Device::OpenURL(showing_->ad.url);
    Queue("OnShowClick(" + Quoted(id) + ")", [l, id] {
        if (auto* p = l.Get()) p->OnShowClick(id);
    });
}

void AdsNetwork::Finish(int serial, ShowCompletionState state) {
    if (!showing_ || showing_->serial != serial) return;
    auto l = showing_->listener;
    std::string id = showing_->placementId;
    if (AdCard* card = showing_->card.Get()) card->Dismiss();
    // Clearing the record makes a second close or skip of this show stop at the serial check, and
    // lets the listener call Show again from OnShowComplete.
    showing_.reset();
    Queue("OnShowComplete(" + Quoted(id) + ")", [l, id, state] {
        if (auto* p = l.Get()) p->OnShowComplete(id, state);
    });
}

}  // namespace engine
