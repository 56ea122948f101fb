#include "platform/qt_message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace tesmira {

// Plain text: a message typed by the user is never read as markup.
bool QtMessageBoxes::showInformation(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kProgramCaption), shown,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // QMessageBox resets its window flags when the modality is set: the flag comes after.
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box's button, also pressed by Return, Space or Escape. A quitting program closes the
    // box too, and QMessageBox then reports its button as if it had been chosen.
    bool confirmed = false;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&confirmed] { confirmed = true; });
    box.exec();
    return confirmed;
}

} // namespace tesmira
