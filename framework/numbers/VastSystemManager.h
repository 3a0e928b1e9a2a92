#pragma once
// The configuration of the vast numbers (unit names, display thresholds,
// default decimals, accuracy of the fast arithmetic) and their pool. Created
// with a BaseDefault on first use unless Initialize gave another.
//
// The pool lends the numbers every operator returns: Spawn takes the first
// pooled number (or makes one), Despawn puts one back; both are guarded by a
// lock and tell the BaseDefault the pool size.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/numbers/Vast.h"

namespace Brindle::Vast {

class VastSystemManager {
public:
    enum class UnitSystem { Alphabet = 0, MetricUnits = 1, Dollar = 2 };

    // Numbers whose top group lies below longDigit, or at it holding at most
    // longValue, are shown in full by the long form.
    struct LongData {
        int longDigit = 3;
        int longValue = 999;
    };

    // The configuration a game may subclass.
    class BaseDefault {
    public:
        virtual ~BaseDefault() = default;
        // MetricUnits: k m g t p e z y; any other system: A ... Z, A2 ... Z2.
        virtual std::vector<std::string> GetDigitUnit();
        virtual UnitSystem GetDigitSystem() { return UnitSystem::Alphabet; }
        virtual LongData GetLongData() { return {3, 999}; }
        virtual int GetDefaultPoint() { return 1; }
        // Told the pool size after each take and return (from the thread that did it).
        virtual void OnNotifyPoolCount(int /*count*/) {}
        virtual int GetDigitOperationAccuracy() { return 2; }
    };

    class PoolingSystem {
    public:
        // Pool size at which a warning is logged; raised by 1000 each time.
        static int poolCount;

        Vast Spawn();
        void Despawn(detail::VastBody* body);
        int Count();

    private:
        std::mutex lock_;
        std::deque<detail::VastBody*> list_;  // owned; numbers are never freed
    };

    static VastSystemManager& Instance();
    // Replaces the configuration; numbers made before keep their values.
    static void Initialize(std::shared_ptr<BaseDefault> baseDefault);

    const std::vector<std::string>& DigitUnits() const { return digitUnits_; }
    int DigitSize() const { return static_cast<int>(digitUnits_.size()); }
    // Entries of a number: thousandths, units and one per unit name.
    int GroupCount() const { return DigitSize() + 2; }
    LongData LongDataValue() const { return longDataValue_; }
    int DefaultPoint() const { return defaultPoint_; }
    int DefaultDigitOperationAccuracy() const { return accuracy_; }
    BaseDefault& baseVastSystem() const { return *baseVastSystem_; }

    // 2,147,483,647, the largest 32-bit integer.
    static const Vast& MaxIntVast();
    static PoolingSystem& poolingSystem();

    static Vast Spawn();
    static Vast Spawn(const Vast& item);  // a pooled copy
    static void Despawn(Vast& item);      // as item.Dispose()
    static int PoolCount();

private:
    explicit VastSystemManager(std::shared_ptr<BaseDefault> baseDefault);
    static void Create(std::shared_ptr<BaseDefault> baseDefault);

    std::shared_ptr<BaseDefault> baseVastSystem_;
    std::vector<std::string> digitUnits_;
    LongData longDataValue_;
    int defaultPoint_ = 1;
    int accuracy_ = 2;
    Vast maxIntVast_{nullptr};
};

}  // namespace Brindle::Vast
