/*
 * A frameless results window that shows the model text over the typed text in two boxes that
 * scroll together, with the figures, Save and Close below. The controls are built only the first
 * time load or a show needs them. Each showFrom method turns its input into ExamResultsData, load
 * fills the widgets from it, and exec runs the window modally. On every show, FormShow refreshes
 * the labels from data_, centres the window and focuses Save. Save composes a page from data_ and
 * writes it with the generating notice; done clears the timed and core flags in data_.
 */
#include "gui/exams/tf_resultados_examen.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "core/classic/lesson_end.h"
#include "core/content/external_paths.h"
#include "core/content/prepare_lines.h"
#include "core/users/html_export.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/common/placement.h"
#include "gui/common/result_page.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/foundation/colored_label.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/foundation_resources.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

const char* kLime = "#00FF00";

QFont typedFont() {
    QFont f("Courier New");
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

// The model text ends its lines with CR (timed test) or CR LF (course windows): one line break each.
QString modelAsDisplay(const std::string& model) {
    QString text = toQString(model);
    // CR LF is replaced before lone CR, or each CR LF would become two line breaks. For example,
    // "a\r\nb\r" becomes "a\nb\n", and the final chop leaves "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    if (text.endsWith('\n')) text.chop(1);
    return text;
}

// This must equal the 10-pixel bar width in kTextBoxStyle, because load subtracts it where a bar
// will appear.
constexpr int kScrollBarExtent = 10;

// The two text boxes: black, with slim bars in the window's colours that show only when needed.
const char* kTextBoxStyle =
    "QScrollArea { background: black; border: 1px solid #404040; }"
    "QScrollBar:vertical { background: #101010; width: 10px; margin: 0; }"
    "QScrollBar:horizontal { background: #101010; height: 10px; margin: 0; }"
    "QScrollBar::handle { background: #00A000; border-radius: 4px; }"
    "QScrollBar::handle:hover { background: #00FF00; }"
    "QScrollBar::handle:vertical { min-height: 20px; margin: 1px 2px; }"
    "QScrollBar::handle:horizontal { min-width: 20px; margin: 2px 1px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

QScrollArea* textBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = new QScrollArea(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setStyleSheet(kTextBoxStyle);
    // The viewport is black too, so any area the label does not cover stays black.
    box->viewport()->setStyleSheet("background: black;");
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return box;
}

// The lines of the two boxes correspond: scrolling one scrolls the other.
void scrollTogether(QScrollBar* a, QScrollBar* b) {
    // The two connections cannot loop: setValue emits valueChanged only when the value actually
    // changes.
    QObject::connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
    QObject::connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
}

}  // namespace

TFResultadosExamen::TFResultadosExamen(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), services_(services), windows_(windows) {
    setObjectName("FResultadosExamen");
    setFixedSize(582, 363);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEB, 0xEB, 0xEB));  // 15461355
    setPalette(pal);
}

// The window's controls are made the first time it is used, so creating it at start-up costs
// nothing.
void TFResultadosExamen::ensureBuilt() {
    if (built_) return;
    // built_ is set before the building calls, because ApplyLanguage returns early while built_ is
    // false. Set later, the new controls would get no captions.
    built_ = true;
    buildTexts();
    buildBottomPanel();
    ApplyLanguage();
}

// The model text over the typed one, each in a box of its own; the two scroll together.
void TFResultadosExamen::buildTexts() {
    const QString heading = "color: #000080; font: bold 13px 'Arial';";
    labelOriginal_ = makeLabel("LabelOriginal", this, 10, 4, 300, 18);
    labelOriginal_->setStyleSheet(heading);
    scrollOriginal_ = textBox(this, "ScrollBoxOriginal", QRect(10, 23, 562, 118));
    // The label is made without a parent; setWidget reparents it into the scroll area.
    labelModel_ = new QLabel;
    labelModel_->setObjectName("LabelTextoOriginal");
    labelModel_->setFont(typedFont());
    labelModel_->setStyleSheet(QString("color: %1; background: black;").arg(kLime));
    labelModel_->setTextFormat(Qt::PlainText);
    labelModel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollOriginal_->setWidget(labelModel_);

    labelEscrito_ = makeLabel("LabelEscrito", this, 10, 145, 300, 18);
    labelEscrito_->setStyleSheet(heading);
    scrollEscrito_ = textBox(this, "ScrollBoxEscrito", QRect(10, 166, 562, 118));
    labelTyped_ = new TColoredLabel;
    labelTyped_->setObjectName("LabelTextoEscrito");
    labelTyped_->setFont(typedFont());
    labelTyped_->setColor(Qt::black);
    labelTyped_->setFontColor(QColor(kLime));
    scrollEscrito_->setWidget(labelTyped_);
    scrollTogether(scrollOriginal_->verticalScrollBar(), scrollEscrito_->verticalScrollBar());
    scrollTogether(scrollOriginal_->horizontalScrollBar(), scrollEscrito_->horizontalScrollBar());
}

