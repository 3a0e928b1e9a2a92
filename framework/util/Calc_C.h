#pragma once
// Level-up arithmetic over a table of experience costs.
#include <type_traits>

namespace Brindle {

class Calc_C {
public:
    class ICalc_LvUpData {
    public:
        virtual ~ICalc_LvUpData() = default;
        virtual int GetNeedExp() const = 0;
    };

    // Levels start at 1; entry k - 1 holds the cost of leaving level k. Adds
    // addExp and climbs while the experience covers the current level's cost;
    // past the table's end isMaxLv is set and the rest of the experience is kept.
    // The table holds ICalc_LvUpData records or pointers to them.
    template <class Table>
    static void CalcLv_Func(int currentLv, int currentExp, int addExp, const Table& lvUpDataArr, int& afterLv,
                            int& afterExp, bool& isMaxLv) {
        int exp = currentExp + addExp;
        int level = currentLv;
        isMaxLv = false;
        const int count = static_cast<int>(std::size(lvUpDataArr));
        while (true) {
            const int index = level - 1;
            if (index < 0 || index >= count) {
                isMaxLv = true;
                break;
            }
            const int need = NeedExp(lvUpDataArr[static_cast<size_t>(index)]);
            if (exp < need) break;
            exp -= need;
            ++level;
        }
        afterLv = level;
        afterExp = exp;
    }

private:
    template <class E>
    static int NeedExp(const E& entry) {
        if constexpr (std::is_pointer_v<E>) {
            return entry->GetNeedExp();
        } else {
            return entry.GetNeedExp();
        }
    }
};

}  // namespace Brindle
