// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/content/tf_generar.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "core/content/generator_inputs.h"
#include "core/content/generator_layout.h"
#include "core/content/generator_letters.h"
#include "core/content/generator_save.h"
#include "gui/app/window_services.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/typing_keys.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// Every panel spans this width; the window's height switches between the collapsed and expanded
// constants.
constexpr int kClientWidth = 720;
const QColor kInk(0x1F, 0x2A, 0x44);
const QColor kPaper(0xF4, 0xF1, 0xE8);
const QColor kAccent(0x2E, 0x6F, 0xB5);

QFont arial(int pixels, bool bold = false) {
    QFont f("Arial");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A panel painted in the window's colours: plain paper, with a thin accent line along its top.
class GeneratorPanel : public QFrame {
  public:
    // line draws the 2-pixel accent strip; name becomes the object name.
    GeneratorPanel(QWidget* parent, const char* name, bool line) : QFrame(parent), line_(line) {
        setObjectName(name);
    }

  protected:
    // The whole panel is filled here, so the palette's background plays no part.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kPaper);
        if (line_) p.fillRect(QRect(0, 0, width(), 2), kAccent);
    }

  private:
    bool line_;
};

// The helpers place each control at fixed pixel coordinates inside its parent; no layouts are
// used, so every geometry below is absolute.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(arial(13));
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kInk);
    l->setPalette(pal);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& geometry) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setFont(arial(13));
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(arial(13, true));
    // No button becomes default on focus, so Enter goes only to the button marked default
    // (Generate).
    b->setAutoDefault(false);
    return b;
}

QCheckBox* check(QWidget* parent, const char* name, const QRect& geometry, bool boxOnTheRight) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->setFont(arial(13));
    // The captions end in a colon: the box follows its caption.
    if (boxOnTheRight) c->setLayoutDirection(Qt::RightToLeft);
    return c;
}

}  // namespace

// Controls are not created here; ApplyLanguage only sets the title until ensureBuilt runs.
TFGenerar::TFGenerar(WindowServices& services, QWidget* parent) : QDialog(parent), services_(services) {
    setObjectName("FGenerar");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ApplyLanguage();
}

// panelSolicitaInfo_ stays null until build, so the check makes repeat calls do nothing;
// ApplyLanguage runs again to caption the new controls.
void TFGenerar::ensureBuilt() {
    if (panelSolicitaInfo_) return;
    build();
    ApplyLanguage();
}

void TFGenerar::build() {
    // The window starts collapsed; grow switches it to the expanded height.
    setFixedSize(kClientWidth, kGeneratorCollapsedHeight);

    panelSolicitaInfo_ = new GeneratorPanel(this, "PanelSolicitaInfo", false);
    panelSolicitaInfo_->setGeometry(0, 0, kClientWidth, kGeneratorInputAreaHeight);
    QWidget* p = panelSolicitaInfo_;

    labelCad_ = label(p, "LabelCad", QRect(14, 10, 290, 24));
    labelCad_->setFont(arial(13, true));
    editCad_ = edit(p, "Editcad", QRect(308, 10, 398, 24));
    editCad_->setMaxLength(kGeneratorTextMaxLength);
    buildNumberRows(p);
    buildOptions(p);
    buildFileRow(p);
    buildThemeMemo();
}

