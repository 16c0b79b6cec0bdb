// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/tf_core.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <filesystem>

#include "core/app/modes.h"
#include "core/content/course_content.h"
#include "core/content/course_material.h"
#include "core/content/line_limit.h"
#include "core/content/prepare_lines.h"
#include "core/courses/trainer_texts.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/file_messages.h"
#include "core/foundation/ini_file.h"
#include "core/foundation/text_table.h"
#include "core/foundation/version.h"
#include "gui/app/course_guide_host.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_widgets.h"
#include "gui/common/course_drops.h"
#include "gui/common/help_window.h"
#include "gui/common/widget_colours.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/foundation/after_first_paint.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/typing_keys.h"
#include "gui/foundation/windows_color.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "gui/users/tf_resultados.h"
#include "platform/qt_text.h"

static void initCoreResources() {
    Q_INIT_RESOURCE(classic);
}

namespace teclora {
namespace {

constexpr int kDesignWidth = 789;
constexpr int kDesignHeight = 608;
constexpr int kResultsWidth = 169;
constexpr int kLinesHeight = 140;
constexpr int kZoneHeight = 41;
constexpr int kErrorHeight = 31;
constexpr WindowsColor kNavy = 0x800000;

QString utf8ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString faceFile(Face face) {
    const char* mood = face == Face::Sad ? "sad" : face == Face::Normal ? "normal" : "smiling";
    return QStringLiteral(":/classic/face_%1_white.svg").arg(QLatin1String(mood));
}

// Typed text with every character the code page lacks dropped ("?" would be a letter to practise).
std::string codePageOnly(const QString& text) {
    std::string out;
    for (int ch : typedCharacters(text)) {
        if (ch > 0) out += static_cast<char>(ch);
    }
    return out;
}

}  // namespace

TFCore::TFCore(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent),
      services_(services),
      windows_(windows),
      engine_(
          *this,
          [this](std::string_view text) { return zoneMetrics_ ? typedTextWidth(*zoneMetrics_, text) : 0; },
          services.context.language, services.context.cheatMode, clock_, EnginePolicy::core()) {
    setObjectName("FCore");
    setWindowTitle(utf8ToQString("Curso de mecanografía Teclora Core."));
    engine_.options.noBreakWords = true;  // the Core fitting rule
    engine_.options.matchCase = true;
    timerPPM_.setParent(this);  // findable as the window's timer
    timerPPM_.setObjectName("TimerPPM");
    timerPPM_.setInterval(1000);
    connect(&timerPPM_, &QTimer::timeout, this, [this] { TimerPPMTimer(); });
    new CourseDrops(*this, [this](const std::vector<std::string>& paths) { DropFiles(paths); });
}

TFCore::~TFCore() = default;

void TFCore::prepare(LauncherOption option) {
    trainerMode_ = option == LauncherOption::PersonalTrainer;
    const char* caption = *trainerMode_ ? "CursoTeclora Personal Trainer " : "CursoTeclora.Core ";
    setWindowTitle(QString::fromLatin1(caption) + kVersionText + " " + kBuildText);
}

bool TFCore::trainerMode() const {
    if (trainerMode_) return *trainerMode_;
    return services_.modes.test(Mode::PersonalTrainer) && !services_.modes.test(Mode::Core);
}

QString TFCore::settingsPath() const {
    return QString::fromStdString(
        (std::filesystem::path(services_.context.dataFolder) / kCoreSettingsFile).string());
}

bool TFCore::useEnter() const {
    return mnuUtilizarIntro_ != nullptr && mnuUtilizarIntro_->isChecked();
}

// ---------------------------------------------------------------------------------------------------
// Building

void TFCore::build() {
    if (built_) return;
    built_ = true;
    initCoreResources();
    setFont(classicFont("Arial", 11));
    const QFont zoneFont = copyLineFont();
    zoneMetrics_ = std::make_unique<QFontMetrics>(zoneFont);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("MainMenu1");
    mnuLecciones_ = menuBar_->addMenu(QStringLiteral("  &Lecciones  "));
    mnuLecciones_->setObjectName("mnuLecciones");
    mnuExamenes_ = menuBar_->addMenu(utf8ToQString("  &Exámenes  "));
    mnuExamenes_->setObjectName("mnuExamenes");
    for (QMenu* m : {mnuLecciones_, mnuExamenes_}) {
        connect(m, &QMenu::aboutToShow, this, [this] {
            if (externalPending_) addExternalMenus();
        });
    }
    mnuJuegos_ = menuBar_->addMenu(QStringLiteral("  &Juegos  "));
    mnuJuegos_->setObjectName("mnuJuegos");
    mnuJuegos_->addAction(QStringLiteral("&Lluvia de letras..."), this, [this] {
        command();
        windows_.juegoAgua().exec();
    });
    mnuJuegos_->addAction(QStringLiteral("Juego de la letra &Navegante..."), this, [this] {
        command();
        windows_.letraNavegante().exec();
    });
    mnuJuegos_->addAction(QStringLiteral("Juego de la letra Escurridi&za..."), this, [this] {
        command();
        windows_.letraEscurridiza().exec();
    });

    mnuOpciones_ = menuBar_->addMenu(QStringLiteral("  &Opciones  "));
    mnuOpciones_->setObjectName("mnuOpciones");
    // Ticks as designed: panels and guides hidden until the options file (or its defaults) shows them.
    mnuVerResultados_ =
        addTick(mnuOpciones_, "mnuVerResultados", QStringLiteral("Ver &Resultados en tiempo real"), false,
                &TFCore::mnuVerResultadosClick);
    mnuVerPanelSuperior_ = addTick(mnuOpciones_, "mnuVerPanelSuperior", QStringLiteral("Ver &Panel superior"),
                                   false, &TFCore::mnuVerPanelSuperiorClick);
    mnuNormas_Uso_ = addTick(mnuOpciones_, "mnuNormas_Uso", utf8ToQString("Ver &Explicaciones de la lección"),
                             true, &TFCore::mnuNormas_UsoClick);
    mnuOpciones_->addSeparator();
    mnuOpciones_->addAction(QStringLiteral("Color de fondo..."), this, [this] { mnuColorFondoClick(); });
    mnuOpciones_->addAction(QStringLiteral("Color de texto..."), this, [this] { mnuColorTextoClick(); });
    mnuOpciones_->addSeparator();
    mnuTeclado_ = addTick(mnuOpciones_, "mnuTeclado", QStringLiteral("Ver teclado en pantalla"), false,
                          &TFCore::mnuTecladoClick);
    mnuManos_ = addTick(mnuOpciones_, "mnuManos", QStringLiteral("Ver manos en pantalla"), false,
                        &TFCore::mnuManosClick);
    mnuTecladoColorines_ = addTick(mnuOpciones_, "mnuTecladoColorines",
                                   QStringLiteral("Diferenciar teclas de cada dedo con colores"), true,
                                   &TFCore::mnuTecladoColorinesClick);
    mnuOpciones_->addSeparator();
    mnuSonidoTeclas_ = addTick(mnuOpciones_, "mnuSonidoTeclas", QStringLiteral("Con sonidos de teclas"), true,
                               &TFCore::mnuSonidoTeclasClick);
    mnuSonidoErrores_ = addTick(mnuOpciones_, "mnuSonidoErrores", QStringLiteral("Con sonidos de errores"),
                                true, &TFCore::mnuSonidoErroresClick);
    mnuOpciones_->addSeparator();
    mnuUtilizarIntro_ =
        addTick(mnuOpciones_, "mnuUtilizarIntro", QStringLiteral("Utilizar la tecla \"Intro\" (\"Enter\")"),
                false, &TFCore::mnuUtilizarIntroClick);
    QAction* limit = mnuOpciones_->addAction(utf8ToQString("Limitar el número de líneas de trabajo..."), this,
                                             [this] { mnuLimitarLineasClick(); });
    limit->setObjectName("mnuLimitarLineas");

    mnuAyuda_ = menuBar_->addMenu(QStringLiteral("Ayuda"));
    mnuAyuda_->setObjectName("mnuAyuda");
    // The classic window's help pages and licence, the same for both courses.
    addHelpItems(mnuAyuda_, this, services_.context.language, services_.dialogs, [this] { command(); });
    mnuAyuda_->addSeparator();
    mnuAyuda_->addAction(QStringLiteral("Acerca de..."), this, [this] {
        command();
        windows_.acercaAzul().exec();
    });
    mnuPausa_ = menuBar_->addAction(QStringLiteral("  &PAUSA  "), this, [this] { mnuPausaClick(); });
    mnuPausa_->setObjectName("mnuPausa");
    // Opening a menu is the start of a command: the clock stops there.
    for (QMenu* m : {mnuLecciones_, mnuExamenes_, mnuJuegos_, mnuOpciones_, mnuAyuda_})
        connect(m, &QMenu::aboutToShow, this, [this] { engine_.stopTimers(); });

    buildPanels();
    engine_.options.fingerColours = true;
    keys_ = new ApplicationTypingKeys(
        this, [this](int ch) { FormKeyPress(ch); }, [this](int vk) { FormKeyUp(vk); });
    engine_.setKeyStateProvider(&keys_->heldKeys());
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kCoreMinWidth, kCoreMinHeight - kCoreTopPanelHeight);
    resize(kDesignWidth, kDesignHeight);
    refreshStats(engine_.snapshot());
}

