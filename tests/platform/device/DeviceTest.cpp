/*
 * Checks what the program learns from and asks of the system: the language, texts about the
 * device, URL escaping and the opening of links. The language tests edit the process environment,
 * and link tests replace the launcher with a script, so both fixtures undo their changes to shared
 * state. For links, OpenURL starts the script, the script records its arguments in a file, and the
 * test waits for that file and compares it. Refused links are checked through the captured log
 * instead.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "platform/runtime/Log.h"
#include "tests/platform/store/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets locale variables for one test and puts the old ones back.
class LocaleEnvironment : public ::testing::Test {
protected:
    // All four are cleared before each test, since one left over from the machine could decide the
    // language.
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* name : kVariables) {
            // Only variables that were set are saved. Absence from the map later means the
            // variable has to be unset, which is not the same as setting it to an empty text.
            if (const char* value = std::getenv(name)) saved_[name] = value;
            unsetenv(name);
        }
    }
    void TearDown() override {
        // The override is held by Device and not by the fixture, so it would carry over into later
        // tests.
        Device::SetLanguageOverride(std::nullopt);
        for (const char* name : kVariables) {
            auto it = saved_.find(name);
            if (it == saved_.end()) {
                unsetenv(name);
            } else {
                setenv(name, it->second.c_str(), 1);
            }
        }
    }
    std::map<std::string, std::string> saved_;
};

TEST_F(LocaleEnvironment, LanguageFollowsTheLocaleVariables) {
    struct Case {
        const char* lang;
        const char* messages;
        SystemLanguage expected;
    };
    // The third row shows LC_MESSAGES winning over LANG. The plain C locale and a missing locale
    // both give Unknown.
    const Case cases[] = {
        {"ko_KR.UTF-8", nullptr, SystemLanguage::Korean},
        {"zh_TW.UTF-8", nullptr, SystemLanguage::ChineseTraditional},
        {"C.UTF-8", "fr_FR.UTF-8", SystemLanguage::French},
        {"C", nullptr, SystemLanguage::Unknown},
        {nullptr, nullptr, SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        // Each row sets or clears both variables; otherwise the fourth row would still see French
        // from the third.
        c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
        c.messages ? setenv("LC_MESSAGES", c.messages, 1) : unsetenv("LC_MESSAGES");
        EXPECT_EQ(Device::Language(), c.expected) << (c.lang ? c.lang : "(no LANG)");
    }
}

TEST_F(LocaleEnvironment, OverrideWinsUntilCleared) {
    setenv("LANG", "ko_KR.UTF-8", 1);
    Device::SetLanguageOverride(SystemLanguage::Japanese);
    EXPECT_EQ(Device::Language(), SystemLanguage::Japanese);
    Device::SetLanguageOverride(std::nullopt);
    EXPECT_EQ(Device::Language(), SystemLanguage::Korean);
}

TEST(Device, InformationTextsAreSingleTrimmedLines) {
    for (const std::string& text : {Device::Model(), Device::OperatingSystem(), Device::AppVersion(),
                                    Device::ProductName(), Device::AppIdentifier()}) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        EXPECT_NE(text.back(), ' ') << text;
    }
    EXPECT_EQ(Device::AppVersion(), BRINDLE_VERSION);
}

TEST(Device, EscapeURLPercentEscapesAllButUnreserved) {
    EXPECT_EQ(Device::EscapeURL("Brindle, Feedback."), "Brindle%2C%20Feedback.");
    EXPECT_EQ(Device::EscapeURL("a+b&c=d/e?f#g~_-"), "a%2Bb%26c%3Dd%2Fe%3Ff%23g~_-");
    // Escaping works on UTF-8 bytes, not characters: this one character takes three bytes and so
    // becomes three escapes.
    EXPECT_EQ(Device::EscapeURL("용"), "%EC%9A%A9");
    // A byte below 0x10 keeps its leading zero, since an escape has two hex digits.
    EXPECT_EQ(Device::EscapeURL("\n"), "%0A");
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fake launcher that writes its argument count and arguments to argv.txt beside itself.
class FakeLauncher : public ::testing::Test {
protected:
    void SetUp() override {
        script_ = dir_ / "launcher.sh";
        std::ofstream out(script_);
        // The first line written is the argument count, then comes each argument in brackets. The
        // text goes to a temporary name and is then renamed, so a waiting test cannot see a
        // half-written argv.txt.
        out << "#!/bin/sh\n"
               "out=\"$(dirname \"$0\")/argv.txt\"\n"
               "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$out.tmp\"\n"
               "mv \"$out.tmp\" \"$out\"\n";
        // The script must be complete and no longer open for writing before it is run; Linux
        // refuses to execute a file that is still open for writing.
        out.close();
        chmod(script_.c_str(), 0755);
        Device::SetUrlLauncher(script_.string());
    }
    void TearDown() override { Device::SetUrlLauncher(""); }

    // What the launcher recorded, waiting for it up to a few seconds.
    std::string WaitForArgv() {
        fs::path file = dir_ / "argv.txt";
        // At most 500 waits of 10 ms, about 5 seconds. If nothing appears, the text read is empty
        // and the caller's comparison fails instead of hanging.
        for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string text = ReadAll(file);
        // Removed so that the next wait cannot pick up the record of an earlier link.
        fs::remove(file);
        return text;
    }

    test::TempDir dir_;
    fs::path script_;
};

TEST_F(FakeLauncher, HostileURLIsOneArgumentAndRunsNothing) {
    fs::path canary = dir_ / "canary";
    // Each of the first four would create the canary file if a shell interpreted it: through $( ),
    // a closing single quote, a closing double quote, or backquotes. The last contains a plain
    // space, which would split it into two arguments.
    const std::string urls[] = {
        "https://example.com/?q=$(touch " + canary.string() + ")",
        "https://example.com/a';touch " + canary.string() + ";'",
        "http://example.com/\"; touch " + canary.string() + "; echo \"",
        "https://example.com/`touch " + canary.string() + "`&x=1|y>z",
        "mailto:someone@example.com?subject=Brindle%2C%20Feedback.&body=a b",
    };
    for (const auto& url : urls) {
        ASSERT_TRUE(Device::OpenURL(url)) << url;
        // A count of 1 and the URL unchanged between the brackets show that it arrived whole.
        EXPECT_EQ(WaitForArgv(), "1\n[" + url + "]\n") << url;
    }
    EXPECT_FALSE(fs::exists(canary));
}

TEST_F(FakeLauncher, OtherSchemesAreRefusedAndLogged) {
    // Besides other schemes, the list holds allowed schemes with nothing after them, a line break
    // inside a URL, and "xhttps", which merely contains an allowed scheme.
    const char* urls[] = {"file:///etc/passwd",
                          "javascript:alert(1)",
                          "JavaScript:alert(1)",
                          "data:text/html,x",
                          "",
                          "http://",
                          "mailto:",
                          "ftp://example.com",
                          "https://example.com/\nline",
                          "xhttps://example.com"};
    for (const char* url : urls) {
        // A new capture for each URL, so a message about an earlier one cannot satisfy the check.
        LogCapture log;
        Log::SetQuiet(true);
        EXPECT_FALSE(Device::OpenURL(url)) << url;
        Log::SetQuiet(false);
        std::string shown = url;
        // The log shows a line break as the four characters \x0a, so the expected text is changed
        // to match.
        if (auto nl = shown.find('\n'); nl != std::string::npos) shown.replace(nl, 1, "\\x0a");
        EXPECT_TRUE(log.Contains("'" + shown + "'")) << log.Text();
    }
    // The scheme is matched without regard to case, but the URL is handed on exactly as written.
    EXPECT_TRUE(Device::OpenURL("HTTPS://example.com/upper"));
    EXPECT_EQ(WaitForArgv(), "1\n[HTTPS://example.com/upper]\n");
}

TEST_F(FakeLauncher, MissingLauncherFailsNamingIt) {
    // Replaces the script set up by the fixture. OpenURL has to report the failed start itself,
    // since no record would ever be written.
    Device::SetUrlLauncher((dir_ / "no-such-launcher").string());
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_FALSE(Device::OpenURL("https://example.com"));
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("no-such-launcher")) << log.Text();
}

}  // namespace
}  // namespace engine
