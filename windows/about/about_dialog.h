// The about window: the program's name, version and build, the credits and the support links.
// Created once, hidden; showAbout() opens it modally in the middle of the screen.
#pragma once

#include "core/about_settings.h"

#include <QDialog>
#include <QLabel>

class QGroupBox;
class QPushButton;

namespace tesmira {

class UrlOpener;

// A label that reads as a link and reports a left click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // `opener` opens the links; without one they do nothing.
    TfrmAbout(const AboutSettings& settings, UrlOpener* opener, QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* lbVet;
    QLabel* lbBuild;
    QLabel* lbCopy;
    QGroupBox* GroupBox1;
    LinkLabel* InetAddres;
    LinkLabel* Mail;
    QWidget* Line1;
    QPushButton* CornerButton1;

public slots:
    // Centres the window on the primary screen and runs it modally; an open one is brought forward.
    void showAbout();

private:
    void InetAddresClick();
    void MailClick();

    AboutSettings FSettings;
    UrlOpener* FOpener;
};

} // namespace tesmira
