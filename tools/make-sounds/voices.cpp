#include "voices.h"

#include <cmath>
#include <numbers>

namespace tesmira::sounds {

namespace {

// A large flat gong: dense inharmonic modes, the low ones beating, the upper ones swelling
// after the strike.
Buffer Gong() {
    const double f = 110.0;
    Buffer out(2, 5.0);
    Strike(out, 0.0, 0.012,
           {
               {f * 1.000, 1.00, 1.40, -0.3},        {f * 1.000 + 0.6, 0.60, 1.30, 0.3},
               {f * 1.520, 0.70, 1.20, 0.2},         {f * 2.030, 0.55, 1.05, -0.2},
               {f * 2.410, 0.50, 0.95, 0.35, 0.12},  {f * 2.880, 0.45, 0.85, -0.35, 0.20},
               {f * 3.370, 0.40, 0.75, 0.1, 0.30},   {f * 3.910, 0.35, 0.65, -0.1, 0.35},
               {f * 4.470, 0.50, 0.90, 0.4, 0.30},   {f * 5.140, 0.44, 0.85, -0.4, 0.35},
               {f * 5.860, 0.36, 0.80, 0.25, 0.40},  {f * 6.620, 0.28, 0.75, -0.25, 0.45},
               {f * 7.530, 0.24, 0.70, 0.0, 0.50},   {f * 8.610, 0.20, 0.65, 0.3, 0.50},
               {f * 9.740, 0.16, 0.60, -0.3, 0.50},  {f * 11.20, 0.12, 0.55, 0.15, 0.50},
               {f * 12.90, 0.10, 0.50, -0.15, 0.50}, {f * 14.80, 0.08, 0.45, 0.35, 0.50},
               {f * 17.10, 0.06, 0.40, -0.35, 0.50},
           });
    out.Finish(1.2, -3);
    return out;
}

// A bronze bell with the minor-third partials of a tuned bell; hum and tierce are split into
// close pairs as in a real casting.
Buffer Bell() {
    const double p = 293.66; // prime
    Buffer out(2, 4.5);
    Strike(out, 0.0, 0.003,
           {
               {p * 0.500, 0.45, 1.30, -0.3},
               {p * 0.500 + 0.8, 0.25, 1.20, 0.3},
               {p * 1.000, 0.55, 1.00, 0.1},
               {p * 1.183, 0.70, 0.90, -0.2},
               {p * 1.183 + 1.1, 0.35, 0.85, 0.4},
               {p * 1.506, 0.25, 0.70, 0.2},
               {p * 2.000, 1.00, 0.65, 0.0},
               {p * 2.514, 0.45, 0.45, -0.3},
               {p * 2.662, 0.35, 0.40, 0.3},
               {p * 3.170, 0.20, 0.30, -0.1},
               {p * 4.000, 0.12, 0.22, 0.1},
               {p * 5.330, 0.07, 0.15, 0.0},
               {p * 6.000, 0.10, 0.15, 0.2},
               {p * 6.900, 0.07, 0.12, -0.2},
               {p * 8.200, 0.05, 0.10, 0.3},
               {p * 9.800, 0.03, 0.08, -0.3},
           });
    out.Finish(0.8, -3);
    return out;
}

// A singing bowl struck with a soft mallet: each mode is a pair a little apart, so the tone
// beats slowly and wanders between the channels.
Buffer SingingBowl() {
    const double f = 220.0;
    Buffer out(2, 5.0);
    Strike(out, 0.0, 0.008,
           {
               {f * 1.00, 1.00, 1.50, -0.4},
               {f * 1.00 + 1.3, 0.80, 1.40, 0.4},
               {f * 2.71, 0.55, 1.10, 0.4},
               {f * 2.71 + 2.2, 0.45, 1.00, -0.4},
               {f * 5.02, 0.25, 0.60, -0.3},
               {f * 5.02 + 3.1, 0.20, 0.55, 0.3},
               {f * 8.00, 0.10, 0.35, 0.2},
               {f * 8.00 + 4.0, 0.08, 0.30, -0.2},
           });
    out.Finish(1.0, -3);
    return out;
}

// Wind chimes: metal rods of a pentatonic scale touched one after another, each ringing with
// the modes of a free bar.
Buffer Chimes() {
    struct Touch {
        double start, freq, gain, pan;
    };
    const Touch touches[] = {
        {0.00, 1318.5, 1.00, -0.5}, {0.17, 880.0, 0.80, 0.4},   {0.38, 1480.0, 0.70, -0.1},
        {0.59, 1108.7, 0.60, 0.6},  {0.93, 987.8, 0.45, -0.35}, {1.31, 1318.5, 0.30, 0.2},
    };
    Buffer out(2, 4.0);
    for (const Touch& t : touches) {
        Strike(out, t.start, 0.0015,
               {
                   {t.freq, 1.00, 0.90, t.pan},
                   {t.freq * 2.756, 0.30, 0.40, t.pan},
                   {t.freq * 5.404, 0.10, 0.18, t.pan},
               },
               t.gain);
    }
    out.Finish(0.8, -3);
    return out;
}

// Two knocks on a wood block, high then low: a short noise burst rings a few quickly damped
// body modes, with a little of the bare burst on top.
Buffer WoodBlock() {
    struct Knock {
        double start, low, gain;
    };
    const Knock knocks[] = {{0.0, 820.0, 1.0}, {0.26, 610.0, 0.9}};
    const double ratios[] = {1.0, 2.35, 3.78};
    const double amps[] = {1.0, 0.45, 0.2};
    const double decays[] = {0.045, 0.025, 0.015};

    Noise noise(0x5eed1234u);
    Buffer out(1, 1.5);
    const auto length = static_cast<std::size_t>(0.4 * kRate);
    for (const Knock& k : knocks) {
        const std::vector<double> burst = NoiseBurst(noise, 0.001);
        std::vector<double> knock(length, 0.0);
        for (int m = 0; m < 3; ++m) {
            const std::vector<double> mode = Resonate(burst, k.low * ratios[m], decays[m], length);
            for (std::size_t i = 0; i < length; ++i) {
                knock[i] += amps[m] * mode[i];
            }
        }
        const std::vector<double> click = Resonate(burst, 3000.0, 0.004, length);
        const auto first = static_cast<std::size_t>(std::lround(k.start * kRate));
        for (std::size_t i = 0; i < length && first + i < out.frames(); ++i) {
            out.Add(first + i, k.gain * (knock[i] + 0.25 * click[i]), 0);
        }
    }
    out.Finish(0.3, -3);
    return out;
}

// Two soft beeps: a nearly pure tone eased in and out.
Buffer SoftBeep() {
    const double starts[] = {0.0, 0.45};
    const double f = 880.0;
    const double attack = 0.025, hold = 0.18, release = 0.12;
    Buffer out(1, 1.5);
    for (double start : starts) {
        const auto first = static_cast<std::size_t>(std::lround(start * kRate));
        const auto length = static_cast<std::size_t>((hold + release) * kRate);
        for (std::size_t i = 0; i <= length; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double envelope = 1.0;
            if (t < attack) {
                envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
            } else if (t > hold) {
                envelope = 0.5 + 0.5 * std::cos(std::numbers::pi * (t - hold) / release);
            }
            envelope *= std::exp(-t / 0.6);
            const double w = 2 * std::numbers::pi * f * t;
            out.Add(first + i,
                    envelope * (std::sin(w) + 0.12 * std::sin(2 * w) + 0.04 * std::sin(3 * w)), 0);
        }
    }
    // A steady tone sounds louder than a struck one of the same peak.
    out.Finish(0.3, -6);
    return out;
}

} // namespace

std::vector<Sound> AllSounds() {
    std::vector<Sound> sounds;
    sounds.push_back({"Гонг.wav", Gong()});
    sounds.push_back({"Колокол.wav", Bell()});
    sounds.push_back({"Поющая чаша.wav", SingingBowl()});
    sounds.push_back({"Колокольчики.wav", Chimes()});
    sounds.push_back({"Деревянная коробочка.wav", WoodBlock()});
    sounds.push_back({"Мягкий сигнал.wav", SoftBeep()});
    return sounds;
}

} // namespace tesmira::sounds
