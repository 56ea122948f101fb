#include "platform/qt_sound_player.h"

#include <QFile>
#include <QUrl>

#include "desktop/wav_file.h"
#include "platform/paths.h"

namespace tesmira {

QtSoundPlayer::QtSoundPlayer(const QString& programFolder) : FProgramFolder(programFolder) {}

// Without stop() a new sound would mix with the one still playing.
void QtSoundPlayer::Play(const std::string& wavFile) {
    FEffect.stop();
    QString path = ResolveProgramFile(QString::fromStdString(wavFile), FProgramFolder);
    // Qt's loader never finishes a file that ends before its sound (or never ends: a device, a
    // pipe), and the next sound, even the end of the program, would wait for it for ever.
    if (path.isEmpty() || !IsCompleteWavFile(QFile::encodeName(path).toStdString()))
        return;
    FEffect.setSource(QUrl::fromLocalFile(path));
    FEffect.play();
}

} // namespace tesmira
