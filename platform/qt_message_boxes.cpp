#include "platform/qt_message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tesmira {

// Plain text: a message typed by the user is never read as markup.
void QtMessageBoxes::showInformation(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), shown,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // QMessageBox resets its window flags when the modality is set: the flag comes after.
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace tesmira
