// The about window: the program's name, version and build, the credits and the support links.
// Created once, hidden; showAbout() opens it modally in the middle of the screen.
#pragma once

#include "core/settings.h"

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

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // `opener` opens the links; without one they do nothing.
    AboutDialog(const SupportLinks& links, UrlOpener* opener, QWidget* parent = nullptr);

    QLabel* emblem;
    QLabel* name;
    QLabel* version;
    QLabel* build;
    QLabel* credits;
    QGroupBox* supportGroup;
    LinkLabel* webLink;
    LinkLabel* mailLink;
    QWidget* line;
    QPushButton* okButton;

public slots:
    // Centres the window on the primary screen and runs it modally; an open one is brought forward.
    void showAbout();

private:
    void openWeb();
    void writeMail();

    SupportLinks links_;
    UrlOpener* opener_;
};

} // namespace tesmira
