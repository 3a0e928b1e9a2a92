/*
 * Exercises the two notification lists of the framework: one that calls stored actions, and one
 * that calls listener objects filed under a key. The actions append letters or counts to local
 * variables, so the order of the calls can be compared as text. The action list notifies from the
 * newest subscriber to the oldest, while the keyed list goes from the oldest to the newest.
 * Further tests destroy a subscribed object inside a world and then notify again, which must
 * neither crash nor call it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/time/ObserverClass.h"
#include "framework/time/Observer_Manager.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"

using Brindle::Action;
using Brindle::Observer_Action;

namespace time_test {

struct Recorder {
    std::vector<std::string> calls;
    void Hit(int v) { calls.push_back("hit" + std::to_string(v)); }
    void Other(int v) { calls.push_back("other" + std::to_string(v)); }
    void Peek(int) const { ++peeks; }
    // Mutable so that the const Peek can count its calls when it is bound through a const object.
    mutable int peeks = 0;
};

TEST(Observers, NoticesGoNewestFirstAndDuplicatesAreRefused) {
    std::string order;
    Action<> a([&] { order += "A"; });
    Action<> b([&] { order += "B"; });
    Action<> c([&] { order += "C"; });
    Observer_Action<> obs;
    // A notice with nobody listed returns false, so the result tells whether there was a
    // subscriber.
    EXPECT_FALSE(obs.Notify_Func());
    // The result answers "was it already there?", so a successful first subscription returns
    // false.
    EXPECT_FALSE(obs.Subscribe_Func(a));
    EXPECT_FALSE(obs.Subscribe_Func(b));
    EXPECT_FALSE(obs.Subscribe_Func(c));
    EXPECT_TRUE(obs.Subscribe_Func(b));  // already there: nothing changes
    EXPECT_EQ(obs.GetSubscriberNum_Func(), 3);
    EXPECT_TRUE(obs.Notify_Func());
    EXPECT_EQ(order, "CBA");

    order.clear();
    // The list a, b, c becomes a, a, b, c. Notices run from the back, which gives C, B, A, A.
    obs.Subscribe_Func(a, 1, true);  // overlap allowed, inserted at 1
    obs.Notify_Func();
    EXPECT_EQ(order, "CBAA");
    order.clear();
    // This visit runs from the front of the list, the reverse of a notice, so the same four
    // entries give AABC.
    obs.AccessWholeSubscriber_Func([](Action<>& s) { s(); });
    EXPECT_EQ(order, "AABC");

    // One call removes one entry. The overlap left two entries for a, so two calls succeed and the
    // third finds nothing.
    EXPECT_TRUE(obs.Unsubscribe_Func(a));
    EXPECT_TRUE(obs.Unsubscribe_Func(a));
    EXPECT_FALSE(obs.Unsubscribe_Func(a));
    EXPECT_FALSE(obs.IsSubscribed_Func(a));
    // Entries b and c are still listed here, hence true; the second call meets an empty list and
    // returns false.
    EXPECT_TRUE(obs.UnsubscribeAll_Func());
    EXPECT_FALSE(obs.UnsubscribeAll_Func());
    EXPECT_FALSE(obs.HasSubscriber());
}

TEST(Observers, BoundMethodsCompareByObjectAndMethod) {
    Recorder r1, r2;
    Observer_Action<int> obs;
    // Each Bind builds a new action, so refusing the second one depends on comparing the object
    // and the method, not the identity of the action.
    obs.Subscribe_Func(Action<int>::Bind(&r1, &Recorder::Hit));
    EXPECT_TRUE(obs.Subscribe_Func(Action<int>::Bind(&r1, &Recorder::Hit)));
    EXPECT_FALSE(obs.Subscribe_Func(Action<int>::Bind(&r1, &Recorder::Other)));
    EXPECT_FALSE(obs.Subscribe_Func(Action<int>::Bind(&r2, &Recorder::Hit)));
    obs.Notify_Func(7);
    // The list holds r1.Hit, r1.Other, r2.Hit. Running from the back, r1 gets Other before Hit.
    EXPECT_EQ(r1.calls, (std::vector<std::string>{"other7", "hit7"}));
    EXPECT_EQ(r2.calls, (std::vector<std::string>{"hit7"}));
    EXPECT_TRUE(obs.Unsubscribe_Func(Action<int>::Bind(&r1, &Recorder::Hit)));
    EXPECT_EQ(obs.GetSubscriberNum_Func(), 2);

    const Recorder& reader = r2;
    // Binding through a pointer to const accepts a const method, and the duplicate check works for
    // it as well.
    EXPECT_FALSE(obs.Subscribe_Func(Action<int>::Bind(&reader, &Recorder::Peek)));
    EXPECT_TRUE(obs.Subscribe_Func(Action<int>::Bind(&reader, &Recorder::Peek)));
    obs.Notify_Func(1);
    EXPECT_EQ(r2.peeks, 1);
}

TEST(Observers, ASubscriberMayLeaveDuringANotice) {
    Observer_Action<> obs;
    int once = 0, always = 0;
    Action<> stay([&] { ++always; });
    // Declared before it is assigned, because the lambda has to name the very action that it
    // unsubscribes.
    Action<> leave;
    leave = Action<>([&] {
        ++once;
        obs.Unsubscribe_Func(leave);
    });
    obs.Subscribe_Func(stay);
    obs.Subscribe_Func(leave);
    // The newest entry, leave, runs first and removes itself while the notice is under way. The
    // older stay must still be reached in that same round, which is why always ends at 2.
    obs.Notify_Func();
    obs.Notify_Func();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
}

class Listener : public engine::Component {
    BRINDLE_COMPONENT(Listener, engine::Component)
public:
    int heard = 0;
    void Hear() { ++heard; }
};

TEST(Observers, AnActionOnADestroyedObjectDoesNothing) {
    // Declared outside the block so that the list outlives the world and the component bound in
    // it. After the block l dangles and must not be read.
    Observer_Action<> obs;
    {
        engine::World world;
        Listener* l = world.CreateObject("L")->AddComponent<Listener>();
        obs.Subscribe_Func(Action<>::Bind(l, &Listener::Hear));
        obs.Notify_Func();
        EXPECT_EQ(l->heard, 1);
    }
    EXPECT_TRUE(obs.Notify_Func());  // the subscriber is still listed but silent
}

struct KeyListener : Brindle::IListener<std::string> {
    std::string name;
    // Not owned; the string has to outlive the listener.
    std::string* sink;
    KeyListener(std::string n, std::string* s) : name(std::move(n)), sink(s) {}
    void Notify_Func(const std::string& key) override { *sink += name + ":" + key + " "; }
};

TEST(Observers, KeyedListenersOldestFirstAndUnknownKeysReported) {
    // The quiet switch is global and is turned back off at the end of the test. The capture still
    // counts messages while it is on.
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    std::string heard;
    KeyListener a("a", &heard), b("b", &heard);
    Brindle::ObserverClass<std::string> keyed;
    keyed.SetKey_Func("gold");
    EXPECT_THROW(keyed.SetKey_Func("gold"), std::invalid_argument);
    EXPECT_TRUE(keyed.AddListener_Func("gold", &a));
    EXPECT_TRUE(keyed.AddListener_Func("gold", &b));
    EXPECT_TRUE(keyed.Notify_Func("gold"));
    EXPECT_EQ(heard, "a:gold b:gold ");

    // An unregistered key is refused and not created on the fly. Adding and notifying each log the
    // message once, which makes the count of 2.
    EXPECT_FALSE(keyed.AddListener_Func("dia", &a));
    EXPECT_FALSE(keyed.Notify_Func("dia"));
    EXPECT_EQ(log.Count("Bug : dia, Key에 대응하는 값이 없습니다."), 2);

    keyed.Clear_Func("gold", &a);
    heard.clear();
    keyed.Notify_Func("gold");
    EXPECT_EQ(heard, "b:gold ");
    // Without arguments the keys go too, not just their listeners, so "gold" is now as unknown as
    // "dia" was.
    keyed.Clear_Func();
    EXPECT_TRUE(keyed.keyList.empty());
    EXPECT_FALSE(keyed.Notify_Func("gold"));
    engine::Log::SetQuiet(false);
}

// A component that listens for keys.
class KeyComponent : public engine::Component, public Brindle::IListener<std::string> {
    BRINDLE_COMPONENT(KeyComponent, engine::Component)
public:
    std::string* sink = nullptr;
    void Notify_Func(const std::string& key) override { *sink += gameObject()->name + ":" + key + " "; }
};

TEST(Observers, AKeyedListenerThatIsDestroyedHearsNothing) {
    engine::World world;
    engine::FrameLoop loop{world};
    std::string heard;
    auto* gone = world.CreateObject("gone")->AddComponent<KeyComponent>();
    auto* stays = world.CreateObject("stays")->AddComponent<KeyComponent>();
    gone->sink = stays->sink = &heard;
    Brindle::ObserverClass<std::string> keyed;
    keyed.SetKey_Func("gold");
    keyed.AddListener_Func("gold", gone);
    keyed.AddListener_Func("gold", stays);
    world.Destroy(gone->gameObject());
    // The step lets the requested destruction take place before the notice is sent.
    loop.Step();
    // Still true: the key exists and has a living listener, even though the first one added is
    // gone.
    EXPECT_TRUE(keyed.Notify_Func("gold"));
    EXPECT_EQ(heard, "stays:gold ");
}

BRINDLE_REGISTER(Listener)

}  // namespace time_test
