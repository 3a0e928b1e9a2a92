/*
 * Turns custom events into JSON text, stores them in a SQLite queue and uploads that queue in
 * batches from a worker thread. CustomData writes on the caller's thread; Flush copies the
 * settings it needs into a job, RunFlush works through the job on the worker, and the outcome
 * travels back through the mailbox to complete a task in Poll. The two threads meet in the
 * database file, each with its own connection, and in the abort_ flag. Only the consent check
 * insists on finished initialization; recording and flushing open their queue connection on
 * demand.
 */
#include "platform/sdk/analytics/AnalyticsService.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/device/AppIdentity.h"
#include "platform/device/BuildInfo.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/analytics/AnalyticsEventQueue.h"
#include "platform/sdk/analytics/AnalyticsPump.h"
#include "platform/sdk/analytics/CollectorClient.h"
#include "platform/store/SettingsStore.h"

namespace engine {

// The settings as they stood when Flush was called, so that the worker does not read the store.
// RunFlush looks at consent first, then at an empty url, then at urlError.
struct AnalyticsService::FlushJob {
    std::filesystem::path file;
    std::string url;
    std::string urlError;  // the configured URL is unusable
    std::string consent;   // why events may not be sent yet
};

namespace {

using Json = nlohmann::ordered_json;
constexpr std::string_view kLog = "Analytics: ";

// Fills 16 bytes from four 32-bit draws, then overwrites the bits that the UUID format fixes.
std::string NewUuid() {
    std::random_device device;
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 4) {
        unsigned value = device();
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(value >> (8 * j));
    }
    // Keeps the low four bits and sets the high ones to 4: 0xab becomes 0x4b, so the third group
    // starts with the digit 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Sets the top two bits to 10: 0xff becomes 0xbf, so the fourth group starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// Accepts the lowercase form NewUuid writes; uppercase digits are refused. The version and variant
// digits are not checked.
bool IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    // Seconds and milliseconds come from the same clock reading. The remainder is the part below a
    // second, padded to three digits later: 7 ms prints as ".007Z".
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    char full[48];
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(ms));
    return full;
}

// The allowed characters leave out comma and blank, so an identifier fits both in the
// comma-separated list and at the end of a settings key.
bool IsConsentId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

// Strips spaces and tabs only; a line break stays in the text and then fails IsConsentId.
std::string Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool IsHttpUrl(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    std::string lower(url.substr(0, 8));
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.starts_with("http://")) return url.size() > 7;
    if (lower.starts_with("https://")) return url.size() > 8;
    return false;
}

// The float as the JSON number of its shortest exact text (0.1f posts as 0.1).
Json FloatJson(float value) {
    char text[32];
    // Nine significant digits are enough to restore any finite float, so the loop ends with an
    // exact text. For 0.1f the first try, "0.1", already reads back equal; widening the float
    // directly would post 0.10000000149011612.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return Json(std::strtod(text, nullptr));
}

}  // namespace

namespace {
// Lets ShutdownInstance tell whether the service exists without creating it just to shut it down.
std::atomic<bool> instanceMade{false};
}  // namespace

AnalyticsService& AnalyticsService::Instance() {
    static AnalyticsService service(SettingsStore::Main());
    instanceMade = true;
    return service;
}

void AnalyticsService::ShutdownInstance() {
    if (instanceMade) Instance().Shutdown();
}

namespace {
// The live services, for PollAll (main thread only).
std::vector<AnalyticsService*>& LiveServices() {
    // The first service constructor creates this list, so it is complete before a static service
    // is and is destroyed after it; the service's destructor can still erase its entry.
    static std::vector<AnalyticsService*> live;
    return live;
}
}  // namespace

AnalyticsService::AnalyticsService(SettingsStore& store) : store_(store) { LiveServices().push_back(this); }

AnalyticsService::~AnalyticsService() {
    Shutdown();
    std::erase(LiveServices(), this);
}

