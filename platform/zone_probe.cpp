#include "platform/zone_probe.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace tesmira {

// TZ set but empty means UTC, which names no place: it is passed on as it stands.
std::string SystemZoneName() {
    const std::string tz = qgetenv("TZ").toStdString();
    const QFileInfo localtime(QStringLiteral("/etc/localtime"));
    const std::string link = localtime.isSymLink() ? localtime.symLinkTarget().toStdString() : "";
    QFile timezone(QStringLiteral("/etc/timezone"));
    const std::string timezoneText =
        timezone.open(QIODevice::ReadOnly) ? timezone.readAll().toStdString() : "";
    return CurrentZoneName(qEnvironmentVariableIsSet("TZ") ? std::optional<std::string_view>(tz)
                                                           : std::nullopt,
                           link, timezoneText);
}

std::optional<ZonePlace> SystemZonePlace() {
    return ZonePlaceIn("/usr/share/zoneinfo", SystemZoneName());
}

} // namespace tesmira
