// WAV playback through one QSoundEffect: each new sound stops the one playing.
#pragma once

#include <QSoundEffect>
#include <QString>

#include "core/services.h"

namespace tesmira {

class QtSoundPlayer : public SoundPlayer {
public:
    // Relative names are taken from `programFolder`.
    explicit QtSoundPlayer(const QString& programFolder);

    void Play(const std::string& wavFile) override;

private:
    QString FProgramFolder;
    QSoundEffect FEffect;
};

} // namespace tesmira