QAction* TFCore::addTick(QMenu* menu, const char* name, const QString& text, bool checked,
                         void (TFCore::*handler)()) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(checked);
    // The handler toggles the tick itself, as the stored options do through it.
    connect(a, &QAction::triggered, this, [this, a, handler] {
        a->setChecked(!a->isChecked());
        (this->*handler)();
    });
    return a;
}

void TFCore::buildPanels() {
    const QColor textColour = fromWindowsColor(kCoreTextColour);
    panelPropagandista_ = new QWidget(this);
    panelPropagandista_->setObjectName("PanelPropagandistaNuevo");
    setBackground(panelPropagandista_, QColor(0x1f, 0x3b, 0x73));
    setTextColour(panelPropagandista_, Qt::white);
    imgLogo_ = new SvgPicture(QStringLiteral(":/classic/title_art.svg"), panelPropagandista_);
    imgLogo_->setObjectName("ImgLogo");
    labelModo_ = makeLabel(panelPropagandista_, "LabelModo");
    labelModo_->setFont(classicFont("Arial", 30, true));
    setTextColour(labelModo_, Qt::white);
    panelPropagandista_->hide();

    panelPrincipal_ = new QWidget(this);
    panelPrincipal_->setObjectName("PanelPrincipal");
    panelResultados_ = new QWidget(panelPrincipal_);
    panelResultados_->setObjectName("PanelResultados");
    labelArchivo_ = makeLabel(panelResultados_, "LabelArchivo");
    labelArchivo_->setFont(classicFont("Arial", 13, true));
    labelArchivo_->setWordWrap(true);
    labelNPalabras_ = makeLabel(panelResultados_, "LabelNPalabras");
    labelPalabrasM_ = makeLabel(panelResultados_, "LabelPalabrasM");
    labelPPM_ = makeLabel(panelResultados_, "LabelPPM");
    labelTiempo_ = makeLabel(panelResultados_, "LabelTiempo");
    labelNErrores_ = makeLabel(panelResultados_, "LabelNErrores");
    labelNAciertos_ = makeLabel(panelResultados_, "LabelNAciertos");
    labelNota_ = makeLabel(panelResultados_, "LabelNota");
    imgCara_ = new SvgPicture(faceFile(Face::Smiling), panelResultados_);
    imgCara_->setObjectName("imgCara");
    labelNLinea_ = makeLabel(panelResultados_, "LabelNLinea");
    labelProgresoTotal_ = makeLabel(panelResultados_, "LabelProgresoTotal");
    pbTotal_ = new QProgressBar(panelResultados_);
    pbTotal_->setObjectName("PBTotal");
    labelProgresoLinea_ = makeLabel(panelResultados_, "LabelProgresoLinea");
    pbLinea_ = new QProgressBar(panelResultados_);
    pbLinea_->setObjectName("PBLinea");
    for (QProgressBar* bar : {pbTotal_, pbLinea_}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    labelUsuario_ = makeLabel(panelResultados_, "LabelUsuario");
    labelUsuario_->setWordWrap(true);
    panelResultados_->hide();

    panelExplica_ = new QWidget(panelPrincipal_);
    panelExplica_->setObjectName("PanelExplica");
    labelExplica_ = makeLabel(panelExplica_, "LabelExplica");
    labelExplica_->setWordWrap(true);
    labelExplica_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelExplica_->setFont(classicFont("Arial", 14));

    panelLineas_ = new QWidget(this);
    panelLineas_->setObjectName("PanelLineas");
    setBackground(panelLineas_, Qt::white);
    setTextColour(panelLineas_, fromWindowsColor(kNavy));
    labelACopiar_ = makeLabel(panelLineas_, "LabelACopiar");
    labelACopiar_->setFont(zoneFont());
    setTextColour(labelACopiar_, fromWindowsColor(kNavy));
    pbEscrito_ = new TypedPaintBox(panelLineas_);
    pbEscrito_->setObjectName("PBEscrito");
    pbEscrito_->setTypingFont(zoneFont());
    pbEscrito_->setColours(Qt::white, fromWindowsColor(kNavy));
    imgFlecha_ = new SvgPicture(QStringLiteral(":/classic/arrow_brown.svg"), panelLineas_);
    imgFlecha_->setObjectName("ImgFlecha");
    imgFlecha_->resize(14, 23);
    imgFlecha_->hide();
    labelError_ = makeLabel(panelLineas_, "LabelError");
    labelError_->setFont(errorLineFont());
    labelError_->setAlignment(Qt::AlignCenter);
    setTextColour(labelError_, textColour);
    applyPanelColours();
}

QFont TFCore::zoneFont() const {
    return copyLineFont();
}

void TFCore::applyPanelColours() {
    const QColor back = fromWindowsColor(static_cast<WindowsColor>(fondo_));
    const QColor text = fromWindowsColor(static_cast<WindowsColor>(texto_));
    setBackground(panelPrincipal_, back);
    setTextColour(panelPrincipal_, text);
    for (QLabel* l : panelPrincipal_->findChildren<QLabel*>()) setTextColour(l, text);
}

int TFCore::zoneWidth() const {
    // The line is fitted to the width of PanelLineas, less the margins the text keeps.
    return std::max(1, width() - 16);
}

void TFCore::layoutPanels() {
    if (!built_) return;
    const int w = width();
    int y = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, w, y);
    if (panelPropagandista_->isVisible()) {
        panelPropagandista_->setGeometry(0, y, w, kCoreTopPanelHeight);
        imgLogo_->setGeometry(10, 6, 300, kCoreTopPanelHeight - 12);
        labelModo_->setGeometry(330, 30, std::max(0, w - 340), 50);
        y += kCoreTopPanelHeight;
    }
    const int linesTop = std::max(y, height() - kLinesHeight);
    panelPrincipal_->setGeometry(0, y, w, linesTop - y);
    const int ph = linesTop - y;
    int explicaLeft = 0;
    if (panelResultados_->isVisible()) {
        panelResultados_->setGeometry(0, 0, kResultsWidth, ph);
        explicaLeft = kResultsWidth;
        const int lw = kResultsWidth - 12;
        int ly = 6;
        labelArchivo_->setGeometry(6, ly, lw, 36);
        ly += 40;
        for (QLabel* l : {labelNPalabras_, labelPalabrasM_, labelPPM_, labelTiempo_, labelNErrores_,
                          labelNAciertos_, labelNota_}) {
            l->setGeometry(6, ly, lw, 16);
            ly += 18;
        }
        imgCara_->setGeometry(6, ly, 40, 40);
        labelNLinea_->setGeometry(52, ly + 12, lw - 46, 16);
        ly += 46;
        labelProgresoTotal_->setGeometry(6, ly, 40, 14);
        pbTotal_->setGeometry(48, ly, lw - 42, 12);
        ly += 18;
        labelProgresoLinea_->setGeometry(6, ly, 40, 14);
        pbLinea_->setGeometry(48, ly, lw - 42, 12);
        ly += 20;
        labelUsuario_->setGeometry(6, ly, lw, 30);
    }
    panelExplica_->setGeometry(explicaLeft, 0, w - explicaLeft, ph);
    labelExplica_->setGeometry(10, 10, std::max(0, w - explicaLeft - 20), std::max(0, ph - 20));

    panelLineas_->setGeometry(0, linesTop, w, height() - linesTop);
    const int copyHeight = zoneMetrics_->height();
    labelACopiar_->setGeometry(8 + 2, 4, w - 16, copyHeight);
    pbEscrito_->setGeometry(8, 4 + copyHeight, w - 16, kZoneHeight);
    imgFlecha_->move(imgFlecha_->x(), pbEscrito_->y() + kZoneHeight - 2);
    showTyped(pbEscrito_->record(), typedWidth_);
    labelError_->setGeometry(0, pbEscrito_->y() + kZoneHeight + 20, w, kErrorHeight);
}

