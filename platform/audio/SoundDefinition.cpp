/*
 * Turns the JSON text of a sound definition into an EffectDefinition or a MusicDefinition whose
 * fields were checked, and throws AssetError at the first problem found. ParseSoundDefinition
 * wraps the document in an ObjectReader and "kind" selects ParseEffect or ParseMusic; each
 * instrument and track gets a reader of its own with a longer path. A reader remembers the keys
 * asked for through Get, so an object must be read completely before RejectUnknown compares it
 * with that record. Note texts pass through ParseNoteText, whose std::invalid_argument NotesOrFail
 * turns into an AssetError.
 */
#include "platform/audio/SoundDefinition.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/ResourcePath.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kMaxEffectLength = 30;
constexpr double kMaxMusicLength = 600;
// Synthesis costs one voice per sounding pitch: a few small fields could
// otherwise ask for minutes of work at load.
constexpr std::size_t kMaxChord = 8;
constexpr std::size_t kMaxTracks = 16;
// Limits the sum, over every pitch of every note, of held time plus release: a three-pitch chord
// sounding for 2 s counts as 6.
constexpr double kMaxVoiceSeconds = 1200;

// Formats a number for error messages by trimming the six decimals of std::to_string: 0.05 gives
// "0.050000" and then "0.05".
std::string Fmt(double v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    // The decimal point has stopped the loop above, so 30 keeps its own zero: "30.000000", "30.",
    // "30".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Reads the fields of one JSON object, naming the file and the field path in
// every error, and rejects fields nobody asked for.
class ObjectReader {
public:
    ObjectReader(const Json& object, std::string_view file, std::string path)
        : object_(object), file_(file), path_(std::move(path)) {
        if (!object_.is_object()) Fail(path_.empty() ? "" : path_, "must be an object");
    }

    // An empty field leaves out the field part, for problems that concern the whole file. Being
    // noreturn, it lets functions with a result end in a call to it.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        if (field.empty()) throw AssetError(std::string(file_) + ": " + what);
        throw AssetError(std::string(file_) + ": field '" + field + "': " + what);
    }

    // Key "duty" read under the path "instruments.lead" gives "instruments.lead.duty"; at the root
    // the key stands alone.
    std::string FieldPath(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }

    // Records the key as known even when it is absent. The pointer refers into the document and is
    // null only for a missing key; a JSON null comes back as a value and then fails the callers'
    // type checks.
    const Json* Get(std::string_view key) {
        seen_.insert(std::string(key));
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // Does not record the key, so a field found this way must still be read through Get before
    // RejectUnknown runs.
    bool Has(std::string_view key) const { return object_.contains(key); }

    // The fallback is returned without a range check, so it may lie outside lo..hi, as the 0 for
    // "beats" does.
    double Number(std::string_view key, double fallback, double lo, double hi) {
        const Json* v = Get(key);
        if (!v) return fallback;
        return CheckNumber(*v, FieldPath(key), lo, hi);
    }

    double RequiredNumber(std::string_view key, double lo, double hi) {
        if (!Has(key)) Fail(FieldPath(key), "is missing");
        return Number(key, 0, lo, hi);
    }

    bool Bool(std::string_view key, bool fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(FieldPath(key), "must be true or false");
        return v->get<bool>();
    }

    std::string String(std::string_view key) {
        const Json* v = Get(key);
        if (!v) Fail(FieldPath(key), "is missing");
        if (!v->is_string()) Fail(FieldPath(key), "must be a string");
        return v->get<std::string>();
    }

    // The result fits 0..4294967295. An unsigned value too large for int64 turns negative in the
    // conversion and is refused by the first comparison; a number written as 1.0 is not an integer
    // here.
    std::uint32_t Seed(std::string_view key) {
        const Json* v = Get(key);
        if (!v) return 1;
        if (!v->is_number_integer() || v->get<std::int64_t>() < 0 ||
            v->get<std::int64_t>() > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
            Fail(FieldPath(key), "must be a non-negative integer below 2^32");
        return std::uint32_t(v->get<std::int64_t>());
    }

    // Takes the value and its finished path instead of a key, so that array elements can be
    // checked too. Both bounds are inclusive.
    double CheckNumber(const Json& v, const std::string& field, double lo, double hi) const {
        if (!v.is_number()) Fail(field, "must be a number");
        double d = v.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi)
            Fail(field, "must be between " + Fmt(lo) + " and " + Fmt(hi) + " (got " + Fmt(d) + ")");
        return d;
    }

    // Call once every known field was read.
    void RejectUnknown() const {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (!seen_.count(it.key())) Fail(FieldPath(it.key()), "is not a known field");
        }
    }

    const std::string& Path() const { return path_; }
    std::string_view File() const { return file_; }

private:
    // Held by reference and by view: the JSON value and the file name must outlive the reader.
    const Json& object_;
    std::string_view file_;
    std::string path_;
    std::set<std::string> seen_;
};

