#pragma once
// Dialogs for tests: every question is answered from a queue filled beforehand, and everything asked is
// recorded. A question with no answer queued, or with an answer of the wrong sort, is answered as if
// the user had cancelled, and the mismatch is noted in errors().

#include <QStringList>
#include <deque>
#include <variant>
#include <vector>

#include "gui/foundation/dialogs.h"

namespace teclora {

class ScriptedDialogs : public Dialogs {
  public:
    enum class Asked { OpenFile, SaveFile, ChooseFolder, InputBox, Color, Font, Message, Question };

    struct Request {
        Asked what;
        QString title;                                // dialog title or input-box caption
        QString text;                                 // input-box prompt, message or question text
        QString value;                                // input-box default, proposed file name, font
        FileDialogRequest file;                       // file dialogs
        MessageKind kind = MessageKind::Information;  // messages
        QColor colour;                                // the colour the font dialog opened with
    };

    struct Cancel {};
    using Answer = std::variant<Cancel, QString, QColor, QFont, int, FontChoice>;

    // Queue answers, in the order the questions will come. A file, folder or input box takes a QString;
    // a colour a QColor; a font a QFont; a font with its colour a FontChoice (or a QFont, which keeps the
    // colour); a Yes/No/Cancel question an int; any of them a Cancel.
    // Messages take no answer.
    ScriptedDialogs& answer(Answer a) {
        answers_.push_back(std::move(a));
        return *this;
    }
    ScriptedDialogs& answer(const char* text) { return answer(QString::fromUtf8(text)); }
    ScriptedDialogs& cancel() { return answer(Cancel{}); }

    const std::vector<Request>& asked() const { return asked_; }
    // The texts of the messages and questions shown, oldest first.
    QStringList messages() const;
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    const QStringList& errors() const { return errors_; }
    void clear();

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
    template <typename T>
    std::optional<T> take(const char* what);

    std::deque<Answer> answers_;
    std::vector<Request> asked_;
    QStringList errors_;
};

}  // namespace teclora
