/*
 * Checks the analytics service without a collector: its start, user id, consents and event queue.
 * Calls that take time return a task, and the tests drive service.Poll, mostly through Await,
 * because results and callbacks are delivered there on the calling thread. Failures of such work
 * are stored in the task and thrown by Result, while CustomData and ProvideOptInConsent throw at
 * once. The user id, consent answers and queued events live in the settings store, so the tests
 * set up a case by writing keys and check persistence by opening a second service on the same
 * store.
 */
#include "platform/sdk/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "platform/runtime/Log.h"
#include "tests/platform/sdk/analytics/AnalyticsTestSupport.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using test::AnalyticsFixture;

// The trailing underscore keeps this class from hiding AnalyticsService, which the tests use by
// its plain name.
class AnalyticsService_ : public AnalyticsFixture {};

TEST_F(AnalyticsService_, InitializationCompletesOnALaterPollOnTheMainThread) {
    AnalyticsService service(*store_);
    auto task = service.InitializeAsync();
    // Completion happens only inside Poll, so this holds even if the background work is already
    // done.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(service.IsInitialized());

    std::thread::id calledOn;
    task.Then([&](const AnalyticsTask<>& done) {
        calledOn = std::this_thread::get_id();
        EXPECT_FALSE(done.IsFaulted());
    });
    ASSERT_TRUE(Await(service, task));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_NO_THROW(task.Result());
    // Once initialized, a further call returns a task that is complete without another Poll.
    EXPECT_TRUE(service.InitializeAsync().IsCompleted());
}

// The exception leaves Poll after the first task is marked complete and before the second result
// is delivered. That second result must not be lost; the next Poll has to hand it over.
TEST_F(AnalyticsService_, ThrowingCallbackLeavesOtherResultsForTheNextPoll) {
    AnalyticsService service(*store_);
    auto first = service.Flush();
    auto second = service.Flush();
    first.Then([](const AnalyticsTask<FlushResult>&) { throw std::runtime_error("callback failed"); });
    // Let the worker finish both, so one Poll holds both results.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The loop covers a worker slower than the sleep: a Poll that finds nothing just runs again,
    // and the one that throws also ends the loop.
    while (!first.IsCompleted()) {
        try {
            service.Poll();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "callback failed");
        }
    }
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(Await(service, second));
}

TEST_F(AnalyticsService_, UserIdIsARandomUuidKeptInTheStore) {
    std::string id;
    {
        AnalyticsService service(*store_);
        id = service.GetAnalyticsUserID();
        // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the
        // fourth with 8, 9, a or b.
        EXPECT_TRUE(
            std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << id;
        EXPECT_EQ(service.GetAnalyticsUserID(), id);
    }
    EXPECT_EQ(store_->GetString(AnalyticsService::kUserIdKey), id);
    AnalyticsService again(*store_);
    EXPECT_EQ(again.GetAnalyticsUserID(), id);

    // A different store gives a different id, so the id is not derived from the machine or the
    // user.
    auto otherStore = SettingsStore::Open(dir_ / "other");
    AnalyticsService other(*otherStore);
    EXPECT_NE(other.GetAnalyticsUserID(), id);

    // The service has already returned a good id, yet it must notice the changed key, so the id is
    // read from the store on each call. A value that is no UUID is logged, replaced and written
    // back.
    store_->SetString(AnalyticsService::kUserIdKey, "not-a-uuid");
    LogCapture log;
    Log::SetQuiet(true);
    std::string replaced = again.GetAnalyticsUserID();
    Log::SetQuiet(false);
    EXPECT_NE(replaced, "not-a-uuid");
    EXPECT_TRUE(log.Contains("not-a-uuid")) << log.Text();
    EXPECT_EQ(store_->GetString(AnalyticsService::kUserIdKey), replaced);
}

TEST_F(AnalyticsService_, ConsentCheckBeforeInitializationFails) {
    AnalyticsService service(*store_);
    // The call itself does not throw; the error waits in the task until Result is called.
    auto task = service.CheckForRequiredConsents();
    ASSERT_TRUE(Await(service, task));
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL() << "no error";
    } catch (const ConsentCheckException& e) {
        EXPECT_EQ(e.GetReason(), ConsentCheckException::Reason::ServicesNotInitialized);
        EXPECT_EQ(e.ReasonName(), "ServicesNotInitialized");
    }
}

