// Synthesises the game's six sound effects as 16-bit mono WAV files w1.wav ... w6.wav:
//   mkwaves <folder>
// Everything is computed from fixed numbers (the noise from a fixed seed), so every build
// writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// -6 dBFS: loud enough over a game's background, with headroom for the mixer.
constexpr double kPeak = 0.5;

using Samples = std::vector<double>;

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0);
}

double Time(std::size_t i) {
    return static_cast<double>(i) / kRate;
}

// A raised-cosine rise from 0 to 1 over `seconds`: no step at the start, so no click.
double Rise(double t, double seconds) {
    if (t >= seconds) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

// The same curve run backwards over the last `seconds`, so the file ends on silence.
void FadeOut(Samples& s, double seconds) {
    const double total = Time(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double left = total - Time(i + 1);
        s[i] *= Rise(std::max(left, 0.0), seconds);
    }
}

void Normalise(Samples& s, double peak) {
    double max = 0.0;
    for (double v : s) max = std::max(max, std::abs(v));
    if (max == 0.0) return;
    for (double& v : s) v *= peak / max;
}

// A struck mode: a sine at `freq` that starts at `start` with a short rise and dies away
// with time constant `tau`.
void AddPartial(Samples& s, double start, double freq, double amp, double tau, double rise) {
    const auto first = static_cast<std::size_t>(std::lround(start * kRate));
    for (std::size_t i = first; i < s.size(); ++i) {
        const double t = Time(i - first);
        s[i] += amp * Rise(t, rise) * std::exp(-t / tau) * std::sin(kTwoPi * freq * t);
    }
}

// Deterministic white noise in -1..1 (xorshift32).
class Noise {
public:
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_ = 0x2545F491u;
};

// A gentle one-pole low-pass: takes the edge off noise and buzz.
void LowPass(Samples& s, double cutoff) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
    double y = 0.0;
    for (double& v : s) {
        y += a * (v - y);
        v = y;
    }
}

// 1: lifting a piece. A soft bubble-like pop whose pitch glides upwards.
Samples Lift() {
    Samples s = Silence(0.110);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Time(i);
        const double freq = 340.0 * std::pow(880.0 / 340.0, std::min(t / 0.070, 1.0));
        phase += kTwoPi * freq / kRate;
        const double env = Rise(t, 0.006) * std::exp(-t / 0.040);
        s[i] = env * (std::sin(phase) + 0.18 * std::sin(2.0 * phase));
    }
    FadeOut(s, 0.020);
    return s;
}

// 2: putting a piece down. A short wooden knock: a few inharmonic modes, the higher ones
// dying faster, over a brief dull impact noise.
Samples PutDown() {
    Samples s = Silence(0.120);
    AddPartial(s, 0.0, 410.0, 1.00, 0.028, 0.0015);
    AddPartial(s, 0.0, 1003.0, 0.40, 0.013, 0.0015);
    AddPartial(s, 0.0, 1710.0, 0.18, 0.007, 0.0015);
    Samples knock = Silence(0.006);
    Noise noise;
    for (std::size_t i = 0; i < knock.size(); ++i) {
        const double t = Time(i);
        knock[i] = noise.Next() * Rise(t, 0.001) * std::exp(-t / 0.0015);
    }
    LowPass(knock, 2500.0);
    LowPass(knock, 2500.0);
    for (std::size_t i = 0; i < knock.size(); ++i) s[i] += 2.5 * knock[i];
    FadeOut(s, 0.030);
    return s;
}

// 3: one 22.5-degree turn step. It repeats quickly while turning, so it is tiny and high.
Samples TurnTick() {
    Samples s = Silence(0.025);
    AddPartial(s, 0.0, 2600.0, 1.0, 0.0045, 0.0008);
    AddPartial(s, 0.0, 3950.0, 0.30, 0.0025, 0.0008);
    FadeOut(s, 0.008);
    return s;
}

// 4: one cell moved. Even shorter than the turn tick and clearly lower, so a drag and a
// turn sound apart.
Samples MoveTick() {
    Samples s = Silence(0.020);
    AddPartial(s, 0.0, 1150.0, 1.0, 0.0040, 0.0008);
    AddPartial(s, 0.0, 1790.0, 0.25, 0.0025, 0.0008);
    FadeOut(s, 0.007);
    return s;
}