void TFCore::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

void TFCore::FormResize() {
    if (!built_) return;
    layoutPanels();
    engine_.resplitAfterResize(zoneWidth());
}

// ---------------------------------------------------------------------------------------------------
// Menus

void TFCore::RebuildMenus() {
    rebuildMenus(true);
}

void TFCore::rebuildMenus(bool externalNow) {
    build();
    const CourseMaterial& material = courseMaterial();
    const int lessonLanguage = services_.context.language.lessonLanguage();
    mnuLecciones_->clear();
    mnuExamenes_->clear();
    externalPaths_.clear();
    externalPending_ = false;
    ownLessonSeparator_ = ownExamSeparator_ = nullptr;
    const auto trainerItems = [this](QMenu* menu, const char* prefix, bool exam) {
        for (int n = 1; n <= kTrainerLastLesson; ++n) {
            menu->addAction(utf8ToQString(prefix) + QString::number(n), this,
                            [this, n, exam] { StartTrainerText(n, exam); });
        }
        const char* free = exam ? "Realizar examen con las letras que desee..."
                                : "Realizar lección con las letras que desee...";
        menu->addAction(utf8ToQString(free), this,
                        [this, exam] { StartTrainerText(kTrainerFreeLetters, exam); });
    };
    if (trainerMode()) {
        trainerItems(mnuLecciones_, "Lección nº ", false);
        trainerItems(mnuExamenes_, "Examen nº ", true);
        return;
    }
    for (int course = 1; course <= kCoreCourseCount; ++course) {
        const int count = LessonCount(material.lessonSet(course - 1, lessonLanguage));
        const QString name = utf8ToQString("\"Curso nº ") + QString::number(course) + "\"";
        QMenu* lessons = mnuLecciones_->addMenu(QStringLiteral("Lecciones del ") + name);
        QMenu* exams = mnuExamenes_->addMenu(QStringLiteral("Examinarse de las lecciones del ") + name);
        for (int i = 0; i < count; ++i) {
            QAction* a = lessons->addAction(utf8ToQString("Lección ") + QString::number(i + 1), this,
                                            [this, course, i] { StartCourseText(course, i, false); });
            a->setData(100 * course + i);
            QAction* e = exams->addAction(utf8ToQString("Examen Lección ") + QString::number(i + 1), this,
                                          [this, course, i] { StartCourseText(course, i, true); });
            e->setData(100 * course + i);
        }
        mnuLecciones_->addSeparator();
        mnuExamenes_->addSeparator();
    }
    QMenu* finals = mnuExamenes_->addMenu(utf8ToQString("Exámenes \"Finales\""));
    for (int k = 1; k <= kBuiltInExamCount; ++k)
        finals->addAction(QStringLiteral("Realizar examen nº ") + QString::number(k), this,
                          [this, k] { StartFinalExam(k); });
    mnuExamenes_->addSeparator();
    trainerItems(mnuLecciones_->addMenu(QStringLiteral("Lecciones del \"Entrenador Personal\"(Adaptativas)")),
                 "Realizar lección nº ", false);
    trainerItems(mnuExamenes_->addMenu(QStringLiteral("Exámenes del \"Entrenador Personal\"(Adaptativos)")),
                 "Realizar examen nº ", true);

    ownLessonSeparator_ = mnuLecciones_->addSeparator();
    mnuLecciones_->addAction(QStringLiteral("Realizar una Lección propia..."), this,
                             [this] { mnuLeccionPropiaClick(); });
    ownExamSeparator_ = mnuExamenes_->addSeparator();
    mnuExamenes_->addAction(QStringLiteral("Realizar un examen propio..."), this,
                            [this] { mnuExamenPropioClick(); });
    // Reading the folder may start the word processor to learn whether it is there: it waits for
    // the learner to open a menu unless asked for now.
    externalPending_ = true;
    if (externalNow) addExternalMenus();
}

