/*
 * Places UI rects from world positions through a registered callback, and evaluates and describes
 * conditions. SetScreenPosDel_Func must run before SetScreenPos_Func has any effect, as the
 * callback is the only link between world and screen here.
 */
#include "framework/util/Extention_C.h"

#include "platform/core/Transform.h"
#include "platform/runtime/Format.h"

namespace Brindle {

namespace {
Extention_C::ScreenPosDel& ScreenPos() {
    static Extention_C::ScreenPosDel del;
    return del;
}
}  // namespace

void Extention_C::SetScreenPosDel_Func(ScreenPosDel screenPosDel) { ScreenPos() = std::move(screenPosDel); }

void Extention_C::SetScreenPos_Func(engine::RectTransform* rect, engine::Vector3 worldPos, bool isAdjustResolution) {
    const ScreenPosDel& del = ScreenPos();
    if (!rect || !del) return;
    rect->SetAnchoredPosition(del(worldPos, isAdjustResolution));
}

// The Korean labels fix the meaning: More and Less include the compared value (at least, at most),
// while Above and Below exclude it. None has no label and gives null.
const char* Extention_C::GetLczKor_Func(CompareType type) {
    switch (type) {
        case CompareType::More: return "이상";
        case CompareType::Less: return "이하";
        case CompareType::Above: return "초과";
        case CompareType::Below: return "미만";
        case CompareType::Equal: return "같음";
        case CompareType::Unequal: return "다름";
        case CompareType::None: break;
    }
    return nullptr;
}

// An empty list is true for AND and false for OR. A null item fails AND but is passed over by OR.
bool Extention_C::IsLogicallyTrue_Func(const std::vector<ILogic_C*>& items, LogicType logicType) {
    switch (logicType) {
        case LogicType::AND:
            for (ILogic_C* item : items) {
                if (!item || !item->IsLogicallyTrue_Func()) return false;
            }
            return true;
        case LogicType::OR:
            for (ILogic_C* item : items) {
                if (item && item->IsLogicallyTrue_Func()) return true;
            }
            return false;
        case LogicType::None: break;
    }
    return false;
}

std::string CompareDataInt::ToString_Func() const {
    const char* label = Extention_C::GetLczKor_Func(compareType);
    // The null label of None becomes empty text; More with value 10 ends in "이상(10)".
    return engine::Format::Composite("비교 방식(값) : {0}({1})", label ? label : "", value);
}

}  // namespace Brindle
