#include "gui/exams/tf_resultados_examen.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "core/classic/lesson_end.h"
#include "core/content/external_paths.h"
#include "core/content/prepare_lines.h"
#include "core/users/html_export.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/common/placement.h"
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

QString modelAsDisplay(const std::string& model) {
    QString text = toQString(model);
    text.replace(QChar('\r'), QChar('\n'));
    if (text.endsWith('\n')) text.chop(1);
    return text;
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
    built_ = true;

    const QString heading = "color: #000080; font: bold 13px 'Arial';";
    labelOriginal_ = makeLabel("LabelOriginal", this, 10, 4, 300, 18);
    labelOriginal_->setStyleSheet(heading);
    scrollOriginal_ = new QScrollArea(this);
    scrollOriginal_->setObjectName("ScrollBoxOriginal");
    scrollOriginal_->setGeometry(10, 23, 562, 118);
    scrollOriginal_->setStyleSheet("QScrollArea { background: black; border: 1px solid #404040; }");
    scrollOriginal_->viewport()->setStyleSheet("background: black;");
    labelModel_ = new QLabel;
    labelModel_->setObjectName("LabelTextoOriginal");
    labelModel_->setFont(typedFont());
    labelModel_->setStyleSheet(QString("color: %1; background: black;").arg(kLime));
    labelModel_->setTextFormat(Qt::PlainText);
    labelModel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollOriginal_->setWidget(labelModel_);

    labelEscrito_ = makeLabel("LabelEscrito", this, 10, 145, 300, 18);
    labelEscrito_->setStyleSheet(heading);
    scrollEscrito_ = new QScrollArea(this);
    scrollEscrito_->setObjectName("ScrollBoxEscrito");
    scrollEscrito_->setGeometry(10, 166, 562, 118);
    scrollEscrito_->setStyleSheet("QScrollArea { background: black; border: 1px solid #404040; }");
    scrollEscrito_->viewport()->setStyleSheet("background: black;");
    labelTyped_ = new TColoredLabel;
    labelTyped_->setObjectName("LabelTextoEscrito");
    labelTyped_->setFont(typedFont());
    labelTyped_->setColor(Qt::black);
    labelTyped_->setFontColor(QColor(kLime));
    scrollEscrito_->setWidget(labelTyped_);

    auto* bottom = new QFrame(this);
    bottom->setObjectName("PanelInferior");
    bottom->setGeometry(0, 288, 582, 75);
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
    for (QLabel* l : {labelPPM_, labelNErrores_, labelNota_, labelRetroceso_}) l->setStyleSheet(figure);

    const QString button =
        "QPushButton { background: #202020; color: white; font: bold 12px 'Arial'; border: 1px solid #808080;"
        " border-radius: 4px; } QPushButton:focus { border: 2px solid #00FF00; } QPushButton:hover {"
        " background: #383838; }";
    btnGuardar_ = new QPushButton(bottom);
    btnGuardar_->setObjectName("BtnGuardar");
    btnGuardar_->setGeometry(232, 9, 118, 26);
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

    ApplyLanguage();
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
    labelModel_->adjustSize();
    labelModel_->resize(std::max(labelModel_->width(), scrollOriginal_->viewport()->width()),
                        std::max(labelModel_->height(), scrollOriginal_->viewport()->height()));
    labelTyped_->setCaption(data_.typedText);
    // The typed text takes the size of the model text, so the lines stand one under the other.
    labelTyped_->resize(labelModel_->size());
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
    FormShow();
}

void TFResultadosExamen::FormShow() {
    ensureBuilt();
    applyTimedLabels(services_.context.language, data_);
    labelNota_->setText(toQString(data_.labelNota));
    labelRetroceso_->setText(toQString(data_.labelRetroceso));
    centerOnScreen(this);
    btnGuardar_->setFocus();
}

void TFResultadosExamen::BtnGuardarClick() {
    const Language& lang = services_.context.language;
    FileDialogRequest request;
    request.title = toQString(lang.text(Txt::ExamSaveDialogTitle));
    request.filter = toQString(lang.text(Txt::FilterWebPage));
    request.mustExist = false;
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    const auto chosen = services_.dialogs.saveFile(request);
    if (!chosen) return;
    // File names are UTF-8 on disk; only the page's text is CP1252.
    const QString path = QString::fromStdString(replaceExtension(chosen->toStdString(), ".htm"));

    TFGenerandoHTML& notice = windows_.generandoHTML();
    notice.showNotice();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string now = QDateTime::currentDateTime().toString("yy.MM.dd hh:mm:ss").toStdString();
    const std::string page = composeExamPage(lang, data_, services_.context.userLabel, now);
    const bool written = writeExportFile(path.toStdString(), page);
    QApplication::restoreOverrideCursor();
    notice.hideNotice();

    if (!written) {
        services_.dialogs.ShowMessageBox(exportFailedMessage(lang.value(), fromQString(path)),
                                         MessageKind::Error);
        return;
    }
    if (services_.openPage) services_.openPage(path);
    services_.dialogs.ShowMessageBox(
        toQString(lang.text(Txt::ExamSavedInFile)) + "\r\n" + QFileInfo(path).fileName(),
        MessageKind::Information);
    accept();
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
