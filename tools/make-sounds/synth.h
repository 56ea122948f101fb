// Building blocks of the bundled sounds: a sample buffer, struck partials, resonators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tesmira::sounds {

constexpr int kRate = 48000;

// Interleaved samples at kRate; full scale is 1.0 once Finish() has run.
class Buffer {
public:
    Buffer(int channels, double seconds);

    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / channels_; }
    const std::vector<double>& samples() const { return samples_; }

    // Adds a value at a place in the stereo image (-1 left, 0 centre, +1 right) with constant
    // power; a mono buffer takes it whole.
    void Add(std::size_t frame, double value, double pan);

    // Fades the last `fadeSeconds` to exact silence, then scales the peak to `peakDb` dBFS.
    void Finish(double fadeSeconds, double peakDb);

private:
    int channels_;
    std::vector<double> samples_;
};

// One mode of a struck body. It starts at full amplitude after the attack and decays
// exponentially; with a bloom it instead grows in slowly, as the upper modes of a gong do.
struct Partial {
    double freq;      // Hz
    double amp;       // relative
    double decay;     // s, time constant
    double pan = 0;   // -1 .. +1
    double bloom = 0; // s, time constant of the slow rise; 0 for none
};

// All partials of one strike start at `start` (s) and rise over `attack` (s) on a raised cosine.
void Strike(Buffer& out, double start, double attack, const std::vector<Partial>& partials,
            double gain = 1.0);

// Reproducible white noise in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next();

private:
    std::uint32_t state_;
};

// A burst of noise under a Hann window, `seconds` long.
std::vector<double> NoiseBurst(Noise& noise, double seconds);

// The ringing of a two-pole resonator at `freq` with decay time constant `decay` driven by
// `input`, `length` samples long, scaled to a peak of 1.
std::vector<double> Resonate(const std::vector<double>& input, double freq, double decay,
                             std::size_t length);

} // namespace tesmira::sounds
