// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/users/tf_resultados.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/users/html_export.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/common/placement.h"
#include "gui/common/result_page.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/foundation_resources.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// Dark buttons whose focus draws a green 2-pixel border, so keyboard focus is visible on the black
// window.
const char* kButtonStyle =
    "QPushButton { background: #202020; color: white; font: bold 12px 'Arial'; border: 1px solid #808080;"
    " border-radius: 4px; padding: 0 8px; } QPushButton:focus { border: 2px solid #00FF00; }"
    " QPushButton:hover { background: #383838; }";

// Green text on black in the memo. Zero-height add-line and sub-line remove the scroll bar's
// arrows, leaving only the handle.
const char* kMemoStyle =
    "QPlainTextEdit { background: black; color: #00FF00; border: 1px solid #303030; }"
    "QScrollBar:vertical { background: #101010; width: 10px; margin: 0; }"
    "QScrollBar::handle:vertical { background: #00A000; border-radius: 4px; min-height: 20px; margin: 1px "
    "2px; }"
    "QScrollBar::handle:vertical:hover { background: #00FF00; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

}  // namespace

// A fixed 583 by 476 window with a black, auto-filled background. The controls themselves wait for
// ensureBuilt.
TFResultados::TFResultados(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent), services_(services), windows_(windows) {
    setObjectName("FResultados");
    setFixedSize(583, 476);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

// The controls are made on first use, so creating the window at start-up costs nothing.
void TFResultados::ensureBuilt() {
    // built_ is set before building so the ApplyLanguage call at the end runs, since it returns
    // early while built_ is false, and any later call here returns at once.
    if (built_) return;
    built_ = true;
    buildHeading();
    buildMemo();
    buildButtonBar();
    ApplyLanguage();
}

// The program's name, the subtitle, the date, the web address and a rule under them.
void TFResultados::buildHeading() {
    auto* title = new QLabel("CursoTeclora", this);
    title->setObjectName("LabelTitulo");
    // Children are placed by absolute geometry across the window's 583 pixels: the heading down to
    // the rule at y 152, the memo from 160 to 422 and the button bar from 428 to the bottom.
    title->setGeometry(0, 4, 583, 80);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont big("Times New Roman");
    big.setPixelSize(64);
    big.setBold(true);
    big.setUnderline(true);
    title->setFont(big);
    title->setStyleSheet("color: red;");

    labelSubtitulo_ = new QLabel(this);
    labelSubtitulo_->setObjectName("LabelSubtitulo");
    labelSubtitulo_->setGeometry(0, 86, 583, 22);
    labelSubtitulo_->setAlignment(Qt::AlignCenter);
    labelSubtitulo_->setStyleSheet("color: #00FF00; font: bold 16px 'Times New Roman';");
    labelFecha_ = new QLabel(this);
    labelFecha_->setObjectName("LabelFecha");
    labelFecha_->setGeometry(0, 108, 583, 20);
    labelFecha_->setAlignment(Qt::AlignCenter);
    labelFecha_->setStyleSheet("color: #00FF00; font: 14px 'Times New Roman';");
    auto* link = new QLabel(this);
    link->setObjectName("LabelWeb");
    link->setGeometry(0, 128, 583, 18);
    link->setAlignment(Qt::AlignCenter);
    link->setTextFormat(Qt::RichText);
    // %1 fills both the link target and its visible text.
    link->setText(QString("<a style='color:#F0C000' href='%1'>%1</a>").arg(kProgramWebAddress));
    // The link is hidden when the address is an empty string.
    link->setVisible(*kProgramWebAddress != '\0');
    // Qt does not open the link itself; activation goes to services_.openPage and does nothing
    // when that is unset.
    link->setOpenExternalLinks(false);
    link->setCursor(pointingCursor());
    connect(link, &QLabel::linkActivated, this, [this](const QString& url) {
        if (services_.openPage) services_.openPage(url);
    });
    auto* rule = new QFrame(this);
    rule->setGeometry(40, 152, 503, 2);
    rule->setStyleSheet("background: #00A000;");
}

void TFResultados::buildMemo() {
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo");
    memo_->setGeometry(12, 160, 559, 262);
    memo_->setReadOnly(true);
    memo_->setFrameShape(QFrame::NoFrame);
    // The scroll bar is always shown, so the text width does not change with the amount of text.
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont("Times New Roman");
    memoFont.setPixelSize(15);
    memo_->setFont(memoFont);
    memo_->setStyleSheet(kMemoStyle);
}

// The hint and the buttons: progress, export, save and close.
void TFResultados::buildButtonBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName("PanelInferior");
    bar->setGeometry(0, 428, 583, 48);
    bar->setStyleSheet("QFrame#PanelInferior { background: #101010; border-top: 1px solid #303030; }");
    labelHint_ = new QLabel(bar);
    labelHint_->setObjectName("LabelGuardar");
    labelHint_->setGeometry(10, 0, 300, 48);
    labelHint_->setWordWrap(true);
    labelHint_->setStyleSheet("color: #C0C0C0; font: 12px 'Arial';");
    // Every button sits at y 11 and is 26 high, centred in the 48-pixel bar; only x and width
    // vary.
    auto button = [&](const char* name, int x, int w) {
        auto* b = new QPushButton(bar);
        b->setObjectName(name);
        b->setGeometry(x, 11, w, 26);
        b->setStyleSheet(kButtonStyle);
        b->setCursor(pointingCursor());
        return b;
    };
    btnProgreso_ = button("BtnProgreso", 10, 110);
    btnCsv_ = button("BtnExportarCSV", 126, 124);
    btnGuardar_ = button("BtnGuardar", 373, 96);
    btnCerrar_ = button("BtnCerrar", 475, 96);
    // Save is the default button, so Enter saves the page.
    btnGuardar_->setDefault(true);
    connect(btnGuardar_, &QPushButton::clicked, this, [this] { BtnGuardarClick(); });
    connect(btnCerrar_, &QPushButton::clicked, this, [this] { BtnCerrarClick(); });
    // Progress and export are forwarded to callbacks set by the window's user; an unset callback
    // makes the button do nothing.
    connect(btnProgreso_, &QPushButton::clicked, this, [this] {
        if (onProgress) onProgress();
    });
    connect(btnCsv_, &QPushButton::clicked, this, [this] {
        if (onExportCsv) onExportCsv();
    });
}