// 5: the figure is solved. A rising C major arpeggio on a bright mallet; the notes ring
// on into each other and the top one sings a little longer.
Samples Solved() {
    Samples s = Silence(1.0);
    struct Note {
        double start, freq, tau;
    };
    constexpr Note kNotes[] = {
        {0.000, 523.25, 0.30},
        {0.095, 659.26, 0.30},
        {0.190, 783.99, 0.30},
        {0.300, 1046.50, 0.45},
    };
    for (const Note& n : kNotes) {
        AddPartial(s, n.start, n.freq, 1.00, n.tau, 0.004);
        AddPartial(s, n.start, 2.0 * n.freq, 0.32, n.tau / 2.5, 0.004);
        AddPartial(s, n.start, 3.0 * n.freq, 0.12, n.tau / 4.0, 0.004);
        AddPartial(s, n.start, 4.0 * n.freq, 0.05, n.tau / 6.0, 0.004);
    }
    // A quiet sparkle an octave above the last note.
    AddPartial(s, 0.300, 2093.0, 0.10, 0.20, 0.010);
    FadeOut(s, 0.150);
    return s;
}

// 6: a put-down refused. A low, dull buzz that sags in pitch: two slightly detuned voices
// beat against each other, the harmonics rounded off so it grumbles instead of rasping.
Samples Refused() {
    Samples s = Silence(0.200);
    double phaseA = 0.0;
    double phaseB = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Time(i);
        const double freq = 118.0 - 22.0 * (t / 0.200);
        phaseA += kTwoPi * freq / kRate;
        phaseB += kTwoPi * freq * 1.035 / kRate;
        double v = 0.0;
        for (int k = 1; k <= 8; ++k) {
            const double amp = 1.0 / std::pow(static_cast<double>(k), 1.4);
            v += amp * (std::sin(k * phaseA) + 0.7 * std::sin(k * phaseB));
        }
        // a soft thump under the start gives the "no" some weight
        v += 1.2 * std::exp(-t / 0.025) * std::sin(kTwoPi * 70.0 * t);
        s[i] = v * Rise(t, 0.005) * std::exp(-t / 0.150);
    }
    LowPass(s, 900.0);
    FadeOut(s, 0.050);
    return s;
}

void Put16(std::string& out, unsigned v) {
    out.push_back(static_cast<char>(v & 0xFFu));
    out.push_back(static_cast<char>((v >> 8) & 0xFFu));
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFFu);
    Put16(out, v >> 16);
}

// The canonical 44-byte header (RIFF, "fmt " with PCM, "data"), little-endian throughout.
std::string WaveBytes(const Samples& s) {
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);  // bytes per second
    Put16(out, 2);          // bytes per frame
    Put16(out, 16);         // bits per sample
    out += "data";
    Put32(out, dataBytes);
    for (double v : s) {
        const long q = std::clamp(std::lround(v * 32767.0), -32768L, 32767L);
        Put16(out, static_cast<unsigned>(q) & 0xFFFFu);
    }
    return out;
}

// Silence after each effect. Qt's sound effect stops its stream when the last sample is
// handed over, before the sound server has played what it holds (some 50 to 110 ms): the
// silence is what gets cut, not the effect.
constexpr double kTailSeconds = 0.15;
constexpr double kLeadSeconds = 0.04;

bool WriteWave(const std::filesystem::path& path, Samples s) {
    Normalise(s, kPeak);
    s.insert(s.begin(), static_cast<std::size_t>(kLeadSeconds * kRate), 0.0);
    s.resize(s.size() + static_cast<std::size_t>(kTailSeconds * kRate), 0.0);
    const std::string bytes = WaveBytes(s);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkwaves <folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const Samples sounds[] = {Lift(), PutDown(), TurnTick(), MoveTick(), Solved(), Refused()};
    int number = 1;
    for (const Samples& s : sounds) {
        const std::filesystem::path path = folder / ("w" + std::to_string(number) + ".wav");
        if (!WriteWave(path, s)) {
            std::fprintf(stderr, "mkwaves: cannot write %s\n", path.string().c_str());
            return 1;
        }
        ++number;
    }
    return 0;
}
