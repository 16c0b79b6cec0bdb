#include "gui/foundation/qt_dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "gui/foundation/file_dialog_filter.h"
#include "gui/foundation/tf_mensajes.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
    QFileDialog dialog(parent, r.title, r.initialFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    const QStringList filters = qtFileFilters(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(qtSelectedFilter(r.filter, r.filterIndex));
    }
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

// The width at which the window manager shows a dialog's whole title; the title bar's font is a
// little larger and bolder than the dialog's.
int widthForTitle(const QWidget& dialog, const QString& title) {
    QFont font = dialog.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    const int wanted = QFontMetrics(font).horizontalAdvance(title) + 140;  // room for the title buttons
    const QScreen* screen = dialog.screen();
    const int most = screen ? screen->availableGeometry().width() * 4 / 5 : 900;
    return std::min(wanted, most);
}

}  // namespace

QWidget* QtDialogs::parent() const {
    return parent_ ? parent_.data() : QApplication::activeWindow();
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request) {
    return runFileDialog(parent(), request, false);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request) {
    return runFileDialog(parent(), request, true);
}

std::optional<QString> QtDialogs::chooseFolder(const QString& title, const QString& initialFolder) {
    QFileDialog dialog(parent(), title, initialFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Wide enough for the whole title: the window manager cuts what does not fit.
    dialog.resize(std::max(dialog.sizeHint().width(), widthForTitle(dialog, title)),
                  dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString folder = dialog.selectedFiles().front();
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<QString> QtDialogs::inputBox(const QString& caption, const QString& prompt,
                                           const QString& defaultValue) {
    QInputDialog dialog(parent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultValue);
    dialog.setInputMode(QInputDialog::TextInput);
    // The dialog sizes itself to its contents: widening the text box widens the whole box.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(widthForTitle(dialog, caption) -
                              2 * dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent());
    if (!c.isValid()) return std::nullopt;
    return c;
}

// The program's fonts are sized in pixels and named by the family asked for ("Courier New"), while the
// font dialog lists installed families and point sizes: shown as they are, it would open on its own
// default, and choosing only a size would change the typeface too. It opens on the font as drawn.
QFont QtDialogs::fontAsShown(const QFont& initial) const {
    const QFontInfo drawn(initial);
    QFont shown = initial;
    shown.setFamily(drawn.family());
    if (initial.pixelSize() > 0) shown.setPointSizeF(initial.pixelSize() * 72.0 / dialogDpi());
    // The dialog finds the style by its name, which Qt's translations change ("Negrita"): without the
    // family's own name for it, it would select the list's first style (often "Bold Italic").
    for (const QString& style : QFontDatabase::styles(drawn.family())) {
        if (QFontDatabase::bold(drawn.family(), style) == initial.bold() &&
            QFontDatabase::italic(drawn.family(), style) == initial.italic()) {
            shown.setStyleName(style);
            break;
        }
    }
    return shown;
}

// The family the program asked for stays when the learner kept the typeface; pixels stay pixels.
QFont QtDialogs::fontAsChosen(QFont chosen, const QFont& initial) const {
    if (chosen.family() == QFontInfo(initial).family()) chosen.setFamily(initial.family());
    chosen.setStyleName(QString());  // kept as weight and slant, as the users file stores them
    if (initial.pixelSize() > 0 && chosen.pointSizeF() > 0)
        chosen.setPixelSize(std::max(1, qRound(chosen.pointSizeF() * dialogDpi() / 72.0)));
    return chosen;
}

qreal QtDialogs::dialogDpi() const {
    const QScreen* screen = parent() ? parent()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, fontAsShown(initial), parent());
    if (!ok) return std::nullopt;
    return fontAsChosen(chosen, initial);
}

std::optional<FontChoice> QtDialogs::chooseFontAndColour(const QFont& initial, const QColor& colour) {
    // Qt's font dialog has no colour: it is embedded without its buttons, with a colour button under it,
    // and its sample is drawn in the colour chosen.
    QDialog dialog(parent());
    auto* fonts = new QFontDialog(fontAsShown(initial), &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setWindowFlags(Qt::Widget);
    dialog.setWindowTitle(fonts->windowTitle());
    QColor chosenColour = colour;
    auto* colourButton = new QPushButton(toQString(language_.text(Txt::FontDialogColour)), &dialog);
    colourButton->setObjectName("BtnColor");
    const auto showColour = [&] {
        QPixmap swatch(24, 14);
        swatch.fill(chosenColour);
        colourButton->setIcon(QIcon(swatch));
        // Only the sample: the lists keep their own colours.
        if (auto* sample = fonts->findChild<QWidget*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
            QPalette pal = sample->palette();
            pal.setColor(QPalette::Text, chosenColour);
            sample->setPalette(pal);
        }
    };
    showColour();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(chosenColour, &dialog);
        if (!c.isValid()) return;
        chosenColour = c;
        showColour();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colourButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(bottom);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FontChoice{fontAsChosen(fonts->currentFont(), initial), chosenColour};
}

void QtDialogs::ShowMessageBox(const QString& text, MessageKind kind) {
    TFMensajes::ShowMessageBox(text, kind, language_.value(), parent());
}

int QtDialogs::AskYesNoCancel(const QString& text) {
    return TFMensajes::AskYesNoCancel(text, language_.value(), parent());
}

}  // namespace teclora