void TFResultados::ApplyLanguage() {
    // Before building there are no controls to caption; ensureBuilt calls this again afterwards.
    if (!built_) return;
    const Language& lang = services_.context.language;
    // A non-empty title from the view wins over the standard results title.
    setWindowTitle(toQString(view_.windowTitle.empty() ? lang.text(Txt::ResultsTitle) : view_.windowTitle));
    labelSubtitulo_->setText(toQString(lang.text(Txt::ResultsSubtitle)));
    labelHint_->setText(toQString(lang.text(Txt::ResultsSaveHint)));
    btnGuardar_->setText(toQString(lang.text(Txt::ButtonSave)));
    // The leading "&" makes the first letter of Close its Alt shortcut.
    btnCerrar_->setText("&" + toQString(lang.text(Txt::ButtonClose)));
    btnProgreso_->setText(toQString(lang.text(Txt::ProgressButton)));
    btnCsv_->setText(toQString(lang.text(Txt::ExportCsvButton)));
}

void TFResultados::load(const LessonResultsView& view, ResultsSource source) {
    // Building comes first, because the memo, labels and buttons filled below must exist.
    ensureBuilt();
    view_ = view;
    source_ = source;
    memo_->clear();
    QStringList lines;
    for (const auto& l : view_.lines) lines << toQString(l);
    memo_->setPlainText(lines.join('\n'));
    // After the text is replaced, the memo is scrolled back to the first line.
    memo_->verticalScrollBar()->setValue(0);
    labelFecha_->setText(toQString(view_.dateLabel));
    // The stored results offer the progress and the export; the hint then gives them room.
    const bool stored = source == ResultsSource::Stored;
    // Stored results show the progress and export buttons and hide the hint. Every other source
    // shows the hint and hides the buttons.
    btnProgreso_->setVisible(stored);
    btnCsv_->setVisible(stored);
    labelHint_->setVisible(!stored);
    // Captions are applied again because the window title depends on the view just loaded.
    ApplyLanguage();
}

void TFResultados::showFromMainWindow(const LessonEnd& end, const std::string& userName) {
    load(composeLessonResults(resultsOfLessonEnd(end, userName), services_.context.language.value()),
         ResultsSource::MainWindow);
    exec();
}

void TFResultados::showFromCore(const LessonEnd& end, const std::string& userName) {
    LessonResultsInput in = resultsOfLessonEnd(end, userName);
    // Unlike showFromMainWindow, the composed input is marked as coming from the core before the
    // lines are written.
    in.source = ResultsSource::Core;
    load(composeLessonResults(in, services_.context.language.value()), ResultsSource::Core);
    exec();
}

void TFResultados::showStored(const LessonResultsView& view) {
    load(view, ResultsSource::Stored);
    exec();
}

void TFResultados::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Every showing runs FormShow, which centres the window and puts the focus on Save.
    FormShow();
}

void TFResultados::FormShow() {
    ensureBuilt();
    centerOnScreen(this);
    btnGuardar_->setFocus();
}

void TFResultados::BtnGuardarClick() {
    const Language& lang = services_.context.language;
    // A cancelled path dialog leaves the window open and unchanged.
    const auto chosen = askResultPagePath(services_, Txt::ResultsSaveDialogTitle);
    if (!chosen) return;
    const QString path = *chosen;

    // The page is composed only when saveResultPage calls this, from the loaded view, its user
    // label, the cheat mode flag and the language.
    const auto compose = [&] {
        return composeLessonPage(view_, view_.userLabel, services_.context.cheatMode.on, lang.value());
    };
    // The window closes, with accept, only when the page was saved; a failed save keeps it open.
    if (saveResultPage(services_, windows_.generandoHTML(), path, compose, Txt::ResultsSavedInFile)) accept();
}

void TFResultados::BtnCerrarClick() {
    // Close ends exec with Rejected.
    reject();
}

}  // namespace teclora
