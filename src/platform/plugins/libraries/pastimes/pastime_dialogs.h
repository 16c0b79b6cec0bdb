// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions a pastime asks (which file, where to save, replace or not, a message): Qt's own
// dialogs in the library, a scripted stand-in in the window tests.

#include <QString>
#include <optional>

class QWidget;

namespace teclora::pastimes {

class PastimeDialogs {
  public:
    virtual ~PastimeDialogs() = default;
    // `filter` in Qt's form ("Imágenes PNG (*.png)"). Nothing when cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) = 0;
    // The save dialog itself does not ask about replacing: the caller does, with askYesNo.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& proposedName) = 0;
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Qt's file dialogs and message boxes.
class QtPastimeDialogs : public PastimeDialogs {
  public:
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& proposedName) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace teclora::pastimes
