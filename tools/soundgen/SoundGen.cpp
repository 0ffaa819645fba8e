// soundgen: renders a sound recipe (text, see assets/sound/README.md) into a 16-bit mono 44.1 kHz WAV file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Expands a recipe into a flat list of notes, then sums them all into one buffer of doubles. Parse
// reads the text line by line through Parser, and main passes each resulting Note to Render, which
// draws samples from Osc and adds them from the note's start onward. Echo, the fold for looping
// sounds, the soft limit and the 16-bit encoding then run over the whole mix in that order.
// Failures travel as exceptions to main, which prints them and returns 1. Noise is seeded by the
// order of notes, so a recipe renders the same way each time.
constexpr int kRate = 44100;

// Inherits the constructors so a message can be thrown directly; main catches it as
// std::exception, together with the errors std::stod and std::stoi throw.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One sound after parsing: times in seconds, pitches in Hz, det in cents. Zero in to, cut, hp or
// det switches that stage off in Render.
struct Note {
    std::string wave;  // sine, square, saw, triangle, noise
    double start = 0, dur = 0, freq = 440, to = 0;
    double a = 0.005, d = 0.05, s = 1, r = 0.05;
    double vol = 0.5, cut = 0, hp = 0, duty = 0.5, det = 0;
    uint32_t seed = 1;
};

// An echoDelay of 0 disables the echo; wrap makes tails past the end fold back onto the start.
struct Recipe {
    double length = 1, gain = 1, bpm = 120;
    bool wrap = false;
    double echoDelay = 0, echoFeedback = 0, echoMix = 0;
    std::vector<Note> notes;
};