Waveform ParseWave(ObjectReader& r) {
    std::string w = r.String("wave");
    if (w == "square") return Waveform::Square;
    if (w == "saw") return Waveform::Saw;
    if (w == "sine") return Waveform::Sine;
    if (w == "triangle") return Waveform::Triangle;
    if (w == "noise") return Waveform::Noise;
    r.Fail(r.FieldPath("wave"), "unknown wave '" + w + "' (square, saw, sine, triangle or noise)");
}

// Reads only the fields shared by effects and instruments. It leaves RejectUnknown to the caller,
// because the same object also holds fields that the caller has yet to read.
VoiceDefinition ParseVoice(ObjectReader& r) {
    VoiceDefinition v;
    v.wave = ParseWave(r);
    v.duty = float(r.Number("duty", 0.5, 0.05, 0.95));
    v.dutySweep = float(r.Number("dutySweep", 0, -10, 10));
    v.slide = float(r.Number("slide", 0, -1000, 1000));
    v.deltaSlide = float(r.Number("deltaSlide", 0, -10000, 10000));
    v.vibratoDepth = float(r.Number("vibratoDepth", 0, 0, 24));
    v.vibratoSpeed = float(r.Number("vibratoSpeed", 0, 0, 100));
    v.repeat = float(r.Number("repeat", 0, 0, 30));
    v.lowPass = float(r.Number("lowPass", 0, 0, 20000));
    v.lowPassSweep = float(r.Number("lowPassSweep", 0, -20, 20));
    v.resonance = float(r.Number("resonance", 0, 0, 0.9));
    v.highPass = float(r.Number("highPass", 0, 0, 20000));
    v.highPassSweep = float(r.Number("highPassSweep", 0, -20, 20));
    if (const Json* arp = r.Get("arpeggio")) {
        std::string field = r.FieldPath("arpeggio");
        if (!arp->is_array()) r.Fail(field, "must be a list of [time, semitones] pairs");
        for (std::size_t i = 0; i < arp->size(); ++i) {
            const Json& step = (*arp)[i];
            std::string at = field + "[" + std::to_string(i) + "]";
            if (!step.is_array() || step.size() != 2) r.Fail(at, "must be a [time, semitones] pair");
            ArpeggioStep s;
            s.time = float(r.CheckNumber(step[0], at + "[0]", 0, 30));
            s.semitones = float(r.CheckNumber(step[1], at + "[1]", -48, 48));
            // SynthVoice::PitchSemitones lets the last step reached in list order win, so the list
            // has to be in time order. Equal times are accepted, and the later entry then takes
            // effect.
            if (!v.arpeggio.empty() && s.time < v.arpeggio.back().time) r.Fail(at, "times must not decrease");
            v.arpeggio.push_back(s);
        }
    }
    return v;
}

EffectDefinition ParseEffect(ObjectReader& r) {
    EffectDefinition e;
    e.voice = ParseVoice(r);
    e.frequency = float(r.Number("frequency", 440, 10, 20000));
    e.attack = float(r.Number("attack", 0, 0, kMaxEffectLength));
    e.sustain = float(r.Number("sustain", 0.1, 0, kMaxEffectLength));
    e.punch = float(r.Number("punch", 0, 0, 1));
    e.decay = float(r.Number("decay", 0.1, 0, kMaxEffectLength));
    e.volume = float(r.Number("volume", 0.5, 0, 1));
    e.seed = r.Seed("seed");
    r.RejectUnknown();
    // Each part may reach 30 s alone, so the sum needs its own check: an attack of 20 with a decay
    // of 15 passes the field ranges and fails here.
    double length = e.Length();
    if (length <= 0) r.Fail("", "attack + sustain + decay must be more than 0 s");
    if (length > kMaxEffectLength)
        r.Fail("", "attack + sustain + decay must be at most 30 s (got " + Fmt(length) + ")");
    return e;
}

