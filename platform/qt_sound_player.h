// WAV playback, one sound at a time: each new sound stops the one playing. On Linux the samples go
// to the audio server over a connection of each sound's own (a server that restarts or comes up
// after the clock is found again); elsewhere through one QSoundEffect.
#pragma once

#include <QString>
#include <QUrl>

#include "core/services.h"

#ifdef TESMIRA_PULSE
#include "platform/pulse_sound_output.h"
#else
#include <QSoundEffect>
#endif

namespace tesmira {

class QtSoundPlayer : public SoundPlayer {
public:
    // Relative names are taken from `programFolder`.
    explicit QtSoundPlayer(const QString& programFolder);

    void play(const std::string& wavFile) override;

    // The file the player last handed on: a name it refused is never handed on.
    const QUrl& source() const { return source_; }

private:
    QString programFolder_;
    QUrl source_;
#ifdef TESMIRA_PULSE
    PulseSoundOutput output_;
#else
    QSoundEffect effect_;
#endif
};

} // namespace tesmira