// A leading digit or dot means plain Hz; otherwise a letter, any accidentals and an octave give a
// semitone number in which A4 is 69. F#4 is 12 * 5 + 5 + 1 = 66, three semitones below A4, so
// about 370 Hz.
double NoteFreq(const std::string& t) {
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}};
    if (t.empty()) throw Error("empty pitch");
    if (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.') return std::stod(t);
    auto it = base.find(t[0]);
    if (it == base.end()) throw Error("bad pitch '" + t + "'");
    int semis = it->second;
    size_t i = 1;
    for (; i < t.size() && (t[i] == '#' || t[i] == 'b'); ++i) semis += t[i] == '#' ? 1 : -1;
    if (i >= t.size()) throw Error("pitch without octave '" + t + "'");
    int octave = std::stoi(t.substr(i));
    int midi = 12 * (octave + 1) + semis;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Parser {
    Recipe rec;
    // A trailing 'b' means beats, converted with the tempo known at this moment: "2b" is 1 s at
    // 120 bpm. A bpm line therefore affects only the lines after it.
    double Time(const std::string& t) const {
        if (!t.empty() && t.back() == 'b') return std::stod(t.substr(0, t.size() - 1)) * 60.0 / rec.bpm;
        return std::stod(t);
    }
    // Reads key=value words from index from onward into n; a repeated key overwrites the earlier
    // value. The a, d and r values accept beats, and to accepts a note name or Hz.
    void Options(Note& n, const std::vector<std::string>& words, size_t from) {
        for (size_t i = from; i < words.size(); ++i) {
            const std::string& w = words[i];
            size_t eq = w.find('=');
            if (eq == std::string::npos) throw Error("expected key=value, got '" + w + "'");
            std::string k = w.substr(0, eq), v = w.substr(eq + 1);
            if (k == "to")
                n.to = NoteFreq(v);
            else if (k == "a")
                n.a = Time(v);
            else if (k == "d")
                n.d = Time(v);
            else if (k == "s")
                n.s = std::stod(v);
            else if (k == "r")
                n.r = Time(v);
            else if (k == "vol")
                n.vol = std::stod(v);
            else if (k == "cut")
                n.cut = std::stod(v);
            else if (k == "hp")
                n.hp = std::stod(v);
            else if (k == "duty")
                n.duty = std::stod(v);
            else if (k == "det")
                n.det = std::stod(v);
            else
                throw Error("unknown option '" + k + "'");
        }
    }
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    // '#' starts a comment at the start of a line or after a blank ("F#4" is a note).
    size_t cut = line.size();
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            cut = i;
            break;
        }
    std::istringstream in(line.substr(0, cut));
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

Recipe Parse(std::istream& in) {
    Parser p;
    // An open repeat: its notes are held here until 'end' copies them out, and blocks is a stack
    // so repeats can nest.
    struct Block {
        int count;
        double step;
        std::vector<Note> notes;
    };
    std::vector<Block> blocks;
    uint32_t seed = 1;
    // Sends a note to the innermost open repeat, or to the recipe when none is open. Each pass
    // takes a new seed, so copies of a noise note made by a repeat differ from each other.
    auto emit = [&](Note n) {
        n.seed = seed++;
        if (blocks.empty())
            p.rec.notes.push_back(n);
        else
            blocks.back().notes.push_back(n);
    };
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        try {
            auto w = Words(line);
            if (w.empty()) continue;
            const std::string& c = w[0];
            // n counts the command word too, hence n - 1 in the message.
            auto need = [&](size_t n) {
                if (w.size() < n) throw Error("'" + c + "' needs " + std::to_string(n - 1) + " values");
            };
            if (c == "length")
                need(2), p.rec.length = p.Time(w[1]);
            else if (c == "gain")
                need(2), p.rec.gain = std::stod(w[1]);
            else if (c == "bpm")
                need(2), p.rec.bpm = std::stod(w[1]);
            else if (c == "wrap")
                p.rec.wrap = true;
            else if (c == "echo") {
                need(4);
                p.rec.echoDelay = p.Time(w[1]);
                p.rec.echoFeedback = std::stod(w[2]);
                p.rec.echoMix = std::stod(w[3]);
            } else if (c == "tone" || c == "noise") {
                Note n;
                size_t at = 1;
                if (c == "tone")
                    need(5), n.wave = w[at++];
                else
                    need(3), n.wave = "noise";
                n.start = p.Time(w[at++]);
                n.dur = p.Time(w[at++]);
                if (c == "tone") n.freq = NoteFreq(w[at++]);
                p.Options(n, w, at);
                emit(n);
            } else if (c == "seq") {
                // seq WAVE START STEP DUR NOTES... [opts]; "-" rests, "C4+E4" plays a chord.
                need(6);
                double start = p.Time(w[2]), step = p.Time(w[3]), dur = p.Time(w[4]);
                // Notes end at the first word containing '=', and everything from there on is read
                // as options.
                size_t optAt = 5;
                while (optAt < w.size() && w[optAt].find('=') == std::string::npos) ++optAt;
                Note proto;
                proto.wave = w[1];
                proto.dur = dur;
                p.Options(proto, w, optAt);
                for (size_t i = 5; i < optAt; ++i) {
                    std::stringstream chord(w[i]);
                    for (std::string pitch; std::getline(chord, pitch, '+');) {
                        if (pitch == "-") continue;
                        Note n = proto;
                        // Position in the list sets the time, so a rest still uses up its step and
                        // all pitches of a chord start together. With start 0 and step 0.25 the
                        // third word begins at 0.5 s.
                        n.start = start + step * static_cast<double>(i - 5);
                        n.freq = NoteFreq(pitch);
                        // In a sequence, to is relative to A4 so every note glides by the same
                        // interval: to=880 makes each one rise an octave.
                        if (proto.to > 0) n.to = proto.to * n.freq / 440.0;
                        emit(n);
                    }
                }
            } else if (c == "repeat") {
                need(3);
                blocks.push_back({std::stoi(w[1]), p.Time(w[2]), {}});
            } else if (c == "end") {
                if (blocks.empty()) throw Error("'end' without 'repeat'");
                // The block is copied and popped before its notes are emitted, so that emit
                // reaches the enclosing repeat or the recipe. With count 3 and step 0.5, a note at
                // 0.1 lands at 0.1, 0.6 and 1.1.
                Block b = blocks.back();
                blocks.pop_back();
                for (int i = 0; i < b.count; ++i)
                    for (Note n : b.notes) {
                        n.start += b.step * i;
                        emit(n);
                    }
            } else {
                throw Error("unknown command '" + c + "'");
            }
        } catch (const std::exception& e) {
            // Adds the line number to any failure in this line, including number conversion
            // errors.
            throw Error("line " + std::to_string(lineNo) + ": " + e.what());
        }
    }
    if (!blocks.empty()) throw Error("'repeat' without 'end'");
    // Written as a negated comparison so that NaN is rejected as well.
    if (!(p.rec.length > 0) || p.rec.length > 60) throw Error("length must be within (0, 60] seconds");
    return p.rec;
}

// Returns one sample in -1..1 from the fractional part of phase. Noise ignores phase and advances
// rng instead: its top 24 bits divided by 2^23 give 0 to just under 2, then shifted down by 1.
// Wave names are checked here, not while parsing.
double Osc(const std::string& wave, double phase, double duty, uint32_t& rng) {
    double f = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2 * std::numbers::pi * f);
    if (wave == "square") return f < duty ? 1 : -1;
    if (wave == "saw") return 2 * f - 1;
    if (wave == "triangle") return 4 * std::abs(f - 0.5) - 1;
    if (wave == "noise") {
        rng = rng * 1664525u + 1013904223u;
        return static_cast<double>(rng >> 8) / (1u << 23) - 1;
    }
    throw Error("unknown wave '" + wave + "'");
}

