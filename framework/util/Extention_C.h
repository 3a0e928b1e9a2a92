#pragma once
// Comparisons by CompareType, their Korean labels, and logical folds; the
// comparison records CompareDataInt and CompareDataFloat.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/util/CompareType.h"
#include "platform/core/Math.h"

namespace engine {
class RectTransform;
}

namespace Brindle {

class ILogic_C {
public:
    virtual ~ILogic_C() = default;
    virtual bool IsLogicallyTrue_Func() = 0;
};

class Extention_C {
public:
    // More: target >= value; Less: target <= value; Above: target > value;
    // Below: target < value; Equal, Unequal; None: false.
    template <class N>
    static bool IsCompare_Func(N value, CompareType type, N target) {
        switch (type) {
            case CompareType::More: return target >= value;
            case CompareType::Less: return target <= value;
            case CompareType::Above: return target > value;
            case CompareType::Below: return target < value;
            case CompareType::Equal: return target == value;
            case CompareType::Unequal: return target != value;
            case CompareType::None: break;
        }
        return false;
    }
    // Null for None.
    static const char* GetLczKor_Func(CompareType type);
    // AND: every item (true when empty); OR: some item (false when empty); None: false.
    static bool IsLogicallyTrue_Func(const std::vector<ILogic_C*>& items, LogicType logicType);

    // The camera system lives above this module: while it exists it installs
    // how a world position maps to its camera's screen position (empty: none).
    using ScreenPosDel = std::function<engine::Vector2(engine::Vector3 worldPos, bool isAdjustResolution)>;
    static void SetScreenPosDel_Func(ScreenPosDel screenPosDel);
    // The rect's anchored position becomes the screen position of worldPos;
    // nothing while no camera system exists.
    static void SetScreenPos_Func(engine::RectTransform* rect, engine::Vector3 worldPos, bool isAdjustResolution);
};

struct CompareDataInt {
    std::int32_t value = 0;
    CompareType compareType = CompareType::None;

    CompareDataInt() = default;
    CompareDataInt(std::int32_t value_, CompareType compareType_) : value(value_), compareType(compareType_) {}
    std::int32_t GetValue() const { return value; }
    CompareType GetCompareType() const { return compareType; }
    bool IsCompare_Func(std::int32_t target) const { return Extention_C::IsCompare_Func(value, compareType, target); }
    // "비교 방식(값) : 이상(10)".
    std::string ToString_Func() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("value", value);
        v.Field("compareType", compareType);
    }
};

struct CompareDataFloat {
    float value = 0;
    CompareType compareType = CompareType::None;

    CompareDataFloat() = default;
    CompareDataFloat(float value_, CompareType compareType_) : value(value_), compareType(compareType_) {}
    float GetValue() const { return value; }
    CompareType GetCompareType() const { return compareType; }
    bool IsCompare_Func(float target) const { return Extention_C::IsCompare_Func(value, compareType, target); }

    template <class V>
    void Reflect(V& v) {
        v.Field("value", value);
        v.Field("compareType", compareType);
    }
};

}  // namespace Brindle
