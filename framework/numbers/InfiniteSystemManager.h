#pragma once
// The configuration of the infinite numbers: default decimals, the long-form
// threshold and the unit names, which never run out (A ... Z, AA ... ZZ,
// AAA ...). Created with a DefaultSetting on first use unless Initialize gave
// another. Set it up before numbers are formatted on other threads.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "framework/numbers/Infinite.h"

namespace Brindle::Infinite {

class InfiniteSystemManager {
public:
    struct LongData {
        int longDigit = 3;
        int longValue = 999;
    };

    // The configuration a game may subclass.
    class DefaultSetting {
    public:
        virtual ~DefaultSetting() = default;
        // The unit letters; taken from GetDigitUnitArr() when the manager takes
        // the setting (a subclass's override counts) unless already set.
        std::vector<std::string> units;

        virtual int GetDefaultPoint() { return 1; }
        virtual LongData GetLongData() { return {3, 999}; }
        virtual std::vector<std::string> GetDigitUnitArr();

        // The name of unitID with U units: the name of unitID / U - 1 (when
        // above 0) followed by units[unitID mod U]: 0 A, 25 Z, 26 AA, 702 AAA.
        std::string GetDigitUnit(int unitID) const;
        void AppendDigitUnit(std::string& out, int unitID) const;
    };

    static InfiniteSystemManager& Instance();
    static void Initialize(std::shared_ptr<DefaultSetting> setting);

    int DefaultPoint() const { return defaultPoint_; }
    LongData LongDataValue() const { return longDataValue_; }
    const DefaultSetting& defaultSetting() const { return *setting_; }
    std::string GetDigitUnit(int unitID) const { return setting_->GetDigitUnit(unitID); }
    // 2,147,483,647.
    const Infinite& intMaxInf() const { return intMaxInf_; }
    // Whether value exceeds 2,147,483,647 placed with its units at setDigit.
    bool IsBiggerThanIntMax(const Infinite& value, int setDigit) const;

private:
    explicit InfiniteSystemManager(std::shared_ptr<DefaultSetting> setting);
    static void Create(std::shared_ptr<DefaultSetting> setting);

    std::shared_ptr<DefaultSetting> setting_;
    Infinite intMaxInf_;
    int defaultPoint_ = 1;
    LongData longDataValue_;
};

}  // namespace Brindle::Infinite
