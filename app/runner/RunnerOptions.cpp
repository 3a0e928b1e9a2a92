/*
 * Turns the command line into a RunnerOptions, and builds the help text that describes the same
 * options. The parser walks the words once from left to right, filling the options as it goes, and
 * stops at the first bad word with a message in error, so after a false return the options may be
 * half filled. Words it does not know are offered to the game's hooks before they count as a
 * mistake or a scene. An option added to the parser needs its line in the usage text too, as
 * nothing ties the two together.
 */
#include "RunnerOptions.h"
#include "GameHooks.h"
#include "platform/runtime/FloatChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brindle_app {
namespace {

// The whole string must be the number: "2.5s" fails because parsing stops before the end. The
// isfinite test keeps out infinities and NaN, which a plain "s < 0" check would let through.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = engine::FloatFromChars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// A value too large for long long fails through ec instead of wrapping, and leading spaces or a
// plus sign are refused by from_chars.
bool ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool EndsWithPng(const std::string& f) {
    // Five characters is the least that leaves a name before the extension: "a.png" passes, ".png"
    // alone does not.
    if (f.size() < 5) return false;
    std::string ext = f.substr(f.size() - 4);
    // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes,
    // hence the cast to unsigned char.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

}  // namespace

std::string RunnerUsage(const GameInfo& game, const GameHooks& hooks) {
    std::string scenes;
    // Two scenes A and B read "A, else B", the order in which the run tries them.
    for (size_t i = 0; i < game.defaultScenes.size(); ++i) scenes += (i ? ", else " : "") + game.defaultScenes[i];
    return "usage: " + game.name +
           " [SCENE] [options]\n"
           "  SCENE                 a scene file below the asset root or a resources path (default: " +
           scenes +
           ")\n"
           "  --headless            no window; exactly 1/60 s per frame, as fast as possible\n"
           "  --until-seconds S     stop after S seconds of unscaled time\n"
           "  --screenshot T:FILE   save the frame at T seconds as PNG (repeatable)\n"
           "  --input FILE.json     play a pointer script\n"
           "  --seed N              seed the engine random generator\n"
           "  --data-dir DIR        keep settings and logs in DIR (headless default: a temporary folder)\n"
           "  --keep-data           keep a headless run's temporary data folder\n"
           "  --lang CODE           run in this language (ko, en, ja, ...); a language the saved record holds\n"
           "                        wins (a headless run without --data-dir starts without a record)\n"
           "  --size WxH            window (or headless frame) size in pixels\n"
           "  --fullscreen          start fullscreen (F11 or Alt+Enter toggles it; M mutes)\n" +
           hooks.OptionsUsage() +
           "  --summary             print the game's summary as one JSON line on stdout (at exit, and as the\n"
           "                        game tells)\n"
           "  --frame-stats         print at exit one JSON line of frame times (processor time per frame)\n"
           "  --version             the version and build\n"
           "  --help                this text\n"
           "exit codes: 0 normal end, 1 run failure (e.g. a screenshot not written), 2 usage error\n"
           "            (or no display for a window), 3 a scene, asset or input script that cannot be loaded\n"
           "assets: beside the program (" +
           (game.installedAssets.empty() ? std::string("none") : game.installedAssets) +
           " from its folder), else the folder BRINDLE_ASSETS names, else the build's own\n";
}

bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& o, std::string& error, GameHooks* hooks) {
    // Asking for help wins over every other word on the line, wrong ones included.
    for (const std::string& a : args) {
        // This also matches a word standing where another option's value belongs, as in "--input
        // --help".
        if (a == "--help" || a == "-h") {
            o.help = true;
            return true;
        }
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // i is captured by reference, so a step past the value moves this loop as well.
        auto value = [&](std::string& v) { return GameHooks::OptionValue(args, i, v, error); };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--keep-data") {
            o.keepData = true;
        } else if (a == "--summary") {
            o.summary = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--until-seconds") {
            double s = 0;
            if (!value(v)) return false;
            // Zero is allowed and differs from no limit, because the field is an optional: the run
            // then ends after its first frame.
            if (!ParseNumber(v, s) || s < 0)
                return error = "--until-seconds: '" + v + "' is not a number of seconds >= 0", false;
            o.untilSeconds = s;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            // Only the first colon splits, so the file name may hold more: "2.5:out/a:b.png" gives
            // 2.5 and "out/a:b.png". Whether the file can be written is checked later, when the
            // run starts.
            size_t colon = v.find(':');
            double t = 0;
            if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), t) || t < 0) {
                return error = "--screenshot: '" + v + "' is not T:FILE.png with T seconds >= 0", false;
            }
            std::string file = v.substr(colon + 1);
            if (!EndsWithPng(file)) return error = "--screenshot: '" + file + "' must be a .png file", false;
            o.screenshots.push_back({t, file});
        } else if (a == "--input") {
            if (!value(v)) return false;
            o.inputScript = v;
        } else if (a == "--seed") {
            long long n = 0;
            if (!value(v)) return false;
            // The range is tested on the wide type before the cast; 4294967296 is refused here,
            // where the cast would turn it into 0.
            if (!ParseInt(v, n) || n < 0 || n > 0xFFFFFFFFLL)
                return error = "--seed: '" + v + "' is not a whole number 0..4294967295", false;
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) return error = "--data-dir: the folder name is empty", false;
            o.dataDir = v;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            if (v.empty()) return error = "--lang: the language is empty", false;
            o.language = v;
        } else if (a == "--size") {
            if (!value(v)) return false;
            size_t x = v.find('x');
            long long w = 0, h = 0;
            // "1280x720" splits at index 4 into 1280 and 720; "1280x720x2" fails since "720x2" is
            // not a whole number.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 16 ||
                h < 16 || w > 16384 || h > 16384) {
                return error = "--size: '" + v + "' is not WxH with sides 16..16384", false;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            // Lets a window run prefer this size over the stored one.
            o.sizeGiven = true;
        } else if (GameHooks::Option own = hooks ? hooks->ParseOption(args, i, error) : GameHooks::Option::NotMine;
                   own != GameHooks::Option::NotMine) {
            if (own == GameHooks::Option::Bad) return false;
        } else if (a.size() > 1 && a[0] == '-') {
            return error = "unknown option " + a, false;
        } else if (a.empty()) {
            return error = "the scene name is empty", false;
        } else if (o.scene.empty()) {
            o.scene = a;
        } else {
            return error = "more than one scene given ('" + o.scene + "' and '" + a + "')", false;
        }
    }
    // Runs once all words are read, so the check does not depend on the order of the options.
    if (hooks && !hooks->CheckOptions(o, error)) return false;
    // Headless frames get their own default size, set only now because --headless and --size may
    // come in either order. sizeGiven stays false.
    if (o.headless && !o.sizeGiven) {
        o.width = 1920;
        o.height = 1080;
    }
    return true;
}

}  // namespace brindle_app
