// Opening files with their associated programs, and web and mail addresses, through the desktop.
#pragma once

#include <QString>
#include <QUrl>

#include "core/services.h"

namespace tesmira {

// The URL that opens `target`: an address with a scheme of two or more letters as it stands
// (unless a file of that name exists), any other text as a local file (relative names taken from
// `folder`). Invalid when `target` is empty.
QUrl TargetUrl(const QString& target, const QString& folder);

class QtUrlOpener : public UrlOpener {
public:
    explicit QtUrlOpener(const QString& programFolder);

    bool open(const std::string& target) override;

private:
    QString programFolder_;
};

} // namespace tesmira
