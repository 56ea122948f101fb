/*
 * Captures the sound through a child parec into a temporary file and measures loudness on it
 * afterwards. Stop ends the child and loads the file into data_; LoudSeconds and Timeline read
 * only data_, so before Stop they find no samples. Both walk it in whole blocks and drop a shorter
 * rest at the end.
 */
#include "monitor_recording.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <csignal>

namespace tesmira {
namespace {

constexpr int kBlock = 882; // 20 ms at 44.1 kHz

bool blockIsLoud(const qint16* s, qint64 start, double threshold) {
    double sum = 0;
    for (qint64 i = start; i < start + kBlock; ++i) {
        sum += double(s[i]) * s[i];
    }
    // A sine of amplitude 16000 has an RMS near 11314, which gives about 0.345 here.
    return std::sqrt(sum / kBlock) / 32768 > threshold;
}

} // namespace

MonitorRecording::MonitorRecording() {
    // Straight to a file: a pipe that is not read in time would drop sound.
    file_.open();
    process_.setStandardOutputFile(file_.fileName());
    process_.start("parec", {"--device=nullsink.monitor", "--raw", "--format=s16le", "--rate=44100",
                             "--channels=1", "--latency-msec=20"});
    process_.waitForStarted();
    // Waits for the first bytes but gives up after 500 sleeps of 10 ms, so the clock starts even
    // when nothing arrived.
    for (int i = 0; i < 500 && QFileInfo(file_.fileName()).size() == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    clock_.start();
}

MonitorRecording::~MonitorRecording() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

void MonitorRecording::Stop() {
    if (process_.state() != QProcess::NotRunning) {
        ::kill(pid_t(process_.processId()), SIGINT);
        process_.waitForFinished();
    }
    file_.seek(0);
    data_ = file_.readAll();
}

double MonitorRecording::LoudSeconds(double threshold, qint64 fromMs, qint64 toMs) const {
    const auto* s = reinterpret_cast<const qint16*>(data_.constData());
    // 44.1 samples per millisecond, so 1000 ms is sample 44100; the default toMs is small enough
    // for the product not to overflow.
    const qint64 end = std::min<qint64>(data_.size() / 2, toMs * 441 / 10);
    int loud = 0;
    for (qint64 start = fromMs * 441 / 10; start + kBlock <= end; start += kBlock) {
        loud += blockIsLoud(s, start, threshold) ? 1 : 0;
    }
    return loud * 0.02;
}

QString MonitorRecording::Timeline(double threshold) const {
    const auto* s = reinterpret_cast<const qint16*>(data_.constData());
    const qint64 count = data_.size() / 2;
    QString timeline;
    for (qint64 start = 0; start + kBlock <= count; start += kBlock) {
        timeline += blockIsLoud(s, start, threshold) ? '#' : '.';
    }
    return timeline;
}

} // namespace tesmira
