// WAV playback through one QSoundEffect: each new sound stops the one playing.
#pragma once

#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include "core/services.h"

namespace tesmira {

class QtSoundPlayer : public SoundPlayer {
public:
    // Relative names are taken from `programFolder`.
    explicit QtSoundPlayer(const QString& programFolder);

    void play(const std::string& wavFile) override;

    // The file the player took last, and how far loading it went: a name it refused is never
    // handed to Qt's loader.
    QUrl source() const { return effect_.source(); }
    QSoundEffect::Status status() const { return effect_.status(); }

private:
    QString programFolder_;
    QSoundEffect effect_;
};

} // namespace tesmira
