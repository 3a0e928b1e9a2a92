/*
 * Checks the content hash against fixed values and the disk cache against real files in a
 * throwaway folder. The cache tests share a fixture that makes a new folder for each test and
 * reads entries back through Open, Read and Verify, turning the outcome into a plain string. Tests
 * that need a bad entry change the file named by FileFor between a Store and a read, then look at
 * the log, the folder and the cache's counts. The last test changes the process environment and
 * puts it back at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/ContentHash.h"
#include "platform/runtime/DiskCache.h"
#include "platform/runtime/Log.h"

using namespace engine;

namespace {

TEST(ContentHash, MatchesTheKnownValuesOfXxh64) {
    struct Case {
        std::string text;
        std::uint64_t seed, hash;
    };
    std::string bytes100;
    // The first byte is zero, so the length has to come from the string and not from a terminator.
    for (int i = 0; i < 100; ++i) bytes100 += char(i);
    const std::string fox = "The quick brown fox jumps over the lazy dog";
    // The lengths take different paths through XXH64: 0 and 3 bytes never fill a 32-byte stripe,
    // 43 bytes fill one and leave 11, and 100 bytes fill three and leave 4. The same sentence
    // under seeds 0 and 1 shows that the seed changes the result.
    for (const Case& c : {Case{"", 0, 0xef46db3751d8e999ull}, Case{"abc", 0, 0x44bc2cf5ad770999ull},
                          Case{fox, 0, 0x0b242d361fda71bcull}, Case{fox, 1, 0xdf5091b6dad2c6dbull},
                          Case{bytes100, 0, 0x6ac1e58032166597ull}}) {
        EXPECT_EQ(ContentHash::Of(c.text, c.seed), c.hash) << c.text.size() << " bytes, seed " << c.seed;
    }
    // The leading zero must stay, so that the text has sixteen digits for a small hash too.
    EXPECT_EQ(ContentHash::Hex(0x0b242d361fda71bcull), "0b242d361fda71bc");

    // In pieces of every size, across the 32-byte stripes, the hash is the same.
    std::string text;
    // The values wrap at 256 but do not repeat within 200 bytes, so a lost or swapped byte changes
    // the input.
    for (int i = 0; i < 200; ++i) text += char(i * 7 + 3);
    // Sizes 31 and 33 make pieces straddle the stripe borders, and 199 leaves a single byte for
    // the last Add. The total of 200 is six stripes and 8 bytes, so Digest also has a tail to take
    // in.
    for (std::size_t piece : {1u, 3u, 8u, 31u, 32u, 33u, 64u, 199u}) {
        ContentHash::Stream stream(5);
        for (std::size_t at = 0; at < text.size(); at += piece)
            stream.Add(text.data() + at, std::min(piece, text.size() - at));
        EXPECT_EQ(stream.Digest(), ContentHash::Of(text, 5)) << "pieces of " << piece;
    }
}

// The span only points into the string, which must outlive it. A temporary made from a literal in
// a Store call lives until that whole expression ends, which is long enough for the call.
std::span<const std::byte> Bytes(const std::string& s) { return std::as_bytes(std::span(s.data(), s.size())); }

// A cache in a fresh folder, removed afterwards.
struct CacheFolder : ::testing::Test {
    std::filesystem::path folder;
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/brindle-cache-XXXXXX";
        folder = ::mkdtemp(tmpl);
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The payload of an entry read back in two parts (4 bytes, then the rest), or "<none>".
    static std::string ReadBack(DiskCache& cache, const std::string& key) {
        auto entry = cache.Open(key);
        if (!entry) return "<none>";
        // A payload of 15 bytes is read as 4 and 11. Below 4 bytes the second part is empty
        // instead of getting a size below zero, while the first part still asks for 4.
        std::string head(4, '\0'), rest(entry->Size() >= 4 ? entry->Size() - 4 : 0, '\0');
        bool read = entry->Read(std::as_writable_bytes(std::span(head.data(), head.size()))) &&
                    entry->Read(std::as_writable_bytes(std::span(rest.data(), rest.size())));
        // Verify comes after both reads and stands first in the condition, so it runs even when a
        // read failed.
        if (!entry->Verify() || !read) return "<rejected>";
        return head + rest;
    }
};

TEST_F(CacheFolder, AStoredEntryReadsBackUnderItsKeyOnlyAndLeavesNoTemporaryFile) {
    // Nothing has made "sub" yet: the first lookup must count as a plain miss, and the first Store
    // has to create the folder.
    DiskCache cache(folder / "sub");
    EXPECT_EQ(ReadBack(cache, "kind 1\nsource abc"), "<none>");
    ASSERT_TRUE(cache.Store("kind 1\nsource abc", {Bytes("head"), Bytes(" and pixels")}));
    EXPECT_EQ(ReadBack(cache, "kind 1\nsource abc"), "head and pixels");
    EXPECT_EQ(ReadBack(cache, "kind 1\nsource abd"), "<none>");
    // A new value under the same key replaces the old one.
    ASSERT_TRUE(cache.Store("kind 1\nsource abc", {Bytes("newer value")}));
    EXPECT_EQ(ReadBack(cache, "kind 1\nsource abc"), "newer value");
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder / "sub")) files.push_back(e.path().string());
    // Comparing the whole listing shows both that no temporary file stayed behind and that the
    // second Store reused the first one's file.
    EXPECT_EQ(files, std::vector<std::string>{cache.FileFor("kind 1\nsource abc").string()});
    DiskCache::Counts n = cache.Statistics();
    // The hits are the reads of the two stored values; the misses are the lookup before the first
    // Store and the one for "abd". A replacement counts as stored too.
    EXPECT_EQ(n.hits, 2);
    EXPECT_EQ(n.misses, 2);
    EXPECT_EQ(n.stored, 2);
    EXPECT_EQ(n.rejected, 0);
}

// Each way an entry's file can be damaged; every one is refused, logged with
// the file's name and removed, and a new entry can take its place.
TEST_F(CacheFolder, ADamagedEntryIsNeverTrustedButRemovedAndLogged) {
    const std::string key = "sprite 1\ncontent 0123";
    const std::string payload(300, 'p');
    struct Damage {
        const char* what;
        std::function<void(std::string&)> change;
    };
    // The key starts at byte 56 and the payload follows it. With this 21-byte key the payload
    // starts at 77 and the file has 377 bytes.
    const std::size_t payloadAt = 56 + key.size();
    const Damage damages[] = {
        {"a flipped payload byte", [&](std::string& f) { f[payloadAt + 100] ^= 1; }},
        {"a flipped last byte", [](std::string& f) { f.back() ^= 0x40; }},
        {"cut short", [](std::string& f) { f.resize(f.size() - 10); }},
        {"cut inside the header", [](std::string& f) { f.resize(20); }},
        {"bytes appended", [](std::string& f) { f += "xx"; }},
        {"another magic", [](std::string& f) { f[0] = 'X'; }},
        {"a flipped key byte", [&](std::string& f) { f[56 + 3] ^= 1; }},
        {"a flipped size in the header", [](std::string& f) { f[8 + 16] ^= 1; }},
        {"a flipped payload hash", [](std::string& f) { f[8 + 24] ^= 1; }},
        {"empty", [](std::string& f) { f.clear(); }},
    };
    DiskCache cache(folder);
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(cache.Store(key, {Bytes(payload)}));
        std::filesystem::path file = cache.FileFor(key);
        std::string bytes;
        {
            // The inner block closes the reader before the file is written again.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The edits use fixed offsets, so a change in the file's layout must stop the test here
        // instead of letting them hit other fields.
        ASSERT_EQ(bytes.size(), payloadAt + payload.size());
        d.change(bytes);
        // The unnamed stream closes at the end of the statement, so the damaged bytes are in the
        // file before it is read back.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        // Every round uses the same key and so the same file name. One capture shared by all
        // rounds would be satisfied by the first round's message.
        LogCapture log;
        Log::SetQuiet(true);
        EXPECT_EQ(ReadBack(cache, key).substr(0, 1), "<");
        Log::SetQuiet(false);
        EXPECT_TRUE(log.Contains(file.string())) << log.Text();
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_EQ(cache.Statistics().rejected, int(std::size(damages)));
    ASSERT_TRUE(cache.Store(key, {Bytes(payload)}));
    EXPECT_EQ(ReadBack(cache, key), payload);
}

TEST_F(CacheFolder, AnEntryOfAnotherKeyUnderThisNameIsRefused) {
    DiskCache cache(folder);
    ASSERT_TRUE(cache.Store("key A", {Bytes("value of A")}));
    // The file itself is intact, but the key stored in it is not the one its name stands for, as
    // if two keys had led to one name. It must count as rejected and not only as missing.
    std::filesystem::rename(cache.FileFor("key A"), cache.FileFor("key B"));
    Log::SetQuiet(true);
    EXPECT_EQ(ReadBack(cache, "key B"), "<none>");
    Log::SetQuiet(false);
    EXPECT_EQ(cache.Statistics().rejected, 1);
}

TEST_F(CacheFolder, AFolderThatCannotBeWrittenOnlyLosesTheEntriesAndSaysSoOnce) {
    // A regular file in the path stops the folder from being created even for root, whom
    // permission bits would not stop.
    std::ofstream(folder / "file") << "not a folder";
    DiskCache cache(folder / "file" / "cache");
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(cache.Store("a", {Bytes("1")}));
    EXPECT_FALSE(cache.Store("b", {Bytes("2")}));
    Log::SetQuiet(false);
    EXPECT_EQ(ReadBack(cache, "a"), "<none>");
    EXPECT_EQ(log.Count("cannot write to " + (folder / "file" / "cache").string()), 1) << log.Text();
    EXPECT_EQ(cache.Statistics().storeFailures, 2);

    // An empty path turns the cache off. The braces matter: with parentheses this line would
    // declare a function.
    DiskCache off{std::filesystem::path()};
    EXPECT_FALSE(off.Enabled());
    EXPECT_FALSE(off.Store("a", {Bytes("1")}));
    EXPECT_EQ(ReadBack(off, "a"), "<none>");
}

TEST_F(CacheFolder, TheUserFolderFollowsTheEnvironment) {
    struct Case {
        const char* override;  // BRINDLE_CACHE_DIR, or null for unset
        const char* xdg;
        const char* home;
        std::string want;
    };
    // An absolute XDG folder gets "/Brindle" appended, while a relative one is passed over in
    // favour of HOME. The override is used exactly as given, and "off" gives the empty path that
    // disables a cache, as does having none of the three set.
    const Case cases[] = {
        {nullptr, "/x/cache", "/home/p", "/x/cache/Brindle"},
        {nullptr, "relative/cache", "/home/p", "/home/p/.cache/Brindle"},
        {nullptr, nullptr, "/home/p", "/home/p/.cache/Brindle"},
        {"/tmp/c", "/x/cache", "/home/p", "/tmp/c"},
        {"off", "/x/cache", "/home/p", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    // The value is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable stays distinct from an empty one.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto set = [](const char* name, const char* v) { v ? ::setenv(name, v, 1) : ::unsetenv(name); };
    const char* names[] = {"BRINDLE_CACHE_DIR", "XDG_CACHE_HOME", "HOME"};
    std::optional<std::string> old[3];
    for (int i = 0; i < 3; ++i) old[i] = saved(names[i]);
    for (const Case& c : cases) {
        set(names[0], c.override);
        set(names[1], c.xdg);
        set(names[2], c.home);
        // A failed EXPECT lets the loop go on, so the restoring loop below is still reached.
        EXPECT_EQ(DiskCache::UserFolder().string(), c.want);
    }
    for (int i = 0; i < 3; ++i) set(names[i], old[i] ? old[i]->c_str() : nullptr);
}

}  // namespace