// Adds one note into out, running past dur by the release time r. A negative start is moved to 0,
// and samples beyond the buffer are dropped.
void Render(const Note& n, std::vector<double>& out) {
    size_t first = static_cast<size_t>(std::max(0.0, n.start) * kRate);
    size_t count = static_cast<size_t>((n.dur + n.r) * kRate);
    double phase = 0, phase2 = 0, lp = 0, hpPrev = 0, hpOut = 0;
    uint32_t rng = n.seed * 2654435761u;
    // One-pole filter coefficients; a low-pass factor of 1 lets the signal through unchanged.
    double lpK = n.cut > 0 ? 1 - std::exp(-2 * std::numbers::pi * n.cut / kRate) : 1;
    double hpK = n.hp > 0 ? std::exp(-2 * std::numbers::pi * n.hp / kRate) : 0;
    double ratio = n.det != 0 ? std::pow(2.0, n.det / 1200) : 1;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Rises to 1 over a, falls to s over d, then holds. A zero a or d skips its branch, so
        // neither is ever a divisor.
        double env;
        if (t < n.a)
            env = t / n.a;
        else if (t < n.a + n.d)
            env = 1 - (1 - n.s) * (t - n.a) / n.d;
        else
            env = n.s;
        // The release scales whatever level the envelope has, down to 0 over r; the floor of 1e-4
        // prevents division by zero.
        if (t > n.dur) env *= std::max(0.0, 1 - (t - n.dur) / std::max(n.r, 1e-4));
        double freq = n.freq;
        // Glides by equal ratios and holds the target after dur: from 220 to 880 Hz, the halfway
        // point is 440.
        if (n.to > 0 && n.dur > 0) freq = n.freq * std::pow(n.to / n.freq, std::min(1.0, t / n.dur));
        // Phase is accumulated rather than computed from t, which keeps the wave continuous while
        // the pitch changes.
        phase += freq / kRate;
        double v = Osc(n.wave, phase, n.duty, rng);
        if (n.det != 0) {
            phase2 += freq * ratio / kRate;
            v = 0.5 * (v + Osc(n.wave, phase2, n.duty, rng));
        }
        lp += lpK * (v - lp);
        v = lp;
        if (n.hp > 0) {
            hpOut = hpK * (hpOut + v - hpPrev);
            hpPrev = v;
            v = hpOut;
        }
        size_t at = first + i;
        if (at >= out.size()) break;
        out[at] += v * env * n.vol;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen recipe.txt out.wav\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw Error("cannot read the recipe");
        Recipe rec = Parse(in);
        size_t frames = static_cast<size_t>(rec.length * kRate);
        // Looping sounds render a second length so tails past the end fold back onto the start.
        std::vector<double> mix(rec.wrap ? frames * 2 : frames + kRate * 2, 0.0);
        for (const Note& n : rec.notes) Render(n, mix);
        if (rec.echoDelay > 0) {
            size_t delay = static_cast<size_t>(rec.echoDelay * kRate);
            // Echoes build up apart from the dry mix. Going forward, each sample reuses the wet
            // value one delay earlier, so with feedback 0.5 the repeats have 0.5, 0.25, 0.125 of
            // the level before echoMix. This precedes the fold so echo tails wrap too.
            std::vector<double> wet(mix.size(), 0.0);
            for (size_t i = delay; i < mix.size(); ++i)
                wet[i] = (mix[i - delay] + wet[i - delay]) * rec.echoFeedback;
            for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * rec.echoMix;
        }
        if (rec.wrap)
            for (size_t i = frames; i < mix.size(); ++i) mix[i - frames] += mix[i];
        std::string data;
        data.reserve(frames * 2);
        for (size_t i = 0; i < frames; ++i) {
            double v = std::tanh(mix[i] * rec.gain);  // soft limit, never clips
            if (!rec.wrap) {
                // Covers the last 220 or so frames; looping sounds skip it because their end must
                // join their start.
                double tail = static_cast<double>(frames - i) / (0.005 * kRate);  // 5 ms fade-out
                if (tail < 1) v *= tail;
            }
            // tanh keeps v within -1..1, so scaling by 32000 stays inside the int16_t range. The
            // low byte is stored first, as WAV requires.
            auto s = static_cast<int16_t>(std::lround(v * 32000));
            data.push_back(static_cast<char>(s & 0xff));
            data.push_back(static_cast<char>((s >> 8) & 0xff));
        }
        std::ofstream out(argv[2], std::ios::binary);
        auto put32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i) & 0xff));
        };
        auto put16 = [&](uint16_t v) {
            out.put(static_cast<char>(v & 0xff));
            out.put(static_cast<char>(v >> 8));
        };
        out << "RIFF";
        // The RIFF size leaves out its own first 8 bytes: 36 remaining header bytes plus the
        // samples.
        put32(static_cast<uint32_t>(36 + data.size()));
        out << "WAVEfmt ";
        put32(16);
        // Format 1 is PCM, followed by one channel, the sample rate, bytes per second, bytes per
        // frame and bits per sample.
        put16(1);
        put16(1);
        put32(kRate);
        put32(kRate * 2);
        put16(2);
        put16(16);
        out << "data";
        put32(static_cast<uint32_t>(data.size()));
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Stream errors persist, so this one check also catches a failed open.
        if (!out) throw Error("cannot write the output");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