// The figures in two red frames, Save and Close between them.
void TFResultadosExamen::buildBottomPanel() {
    auto* bottom = new QFrame(this);
    bottom->setObjectName("PanelInferior");
    bottom->setGeometry(0, 288, 582, 75);
    // The ID selector keeps the black background off the child frames, which have their own rule.
    bottom->setStyleSheet("QFrame#PanelInferior { background: black; }");
    const QString frame = "QFrame { background: black; border: 2px solid red; border-radius: 9px; }";
    auto* left = new QFrame(bottom);
    left->setGeometry(8, 6, 216, 63);
    left->setStyleSheet(frame);
    auto* right = new QFrame(bottom);
    right->setGeometry(358, 6, 216, 63);
    right->setStyleSheet(frame);
    const QString figure = QString("color: %1; font: bold 12px 'Courier New'; border: none;").arg(kLime);
    labelPPM_ = makeLabel("LabelPPM", left, 10, 8, 198, 20);
    labelNErrores_ = makeLabel("LabelNErrores", left, 10, 34, 198, 20);
    labelNota_ = makeLabel("LabelNota", right, 10, 8, 198, 20);
    labelRetroceso_ = makeLabel("LabelRetroceso", right, 10, 34, 198, 20);
    // QLabel is a QFrame, so the frames' "QFrame" rule would give each figure a red border too;
    // "border: none" removes it.
    for (QLabel* l : {labelPPM_, labelNErrores_, labelNota_, labelRetroceso_}) l->setStyleSheet(figure);

    const QString button =
        "QPushButton { background: #202020; color: white; font: bold 12px 'Arial'; border: 1px solid #808080;"
        " border-radius: 4px; } QPushButton:focus { border: 2px solid #00FF00; } QPushButton:hover {"
        " background: #383838; }";
    btnGuardar_ = new QPushButton(bottom);
    btnGuardar_->setObjectName("BtnGuardar");
    btnGuardar_->setGeometry(232, 9, 118, 26);
    // As the default button, Save is pressed by Enter.
    btnGuardar_->setDefault(true);
    btnGuardar_->setStyleSheet(button);
    btnGuardar_->setCursor(pointingCursor());
    btnCerrar_ = new QPushButton(bottom);
    btnCerrar_->setObjectName("BtnCerrar");
    btnCerrar_->setGeometry(232, 40, 118, 26);
    btnCerrar_->setStyleSheet(button);
    btnCerrar_->setCursor(pointingCursor());
    connect(btnGuardar_, &QPushButton::clicked, this, [this] { BtnGuardarClick(); });
    connect(btnCerrar_, &QPushButton::clicked, this, [this] { BtnCerrarClick(); });
}

QLabel* TFResultadosExamen::makeLabel(const char* name, QWidget* parent, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    l->setTextFormat(Qt::PlainText);
    return l;
}

void TFResultadosExamen::ApplyLanguage() {
    if (!built_) return;  // the controls take their captions when they are made
    const Language& lang = services_.context.language;
    setWindowTitle(toQString(lang.text(Txt::ExamResultsTitle)));
    labelOriginal_->setText(toQString(lang.text(Txt::ExamOriginalText)));
    labelEscrito_->setText(toQString(lang.text(Txt::ExamTypedText)));
    btnGuardar_->setText(toQString(lang.text(Txt::ButtonSave)));
    btnCerrar_->setText(toQString(lang.text(Txt::ButtonClose)));
}