TEST_F(AnalyticsService_, ConsentCheckListsUnansweredConsents) {
    // If invalid is set, the check must fail and expected is not looked at.
    struct Case {
        const char* required;
        std::vector<std::pair<const char*, const char*>> answers;
        std::vector<std::string> expected;
        bool invalid;
    };
    // A denied consent counts as answered, so only ids with no answer are listed: with "pipl,
    // gdpr" and pipl granted, gdpr remains. Spaces after a comma are allowed, but an empty entry,
    // an id with other characters or an answer such as "maybe" makes the whole check fail.
    const Case cases[] = {
        {"", {}, {}, false},
        {"pipl", {}, {"pipl"}, false},
        {"pipl, gdpr", {{"pipl", "granted"}}, {"gdpr"}, false},
        {"pipl,gdpr", {{"pipl", "denied"}, {"gdpr", "granted"}}, {}, false},
        {"pipl,,gdpr", {}, {}, true},
        {"bad id!", {}, {}, true},
        {"pipl", {{"pipl", "maybe"}}, {}, true},
    };
    AnalyticsService service(*store_);
    ASSERT_TRUE(Await(service, service.InitializeAsync()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.required);
        store_->SetString(AnalyticsService::kRequiredConsentsKey, c.required);
        // The store is shared by all cases, and answers from the case before would otherwise still
        // count.
        for (const char* id : {"pipl", "gdpr"})
            store_->DeleteKey(std::string(AnalyticsService::kConsentKeyPrefix) + id);
        for (auto [id, answer] : c.answers) {
            store_->SetString(std::string(AnalyticsService::kConsentKeyPrefix) + id, answer);
        }
        auto task = service.CheckForRequiredConsents();
        EXPECT_FALSE(task.IsCompleted());
        ASSERT_TRUE(Await(service, task));
        if (c.invalid) {
            try {
                task.Result();
                ADD_FAILURE() << "accepted";
            } catch (const ConsentCheckException& e) {
                EXPECT_EQ(e.GetReason(), ConsentCheckException::Reason::InvalidConsentFlow);
                // The message has to name the setting at fault, and those keys start with this
                // prefix.
                EXPECT_NE(std::string(e.what()).find("analytics."), std::string::npos) << e.what();
            }
        } else {
            EXPECT_EQ(task.Result(), c.expected);
        }
    }
}

TEST_F(AnalyticsService_, EventsQueueWithNamedValuesWhileNoCollectorIsConfigured) {
    AnalyticsService service(*store_);
    // The service has not been initialized, and recording must work all the same. The value 0.1f
    // is a trap: widened to double it would print as 0.10000000149011612, while the text expected
    // below has 0.1.
    service.CustomData("LogEvent_Defeat",
                       {{"StageID", 7}, {"ratio", 0.1f}, {"hero", std::string("용사")}, {"fever", true}});
    service.CustomData("Empty", {});
    auto task = service.Flush();
    ASSERT_TRUE(Await(service, task));
    FlushResult result = task.Result();
    EXPECT_EQ(result.status, FlushResult::Status::NoCollector);
    EXPECT_EQ(result.queued, 2);
    EXPECT_EQ(result.sent, 0);

    auto queued = service.QueuedEvents();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].name, "LogEvent_Defeat");
    EXPECT_EQ(queued[1].name, "Empty");
    Json event = Json::parse(queued[0].json);
    EXPECT_EQ(event["name"], "LogEvent_Defeat");
    EXPECT_EQ(event["userId"], service.GetAnalyticsUserID());
    EXPECT_EQ(event["time"], queued[0].recordedAt);
    // Parameters keep the order they were given in.
    EXPECT_EQ(nlohmann::ordered_json::parse(queued[0].json)["params"].dump(),
              R"({"StageID":7,"ratio":0.1,"hero":"용사","fever":true})");
    // An event without parameters carries an empty object, not null and not a missing field.
    EXPECT_EQ(Json::parse(queued[1].json)["params"], Json::object());
}

