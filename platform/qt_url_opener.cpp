#include "platform/qt_url_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/paths.h"

namespace tesmira {

// A one-letter "scheme" is a Windows drive ("C:\file.txt"); an existing file wins over a scheme.
QUrl TargetUrl(const QString& target, const QString& folder) {
    if (target.isEmpty())
        return {};
    QString file = ResolveProgramFile(target, folder);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch() && !QFileInfo::exists(file))
        return QUrl(target);
    return QUrl::fromLocalFile(file);
}

QtUrlOpener::QtUrlOpener(const QString& programFolder) : programFolder_(programFolder) {}

bool QtUrlOpener::open(const std::string& target) {
    QUrl url = TargetUrl(QString::fromStdString(target), programFolder_);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace tesmira
