#include "platform/qt_sound_player.h"

#include "desktop/wav_file.h"
#include "platform/paths.h"

namespace tesmira {

QtSoundPlayer::QtSoundPlayer(const QString& programFolder) : programFolder_(programFolder) {}

// Without a stop a new sound would mix with the one still playing.
void QtSoundPlayer::play(const std::string& wavFile) {
#ifdef TESMIRA_PULSE
    output_.stop();
#else
    effect_.stop();
#endif
    QString path = ResolveProgramFile(QString::fromStdString(wavFile), programFolder_);
    // A file that ends before its sound (or never ends: a device, a pipe) is never read: Qt's
    // loader would wait for it for ever, and the next sound, even the end of the program, with it.
    const std::optional<WavSamples> samples =
        path.isEmpty() ? std::nullopt : ReadWavSamples(FileSystemPath(path));
    if (!samples) {
        return;
    }
    source_ = QUrl::fromLocalFile(path);
#ifdef TESMIRA_PULSE
    output_.play(FileSystemPath(path), *samples);
#else
    effect_.setSource(source_);
    effect_.play();
#endif
}

} // namespace tesmira