void TFCore::addExternalMenus() {
    externalPending_ = false;
    const std::vector<LessonFolderEntry> entries =
        scanLessonsFolder(lessonsFolder(services_.modes.arguments(), services_.context.dataFolder),
                          [this] { return services_.documents.IsWordAvailable(); });
    if (entries.empty()) return;
    mnuLecciones_->insertSeparator(ownLessonSeparator_);
    auto* external = new QMenu(QStringLiteral("Lecciones externas"), mnuLecciones_);
    external->setObjectName("mnuLeccionesExternas");
    mnuLecciones_->insertMenu(ownLessonSeparator_, external);
    addExternalItems(external, entries, false);
    mnuExamenes_->insertSeparator(ownExamSeparator_);
    auto* externalExams = new QMenu(QStringLiteral("Examen de Lecciones externas"), mnuExamenes_);
    externalExams->setObjectName("mnuExamenesExternos");
    mnuExamenes_->insertMenu(ownExamSeparator_, externalExams);
    addExternalItems(externalExams, entries, true);
}

void TFCore::addExternalItems(QMenu* menu, const std::vector<LessonFolderEntry>& entries, bool exam) {
    for (const LessonFolderEntry& entry : entries) {
        if (entry.isFolder) {
            addExternalItems(menu->addMenu(toQString(entry.caption)), entry.children, exam);
            continue;
        }
        const int index = static_cast<int>(externalPaths_.size());
        externalPaths_.push_back(entry.path.string());
        QAction* a = menu->addAction(toQString(entry.caption), this, [this, index, exam] {
            OpenFileText(externalPaths_[static_cast<std::size_t>(index)], exam);
        });
        a->setData(index);
    }
}

