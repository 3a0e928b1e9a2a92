/*
 * Checks animation clips from single curve values up to whole scene files. The first tests
 * evaluate curves and parse clip JSON in memory, going through tables of inputs with the value or
 * error each must give. The SceneFiles tests write a scene to a temporary folder, load it into a
 * World and look at the components it made. The last test moves the resource root, which the whole
 * process shares, to a folder of unreadable files and has to put it back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AnimFixtures.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

using namespace engine;

namespace {

struct InterpCase {
    CurveInterpolation interp;
    float t;
    float expected;
};

TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsOutside) {
    // Keys (0, 0), (1, 10), (2, 0).
    Keyframe a, b, c;
    // Whatever is not set here stays 0, which makes a the key (0, 0) and c the key (2, 0).
    b.time = 1;
    b.value[0] = 10;
    c.time = 2;
    // Before the first key and after the last the curve holds their values, so -1 and 5 both give
    // 0. Constant changes at the key itself: 0.99 still gives 0, 1.0 gives 10. Smooth follows 10 *
    // (3t^2 - 2t^3) up to the peak: at 0.25 that is 10 * (0.1875 - 0.03125) = 1.5625.
    const InterpCase cases[] = {
        {CurveInterpolation::Linear, 0.5f, 5},
        {CurveInterpolation::Linear, 1.5f, 5},
        {CurveInterpolation::Linear, -1, 0},
        {CurveInterpolation::Linear, 5, 0},
        {CurveInterpolation::Constant, 0.99f, 0},
        {CurveInterpolation::Constant, 1.0f, 10},
        {CurveInterpolation::Constant, 1.99f, 10},
        {CurveInterpolation::Smooth, 1.0f, 10},
        // Flat tangents at both ends and at the peak (neighbours equal): a smoothstep.
        {CurveInterpolation::Smooth, 0.5f, 5},
        {CurveInterpolation::Smooth, 0.25f, 1.5625f},
    };
    for (const InterpCase& k : cases) {
        // The 1 is the curve's width, one number for each key, so the result is read from index 0.
        AnimationCurve curve({a, b, c}, 1, k.interp);
        EXPECT_NEAR(curve.Evaluate(k.t)[0], k.expected, 1e-5f)
            << "interpolation " << static_cast<int>(k.interp) << " at " << k.t;
    }
}

struct BadClip {
    const char* json;
    const char* message;  // part of the error
};

TEST(AnimationClipFile, ErrorsNameTheFileAndTheField) {
    // Each text holds little more than the field at fault, so fields left out are not what the
    // error is about. Misspelt fields are refused instead of ignored. Key times may not go back,
    // as 1 then 0.5 does, and a length of 0.5 is too short for an event at 1. Scale takes a single
    // number or an array, but one curve cannot mix the two.
    const BadClip cases[] = {
        {R"([1])", "top level: expected an object"},
        {R"({"lenght": 1})", "top level: unknown field \"lenght\""},
        {R"({"wrapMode": "forever"})", "wrapMode: expected once, loop, pingPong or clampForever"},
        {R"({"curves": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})",
         "curves[0].property: unknown property \"wobble\""},
        {R"({"curves": [{"property": "alpha"}]})", "curves[0].keys: expected a non-empty array"},
        {R"({"curves": [{"property": "alpha", "keys": [{"time": 0, "value": "x"}]}]})",
         "curves[0].keys[0].value: expected a number"},
        {R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": [1]}]}]})",
         "curves[0].keys[0].value: expected an array of 2 to 3 numbers"},
        {R"({"curves": [{"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": [1, 2]}]}]})",
         "curves[0].keys[1].value: every key of a curve needs the same form"},
        {R"({"curves": [{"property": "alpha", "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]})",
         "curves[0].keys[1].time: keys must be in time order"},
        {R"({"curves": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]})",
         "curves[0].keys[0].value: expected true or false"},
        {R"({"curves": [{"property": "color", "keys": [{"time": 0, "value": "red"}]}]})",
         "curves[0].keys[0].value: expected \"#RRGGBB\""},
        {R"({"curves": [{"property": "alpha", "interpolation": "cubic", "keys": [{"time": 0, "value": 1}]}]})",
         "curves[0].interpolation: expected linear, constant or smooth"},
        {R"({"events": [{"time": 0.5}]})", "events[0].function: expected the name of an operation"},
        {R"({"events": [{"time": -1, "function": "F"}]})", "events[0].time: must not be negative"},
        {R"({"events": [{"time": 1, "function": "F", "arg": [1]}]})", "events[0].arg: expected a string"},
        {R"({"length": 0.5, "events": [{"time": 1, "function": "F"}]})", "length: shorter than its last key or event"},
    };
    for (const BadClip& c : cases) {
        try {
            // The clip is already parsed JSON, so the path given here is only what the error can
            // call it. No such file has to exist.
            AnimationClip::FromJson(Json::parse(c.json), "clips/Broken.json", "Broken");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            // The message has to hold both parts: which clip it is, and the place in it with the
            // reason.
            std::string msg = e.what();
            EXPECT_NE(msg.find("animation clip 'clips/Broken.json'"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
        }
    }
}

TEST(AnimationClipFile, LoadsByResourcesPathWithDefaults) {
    AnimationClipPtr clip = AnimationClip::Load("clips/examples/PopIn");
    // Both loads give the same pointer, so whoever asks for this path shares one clip.
    EXPECT_EQ(clip, AnimationClip::Load("clips/examples/PopIn")) << "cached";
    EXPECT_EQ(clip->Name(), "PopIn");
    EXPECT_EQ(clip->Path(), "clips/examples/PopIn");
    EXPECT_EQ(clip->Length(), 0.5f);
    ASSERT_EQ(clip->Curves().size(), 3u);
    EXPECT_EQ(clip->Curves()[1].path, "Icon");
    ASSERT_EQ(clip->Events().size(), 1u);
    // std::get throws when the variant holds another type, so this checks that the argument is a
    // string as well as what it says.
    EXPECT_EQ(std::get<std::string>(clip->Events()[0].arg), "ActivateDone");

    AnimationClipPtr blink = AnimationClip::Load("clips/examples/Blink");
    EXPECT_EQ(blink->GetWrapMode(), WrapMode::Loop);
    EXPECT_EQ(blink->Curves()[0].curve.Width(), 4);

    // Length defaults to the last key or event.
    auto inferred =
        AnimationClip::FromJson(Json::parse(R"({"events": [{"time": 0.75, "function": "F", "arg": 3}]})"), "x", "X");
    EXPECT_EQ(inferred->Length(), 0.75f);
    // A number in the JSON arrives as an int, not as text.
    EXPECT_EQ(std::get<int>(inferred->Events()[0].arg), 3);

    try {
        AnimationClip::Load("clips/examples/Missing");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("clips/examples/Missing"), std::string::npos) << e.what();
    }
}

// Gives each test a World and a scene folder of its own. The process id in the folder's name keeps
// test programs running at the same time out of each other's files.
struct SceneFiles : ::testing::Test {
    World world;
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("anim_scenes-" + std::to_string(::getpid()));
    // Runs after failed tests too. A test that wrote nothing has no folder, and remove_all accepts
    // that.
    ~SceneFiles() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir);
        auto file = dir / (name + ".json");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned. Writing the same name again replaces the file.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(SceneFiles, ClipControllerAndSpriteFieldsAreGivenByPath) {
    // Both play flags are false, so neither the animation nor the particles are asked to start
    // with the scene.
    auto file = Write("ok", R"({"objects": [{"id": 1, "name": "Hero", "components": [
        {"type": "Animation", "clip": "clips/examples/PopIn", "clips": ["clips/examples/Blink"], "playAutomatically": false},
        {"type": "Animator", "controller": "clips/examples/ButtonStates"},
        {"type": "ParticleSystem", "bursts": [{"time": 0, "count": 5}], "playOnAwake": false}]}]})");
    world.LoadSceneNow(file.string());
    SceneObject* hero = world.Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* anim = hero->GetComponent<Animation>();
    // The clip in "clip" and the one in "clips" are counted together, and the default is the one
    // from "clip".
    EXPECT_EQ(anim->ClipCount(), 2);
    EXPECT_NE(anim->State("Blink"), nullptr);
    EXPECT_EQ(anim->DefaultState()->Name(), "PopIn");
    auto* animator = hero->GetComponent<Animator>();
    // The animator is in its first state right after loading, with no Rebind call and no frame
    // stepped here.
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    // at(0) throws if the list came out empty, where [0] would read past its end.
    EXPECT_EQ(hero->GetComponent<ParticleSystem>()->bursts.at(0).count, 5);

    // Written back as the same paths.
    Json dump = world.Dump(*hero);
    std::string text = dump.dump();
    // The quotes are part of the search, so the path has to be a whole JSON string and not a piece
    // of a longer one.
    EXPECT_NE(text.find("\"clips/examples/PopIn\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"clips/examples/ButtonStates\""), std::string::npos) << text;

    // Copies share the clips and get their own states.
    SceneObject* copy = world.Instantiate(*hero);
    EXPECT_EQ(copy->GetComponent<Animation>()->GetClip("PopIn"), anim->GetClip("PopIn"));
}

TEST_F(SceneFiles, BadClipPathNamesSceneObjectFieldAndClip) {
    // The first path in the list is good and the second is not, so the error has to point at [1]
    // and not just at the field.
    auto file = Write("bad", R"({"objects": [{"id": 1, "name": "Hero", "components": [
        {"type": "Animation", "clips": ["clips/examples/PopIn", "clips/examples/Nowhere"]}]}]})");
    try {
        world.LoadSceneNow(file.string());
        ADD_FAILURE();
    } catch (const std::exception& e) {
        std::string msg = e.what();
        for (const char* part : {"bad.json", "Hero", "clips", "[1]", "clips/examples/Nowhere"}) {
            EXPECT_NE(msg.find(part), std::string::npos) << part << " missing in: " << msg;
        }
    }
}

// A clip or controller field holds null for none; anything else than a path
// that loads fails naming the object, the field and what is wrong.
TEST_F(SceneFiles, ClipAndControllerFieldsTakeNullOrALoadablePath) {
    // component is the JSON of one component, set into a scene below. mustSay is the reason the
    // error has to give beside the object and the field.
    struct Case {
        const char* component;
        const char* field;
        const char* mustSay;
    };
    const Case cases[] = {
        {R"({"type": "Animation", "clip": 42})", "clip", "expected a clip's resources path (\"clips/Name\"), got 42"},
        {R"({"type": "Animation", "clip": "clips/examples/Nowhere"})", "clip", "clips/examples/Nowhere"},
        {R"({"type": "Animator", "controller": true})", "controller",
         "expected an animator controller's resources path (\"animators/Name\"), got true"},
        {R"({"type": "Animator", "controller": "clips/examples/Nowhere"})", "controller", "clips/examples/Nowhere"},
    };
    for (const Case& c : cases) {
        // The case's JSON goes inside the components array. The closing text then ends that array,
        // the object, the list of objects and the scene, in this order.
        auto file = Write("badfield", std::string(R"({"objects": [{"id": 1, "name": "Hero", "components": [)") +
                                          c.component + "]}]}");
        // A new World for each case, so nothing left by a failed load can affect the next one or
        // the fixture's world.
        World w;
        try {
            w.LoadSceneNow(file.string());
            ADD_FAILURE() << c.component << " loaded";
        } catch (const std::exception& e) {
            std::string msg = e.what();
            for (const char* part : {"Hero", c.field, c.mustSay}) {
                EXPECT_NE(msg.find(part), std::string::npos) << part << " missing in: " << msg;
            }
        }
    }
    auto none = Write("nofield", R"({"objects": [{"id": 1, "name": "Hero", "components": [
        {"type": "Animation", "clip": null, "playAutomatically": false}, {"type": "Animator", "controller": null}]}]})");
    world.LoadSceneNow(none.string());
    // A null clip adds no entry, so the count is 0 and not 1 with an empty clip in it.
    EXPECT_EQ(world.Find("Hero")->GetComponent<Animation>()->ClipCount(), 0);
    EXPECT_FALSE(world.Find("Hero")->GetComponent<Animator>()->controller);
}

// Text the library rejects (a number out of range, nesting too deep) is a load
// error naming the file and the place, for clips and animator controllers alike.
TEST(AnimationFiles, UnreadableTextIsALoadErrorWithThePlace) {
    // The root is kept before it is changed, because later tests in this process find their clips
    // through it.
    auto saved = ResourcePath::Root();
    auto root = std::filesystem::temp_directory_path() / ("brindle_clipjson_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "clips");
    ResourcePath::SetRoot(root);
    struct Case {
        const char* name;
        std::string text;
        const char* mustSay;
    };
    const Case cases[] = {
        {"Overflow", "{\n  \"length\": 1e400}", "line 2"},
        {"Deep", std::string(300, '[') + std::string(300, ']'), "nested deeper than"},
    };
    for (const Case& c : cases) {
        std::ofstream(root / "clips" / (std::string(c.name) + ".json")) << c.text;
        // The same file is loaded once as a clip and once as a controller. Neither gets far enough
        // to look at fields, so both have to report the same place.
        for (bool controller : {false, true}) {
            std::string path = std::string("clips/") + c.name;
            try {
                if (controller) AnimatorController::Load(path);
                else AnimationClip::Load(path);
                ADD_FAILURE() << path << " loaded";
            } catch (const AssetError& e) {
                std::string m = e.what();
                EXPECT_NE(m.find(c.name + std::string(".json")), std::string::npos) << m;
                EXPECT_NE(m.find(c.mustSay), std::string::npos) << m;
            }
        }
    }
    // The root goes back before the folder is deleted, so it does not point at a folder that is
    // gone.
    ResourcePath::SetRoot(saved);
    std::filesystem::remove_all(root);
}

}  // namespace