InstrumentDefinition ParseInstrument(ObjectReader& r) {
    InstrumentDefinition in;
    in.voice = ParseVoice(r);
    in.attack = float(r.Number("attack", 0.01, 0, 10));
    in.decay = float(r.Number("decay", 0.1, 0, 10));
    in.sustainLevel = float(r.Number("sustainLevel", 0.7, 0, 1));
    in.release = float(r.Number("release", 0.05, 0, 10));
    in.volume = float(r.Number("volume", 1, 0, 1));
    in.gate = float(r.Number("gate", 1, 0, 1));
    r.RejectUnknown();
    return in;
}

// The field is passed separately from the reader because a bad note in a pattern is reported under
// "patterns.<name>", not under the track that plays it.
std::vector<NoteEvent> NotesOrFail(ObjectReader& r, const std::string& field, std::string_view text, double step,
                                   int transpose) {
    try {
        return ParseNoteText(text, step, transpose);
    } catch (const std::invalid_argument& e) {
        r.Fail(field, e.what());
    }
}

// Moves the events behind those already present by shifting their start: with an offset of 4, a
// note at beat 1.5 lands on 5.5.
void Append(std::vector<NoteEvent>& notes, std::vector<NoteEvent> more, double offset) {
    for (auto& n : more) {
        n.beat += offset;
        notes.push_back(std::move(n));
    }
}

