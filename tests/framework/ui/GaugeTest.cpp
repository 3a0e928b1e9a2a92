/*
 * Tests the gauges, which show a value on two layers: a preview that jumps to it and an animated
 * layer that follows by tween. The tests set both layers full, request an amount, read them at
 * once, then run the frame loop for some time and read them again. The shared base class decides
 * which layer is set, tweened or left alone, and the variants apply that to filled images, sliced
 * filled images or widths. The last group checks the script that shows a fill amount as the width
 * of a rectangle inside its parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/GaugeControl.h"
#include "framework/ui/GaugeControl_C.h"
#include "framework/ui/GaugeControl_SFI.h"
#include "framework/ui/GaugeControl_Slice.h"
#include "framework/ui/UI_ImageFillAmount_Script.h"
#include "tests/framework/ui/UiTestFixture.h"

namespace ui_test {
namespace {

using TwnType = Brindle::UI::GaugeControl::TwnType;

// Both layers begin full, so a drop shows up as a gap between the preview and the animated layer.
struct GaugeFixture : UiFixture {
    engine::Image* preview = UiObject("Preview")->AddComponent<engine::Image>();
    engine::Image* animated = UiObject("Animated")->AddComponent<engine::Image>();
    Brindle::UI::GaugeControl gauge;

    GaugeFixture() {
        gauge.previewGaugeImg = preview;
        gauge.twnGaugeImg = animated;
        preview->SetFillAmount(1);
        animated->SetFillAmount(1);
    }
};

// The two layers right after a call and once its tween is over.
TEST_F(GaugeFixture, TheLayersAtTheKeyValues) {
    struct Row {
        const char* what;
        float per;
        bool isTwnZero;
        TwnType type;
        // A negative value means that the preview takes the same amount as per.
        float previewPer;
        float previewNow, animatedNow, animatedLater;
    };
    // With isTwnZero false, an amount of zero empties the animated layer at once instead of
    // tweening. TwnType::None touches just the preview, so the animated layer stays at 1 even
    // later.
    const Row rows[] = {
        {"tweened half", 0.5f, false, TwnType::Twn, -1, 0.5f, 1, 0.5f},
        {"zero without tweening to zero", 0, false, TwnType::Twn, -1, 0, 0, 0},
        {"zero tweened", 0, true, TwnType::Twn, -1, 0, 1, 0},
        {"immediately", 0.3f, false, TwnType::Immediately, -1, 0.3f, 0.3f, 0.3f},
        {"preview only", 0.3f, false, TwnType::None, -1, 0.3f, 1, 1},
        {"a preview of its own", 0.3f, false, TwnType::Twn, 0.8f, 0.8f, 1, 0.3f},
        {"full", 1, false, TwnType::Twn, -1, 1, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        preview->SetFillAmount(1);
        animated->SetFillAmount(1);
        // Time and delay are both 0 here and stand for the defaults, 0.25 s after 0.1 s. The run
        // of 0.5 s below therefore outlasts the tween.
        gauge.OnFillAmount_Func(r.per, r.isTwnZero, 0, r.type, r.previewPer, 0);
        EXPECT_FLOAT_EQ(gauge.GetFillAmountPreview(), r.previewNow);
        EXPECT_FLOAT_EQ(gauge.GetFillAmountTwn(), r.animatedNow);
        Run(0.5);
        EXPECT_NEAR(gauge.GetFillAmountTwn(), r.animatedLater, 1e-5);
    }
}

TEST_F(GaugeFixture, ATimeOfZeroTakesTheDefaultDurationAfterTheDefaultDelay) {
    // The times checked below are 0.09 s, inside the delay, 0.24 s, which is 0.14 s into the
    // tween, and 0.39 s, past its end at 0.35 s.
    gauge.OnFillAmount_Func(0.0f, true, 0, TwnType::Twn, -1, 0);
    Run(0.09);
    EXPECT_FLOAT_EQ(animated->FillAmount(), 1) << "still in the 0.1 s delay";
    Run(0.15);
    EXPECT_GT(animated->FillAmount(), 0.05f) << "0.25 s long: not over yet";
    EXPECT_LT(animated->FillAmount(), 0.95f);
    Run(0.15);
    EXPECT_FLOAT_EQ(animated->FillAmount(), 0);
}

TEST_F(GaugeFixture, AGivenTimeAndDelayAreKept) {
    // The tween runs from 0.5 s to 1.5 s. The checks fall at 0.45 s, 1.05 s and 2.05 s: before,
    // during and after it.
    gauge.OnFillAmount_Func(0.0f, true, 1.0f, TwnType::Twn, -1, 0.5f);
    Run(0.45);
    EXPECT_FLOAT_EQ(animated->FillAmount(), 1);
    Run(0.6);
    EXPECT_GT(animated->FillAmount(), 0.2f);
    Run(1.0);
    EXPECT_FLOAT_EQ(animated->FillAmount(), 0);
}

TEST_F(GaugeFixture, ANewCallReplacesTheRunningTween) {
    gauge.OnFillAmount_Func(0.0f, true, 1.0f, TwnType::Twn, -1, -1);
    Run(0.3);
    // Setting the layer at once while a tween runs must not leave that tween alive, or it would go
    // on pulling the fill towards 0.
    gauge.OnFillAmount_Func(1.0f, false, 0, TwnType::Immediately, -1, 0);
    gauge.OnFillAmount_Func(0.6f, false, 0.2f, TwnType::Twn, -1, -1);
    Run(1.5);
    EXPECT_NEAR(animated->FillAmount(), 0.6f, 1e-5) << "the first tween would have ended at 0";
}

TEST_F(GaugeFixture, ValuesAreDividedByTheirMaximum) {
    struct Row {
        float value, max, per;
    };
    // A maximum of zero gives an empty gauge instead of a division by zero.
    const Row rows[] = {{3, 4, 0.75f}, {5, 5, 1}, {0, 10, 0}, {7, 0, 0}};
    for (const Row& r : rows) {
        // The casts select the overload for whole numbers, which must not divide as integers: 3 of
        // 4 has to give 0.75 and not 0. The float overload is called after it with the same
        // values.
        gauge.OnFillAmount_Func(static_cast<int>(r.value), static_cast<int>(r.max), false, 0, TwnType::Immediately);
        EXPECT_FLOAT_EQ(preview->FillAmount(), r.per) << r.value << "/" << r.max;
        gauge.OnFillAmount_Func(r.value, r.max, false, 0, TwnType::Immediately);
        EXPECT_FLOAT_EQ(animated->FillAmount(), r.per) << r.value << "/" << r.max;
    }
}

// A variant that records what the base asks of it.
class RecordingGauge : public Brindle::UI::BaseGaugeControl {
public:
    using BaseGaugeControl::OnFillAmount_Func;
    std::vector<std::string> calls;
    // std::to_string writes floats with six decimals, hence texts like "0.500000" in the expected
    // calls.
    void OnPreviewGauge_Func(float per) override { calls.push_back("preview " + std::to_string(per)); }
    // This override would hide the base's other overloads of the same name, so the using
    // declaration above brings them back for the tests. The empty tween it returns means that
    // nothing is animated.
    engine::Tween OnFillAmount_Func(float per, float time) override {
        calls.push_back("tween " + std::to_string(per) + " " + std::to_string(time));
        return {};
    }
    void OnTwnGauge_Func(float per) override { calls.push_back("set " + std::to_string(per)); }
};

TEST(BaseGauge, PassesTheTimeAsGivenAndSetsZeroAtOnce) {
    using T = Brindle::UI::BaseGaugeControl::TwnType;
    struct Row {
        float per;
        bool isTwnZero;
        float time;
        T type;
        float previewPer;
        std::vector<std::string> calls;
    };
    // The base hands on a time of 0 unchanged and puts no default in its place. The preview is
    // asked first in each case. Zero without isTwnZero turns into a plain set, and the given time
    // of 0.3 is then not used.
    const Row rows[] = {
        {0.5f, false, 0, T::Twn, -1, {"preview 0.500000", "tween 0.500000 0.000000"}},
        {0, false, 0.3f, T::Twn, -1, {"preview 0.000000", "set 0.000000"}},
        {0, true, 0.3f, T::Twn, -1, {"preview 0.000000", "tween 0.000000 0.300000"}},
        {0.2f, false, 0, T::Immediately, 0.9f, {"preview 0.900000", "set 0.200000"}},
        {0.2f, false, 0, T::None, -1, {"preview 0.200000"}},
    };
    for (const Row& r : rows) {
        RecordingGauge g;
        g.OnFillAmount_Func(r.per, r.isTwnZero, r.time, r.type, r.previewPer);
        EXPECT_EQ(g.calls, r.calls);
    }
    RecordingGauge g;
    g.OnFillAmount_Func(1, 4, false);
    // Whole numbers again: 1 of 4 arrives as 0.25. Only the first call is compared, since the
    // tween request comes after it.
    EXPECT_EQ(g.calls.front(), "preview 0.250000");
}

TEST_F(GaugeFixture, ImageAndSlicedFilledVariantsTweenTheirFill) {
    Brindle::UI::GaugeControl_C c;
    c.previewGaugeImg = preview;
    // Both variants get the same request, so they can be checked side by side at the same moments.
    c.twnGaugeImg = animated;
    auto* sfiPreview = UiObject("SfiPreview")->AddComponent<engine::SlicedFilledImage>();
    auto* sfiAnimated = UiObject("SfiAnimated")->AddComponent<engine::SlicedFilledImage>();
    Brindle::UI::GaugeControl_SFI sfi;
    sfi.previewGaugeImg = sfiPreview;
    sfi.twnGaugeImg = sfiAnimated;
    EXPECT_EQ(sfi.GetTwnGaugeSFImg(), sfiAnimated);

    c.OnFillAmount_Func(0.4f, false, 0.5f);
    sfi.OnFillAmount_Func(0.4f, false, 0.5f);
    EXPECT_FLOAT_EQ(preview->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(sfiPreview->FillAmount(), 0.4f);
    // Half of the 0.5 s. The bounds lie just inside the start of 1 and the target of 0.4, so they
    // prove movement without depending on the easing curve.
    Run(0.25);
    EXPECT_GT(animated->FillAmount(), 0.45f);
    EXPECT_LT(animated->FillAmount(), 0.95f);
    EXPECT_GT(sfiAnimated->FillAmount(), 0.45f);
    EXPECT_LT(sfiAnimated->FillAmount(), 0.95f);
    Run(0.35);
    EXPECT_FLOAT_EQ(animated->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(sfiAnimated->FillAmount(), 0.4f);
}

// A bar 400 wide centred at x = 600 with a fill of the same size inside. The members build on each
// other, so their order of declaration must stay: bar, fill object, image, script.
struct WidthFillFixture : UiFixture {
    engine::SceneObject* bar = UiObject("Bar", {600, 300}, {400, 40});
    engine::SceneObject* fillObj = UiObject("Fill", {}, {400, 40}, bar->transform());
    engine::Image* img = fillObj->AddComponent<engine::Image>();
    Brindle::UI::UI_ImageFillAmount_Script* fill = fillObj->AddComponent<Brindle::UI::UI_ImageFillAmount_Script>();

    // Called by hand, so the anchors are set before the tests measure anything and without
    // stepping the loop.
    WidthFillFixture() { fill->Init_Func(); }
    float Width() const { return fillObj->rectTransform()->Size().x; }
    float Left() const { return fillObj->rectTransform()->WorldRect().x; }
};

TEST_F(WidthFillFixture, InitAnchorsAtTheParentsLeftAndSlicesTheImage) {
    auto* r = fillObj->rectTransform();
    EXPECT_EQ(r->AnchorMin().x, 0);
    EXPECT_EQ(r->AnchorMax().x, 0);
    // With the pivot on the left edge a change of width grows the fill to the right only. The
    // bar's left edge is 600 - 400 / 2 = 400.
    EXPECT_EQ(r->Pivot().x, 0);
    EXPECT_EQ(img->type, engine::Image::Type::Sliced);
    EXPECT_EQ(fill->GetImg(), img);
    EXPECT_EQ(fill->GetThisRtrf(), r);
    EXPECT_FLOAT_EQ(Left(), 400);
}

TEST_F(WidthFillFixture, TheWidthFollowsTheAmountAtOnceOrOverTime) {
    // Without a time the width is set in the call itself: 0.25 of the parent's 400 is 100.
    fill->OnFillAmount_Func(0.25f);
    EXPECT_FLOAT_EQ(Width(), 100);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(Left(), 400) << "the left edge stays";
    engine::Tween t = fill->OnFillAmount_Func(0.75f, 0.5f);
    EXPECT_TRUE(t.IsActive());
    // The field takes the target at once, while the width is still on its way from 100 to 300.
    // Code that needs the visible state has to read the width.
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);
    Run(0.25);
    EXPECT_GT(Width(), 120);
    EXPECT_LT(Width(), 290);
    Run(0.35);
    EXPECT_FLOAT_EQ(Width(), 300);
    // The height must not be touched by the tween of the width.
    EXPECT_FLOAT_EQ(fillObj->rectTransform()->Size().y, 40);
}

TEST_F(WidthFillFixture, TheSliceVariantDrivesTwoWidthFills) {
    auto* previewObj = UiObject("PreviewFill", {}, {400, 40}, bar->transform());
    previewObj->AddComponent<engine::Image>();
    auto* previewFill = previewObj->AddComponent<Brindle::UI::UI_ImageFillAmount_Script>();
    // The script needs its Init_Func before the gauge uses it; the fixture has done this for the
    // other one.
    previewFill->Init_Func();
    Brindle::UI::GaugeControl_Slice slice;
    slice.previewGaugeImg = previewFill;
    slice.twnGaugeImg = fill;
    // The preview drops to 200 in the call, while the animated fill still has its full 400 and
    // gets to 200 within 0.4 s.
    slice.OnFillAmount_Func(0.5f, false, 0.4f);
    EXPECT_FLOAT_EQ(previewObj->rectTransform()->Size().x, 200);
    EXPECT_FLOAT_EQ(Width(), 400);
    Run(0.5);
    EXPECT_FLOAT_EQ(Width(), 200);
    slice.OnFillAmount_Func(0.0f, false, 0.4f);
    EXPECT_FLOAT_EQ(Width(), 0) << "zero without tweening to zero is set at once";
}

}  // namespace
}  // namespace ui_test