// Letters per word, words per line and lines: each a box with a scroll bar that writes into it.
void TFGenerar::buildNumberRows(QWidget* p) {
    // The reference members let one loop assign three sets of member pointers.
    struct NumberRow {
        int top;
        const char* labelName;
        const char* editName;
        const char* barName;
        GeneratorNumber number;
        QLabel*& label;
        QLineEdit*& edit;
        QScrollBar*& bar;
    };
    const NumberRow rows[] = {
        {46, "LabelNLetras", "EditNLetras", "ScrollBarNLetras", GeneratorNumber::Letters, labelNLetras_,
         editNLetras_, scrollBarNLetras_},
        {72, "LabelNPalabras", "EditNPalabras", "ScrollBarNPalabras", GeneratorNumber::Words, labelNPalabras_,
         editNPalabras_, scrollBarNPalabras_},
        {98, "LabelNLineas", "EditNLineas", "ScrollBarNLineas", GeneratorNumber::Lines, labelNLineas_,
         editNLineas_, scrollBarNLineas_},
    };
    for (const NumberRow& row : rows) {
        const GeneratorRange range = generatorRange(row.number);
        row.label = label(p, row.labelName, QRect(14, row.top, 250, 22));
        QLineEdit* e = row.edit = edit(p, row.editName, QRect(268, row.top, 40, 22));
        e->setAlignment(Qt::AlignCenter);
        // The filter sends key presses and focus loss of each number box to eventFilter.
        e->installEventFilter(this);
        row.bar = new QScrollBar(Qt::Horizontal, p);
        row.bar->setObjectName(row.barName);
        row.bar->setGeometry(314, row.top + 2, 110, 18);
        row.bar->setRange(range.minimum, range.maximum);
        // Only the bar writes into the box; typing in the box moves the bar only when an emptied
        // box is refilled in numberExit.
        connect(row.bar, &QScrollBar::valueChanged, e, [e](int v) { e->setText(QString::number(v)); });
    }
    // The designed start: the letters box says 6 while its bar stands at 5.
    scrollBarNLetras_->setValue(5);
    editNLetras_->setText("6");
    // These two write "10" and "20" into their boxes through the connections.
    scrollBarNPalabras_->setValue(10);
    scrollBarNLineas_->setValue(20);
}