// Final: shutDown_ is not cleared again, so a later InitializeAsync is rejected unless a start was
// already under way, and a later Flush reports failure.
void AnalyticsService::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Set before the worker is stopped, because an upload in flight watches this flag; otherwise
    // Stop would have to wait for the collector.
    abort_ = true;
    mailbox_.Stop();
    workerQueue_.reset();  // the worker's own connection; the worker is gone
}

void AnalyticsService::PollAll() {
    // Loops over a copy, since a callback may create another service and grow the live list, which
    // would invalidate the iterators. The newcomer gets its turn in the next call.
    std::vector<AnalyticsService*> live = LiveServices();
    for (AnalyticsService* s : live) s->Poll();
}

// The running world (of the main thread; none on the worker) completes the work once a frame.
void AnalyticsService::PostJob(std::function<void()> job) {
    AnalyticsPump::AttendRunningWorld();
    mailbox_.Post(std::move(job));
}

// Used by the worker for finished jobs and by the main thread for results known at once, so those
// too complete in Poll and not inside the call that returns the task.
void AnalyticsService::PostResult(std::function<void()> done) {
    AnalyticsPump::AttendRunningWorld();
    mailbox_.Reply(std::move(done));
}

void AnalyticsService::Poll() { mailbox_.Drain(); }

AnalyticsTask<> AnalyticsService::InitializeAsync() {
    // One promise serves the first and later calls, also after a failure: a failed start is not
    // tried again and keeps its error.
    if (initStarted_) return initPromise_.Task();
    initStarted_ = true;
    // Copies of a promise share one state, so resolving the captured copy completes the task
    // returned below.
    auto promise = initPromise_;
    if (shutDown_) {
        const std::string message = std::string(kLog) + "services shut down; not initialized";
        Log::Warning(message);
        auto error = std::make_exception_ptr(AnalyticsError(message));
        PostResult([promise, error] { promise.Reject(error); });
        return initPromise_.Task();
    }
    std::filesystem::path file = store_.File();
    PostJob([this, promise, file] {
        try {
            // Opens the worker's connection, creating the table if needed, so a database problem
            // surfaces here as a failed start.
            WorkerQueue(file);
            int queued = workerQueue_->Count();
            PostResult([this, promise, queued] {
                // Runs inside Poll, which is why a plain bool is enough. It is set before Resolve
                // so that callbacks already see the service as initialized.
                initialized_ = true;
                Log::Info(std::string(kLog) + "services initialized; " + std::to_string(queued) + " events queued");
                promise.Resolve();
            });
        } catch (const std::exception& e) {
            auto error = std::make_exception_ptr(
                AnalyticsError(std::string(kLog) + "services failed to initialize: " + e.what()));
            PostResult([promise, error] { promise.Reject(error); });
        }
    });
    return initPromise_.Task();
}

