/*
 * Runs SettingsStore on real SQLite files in a temporary folder and checks what a reader finds
 * afterwards, mostly through a second store opened on the same folder. The damage and access tests
 * share one path: build a sound or broken settings.db, open the store under a LogCapture, then
 * compare the values, the files beside the database and the log text. Helpers that read the file
 * around the store, as raw bytes or through SqliteDb, show what is really stored. A store is
 * closed before its raw bytes are read, since recent writes may still sit in the -wal file.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <regex>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/runtime/Log.h"
#include "tests/platform/store/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps NUL bytes and line ends as they are, so results can be compared byte for byte.
// A missing or unreadable file comes back as an empty string, because the stream's failure is not
// reported.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file: trunc drops the old bytes, so a shorter text leaves no tail behind.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Makes exactly size bytes of changing text, so a lost or swapped stretch would show. In UTF-8 the
// Korean letter takes three bytes and the cut may fall inside it: LongValue(7) builds two pieces
// of five bytes, ten in all, and keeps seven, ending in two bytes of the second letter.
std::string LongValue(std::size_t size) {
    std::string value;
    value.reserve(size);
    for (std::size_t i = 0; value.size() < size; ++i) value += "값" + std::to_string(i) + ",";
    value.resize(size);
    return value;
}

// name becomes the suffix of the test name, where GoogleTest takes only letters, digits and
// underscores; key and value are std::string so that they can hold NUL bytes.
struct RoundTripCase {
    const char* name;
    std::string key;
    std::string value;
};

class SettingsStoreRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The first store lives in an inner block, so it is closed before the reopen and the second read
// has to come from the file.
TEST_P(SettingsStoreRoundTrip, ValueReadsBackBeforeAndAfterReopen) {
    test::TempDir dir;
    const auto& c = GetParam();
    {
        auto store = SettingsStore::Open(dir.Path());
        store->SetString(c.key, c.value);
        EXPECT_TRUE(store->HasKey(c.key));
        EXPECT_EQ(store->GetString(c.key, "default"), c.value);
    }
    auto reopened = SettingsStore::Open(dir.Path());
    auto value = reopened->Find(c.key);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->size(), c.value.size());
    // Compared inside EXPECT_TRUE, so a mismatch here does not print two values of six megabytes.
    EXPECT_TRUE(*value == c.value);
}

// EmbeddedNul passes its length, 4, because a string built from the bare literal would stop at the
// first NUL. SqlText would break a statement put together by pasting text. The big value has 6 *
// 1024 * 1024 + 7 = 6291463 bytes, an odd size that lines up with no block boundary.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreRoundTrip,
    ::testing::Values(RoundTripCase{"Korean", "!B@r#i$n%d^l&e*", R"({"name":"용사","text":"돈 부족!!"})"},
                      RoundTripCase{"KoreanKey", "설정.언어", "한국어"}, RoundTripCase{"Empty", "empty", ""},
                      RoundTripCase{"EmbeddedNul", "nul", std::string("a\0b\0", 4)},
                      RoundTripCase{"SqlText", "x'); DROP TABLE settings; --", "'); DELETE FROM settings; --"},
                      RoundTripCase{"SixMegabytes", "big", LongValue(6 * 1024 * 1024 + 7)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, OverwriteAndDelete) {
    test::TempDir dir;
    auto store = SettingsStore::Open(dir.Path());
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetString("k", "fallback"), "fallback");
    EXPECT_FALSE(store->DeleteKey("k"));

    // A long value replaced by a short one: a leftover tail of the 200000 bytes would show in the
    // read below.
    store->SetString("k", LongValue(200000));
    store->SetString("k", "short");
    store->SetString("other", "stays");
    EXPECT_EQ(store->GetString("k"), "short");

    // DeleteKey tells whether there was something to delete: false for the unknown key above, true
    // here, false again once the key is gone.
    EXPECT_TRUE(store->DeleteKey("k"));
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_FALSE(store->DeleteKey("k"));
    store->Flush();

    // The first store is still open at this point, so the second one reads the file beside it.
    auto reopened = SettingsStore::Open(dir.Path());
    EXPECT_FALSE(reopened->HasKey("k"));
    EXPECT_EQ(reopened->GetString("other"), "stays");
}

TEST(SettingsStore, NumbersRoundTripExactlyAndBadTextGivesDefault) {
    test::TempDir dir;
    auto store = SettingsStore::Open(dir.Path());
    // The smallest int is written as a subtraction because 2147483648 itself does not fit an int.
    // The floats are compared with EXPECT_EQ, so the stored form must carry enough digits to give
    // back the same float; 0.1f has no exact binary value and 1.17549435e-38f is the smallest
    // normal float.
    store->SetInt("int", -2147483647 - 1);
    store->SetFloat("float", 0.1f);
    store->SetFloat("tiny", 1.17549435e-38f);
    EXPECT_EQ(store->GetInt("int", 5), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("float", 5.0f), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny", 5.0f), 1.17549435e-38f);
    EXPECT_EQ(store->GetInt("missing", 7), 7);

    // badFloat marks text that GetFloat must refuse too. 99999999999 is above the int limit of
    // 2147483647 and 2.5 has a fraction, so both are bad only as ints and the float check is left
    // out for them.
    struct Bad {
        const char* text;
        bool badFloat;
    };
    for (auto [bad, badFloat] : {Bad{"12abc", true}, Bad{"", true}, Bad{" 3", true}, Bad{"1e5x", true},
                                 Bad{"99999999999", false}, Bad{"2.5", false}}) {
        store->SetString("bad", bad);
        // A new capture for each text, so an earlier report cannot satisfy the checks on the key
        // and the file below.
        LogCapture log;
        Log::SetQuiet(true);
        EXPECT_EQ(store->GetInt("bad", 42), 42) << bad;
        if (badFloat) {
            EXPECT_EQ(store->GetFloat("bad", 1.5f), 1.5f) << bad;
        }
        Log::SetQuiet(false);
        EXPECT_TRUE(log.Contains("'bad'")) << log.Text();
        EXPECT_TRUE(log.Contains(store->File().string())) << log.Text();
    }
}

TEST(SettingsStore, EmptyKeyIsRefusedWithTheFileNamed) {
    test::TempDir dir;
    auto store = SettingsStore::Open(dir.Path());
    try {
        store->SetString("", "value");
        FAIL() << "empty key accepted";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(store->File().string()), std::string::npos) << e.what();
    }
}

// A store full of keys whose pages then get damaged on disk.
std::string DamagedDatabase(const fs::path& file) {
    {
        SettingsStore store(file);
        // The lengths run from 300 to 699 bytes, 199800 bytes in all, so the file is far longer
        // than the 28672 bytes that get wrecked.
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), LongValue(300 + i));
        store.Flush();
    }
    std::string bytes = ReadAll(file);
    // Keep the header page, wreck the b-tree pages after it.
    for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 8; ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
    return bytes;
}

// make returns the bytes to plant at file. DamagedDatabase first builds a real database at that
// path; the other cases ignore it.
struct DamageCase {
    const char* name;
    std::string (*make)(const fs::path& file);
};

class SettingsStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SettingsStoreDamage, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    test::TempDir dir;
    fs::path file = dir / "settings.db";
    std::string damaged = GetParam().make(file);
    // make may have left a database with its -wal and -shm files here; they go, so that the folder
    // holds just what is planted next. fs::remove returns false for a missing file instead of
    // throwing.
    fs::remove(file);
    fs::remove(fs::path(file.string() + "-wal"));
    fs::remove(fs::path(file.string() + "-shm"));
    WriteAll(file, damaged);
    // The planted -wal must travel with the database: left in place, it would sit beside the fresh
    // store's file under the very name SQLite looks for.
    WriteAll(fs::path(file.string() + "-wal"), "stale wal");

    LogCapture log;
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(dir.Path());
    Log::SetQuiet(false);

    fs::path aside;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        std::string name = entry.path().filename().string();
        // The -wal and -shm companions share the prefix; skipping them leaves the database file
        // itself.
        if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            aside = entry.path();
        }
    }
    ASSERT_FALSE(aside.empty()) << "nothing moved aside";
    EXPECT_EQ(ReadAll(aside), damaged);
    EXPECT_EQ(ReadAll(fs::path(aside.string() + "-wal")), "stale wal");
    EXPECT_TRUE(log.Contains(file.string())) << log.Text();
    EXPECT_TRUE(log.Contains(aside.string())) << log.Text();

    store->SetString("after", "works");
    store.reset();
    EXPECT_EQ(SettingsStore::Open(dir.Path())->GetString("after"), "works");
}

// JunkHeader holds the 16 bytes that open a SQLite file, seven of garbage and the literal's
// closing NUL, 24 in all; the explicit length carries the text past the inner NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreDamage,
    ::testing::Values(DamageCase{"NotADatabase", [](const fs::path&) { return std::string(5000, 'x'); }},
                      DamageCase{"JunkHeader",
                                 [](const fs::path&) { return std::string("SQLite format 3\0garbage", 24); }},
                      DamageCase{"DamagedPages", DamagedDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

// The index damage looks for this key in the raw bytes with rfind, so it must not turn up inside
// another key or value.
const std::string kRecordKey = "!B@r#i$n%d^l&e*";
const std::string kRecord = R"({"userCommonData":{"bestStage":37,"tryCount":4711}})";

// A store holding the record and a few other keys, folded into the main file.
std::string StoreWithRecord(const fs::path& file) {
    {
        SettingsStore store(file);
        for (int i = 0; i < 5; ++i) store.SetString("key" + std::to_string(i), "v" + std::to_string(i));
        store.SetString(kRecordKey, kRecord);
        store.Flush();
    }
    return ReadAll(file);
}

// How many rows the table holds under a key, read without any index.
int RowsUnderKey(const fs::path& file, const std::string& key) {
    SqliteDb db(file);
    // NOT INDEXED forces a table scan; a lookup through a damaged index could miss a row. count(*)
    // gives one row even when nothing matches, so the result of Step needs no check.
    SqliteStatement count(db, "SELECT count(*) FROM settings NOT INDEXED WHERE key = ?1");
    count.Bind(1, key).Step();
    return static_cast<int>(count.Int(0));
}

// damage edits the bytes of a sound file in place, before the test writes them back.
struct IndexDamageCase {
    const char* name;
    void (*damage)(std::string& bytes);
};

class SettingsStoreIndexDamage : public ::testing::TestWithParam<IndexDamageCase> {};

// The key index disagrees with the table: a keyed lookup would miss the record
// and the next save would add a second row under its key.
TEST_P(SettingsStoreIndexDamage, IndexIsRebuiltTheRecordKeptAndACopySetAside) {
    test::TempDir dir;
    fs::path file = dir / "settings.db";
    std::string bytes = StoreWithRecord(file);
    GetParam().damage(bytes);
    WriteAll(file, bytes);

    LogCapture log;
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(dir.Path());
    Log::SetQuiet(false);
    EXPECT_TRUE(store->Saves());
    EXPECT_EQ(store->GetString(kRecordKey), kRecord);
    EXPECT_EQ(store->GetString("key0"), "v0");
    store->SetString(kRecordKey, "saved again");
    store.reset();
    EXPECT_EQ(RowsUnderKey(file, kRecordKey), 1) << "the record was shadowed";
    EXPECT_EQ(SettingsStore::Open(dir.Path())->GetString(kRecordKey), "saved again");

    fs::path copy;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        // The copy of the database itself, not of the journal files copied beside it.
        static const std::regex kCopy(R"(settings\.db\.corrupt-\d{8}T\d{6}Z(-\d+)?)");
        // regex_match needs the whole name to fit, so a name ending in -wal or -shm is passed
        // over.
        if (std::regex_match(entry.path().filename().string(), kCopy)) copy = entry.path();
    }
    ASSERT_FALSE(copy.empty()) << "no copy of the damaged file";
    EXPECT_EQ(ReadAll(copy), bytes);
    EXPECT_TRUE(log.Contains("index")) << log.Text();
    EXPECT_TRUE(log.Contains(copy.string())) << log.Text();
}

// Position 3 of the key is its r, 0x72; flipping the lowest bit gives 0x73, an s, so the index
// entry reads !B@s#i$n%d^l&e* while the table row keeps the right key. LastByteCut leaves the file
// one byte short of whole pages.
INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreIndexDamage,
                         ::testing::Values(
                             // The key's last copy in the file is the index entry (the table comes first).
                             IndexDamageCase{"FlippedIndexByte",
                                             [](std::string& b) { b[b.rfind(kRecordKey) + 3] ^= 0x01; }},
                             IndexDamageCase{"LastByteCut", [](std::string& b) { b.pop_back(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// What an earlier release did with a damaged key index: the save missed the
// record's row and added a second one under the same key.
TEST(SettingsStore, TwoRowsUnderOneKeyKeepTheLastWrittenAndTheRestIsKept) {
    test::TempDir dir;
    fs::path file = dir / "settings.db";
    std::string bytes = StoreWithRecord(file);
    bytes[bytes.rfind(kRecordKey) + 3] ^= 0x01;  // the index entry of the record
    WriteAll(file, bytes);
    const std::string newer = R"({"userCommonData":{"bestStage":38,"tryCount":4712}})";
    {
        SqliteDb db(file);
        // The conflict check goes through the damaged index, finds no entry for the key and
        // inserts. That leaves two rows: bestStage 37 from StoreWithRecord and 38 from here.
        SqliteStatement set(db,
                            "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        set.Bind(1, kRecordKey).Bind(2, newer).Run();
        // Brings the new row into the main file, the only one ReadAll takes below.
        db.Checkpoint();
    }
    ASSERT_EQ(RowsUnderKey(file, kRecordKey), 2);
    // Read again, because the copy set aside must match the file with two rows, not the earlier
    // bytes.
    bytes = ReadAll(file);

    LogCapture log;
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(dir.Path());
    Log::SetQuiet(false);
    ASSERT_TRUE(store->Saves());
    EXPECT_EQ(store->GetString(kRecordKey), newer);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(store->GetString("key" + std::to_string(i)), "v" + std::to_string(i));
    store->SetString(kRecordKey, "saved again");
    store.reset();
    EXPECT_EQ(RowsUnderKey(file, kRecordKey), 1);
    EXPECT_EQ(SettingsStore::Open(dir.Path())->GetString(kRecordKey), "saved again");
    EXPECT_TRUE(log.Contains("'" + kRecordKey + " (2 rows)'")) << log.Text();
    EXPECT_TRUE(log.Contains("the damaged file is kept at")) << log.Text();
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().starts_with("settings.db.corrupt-") &&
            !entry.path().string().ends_with("-wal")) {
            ++copies;
            EXPECT_EQ(ReadAll(entry.path()), bytes);
        }
    }
    EXPECT_EQ(copies, 1);
}

// SQLite takes a file of no bytes for a new database: the loss is said, the
// first start in a new folder is not.
TEST(SettingsStore, AnEmptyFileIsReportedAndANewFolderIsNot) {
    for (bool emptyFile : {false, true}) {
        test::TempDir dir;
        fs::path file = dir / "settings.db";
        if (emptyFile) WriteAll(file, "");
        LogCapture log;
        Log::SetQuiet(true);
        auto store = SettingsStore::Open(dir.Path());
        Log::SetQuiet(false);
        store->SetString("after", "works");
        // Comparing with emptyFile checks both ways: the message must be there for the empty file
        // and must be absent when the folder had no file at all.
        EXPECT_EQ(log.Contains("error: settings database " + file.string() + " was empty (0 bytes)"), emptyFile)
            << log.Text();
        store.reset();
        EXPECT_EQ(SettingsStore::Open(dir.Path())->GetString("after"), "works");
    }
}

// What another process reads from the file: what is on disk.
std::optional<std::string> OnDisk(const fs::path& file, const std::string& key) {
    SqliteDb db(file);
    SqliteStatement get(db, "SELECT value FROM settings WHERE key = ?1");
    // An absent key gives nullopt, which the background test's reports would show as "-".
    if (!get.Bind(1, key).Step()) return std::nullopt;
    return get.Text(0);
}

// A write handed to the writer thread: the caller goes on while the file is
// locked by another process, reads see the value at once, the report comes
// only once the value is on disk, and later writes keep their order.
TEST(SettingsStoreBackground, WritesReportOnceOnDiskAndKeepTheirOrder) {
    test::TempDir dir;
    fs::path file = dir / "settings.db";
    auto store = SettingsStore::Open(dir.Path());
    store->SetString("k", "0");

    std::mutex mutex;
    std::vector<std::string> reports;  // what was on disk when each report came
    std::thread::id reporter;
    // Builds the callback for one write. name is captured by value because the parameter is gone
    // when the callback runs; the rest is captured by reference and must live until the last
    // report. A null e means success, and the disk is read inside the callback to catch a report
    // that comes too early.
    auto report = [&](const char* name) {
        return [&, name](const StoreError* e) {
            std::lock_guard lock(mutex);
            reporter = std::this_thread::get_id();
            reports.push_back(std::string(name) + (e ? " failed" : " " + OnDisk(file, "k").value_or("-")));
        };
    };
    {
        // Another writer holds the file: a write on this thread would wait here.
        SqliteDb other(file);
        // Held until the block ends, so neither background write can reach the file while the
        // checks below run.
        SqliteTransaction holding(other);
        store->SetStringInBackground("k", "1", report("first"));
        store->SetStringInBackground("k", "2", report("second"));  // replaces the first while it waits, or follows it
        EXPECT_EQ(store->GetString("k"), "2");
        EXPECT_TRUE(store->HasKey("k"));
        // Declared last and so released first: the mutex is free again before the transaction ends
        // and the writer can report.
        std::lock_guard lock(mutex);
        EXPECT_TRUE(reports.empty());
    }
    store->SetString("k", "3");  // waits for the two, then writes
    EXPECT_EQ(OnDisk(file, "k"), "3");
    std::lock_guard lock(mutex);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reporter, std::this_thread::get_id());
    // Each report saw its own value (or the newer one that replaced it) on disk.
    EXPECT_TRUE(reports[0] == "first 1" || reports[0] == "first 2") << reports[0];
    EXPECT_EQ(reports[1], "second 2");
}

// The store's end (and a re-pointed data folder) waits for handed-over writes.
TEST(SettingsStoreBackground, WritesStillWaitingReachTheFileBeforeTheStoreCloses) {
    test::TempDir dir;
    {
        auto store = SettingsStore::Open(dir.Path());
        // Fifty writes go to seven keys, with no Flush before the store is destroyed. The last
        // write to each key is among 43 to 49: key1 gets 43, key6 gets 48 and key0 gets 49, so the
        // loop below checks the final value of every key.
        for (int i = 0; i < 50; ++i) store->SetStringInBackground("key" + std::to_string(i % 7), std::to_string(i));
    }
    auto store = SettingsStore::Open(dir.Path());
    for (int i = 43; i < 50; ++i) EXPECT_EQ(store->GetString("key" + std::to_string(i % 7)), std::to_string(i)) << i;
}

// unblock must undo block, so that the file can be read again at the end. asRootToo is true just
// for the folder placed at the -wal path, which stops root as well.
struct AccessCase {
    const char* name;
    bool asRootToo;                       // root ignores file modes
    void (*block)(const fs::path& file);  // makes a sound database unreachable
    void (*unblock)(const fs::path& file);
    bool valuesReadable;  // the stored values can still be read
};

class SettingsStoreAccess : public ::testing::TestWithParam<AccessCase> {};

TEST_P(SettingsStoreAccess, SoundFileIsLeftAloneAndTheRunGoesOnWithoutSaving) {
    const AccessCase& c = GetParam();
    if (!c.asRootToo && ::geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
    test::TempDir dir;
    fs::path file = dir / "settings.db";
    std::string bytes = StoreWithRecord(file);
    c.block(file);

    LogCapture log;
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(dir.Path());
    Log::SetQuiet(false);
    EXPECT_FALSE(store->Saves());
    EXPECT_EQ(store->GetString(kRecordKey), c.valuesReadable ? kRecord : "");
    // With saving off, the write has to be kept in memory: the next read sees it, and the reopened
    // store at the end must not.
    store->SetString(kRecordKey, "this run only");
    EXPECT_EQ(store->GetString(kRecordKey), "this run only");
    store.reset();
    // One message for the whole run, though a write was tried after Open.
    EXPECT_EQ(log.Count("nothing is saved"), 1) << log.Text();
    EXPECT_TRUE(log.Contains(file.string())) << log.Text();

    // Access comes back before the bytes are compared, since an unreadable file would come back
    // from ReadAll as empty.
    c.unblock(file);
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("settings.db.corrupt-"))
            << "moved aside: " << entry.path();
    }
    EXPECT_EQ(ReadAll(file), bytes);
    EXPECT_EQ(SettingsStore::Open(dir.Path())->GetString(kRecordKey), kRecord);
}

// A directory at the -wal path keeps SQLite from opening its journal there, while the database
// file itself stays readable. Only the file with no permissions at all hides its values.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreAccess,
    ::testing::Values(
        AccessCase{"WalBlockedByAFolder", true, [](const fs::path& f) { fs::create_directory(f.string() + "-wal"); },
                   [](const fs::path& f) { fs::remove(f.string() + "-wal"); }, true},
        AccessCase{"ReadOnlyFile", false, [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); },
                   [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write); }, true},
        AccessCase{"UnreadableFile", false, [](const fs::path& f) { fs::permissions(f, fs::perms::none); },
                   [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write); },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, UnusableFolderFailsNamingIt) {
    test::TempDir dir;
    fs::path blocker = dir / "file";
    WriteAll(blocker, "not a folder");
    try {
        // A regular file cannot have a folder inside it, so creating this path has to fail.
        SettingsStore::Open(blocker / "sub");
        FAIL() << "opened a store below a file";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(blocker.string()), std::string::npos) << e.what();
    }
}

TEST(SettingsStoreMain, DataDirIsCreatedAndSettingItAgainRepointsMain) {
    test::TempDir dir;
    fs::path first = dir / "first/nested";
    SettingsStore::SetDataDir(first);
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_EQ(SettingsStore::DataDir(), first);
    SettingsStore& main = SettingsStore::Main();
    EXPECT_EQ(main.File(), first / "settings.db");
    main.SetString("where", "first");

    fs::path second = dir / "second";
    SettingsStore::SetDataDir(second);
    // Main stays the same object and only its file changes, so a reference taken earlier remains
    // usable after SetDataDir.
    EXPECT_EQ(&SettingsStore::Main(), &main);
    EXPECT_EQ(main.File(), second / "settings.db");
    // The second folder is new, so a value found here would be left over from the first one.
    EXPECT_FALSE(main.HasKey("where"));

    // Going back shows that the value had reached the first folder's file before Main was moved.
    SettingsStore::SetDataDir(first);
    EXPECT_EQ(SettingsStore::Main().GetString("where"), "first");
}

}  // namespace
}  // namespace engine
