#pragma once
// Dialogs: the one service through which the program asks the user anything. The program installs
// QtDialogs (Qt's dialogs and the program's own message box); tests install ScriptedDialogs, which
// answers from a queue and records what was asked. No window opens a dialog by itself.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "core/foundation/message_kinds.h"
#include "platform/qt_text.h"

namespace teclora {

struct FileDialogRequest {
    QString title;
    // Filters in the Windows form: "Description|patterns|Description|patterns", e.g.
    // "Archivos de texto sin formato (*.txt)|*.txt|Todos los archivos (*.*)|*.*".
    QString filter;
    int filterIndex = 1;  // 1-based, as in the Windows form
    QString initialFolder;
    QString fileName;       // proposed name
    QString defaultSuffix;  // added to a saved name that has none ("txt")
    bool mustExist = true;  // open: the file must exist
};

// A font with the colour it is drawn in (the font dialog of the typing zone offers both).
struct FontChoice {
    QFont font;
    QColor colour;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The chosen file, or nothing when cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // The chosen folder, or nothing when cancelled.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) = 0;
    // The text typed (possibly empty), or nothing when cancelled.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultValue) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    // The font dialog with a colour button beside it.
    virtual std::optional<FontChoice> chooseFontAndColour(const QFont& initial, const QColor& colour) = 0;

    // The program's message box; returns when it is closed.
    virtual void ShowMessageBox(const QString& text, MessageKind kind) = 0;
    // 1 Yes, 2 No, 0 Cancel (also when the box is closed in any other way).
    virtual int AskYesNoCancel(const QString& text) = 0;

    // The same with the core's CP1252 text.
    void ShowMessageBox(const std::string& cp1252, MessageKind kind) {
        ShowMessageBox(toQString(cp1252), kind);
    }
    int AskYesNoCancel(const std::string& cp1252) { return AskYesNoCancel(toQString(cp1252)); }
    void ShowMessageBox(const char* cp1252, MessageKind kind) { ShowMessageBox(std::string(cp1252), kind); }
    int AskYesNoCancel(const char* cp1252) { return AskYesNoCancel(std::string(cp1252)); }
};

}  // namespace teclora
