/*
 * A timed-test window: a title, the model line over the typed line, and three panels below with
 * the figures, the logo and a clock. The rules live in test_, which produces a view; refresh
 * copies that view into the widgets and starts or stops timerPPM_ to follow the view's
 * clockRunning. SBCargarUsuarioClick reads and checks a file, asks for the time and starts the
 * test. Keys then arrive through TypingKeys at FormKeyPress, and timerPPM_ calls TimerPPMTimer
 * each second. Whichever of these three returns an ended result passes it to showResults, which
 * opens the results window. Closing the window, by any path, ends the test through FormClose.
 */
#include "gui/exams/tf_rapitest.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTime>

#include "core/content/external_status.h"
#include "core/exams/timed_test_text.h"
#include "core/foundation/feedback_sounds.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/common/gradient_box.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/foundation/colored_label.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/typing_keys.h"
#include "platform/qt_text.h"

// Q_INIT_RESOURCE cannot be expanded inside a namespace, so the exams resources (the arrow and
// logo pictures) are registered from this global function.
static void initExamsResources() {
    Q_INIT_RESOURCE(exams);
}

namespace teclora {
namespace {

// The client area at its starting size is 702 by 407. The two side panels take 213 each, leaving
// 276 for the centre panel.
constexpr int kClientWidth = 702;
constexpr int kClientHeight = 407;
constexpr int kSideWidth = 213;
constexpr int kBodyTop = 155;  // where the three panels under the lines start
const QColor kLime(0, 255, 0);
const QColor kPanelGrey(0x10, 0x10, 0x10);

// Sizes are in pixels rather than points, so the fixed geometry below fits the text on any screen
// density.
QFont courier(int pixels, bool bold) {
    QFont f("Courier New");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont arial(int pixels, bool bold, bool italic = false) {
    QFont f("Arial");
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Colours through palettes rather than style sheets: the window shows at start-up, and style sheets
// make every widget's first polish slower.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QColor& color, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    // Plain text, so a caption or a typed line is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

QFrame* panel(QWidget* parent, const char* name, const QRect& geometry, const QColor& background) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    // Without autoFillBackground the palette's Window colour would not be painted behind the
    // frame.
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, background);
    f->setPalette(pal);
    return f;
}

// The red rounded frames of the information panel.
class RoundedFrame : public QWidget {
  public:
    RoundedFrame(QWidget* parent, const QRect& geometry) : QWidget(parent) {
        setGeometry(geometry);
        // The frame is drawn over the figures panel, and mouse events pass through it to what lies
        // underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::red, 2));
        // The rectangle is inset by one pixel so the 2-pixel pen is not clipped at the widget's
        // edges.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

}  // namespace

// test_ is given a function that measures typed text in the model line's font. It needs
// labelACopiar_, so it can only give a width once build() has made that label.
TFRapitest::TFRapitest(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent),
      services_(services),
      windows_(windows),
      test_(services.context.language, [this](const std::string& text) {
          // The width of the typed characters in the typing font (LabelCopiado2).
          return QFontMetrics(labelACopiar_->font()).horizontalAdvance(toQString(text));
      }) {
    // The resources are registered before build, whose SvgPicture widgets load ":/exams/..."
    // paths.
    initExamsResources();
    setObjectName("FRapitest");
    setWindowTitle("Rapitest");
    build();
    // timerPPM_ is not started here; refresh starts it only while the test's clock runs. The wall
    // clock runs from the start.
    timerPPM_.setInterval(1000);
    connect(&timerPPM_, &QTimer::timeout, this, [this] { TimerPPMTimer(); });
    timerReloj_.setInterval(1000);
    connect(&timerReloj_, &QTimer::timeout, this, [this] { TimerRelojTimer(); });
    timerReloj_.start();
    // Every typed character, composed accents included, goes to the key rule.
    typingKeys_ = new TypingKeys(this, [this](int ch) { FormKeyPress(ch); });
    ApplyLanguage();
    refresh();
}

TFRapitest::~TFRapitest() = default;

void TFRapitest::build() {
    resize(kClientWidth, kClientHeight);
    // 213 * 2 + 120 = 546, so the centre panel is never narrower than 120 pixels.
    setMinimumSize(kSideWidth * 2 + 120, kClientHeight);
    setMaximumHeight(kClientHeight);  // the height never changes
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    buildTitle();
    buildLines();
    // Under the lines, three panels side by side.
    const QRect body(0, kBodyTop, kClientWidth, kClientHeight - kBodyTop);
    buildInfoPanel(body);
    buildLogoPanel(body);
    buildAuxPanel(body);

    // Every key goes to the window: nothing inside takes the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
    // Only the window takes the focus, so it receives every key, the load button included.
    setFocusPolicy(Qt::StrongFocus);
}

void TFRapitest::buildTitle() {
    panelTitulo_ = panel(this, "PanelTitulo", QRect(0, 0, kClientWidth, 50), Qt::black);
    // The gradient is a direct child of the title panel; resizeEvent widens it together with the
    // title label.
    new GradientBox(Qt::black, Qt::red, panelTitulo_);
    labelTitular_ = label(panelTitulo_, "LabelTitular", QString(), QRect(0, 0, kClientWidth, 50), kLime,
                          courier(24, true));
    labelTitular_->setAlignment(Qt::AlignCenter);
}

// The model line, the typed line under it and the arrow between them.
void TFRapitest::buildLines() {
    panelLineas_ = panel(this, "PanelLineas", QRect(0, 50, kClientWidth, 105), Qt::black);
    labelACopiar_ =
        label(panelLineas_, "LabelACopiar", QString(), QRect(4, 7, 5000, 38), kLime, courier(32, true));
    labelACopiar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The typed line sits in its own black panel 63 pixels down, leaving room for the arrow at y
    // 43 between the two lines.
    panelCopiado_ = panel(panelLineas_, "PanelCopiado", QRect(4, 63, 5000, 36), Qt::black);
    labelCopiado_ = new TColoredLabel(panelCopiado_);
    labelCopiado_->setObjectName("LabelCopiado");
    labelCopiado_->setGeometry(0, 0, 5000, 36);
    labelCopiado_->setFont(courier(32, true));
    labelCopiado_->setColor(Qt::black);
    labelCopiado_->setFontColor(kLime);
    imgFlecha_ = new SvgPicture(QStringLiteral(":/exams/arrow.svg"), panelLineas_);
    imgFlecha_->setObjectName("ImgFlecha");
    imgFlecha_->setGeometry(4, 43, 13, 19);
    imgFlecha_->setToolTip(QString::fromUtf8("Pulse para eliminar"));
    // The arrow stays hidden until refresh shows it and places it from the view.
    imgFlecha_->hide();
}

// Left: the information panel, its button to open an exam and the figures under it.
void TFRapitest::buildInfoPanel(const QRect& body) {
    auto* info = panel(this, "PanelInfo", QRect(0, body.top(), kSideWidth, body.height()), kPanelGrey);
    const QString heading = QString::fromUtf8("Panel Informativo");
    // The red shadow is made first and sits 2 pixels right and 1 lower, so the yellow heading made
    // after it is drawn over it.
    label(info, "LabelPanelInfoSombra", heading, QRect(12, 5, 200, 20), Qt::red, arial(15, true));
    label(info, "LabelPanelInfo", heading, QRect(10, 4, 200, 20), Qt::yellow, arial(15, true));
    auto* infoGradient = new GradientBox(Qt::black, kLime, info);
    infoGradient->setGeometry(0, 28, kSideWidth, 6);
    sbCargarUsuario_ = new QPushButton(info);
    sbCargarUsuario_->setObjectName("SBCargarUsuario");
    sbCargarUsuario_->setGeometry(31, 42, 150, 36);
    sbCargarUsuario_->setFocusPolicy(Qt::NoFocus);
    sbCargarUsuario_->setCursor(pointingCursor());
    sbCargarUsuario_->setToolTip(QString::fromUtf8("Abrir archivo de examen..."));
    sbCargarUsuario_->setStyleSheet(
        "QPushButton { color: navy; font: bold 19px 'Arial'; background: qlineargradient(x1:0, y1:0, x2:0, "
        "y2:1,"
        " stop:0 #FFFFFF, stop:1 #C8C8C8); border: 1px solid #707070; border-radius: 5px; }"
        " QPushButton:hover { background: #FFFFE0; } QPushButton:pressed { background: #B0B0B0; }");
    connect(sbCargarUsuario_, &QPushButton::clicked, this, [this] { SBCargarUsuarioClick(); });
    buildFigures(info, body.height());
}

// The speed, errors and time in their rounded frames, and the errors' progress bar.
void TFRapitest::buildFigures(QWidget* info, int panelHeight) {
    // The figures start at y 86, below the load button, which ends at 42 + 36 = 78.
    auto* figures = panel(info, "PanelFiguras", QRect(0, 86, kSideWidth, panelHeight - 86), Qt::black);
    new RoundedFrame(figures, QRect(6, 4, kSideWidth - 12, 64));
    new RoundedFrame(figures, QRect(6, 74, kSideWidth - 12, 86));
    labelPPM_ = label(figures, "LabelPPM", "PPM:", QRect(16, 12, 190, 20), kLime, courier(12, false));
    labelNErrores_ =
        label(figures, "LabelNErrores", QString(), QRect(16, 38, 190, 20), kLime, courier(12, false));
    labelTiempo_ =
        label(figures, "LabelTiempo", QString(), QRect(16, 82, 190, 20), kLime, courier(12, false));
    // The outer bar is green. Its red inner panel starts at zero width inside a one-pixel margin,
    // and refresh sets that width from the view's barInnerWidth.
    panelProgresoErrores_ = panel(figures, "PanelProgresoErrores", QRect(16, 112, 97, 17), QColor(0, 128, 0));
    panelProgresoErrores_->setToolTip(QString::fromUtf8("Porcentaje de errores cometidos"));
    panelProgresoErroresInt_ =
        panel(panelProgresoErrores_, "PanelProgresoErroresInt", QRect(1, 1, 0, 15), QColor(0xFF, 0x30, 0x30));
}

// Centre: the logo over its shadow.
void TFRapitest::buildLogoPanel(const QRect& body) {
    panelTeclora_ =
        panel(this, "PanelTeclora",
              QRect(kSideWidth, body.top(), kClientWidth - 2 * kSideWidth, body.height()), Qt::black);
    auto* centreGradient = new GradientBox(Qt::black, QColor(192, 192, 192), panelTeclora_);
    centreGradient->setObjectName("PaintBoxCentro");
    centreGradient->setGeometry(0, 0, panelTeclora_->width(), panelTeclora_->height());
    // Both logo labels start at a placeholder size and then fit their text through adjustSize.
    // resizeEvent places them, and the shadow is made first so it lies beneath.
    labelTecloraSombra_ = label(panelTeclora_, "LabelTecloraSombra", "Rapitest", QRect(0, 0, 10, 10),
                                Qt::black, arial(37, true));
    labelTeclora_ =
        label(panelTeclora_, "LabelTeclora", "Rapitest", QRect(0, 0, 10, 10), kLime, arial(37, true, true));
    labelTecloraSombra_->adjustSize();
    labelTeclora_->adjustSize();
}

// Right: the auxiliary panel, with the messages, the logo that opens "About" and the clock.
void TFRapitest::buildAuxPanel(const QRect& body) {
    // The panel's object name is how resizeEvent finds it to keep it at the right edge.
    auto* aux = panel(this, "PanelAuxiliar",
                      QRect(kClientWidth - kSideWidth, body.top(), kSideWidth, body.height()), kPanelGrey);
    label(aux, "LabelAutor", QString::fromUtf8("Teclora · Rapitest"), QRect(10, 4, 195, 20),
          QColor(192, 192, 192), arial(12, false, true));
    auto* auxGradient = new GradientBox(kLime, Qt::black, aux);
    auxGradient->setGeometry(0, 28, kSideWidth, 6);
    labelMensaje_ =
        label(aux, "LabelMensaje", QString(), QRect(10, 40, 193, 44), Qt::yellow, arial(13, true));
    labelMensaje_->setWordWrap(true);
    labelMensaje_->setAlignment(Qt::AlignCenter);
    imageLogo_ = new SvgPicture(QStringLiteral(":/exams/logo.svg"), aux);
    imageLogo_->setObjectName("ImageLogo");
    // (213 - 64) / 2 = 74 centres the 64-pixel logo in the side panel.
    imageLogo_->setGeometry((kSideWidth - 64) / 2, 92, 64, 64);
    imageLogo_->setToolTip(QString::fromUtf8("Acerca de..."));
    imageLogo_->setCursor(pointingCursor());
    connect(imageLogo_, &SvgPicture::clicked, this, [this] { ImageLogoClick(); });
    labelReloj_ = label(aux, "LabelReloj", "00:00:00", QRect(10, 180, 193, 40), kLime, courier(26, true));
    // The clock fills its own background black over the grey panel.
    labelReloj_->setAutoFillBackground(true);
    QPalette clock = labelReloj_->palette();
    clock.setColor(QPalette::Window, Qt::black);
    labelReloj_->setPalette(clock);
    labelReloj_->setFrameStyle(QFrame::Box | QFrame::Plain);
    labelReloj_->setAlignment(Qt::AlignCenter);
}

// Only the width can change, because the minimum and maximum heights are equal. For example, at a
// width of 800 the auxiliary panel moves to x 587, the centre panel becomes 800 - 426 = 374 wide,
// and the logo is centred in those 374 pixels.
void TFRapitest::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width();
    panelTitulo_->resize(w, 50);
    for (QWidget* child : panelTitulo_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->resize(w, 50);
    panelLineas_->resize(w, 105);
    // The test receives the new window width at once, before its next view is read.
    test_.setBandWidth(w);
    if (auto* aux = findChild<QFrame*>("PanelAuxiliar")) aux->move(w - kSideWidth, aux->y());
    // std::max keeps the width from going negative. The minimum window width already keeps it at
    // 120 or more.
    panelTeclora_->resize(std::max(0, w - 2 * kSideWidth), panelTeclora_->height());
    if (auto* g = panelTeclora_->findChild<GradientBox*>("PaintBoxCentro")) g->resize(panelTeclora_->size());
    // The logo stays centred, its shadow 6 pixels right and lower.
    const int x = (panelTeclora_->width() - labelTeclora_->width()) / 2;
    labelTeclora_->move(x, 96);
    labelTecloraSombra_->move(x + 6, 102);
}

// Captions held by the widgets are set here, and the test recomputes its own texts; refresh then
// shows the test's texts.
void TFRapitest::ApplyLanguage() {
    const Language& lang = services_.context.language;
    labelTitular_->setText(toQString(lang.text(Txt::TimedTestTitle)));
    sbCargarUsuario_->setText(toQString(lang.text(Txt::TimedTestStart)));
    labelMensaje_->setText(toQString(lang.text(Txt::TimedTestMessagePanel)));
    test_.applyLanguage();
    refresh();
}

void TFRapitest::refresh() {
    const TimedTestView& v = test_.view();
    labelACopiar_->setText(toQString(v.lineToCopy));
    labelCopiado_->setCaption(v.typedMarked);
    imgFlecha_->setVisible(v.arrowVisible);
    // The offset of 4 matches the x of the model and typed labels, so the view's arrowLeft counts
    // from the start of the text.
    imgFlecha_->move(4 + v.arrowLeft, imgFlecha_->y());
    labelPPM_->setText(toQString(v.labelPPM));
    labelNErrores_->setText(toQString(v.labelErrors));
    labelTiempo_->setText(toQString(v.labelTime));
    panelProgresoErroresInt_->resize(v.barInnerWidth, panelProgresoErroresInt_->height());
    // The isActive checks are needed because QTimer::start on a running timer restarts its
    // interval. Calling it on every refresh would keep pushing the next tick back.
    if (v.clockRunning && !timerPPM_.isActive()) timerPPM_.start();
    if (!v.clockRunning && timerPPM_.isActive()) timerPPM_.stop();
}

void TFRapitest::SBCargarUsuarioClick() {
    const Language& lang = services_.context.language;
    FileDialogRequest request;
    request.title = toQString(lang.text(Txt::TimedTestSelectFile));
    request.filter =
        toQString(lang.text(services_.documents.IsWordAvailable() ? Txt::FilterAllTextDocumentsAndLessons
                                                                  : Txt::FilterAllTextAndLessons));
    request.filterIndex = 2;
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    request.mustExist = true;
    const auto file = services_.dialogs.openFile(request);
    // A cancelled dialog, or a path that no longer exists, ends the click with no message.
    if (!file || !QFileInfo::exists(*file)) return;

    // The file is read and checked before the time is asked: a file with nothing to type is refused
    // at once instead of after the learner has answered.
    std::vector<std::string> lines;
    const LoadStatus status = loadTimedTestLines(file->toStdString(), services_.documents, lines);
    if (status == LoadStatus::Cancelled) return;  // the learner stopped the word processor
    if (status != LoadStatus::Ok) {
        services_.dialogs.ShowMessageBox(lang.text(Txt::MsgDocumentLoadFailed), MessageKind::Error);
        return;
    }
    // A file that loads but has no line to type gets a warning, not an error.
    if (!hasLineToType(lines)) {
        services_.dialogs.ShowMessageBox(lang.text(Txt::MsgFileHasNoText), MessageKind::Warning);
        return;
    }

    const auto answer = services_.dialogs.inputBox(toQString(lang.text(Txt::TimedTestTimeCaption)),
                                                   toQString(lang.text(Txt::TimedTestTimePrompt)), QString());
    const TestTimeAnswer time =
        parseTestTime(answer ? fromQString(*answer) : std::string(), answer.has_value());
    if (!time.accepted) {
        // Some refusals are silent; a message shows only when the parser asks for one.
        if (time.showInvalidMessage)
            services_.dialogs.ShowMessageBox(testTimeRefusal(lang, time), MessageKind::Error);
        return;
    }
    // The sounds load while the learner reads the notice.
    if (services_.prepareSounds) services_.prepareSounds();
    services_.dialogs.ShowMessageBox(testTimeNotice(lang, time.seconds), MessageKind::Information);

    // start takes ownership of the lines. It can return a result at once, in which case the
    // results open without any key being typed.
    const auto ended = test_.start(std::move(lines), time.seconds);
    refresh();
    // The focus comes back to the window after the message boxes, so the first key of the test
    // reaches FormKeyPress.
    setFocus();
    if (ended) showResults(*ended);
}

void TFRapitest::FormKeyPress(int ch) {
    // Keys are ignored whenever no test is running, for example before a file is loaded or after
    // it has ended.
    if (!test_.running()) return;
    const auto out = test_.keyPress(ch);
    if (out.sound) services_.sounds.play(SoundModule::Program, out.sound, false);
    if (out.pause) {
        // The timer state is read before refresh, because refresh stops timerPPM_ once the view
        // reports the clock as stopped. endPause is then told whether the clock was running before
        // the modal pause message.
        const bool wasRunning = timerPPM_.isActive();
        refresh();
        pause();
        test_.endPause(wasRunning);
    }
    refresh();
    // The last refresh runs before showResults, so the final key's marks show under the results
    // window.
    if (out.finished) showResults(*out.finished);
}

void TFRapitest::pause() {
    services_.dialogs.ShowMessageBox(services_.context.language.text(Txt::MsgProgramPaused),
                                     MessageKind::Information);
}

void TFRapitest::FormKeyUp(int virtualKey) {
    // A Tab whose press moved the focus comes back through its key-up. The shared key translation
    // keeps Tab from moving the focus, so window keys never come this way twice.
    if (virtualKey == 9) FormKeyPress(9);
}

void TFRapitest::TimerPPMTimer() {
    // Each one-second tick lets the test advance its time; tick returns a result once it decides
    // the test has ended.
    const auto ended = test_.tick();
    refresh();
    if (ended) showResults(*ended);
}

void TFRapitest::TimerRelojTimer() {
    // The clock text is updated only while the window is visible; the timer keeps running while it
    // is hidden.
    if (isVisible()) labelReloj_->setText(QTime::currentTime().toString("hh:mm:ss"));
}

void TFRapitest::showResults(const TimedTestResult& result) {
    // The timer stops before the modal results window opens, so no tick can reach an ended test
    // while it shows.
    timerPPM_.stop();
    refresh();
    windows_.resultadosExamen().showFromTimedTest(result);
    // The focus returns after the results window closes, so keys keep reaching this window.
    setFocus();
}

void TFRapitest::FormClose() {
    // Ending the test and then refreshing makes refresh stop timerPPM_, once the view no longer
    // reports a running clock.
    test_.close();
    refresh();
}

void TFRapitest::ImageLogoClick() {
    // The time is paused while the modal About window is open, and the timer restarts only if it
    // was running before. The restart begins a full one-second interval.
    const bool wasRunning = timerPPM_.isActive();
    timerPPM_.stop();
    windows_.acercaAzul().exec();
    if (wasRunning) timerPPM_.start();
}

void TFRapitest::closeEvent(QCloseEvent* e) {
    // Closing the window through its frame still ends the test.
    FormClose();
    QDialog::closeEvent(e);
}

void TFRapitest::done(int r) {
    // Escape, accept and reject reach done rather than closeEvent, so both paths call FormClose.
    FormClose();
    QDialog::done(r);
}

}  // namespace teclora
