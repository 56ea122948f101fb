#include "platform/qt_sound_player.h"

#include <QFile>
#include <QUrl>

#include "desktop/wav_file.h"
#include "platform/paths.h"

namespace tesmira {

QtSoundPlayer::QtSoundPlayer(const QString& programFolder) : programFolder_(programFolder) {}

// Without stop() a new sound would mix with the one still playing.
void QtSoundPlayer::play(const std::string& wavFile) {
    effect_.stop();
    QString path = ResolveProgramFile(QString::fromStdString(wavFile), programFolder_);
    // Qt's loader never finishes a file that ends before its sound (or never ends: a device, a
    // pipe), and the next sound, even the end of the program, would wait for it for ever.
    if (path.isEmpty() || !IsCompleteWavFile(QFile::encodeName(path).toStdString()))
        return;
    effect_.setSource(QUrl::fromLocalFile(path));
    effect_.play();
}

} // namespace tesmira
