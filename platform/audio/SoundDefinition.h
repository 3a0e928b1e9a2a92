#pragma once
// Sound definition files: JSON descriptions of effects and music that are
// synthesized into clips when they load (assets/sounds/<name>.json).
//
// Every file is one object with "kind": "effect" or "kind": "music". Unknown
// fields are errors, so a typo never goes unnoticed. Times are in seconds,
// frequencies in Hz, pitch changes in semitones.
//
// Voice fields (shared by effects and music instruments):
//   "wave"          "square" | "saw" | "sine" | "triangle" | "noise"   (required)
//   "duty"          square duty cycle, 0.05..0.95 (default 0.5)
//   "dutySweep"     duty change per second (default 0)
//   "slide"         pitch slide in semitones per second (default 0)
//   "deltaSlide"    change of the slide in semitones per second² (default 0)
//   "vibratoDepth"  semitones (default 0), "vibratoSpeed" Hz (default 0)
//   "arpeggio"      [[time, semitones], ...]: from each time on, the pitch is
//                   offset by that many semitones (times ascending)
//   "repeat"        restarts slide and arpeggio every this many seconds (0: off)
//   "lowPass"       low-pass cutoff in Hz (0: off), "lowPassSweep" octaves per
//                   second, "resonance" 0..0.9
//   "highPass"      high-pass cutoff in Hz (0: off), "highPassSweep" octaves/s
// Noise picks a new value every half period of the pitch: high pitches hiss,
// low ones rumble. It is seeded, so a definition always renders the same.
//
// An effect: voice fields plus
//   "frequency"  base pitch in Hz (default 440)
//   "attack"     rise from silence to full level
//   "sustain"    time held after the attack
//   "punch"      0..1: the level falls from 1 to 1 - punch during the sustain
//   "decay"      fall to silence after the sustain
//   "volume"     peak level 0..1 (default 0.5)
//   "seed"       noise seed, a non-negative integer (default 1)
// Its length is attack + sustain + decay (more than 0, at most 30 s).
//
// Music: a little sequencer rendered into one buffer.
//   "tempo"        beats per minute (required, 20..400)
//   "loop"         true: note tails that run past the end wrap around to the
//                  start, so the clip loops without a seam (default false)
//   "volume"       master gain 0..1 (default 1); the mix is limited softly
//                  above 0.8 instead of clipping, then brought down to peak
//                  at -3 dBFS when it is louder
//   "beats"        length in beats (default: the longest track)
//   "seed"         noise seed (default 1)
//   "instruments"  { "name": { voice fields, "attack", "decay", "sustainLevel"
//                  0..1, "release", "volume" 0..1, "gate" 0..1 (the part of
//                  each note held before release, default 1) } }
//   "patterns"     { "name": "<notes>" } shared note texts
//   "tracks"       [ { "instrument": "name", "volume": 0..1 (default 1),
//                      "step": default note length in beats (default 1),
//                      "notes": "<notes>"  or  "play": ["pattern", "pattern@-5", ...] } ]
//                  ("@n" transposes a pattern by n semitones)
// A loop lasts beats × 60 / tempo seconds; a piece played once lasts that or,
// when a note rings on past it, until the last release has ended (at silence).
// Note text: tokens separated by spaces; "|" may mark bars and is ignored.
//   C4, A#3, Eb5   a note (scientific pitch: A4 = 440 Hz, C4 = middle C)
//   C4+E4+G4       notes sounding together
//   R or -         a rest
//   ":beats"       after a token sets its length (default: the track's step)
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class Waveform { Square, Saw, Sine, Triangle, Noise };

struct ArpeggioStep {
    float time = 0;
    float semitones = 0;
};

struct VoiceDefinition {
    Waveform wave = Waveform::Square;
    float duty = 0.5f;
    float dutySweep = 0;
    float slide = 0;
    float deltaSlide = 0;
    float vibratoDepth = 0;
    float vibratoSpeed = 0;
    std::vector<ArpeggioStep> arpeggio;
    float repeat = 0;
    float lowPass = 0;
    float lowPassSweep = 0;
    float resonance = 0;
    float highPass = 0;
    float highPassSweep = 0;
};

struct EffectDefinition {
    VoiceDefinition voice;
    float frequency = 440;
    float attack = 0;
    float sustain = 0.1f;
    float punch = 0;
    float decay = 0.1f;
    float volume = 0.5f;
    std::uint32_t seed = 1;

    double Length() const { return double(attack) + double(sustain) + double(decay); }
};

struct InstrumentDefinition {
    VoiceDefinition voice;
    float attack = 0.01f;
    float decay = 0.1f;
    float sustainLevel = 0.7f;
    float release = 0.05f;
    float volume = 1;
    float gate = 1;
};

// One note or chord of a track; a rest is a note without pitches.
struct NoteEvent {
    double beat = 0;           // start, in beats from the track's start
    double beats = 1;          // length in beats
    std::vector<int> pitches;  // MIDI note numbers (C4 = 60, A4 = 69)
};

struct TrackDefinition {
    std::string instrument;
    float volume = 1;
    std::vector<NoteEvent> notes;

    double Beats() const { return notes.empty() ? 0.0 : notes.back().beat + notes.back().beats; }
};

struct MusicDefinition {
    float tempo = 120;
    bool loop = false;
    float volume = 1;
    double beats = 0;
    std::uint32_t seed = 1;
    std::map<std::string, InstrumentDefinition> instruments;
    std::vector<TrackDefinition> tracks;

    double Length() const { return beats * 60.0 / double(tempo); }
};

using SoundDefinition = std::variant<EffectDefinition, MusicDefinition>;

// Parses a definition; `file` names the source in errors. Throws AssetError
// naming the file and the field ("sounds/coin.json: field 'duty': ...").
SoundDefinition ParseSoundDefinition(std::string_view json, std::string_view file);

// "C4" -> 60, "A#3" -> 58, "Eb5" -> 75; -1 when the text is not a note name.
int NoteNumber(std::string_view name);
// Parses note text into events from beat 0; throws std::invalid_argument
// naming the bad token.
std::vector<NoteEvent> ParseNoteText(std::string_view text, double step, int transpose = 0);

}  // namespace engine
