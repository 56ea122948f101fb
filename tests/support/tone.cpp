/*
 * Builds the header and the samples in memory and writes them in one call, replacing a file
 * already at the path.
 */
#include "tests/support/tone.h"

#include <QByteArray>
#include <QFile>

#include <cmath>

namespace tesmira {

bool WriteTone(const QString& path, double seconds, double hertz) {
    constexpr int Rate = 48000;
    const int samples = int(seconds * Rate);
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        auto v = qint16(std::lround(16000 * std::sin(2 * M_PI * hertz * i / Rate)));
        data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    // Lowest byte first, as WAV wants: 48000 (0xBB80) becomes 80 BB 00 00.
    auto u32 = [](quint32 v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i)));
        return b;
    };
    auto u16 = [&](quint16 v) { return u32(v).left(2); };
    // 36 counts the header bytes after the RIFF size field: 3 s give 288000 data bytes and a RIFF
    // size of 288036.
    const QByteArray wav = "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
                           u32(Rate) + u32(Rate * 2) + u16(2) + u16(16) + "data" +
                           u32(data.size()) + data;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

} // namespace tesmira