// ---------------------------------------------------------------------------------------------------
// Showing and closing

void TFCore::setVisible(bool visible) {
    if (visible) build();
    QDialog::setVisible(visible);
}

void TFCore::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TFCore::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Minimised, the seconds stop as they do for a menu; the next key starts them again.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && built_) engine_.stopTimers();
}

void TFCore::FormShow() {
    build();
    windows_.guideHost().setCourse(GuideCourseSlot::Core, this);
    labelModo_->setText(trainerMode() ? QStringLiteral("Personal Trainer") : QStringLiteral("Core"));
    labelUsuario_->setText(toQString(services_.context.userLabel));
    applySettings();
    rebuildMenus(false);
    applyHelpMenuLanguage(mnuAyuda_, services_.context.language);
    if (trainerMode()) {
        StartTrainerText(1, false);
    } else {
        StartCourseText(1, 0, false);
    }
    activateWindow();
    setFocus();
}

void TFCore::applySettings() {
    IniFile file(settingsPath().toStdString());
    if (const auto problem = file.problem()) {
        services_.dialogs.ShowMessageBox(
            settingsFileMessage(true, file.path(), *problem, services_.context.language.value()),
            MessageKind::Warning);
    }
    QScreen* s = screen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
    const CoreSettings st = readCoreSettings(file, {avail.width(), avail.height()});
    // Through the click handlers, so a stored option does what a click does. The top panel comes
    // before the size: its handler changes the height, which the stored height then replaces.
    const std::pair<QAction*, bool> ticks[] = {
        {mnuVerResultados_, st.verResultados},
        {mnuVerPanelSuperior_, st.verPanelSuperior},
        {mnuNormas_Uso_, st.verExplicaciones},
        {mnuTeclado_, st.verTeclado},
        {mnuManos_, st.verManos},
        {mnuTecladoColorines_, st.tecladoColorines},
        {mnuSonidoTeclas_, st.sonidoTeclas},
        {mnuSonidoErrores_, st.sonidoErrores},
    };
    // A guide ticked here comes up once this window is on the screen, so its first paint does not hold
    // up this window's.
    guideWindowsAfterPaint_ = true;
    for (const auto& [action, stored] : ticks) {
        if (action->isChecked() != stored) action->trigger();
    }
    guideWindowsAfterPaint_ = false;
    fondo_ = st.fondo;
    texto_ = st.texto;
    applyPanelColours();
    setGeometry(avail.x() + st.left, avail.y() + st.top, st.width, st.height);
}

CoreSettings TFCore::currentSettings() const {
    CoreSettings s;
    s.verResultados = mnuVerResultados_->isChecked();
    s.verPanelSuperior = mnuVerPanelSuperior_->isChecked();
    s.verExplicaciones = mnuNormas_Uso_->isChecked();
    s.verTeclado = mnuTeclado_->isChecked();
    s.verManos = mnuManos_->isChecked();
    s.tecladoColorines = mnuTecladoColorines_->isChecked();
    s.sonidoTeclas = mnuSonidoTeclas_->isChecked();
    s.sonidoErrores = mnuSonidoErrores_->isChecked();
    s.fondo = fondo_;
    s.texto = texto_;
    QScreen* sc = screen();
    const QRect avail = sc ? sc->availableGeometry() : QRect();
    const QRect g = isMaximized() ? normalGeometry() : geometry();
    s.width = g.width();
    s.height = g.height();
    s.left = g.x() - avail.x();
    s.top = g.y() - avail.y();
    return s;
}

void TFCore::FormClose() {
    if (!built_) return;
    engine_.stopTimers();
    IniFile file(settingsPath().toStdString());
    if (!writeCoreSettings(file, currentSettings())) {
        services_.dialogs.ShowMessageBox(
            settingsFileMessage(false, file.path(), file.lastError(), services_.context.language.value()),
            MessageKind::Error);
    }
    windows_.teclado().hide();
    windows_.manos().hide();
}

void TFCore::done(int r) {
    FormClose();
    QDialog::done(r);
}

// ---------------------------------------------------------------------------------------------------
// Texts

