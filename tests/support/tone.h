// Sound files for system tests that listen to the null sink.
#pragma once

#include <QString>

namespace tesmira {

// Writes a 16-bit mono 48 kHz WAV file of a sine tone; false when it could not be written.
bool WriteTone(const QString& path, double seconds, double hertz);

} // namespace tesmira
