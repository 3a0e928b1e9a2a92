/*
 * Checks how text becomes sound data at three levels: a note name to a number, a note string to
 * timed notes, and a JSON definition to an effect or a piece of music. The levels build on each
 * other, so a bad note inside a definition comes back as the note message with the JSON field put
 * in front of it. Note text fails with std::invalid_argument, while a definition fails with
 * AssetError. The malformed definitions form one table in which each row gives the text and a
 * piece of the message it must produce.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/audio/SoundDefinition.h"
#include "platform/core/ResourcePath.h"

namespace engine {
namespace {

// One name and the number it must give; -1 stands for text that is not a playable note.
struct NoteCase {
    const char* name;
    int number;
};

// The number is 12 * (octave + 1) plus the step above C, so C4 is 12 * 5 = 60 and A4 is 60 + 9 =
// 69. The accidental is applied after the octave, which makes Cb4 the same 59 as B3. Results
// outside 0 to 127 are refused: G9 is 120 + 7 = 127 and passes, G#9 would be 128. Letter case does
// not matter, but an octave is required and nothing may follow it.
TEST(NoteNumber, ReadsScientificPitchNames) {
    const NoteCase cases[] = {
        {"C4", 60}, {"A4", 69},   {"A#3", 58}, {"Bb3", 58}, {"Eb5", 75}, {"B3", 59},  {"Cb4", 59},
        {"C-1", 0}, {"G9", 127},  {"c4", 60},  {"H4", -1},  {"C", -1},   {"C10", -1}, {"A#", -1},
        {"", -1},   {"Cb-1", -1}, {"G#9", -1}, {"C4x", -1}, {"R", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(NoteNumber(c.name), c.number) << c.name;
}

// Each note starts where the one before it ends. C4 has no length and takes the step of 1, E4 runs
// from 1 to 1.5, the rest from 1.5 to 3, the chord from 3 to 5, the dash is a rest of one step at
// 5, and A3 starts at 6. The bar line takes no time and yields no note.
TEST(NoteText, PlacesNotesChordsAndRestsOnBeats) {
    auto notes = ParseNoteText("C4 E4:0.5 | R:1.5 C4+E4+G4:2 - A3", 1.0, 0);
    // An assertion rather than an expectation, because the loop indexes two arrays of six entries
    // by the size of this result.
    ASSERT_EQ(notes.size(), 6u);
    const double beats[] = {0, 1, 1.5, 3, 5, 6};
    const double lengths[] = {1, 0.5, 1.5, 2, 1, 1};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, beats[i]) << i;
        EXPECT_DOUBLE_EQ(notes[i].beats, lengths[i]) << i;
    }
    EXPECT_EQ(notes[0].pitches, std::vector<int>{60});
    // A rest stays in the list as a note without pitches, so it can hold its place in time.
    EXPECT_TRUE(notes[2].pitches.empty());
    EXPECT_EQ(notes[3].pitches, (std::vector<int>{60, 64, 67}));
    EXPECT_TRUE(notes[4].pitches.empty());
}

// The step of 0.5 is the length of notes that give none, so D4 starts at beat 0.5, while the
// explicit 1 on E4 wins over it. Transposing by -12 lowers C4 from 60 to 48.
TEST(NoteText, StepAndTransposeApply) {
    auto notes = ParseNoteText("C4 D4 E4:1", 0.5, -12);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].pitches, std::vector<int>{48});
    EXPECT_DOUBLE_EQ(notes[1].beat, 0.5);
    EXPECT_DOUBLE_EQ(notes[2].beats, 1.0);
}

// The message counts notes from 1 and quotes the token as written, length and all. A length must
// be above zero and be a number to its last character, so 2.5z is refused, and a plus sign must
// have a pitch after it.
TEST(NoteText, BadTokensAreNamed) {
    const struct {
        const char* text;
        const char* expect;
    } cases[] = {
        {"C4 H4", "note 2 'H4'"}, {"C4:0", "note 1 'C4:0'"},  {"C4:x", "note 1 'C4:x'"},
        {"C4+", "note 1 'C4+'"},  {"G9:1 C4:2.5z", "note 2"},
    };
    for (const auto& c : cases) {
        try {
            ParseNoteText(c.text, 1.0);
            // Adds a failure without leaving the loop, so the remaining texts are still tried.
            ADD_FAILURE() << c.text << " parsed";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
    // G9 is valid by itself at 127; moved up by one it would be 128. The range therefore has to
    // hold after transposition too, and the note is refused, not clamped.
    EXPECT_THROW(ParseNoteText("G9", 1.0, 1), std::invalid_argument);
}

TEST(SoundDefinition, ReadsAnEffect) {
    auto def = ParseSoundDefinition(R"({"kind": "effect", "wave": "square", "duty": 0.25, "frequency": 880,
        "attack": 0.01, "sustain": 0.05, "punch": 0.4, "decay": 0.2, "volume": 0.7, "seed": 9,
        "slide": -12, "arpeggio": [[0.05, 7]], "lowPass": 3000, "resonance": 0.3})",
                                    "fx.json");
    // std::get throws if the definition holds the other alternative, so a wrong kind fails the
    // test here.
    const auto& e = std::get<EffectDefinition>(def);
    EXPECT_EQ(e.voice.wave, Waveform::Square);
    EXPECT_FLOAT_EQ(e.voice.duty, 0.25f);
    EXPECT_FLOAT_EQ(e.frequency, 880);
    // The length is attack, sustain and decay together: 0.01 + 0.05 + 0.2 = 0.26 s. Punch changes
    // the level and adds no time.
    EXPECT_NEAR(e.Length(), 0.26, 1e-6);
    EXPECT_EQ(e.seed, 9u);
    ASSERT_EQ(e.voice.arpeggio.size(), 1u);
    // An arpeggio entry is a pair with the time first and the semitones second.
    EXPECT_FLOAT_EQ(e.voice.arpeggio[0].semitones, 7);
}

// The riff is four notes of half a beat, 2 beats in all, and is played twice, which matches the
// single 4-beat bass note. No total is given, so the 4 beats come from the tracks, and at 120
// beats a minute they last 4 * 60 / 120 = 2 s.
TEST(SoundDefinition, ReadsMusicWithPatternsAndTransposition) {
    auto def = ParseSoundDefinition(R"({"kind": "music", "tempo": 120, "loop": true,
        "instruments": {"lead": {"wave": "square", "release": 0.1}, "bass": {"wave": "triangle"}},
        "patterns": {"riff": "C4 E4 G4 R"},
        "tracks": [{"instrument": "lead", "step": 0.5, "play": ["riff", "riff@2"]},
                   {"instrument": "bass", "notes": "C2:4"}]})",
                                    "song.json");
    const auto& m = std::get<MusicDefinition>(def);
    EXPECT_TRUE(m.loop);
    EXPECT_DOUBLE_EQ(m.beats, 4);
    EXPECT_DOUBLE_EQ(m.Length(), 2.0);
    // Two plays of four entries; the rest at the end of the riff counts as one.
    ASSERT_EQ(m.tracks[0].notes.size(), 8u);
    EXPECT_DOUBLE_EQ(m.tracks[0].notes[4].beat, 2.0);
    // Entry 4 opens the second play, where the suffix @2 raises C4 from 60 to 62.
    EXPECT_EQ(m.tracks[0].notes[4].pitches, std::vector<int>{62});
    EXPECT_FLOAT_EQ(m.instruments.at("lead").release, 0.1f);
}

struct BadCase {
    const char* json;
    const char* field;  // what the message must name
};

class MalformedDefinition : public ::testing::TestWithParam<BadCase> {};

// The JSON is passed in directly, and the path serves to name the source in the message. Both the
// path and the expected text must appear, since a message without either would not lead an author
// to the mistake.
TEST_P(MalformedDefinition, NamesTheFileAndTheField) {
    try {
        ParseSoundDefinition(GetParam().json, "sounds/broken.json");
        FAIL() << "parsed: " << GetParam().json;
    } catch (const AssetError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("sounds/broken.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find(GetParam().field), std::string::npos) << msg;
    }
}

// Limits are passed on purpose by small margins where possible: nine pitches against 8, seventeen
// tracks against 16. The voice-seconds row stays within both, yet 200 beats at 20 a minute last
// 600 s, and 4 tracks of 8 pitches make 32 * 600 = 19200. Sustain and decay of 20 s each are
// caught by their sum of 40 s against 30. Arpeggio times must rise, so 0.1 after 0.2 is refused at
// entry 1. Misspelled keys are errors, not ignored.
INSTANTIATE_TEST_SUITE_P(
    Fields, MalformedDefinition,
    ::testing::Values(
        BadCase{R"({"kind": "effect", "wave": "square",)", "malformed JSON"},
        BadCase{R"({"kind": "effect", "wave": "square", "frequency": 1e400})", "1e400"},
        BadCase{R"({"kind": "music", "tempo": 120, "instruments": {"a": {"wave": "sine"}},
                    "tracks": [{"instrument": "a", "notes": "C4+D4+E4+F4+G4+A4+B4+C5+D5"}]})",
                "field 'tracks[0].notes': note 1 'C4+D4+E4+F4+G4+A4+B4+C5+D5': a chord of more than 8 pitches"},
        BadCase{R"({"kind": "music", "tempo": 120, "instruments": {"a": {"wave": "sine"}}, "tracks": [
                    {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"},
                    {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"},
                    {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"},
                    {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"},
                    {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"},
                    {"instrument": "a", "notes": "C4"}, {"instrument": "a", "notes": "C4"}]})",
                "field 'tracks': at most 16 tracks"},
        // A small file asking for long synthesis: 4 tracks of 8-pitch chords held for 600 s.
        BadCase{R"({"kind": "music", "tempo": 20, "instruments": {"a": {"wave": "sine"}}, "tracks": [
                    {"instrument": "a", "notes": "C4+D4+E4+F4+G4+A4+B4+C5:200"}, {"instrument": "a", "notes": "C3+D3+E3+F3+G3+A3+B3+C4:200"},
                    {"instrument": "a", "notes": "C2+D2+E2+F2+G2+A2+B2+C3:200"}, {"instrument": "a", "notes": "C5+D5+E5+F5+G5+A5+B5+C6:200"}]})",
                "voice-seconds"},
        BadCase{R"([1, 2])", "must be an object"}, BadCase{R"({"wave": "square"})", "field 'kind': is missing"},
        BadCase{R"({"kind": "tune"})", "field 'kind'"}, BadCase{R"({"kind": "effect"})", "field 'wave': is missing"},
        BadCase{R"({"kind": "effect", "wave": "sqare"})", "field 'wave': unknown wave 'sqare'"},
        BadCase{R"({"kind": "effect", "wave": "square", "duty": 1.5})", "field 'duty': must be between 0.05 and 0.95"},
        BadCase{R"({"kind": "effect", "wave": "square", "volume": "loud"})", "field 'volume': must be a number"},
        BadCase{R"({"kind": "effect", "wave": "square", "dutty": 0.5})", "field 'dutty': is not a known field"},
        BadCase{R"({"kind": "effect", "wave": "square", "sustain": 0, "decay": 0})", "more than 0 s"},
        BadCase{R"({"kind": "effect", "wave": "square", "sustain": 20, "decay": 20})", "at most 30 s"},
        BadCase{R"({"kind": "effect", "wave": "square", "seed": -3})", "field 'seed'"},
        BadCase{R"({"kind": "effect", "wave": "square", "arpeggio": [[0.2, 3], [0.1, 5]]})", "field 'arpeggio[1]'"},
        BadCase{R"({"kind": "effect", "wave": "square", "arpeggio": [[0.2]]})", "field 'arpeggio[0]'"},
        BadCase{R"({"kind": "music", "instruments": {}, "tracks": []})", "field 'tempo': is missing"},
        BadCase{R"({"kind": "music", "tempo": 120, "tracks": []})", "field 'instruments': is missing"},
        BadCase{
            R"({"kind": "music", "tempo": 120, "instruments": {"a": {"wave": "sine", "atack": 1}}, "tracks": [{"instrument": "a", "notes": "C4"}]})",
            "field 'instruments.a.atack'"},
        BadCase{R"({)"
                "\"kind\": \"music\", \"tempo\": 120, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, \"tracks\": "
                "[{\"instrument\": \"b\", \"notes\": \"C4\"}]}",
                "field 'tracks[0].instrument': names no instrument 'b'"},
        BadCase{"{"
                "\"kind\": \"music\", \"tempo\": 120, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, \"tracks\": "
                "[{\"instrument\": \"a\", \"notes\": \"C4 X9\"}]}",
                "field 'tracks[0].notes': note 2 'X9'"},
        BadCase{"{"
                "\"kind\": \"music\", \"tempo\": 120, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, \"tracks\": "
                "[{\"instrument\": \"a\", \"play\": [\"verse\"]}]}",
                "field 'tracks[0].play[0]': names no pattern 'verse'"},
        BadCase{"{"
                "\"kind\": \"music\", \"tempo\": 120, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, \"patterns\": "
                "{\"p\": \"C4\"}, \"tracks\": [{\"instrument\": \"a\", \"play\": [\"p@up\"]}]}",
                "field 'tracks[0].play[0]': bad transposition"},
        BadCase{"{"
                "\"kind\": \"music\", \"tempo\": 120, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, \"patterns\": "
                "{\"p\": \"C4 Q\"}, \"tracks\": [{\"instrument\": \"a\", \"play\": [\"p\"]}]}",
                "field 'patterns.p': note 2 'Q'"},
        BadCase{"{"
                "\"kind\": \"music\", \"tempo\": 120, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, \"tracks\": "
                "[{\"instrument\": \"a\"}]}",
                "field 'tracks[0]': needs either"},
        BadCase{"{"
                "\"kind\": \"music\", \"tempo\": 120, \"beats\": 2, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, "
                "\"tracks\": [{\"instrument\": \"a\", \"notes\": \"C4:4\"}]}",
                "field 'beats'"},
        BadCase{"{"
                "\"kind\": \"music\", \"tempo\": 120, \"instruments\": {\"a\": {\"wave\": \"sine\"}}, \"tracks\": "
                "[{\"instrument\": \"a\", \"notes\": \"R R\"}], \"lop\": true}",
                "field 'lop'"}));

}  // namespace
}  // namespace engine