// The four switches, the sequence box that one of them shows, and Generate / Cancel.
void TFGenerar::buildOptions(QWidget* p) {
    // Only the consonant-vowel and sequence switches react to clicks; the capital switches are
    // read when the options are read.
    checkCV_ = check(p, "CheckCV", QRect(440, 42, 266, 19), true);
    checkCapMay_ = check(p, "CheckCapMay", QRect(440, 61, 266, 19), true);
    checkMay_ = check(p, "CheckMay", QRect(440, 80, 266, 19), true);
    cbSecuencia_ = check(p, "CBSecuencia", QRect(440, 99, 266, 19), true);
    connect(checkCV_, &QCheckBox::clicked, this, [this] { CheckCVClick(); });
    connect(cbSecuencia_, &QCheckBox::clicked, this, [this] { CBSecuenciaClick(); });
    labelSecuencia_ = label(p, "LabelSecuencia", QRect(14, 122, 250, 22));
    editSecuencia_ = edit(p, "EditSecuencia", QRect(268, 122, 156, 22));
    editSecuencia_->setMaxLength(kGeneratorTextMaxLength);
    labelSecuencia_->hide();
    editSecuencia_->hide();

    bitBtnGenerar_ = button(p, "BitBtnGenerar", QRect(500, 119, 100, 24));
    // Default, so Enter in any of the edits generates.
    bitBtnGenerar_->setDefault(true);
    bitBtnCancelar_ = button(p, "BitBtnCancelar", QRect(606, 119, 100, 24));
    connect(bitBtnGenerar_, &QPushButton::clicked, this, [this] { BitBtnGenerarClick(); });
    // Cancel closes with the Rejected result.
    connect(bitBtnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

// Under a generated theme: its note, save to disk and practise.
void TFGenerar::buildFileRow(QWidget* p) {
    panelArchivoVolver_ = new GeneratorPanel(p, "PanelArchivoVolver", true);
    // Its top equals the collapsed window height, so a collapsed window shows nothing of this row.
    panelArchivoVolver_->setGeometry(0, kGeneratorCollapsedHeight, kClientWidth, kGeneratorBottomRowHeight);
    labelNota_ = label(panelArchivoVolver_, "LabelNota", QRect(14, 6, 400, 46));
    labelNota_->setWordWrap(true);
    labelNota_->setFont(arial(11));
    bitBtnGuardarEnDisco_ = button(panelArchivoVolver_, "BitBtnGuardarEnDisco", QRect(422, 4, 286, 24));
    bitBtnPracticar_ = button(panelArchivoVolver_, "BitBtnPracticar", QRect(422, 30, 286, 24));
    connect(bitBtnGuardarEnDisco_, &QPushButton::clicked, this, [this] { BitBtnGuardarEnDiscoClick(); });
    connect(bitBtnPracticar_, &QPushButton::clicked, this, [this] { BitBtnPracticarClick(); });
    // Applies any setPractiseAvailable call made before the build.
    bitBtnPracticar_->setEnabled(practiseAvailable_);
    panelArchivoVolver_->hide();
}

// The generated theme, read-only in effect: no selection is kept and no context menu is offered.
void TFGenerar::buildThemeMemo() {
    panelMemoTema_ = new GeneratorPanel(this, "PanelMemoTema", true);
    // The memo panel fills the expanded window below the input area.
    panelMemoTema_->setGeometry(0, kGeneratorInputAreaHeight, kClientWidth,
                                kGeneratorExpandedHeight - kGeneratorInputAreaHeight);
    memoTema_ = new QPlainTextEdit(panelMemoTema_);
    memoTema_->setObjectName("MemoTema");
    memoTema_->setGeometry(8, 8, kClientWidth - 16, panelMemoTema_->height() - 16);
    QFont courier("Courier New");
    courier.setPixelSize(13);
    memoTema_->setFont(courier);
    memoTema_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // No wrapping and both bars always shown keep the monospace columns of the theme aligned.
    memoTema_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoTema_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = memoTema_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, QColor(0, 0, 128));
    memoTema_->setPalette(pal);
    // No selection is ever kept, and the text area offers no context menu.
    memoTema_->setContextMenuPolicy(Qt::NoContextMenu);
    // setTextCursor raises selectionChanged again, but the second call finds no selection and
    // returns, so this does not loop.
    connect(memoTema_, &QPlainTextEdit::selectionChanged, this, [this] {
        QTextCursor cursor = memoTema_->textCursor();
        if (!cursor.hasSelection()) return;
        cursor.clearSelection();
        memoTema_->setTextCursor(cursor);
    });
}

void TFGenerar::ApplyLanguage() {
    const Language& lang = services_.context.language;
    const auto t = [&lang](Txt id) { return toQString(lang.text(id)); };
    setWindowTitle(t(Txt::GeneratorTitle));
    // Before the build only the title exists; ensureBuilt calls this again afterwards.
    if (!panelSolicitaInfo_) return;
    labelCad_->setText(t(Txt::GeneratorLetters));
    labelNLetras_->setText(t(Txt::GeneratorMinLettersPerWord));
    labelNPalabras_->setText(t(Txt::GeneratorWordsPerLine));
    labelNLineas_->setText(t(Txt::GeneratorLineCount));
    checkCV_->setText(t(Txt::GeneratorConsonantsThenVowels));
    checkCapMay_->setText(t(Txt::GeneratorCapitalFirstLetter));
    checkMay_->setText(t(Txt::GeneratorInterleaveCase));
    cbSecuencia_->setText(t(Txt::GeneratorInsertSequence));
    labelSecuencia_->setText(t(Txt::GeneratorSequencePrompt));
    labelNota_->setText(t(Txt::GeneratorSaveOrReturnNote));
    bitBtnGenerar_->setText(t(Txt::GeneratorGenerate));
    bitBtnCancelar_->setText(t(Txt::ButtonCancel));
    bitBtnGuardarEnDisco_->setText(t(Txt::GeneratorSaveToDisk));
    bitBtnPracticar_->setText(t(Txt::GeneratorPractise));
}

// Stored so a later build can apply it; the button follows at once if it already exists.
void TFGenerar::setPractiseAvailable(bool available) {
    practiseAvailable_ = available;
    if (bitBtnPracticar_) bitBtnPracticar_->setEnabled(available);
}

// The build has to come before QDialog::setVisible, because that sends the show event and
// showEvent uses the controls.
void TFGenerar::setVisible(bool visible) {
    // Built before the window shows, so that its controls show with it.
    if (visible) ensureBuilt();
    QDialog::setVisible(visible);
}

// Each showing clears the letters, hides the file row and collapses the window; the numbers,
// switches and old theme text stay as they were.
void TFGenerar::showEvent(QShowEvent* e) {
    editCad_->clear();
    panelArchivoVolver_->hide();
    setFixedSize(kClientWidth, kGeneratorCollapsedHeight);
    QDialog::showEvent(e);
    editCad_->setFocus();
}

bool TFGenerar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool numberBox = watched == editNLetras_ || watched == editNPalabras_ || watched == editNLineas_;
    // Every character the key produces is checked; one refused character swallows the whole event,
    // so the box never sees the key, while a key that yields no characters passes through.
    if (numberBox && type == QEvent::KeyPress) {
        for (int ch : typedCharacters(*static_cast<QKeyEvent*>(event))) {
            // The letters box's check serves all three boxes.
            if (!EditNLetrasKeyPress(ch)) return true;
        }
    }
    // Focus loss is not consumed: after the exit handler rewrites the text, the event still
    // reaches the box.
    if (numberBox && type == QEvent::FocusOut) {
        if (watched == editNLetras_) EditNLetrasExit();
        if (watched == editNPalabras_) EditNPalabrasExit();
        if (watched == editNLineas_) EditNLineasExit();
    }
    return QDialog::eventFilter(watched, event);
}

