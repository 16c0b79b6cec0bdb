/*
 * Shows a built-in exam's text in a read-only, unwrapped monospace memo with its line and
 * character counts, and prints it (or writes a PDF when there is no printer) or saves it as a text
 * file. Text goes in through setText, which converts the core's CP1252 string, evens out the line
 * breaks and refreshes the counts. It comes back out through lines(), and cpLines turns those
 * lines back into core strings for the counts and the saved file. Controls are made lazily by
 * ensureBuilt, so each method that touches them calls it first or treats a null memo as empty.
 */
#include "gui/exams/tf_ver_examen.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/content/course_material.h"
#include "core/content/external_paths.h"
#include "core/exams/exam_page.h"
#include "core/users/html_export.h"
#include "gui/app/window_services.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/foundation_resources.h"
#include "platform/printing/text_printing.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// Converts each memo line back to the core's string form, keeping the order, so the core's
// counters and the saved file see the same text the memo shows.
std::vector<std::string> cpLines(const QStringList& lines) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(lines.size()));
    for (const auto& l : lines) out.push_back(fromQString(l));
    return out;
}

}  // namespace

TFVerExamen::TFVerExamen(WindowServices& services, QWidget* parent) : QDialog(parent), services_(services) {
    setObjectName("FVerExamen");
    setWindowTitle(QString::fromUtf8("Ver/Imprimir Examen"));
    setFixedSize(492, 273);
}

// The window's controls are made the first time it is used, so creating it at start-up costs
// nothing.
void TFVerExamen::ensureBuilt() {
    if (memo_) return;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setStyleSheet("QPlainTextEdit { color: navy; background: white; }");
    QFont f("Courier New");
    f.setPixelSize(13);
    memo_->setFont(f);
    layout->addWidget(memo_);

    auto* bar = new QHBoxLayout;
    labelLineas_ = new QLabel(this);
    labelLineas_->setObjectName("LabelNLineas");
    labelCaracteres_ = new QLabel(this);
    labelCaracteres_->setObjectName("LabelNCaracteres");
    bar->addWidget(labelLineas_);
    bar->addSpacing(10);
    bar->addWidget(labelCaracteres_);
    bar->addStretch();
    const auto button = [this, bar](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(name);
        b->setCursor(pointingCursor());
        bar->addWidget(b);
        return b;
    };
    connect(button("BtnImprimir", "&Imprimir"), &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(button("BtnGuardar", "&Guardar"), &QPushButton::clicked, this, [this] { BtnGuardarClick(); });
    connect(button("BtnCerrar", "&Cerrar"), &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(bar);
}

void TFVerExamen::setText(const std::string& cp1252) {
    ensureBuilt();
    QString text = toQString(cp1252);
    // "\r\n" must be replaced before a lone '\r': "a\r\nb" becomes "a\nb", whereas the other order
    // would give "a\n\nb", an extra empty line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    memo_->setPlainText(text);
    FormShow();
}

QStringList TFVerExamen::lines() const {
    // Before the controls exist there is no text, so no lines.
    if (!memo_) return {};
    QString text = memo_->toPlainText();
    // Splitting an empty string would yield one empty line; returning nothing keeps the line count
    // at zero.
    if (text.isEmpty()) return {};
    // A final line break ends the last line; it does not start another.
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

void TFVerExamen::viewExam(int n) {
    // n counts from 1 while the course material counts from 0: exam 1 is exam(0). The memo and
    // counts are filled before exec() opens the window.
    setText(courseMaterial().exam(n - 1));
    exec();
}

void TFVerExamen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The counts are refreshed each time the window appears, after the base class has handled the
    // show.
    FormShow();
}

void TFVerExamen::FormShow() {
    ensureBuilt();
    const auto cp = cpLines(lines());
    labelLineas_->setText(toQString(examViewLineCount(cp)));
    labelCaracteres_->setText(toQString(examViewCharCount(cp)));
}

TextPrintJob TFVerExamen::printJob() const {
    TextPrintJob job;
    if (!memo_) return job;
    job.lines = lines();
    job.font = memo_->font();
    // The print font keeps the memo's family but takes a point size of 11 in place of the memo's
    // 13-pixel size.
    job.font.setPointSize(11);
    return job;
}

void TFVerExamen::BtnImprimirClick() {
    // With a default printer the job goes straight to it and no dialog is shown.
    if (hasDefaultPrinter()) {
        printText(printJob());
        return;
    }
    // No printer on this system: offer a PDF file instead.
    FileDialogRequest request;
    const Language& lang = services_.context.language;
    request.title = toQString(lang.text(Txt::PrintToPdfTitle));
    request.filter = toQString(lang.text(Txt::FilterPdf));
    request.mustExist = false;
    request.defaultSuffix = "pdf";
    const auto chosen = services_.dialogs.saveFile(request);
    if (!chosen) return;
    TextPrintJob job = printJob();
    job.pdfFile = QString::fromStdString(replaceExtension(chosen->toStdString(), ".pdf"));
    printText(job);
}

void TFVerExamen::BtnGuardarClick() {
    FileDialogRequest request;
    const Language& lang = services_.context.language;
    request.title = toQString(lang.text(Txt::ExamSaveDialogTitle));
    request.filter = toQString(lang.text(Txt::FilterTextFile));
    request.mustExist = false;
    // The dialog adds the extension, so its overwrite question is about the file really written.
    request.defaultSuffix = "txt";
    const auto chosen = services_.dialogs.saveFile(request);
    if (!chosen) return;
    const std::string path = replaceExtension(chosen->toStdString(), ".txt");
    std::string data;
    // Every line, the last included, ends with CRLF: lines "a" and "b" are written as
    // "a\r\nb\r\n".
    for (const auto& line : cpLines(lines())) data += line + "\r\n";
    // Only a failed write is reported, as an error box naming the path; a successful save says
    // nothing.
    if (!writeExportFile(path, data)) {
        services_.dialogs.ShowMessageBox(exportFailedMessage(services_.context.language.value(), path),
                                         MessageKind::Error);
    }
}

}  // namespace teclora
