// What the null sink played, recorded from its monitor (mono, 16 bit, 44.1 kHz) by parec from
// construction to Stop, for system tests run under scripts/desktop-parts --audio.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <limits>

namespace tesmira {

class MonitorRecording {
public:
    // Returns once parec delivers samples; Now() counts from then.
    MonitorRecording();
    ~MonitorRecording();

    qint64 Now() const { return clock_.elapsed(); }
    // Ends the recording (parec writes out what it holds on SIGINT).
    void Stop();
    // Seconds between fromMs and toMs in 20 ms blocks whose RMS exceeds `threshold` of full
    // scale (the null sink records silence as zeros).
    double LoudSeconds(double threshold, qint64 fromMs = 0,
                       qint64 toMs = std::numeric_limits<qint64>::max() / 441) const;
    // One character per 20 ms block: '#' loud, '.' quiet; for a failing test's message.
    QString Timeline(double threshold) const;

private:
    QTemporaryFile file_;
    QProcess process_;
    QElapsedTimer clock_;
    QByteArray data_;
};

} // namespace tesmira
