/*
 * Runs the curve systems in a headless world and checks that an amount split into flying objects
 * arrives whole. A test passes OnCurve_Func an amount, a count, a target and a callback that makes
 * the object for each share; stepping the frame loop then makes the later shares and moves the
 * objects until their arrival callbacks run. Further tests cover the arithmetic behind the split,
 * the profiles drawn at start-up, the shape and length of a flight, and objects or systems
 * destroyed midway. Callbacks capture locals by reference, so the loop must be stepped while those
 * locals are alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "framework/numbers/CurveSystemInfinite.h"
#include "framework/numbers/CurveSystemInt.h"
#include "framework/util/Math_C.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

using Brindle::CurveSystem::CurveData;
using Brindle::CurveSystem::CurvedClass;
using Brindle::CurveSystem::CurveSystemInfinite;
using Brindle::CurveSystem::CurveSystemInt;
using Brindle::Infinite::Infinite;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Vector2 kTarget{500, 300};
constexpr Vector3 kStart{100, 100, 5};

// A headless world with one value-curve system that has run its start-up.
template <class System>
struct CurveWorld {
    // The order of these members matters: the loop is built from the world and the host is created
    // in it, so the world must be initialised first.
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* host = world.CreateObject("Curves");
    System* system = host->AddComponent<System>();
    std::vector<engine::SceneObject*> flyers;

    CurveWorld() {
        // A fixed seed makes the random draws, and so the flights, the same on each run.
        engine::Random::Default().InitState(1234);
        for (int layer = 0; layer < 3; ++layer) system->Init_Func(layer);
    }

    // The share's object, made where the flights start.
    engine::SceneObject* MakeFlyer(float zRotation = 0) {
        engine::SceneObject* o = world.CreateObject("Flyer" + std::to_string(flyers.size()));
        // The start has z 5 so that a test can see the flight bring z to 0.
        o->transform()->SetPosition(kStart);
        o->transform()->SetLocalEulerAngles({0, 0, zRotation});
        flyers.push_back(o);
        return o;
    }
};

// Restores logging in the destructor, so it also comes back when a failed ASSERT leaves the test
// early.
struct QuietLog {
    QuietLog() { engine::Log::SetQuiet(true); }
    ~QuietLog() { engine::Log::SetQuiet(false); }
};

struct IntSplitCase {
    int quantity;
    int curveNum;
    std::vector<int> shares;
};

// Each share is the whole quotient and the last one also takes the remainder: 100 in 7 gives six
// shares of 14, which make 84, and a last share of 16.
TEST(CurveSystemInt, SplitsAnAmountIntoSharesWhoseArrivalsAddUpToIt) {
    QuietLog quiet;
    const IntSplitCase cases[] = {
        {10, 3, {3, 3, 4}},
        {100, 7, {14, 14, 14, 14, 14, 14, 16}},
        {7, 7, {1, 1, 1, 1, 1, 1, 1}},
        {2, 5, {2}},  // fewer than curveNum: one object carries everything
        {5, 1, {5}},  // one object
        {0, 3, {0}},
        {10, 0, {10}},  // no count: one object
    };
    for (const IntSplitCase& c : cases) {
        // A new world for each case keeps flyers and flights of the previous case out of the
        // counts.
        CurveWorld<CurveSystemInt> w;
        std::vector<int> made, arrived;
        std::vector<int> madeFrame;
        // The share is captured by value in the arrival callback because that callback runs many
        // frames after this one has returned.
        w.system->OnCurve_Func(
            c.quantity, c.curveNum, kTarget,
            [&](int share) {
                made.push_back(share);
                madeFrame.push_back(engine::Time::FrameCount());
                return CurvedClass(
                    w.MakeFlyer()->transform(), [&arrived, share] { arrived.push_back(share); }, *w.system);
            },
            0.1f);
        ASSERT_EQ(made.size(), 1u) << "the first object is made at once";
        // Four seconds are enough for the longest case: six gaps of 0.1 s and then a flight of at
        // most 2 s.
        w.loop.StepSeconds(4.0);
        EXPECT_EQ(made, c.shares) << c.quantity << " in " << c.curveNum;
        ASSERT_EQ(arrived.size(), c.shares.size()) << c.quantity << " in " << c.curveNum;
        EXPECT_EQ(std::accumulate(arrived.begin(), arrived.end(), 0), c.quantity);
        for (size_t i = 1; i < madeFrame.size(); ++i) {
            // At 60 frames a second 0.1 s is 6 frames; one frame either way allows for rounding of
            // the timer.
            EXPECT_NEAR(madeFrame[i] - madeFrame[i - 1], 6, 1) << "objects come 0.1 s apart";
        }
        for (engine::SceneObject* o : w.flyers) {
            Vector3 p = o->transform()->Position();
            EXPECT_EQ(p.z, 0.0f);
            // Ends within one frame's travel of the target (fastest flight 1 s).
            EXPECT_LT(Vector2::Distance(p.XY(), kTarget), 25.0f) << o->name;
        }
    }
}

// Shares are cut to three decimals and the last takes what is left: 10 in 3 gives 3.333 twice and
// then 3.334. An amount below the count, such as 2.5 in 3, travels as one share.
TEST(CurveSystemInfinite, SharesOfAnInfiniteAddUpExactly) {
    QuietLog quiet;
    struct Case {
        const char* quantity;
        int curveNum;
        std::vector<std::string> shares;
    } cases[] = {
        {"10", 3, {"3.333", "3.333", "3.334"}},
        {"1,000", 7, {"142.857", "142.857", "142.857", "142.857", "142.857", "142.857", "142.858"}},
        {"5,000,000", 2, {"2,500,000", "2,500,000"}},
        {"2.5", 3, {"2.500"}},  // smaller than curveNum
    };
    for (const auto& c : cases) {
        CurveWorld<CurveSystemInfinite> w;
        const Infinite quantity = Infinite::ToInfinite(c.quantity);
        std::vector<std::string> made;
        Infinite sum;
        int arrivals = 0;
        w.system->OnCurve_Func(
            quantity, c.curveNum, kTarget,
            [&](Infinite share) {
                made.push_back(share.ToStringFull(3, true));
                return CurvedClass(
                    w.MakeFlyer()->transform(),
                    [&sum, &arrivals, share] {
                        sum = sum + share;
                        ++arrivals;
                    },
                    *w.system);
            },
            0.05f);
        w.loop.StepSeconds(4.0);
        EXPECT_EQ(made, c.shares) << c.quantity << " in " << c.curveNum;
        EXPECT_EQ(arrivals, static_cast<int>(c.shares.size()));
        EXPECT_TRUE(sum == quantity) << sum.ToStringFull(3, true) << " for " << c.quantity;
    }
}

// An amount in thousandths, read exactly from its full text.
__int128 Thousandths(const Infinite& v) {
    // Expects digits with at most one point; the text is requested without commas, which would
    // otherwise be read as digits.
    __int128 n = 0;
    int decimals = -1;
    for (char c : v.ToStringFull(3, false)) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        n = n * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    // Pads missing decimals so that the result is in thousandths: "12" becomes 12000, while
    // "12.500" already reads as 12500.
    for (int d = decimals < 0 ? 0 : decimals; d < 3; ++d) n *= 10;
    return n;
}

// Whatever the amount and the count, the shares add up to the amount exactly:
// checked in 128-bit arithmetic, not with the type's own sums.
TEST(CurveSystemInfinite, SharesOfRandomAmountsAddUpExactly) {
    QuietLog quiet;
    // The generator's output is fixed by the standard, so this seed gives the same amounts
    // everywhere.
    std::mt19937_64 random(20240309);
    CurveWorld<CurveSystemInfinite> w;
    for (int round = 0; round < 300; ++round) {
        // Thirty digits and three decimals make 33 digits, which still fit in a signed 128-bit
        // integer.
        const int digits = 1 + static_cast<int>(random() % 30);
        // The first digit is 1 to 9, so the amount is never zero and has no leading zero.
        std::string text = std::to_string(1 + random() % 9);
        for (int i = 1; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
        // The number is appended without leading zeros, so 7 gives ".7", which is 700 thousandths.
        if (random() % 3 == 0) text += "." + std::to_string(random() % 1000);
        const Infinite amount = Infinite::ToInfinite(text);
        const int count = 1 + static_cast<int>(random() % 12);
        __int128 sum = 0;
        int shares = 0;
        w.system->OnCurve_Func(
            amount, count, kTarget,
            [&](Infinite share) {
                sum += Thousandths(share);
                ++shares;
                return CurvedClass(w.MakeFlyer()->transform(), nullptr, *w.system);
            },
            0.0f);
        // Allows two frames for each share and two to spare. All shares must be made before the
        // round ends, since the callback refers to this round's sum and counter.
        w.loop.StepFrames(2 * count + 2);
        // Compares with the parsed amount and not with the text, because a long text loses its
        // lowest groups when it is parsed.
        EXPECT_TRUE(sum == Thousandths(amount)) << text << " in " << count << ": " << amount.ToStringFull(3, true);
        EXPECT_EQ(shares, amount >= count ? count : 1) << text << " in " << count;
    }
}

TEST(CurveSystemInfinite, ArithmeticOfTheShares) {
    CurveSystemInfinite s;
    EXPECT_TRUE(s.GetJustOneValue_Func() == 1);
    // The question is whether the second argument is at least the first, so 3 against 3.5 is true
    // and 4 against 3.5 is false.
    EXPECT_TRUE(s.IsEqualOrBig_Func(3, Infinite::ToInfinite("3.5")));
    EXPECT_FALSE(s.IsEqualOrBig_Func(4, Infinite::ToInfinite("3.5")));
    EXPECT_EQ(s.GetDivide_Func(Infinite(2), 3).ToStringFull(3, true), "0.667");
    EXPECT_EQ(s.GetDivide_Func(Infinite::ToInfinite("1.5"), 2).ToStringFull(3, true), "0.750");
    EXPECT_EQ(s.GetDivide_Func(Infinite(2), 1).ToStringFull(3, true), "2");
    // Dividing by zero gives an empty value, and a subtraction that would go below zero stops at
    // empty.
    EXPECT_TRUE(s.GetDivide_Func(Infinite(2), 0).IsEmpty());
    EXPECT_TRUE(s.GetSubtract_Func(Infinite(2), Infinite(3)).IsEmpty());
    EXPECT_TRUE(s.GetSubtract_Func(Infinite(3), Infinite(3)).IsEmpty());
    EXPECT_EQ(s.GetSubtract_Func(Infinite(5), Infinite(3)).ToStringFull(3, true), "2");
    CurveSystemInt i;
    EXPECT_EQ(i.GetDivide_Func(10, 3), 3);
    // The int system returns 0 for a zero divisor, where a plain integer division would be
    // undefined.
    EXPECT_EQ(i.GetDivide_Func(10, 0), 0);
    EXPECT_EQ(i.GetSubtract_Func(10, 3), 7);
}

TEST(CurveSystem, BothSystemsAreSceneComponentsWithTheirRanges) {
    for (const char* type : {"CurveSystemInt", "CurveSystemInfinite"}) {
        // Created by name, as a scene would do it, so this also proves that both types are
        // registered.
        std::unique_ptr<engine::Reflectable> made = engine::TypeRegistry::Create(type);
        ASSERT_NE(made, nullptr) << type;
        EXPECT_TRUE(made->IsA("CurveSystem_Class")) << type;
        EXPECT_NE(dynamic_cast<Brindle::FrameWork::GameSystem_Manager::IInitializer*>(made.get()), nullptr) << type;
        const engine::Json fields = made->DumpFields();
        // The fallback of 0 differs from each expected number, so a field missing from the dump
        // fails the check.
        EXPECT_EQ(fields.value("curveTime_min", 0.0f), 1.0f) << type;
        EXPECT_EQ(fields.value("curveTime_max", 0.0f), 2.0f) << type;
        EXPECT_EQ(fields.value("pushPower_min", 0.0f), 5.0f) << type;
        EXPECT_EQ(fields.value("pushPower_max", 0.0f), 10.0f) << type;
    }
}

// Lowers the number of profiles to three so that the wrap-around shows after a few calls.
struct ThreeProfiles : CurveSystemInt {
    int RandNum() const override { return 3; }
};

TEST(CurveSystemInt, StartUpPreDrawsProfilesHandedOutInTurn) {
    QuietLog quiet;
    CurveWorld<CurveSystemInt> w;
    ASSERT_EQ(w.host->transform()->ChildCount(), 1);
    engine::Transform* pivot = w.host->transform()->GetChild(0);
    EXPECT_EQ(pivot->ChildCount(), 1);

    std::vector<CurveData> handed;
    // One call more than the ten profiles, so the eleventh must return the first again.
    for (int i = 0; i < 11; ++i) handed.push_back(w.system->GetCurveData_Func());
    for (int i = 0; i < 10; ++i) {
        EXPECT_GE(handed[i].CurveTime(), 1.0f);
        EXPECT_LE(handed[i].CurveTime(), 2.0f);
        EXPECT_GE(handed[i].PushPower(), 5.0f);
        EXPECT_LE(handed[i].PushPower(), 10.0f);
        for (int j = 0; j < i; ++j) EXPECT_FALSE(handed[i] == handed[j]) << i << " and " << j;
    }
    EXPECT_EQ(handed[10], handed[0]) << "starts again after the last";

    engine::SceneObject* other = w.world.CreateObject("Three");
    ThreeProfiles* three = other->AddComponent<ThreeProfiles>();
    three->Init_Func(1);
    EXPECT_EQ(other->transform()->ChildCount(), 0) << "only layer 0 does work";
    three->Init_Func(0);
    const CurveData first = three->GetCurveData_Func();
    three->GetCurveData_Func();
    three->GetCurveData_Func();
    // The fourth call on a system with three profiles is back at the first.
    EXPECT_EQ(three->GetCurveData_Func(), first);
}

TEST(CurveSystemInt, TheBendPointLiesAtThePushDistanceAlongTheObjectsAngle) {
    QuietLog quiet;
    CurveWorld<CurveSystemInt> w;
    engine::SceneObject* o = w.MakeFlyer(90);  // 90 degrees: to the right
    CurvedClass curved(o->transform(), nullptr, CurveData(1.0f, 10.0f));
    // A zero range takes the random spread out of the angle, so the bend point can be computed
    // exactly.
    curved.curveDirectionAngleRange = 0;
    w.system->OnCurve_Func(curved, kTarget);
    EXPECT_EQ(o->transform()->Position(), (Vector3{kStart.x, kStart.y, 0})) << "starts where it stands, at z 0";
    w.loop.Step();
    const Vector2 bend{kStart.x + 10, kStart.y};
    // The flight lasts 1 s and one frame has passed, so the curve is evaluated at 1/60. The bend
    // point is the start moved by the push power of 10 along x.
    const Vector2 expected = Brindle::Math_C::GetBezier_Func(kStart.XY(), bend, kTarget, 1.0f / 60.0f);
    EXPECT_NEAR(o->transform()->Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(o->transform()->Position().y, expected.y, 1e-3f);
}

TEST(CurveSystemInt, ArrivesAfterItsFlightTime) {
    QuietLog quiet;
    CurveWorld<CurveSystemInt> w;
    int arrivedAt = -1;
    CurvedClass curved(
        w.MakeFlyer()->transform(), [&] { arrivedAt = engine::Time::FrameCount(); }, CurveData(0.5f, 8.0f));
    w.system->OnCurve_Func(curved, kTarget);
    // A flight of 0.5 s takes 30 frames, so after 29 nothing may have arrived; the next three
    // steps cover frame 30 and one frame of slack.
    w.loop.StepFrames(29);
    EXPECT_EQ(arrivedAt, -1);
    w.loop.StepFrames(3);
    EXPECT_GE(arrivedAt, 30);
    EXPECT_LE(arrivedAt, 31);
}

TEST(CurveSystemInt, DestroyedObjectsNeverArrive) {
    QuietLog quiet;
    CurveWorld<CurveSystemInt> w;
    int arrivals = 0;
    // Destroyed before its flight starts.
    engine::SceneObject* early = w.MakeFlyer();
    CurvedClass before(
        early->transform(), [&] { ++arrivals; }, CurveData(0.5f, 8.0f));
    w.world.Destroy(early);
    // The step lets the destruction take effect before the flight is started on the stale object.
    w.loop.Step();
    w.system->OnCurve_Func(before, kTarget);
    // Destroyed in flight.
    engine::SceneObject* late = w.MakeFlyer();
    w.system->OnCurve_Func(CurvedClass(
                               late->transform(), [&] { ++arrivals; }, CurveData(0.5f, 8.0f)),
                           kTarget);
    // Ten of the 30 frames have passed, so the object is still on its way when it is destroyed.
    w.loop.StepFrames(10);
    w.world.Destroy(late);
    w.loop.StepFrames(60);
    EXPECT_EQ(arrivals, 0);
}

TEST(CurveSystemInt, ASystemDestroyedMidSplitMakesNoMoreShares) {
    QuietLog quiet;
    CurveWorld<CurveSystemInt> w;
    std::vector<int> made;
    int arrivals = 0;
    w.system->OnCurve_Func(
        10, 3, kTarget,
        [&](int share) {
            made.push_back(share);
            return CurvedClass(
                w.MakeFlyer()->transform(), [&] { ++arrivals; }, *w.system);
        },
        0.5f);
    // The second share is due after 0.5 s, or 30 frames, so only the first, 10 / 3 = 3, exists
    // when the host goes. Its flight takes at least 1 s and is still under way.
    w.loop.StepFrames(5);
    w.world.Destroy(w.host);
    w.loop.StepSeconds(3.0);
    EXPECT_EQ(made, (std::vector<int>{3}));
    EXPECT_EQ(arrivals, 0) << "its flights stop with it";
}

}  // namespace