// The order of steps matters: instruments and patterns come before the tracks that name them, and
// length and cost are checked last because they need the final beat count and all notes.
MusicDefinition ParseMusic(ObjectReader& r) {
    MusicDefinition m;
    m.tempo = float(r.RequiredNumber("tempo", 20, 400));
    m.loop = r.Bool("loop", false);
    m.volume = float(r.Number("volume", 1, 0, 1));
    m.seed = r.Seed("seed");
    // Remembers whether the file gives a length, since the 0 read below is only a placeholder
    // until the tracks are known.
    bool explicitBeats = r.Has("beats");
    m.beats = r.Number("beats", 0, 0.25, 10000);

    const Json* instruments = r.Get("instruments");
    if (!instruments) r.Fail("instruments", "is missing");
    if (!instruments->is_object() || instruments->empty())
        r.Fail("instruments", "must be an object of named instruments");
    for (auto it = instruments->begin(); it != instruments->end(); ++it) {
        ObjectReader ir(it.value(), r.File(), "instruments." + it.key());
        m.instruments[it.key()] = ParseInstrument(ir);
    }

    // Patterns stay text here because step and transposition belong to the track and entry that
    // play them. A pattern that is never played is checked only for being a string.
    std::map<std::string, std::string> patterns;
    if (const Json* p = r.Get("patterns")) {
        if (!p->is_object()) r.Fail("patterns", "must be an object of named note texts");
        for (auto it = p->begin(); it != p->end(); ++it) {
            if (!it.value().is_string()) r.Fail("patterns." + it.key(), "must be a note text");
            patterns[it.key()] = it.value().get<std::string>();
        }
    }

    const Json* tracks = r.Get("tracks");
    if (!tracks) r.Fail("tracks", "is missing");
    if (!tracks->is_array() || tracks->empty()) r.Fail("tracks", "must be a non-empty list of tracks");
    if (tracks->size() > kMaxTracks) r.Fail("tracks", "at most " + std::to_string(kMaxTracks) + " tracks are mixed");
    double longest = 0;
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        ObjectReader tr((*tracks)[i], r.File(), "tracks[" + std::to_string(i) + "]");
        TrackDefinition t;
        t.instrument = tr.String("instrument");
        if (!m.instruments.count(t.instrument))
            tr.Fail(tr.FieldPath("instrument"), "names no instrument '" + t.instrument + "'");
        t.volume = float(tr.Number("volume", 1, 0, 1));
        double step = tr.Number("step", 1, 1.0 / 64, 64);
        bool hasNotes = tr.Has("notes"), hasPlay = tr.Has("play");
        // Equal flags mean that both fields or neither were given, and each case is refused.
        if (hasNotes == hasPlay) tr.Fail(tr.Path(), "needs either \"notes\" or \"play\"");
        if (hasNotes) {
            const Json* notes = tr.Get("notes");
            if (!notes->is_string()) tr.Fail(tr.FieldPath("notes"), "must be a note text");
            t.notes = NotesOrFail(tr, tr.FieldPath("notes"), notes->get<std::string>(), step, 0);
        } else {
            const Json* play = tr.Get("play");
            std::string field = tr.FieldPath("play");
            if (!play->is_array()) tr.Fail(field, "must be a list of pattern names");
            for (std::size_t k = 0; k < play->size(); ++k) {
                std::string at = field + "[" + std::to_string(k) + "]";
                if (!(*play)[k].is_string()) tr.Fail(at, "must be a pattern name");
                std::string entry = (*play)[k].get<std::string>();
                std::string name = entry;
                int transpose = 0;
                // "bass@-5" splits into the pattern "bass" and a shift of -5. The split is at the
                // first '@', so a pattern with '@' in its name cannot be reached.
                if (auto pos = entry.find('@'); pos != std::string::npos) {
                    name = entry.substr(0, pos);
                    std::string shift = entry.substr(pos + 1);
                    std::size_t used = 0;
                    try {
                        transpose = std::stoi(shift, &used);
                    } catch (const std::exception&) {
                        used = 0;
                    }
                    // std::stoi stops quietly at the first character it cannot use, so "5x" is
                    // caught by comparing used with the full length. An empty shift throws and
                    // arrives here with used at 0.
                    if (used == 0 || used != shift.size() || transpose < -48 || transpose > 48)
                        tr.Fail(at, "bad transposition '" + shift + "' (an integer from -48 to 48)");
                }
                auto pat = patterns.find(name);
                if (pat == patterns.end()) tr.Fail(at, "names no pattern '" + name + "'");
                // Beats() is evaluated before Append changes the list, so each pattern starts
                // where the previous one ended: two 4-beat patterns start at 0 and 4. Rests are
                // events too, so a closing rest keeps its time.
                Append(t.notes, NotesOrFail(tr, "patterns." + name, pat->second, step, transpose), t.Beats());
            }
        }
        tr.RejectUnknown();
        longest = std::max(longest, t.Beats());
        m.tracks.push_back(std::move(t));
    }
    r.RejectUnknown();
    // Reached when every track's text is empty; a track of rests alone has a length and passes.
    if (longest <= 0) r.Fail("tracks", "hold no notes");
    if (!explicitBeats) {
        m.beats = longest;
    } else if (m.beats + 1e-9 < longest) {
        r.Fail("beats", Fmt(m.beats) + " is shorter than the longest track (" + Fmt(longest) + " beats)");
    }
    // Needs the final beats from above. 1200 beats at tempo 120 make exactly 600 s and pass.
    if (m.Length() > kMaxMusicLength) r.Fail("", "music must be at most 600 s long (got " + Fmt(m.Length()) + ")");
    double voiceSeconds = 0;
    for (const TrackDefinition& t : m.tracks) {
        // Cannot throw, because the track loop has already refused unknown instrument names.
        const InstrumentDefinition& in = m.instruments.at(t.instrument);
        for (const NoteEvent& n : t.notes) {
            // Uses the same held time plus release that RenderMusic synthesizes per pitch. Three
            // pitches over 2 beats at tempo 120, with gate 0.5 and release 0.25, cost 3 * (1 * 0.5
            // + 0.25) = 2.25; rests have no pitches and cost nothing.
            voiceSeconds += double(n.pitches.size()) * (n.beats * 60.0 / double(m.tempo) * in.gate + in.release);
        }
    }
    if (voiceSeconds > kMaxVoiceSeconds) {
        r.Fail("", "the notes sound for " + Fmt(voiceSeconds) +
                       " voice-seconds in all (each pitch of a chord counts); at most " + Fmt(kMaxVoiceSeconds) +
                       " are synthesized");
    }
    return m;
}

}  // namespace