// A blank setting means no consent is required. Otherwise each item must be a valid identifier;
// one bad item rejects the whole list.
std::vector<std::string> AnalyticsService::RequiredConsents() const {
    std::string list = store_.GetString(kRequiredConsentsKey);
    std::vector<std::string> ids;
    if (Trim(list).empty()) return ids;
    std::size_t start = 0;
    // The <= catches an empty last item. For "ads," (size 4) start becomes 4 and the empty rest
    // throws; for "ads" (size 3) start becomes 4 and the loop ends.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string id = Trim(std::string_view(list).substr(start, end - start));
        if (!IsConsentId(id)) {
            throw ConsentCheckException(ConsentCheckException::Reason::InvalidConsentFlow,
                                        "settings key '" + std::string(kRequiredConsentsKey) + "' in " +
                                            store_.File().string() + " holds '" + list +
                                            "', not a comma-separated list of consent identifiers");
        }
        ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

// Returns "granted", "denied" or an empty string for not yet answered; other stored text throws.
std::string AnalyticsService::ConsentState(const std::string& identifier) const {
    std::string key = std::string(kConsentKeyPrefix) + identifier;
    std::string state = store_.GetString(key);
    if (state.empty() || state == "granted" || state == "denied") return state;
    throw ConsentCheckException(ConsentCheckException::Reason::InvalidConsentFlow,
                                "settings key '" + key + "' in " + store_.File().string() + " holds '" + state +
                                    "', not 'granted' or 'denied'");
}

AnalyticsTask<std::vector<std::string>> AnalyticsService::CheckForRequiredConsents() {
    AnalyticsPromise<std::vector<std::string>> promise;
    try {
        if (!initialized_) {
            throw ConsentCheckException(ConsentCheckException::Reason::ServicesNotInitialized,
                                        "consent check before the analytics services finished initializing");
        }
        std::vector<std::string> unanswered;
        for (const auto& id : RequiredConsents()) {
            // A denied consent counts as answered and is not listed.
            if (ConsentState(id).empty()) unanswered.push_back(id);
        }
        PostResult([promise, unanswered] { promise.Resolve(unanswered); });
    } catch (...) {
        // Errors are carried into the task, so callers meet them in Result or Error and not as an
        // exception from this call.
        auto error = std::current_exception();
        PostResult([promise, error] { promise.Reject(error); });
    }
    return promise.Task();
}

void AnalyticsService::ProvideOptInConsent(std::string_view identifier, bool granted) {
    if (!IsConsentId(identifier)) {
        throw AnalyticsError(std::string(kLog) + "'" + std::string(identifier) + "' is not a consent identifier");
    }
    // Replaces an earlier answer. Events already queued are not deleted when the answer becomes
    // "denied"; Flush holds them until it is "granted".
    store_.SetString(std::string(kConsentKeyPrefix) + std::string(identifier), granted ? "granted" : "denied");
}

// An absent id is made silently; a malformed one is replaced with a warning, after which events
// carry the new id.
std::string AnalyticsService::GetAnalyticsUserID() {
    std::string id = store_.GetString(kUserIdKey);
    if (IsUuid(id)) return id;
    if (!id.empty()) {
        Log::Warning(std::string(kLog) + "settings key '" + std::string(kUserIdKey) + "' in " + store_.File().string() +
                     " holds '" + id + "', not a user id; making a new one");
    }
    id = NewUuid();
    store_.SetString(kUserIdKey, id);
    return id;
}

// Each thread's queue follows the store when its data folder changes.
AnalyticsEventQueue& AnalyticsService::MainQueue() {
    if (!mainQueue_ || mainQueue_->File() != store_.File()) {
        mainQueue_ = std::make_unique<AnalyticsEventQueue>(store_.File());
    }
    return *mainQueue_;
}

// Takes the path from the job, not from the store, since this runs on the worker thread.
AnalyticsEventQueue& AnalyticsService::WorkerQueue(const std::filesystem::path& file) {
    if (!workerQueue_ || workerQueue_->File() != file) workerQueue_ = std::make_unique<AnalyticsEventQueue>(file);
    return *workerQueue_;
}

// Checks the parameters before it looks at consent, so bad input throws even when the event would
// be dropped.
void AnalyticsService::CustomData(std::string_view eventName, const std::vector<AnalyticsParam>& params) {
    std::string event(eventName);
    if (event.empty()) throw AnalyticsError(std::string(kLog) + "an event needs a name");
    Json values = Json::object();
    for (const auto& param : params) {
        std::string where = "event '" + event + "' parameter '" + param.name + "'";
        if (param.name.empty())
            throw AnalyticsError(std::string(kLog) + "event '" + event + "' has an unnamed parameter");
        if (values.contains(param.name)) throw AnalyticsError(std::string(kLog) + where + " is given twice");
        Json value;
        if (auto* i = std::get_if<int>(&param.value)) {
            value = *i;
        } else if (auto* f = std::get_if<float>(&param.value)) {
            // JSON has no form for NaN or infinity.
            if (!std::isfinite(*f)) throw AnalyticsError(std::string(kLog) + where + " is not a finite number");
            value = FloatJson(*f);
        } else if (auto* s = std::get_if<std::string>(&param.value)) {
            value = *s;
            // A trial dump, because invalid UTF-8 throws only on writing; done here, the message
            // can name the parameter. Bad names are caught by the full dump below.
            try {
                (void)value.dump();
            } catch (const nlohmann::json::exception&) {
                throw AnalyticsError(std::string(kLog) + where + " is not valid UTF-8 text");
            }
        } else {
            value = std::get<bool>(param.value);
        }
        values[param.name] = std::move(value);
    }
    try {
        // Only "denied" drops the event. With an unanswered consent it is queued and waits for a
        // flush after the answer.
        for (const auto& id : RequiredConsents()) {
            if (ConsentState(id) == "denied") {
                Log::Info(std::string(kLog) + "consent '" + id + "' denied; event '" + event + "' not recorded");
                return;
            }
        }
    } catch (const ConsentCheckException&) {
        // Unknown consent state: keep the event; a flush holds it until the settings are fixed.
    }
    std::string recordedAt = UtcNow();
    // The eventId is fixed in the stored text, so an event posted a second time carries the same
    // id.
    Json json = {{"eventId", NewUuid()},
                 {"name", event},
                 {"userId", GetAnalyticsUserID()},
                 {"time", recordedAt},
                 {"params", std::move(values)}};
    std::string text;
    try {
        text = json.dump();
    } catch (const nlohmann::json::exception&) {
        throw AnalyticsError(std::string(kLog) + "event '" + event +
                             "': its name or a parameter name is not valid UTF-8");
    }
    try {
        MainQueue().Append(event, text, recordedAt);
    } catch (const StoreError& e) {
        throw AnalyticsError(std::string(kLog) + "cannot queue event '" + event + "': " + e.what());
    }
}

std::string AnalyticsService::CollectorUrl() const {
    // An environment variable that is set but empty counts as unset, and the store decides.
    if (const char* env = std::getenv(std::string(kCollectorUrlEnv).c_str()); env && *env) return env;
    return store_.GetString(kCollectorUrlKey);
}

AnalyticsTask<FlushResult> AnalyticsService::Flush() {
    AnalyticsPromise<FlushResult> promise;
    if (shutDown_) {
        FlushResult result;
        result.status = FlushResult::Status::Failed;
        result.message = "services shut down; nothing sent";
        // The count is only for the report; if it cannot be read, queued stays 0.
        try {
            result.queued = MainQueue().Count();
        } catch (const StoreError&) {}
        Log::Warning(std::string(kLog) + result.message + "; " + std::to_string(result.queued) + " events stay queued");
        PostResult([promise, result] { promise.Resolve(result); });
        return promise.Task();
    }
    FlushJob job;
    job.file = store_.File();
    const char* env = std::getenv(std::string(kCollectorUrlEnv).c_str());
    bool fromEnv = env && *env;
    job.url = CollectorUrl();
    // A bad URL is only noted here; RunFlush turns it into a failure, so it reaches the caller
    // through the task.
    if (!job.url.empty() && !IsHttpUrl(job.url)) {
        job.urlError = "collector URL '" + job.url + "' from " +
                       (fromEnv ? "env " + std::string(kCollectorUrlEnv)
                                : "settings key '" + std::string(kCollectorUrlKey) + "'") +
                       " is not an http:// or https:// URL";
    }
    try {
        for (const auto& id : RequiredConsents()) {
            std::string state = ConsentState(id);
            // One consent that is denied or unanswered holds back the whole queue; the message
            // names the first one found.
            if (state != "granted") {
                job.consent = "consent '" + id + "' is " + (state.empty() ? "not answered" : state);
                break;
            }
        }
    } catch (const ConsentCheckException& e) {
        job.consent = e.what();
    }

    PostJob([this, promise, job] {
        FlushResult result = RunFlush(job);
        PostResult([this, promise, result] {
            // Failures are logged each time and a missing collector once per service; waiting for
            // consent shows only in the result.
            if (result.status == FlushResult::Status::Failed) {
                Log::Warning(std::string(kLog) + result.message + "; " + std::to_string(result.queued) +
                             " events stay queued");
            } else if (result.status == FlushResult::Status::NoCollector && !toldNoCollector_) {
                toldNoCollector_ = true;
                Log::Info(std::string(kLog) + result.message);
            }
            promise.Resolve(result);
        });
    });
    return promise.Task();
}

FlushResult AnalyticsService::RunFlush(const FlushJob& job) {
    FlushResult result;
    // Keeps sent and httpStatus from earlier batches. With 250 events and the third batch refused,
    // the result is Failed with sent 200 and queued 50.
    auto fail = [&](std::string message) {
        result.status = FlushResult::Status::Failed;
        result.message = std::move(message);
        try {
            if (workerQueue_) result.queued = workerQueue_->Count();
        } catch (const StoreError&) {}
        return result;
    };
    try {
        WorkerQueue(job.file);
        if (!job.consent.empty()) {
            result.status = FlushResult::Status::WaitingForConsent;
            result.message = job.consent;
            result.queued = workerQueue_->Count();
            return result;
        }
        if (job.url.empty()) {
            result.status = FlushResult::Status::NoCollector;
            result.message = "no collector URL (settings key '" + std::string(kCollectorUrlKey) + "' or env " +
                             std::string(kCollectorUrlEnv) + "); events stay queued";
            result.queued = workerQueue_->Count();
            return result;
        }
        if (!job.urlError.empty()) return fail(job.urlError);

        Json app = {{"id", AppIdentity::Current().appIdentifier}, {"version", BuildInfo::kVersion}};
        // Reads the head of the queue anew each round, so events recorded during the upload go out
        // in the same flush.
        for (;;) {
            auto batch = workerQueue_->List(kBatchSize);
            if (batch.empty()) break;
            std::string body = "{\"app\":" + app.dump() + ",\"events\":[";
            std::vector<std::int64_t> ids;
            for (const auto& event : batch) {
                if (!ids.empty()) body += ',';
                // The stored text is already a JSON object and goes in as it is; parsing it again
                // is not needed.
                body += event.json;
                ids.push_back(event.id);
            }
            body += "]}";
            CollectorReply reply = CollectorClient::Post(job.url, body, abort_);
            result.httpStatus = reply.status;
            // Tested before the reply: after a shutdown the batch stays queued whatever the
            // collector answered.
            if (abort_) return fail("upload to " + job.url + " stopped at shutdown");
            if (!reply.answered) return fail("cannot reach collector " + job.url + ": " + reply.error);
            // Redirects count as refusals too, since only 2xx confirms that the events were
            // accepted.
            if (reply.status < 200 || reply.status > 299) {
                return fail("collector " + job.url + " answered HTTP " + std::to_string(reply.status));
            }
            // Deletes only after acceptance. If this throws, the batch is not counted as sent and
            // is posted again by a later flush.
            workerQueue_->Remove(ids);
            result.sent += static_cast<int>(ids.size());
        }
        result.queued = workerQueue_->Count();
        return result;
    } catch (const std::exception& e) {
        return fail(std::string("flush failed: ") + e.what());
    }
}

// Reads through the main thread's connection. Events in a batch being uploaded are still listed,
// as they leave the table only after the answer.
std::vector<QueuedEvent> AnalyticsService::QueuedEvents() {
    try {
        return MainQueue().List();
    } catch (const StoreError& e) {
        throw AnalyticsError(std::string(kLog) + "cannot list queued events: " + e.what());
    }
}

}  // namespace engine