// The service is built once on the main store and must look up its queue there on each call.
// Changing the folder neither moves nor merges events: each folder keeps its own, and going back
// to the first finds InFirst again.
TEST_F(AnalyticsService_, QueueFollowsTheMainStoreToANewDataFolder) {
    SettingsStore::SetDataDir(dir_ / "first");
    AnalyticsService service(SettingsStore::Main());
    service.CustomData("InFirst", {});
    SettingsStore::SetDataDir(dir_ / "second");
    service.CustomData("InSecond", {});
    auto flush = service.Flush();
    ASSERT_TRUE(Await(service, flush));
    // Only InSecond is counted, although this service has recorded two events.
    EXPECT_EQ(flush.Result().queued, 1);
    auto queued = service.QueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "InSecond");

    SettingsStore::SetDataDir(dir_ / "first");
    queued = service.QueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "InFirst");
}

// Here name labels the case in failure messages, event is the name given to CustomData, and
// mentioned is the text the error must contain.
struct BadEvent {
    const char* name;
    std::string event;
    std::vector<AnalyticsParam> params;
    const char* mentioned;
};

TEST_F(AnalyticsService_, BadEventsAreRefusedNamingTheFaultAndNothingIsQueued) {
    // JSON has no form for NaN or infinity, and the bytes 0xff and 0xfe never occur in UTF-8, so
    // none of these could be written to the queue faithfully. A repeated parameter is refused too,
    // rather than letting one value win.
    const BadEvent cases[] = {
        {"no name", "", {{"a", 1}}, "name"},
        {"repeated parameter", "E", {{"TryCount", 1}, {"TryCount", 2}}, "'TryCount'"},
        {"unnamed parameter", "E", {{"", 1}}, "'E'"},
        {"NaN", "E", {{"ratio", std::numeric_limits<float>::quiet_NaN()}}, "'ratio'"},
        {"infinity", "E", {{"ratio", std::numeric_limits<float>::infinity()}}, "'ratio'"},
        {"bad UTF-8", "E", {{"text", std::string("\xff\xfe")}}, "'text'"},
        {"bad UTF-8 name", "E\xff", {}, "UTF-8"},
        {"bad UTF-8 parameter name", "E", {{"p\xff", 1}}, "UTF-8"},
    };
    AnalyticsService service(*store_);
    for (const auto& c : cases) {
        try {
            service.CustomData(c.event, c.params);
            ADD_FAILURE() << c.name << " accepted";
        } catch (const AnalyticsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentioned), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // Checked once after all cases: a refusal must come before anything is written.
    EXPECT_TRUE(service.QueuedEvents().empty());
}

TEST_F(AnalyticsService_, DeniedConsentDropsEventsAndUnansweredConsentHoldsThem) {
    store_->SetString(AnalyticsService::kRequiredConsentsKey, "pipl");
    // With a usable URL in place, the missing consent is the only thing that can hold the flush
    // back.
    store_->SetString(AnalyticsService::kCollectorUrlKey, "http://127.0.0.1:9/never-used");
    AnalyticsService service(*store_);
    service.CustomData("Held", {});
    auto task = service.Flush();
    ASSERT_TRUE(Await(service, task));
    EXPECT_EQ(task.Result().status, FlushResult::Status::WaitingForConsent);
    EXPECT_NE(task.Result().message.find("pipl"), std::string::npos) << task.Result().message;
    EXPECT_EQ(task.Result().queued, 1);

    // The refusal affects events recorded from now on; the one already queued stays where it is.
    service.ProvideOptInConsent("pipl", false);
    LogCapture log;
    service.CustomData("Dropped", {});
    EXPECT_TRUE(log.Contains("Dropped")) << log.Text();
    auto queued = service.QueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name, "Held");
    EXPECT_THROW(service.ProvideOptInConsent("pi pl", true), AnalyticsError);
}

}  // namespace
}  // namespace engine
