/*
 * Runs the ads SDK frame by frame on a small configuration and turns its reports into strings that
 * tests can compare. AdsFixture gives the world's network its configuration in SetUp, which has to
 * come before Initialize because the placements are fixed from then on. Ready then initializes and
 * loads in two frames. Calls are answered in a later frame, so a test makes its calls, steps the
 * loop and reads the Recorder, where an entry such as "Start Rewarded_Android@3" checks the
 * report, its order and its frame together.
 */
#pragma once
// A listener that records every report with the frame it arrived in, and a
// world with the ads network set up on a small test configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/sdk/ads/AdsNetwork.h"
#include "platform/sdk/ads/Advertisement.h"

namespace adstest {

using namespace engine;

// One object implements all three listener interfaces, so initialization, load and show reports
// land in a single sequence. Being a Component ties it to a scene object, which lets a test
// destroy the listener while reports are pending.
class Recorder : public Component, public IInitializationListener, public ILoadListener, public IShowListener {
    BRINDLE_COMPONENT(Recorder, Component)
public:
    struct Event {
        int frame;
        std::string text;
        // Kept apart from text so that sequence comparisons do not depend on wording; tests search
        // it for a fragment.
        std::string message;
    };
    std::vector<Event> events;

    void Add(std::string text, std::string message = {}) {
        events.push_back({Time::FrameCount(), std::move(text), std::move(message)});
    }
    // "text@frame" for each report, for comparing sequences.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Event& e : events) out.push_back(e.text + "@" + std::to_string(e.frame));
        return out;
    }

    void OnInitializationComplete() override { Add("InitComplete"); }
    void OnInitializationFailed(InitializationError e, const std::string& m) override {
        Add("InitFailed " + std::string(ToString(e)), m);
    }
    void OnAdLoaded(const std::string& id) override { Add("Loaded " + id); }
    void OnAdFailedToLoad(const std::string& id, LoadError e, const std::string& m) override {
        Add("LoadFailed " + id + " " + std::string(ToString(e)), m);
    }
    void OnShowStart(const std::string& id) override { Add("Start " + id); }
    void OnShowClick(const std::string& id) override { Add("Click " + id); }
    void OnShowComplete(const std::string& id, ShowCompletionState s) override {
        Add("Complete " + id + " " + std::string(ToString(s)));
    }
    void OnShowFailure(const std::string& id, ShowError e, const std::string& m) override {
        Add("ShowFailed " + id + " " + std::string(ToString(e)), m);
    }
};

inline constexpr const char* kRewarded = "Rewarded_Android";          // 2 s, not skippable
inline constexpr const char* kInterstitial = "Interstitial_Android";  // 1 s, skippable

// The single house ad has no kinds member and so fits both placements, which lets both of them
// load.
inline Json TestConfigJson() {
    return Json::parse(R"({
      "placements": [
        {"id": "Rewarded_Android", "platform": "Android", "kind": "rewarded", "countdownSeconds": 2},
        {"id": "Interstitial_Android", "platform": "Android", "kind": "interstitial", "countdownSeconds": 1, "skippable": true}
      ],
      "houseAds": [
        {"id": "heroes", "picture": "ads/pictures/heroes", "line": "Two heroes, one line to hold.",
         "url": "https://example.com/brindle"}
      ]
    })");
}

struct AdsFixture : ::testing::Test {
    // Members are initialized in the order written. The world has to come first because the loop,
    // the listener object and the network are all made from it.
    World world;
    FrameLoop loop{world};
    SceneObject* listenerObject = world.CreateObject("AdsListener");
    Recorder* rec = listenerObject->AddComponent<Recorder>();
    AdsNetwork& ads = AdsNetwork::Of(world);

    // The time scale is static and outlives a test, so it is set to normal both before and after,
    // whatever the test did to it.
    void SetUp() override {
        Time::SetTimeScale(1);
        ads.UseConfig(AdsConfig::Parse(TestConfigJson(), "test config"));
    }
    void TearDown() override { Time::SetTimeScale(1); }

    // Initialized with both placements loaded; the recorder is cleared.
    void Ready(bool testMode = false) {
        // Initialization completes in frame 1 and the loads in frame 2, so a Show called right
        // after Ready starts in frame 3. The frame numbers expected in the tests build on this.
        Advertisement::Initialize("1234567", testMode, rec);
        loop.Step();
        Advertisement::Load(kInterstitial, rec);
        Advertisement::Load(kRewarded, rec);
        loop.Step();
        ASSERT_TRUE(ads.IsLoaded(kInterstitial) && ads.IsLoaded(kRewarded));
        rec->events.clear();
    }
    // Steps until a report arrives (at most `limit` frames); returns how many were stepped.
    int StepUntilReport(int limit = 2000) {
        // Watches just this recorder. If nothing arrives the result equals limit, and a report in
        // the last permitted frame gives the same number.
        size_t before = rec->events.size();
        int n = 0;
        while (rec->events.size() == before && n < limit) {
            loop.Step();
            ++n;
        }
        return n;
    }
};

}  // namespace adstest
