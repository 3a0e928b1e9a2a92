/*
 * Holds UI settings as plain members with defaults in their initializers, and lists them by name
 * in Reflect for a visitor. Init_Func is the step that sends values elsewhere: it passes twn_Power
 * and twn_Duraion to Tween_C. Button sprites can be picked by kind through GetBtnSprite_Func.
 */
#pragma once
// UI tuning: button presses and punches, continuous buttons, gauges, toasts.
#include <string>
#include <string_view>

#include "framework/data/DataGroupTemplate.h"

namespace Brindle::FrameWork {

class UI_C : public DataGroupTemplate {
    BRINDLE_DATA_ASSET(UI_C, DataGroupTemplate)
public:
    static constexpr std::string_view KrStr = "유아이";
    static constexpr std::string_view Str = "UI";

    // None has no sprite member of its own and gets the neutral one. The numbers are explicit, so
    // reordering the names does not change a value.
    enum class BtnType { None = 0, Positive = 1, Neutral = 2, Negetive = 3 };

    std::string grayMat;  // a material by name
    float btnScaleDownTime = 0.1f;
    float btnScaleDown = 0.1f;
    float btnPunchTime = 0.4f;
    // Init_Func hands this and twn_Duraion to Tween_C::SetDefault_Func, so it has to run after the
    // asset's values are read; before that it would hand over the initial 1 and 0.25.
    float twn_Power = 1;
    float twn_Duraion = 0.25f;
    float continuousBtn_BeginDelay = 0.25f;
    float continuousBtn_DecreaseInterval = 0.02f;
    float continuousBtn_MaxInterval = 0.02f;
    int continuousBtn_StackCount = 4;
    float continuousBtn_StackDelay = 0.5f;
    float gauge_Duraion = 0.25f;
    float gauge_DelayTime = 0.1f;
    // Sprites by resources path; empty for none.
    std::string btnSprite_Positive;
    std::string btnSprite_Neutral;
    std::string btnSprite_Negetive;
    float toast_sizeX = 0;

    std::string GetTypeNameStr() const override { return std::string(Str); }
    // Hands the punch defaults to the scale-punch helper.
    void Init_Func() override;
    // Unlike the sprite material in Define_C, an empty name is returned as it is, with no default
    // filled in.
    const std::string& GetGrayMat() const { return grayMat; }
    // The sprite of a button kind; nullptr for a value outside the enumeration.
    const std::string* GetBtnSprite_Func(BtnType _btnType) const;

    // A member missing from this list would not reach the visitor, and the quoted text, not the
    // C++ name, is what identifies it there.
    template <class V>
    void Reflect(V& v) {
        v.Field("grayMat", grayMat);
        v.Field("btnScaleDownTime", btnScaleDownTime);
        v.Field("btnScaleDown", btnScaleDown);
        v.Field("btnPunchTime", btnPunchTime);
        v.Field("twn_Power", twn_Power);
        v.Field("twn_Duraion", twn_Duraion);
        v.Field("continuousBtn_BeginDelay", continuousBtn_BeginDelay);
        v.Field("continuousBtn_DecreaseInterval", continuousBtn_DecreaseInterval);
        v.Field("continuousBtn_MaxInterval", continuousBtn_MaxInterval);
        v.Field("continuousBtn_StackCount", continuousBtn_StackCount);
        v.Field("continuousBtn_StackDelay", continuousBtn_StackDelay);
        v.Field("gauge_Duraion", gauge_Duraion);
        v.Field("gauge_DelayTime", gauge_DelayTime);
        v.Field("btnSprite_Positive", btnSprite_Positive);
        v.Field("btnSprite_Neutral", btnSprite_Neutral);
        v.Field("btnSprite_Negetive", btnSprite_Negetive);
        v.Field("toast_sizeX", toast_sizeX);
    }
};

}  // namespace Brindle::FrameWork