bool TFGenerar::EditNLetrasKeyPress(int ch) {
    // Codes outside 0 to 255 are refused before narrowing to char, so a wide character cannot wrap
    // into a single-byte code.
    return ch >= 0 && ch <= 0xFF && generatorNumberKeyAccepted(static_cast<char>(ch));
}

QLineEdit* TFGenerar::numberEdit(GeneratorNumber number) const {
    switch (number) {
        case GeneratorNumber::Letters:
            return editNLetras_;
        case GeneratorNumber::Words:
            return editNPalabras_;
        case GeneratorNumber::Lines:
            return editNLineas_;
    }
    // An enum value outside the three cases falls back to the letters box.
    return editNLetras_;
}

QScrollBar* TFGenerar::numberBar(GeneratorNumber number) const {
    switch (number) {
        case GeneratorNumber::Letters:
            return scrollBarNLetras_;
        case GeneratorNumber::Words:
            return scrollBarNPalabras_;
        case GeneratorNumber::Lines:
            return scrollBarNLineas_;
    }
    return scrollBarNLetras_;
}

void TFGenerar::numberExit(GeneratorNumber number) {
    // Exit handlers may be called directly, before the window was ever shown.
    ensureBuilt();
    QLineEdit* e = numberEdit(number);
    const bool wasEmpty = e->text().isEmpty();
    // generatorNumberOnExit turns the typed text into the text to show, for example a default for
    // an empty box or a clamped number.
    const QString value = toQString(generatorNumberOnExit(number, fromQString(e->text())));
    // An emptied box moves its bar to the default; a clamped one changes only its text.
    if (wasEmpty) numberBar(number)->setValue(value.toInt());
    e->setText(value);
}

void TFGenerar::EditNLetrasExit() {
    numberExit(GeneratorNumber::Letters);
}
void TFGenerar::EditNPalabrasExit() {
    numberExit(GeneratorNumber::Words);
}
void TFGenerar::EditNLineasExit() {
    numberExit(GeneratorNumber::Lines);
}

// Only these three options go into the shared generator; the sequence switch and the numbers are
// passed straight to GenerarTema.
void TFGenerar::readOptions() {
    GeneratorOptions& options = services_.context.themeGenerator.options;
    options.consonantVowel = checkCV_->isChecked();
    options.firstCapital = checkCapMay_->isChecked();
    options.mixedCapitals = checkMay_->isChecked();
}

void TFGenerar::CheckCVClick() {
    ensureBuilt();
    // The typed letters are stored in the shared generator before the check, so Generate later
    // draws from these letters.
    ThemeGenerator& generator = services_.context.themeGenerator;
    readOptions();
    generator.setLetters(fromQString(editCad_->text()));
    // Each problem found gets its own error box, and focus then returns to the letters.
    const auto problems = consonantVowelProblems(generator.sets(), checkCV_->isChecked());
    for (Txt problem : problems) {
        services_.dialogs.ShowMessageBox(services_.context.language.text(problem), MessageKind::Error);
    }
    if (!problems.empty()) editCad_->setFocus();
}

void TFGenerar::CBSecuenciaClick() {
    ensureBuilt();
    labelSecuencia_->setVisible(cbSecuencia_->isChecked());
    editSecuencia_->setVisible(cbSecuencia_->isChecked());
}

