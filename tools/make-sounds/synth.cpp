/*
 * Synthesises sounds in a buffer of doubles: Strike mixes in decaying sine partials through
 * Buffer::Add, while NoiseBurst and Resonate make noise and ringing tones as separate sample
 * lists. Levels are free during mixing, because Finish fades the end and scales the loudest sample
 * to a chosen peak, so it belongs after the last addition.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmira::sounds {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Rising half of a raised cosine: 0 at x = 0, 1 at x = 1.
double RaisedCosine(double x) {
    return x >= 1 ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

} // namespace

// The frame count is rounded before it is multiplied by the channels, so each channel gets the
// same number of samples.
Buffer::Buffer(int channels, double seconds)
    : channels_(channels),
      samples_(static_cast<std::size_t>(std::lround(seconds * kRate)) * channels, 0.0) {}

// Adds to what is there, so overlapping strikes mix. The frame is not checked and must be below
// frames().
void Buffer::Add(std::size_t frame, double value, double pan) {
    if (channels_ == 1) {
        samples_[frame] += value;
        return;
    }
    // Pan from -1 to 1 becomes an angle from 0 to a quarter turn, so the squares of the two gains
    // add up to 1. Pan 0 gives about 0.707 on each side, -1 the left alone.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    samples_[frame * 2] += value * std::cos(angle);
    samples_[frame * 2 + 1] += value * std::sin(angle);
}

void Buffer::Finish(double fadeSeconds, double peakDb) {
    const std::size_t count = frames();
    const auto fade = std::min(count, static_cast<std::size_t>(fadeSeconds * kRate));
    // Runs backwards from the end: with a fade of 4 frames the last gets 0 and those before it
    // 0.146, 0.5 and 0.854. Fading comes before the peak is measured, so the scaled result still
    // reaches peakDb.
    for (std::size_t i = 0; i < fade; ++i) {
        // The very last frame gets weight 0.
        const double weight = RaisedCosine(static_cast<double>(i) / fade);
        for (int c = 0; c < channels_; ++c) {
            samples_[(count - 1 - i) * channels_ + c] *= weight;
        }
    }
    double peak = 0;
    for (double s : samples_) {
        peak = std::max(peak, std::abs(s));
    }
    if (peak > 0) {
        // A peakDb of -20 gives a peak of 0.1. One factor for all samples keeps the balance
        // between the channels.
        const double scale = std::pow(10.0, peakDb / 20) / peak;
        for (double& s : samples_) {
            s *= scale;
        }
    }
}

// The attack must be above 0: at the first frame t is 0, and 0 / 0 would put a NaN into the
// buffer.
void Strike(Buffer& out, double start, double attack, const std::vector<Partial>& partials,
            double gain) {
    const auto first = static_cast<std::size_t>(std::lround(start * kRate));
    for (const Partial& p : partials) {
        for (std::size_t frame = first; frame < out.frames(); ++frame) {
            const double t = static_cast<double>(frame - first) / kRate;
            const double decay = std::exp(-t / p.decay);
            // The decay only falls, so the rest of this partial would be quieter still. With a
            // decay of 0.5 s this ends it after about 6.9 s.
            if (decay < 1e-6) {
                break;
            }
            const double rise = p.bloom > 0 ? 1 - std::exp(-t / p.bloom) : 1.0;
            const double envelope = gain * p.amp * RaisedCosine(t / attack) * rise * decay;
            out.Add(frame, envelope * std::sin(kTwoPi * p.freq * t), p.pan);
        }
    }
}

double Noise::Next() {
    // xorshift32: the same sequence on every machine, unlike the standard distributions.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // A 32-bit state divided by 2^31 lies between 0 and 2, which gives -1 up to just below 1. A
    // state of 0 would stay 0 for good, so the seed must not be 0.
    return state_ / 2147483648.0 - 1.0;
}

// Each sample advances the caller's generator, so the order and length of bursts decide what later
// ones sound like. The window starts at 0 and reaches 1 in the middle.
std::vector<double> NoiseBurst(Noise& noise, double seconds) {
    const auto length = static_cast<std::size_t>(seconds * kRate);
    std::vector<double> burst(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double window = 0.5 - 0.5 * std::cos(kTwoPi * i / length);
        burst[i] = window * noise.Next();
    }
    return burst;
}

std::vector<double> Resonate(const std::vector<double>& input, double freq, double decay,
                             std::size_t length) {
    // The two-pole filter's ringing shrinks by r per sample and so falls to 1/e after decay
    // seconds; decay must be above 0 to keep r below 1. A length beyond the input lets the tail
    // ring on with zeros fed in.
    const double r = std::exp(-1.0 / (decay * kRate));
    const double a1 = 2 * r * std::cos(kTwoPi * freq / kRate);
    const double a2 = r * r;
    std::vector<double> out(length);
    double y1 = 0, y2 = 0, peak = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double x = i < input.size() ? input[i] : 0.0;
        const double y = x + a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y;
        out[i] = y;
        peak = std::max(peak, std::abs(y));
    }
    if (peak > 0) {
        for (double& v : out) {
            v /= peak;
        }
    }
    return out;
}

} // namespace tesmira::sounds
