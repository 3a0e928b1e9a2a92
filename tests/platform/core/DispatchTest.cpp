/*
 * Calls component operations by name and checks the result code, the converted argument and what
 * is logged. Each call goes through Invoke on one component or through SendMessage on an object,
 * which passes it to the object's components and counts those it reached. The Linker fixture
 * records its last argument as text, which shows whether the method ran and with what value.
 */
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "platform/runtime/Log.h"

using namespace engine;
using coretest::Linker;
using coretest::SpecialLinker;

namespace {

struct Call {
    const char* operation;
    Arg arg;
    InvokeResult expected;
    // Null when the call must be refused and the method must not run.
    const char* lastArg;
};

TEST(DispatchTest, ByNameOperationsWithEachArgumentKind) {
    World world;
    SceneObject* o = world.CreateObject("O");
    auto* l = o->AddComponent<Linker>();
    l->label = "self";
    // A second Linker on the same object: passing the object itself must pick the first one, not
    // this one.
    auto* other = o->AddComponent<Linker>();
    other->label = "other";
    const Call calls[] = {
        {"Ping_Func", std::monostate{}, InvokeResult::Ok, "none"},
        {"Say_Func", std::string("안녕"), InvokeResult::Ok, "안녕"},
        {"Count_Func", 3, InvokeResult::Ok, "3"},
        {"Scale_Func", 2.5f, InvokeResult::Ok, "2.500000"},
        {"Scale_Func", 2, InvokeResult::Ok, "2.000000"},  // an int widens to a float
        {"Flag_Func", true, InvokeResult::Ok, "true"},
        {"Take_Func", static_cast<Object*>(other), InvokeResult::Ok, "other"},
        {"Take_Func", static_cast<Object*>(o), InvokeResult::Ok, "self"},  // an object: its first Linker, l itself
        {"Count_Func", std::string("three"), InvokeResult::BadArgument, nullptr},
        {"Ping_Func", 1, InvokeResult::BadArgument, nullptr},
        {"NoSuch_Func", std::monostate{}, InvokeResult::NotFound, nullptr},
    };
    for (const Call& c : calls) {
        // Reset before each call, so a refused call is seen by the text still being "unset" and
        // not by a leftover of the previous case.
        l->lastArg = "unset";
        EXPECT_EQ(l->Invoke(c.operation, c.arg), c.expected) << c.operation << " with " << ArgText(c.arg);
        EXPECT_EQ(l->lastArg, c.lastArg ? c.lastArg : "unset") << c.operation;
    }
}

TEST(DispatchTest, DerivedClassesKeepTheBaseOperations) {
    World world;
    auto* s = world.CreateObject("S")->AddComponent<SpecialLinker>();
    EXPECT_EQ(s->Invoke("Ping_Func"), InvokeResult::Ok);
    EXPECT_EQ(s->calls, 1);
    EXPECT_EQ(s->TypeName(), "SpecialLinker");
}

TEST(DispatchTest, SendMessageReachesEveryComponentThatHasTheOperation) {
    World world;
    SceneObject* o = world.CreateObject("O");
    auto* a = o->AddComponent<Linker>();
    auto* b = o->AddComponent<SpecialLinker>();
    // Both components count, the derived one through the operation it inherits.
    EXPECT_EQ(o->SendMessage("Count_Func", 4), 2);
    EXPECT_EQ(a->lastArg, "4");
    EXPECT_EQ(b->lastArg, "4");
    LogCapture capture;
    Log::SetQuiet(true);
    // Both components have the operation but neither accepts a string, so the count is 0 and the
    // mismatch is logged.
    EXPECT_EQ(o->SendMessage("Count_Func", std::string("x")), 0);
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("Count_Func")) << capture.Text();
    EXPECT_TRUE(capture.Contains("takes int")) << capture.Text();
}

struct Thrower : Linker {
    BRINDLE_COMPONENT(Thrower, Linker)
    void Fail_Func() { throw std::runtime_error("operation broke"); }
    template <class V>
    void Reflect(V& v) {
        // Lists only its own operation; those of Linker come from the base class.
        v.Method("Fail_Func", &Thrower::Fail_Func);
    }
};

TEST(DispatchTest, AnExceptionInAnOperationIsLoggedAndContained) {
    World world;
    SceneObject* o = world.CreateObject("O");
    o->AddComponent<Thrower>();
    LogCapture capture;
    Log::SetQuiet(true);
    // A component whose operation throws still counts as reached, unlike one that refuses the
    // argument.
    EXPECT_EQ(o->SendMessage("Fail_Func"), 1);
    Log::SetQuiet(false);
    EXPECT_TRUE(capture.Contains("operation broke"));
}

}  // namespace