void TFCore::command() {
    build();
    engine_.stopTimers();
}

void TFCore::clearTextState() {
    course_ = 0;
    lesson_ = 0;
    trainerText_ = false;
    rawLines_.clear();
    preparedLines_.clear();
    explanation_.clear();
    engine_.setLineSource({});
}

void TFCore::startText(const CoreText& text) {
    clearTextState();
    course_ = text.course;
    lesson_ = text.lesson;
    rawLines_ = text.rawLines;
    preparedLines_ = text.workingLines;
    SessionStart s;
    s.lines = text.workingLines;
    s.exam = text.exam;
    s.lessonNumber = text.lesson;
    s.lessonLabel = text.title;
    engine_.options.useEnter = useEnter();
    engine_.setZoneWidth(zoneWidth());
    engine_.startSession(std::move(s));
    labelArchivo_->setText(multiline(text.title));
    setExplanation(text.explanation);
    // The blocks of the guides follow the course: the numeric keypad and the right hand for course 2.
    GuideSetup guides;
    guides.keyboard = text.keypad ? KeyboardBlock::NumericKeypad : KeyboardBlock::Main;
    guides.hands = text.keypad ? HandsShown::RightOnly : HandsShown::Both;
    guides.numLockOn = text.keypad;
    windows_.selectGuideBlocks(guides);
    showGuideNext();
}

void TFCore::StartCourseText(int course, int index, bool exam) {
    command();
    startText(coreCourseText(courseMaterial(), services_.context.language.lessonLanguage(), course, index,
                             exam, useEnter()));
}

void TFCore::StartFinalExam(int number) {
    command();
    startText(coreFinalExam(courseMaterial(), number, useEnter()));
}

void TFCore::StartTrainerText(int n, bool exam) {
    command();
    PersonalTrainer& trainer = services_.context.trainer;
    if (n == kTrainerFreeLetters) {
        const TrainerInputBox box = trainerFreeLettersBox(exam);
        const std::optional<QString> answer = services_.dialogs.inputBox(
            toQString(box.caption), toQString(box.prompt), toQString(trainer.freeLetters()));
        regainKeys();
        if (!answer) return;
        if (!trainer.acceptFreeLetters(codePageOnly(*answer))) {
            message(trainerTooFewLettersMessage());
            return;
        }
    }
    const CourseMaterial& material = courseMaterial();
    TrainerLabels labels;
    const bool coreaSwitch = services_.modes.firstSwitch() == "/COREA";
    if (!trainer.start(n, exam, coreaSwitch, material.trainerExplanation(n), labels)) return;
    clearTextState();
    trainerText_ = true;
    course_ = -1;
    lesson_ = n;
    engine_.setLineSource([this, &trainer, &material](int number) -> std::optional<std::string> {
        if (!trainer.lineDue(number)) return std::nullopt;
        return trainer.TrainerLine(services_.context.themeGenerator, material.trainerPool(trainer.lesson()),
                                   engine_.tally(), useEnter());
    });
    SessionStart s;
    s.exam = exam;
    s.lessonNumber = n;
    s.lessonLabel = labels.title;
    engine_.options.useEnter = useEnter();
    engine_.setZoneWidth(zoneWidth());
    engine_.startSession(std::move(s));
    labelArchivo_->setText(multiline(labels.title));
    setExplanation(labels.explanation);
    showGuideNext();
}

void TFCore::OpenFileText(const std::string& path, bool exam) {
    command();
    const CoreText text = coreFileText(path, exam, useEnter(), &services_.documents);
    if (!coreTextUsable(text)) {
        engine_.resetSession();
        clearTextState();
        refreshStats(engine_.snapshot());
        message(tableText(Txt::MsgDocumentLoadFailed, 0));
        return;
    }
    startText(text);
}

void TFCore::DropFiles(const std::vector<std::string>& paths) {
    command();
    if (std::optional<std::string> refusal = coreDropRefusal(paths, services_.documents.IsWordAvailable())) {
        message(*refusal);
        return;
    }
    OpenFileText(paths.front(), true);
}

void TFCore::mnuLeccionPropiaClick() {
    openOwnFile(false);
}

void TFCore::mnuExamenPropioClick() {
    openOwnFile(true);
}

void TFCore::openOwnFile(bool exam) {
    command();
    FileDialogRequest request;
    request.title = QStringLiteral("Abrir archivo de texto");
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    const Txt filter = services_.documents.IsWordAvailable() ? Txt::FilterAllTextDocumentsAndLessons
                                                             : Txt::FilterAllTextAndLessons;
    request.filter = toQString(services_.context.language.text(filter));
    const std::optional<QString> file = services_.dialogs.openFile(request);
    regainKeys();
    if (file) OpenFileText(file->toStdString(), exam);
}

void TFCore::setExplanation(const std::string& text) {
    explanation_ = text;
    labelExplica_->setText(multiline(text));
    mnuNormas_Uso_->setChecked(true);
}

void TFCore::message(const std::string& cp1252) {
    services_.dialogs.ShowMessageBox(cp1252, MessageKind::Information);
    regainKeys();
}

// Typing goes on here after a dialog, even where no window manager hands the activation back.
void TFCore::regainKeys() {
    if (isVisible()) activateWindow();
}

// ---------------------------------------------------------------------------------------------------
// Keys and the clock

