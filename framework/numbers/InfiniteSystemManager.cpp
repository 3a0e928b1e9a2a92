/*
 * Builds the configuration of the infinite numbers and hands out the current one. Instance reads
 * an atomic pointer and takes the mutex only when no manager exists yet; Initialize takes it each
 * time and swaps in a new manager. Both go through Create, which expects the lock to be held.
 */
#include "framework/numbers/InfiniteSystemManager.h"

#include <mutex>

namespace Brindle::Infinite {

namespace {

std::mutex& InstanceLock() {
    static std::mutex m;
    return m;
}
std::atomic<InfiniteSystemManager*>& Current() {
    static std::atomic<InfiniteSystemManager*> current{nullptr};
    return current;
}
// Replaced managers are kept so that no reference to one dangles.
std::vector<std::unique_ptr<InfiniteSystemManager>>& AllManagers() {
    // Never deleted, so references to a manager stay valid during static destruction too.
    static auto* all = new std::vector<std::unique_ptr<InfiniteSystemManager>>();
    return *all;
}

}  // namespace

std::vector<std::string> InfiniteSystemManager::DefaultSetting::GetDigitUnitArr() {
    std::vector<std::string> letters;
    letters.reserve(26);
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    return letters;
}

void InfiniteSystemManager::DefaultSetting::AppendDigitUnit(std::string& out, int unitID) const {
    const int count = static_cast<int>(units.size());
    if (unitID < 0 || count == 0) return;
    const int q = unitID / count;
    // The prefix is written first, and the - 1 lets it start at A. With 26 units, 28 gives q = 1,
    // so name 0 (A) comes out, then units[2]: AC.
    if (q > 0) AppendDigitUnit(out, q - 1);
    out += units[static_cast<size_t>(unitID - q * count)];
}

std::string InfiniteSystemManager::DefaultSetting::GetDigitUnit(int unitID) const {
    std::string out;
    AppendDigitUnit(out, unitID);
    return out;
}

InfiniteSystemManager::InfiniteSystemManager(std::shared_ptr<DefaultSetting> setting)
    : setting_(setting ? std::move(setting) : std::make_shared<DefaultSetting>()) {
    if (setting_->units.empty()) setting_->units = setting_->GetDigitUnitArr();
    intMaxInf_ = Infinite(2147483647);
    defaultPoint_ = setting_->GetDefaultPoint();
    longDataValue_ = setting_->GetLongData();
}

InfiniteSystemManager& InfiniteSystemManager::Instance() {
    if (InfiniteSystemManager* m = Current().load()) return *m;
    std::lock_guard<std::mutex> guard(InstanceLock());
    // Checked again under the lock, since another thread may have created the manager in between.
    if (!Current().load()) Create(nullptr);
    return *Current().load();
}

void InfiniteSystemManager::Initialize(std::shared_ptr<DefaultSetting> setting) {
    std::lock_guard<std::mutex> guard(InstanceLock());
    Create(std::move(setting));
}

void InfiniteSystemManager::Create(std::shared_ptr<DefaultSetting> setting) {
    auto manager = std::unique_ptr<InfiniteSystemManager>(new InfiniteSystemManager(std::move(setting)));
    Current().store(manager.get());
    AllManagers().push_back(std::move(manager));
}

bool InfiniteSystemManager::IsBiggerThanIntMax(const Infinite& value, int setDigit) const {
    Infinite placed = intMaxInf_;
    // The top group, 2, sits three above the units: setDigit 1 gives index 4, the plain
    // 2,147,483,647.
    placed.SetDigit(setDigit + 3);
    return placed < value;
}

}  // namespace Brindle::Infinite
