#pragma once
// The Dialogs of the running program: Qt's file, folder, input, colour and font dialogs and the
// program's own message box, in the current Language.

#include <QPointer>
#include <QWidget>

#include "core/foundation/language.h"
#include "gui/foundation/dialogs.h"

namespace teclora {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(const Language& language) : language_(language) {}

    // The window the dialogs are centred on and modal to (none: the active window).
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    using Dialogs::AskYesNoCancel;
    using Dialogs::ShowMessageBox;

    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    std::optional<FontChoice> chooseFontAndColour(const QFont& initial, const QColor& colour) override;
    void ShowMessageBox(const QString& text, MessageKind kind) override;
    int AskYesNoCancel(const QString& text) override;

  private:
    QWidget* parent() const;
    QFont fontAsShown(const QFont& initial) const;
    QFont fontAsChosen(QFont chosen, const QFont& initial) const;
    qreal dialogDpi() const;

    const Language& language_;
    QPointer<QWidget> parent_;
};

}  // namespace teclora