void TFCore::FormKeyPress(int ch) {
    if (!built_ || !engine_.active()) return;
    if (ch == 27) {
        mnuPausaClick();
        return;
    }
    if (ch < 0) {
        engine_.keyPressOutsideCodePage();
    } else {
        engine_.keyPress(static_cast<unsigned char>(ch));
    }
}

void TFCore::FormKeyUp(int virtualKey) {
    if (built_) engine_.keyUp(virtualKey);
}

void TFCore::TimerPPMTimer() {
    engine_.secondsTick(isVisible());
}

void TFCore::mnuPausaClick() {
    if (!built_) return;
    if (!engine_.secondsRunning()) return;
    engine_.stopTimers();
    message(tableText(Txt::MsgProgramPaused, 0));
}

// ---------------------------------------------------------------------------------------------------
// Options

void TFCore::mnuVerResultadosClick() {
    command();
    mnuVerResultados_->setChecked(!mnuVerResultados_->isChecked());
    panelResultados_->setVisible(mnuVerResultados_->isChecked());
    layoutPanels();
    refreshStats(engine_.snapshot());
}

void TFCore::mnuVerPanelSuperiorClick() {
    command();
    const bool shown = !mnuVerPanelSuperior_->isChecked();
    mnuVerPanelSuperior_->setChecked(shown);
    panelPropagandista_->setVisible(shown);
    setMinimumHeight(shown ? kCoreMinHeight : kCoreMinHeight - kCoreTopPanelHeight);
    if (!isMaximized()) resize(width(), height() + (shown ? kCoreTopPanelHeight : -kCoreTopPanelHeight));
    layoutPanels();
}

void TFCore::mnuNormas_UsoClick() {
    command();
    const std::string& rules = tableText(Txt::GeneralRules, 0);
    const bool rulesShown = fromQString(labelExplica_->text()) == fromQString(multiline(rules));
    if (!rulesShown) {
        labelExplica_->setText(multiline(rules));
        mnuNormas_Uso_->setChecked(false);
    } else {
        labelExplica_->setText(multiline(explanation_));
        mnuNormas_Uso_->setChecked(true);
    }
}

void TFCore::mnuColorFondoClick() {
    command();
    if (std::optional<QColor> c =
            services_.dialogs.chooseColor(fromWindowsColor(static_cast<WindowsColor>(fondo_)))) {
        fondo_ = static_cast<int>(toWindowsColor(*c));
        applyPanelColours();
    }
}

void TFCore::mnuColorTextoClick() {
    command();
    if (std::optional<QColor> c =
            services_.dialogs.chooseColor(fromWindowsColor(static_cast<WindowsColor>(texto_)))) {
        texto_ = static_cast<int>(toWindowsColor(*c));
        applyPanelColours();
    }
}

void TFCore::mnuTecladoClick() {
    command();
    const bool on = !mnuTeclado_->isChecked();
    mnuTeclado_->setChecked(on);
    engine_.options.showKeyboard = on;
    setGuideWindowVisible(windows_.teclado(), mnuTeclado_, on);
}

void TFCore::mnuManosClick() {
    command();
    const bool on = !mnuManos_->isChecked();
    mnuManos_->setChecked(on);
    engine_.options.showHands = on;
    setGuideWindowVisible(windows_.manos(), mnuManos_, on);
}

void TFCore::setGuideWindowVisible(QWidget& guide, QAction* item, bool on) {
    if (on && guideWindowsAfterPaint_) {
        // Unless the item was unticked or this window closed meanwhile. A guide lights the next key
        // itself as it shows.
        afterFirstPaint(this, [this, &guide, item] {
            if (item->isChecked() && isVisible()) guide.setVisible(true);
        });
        return;
    }
    guide.setVisible(on);
    if (on) showGuideNext();
}

void TFCore::mnuTecladoColorinesClick() {
    command();
    mnuTecladoColorines_->setChecked(!mnuTecladoColorines_->isChecked());
    engine_.options.fingerColours = mnuTecladoColorines_->isChecked();
}

void TFCore::mnuSonidoTeclasClick() {
    command();
    mnuSonidoTeclas_->setChecked(!mnuSonidoTeclas_->isChecked());
    services_.context.feedback.coreSwitches.keySound = mnuSonidoTeclas_->isChecked();
}

void TFCore::mnuSonidoErroresClick() {
    command();
    mnuSonidoErrores_->setChecked(!mnuSonidoErrores_->isChecked());
    services_.context.feedback.coreSwitches.errorSound = mnuSonidoErrores_->isChecked();
}

void TFCore::mnuUtilizarIntroClick() {
    command();
    if (engine_.enterOptionLocked()) {
        message(services_.context.language.text(Txt::MsgCannotChangeAfterTypingStart));
        return;
    }
    mnuUtilizarIntro_->setChecked(!mnuUtilizarIntro_->isChecked());
    engine_.options.useEnter = useEnter();
    if (!engine_.active()) return;
    if (trainerText_) {
        engine_.restartWithLines({});
        return;
    }
    std::vector<std::string> lines = rawLines_;
    PrepareLines(lines, useEnter(), false);
    rawLines_ = lines;
    preparedLines_ = lines;
    engine_.restartWithLines(std::move(lines));
}