void TFResultadosExamen::load(ExamResultsData data) {
    ensureBuilt();
    data_ = std::move(data);
    labelModel_->setText(modelAsDisplay(data_.modelText));
    // The text fills the box; a bar shows only for the direction in which the text does not fit, and
    // the room a bar takes is left out of the other direction.
    const QSize text = labelModel_->sizeHint();
    // The room inside the box leaves out the frame on both sides. For example, with a frame width
    // of 1 the room is 560 by 116. A 700 by 50 text is then not tall, since 50 is not above 116 -
    // 10 = 106, but it is wide, since 700 > 560. The label becomes 700 by max(50, 106) = 106,
    // leaving space for the horizontal bar.
    const int frame = 2 * scrollOriginal_->frameWidth();
    const QSize room(scrollOriginal_->width() - frame, scrollOriginal_->height() - frame);
    // The text also counts as tall when it only fits vertically until a horizontal bar takes 10
    // pixels of the height.
    const bool tall = text.height() > room.height() ||
                      (text.width() > room.width() && text.height() > room.height() - kScrollBarExtent);
    const bool wide = text.width() > room.width() - (tall ? kScrollBarExtent : 0);
    labelModel_->resize(std::max(text.width(), room.width() - (tall ? kScrollBarExtent : 0)),
                        std::max(text.height(), room.height() - (wide ? kScrollBarExtent : 0)));
    labelTyped_->setCaption(data_.typedText);
    // The typed text takes the size of the model text, so the lines stand one under the other.
    labelTyped_->resize(labelModel_->size());
    // Resetting the model box's bars also moves the typed box, through the linked bars.
    scrollOriginal_->verticalScrollBar()->setValue(0);
    scrollOriginal_->horizontalScrollBar()->setValue(0);
    labelPPM_->setText(toQString(data_.labelPPM));
    labelNErrores_->setText(toQString(data_.labelNErrores));
    labelNota_->setText(toQString(data_.labelNota));
    labelRetroceso_->setText(toQString(data_.labelRetroceso));
}

void TFResultadosExamen::showFromTimedTest(const TimedTestResult& result) {
    load(examResultsFromTimedTest(result));
    exec();
}

void TFResultadosExamen::showFromCourse(const ExamHandOver& handOver) {
    // showFromCourse and showFromCore differ only in the second argument passed to
    // examResultsFromCourse.
    load(examResultsFromCourse(handOver, false, services_.context.language.value(),
                               services_.context.cheatMode.on));
    exec();
}

void TFResultadosExamen::showFromCore(const ExamHandOver& handOver) {
    load(examResultsFromCourse(handOver, true, services_.context.language.value(),
                               services_.context.cheatMode.on));
    exec();
}

void TFResultadosExamen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormShow runs on every show, not only the first one.
    FormShow();
}

void TFResultadosExamen::FormShow() {
    ensureBuilt();
    // The two figure labels are set from data_ again after applyTimedLabels.
    applyTimedLabels(services_.context.language, data_);
    labelNota_->setText(toQString(data_.labelNota));
    labelRetroceso_->setText(toQString(data_.labelRetroceso));
    centerOnScreen(this);
    btnGuardar_->setFocus();
}

void TFResultadosExamen::BtnGuardarClick() {
    const Language& lang = services_.context.language;
    const auto chosen = askResultPagePath(services_, Txt::ExamSaveDialogTitle);
    if (!chosen) return;
    // File names are UTF-8 on disk; only the page's text is CP1252.
    const QString path = QString::fromStdString(replaceExtension(chosen->toStdString(), ".htm"));

    // The timestamp, in yy.MM.dd hh:mm:ss form, is read whenever the lambda runs, not when Save is
    // clicked.
    const auto compose = [&] {
        const std::string now = QDateTime::currentDateTime().toString("yy.MM.dd hh:mm:ss").toStdString();
        return composeExamPage(lang, data_, services_.context.userLabel, now);
    };
    // The window closes only when the save succeeds; otherwise it stays open so the learner can
    // try again.
    if (saveResultPage(services_, windows_.generandoHTML(), path, compose, Txt::ExamSavedInFile)) accept();
}

void TFResultadosExamen::BtnCerrarClick() {
    reject();
}

void TFResultadosExamen::done(int r) {
    // The next caller starts with both flags off.
    data_.timed = false;
    data_.core = false;
    QDialog::done(r);
}

}  // namespace teclora
