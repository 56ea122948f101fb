#include "app/qt_sound_player.h"

#include <QUrl>

#include "app/paths.h"

namespace tesmira {

QtSoundPlayer::QtSoundPlayer(const QString& programFolder) : FProgramFolder(programFolder) {}

// Without stop() a new sound would mix with the one still playing.
void QtSoundPlayer::Play(const std::string& wavFile) {
    FEffect.stop();
    QString path = ResolveProgramFile(QString::fromStdString(wavFile), FProgramFolder);
    if (path.isEmpty())
        return;
    FEffect.setSource(QUrl::fromLocalFile(path));
    FEffect.play();
}

} // namespace tesmira