void TFGenerar::BitBtnGenerarClick() {
    ensureBuilt();
    const std::string typed = fromQString(editCad_->text());
    // Checked first with the consonant-vowel rule off, and any problem found then is reported with
    // the single empty-text message.
    if (!generatorProblems(typed, false).empty()) {
        services_.dialogs.ShowMessageBox(services_.context.language.text(Txt::GeneratorTextEmpty),
                                         MessageKind::Error);
        editCad_->setFocus();
        return;
    }
    // CheckCVClick reports its own problems, so the second check just stops without another
    // message.
    CheckCVClick();
    if (!generatorProblems(typed, checkCV_->isChecked()).empty()) return;

    ThemeGenerator& generator = services_.context.themeGenerator;
    // The shared random source is reseeded on every generation, before the theme is drawn.
    services_.context.random.reseed();
    memoTema_->clear();
    // The values come from the boxes' text, not from the bars.
    const int length = generatorNumberValue(GeneratorNumber::Letters, fromQString(editNLetras_->text()));
    const int words = generatorNumberValue(GeneratorNumber::Words, fromQString(editNPalabras_->text()));
    const int lines = generatorNumberValue(GeneratorNumber::Lines, fromQString(editNLineas_->text()));
    const std::string sequence = fromQString(editSecuencia_->text());
    // The letters are the ones CheckCVClick stored in the generator.
    const auto theme = generator.GenerarTema(generator.sets().letters, cbSecuencia_->isChecked(), length,
                                             words, lines, sequence);
    QStringList text;
    for (const std::string& line : theme) text << toQString(line);
    memoTema_->setPlainText(text.join('\n'));
    // An empty theme leaves the window collapsed, without the file row.
    if (memoTema_->toPlainText().isEmpty()) return;
    grow();
}

// Repeated generations call this again; the size stays the same.
void TFGenerar::grow() {
    panelArchivoVolver_->show();
    setFixedSize(kClientWidth, kGeneratorExpandedHeight);
    // While hidden only the size changes; the position is left alone.
    if (!isVisible()) return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect outer = frameGeometry();
    // The frame's extra height covers title bar and borders: with a 580-pixel frame around a
    // 550-pixel client area it is 30, so the full decorated height is passed for the fit against
    // the screen.
    const int frameExtra = outer.height() - geometry().height();
    const int top = generatorTopAfterGrowing(outer.top(), kGeneratorExpandedHeight + frameExtra,
                                             available.top(), available.top() + available.height());
    if (top != outer.top()) move(outer.left(), top);
}

void TFGenerar::BitBtnGuardarEnDiscoClick() {
    ensureBuilt();
    const Language& lang = services_.context.language;
    FileDialogRequest request;
    request.title = toQString(lang.text(Txt::GeneratorSaveToDisk));
    request.filter = toQString(lang.text(Txt::FilterPlainTextFile));
    request.defaultSuffix = QStringLiteral("txt");
    request.mustExist = false;
    const auto chosen = services_.dialogs.saveFile(request);
    if (!chosen) return;
    const std::string chosenPath = chosen->toStdString();
    // The written file, named by generatorSavePath, can differ from the chosen name, whose
    // overwrite question the dialog already asked.
    const QString written = QString::fromStdString(generatorSavePath(chosenPath));
    // The dialog confirmed the name chosen; a different ".txt" file that exists is not replaced unasked.
    if (generatorSaveReplacesUnconfirmed(chosenPath) &&
        services_.dialogs.AskYesNoCancel(toQString(lang.text(Txt::GeneratorReplaceQuestion)) + "\r" +
                                         written) != 1) {
        // Any answer other than 1 leaves the file untouched.
        return;
    }
    // The memo's text is saved as shown; success is silent, and failure names the path written.
    if (!saveGeneratedTheme(chosenPath, themeLines())) {
        services_.dialogs.ShowMessageBox(toQString(lang.text(Txt::GeneratorSaveFailed)) + "\r" + written,
                                         MessageKind::Error);
    }
}

void TFGenerar::BitBtnPracticarClick() {
    // When practice is unavailable the click does nothing; otherwise the dialog closes with the
    // Accepted result.
    if (practiseAvailable_) accept();
}

std::vector<std::string> TFGenerar::themeLines() const {
    std::vector<std::string> lines;
    // Empty before the build; after it, an empty memo still gives one empty line, since splitting
    // an empty string yields one part.
    if (!memoTema_) return lines;
    // Splitting on LF matches the join used when the theme was shown.
    for (const QString& line : memoTema_->toPlainText().split('\n')) lines.push_back(fromQString(line));
    return lines;
}

std::string TFGenerar::typedLetters() const {
    // Empty before the build.
    return editCad_ ? fromQString(editCad_->text()) : std::string();
}

}  // namespace teclora
