#pragma once
// The gaming-services analytics SDK: start-up, consent check, the analytics
// user id, custom events and flushing them to a collector.
//
// Recording appends the event to a queue table in the settings database and
// is durable when it returns. A flush posts the queue as JSON to the collector
// URL (env BRINDLE_ANALYTICS_URL, else the store key "analytics.collectorUrl")
// on a worker thread and removes events only once the collector answered 2xx.
// Results complete their tasks on the main thread, inside Poll(), which the
// running world calls once a frame (AnalyticsPump) once the service has started
// work in it.
//
// Shutdown ends the worker thread; a program shuts the process-wide service
// down before it exits (ShutdownInstance), so that the thread ends while the
// libraries it used still stand. After it, events are still recorded and kept
// queued; flushes complete as failed with a log line.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Mailbox.h"

#include "platform/sdk/analytics/AnalyticsErrors.h"
#include "platform/sdk/analytics/AnalyticsEvent.h"
#include "platform/sdk/analytics/AnalyticsTask.h"

namespace engine {

class AnalyticsEventQueue;
class SettingsStore;

class AnalyticsService {
public:
    static constexpr std::string_view kCollectorUrlKey = "analytics.collectorUrl";
    static constexpr std::string_view kCollectorUrlEnv = "BRINDLE_ANALYTICS_URL";
    static constexpr std::string_view kUserIdKey = "analytics.userId";
    // Comma-separated consent identifiers the player must answer before events are sent.
    static constexpr std::string_view kRequiredConsentsKey = "analytics.requiredConsents";
    // "analytics.consent.<identifier>": "granted" or "denied".
    static constexpr std::string_view kConsentKeyPrefix = "analytics.consent.";
    static constexpr int kBatchSize = 100;

    // The process-wide service on SettingsStore::Main().
    static AnalyticsService& Instance();
    // Shuts the process-wide service down if it was ever made.
    static void ShutdownInstance();

    explicit AnalyticsService(SettingsStore& store);
    // Shuts the service down.
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Opens the event queue on the worker; completes on a later Poll. Calling
    // it again returns the same task.
    AnalyticsTask<> InitializeAsync();
    bool IsInitialized() const { return initialized_; }

    // The required consents the player has not answered yet. Fails with
    // ConsentCheckException before initialization or when the consent settings
    // are malformed. Completes on a later Poll.
    AnalyticsTask<std::vector<std::string>> CheckForRequiredConsents();
    // Records the player's answer for a consent identifier.
    void ProvideOptInConsent(std::string_view identifier, bool granted);

    // A random UUID, made on first use and kept in the store.
    std::string GetAnalyticsUserID();

    // Appends the event to the queue (durable on return). Throws AnalyticsError
    // for an empty event name, an empty or repeated parameter name or a
    // non-finite float, and records nothing. A denied required consent drops
    // the event with a log line.
    void CustomData(std::string_view eventName, const std::vector<AnalyticsParam>& params);

    // Starts posting the queue on the worker; never blocks.
    AnalyticsTask<FlushResult> Flush();

    // Stops and joins the worker: an upload in flight is abandoned and its
    // events stay queued; work not begun is dropped. Main thread; safe to call again.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

    // Delivers finished work: completes tasks and runs their callbacks. Main
    // thread, every frame. An exception from a callback propagates; what is
    // left is delivered by the next Poll.
    void Poll();
    // Poll of every live service (the pump's frame work).
    static void PollAll();

    // What is waiting to be sent, oldest first.
    std::vector<QueuedEvent> QueuedEvents();
    // The collector URL in use, empty when none is configured.
    std::string CollectorUrl() const;

private:
    struct FlushJob;
    AnalyticsEventQueue& MainQueue();
    AnalyticsEventQueue& WorkerQueue(const std::filesystem::path& file);
    void PostJob(std::function<void()> job);
    void PostResult(std::function<void()> done);
    FlushResult RunFlush(const FlushJob& job);
    std::vector<std::string> RequiredConsents() const;  // throws ConsentCheckException
    std::string ConsentState(const std::string& identifier) const;

    SettingsStore& store_;
    std::unique_ptr<AnalyticsEventQueue> mainQueue_;    // main thread
    std::unique_ptr<AnalyticsEventQueue> workerQueue_;  // worker thread
    bool initialized_ = false;
    bool initStarted_ = false;
    AnalyticsPromise<> initPromise_;
    bool toldNoCollector_ = false;
    bool shutDown_ = false;

    std::atomic<bool> abort_{false};
    Mailbox mailbox_;  // last: its worker stops before the rest goes
};

}  // namespace engine
