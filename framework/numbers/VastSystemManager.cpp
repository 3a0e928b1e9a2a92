/*
 * Holds the settings that vast numbers are sized and shown by, and lends the numbers from one
 * process-wide pool. The first Instance() call, or Initialize, builds a manager under InstanceLock
 * and publishes it through an atomic pointer, which later readers load without the lock. The pool
 * is separate from the managers, so it survives a change of configuration; Spawn fits each body to
 * the current manager's group count as it goes out.
 */
#include "framework/numbers/VastSystemManager.h"

#include <atomic>
#include <utility>

#include "platform/runtime/Log.h"

namespace Brindle::Vast {

namespace {

std::mutex& InstanceLock() {
    static std::mutex m;
    return m;
}

// The current manager; replaced ones are kept so that no reference dangles.
std::atomic<VastSystemManager*>& Current() {
    static std::atomic<VastSystemManager*> current{nullptr};
    return current;
}
std::vector<std::unique_ptr<VastSystemManager>>& AllManagers() {
    static auto* all = new std::vector<std::unique_ptr<VastSystemManager>>();
    return *all;
}

}  // namespace

int VastSystemManager::PoolingSystem::poolCount = 1000;

std::vector<std::string> VastSystemManager::BaseDefault::GetDigitUnit() {
    if (GetDigitSystem() == UnitSystem::MetricUnits) return {"k", "m", "g", "t", "p", "e", "z", "y"};
    std::vector<std::string> units;
    units.reserve(52);
    for (char c = 'A'; c <= 'Z'; ++c) units.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) units.push_back(std::string(1, c) + "2");
    return units;
}

VastSystemManager::VastSystemManager(std::shared_ptr<BaseDefault> baseDefault)
    : baseVastSystem_(baseDefault ? std::move(baseDefault) : std::make_shared<BaseDefault>()) {
    digitUnits_ = baseVastSystem_->GetDigitUnit();
    longDataValue_ = baseVastSystem_->GetLongData();
    defaultPoint_ = baseVastSystem_->GetDefaultPoint();
    // Out of range on either side ends at 3, so a configured -1 gives 3, not 0.
    if (defaultPoint_ < 0 || defaultPoint_ > 3) {
        engine::Log::Warning("DefaultPoint의 범위를 초과했습니다.");
        defaultPoint_ = 3;
    }
    accuracy_ = baseVastSystem_->GetDigitOperationAccuracy();
}

VastSystemManager& VastSystemManager::Instance() {
    if (VastSystemManager* m = Current().load()) return *m;
    std::lock_guard<std::mutex> guard(InstanceLock());
    // Checked again under the lock: another thread may have created the manager since the first
    // load, and a second one would replace it.
    if (!Current().load()) Create(nullptr);
    return *Current().load();
}

void VastSystemManager::Initialize(std::shared_ptr<BaseDefault> baseDefault) {
    std::lock_guard<std::mutex> guard(InstanceLock());
    Create(std::move(baseDefault));
}

// Runs with InstanceLock held, and that mutex isn't recursive: an Instance() call from here would
// deadlock while the pointer is still null, so the pointer is stored before a number is made.
void VastSystemManager::Create(std::shared_ptr<BaseDefault> baseDefault) {
    auto manager = std::unique_ptr<VastSystemManager>(new VastSystemManager(std::move(baseDefault)));
    VastSystemManager* raw = manager.get();
    AllManagers().push_back(std::move(manager));
    Current().store(raw);
    // Made after the manager is current: its size follows the new unit names.
    raw->maxIntVast_ = Vast();
    raw->maxIntVast_.SetValue(2147483647, 1, true);
}

const Vast& VastSystemManager::MaxIntVast() { return Instance().maxIntVast_; }

VastSystemManager::PoolingSystem& VastSystemManager::poolingSystem() {
    static auto* pool = new PoolingSystem();  // outlives every number
    return *pool;
}

Vast VastSystemManager::PoolingSystem::Spawn() {
    detail::VastBody* body = nullptr;
    int size = 0;
    {
        // Covers the deque alone. The notification runs outside it, so an OnNotifyPoolCount
        // override may call PoolCount() without deadlock.
        std::lock_guard<std::mutex> guard(lock_);
        if (!list_.empty()) {
            body = list_.front();
            list_.pop_front();
        }
        size = static_cast<int>(list_.size());
    }
    if (!body) body = new detail::VastBody;
    // A pooled body may date from another configuration: one sized 10 for metric units grows to 54
    // for the alphabet, and its old digits are cleared.
    body->values.assign(static_cast<size_t>(Instance().GroupCount()), 0);
    body->isDispose = false;
    Instance().baseVastSystem().OnNotifyPoolCount(size);
    return Vast(body);
}

void VastSystemManager::PoolingSystem::Despawn(detail::VastBody* body) {
    int size = 0;
    int warnAt = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        list_.push_back(body);
        size = static_cast<int>(list_.size());
        // At 1000 waiting bodies the warning names 1000 and the limit moves to 2000, so the next
        // return doesn't repeat it.
        if (size >= poolCount) {
            warnAt = poolCount;
            poolCount += 1000;
        }
    }
    if (warnAt > 0) engine::Log::Warning(std::to_string(warnAt) + "개 초과");
    Instance().baseVastSystem().OnNotifyPoolCount(size);
}

int VastSystemManager::PoolingSystem::Count() {
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<int>(list_.size());
}

Vast VastSystemManager::Spawn() { return poolingSystem().Spawn(); }

Vast VastSystemManager::Spawn(const Vast& item) {
    Vast v = poolingSystem().Spawn();
    v.SetValue(item);
    return v;
}

void VastSystemManager::Despawn(Vast& item) { item.Dispose(); }

int VastSystemManager::PoolCount() { return poolingSystem().Count(); }

}  // namespace Brindle::Vast