void TFCore::mnuLimitarLineasClick() {
    command();
    if (!engine_.active() || (!trainerText_ && rawLines_.empty())) return;
    const int lang = services_.context.language.value();
    // A Personal Trainer text has no raw lines: its box offers its line count.
    const LineLimitQuestion box = lineLimitQuestion(
        lang, trainerText_ ? static_cast<size_t>(services_.context.trainer.lineCount()) : rawLines_.size());
    const std::optional<QString> answer =
        services_.dialogs.inputBox(toQString(box.caption), toQString(box.prompt), toQString(box.defaultText));
    regainKeys();
    const int count = answer ? coreLineLimitNumber(fromQString(*answer)) : 0;
    if (trainerText_) {
        services_.context.trainer.setLineCount(count, engine_.lineNumber());
    } else if (auto lines = coreLimitLines(preparedLines_, count, engine_.lineNumber())) {
        engine_.replaceWorkingLines(std::move(*lines));
    }
    refreshStats(engine_.snapshot());
}

// ---------------------------------------------------------------------------------------------------
// The guides

std::optional<GuideCourse> TFCore::guideCourse() const {
    if (!isVisible()) return std::nullopt;
    GuideCourse c;
    c.keys = const_cast<TFCore*>(this);
    c.fingerColours = mnuTecladoColorines_ && mnuTecladoColorines_->isChecked();
    if (engine_.active() && engine_.position() <= static_cast<int>(engine_.currentLine().size()))
        c.nextCharacter =
            static_cast<unsigned char>(engine_.currentLine()[static_cast<size_t>(engine_.position() - 1)]);
    return c;
}

void TFCore::guideClosed(Guide guide) {
    if (!built_) return;
    QAction* item = guide == Guide::Keyboard ? mnuTeclado_ : mnuManos_;
    item->setChecked(false);
    (guide == Guide::Keyboard ? engine_.options.showKeyboard : engine_.options.showHands) = false;
}

void TFCore::showGuideNext() {
    if (engine_.active()) engine_.refreshAfterKey();
}

// ---------------------------------------------------------------------------------------------------
// What the engine shows

void TFCore::playFeedback(std::string_view sound) {
    services_.context.feedback.PlayCoreFeedback(sound);
}

void TFCore::showMessage(const std::string& text) {
    if (built_) labelError_->setText(toQString(text));
}

void TFCore::showSegments(const std::string& shown, const std::string&) {
    if (built_) labelACopiar_->setText(toQString(shown));
}

void TFCore::showTyped(std::span<const TypedKey> record, int typedWidth) {
    if (!built_) return;
    pbEscrito_->setRecord(record);
    typedWidth_ = typedWidth;
    imgFlecha_->move(pbEscrito_->x() + 2 + typedWidth, imgFlecha_->y());
}

void TFCore::showArrow(bool visible) {
    if (built_) imgFlecha_->setVisible(visible);
}

void TFCore::guideHands(unsigned char next, bool fingerColours) {
    windows_.manos().MostrarDedo(next, fingerColours);
}

void TFCore::guideKeyboard(unsigned char next, bool fingerColours) {
    windows_.teclado().ResaltarTecla(next, fingerColours);
}

void TFCore::startTimer(EngineTimer timer) {
    if (timer == EngineTimer::Seconds) timerPPM_.start();  // the Core window has no idle timer
}

void TFCore::stopTimer(EngineTimer timer) {
    if (timer == EngineTimer::Seconds) timerPPM_.stop();
}

void TFCore::refreshStats(const StatsSnapshot& snapshot) {
    if (!built_) return;
    const int total = trainerText_ ? services_.context.trainer.lineCount() : snapshot.lineCount;
    const CoreStats d = coreStats(snapshot, total);
    labelTiempo_->setText(toQString(d.labelTiempo));
    labelPPM_->setText(toQString(d.labelPPM));
    labelPalabrasM_->setText(toQString(d.labelPalabrasM));
    labelNPalabras_->setText(toQString(d.labelNPalabras));
    labelNErrores_->setText(toQString(d.labelNErrores));
    labelNAciertos_->setText(toQString(d.labelNAciertos));
    labelNota_->setText(toQString(d.labelNota));
    labelNLinea_->setText(toQString(d.labelNLinea));
    labelProgresoTotal_->setText(toQString(d.labelProgresoTotal));
    labelProgresoLinea_->setText(toQString(d.labelProgresoLinea));
    pbTotal_->setMaximum(d.totalMax);
    if (d.totalPosition) pbTotal_->setValue(*d.totalPosition);
    pbLinea_->setMaximum(d.lineMax);
    pbLinea_->setValue(d.linePosition);
    if (d.face && *d.face != face_) {
        face_ = *d.face;
        imgCara_->load(faceFile(face_));
    }
}

void TFCore::showFullProgress() {
    if (!built_) return;
    pbTotal_->setValue(pbTotal_->maximum());
    pbLinea_->setValue(pbLinea_->maximum());
}

void TFCore::sessionReset() {
    if (!built_) return;
    labelArchivo_->clear();
    labelExplica_->clear();
    explanation_.clear();
    mnuNormas_Uso_->setChecked(true);
}

void TFCore::lessonFinished(const LessonEnd& end) {
    // The message line already says "Ha finalizado. " and the title.
    clearTextState();
    if (end.examResults) {
        windows_.resultadosExamen().showFromCore(*end.examResults);
    } else {
        std::string user = services_.context.userLabel;
        const std::string& prefix = services_.context.language.text(Txt::LabelUser);
        if (user.rfind(prefix, 0) == 0) user.erase(0, prefix.size());
        windows_.resultados().showFromCore(end, user);
    }
}

}  // namespace teclora
