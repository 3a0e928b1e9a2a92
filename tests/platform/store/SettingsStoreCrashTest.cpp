// A writer killed with SIGKILL at random moments never leaves a torn value, and
// every write it reported done is still there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/TempDir.h"
#include "tests/support/KilledChild.h"

namespace engine {
namespace {

constexpr int kKeys = 6;

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string Key(int k) { return "crash.key" + std::to_string(k); }

// "<seq>:<length>:<checksum>:" followed by a payload fixed by key and seq.
std::string MakeValue(int k, std::int64_t seq) {
    std::mt19937_64 gen(static_cast<std::uint64_t>(seq) * 31 + static_cast<std::uint64_t>(k));
    std::size_t length = gen() % 3 == 0 ? 100000 + gen() % 400000 : gen() % 5000;
    std::string payload(length, '\0');
    for (auto& c : payload) c = static_cast<char>('a' + gen() % 26);
    return std::to_string(seq) + ":" + std::to_string(length) + ":" + std::to_string(Fnv1a(payload)) + ":" + payload;
}

// The seq a value carries when it is exactly what MakeValue wrote, else -1.
std::int64_t CheckedSeq(int k, const std::string& value) {
    auto colon = value.find(':');
    if (colon == std::string::npos) return -1;
    std::int64_t seq = std::stoll(value.substr(0, colon));
    return MakeValue(k, seq) == value ? seq : -1;
}

struct Ack {
    std::int32_t key;
    std::int64_t seq;
};

[[noreturn]] void WriterChild(const std::filesystem::path& dir, int ackFd) {
    try {
        auto store = SettingsStore::Open(dir);
        std::array<std::int64_t, kKeys> seq{};
        for (int k = 0; k < kKeys; ++k) {
            if (auto value = store->Find(Key(k))) seq[k] = CheckedSeq(k, *value);
        }
        for (int i = 0;; ++i) {
            int k = i % kKeys;
            ++seq[k];
            store->SetString(Key(k), MakeValue(k, seq[k]));
            Ack ack{k, seq[k]};
            if (write(ackFd, &ack, sizeof ack) != sizeof ack) _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
}

TEST(SettingsStoreCrash, KilledWriterLeavesOldOrNewValueAndKeepsAcknowledgedWrites) {
    test::TempDir dir;
    std::mt19937 gen(std::random_device{}());
    std::array<std::int64_t, kKeys> acked{};
    int totalAcks = 0;
    constexpr int kKills = 30;

    for (int round = 0; round < kKills; ++round) {
        test::KilledChild child([&](int ackFd) { WriterChild(dir.Path(), ackFd); });
        Ack ack{};
        std::vector<Ack> early;
        // Every other round waits for a few writes, so slow or loaded machines still kill mid-loop;
        // the others may kill while the writer is still opening the store.
        if (round % 2 == 0)
            while (early.size() < 3 && child.Read(ack)) early.push_back(ack);
        std::this_thread::sleep_for(std::chrono::microseconds(gen() % 40000));
        ASSERT_EQ(child.Kill(), "") << "the writer";

        while (!early.empty() || child.Read(ack)) {
            if (!early.empty()) {
                ack = early.front();
                early.erase(early.begin());
            }
            ASSERT_GE(ack.key, 0);
            ASSERT_LT(ack.key, kKeys);
            acked[ack.key] = ack.seq;
            ++totalAcks;
        }

        auto store = SettingsStore::Open(dir.Path());
        for (int k = 0; k < kKeys; ++k) {
            SCOPED_TRACE("round " + std::to_string(round) + ", " + Key(k));
            auto value = store->Find(Key(k));
            if (acked[k] == 0) {
                if (value) {
                    ASSERT_EQ(CheckedSeq(k, *value), 1) << "torn or unknown first value";
                    acked[k] = 1;
                }
                continue;
            }
            ASSERT_TRUE(value.has_value()) << "acknowledged write lost";
            std::int64_t seq = CheckedSeq(k, *value);
            ASSERT_GE(seq, 0) << "torn value of " << value->size() << " bytes";
            // The write in flight at the kill may have committed before its ack.
            EXPECT_TRUE(seq == acked[k] || seq == acked[k] + 1) << "seq " << seq << ", acked " << acked[k];
            acked[k] = seq;
        }
    }
    EXPECT_GT(totalAcks, kKills) << "the writer hardly wrote; the kills proved little";
}

}  // namespace
}  // namespace engine