int NoteNumber(std::string_view name) {
    // Semitones above the C of the same octave, indexed from A; A and B are the highest because
    // octave numbers change at C.
    static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return -1;
    char letter = name[0];
    if (letter >= 'a' && letter <= 'g') letter = char(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = kSteps[letter - 'A'];
    std::size_t i = 1;
    // The semitone may leave 0..11 here and the sum below carries it over: B#3 is 48 + 12 = 60,
    // the same as C4. Only a 'b' after the letter is a flat, so "bb3" is B flat, 58.
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return -1;
    bool negative = false;
    if (name[i] == '-') {
        negative = true;
        ++i;
    }
    // Exactly one octave digit must end the name, so "C10" fails. The length test comes first and
    // keeps name[i] from being read past the end of "C-".
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
    int octave = name[i] - '0';
    if (negative) octave = -octave;
    // C-1 gives 0 and G9 gives 10 * 12 + 7 = 127, the two ends of the accepted range.
    int number = (octave + 1) * 12 + semitone;
    return (number < 0 || number > 127) ? -1 : number;
}

// Keeps a running beat that each token advances by its length: "C4:2 R E4" with step 1 gives
// events at 0, 2 and 3.
std::vector<NoteEvent> ParseNoteText(std::string_view text, double step, int transpose) {
    std::vector<NoteEvent> out;
    double beat = 0;
    std::size_t pos = 0, index = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '|'))
            ++pos;
        if (pos >= text.size()) break;
        std::size_t end = pos;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' && text[end] != '|')
            ++end;
        std::string_view token = text.substr(pos, end - pos);
        pos = end;
        // Counts from 1 and includes rests, but not bar marks, for the error text.
        ++index;
        auto bad = [&](const std::string& why) {
            throw std::invalid_argument("note " + std::to_string(index) + " '" + std::string(token) + "': " + why);
        };
        NoteEvent ev;
        ev.beat = beat;
        ev.beats = step;
        std::string_view head = token;
        if (auto colon = token.find(':'); colon != std::string_view::npos) {
            head = token.substr(0, colon);
            std::string len(token.substr(colon + 1));
            std::size_t used = 0;
            double beats = 0;
            try {
                beats = std::stod(len, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // std::stod also accepts "inf" and "nan", and no comparison catches a NaN, hence the
            // isfinite test. "1/2" fails because only its first character is used.
            if (used == 0 || used != len.size() || !std::isfinite(beats) || beats <= 0 || beats > 1000)
                bad("length must be a number of beats above 0");
            ev.beats = beats;
        }
        if (head != "R" && head != "-") {
            std::size_t start = 0;
            // The <= allows one more pass at the very end, so "C4+" and a bare ":2" yield an empty
            // name that NoteNumber refuses.
            while (start <= head.size()) {
                std::size_t plus = head.find('+', start);
                std::string_view name = head.substr(start, plus == std::string_view::npos ? head.npos : plus - start);
                int n = NoteNumber(name);
                if (n < 0) bad("not a note name (like C4, A#3, Eb5) or a rest (R)");
                n += transpose;
                // NoteNumber checked the written pitch only; G9 moved up by 1 would be 128.
                if (n < 0 || n > 127) bad("transposed out of range");
                ev.pitches.push_back(n);
                if (ev.pitches.size() > kMaxChord)
                    bad("a chord of more than " + std::to_string(kMaxChord) + " pitches");
                if (plus == std::string_view::npos) break;
                start = plus + 1;
            }
        }
        beat += ev.beats;
        // Rests are stored as well, since TrackDefinition::Beats takes the track's end from the
        // last event.
        out.push_back(std::move(ev));
    }
    return out;
}

SoundDefinition ParseSoundDefinition(std::string_view json, std::string_view file) {
    Json doc;
    try {
        doc = JsonText::Parse(json);
    } catch (const JsonTextError& e) {
        throw AssetError(std::string(file) + ": malformed JSON: " + e.what());
    }
    ObjectReader r(doc, file, "");
    // Reading "kind" through the same reader marks it as known, so the later RejectUnknown accepts
    // it.
    std::string kind = r.String("kind");
    if (kind == "effect") return ParseEffect(r);
    if (kind == "music") return ParseMusic(r);
    r.Fail("kind", "must be \"effect\" or \"music\" (got \"" + kind + "\")");
}

}  // namespace engine
