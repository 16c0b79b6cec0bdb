// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages and the licence of the Ayuda menus: one read-only window with a title, a picture
// where the page has one, the text in a scrollable box and a close button. addHelpItems puts the
// same items in the classic and the Core windows' menus.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/app/help_texts.h"

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace teclora {

class Dialogs;
class Language;

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    HelpWindow(const QString& title, const QString& text, const QString& picture, bool fixedPitch,
               const Language& language, QWidget* parent);

    // A help page in the current language.
    static HelpWindow* forTopic(HelpTopic topic, const Language& language, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The licence text from the first candidate that can be read, or empty.
QString readLicenceText(const std::vector<std::string>& candidates);
// Shows the licence in a HelpWindow, or a message naming the places looked in when none can be read.
void showLicence(QWidget* owner, const Language& language, Dialogs& dialogs,
                 const std::vector<std::string>& candidates);

// Adds the help pages, the licence and the hidden web-site and schools items to `menu`, captioned by
// applyHelpMenuLanguage. `before` runs first on every command (the windows stop their clocks there).
void addHelpItems(QMenu* menu, QWidget* owner, const Language& language, Dialogs& dialogs,
                  std::function<void()> before);
void applyHelpMenuLanguage(QMenu* menu, const Language& language);

}  // namespace teclora
