// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/tform1.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVariantAnimation>
#include <QWindow>

#include "core/app/modes.h"
#include "core/content/lesson_menus.h"
#include "core/foundation/feedback_sounds.h"
#include "core/foundation/version.h"
#include "core/games/pastime_entries.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_widgets.h"
#include "gui/classic/main_menu_panel.h"
#include "gui/common/course_drops.h"
#include "gui/common/help_window.h"
#include "gui/common/widget_colours.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/foundation/after_first_paint.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/typing_keys.h"
#include "gui/foundation/window_frame.h"
#include "gui/foundation/windows_color.h"
#include "gui/users/session_windows.h"
#include "platform/environment.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/qt_text.h"

static void initClassicResources() {
    Q_INIT_RESOURCE(classic);
}

namespace teclora {
namespace {

// A figure line of the results panel: its font shrinks, down to 9 pixels, until the whole line fits the
// panel ("Nº de aciertos: 744 (100%)" does not at 13). Measured only when the text, the width or the
// largest size changed.
void setFittedText(QLabel* label, const QString& text, int pixels) {
    if (label->text() == text && label->property("fittedWidth").toInt() == label->width() &&
        label->property("fittedPixels").toInt() == pixels)
        return;
    QFont font = label->font();
    int size = pixels;
    font.setPixelSize(size);
    while (size > 9 && QFontMetrics(font).horizontalAdvance(text) > label->width()) font.setPixelSize(--size);
    if (label->font().pixelSize() != size) label->setFont(font);
    label->setProperty("fittedWidth", label->width());
    label->setProperty("fittedPixels", pixels);
    label->setText(text);
}

constexpr int kDesignWidth = 1088;
constexpr int kDesignHeight = 669;
constexpr int kTitleHeight = 140;
constexpr int kFooterHeight = 14;
constexpr int kResultsWidth = 179;
constexpr int kZoneBorder = 10;
constexpr int kZonePadding = 12;  // the text keeps clear of the zone's rounded edge
constexpr int kExplicaBorder = 20;

QColor win(WindowsColor c) {
    return fromWindowsColor(c);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, WindowsColor colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, win(colour));
    l->setPalette(pal);
    return l;
}

QString faceFile(Face face, FaceVariant variant) {
    const char* mood = face == Face::Sad ? "sad" : face == Face::Normal ? "normal" : "smiling";
    return QStringLiteral(":/classic/face_%1_%2.svg")
        .arg(QLatin1String(mood),
             variant == FaceVariant::Blue ? QLatin1String("blue") : QLatin1String("white"));
}

// Fades need a compositor; the virtual and offscreen displays have none.
bool fadesAvailable() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

}  // namespace

TForm1::TForm1(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent),
      services_(services),
      windows_(windows),
      engine_(
          *this,
          [this](std::string_view text) { return zoneMetrics_ ? typedTextWidth(*zoneMetrics_, text) : 0; },
          services.context.language, services.context.cheatMode, clock_) {
    // Everything else waits for the first show: the timed-test edition never pays for this window.
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Curso de mecanografía CursoTeclora ") + kVersionText + " " +
                   kBuildText);
    timerPPM_.setInterval(1000);
    connect(&timerPPM_, &QTimer::timeout, this, [this] { TimerPPMTimer(); });
    timerDespistados_.setInterval(6000);
    connect(&timerDespistados_, &QTimer::timeout, this, [this] { TimerDespistadosTimer(); });
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    setWindowFlag(Qt::FramelessWindowHint);
}

TForm1::~TForm1() = default;

void TForm1::setGuides(GuideCalls* guides) {
    guides_ = guides ? guides : &nullGuides_;
}

void TForm1::prepareClassic() {
    services_.modes.setFlag(Mode::Classic);
    classic_ = true;
    setWindowFlag(Qt::FramelessWindowHint, false);  // the system's caption from the start
}

void TForm1::prepareNuevo() {
    showJuegos_ = true;
}

// ---------------------------------------------------------------------------------------------------
// Building

void TForm1::build() {
    if (built_) return;
    built_ = true;
    initClassicResources();
    setWindowTitle(QString::fromUtf8("Curso de mecanografía CursoTeclora ") + kVersionText + " " +
                   kBuildText);
    setBackground(this, Qt::white);
    setFont(classicFont("Arial", 11));
    zoneFont_ = copyLineFont();
    zoneMetrics_ = std::make_unique<QFontMetrics>(zoneFont_);
    content_ = std::make_unique<CourseContent>();
    content_->options.interfaceLanguage = services_.context.language.value();
    content_->options.generatorItemsShown = showJuegos_;
    content_->reloadTables(services_.context.language.lessonLanguage());
    services_.context.language.setLessonTablesReloader([this](int lessonLanguage) {
        content_->options.interfaceLanguage = services_.context.language.value();
        content_->reloadTables(lessonLanguage);
    });
    sessionUi_ = std::make_unique<SessionWindows>(services_, windows_);
    SessionSetup setup{services_.context.storeConfig(), services_.context.usersFileName, &services_.modes,
                       &services_.context.language};
    session_ = std::make_unique<SessionCommands>(setup, *this, *sessionUi_);
    sessionUi_->attach(*session_);
    languageCommands_ = std::make_unique<LanguageCommands>(services_.context.language, *this);
    letterPlugin_ = services_.plugins && services_.plugins->canReadLetters();
    new CourseDrops(*this, [this](const std::vector<std::string>& paths) { dropFiles(paths); });

    buildMenus();
    buildTitle();
    buildZone();
    buildResults();
    panelMenuGigante_ = new MainMenuPanel(services_.context.language, this);
    panelMenuGigante_->hide();
    panelMenuGigante_->onClose = [this] { CloseMainMenuPanel(); };
    panelMenuGigante_->onLesson = [this](int n) {
        if (fading_) return;
        engine_.noteLessonChosen(n);
        if (engine_.interruptOnErrors()) {
            SelectLesson(n - 1);
        } else {
            startLesson(content_->startLessonExam(n - 1));
        }
        CloseMainMenuPanel();
    };
    panelMenuGigante_->onEntry = [this](const std::string& entry) {
        if (fading_) return;
        if (entry == "PanelMenuExitProgram") {
            close();
        } else if (runPanelEntry(entry)) {
            CloseMainMenuPanel();
        } else if (entry == "PanelMenuInterruptOnErrors") {
            const InterruptRestart r = engine_.toggleInterruptOnErrors();
            startLesson(r.practice ? content_->selectLesson(r.index) : content_->startLessonExam(r.index));
            CloseMainMenuPanel();
        }
        // The other commands come with the menus' commands.
    };
    panelMenuGigante_->onCornerSwitch = [this](int corner) {
        if (!titleSwitches_.flip(corner)) return;
        const bool neither = !titleShown_ && !title2Shown_;
        titleShown_ = false;
        title2Shown_ = neither;
        layoutWindow();
    };
    inputShield_ = new QWidget(this);
    inputShield_->setObjectName("InputShield");
    inputShield_->hide();

    // The key filter of the whole application, active while this window is the active one.
    keys_ = new ApplicationTypingKeys(
        this, [this](int ch) { FormKeyPress(ch); }, [this](int vk) { FormKeyUp(vk); });
    engine_.setKeyStateProvider(&keys_->heldKeys());
    setFocusPolicy(Qt::StrongFocus);
    // The warning of a deactivated window follows the application: one of our own windows taking the
    // focus (results, reports, the pause box, a dialog) does not take it from the learner.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            ApplicationActivate();
        } else {
            ApplicationDeactivate();
        }
    });
    ApplyLanguage();
}

void TForm1::buildTitle() {
    panelTitulo_ = new QWidget(this);
    panelTitulo_->setObjectName("PanelTitulo");
    shapeTitulo_ = new RoundedShape(panelTitulo_, "ShapeTitulo", 16);
    shapeTitulo_->setColours(win(kTitleBrush), win(kTitlePen));
    shapeFranja_ = new RoundedShape(panelTitulo_, "ShapeFranja", 10);
    shapeFranja_->setColours(win(kStripBrush), win(kTitlePen));
    imgTitulo_ = new SvgPicture(QStringLiteral(":/classic/title_art.svg"), panelTitulo_);
    imgTitulo_->setObjectName("ImgTitulo");
    imgTitulo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelTeclora_ =
        makeLabel(panelTitulo_, "LabelTeclora", classicFont("Arial", 38, true), kWindowFontColour);
    labelTeclora_->setText(QStringLiteral("CursoTeclora"));
    labelVersion_ = makeLabel(panelTitulo_, "LabelVersion", classicFont("Arial", 12), kWindowFontColour);
    labelVersion_->setText(QString::fromLatin1(kVersionText) + " " + kBuildText);
    labelFecha_ = makeLabel(panelTitulo_, "LabelFecha", classicFont("Arial", 15, true), kWindowFontColour);
    labelReloj_ = makeLabel(panelTitulo_, "LabelReloj", classicFont("Arial", 26, true), kWindowFontColour);
    imgxmin_ = new SvgPicture(QStringLiteral(":/classic/xmin_normal.svg"), panelTitulo_);
    imgxmin_->setObjectName("Imgxmin");
    imgxmin_->setCursor(Qt::PointingHandCursor);
    connect(imgxmin_, &SvgPicture::mouseMoved, this, [this](QPoint p) {
        const QString f = p.x() < 27 ? QStringLiteral(":/classic/xmin_minimizar.svg")
                                     : QStringLiteral(":/classic/xmin_cerrar.svg");
        if (imgxmin_->file() != f) imgxmin_->load(f);
    });
    connect(imgxmin_, &SvgPicture::mouseLeft, this,
            [this] { imgxmin_->load(QStringLiteral(":/classic/xmin_normal.svg")); });
    imgxmin_->installEventFilter(this);

    imgBotoncito_ = new RoundedShape(panelTitulo_, "imgBotoncito", 8);
    static_cast<RoundedShape*>(imgBotoncito_)->setColours(Qt::white, win(kTitlePen));
    imgBotoncito_->hide();
    const char* names[] = {"LabelMnuUsuarios", "LabelmnuLecciones", "LabelmnuExamenes",
                           "LabelmnuJuegos",   "LabelmnuOpciones",  "LabelmnuAyuda"};
    titleMenus_ = {mnuUsuario_, mnuLecciones_, mnuExamenes_, mnuJuegos_, mnuOpciones_, mnuAyuda_};
    for (const char* n : names) {
        QLabel* l = makeLabel(panelTitulo_, n, classicFont("Arial", 16), kWindowFontColour);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        titleLabels_.push_back(l);
    }
    labelmnuPausa_ = makeLabel(panelTitulo_, "LabelmnuPausa", classicFont("Arial", 16, true), 0x2626C8);
    labelmnuPausa_->setCursor(Qt::PointingHandCursor);
    labelmnuPausa_->installEventFilter(this);

    // The session links, "Registrarse | Iniciar sesión", and the user's name under them.
    const QFont linkFont = classicFont("Arial", 14, true);
    labelSignUp_ = makeLabel(panelTitulo_, "LabelSignUp", linkFont, kWindowFontColour);
    labelSeparador_ = makeLabel(panelTitulo_, "LabelSeparador", linkFont, kWindowFontColour);
    labelSeparador_->setText(QStringLiteral("|"));
    labelLogIn_ = makeLabel(panelTitulo_, "LabelLogIn", linkFont, kWindowFontColour);
    for (QLabel* link : {labelSignUp_, labelLogIn_}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    labelUsuario_ = makeLabel(panelTitulo_, "LabelUsuario", classicFont("Arial", 14), kWindowFontColour);
    labelUsuario_->hide();

    panelTitulo2_ = new QWidget(this);
    panelTitulo2_->setObjectName("PanelTitulo2");
    imgBanner_ = new SvgPicture(QStringLiteral(":/classic/banner.svg"), panelTitulo2_);
    imgBanner_->setObjectName("ImgBanner");
    imgBanner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* strip = new SvgPicture(QStringLiteral(":/classic/menu_open.svg"), panelTitulo2_);
    strip->setObjectName("PanelAbrirPanelMenuGigante");
    strip->setCursor(Qt::PointingHandCursor);
    connect(strip, &SvgPicture::clicked, this, [this] { OpenMainMenuPanel(); });
    panelTitulo2_->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(panelTitulo_), panelTitulo2_, static_cast<QWidget*>(labelTeclora_)}) {
        w->installEventFilter(this);
    }
}

void TForm1::buildZone() {
    panelLineas_ = new QWidget(this);
    panelLineas_->setObjectName("PanelLineas");
    panelLineas_->installEventFilter(this);
    shapeLineas_ = new RoundedShape(panelLineas_, "ShapeLineas", 12);
    labelACopiar_ = makeLabel(panelLineas_, "LabelACopiar", zoneFont_, 0);
    labelSiguiente_ = makeLabel(panelLineas_, "LabelSiguiente", zoneFont_, 0x808080);
    pbEscrito_ = new TypedPaintBox(panelLineas_);
    pbEscrito_->setTypingFont(zoneFont_);
    imgFlecha_ = new SvgPicture(panelLineas_);
    imgFlecha_->setObjectName("ImgFlecha");
    imgFlecha_->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgFlecha_->resize(14, 23);
    imgFlecha_->hide();
    labelError_ = makeLabel(panelLineas_, "LabelError", errorLineFont(), kErrorLineColour);
    labelError_->setAlignment(Qt::AlignCenter);
    // Their hint (the writing area's) is set with the other texts, in ApplyLanguage.
    for (QWidget* w :
         std::initializer_list<QWidget*>{labelACopiar_, labelSiguiente_, pbEscrito_, imgFlecha_, labelError_})
        w->installEventFilter(this);
}

void TForm1::buildResults() {
    panelResultados_ = new QWidget(this);
    panelResultados_->setObjectName("PanelResultados");
    panelResultados_->installEventFilter(this);
    shapeResultados_ = new RoundedShape(panelResultados_, "ShapeResultados", 12);
    const QFont f = classicFont("Arial", resultsLayout_.figurePixels, true);
    labelNLinea_ = makeLabel(panelResultados_, "LabelNLinea", f, 0);
    labelTiempo_ = makeLabel(panelResultados_, "LabelTiempo", f, 0);
    labelPPM_ = makeLabel(panelResultados_, "LabelPPM", f, 0);
    labelPalabrasM_ = makeLabel(panelResultados_, "LabelPalabrasM", f, 0);
    labelNPalabras_ = makeLabel(panelResultados_, "LabelNPalabras", f, 0);
    labelNErrores_ = makeLabel(panelResultados_, "LabelNErrores", f, 0);
    labelNAciertos_ = makeLabel(panelResultados_, "LabelNAciertos", f, 0);
    labelNota_ = makeLabel(panelResultados_, "LabelNota", f, 0);
    labelProgresoLinea_ = makeLabel(panelResultados_, "LabelProgresoLinea", classicFont("Arial", 12), 0);
    labelProgresoTotal_ = makeLabel(panelResultados_, "LabelProgresoTotal", classicFont("Arial", 12), 0);
    panelProgresoLinea_ = new QWidget(panelResultados_);
    panelProgresoLinea_->setObjectName("PanelProgresoLinea");
    panelProgresoTotal_ = new QWidget(panelResultados_);
    panelProgresoTotal_->setObjectName("PanelProgresoTotal");
    shapeProgresoLinea_ = new QWidget(panelProgresoLinea_);
    shapeProgresoLinea_->setObjectName("ShapeProgresoLinea");
    shapeProgresoTotal_ = new QWidget(panelProgresoTotal_);
    shapeProgresoTotal_->setObjectName("ShapeProgresoTotal");
    imgCara_ = new SvgPicture(panelResultados_);
    imgCara_->setObjectName("imgCara");
    imgCara_->setCursor(Qt::PointingHandCursor);
    connect(imgCara_, &SvgPicture::clicked, this, [this] { toggleResults(); });
    // Two small invisible labels at the panel's top corners: the second pair of hidden switches.
    labelCond11_ = new QLabel(panelResultados_);
    labelCond11_->setObjectName("LabelCond11");
    labelCond22_ = new QLabel(panelResultados_);
    labelCond22_->setObjectName("LabelCond22");
    for (QLabel* corner : {labelCond11_, labelCond22_}) {
        corner->resize(12, 12);
        corner->installEventFilter(this);
    }

    panelCara_ = new QWidget(this);
    panelCara_->setObjectName("PanelCara");
    panelCara_->installEventFilter(this);
    paintBox2_ = new RoundedShape(panelCara_, "PaintBox2", 12);
    imgCaraG_ = new SvgPicture(panelCara_);
    imgCaraG_->setObjectName("ImgCaraG");
    imgCaraG_->setCursor(Qt::PointingHandCursor);
    connect(imgCaraG_, &SvgPicture::clicked, this, [this] {
        engine_.stopTimers();
        imgCaraG_->hide();
        labelNotaPPM_->show();
    });
    labelNTema_ = makeLabel(panelCara_, "LabelNTema", classicFont("Arial", 14, true), 0);
    labelNTema_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labelNTema_->setWordWrap(true);
    labelNotaPPM_ = makeLabel(panelCara_, "LabelNotaPPM", classicFont("Arial", 13, true), 0);
    labelNotaPPM_->setCursor(Qt::PointingHandCursor);
    labelNotaPPM_->hide();
    labelNotaPPM_->installEventFilter(this);
    panelCara_->hide();

    panelExplica_ = new QWidget(this);
    panelExplica_->setObjectName("PanelExplica");
    panelExplica_->installEventFilter(this);
    shapeExplica_ = new RoundedShape(panelExplica_, "ShapeExplica", 16);
    imgLogo_ = new SvgPicture(QStringLiteral(":/classic/logo_background.svg"), panelExplica_);
    imgLogo_->setObjectName("ImgLogoFondo");
    imgLogo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelArchivo_ = makeLabel(panelExplica_, "LabelArchivo", classicFont("Verdana", 17, true), 0);
    labelExplica_ = makeLabel(panelExplica_, "LabelExplica", classicFont("Verdana", 15), 0);
    labelExplica_->setWordWrap(true);
    labelExplica_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* w : {static_cast<QWidget*>(labelArchivo_), static_cast<QWidget*>(labelExplica_)}) {
        w->installEventFilter(this);
    }

    panelInferior_ = new QWidget(this);
    panelInferior_->setObjectName("PanelInferior");
    panelInferior_->installEventFilter(this);
    labelInferior_ = makeLabel(panelInferior_, "LabelInferior", classicFont("Arial", 10), 0x808080);
    labelInferior_->setText(QString::fromUtf8("Teclora · ") + kVersionText);
    label4_ = new QLabel(panelInferior_);
    label4_->setObjectName("Label4");
    label4_->setGeometry(0, 0, 17, kFooterHeight);
    label4_->installEventFilter(this);
}

void TForm1::ApplyLanguage() {
    if (!built_) return;
    const Language& lang = services_.context.language;
    const auto t = [&lang](Txt id) { return toQString(lang.text(id)); };
    mnuUsuario_->setTitle(t(Txt::MenuSession));
    mnuLecciones_->setTitle(t(Txt::MenuLessons));
    mnuExamenes_->setTitle(t(Txt::MenuExams));
    mnuJuegos_->setTitle(t(Txt::MenuGames));
    mnuOpciones_->setTitle(t(Txt::MenuOptions));
    mnuAyuda_->setTitle(t(Txt::MenuHelp));
    mnuPausa_->setText(t(Txt::MenuPause).toUpper());
    const auto caption = [this, &t](const char* name, Txt id) {
        if (QAction* a = findChild<QAction*>(name)) a->setText(t(id));
    };
    caption("mnuSalir", Txt::MenuExit);
    caption("mnuConsejosGenerales", Txt::MenuGeneralTips);
    caption("mnuAbrirUsuario", session_->loggedIn() ? Txt::LogOut : Txt::MenuLogIn);
    caption("mnuNuevoUsuario", Txt::MenuSignUpNewUser);
    caption("mnuDarDeBaja", Txt::MenuDeleteUser);
    caption("mnuVerInformes2", Txt::MenuViewLessonReports);
    caption("mnuVerInformes", Txt::MenuViewLessonReports);
    caption("mnuGuardarUsuario", Txt::MenuSaveUserProgress);
    caption("mnuGuardarComoUsuario", Txt::MenuSaveUserAs);
    caption("mnuTipoLetra", Txt::MenuFont);
    caption("mnu_nmaxlineasporarchivo0", Txt::MenuLimitWorkLines);
    caption("mnuVerCore", Txt::MenuUseCoreVersion);
    caption("mnuVerInfantil", Txt::MenuUseChildrenVersion);
    caption("mnuComoSeUsa", Txt::MenuShortHelp);
    caption("mnuAcerca", Txt::MenuAbout);
    applyHelpMenuLanguage(mnuAyuda_, lang);
    caption("mnuLluviaLetras", Txt::MenuGameLetterRain);
    caption("mnuLetraNavegante", Txt::MenuGameSailingLetter);
    caption("mnuLetraEscurridiza", Txt::MenuGameSlipperyLetter);
    mnuPasatiempos_->setTitle(t(Txt::PanelMenuPastimes));
    for (const PastimeEntry& entry : pastimeEntries()) caption(entry.menuName, entry.caption);
    for (const ClassicOptionEntry& entry : classicOptions())
        optionAction(entry.option)->setText(t(entry.caption));
    if (!letterPlugin_) {
        optionAction(ClassicOption::SonidosLetras)->setText(t(Txt::MenuDownloadVoicePlugin));
        optionAction(ClassicOption::SonidosLetras)->setCheckable(false);
    }
    mnuIdioma_->setTitle(t(Txt::MenuCourseLanguage));
    languageItems_[0]->setText(QString::fromUtf8("Español"));
    languageItems_[1]->setText(QStringLiteral("English"));
    languageItems_[2]->setText(t(Txt::MenuSpanishWithEnglishLessons));
    languageItems_[3]->setText(t(Txt::MenuEnglishWithSpanishLessons));
    if (services_.plugins) services_.plugins->setLetterLanguage(lang.value());
    const Txt popups[] = {Txt::MenuSessionPopup, Txt::MenuLessonsPopup, Txt::MenuExamsPopup,
                          Txt::MenuGamesPopup,   Txt::MenuOptionsPopup, Txt::MenuHelpPopup};
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        titleLabels_[i]->setText(t(popups[i]));
        titleLabels_[i]->adjustSize();
    }
    labelmnuPausa_->setText(t(Txt::MenuPausePopup).toUpper());
    labelmnuPausa_->adjustSize();
    labelSignUp_->setText(t(Txt::LabelSignUp));
    labelLogIn_->setText(t(session_->loggedIn() ? Txt::LogOut : Txt::LabelLogIn));
    panelMenuGigante_->ApplyLanguage();
    if (!imgCaraG_->isHidden()) imgCaraG_->setToolTip(t(Txt::HintShowScoreByObjective));
    const QString zoneHint = t(Txt::PanelWritingArea);
    for (QWidget* w : std::initializer_list<QWidget*>{panelLineas_, labelACopiar_, labelSiguiente_,
                                                      pbEscrito_, imgFlecha_, labelError_})
        w->setToolTip(zoneHint);
    imgCara_->setToolTip(t(Txt::HintShowPetOnly));
    labelExplica_->setToolTip(t(Txt::PanelLessonExplanations));
    engine_.refreshAfterKey();
    refreshStats(engine_.snapshot());
    layoutWindow();
}

// ---------------------------------------------------------------------------------------------------
// Showing, sizing and layout

void TForm1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!firstShowDone_) {
        firstShowDone_ = true;
        FormShow();
    }
    timer1_.start();
    Timer1Timer();
}

void TForm1::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Idle means no CPU: nothing ticks while the window is hidden.
    timer1_.stop();
    engine_.stopTimers();
}

void TForm1::FormShow() {
    build();
    // The sound device opens once the window is on the screen.
    if (services_.prepareSounds) afterFirstPaint(this, services_.prepareSounds);
    applyVariant();
    const VariantRules& rules = variantRules(variant_);
    const FirstShowPlan plan = placeOnScreen();
    if (rules.placement == FirstPlacement::Maximised) showMaximized();
    if (!rules.titlePanel) titleShown_ = false;
    ApplyAppearance(classic_);
    ApplyFont(zoneFont_);
    const Language& lang = services_.context.language;
    if (plan.lowResolutionMessage) {
        services_.dialogs.ShowMessageBox(multiline(lang.text(Txt::MsgScreenResolutionTooLow) + "\r\n" +
                                                   lang.text(Txt::MsgRecommendedResolution)),
                                         MessageKind::Warning);
    }
    if (plan.guidesOn) engine_.options.showHands = engine_.options.showKeyboard = true;
    // Once on the screen its frame is known: the window is fitted again so that the frame, not only
    // the client area, leaves the guides their room. The lesson lights the guides from its first key;
    // their windows come up below this one then, so their first paint does not hold up its own.
    afterFirstPaint(this, [this, guidesOn = plan.guidesOn] {
        if (!isMaximized()) placeOnScreen();
        if (guidesOn) setGuidesShown(engine_.options.showHands, engine_.options.showKeyboard);
    });
    if (rules.corkBoardAtFirstShow && !corkBoard_) mnuBannerVisibleClick();
    languageCommands_->chooseFromSystem(currentLocaleEnvironment());
    applyLanguageMenu();
    panelMenuGigante_->buildLessonList(content_->lessonCount());
    engine_.setInterruptOnErrors(true);
    if (classic_) {
        titleShown_ = false;
        title2Shown_ = false;
    }
    SelectLesson(0);
    if (pendingStart_) {
        content_->loadText(*pendingStart_);
        startLesson(*pendingStart_);
        pendingStart_.reset();
    }
    layoutWindow();
    activateWindow();
    setFocus();
    // A document named on the command line, once the window is up.
    QTimer::singleShot(0, this, [this] { command([this] { commandLineDocument(); }); });
}

FirstShowPlan TForm1::placeOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, kDesignWidth, kDesignHeight);
    const QMargins m = windowFrameMargins(*this);
    const FrameMargins frame{m.left(), m.top(), m.right(), m.bottom()};
    const FirstShowPlan plan = firstShowPlan(variant_, {avail.x(), avail.y(), avail.width(), avail.height()},
                                             guides_->keyboardHeight(), frame);
    plannedMinimumWidth_ = plan.minimum.width;
    setMinimumSize(plan.minimum.width, plan.minimum.height);
    setGeometry(plan.geometry.x, plan.geometry.y, plan.geometry.width, plan.geometry.height);
    // The title strip may need more than the plan's minimum.
    updateMinimumWidth();
    return plan;
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

void TForm1::FormResize() {
    if (!built_) return;
    // A window manager keeps the minimum size; without one (a bare X server) the window is brought
    // back to it here, in one step.
    if (width() < minimumWidth() || height() < minimumHeight()) {
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
        return;
    }
    // Only a window wider than the screen is brought back inside it.
    if (QScreen* s = screen()) {
        const int screenWidth = s->availableGeometry().width();
        if (width() > screenWidth) {
            resize(screenWidth - 5, height());
            return;
        }
    }
    engine_.stopTimers();
    layoutWindow();
}

int TForm1::zoneHeightFor(int pixels) const {
    const QFont f = classicFont("Courier New", pixels, zoneFont_.bold(), zoneFont_.italic());
    ZoneParts parts;
    parts.copyHeight = QFontMetrics(f).height();
    parts.errorHeight = QFontMetrics(labelError_->font()).height();
    parts.nextHeight = parts.copyHeight;
    parts.nextShown = nextShown_;
    return stackZone(parts).height;
}

void TForm1::ApplyFont(const QFont& requested) {
    build();
    QFont font = requested;
    font.setKerning(false);
    // A font so large that the window would pass the screen is brought down to the largest that fits.
    if (QScreen* s = screen()) {
        const int other =
            kTitleHeight + kFooterHeight + 200 + (menuBar_->isVisible() ? menuBar_->height() : 0);
        const int pixels = clampFontPixels(
            font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height(),
            [this](int px) { return zoneHeightFor(px); }, other, s->availableGeometry().height());
        font.setPixelSize(pixels);
    }
    zoneFont_ = font;
    zoneMetrics_ = std::make_unique<QFontMetrics>(zoneFont_);
    labelACopiar_->setFont(font);
    labelSiguiente_->setFont(font);
    pbEscrito_->setTypingFont(font);
    layoutWindow();
    const int zoneWidth = shapeLineas_->width() - 2 * kZonePadding;
    engine_.applyFont([this](std::string_view text) { return typedTextWidth(*zoneMetrics_, text); },
                      zoneWidth, panelLineas_->width());
    placeArrow();
}

void TForm1::layoutWindow() {
    if (!built_) return;
    const AppearanceValues& look = appearanceValues(classic_);
    const int w = width();
    int top = 0;
    int bottom = height();
    // Turbo brings the menu bar back with its caption bar, in either appearance.
    const VariantRules& rules = variantRules(variant_);
    const bool menuBar = look.menuBarShown || rules.caption == CaptionRule::Always;
    menuBar_->setVisible(menuBar);
    if (menuBar) {
        menuBar_->setGeometry(0, 0, w, menuBar_->sizeHint().height());
        top += menuBar_->height();
    }
    // Turbo has neither title panel; SubZero keeps the title (its menus) without the slim one.
    panelTitulo_->setVisible(titleShown_ && rules.titlePanel);
    panelTitulo2_->setVisible(title2Shown_ && rules.slimTitle);
    if (panelTitulo2_->isVisible()) {
        // A stretched banner: its height follows the width, within reason.
        const int h = std::min(w / 7, 110);
        panelTitulo2_->setGeometry(0, top, w, h);
        panelTitulo2_->findChild<SvgPicture*>("PanelAbrirPanelMenuGigante")->setGeometry(0, 0, 15, h);
        imgBanner_->setGeometry(15, 0, w - 15, h);
        top += h;
    }
    if (panelTitulo_->isVisible()) {
        panelTitulo_->setGeometry(0, top, w, kTitleHeight);
        layoutTitle();
        top += kTitleHeight;
    }
    const bool footer = !look.systemCaption && !title2Shown_;
    panelInferior_->setVisible(footer);
    if (footer) {
        bottom -= kFooterHeight;
        panelInferior_->setGeometry(0, bottom, w, kFooterHeight);
        labelInferior_->adjustSize();
        labelInferior_->move((w - labelInferior_->width()) / 2, 0);
    }
    layoutZone();
    const int zoneH = panelLineas_->height();
    if (look.zoneAtBottom) {
        panelLineas_->move(0, bottom - zoneH);
        bottom -= zoneH;
    } else {
        panelLineas_->move(0, top);
        top += zoneH;
    }
    const int middle = std::max(0, bottom - top);
    // Built while the window was already showing: the regions are shown here.
    panelLineas_->show();
    panelExplica_->show();
    panelResultados_->setVisible(resultsShown_);
    panelCara_->setVisible(!resultsShown_ && rules.faceShown);
    panelResultados_->setGeometry(0, top, kResultsWidth, middle);
    panelCara_->setGeometry(0, top, kResultsWidth, middle);
    layoutResults();
    panelExplica_->setGeometry(kResultsWidth, top, w - kResultsWidth, middle);
    const int ew = panelExplica_->width();
    shapeExplica_->setGeometry(kExplicaBorder / 2, kExplicaBorder / 2, ew - kExplicaBorder,
                               middle - kExplicaBorder);
    imgLogo_->setGeometry(ew - 190, middle - 150, 160, 120);
    imgLogo_->setVisible(look.backgroundLogo && rules.backgroundLogo && middle > 220);
    labelArchivo_->setGeometry(34, 26, ew - 68, QFontMetrics(labelArchivo_->font()).height());
    labelExplica_->setGeometry(34, 30 + labelArchivo_->height() + 6, ew - 68,
                               std::max(0, middle - 62 - labelArchivo_->height()));
    panelMenuGigante_->setGeometry(0, 0, w, height());
    inputShield_->setGeometry(rect());
    placeArrow();
    updateMinimumWidth();
}

void TForm1::updateMinimumWidth() {
    if (plannedMinimumWidth_ == 0) return;
    if (!panelTitulo_->isVisible()) {
        if (minimumWidth() != plannedMinimumWidth_) setMinimumWidth(plannedMinimumWidth_);
        return;
    }
    // Part of the minimum, not a loop of 5-pixel steps: a window manager that refused a step would
    // never let the loop end.
    std::vector<int> widths;
    std::vector<bool> visible;
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        // Measured bold: the label under the pointer is.
        QFont bold = titleLabels_[i]->font();
        bold.setBold(true);
        widths.push_back(QFontMetrics(bold).horizontalAdvance(titleLabels_[i]->text()) + 2);
        visible.push_back(titleMenus_[i]->menuAction()->isVisible());
    }
    const int versionLeft = shapeFranja_->x() + 14;
    const int pauseMargin = width() - labelmnuPausa_->x() - labelmnuPausa_->width();
    int wanted = titleStripWidth(versionLeft, labelVersion_->width(), widths, visible,
                                 labelmnuPausa_->isVisible() ? labelmnuPausa_->width() : 0, pauseMargin);
    // The session links keep clear of the program's name and of the clock and date.
    const int clockBand = width() - std::min(labelReloj_->x(), labelFecha_->x());
    const int links = labelLogIn_->x() + labelLogIn_->width() - labelSignUp_->x();
    wanted = std::max(wanted, labelTeclora_->x() + labelTeclora_->width() + 16 + links + 24 + clockBand);
    if (QScreen* s = screen()) wanted = std::min(wanted, s->availableGeometry().width() - 5);
    const int minimum = std::max(plannedMinimumWidth_, wanted);
    if (minimum != minimumWidth()) setMinimumWidth(minimum);
}

void TForm1::layoutTitle() {
    const int w = panelTitulo_->width();
    shapeTitulo_->setGeometry(10, 10, w - 20, kTitleHeight - 20);
    shapeFranja_->setGeometry(22, kTitleHeight - 56, w - 44, 36);
    imgTitulo_->setGeometry(30, 18, 90, 60);
    labelTeclora_->adjustSize();
    labelTeclora_->move(132, 26);
    imgxmin_->setGeometry(w - 10 - 14 - 68, 18, 68, 18);
    labelReloj_->adjustSize();
    labelReloj_->move(imgxmin_->x() - 24 - labelReloj_->width(), 16);
    labelFecha_->adjustSize();
    labelFecha_->move(labelReloj_->x() + labelReloj_->width() - labelFecha_->width(),
                      16 + labelReloj_->height());
    const int stripY = shapeFranja_->y();
    labelmnuPausa_->setVisible(mnuPausa_->isVisible());
    labelmnuPausa_->move(shapeTitulo_->x() + shapeTitulo_->width() - 23 - labelmnuPausa_->width(),
                         stripY + (36 - labelmnuPausa_->height()) / 2);
    std::vector<int> widths;
    std::vector<bool> visible;
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        widths.push_back(titleLabels_[i]->width());
        visible.push_back(titleMenus_[i]->menuAction()->isVisible());
    }
    const QString version = QString::fromLatin1(kVersionText) + " " + kBuildText;
    labelVersion_->setText(version);
    labelVersion_->adjustSize();
    const int versionLeft = shapeFranja_->x() + 14;
    labelVersion_->move(versionLeft, stripY + (36 - labelVersion_->height()) / 2);
    const std::vector<int> lefts =
        titleMenuRow(widths, visible, versionLeft + labelVersion_->width() + 20, labelmnuPausa_->x() - 20);
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        titleLabels_[i]->setVisible(lefts[i] >= 0);
        if (lefts[i] >= 0) titleLabels_[i]->move(lefts[i], stripY + (36 - titleLabels_[i]->height()) / 2);
    }
    layoutSessionLinks();
}

void TForm1::layoutSessionLinks() {
    // Left of the clock and the date: the separator 5 pixels after "Registrarse", the log-in label 5
    // after the separator, and the user's name under them, cut (whole in its tip) where it is long.
    for (QLabel* l : {labelSignUp_, labelSeparador_, labelLogIn_}) l->adjustSize();
    const int right = std::min(labelReloj_->x(), labelFecha_->x()) - 24;
    const int nameEnd = labelTeclora_->x() + labelTeclora_->width() + 16;
    const int links = labelSignUp_->width() + 5 + labelSeparador_->width() + 5 + labelLogIn_->width();
    const int top = 22;
    labelSignUp_->move(std::max(nameEnd, right - links), top);
    labelSeparador_->move(labelSignUp_->x() + labelSignUp_->width() + 5, top);
    labelLogIn_->move(labelSeparador_->x() + labelSeparador_->width() + 5, top);
    const QString user = toQString(services_.context.userLabel);
    labelUsuario_->setVisible(!user.isEmpty());
    if (user.isEmpty()) return;
    const QString shown =
        QFontMetrics(labelUsuario_->font()).elidedText(user, Qt::ElideRight, std::max(0, right - nameEnd));
    labelUsuario_->setText(shown);
    labelUsuario_->setToolTip(shown == user ? QString() : user);
    labelUsuario_->adjustSize();
    labelUsuario_->move(std::max(nameEnd, right - labelUsuario_->width()), top + labelSignUp_->height() + 6);
}

void TForm1::layoutZone() {
    const int w = width();
    ZoneParts parts;
    parts.copyHeight = zoneMetrics_->height();
    parts.errorHeight = QFontMetrics(labelError_->font()).height();
    parts.nextHeight = parts.copyHeight;
    parts.nextShown = nextShown_;
    const ZoneStack s = stackZone(parts);
    panelLineas_->resize(w, s.height);
    shapeLineas_->setGeometry(kZoneBorder - 1, kZoneBorder - 1, w - 2 * kZoneBorder + 2,
                              s.height - 2 * kZoneBorder + 2);
    const int x = shapeLineas_->x() + kZonePadding;
    const int innerWidth = shapeLineas_->width() - 2 * kZonePadding;
    labelACopiar_->setGeometry(x, s.copyTop, innerWidth, parts.copyHeight);
    pbEscrito_->setGeometry(x - 2, s.typedTop, innerWidth + 4, parts.copyHeight);
    imgFlecha_->move(imgFlecha_->x(), s.arrowTop);
    labelSiguiente_->setGeometry(x, s.nextTop, innerWidth, parts.copyHeight);
    labelSiguiente_->setVisible(nextShown_);
    labelError_->setGeometry(x, s.errorTop, innerWidth, parts.errorHeight);
    if (engine_.active()) engine_.resplitAfterResize(innerWidth);
    engine_.setZoneWidth(innerWidth);
}

void TForm1::layoutResults() {
    const int h = panelResultados_->height();
    shapeResultados_->setGeometry(6, 6, kResultsWidth - 10, h - 12);
    labelCond11_->move(shapeResultados_->x(), shapeResultados_->y());
    labelCond22_->move(shapeResultados_->x() + shapeResultados_->width() - labelCond22_->width(),
                       shapeResultados_->y());
    resultsLayout_ = resultsPanelLayout(h);
    const ResultsPanelLayout& r = resultsLayout_;
    int y = r.top;
    for (QLabel* l : {labelNLinea_, labelTiempo_, labelPPM_, labelPalabrasM_, labelNPalabras_, labelNErrores_,
                      labelNAciertos_, labelNota_}) {
        l->setGeometry(18, y, kResultsWidth - 30, r.lineHeight);
        setFittedText(l, l->text(), r.figurePixels);
        y += r.linePitch;
    }
    y = r.progressTop;
    for (auto [label, bar] : {std::pair{labelProgresoLinea_, panelProgresoLinea_},
                              std::pair{labelProgresoTotal_, panelProgresoTotal_}}) {
        label->setGeometry(18, y, kResultsWidth - 30, r.progressLabelHeight);
        QFont f = label->font();
        f.setPixelSize(r.progressPixels);
        label->setFont(f);
        bar->setGeometry(18, y + r.barOffset, kResultsWidth - 38, r.barHeight);
        y += r.progressPitch;
    }
    shapeProgresoLinea_->resize(shapeProgresoLinea_->width(), r.barHeight);
    shapeProgresoTotal_->resize(shapeProgresoTotal_->width(), r.barHeight);
    const int faceSize = std::clamp(h - y - 20, 0, 56);
    imgCara_->setGeometry((kResultsWidth - faceSize) / 2, y + std::max(0, (h - y - faceSize - 14) / 2),
                          faceSize, faceSize);
    imgCara_->setVisible(faceSize >= 24);

    paintBox2_->setGeometry(6, 6, kResultsWidth - 10, h - 12);
    const int big = std::clamp(std::min(h - 90, kResultsWidth - 40), 40, 139);
    imgCaraG_->setGeometry((kResultsWidth - big) / 2, 24, big, big);
    labelNTema_->setGeometry(14, 24 + big + 14, kResultsWidth - 28, std::max(20, h - big - 60));
    labelNotaPPM_->setGeometry(16, 24, kResultsWidth - 30, std::max(20, h - 48));
}

// ---------------------------------------------------------------------------------------------------
// Appearances, title panels and the main menu panel

void TForm1::ApplyAppearance(bool classic) {
    build();
    classic_ = classic;
    mnuAparienciaClasica_->setChecked(classic);
    applyColours();
    updateCaption();
    layoutWindow();
    refreshStats(engine_.snapshot());
    engine_.refreshAfterKey();
}

void TForm1::applyColours() {
    const AppearanceValues& look = appearanceValues(classic_);
    shapeLineas_->setColours(win(look.zoneBrush), win(look.zonePen));
    // Each appearance brings its own colour of the text to copy; the font dialog may choose another.
    fontColour_ = win(look.copyColour);
    applyCopyColour();
    imgFlecha_->load(look.arrow == ArrowPicture::Brown ? QStringLiteral(":/classic/arrow_brown.svg")
                                                       : QStringLiteral(":/classic/arrow_white.svg"));
    shapeExplica_->setColours(win(look.explanationBrush), win(look.explanationPen));
    shapeResultados_->setColours(win(look.resultsBrush), win(look.resultsPen));
    paintBox2_->setColours(win(look.resultsBrush), win(look.resultsPen));
    for (QLabel* l : {labelNLinea_, labelTiempo_, labelPPM_, labelPalabrasM_, labelNPalabras_, labelNErrores_,
                      labelNAciertos_, labelNota_, labelProgresoLinea_, labelProgresoTotal_, labelNotaPPM_,
                      labelNTema_}) {
        setTextColour(l, win(look.resultsFont));
    }
    setTextColour(labelExplica_, win(look.explanationFont));
    setTextColour(labelArchivo_, win(look.explanationFont));
    // The classic appearance's progress colour is an off-white: it is the panels' trough there, and the
    // bars are filled in the figures' colour so that they show on the white results panel.
    const QColor progress = win(look.progressColour);
    for (QWidget* bar : {panelProgresoLinea_, panelProgresoTotal_})
        setBackground(bar, classic_ ? progress.darker(106) : progress.lighter(170));
    const QColor fillColour = classic_ ? win(look.resultsFont) : progress;
    for (QWidget* fill : {shapeProgresoLinea_, shapeProgresoTotal_}) setBackground(fill, fillColour);
    // The classic appearance draws the arrow white on white: it gets a navy outline in its picture.
    setFace(face_);
}

void TForm1::applyCopyColour() {
    setTextColour(labelACopiar_, fontColour_);
    pbEscrito_->setColours(shapeLineas_->brush(), fontColour_);
}

void TForm1::setCaptionShown(bool systemCaption) {
    const bool frameless = !systemCaption;
    if (bool(windowFlags() & Qt::FramelessWindowHint) == frameless) return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, frameless);
    if (isVisible() && windowHandle()) {
        // Hiding a modal window would end its run: the frame changes on the shown window instead.
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void TForm1::updateCaption() {
    const VariantRules& rules = variantRules(variant_);
    // The guides follow the appearance and the cork-board menu, whatever the variant does to this
    // window's own caption.
    const bool standard = appearanceValues(classic_).systemCaption || title2Shown_;
    setCaptionShown(rules.caption == CaptionRule::Always ||
                    (rules.caption == CaptionRule::FollowAppearance && standard));
    guides_->setGuideFrame({standard, rules.guidesOnTop, rules.guideCloseLabels});
}

void TForm1::mnuBannerVisibleClick() {
    if (classic_) return;  // the cork-board menu belongs to the default appearance
    engine_.stopTimers();
    corkBoard_ = !corkBoard_;
    titleShown_ = !corkBoard_;
    title2Shown_ = corkBoard_;
    updateCaption();
    layoutWindow();
    guides_->setHandsVisible(engine_.options.showHands);
}

bool TForm1::mainMenuOpen() const {
    return panelMenuGigante_ && panelMenuGigante_->isVisible();
}

void TForm1::fadeThen(const std::function<void()>& middle) {
    const bool fades = fadesAvailable() && variantRules(variant_).fades && isVisible();
    if (!fades) {
        middle();
        return;
    }
    // A non-blocking fade out, the change, a fade in; clicks and keys wait until it is over.
    fading_ = true;
    inputShield_->raise();
    inputShield_->show();
    if (!fade_) {
        fade_ = new QVariantAnimation(this);
        fade_->setDuration(110);
        connect(fade_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& v) { setWindowOpacity(v.toDouble()); });
    }
    // The opacity follows the one valueChanged connection; each step's end is a single-shot
    // connection that starts the next, so nothing is left connected once the fade is over.
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(
        fade_, &QVariantAnimation::finished, this,
        [this, middle] {
            middle();
            connect(
                fade_, &QVariantAnimation::finished, this,
                [this] {
                    setWindowOpacity(1.0);
                    inputShield_->hide();
                    fading_ = false;
                },
                Qt::SingleShotConnection);
            fade_->setStartValue(0.0);
            fade_->setEndValue(1.0);
            fade_->start();
        },
        Qt::SingleShotConnection);
    fade_->start();
}

void TForm1::OpenMainMenuPanel() {
    if (fading_ || mainMenuOpen()) return;
    engine_.stopTimers();
    PanelOptions o;
    o.sound = mnuConSonidoTeclas_->isChecked() || mnuConSonidoErrores_->isChecked();
    o.letterReading = engine_.options.readLetters;
    o.hands = mnuManos_->isChecked();
    o.keyboard = mnuTeclado_->isChecked();
    o.matchCase = mnuDiferenciar_->isChecked();
    o.interruptOnErrors = engine_.interruptOnErrors();
    o.backspaceInExams = engine_.options.allowBackspace;
    o.enterKey = engine_.options.useEnter;
    o.userLoggedIn = !services_.context.userLabel.empty();
    panelMenuGigante_->refreshOptions(o);
    // The pastimes need their library; the Basic Full Screen mode keeps its menu without them.
    panelMenuGigante_->setPastimesVisible(services_.plugins && services_.plugins->hasPastimes() &&
                                          !services_.modes.test(Mode::BasicFullScreen));
    fadeThen([this] {
        panelMenuGigante_->setGeometry(rect());
        panelMenuGigante_->raise();
        panelMenuGigante_->show();
        guides_->setHandsVisible(false);
        guides_->setKeyboardVisible(false);
    });
}

void TForm1::CloseMainMenuPanel() {
    if (fading_ || !mainMenuOpen()) return;
    fadeThen([this] {
        panelMenuGigante_->hide();
        guides_->setHandsVisible(mnuManos_->isChecked());
        guides_->setKeyboardVisible(mnuTeclado_->isChecked());
        setFocus();
    });
}

void TForm1::ShowTitleMenu(QMenu* menu, QLabel* label) {
    if (fading_) return;
    if (menu == mnuLecciones_) rebuildLessonMenus();
    engine_.stopTimers();
    hoverTitleLabel(label, false);
    menu->popup(label->mapToGlobal(QPoint(0, label->height())));
}

void TForm1::hoverTitleLabel(QLabel* label, bool on) {
    QFont f = label->font();
    f.setBold(on || label == labelmnuPausa_);
    f.setUnderline(on);
    label->setFont(f);
    label->adjustSize();
    if (on) {
        imgBotoncito_->setGeometry(label->x() - 7, label->y() - 5, label->width() + 14, label->height() + 10);
        imgBotoncito_->show();
        imgBotoncito_->stackUnder(label);
    } else {
        imgBotoncito_->hide();
    }
}

void TForm1::toggleResults() {
    engine_.stopTimers();
    refreshStats(engine_.snapshot());
    resultsShown_ = !resultsShown_;
    panelResultados_->setVisible(resultsShown_);
    panelCara_->setVisible(!resultsShown_ && variantRules(variant_).faceShown);
    imgCaraG_->show();
    labelNotaPPM_->hide();
    mnuVerResultados_->setChecked(resultsShown_);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (!built_) return QDialog::eventFilter(watched, event);
    auto* label = qobject_cast<QLabel*>(watched);
    const auto titleIndex = std::find(titleLabels_.begin(), titleLabels_.end(), label);
    const bool titleLabel = label && (titleIndex != titleLabels_.end() || label == labelmnuPausa_);
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            if (titleLabel) hoverTitleLabel(label, event->type() == QEvent::Enter);
            if (label && (label == labelSignUp_ || label == labelLogIn_)) {
                QFont f = label->font();
                f.setUnderline(event->type() == QEvent::Enter);
                label->setFont(f);
            }
            return false;
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() != Qt::LeftButton || fading_) return false;
            if (titleLabel) {
                if (label == labelmnuPausa_) {
                    engine_.pause();
                } else {
                    ShowTitleMenu(titleMenus_[titleIndex - titleLabels_.begin()], label);
                }
                return true;
            }
            if (watched == imgxmin_ || watched == label4_ || watched == labelNotaPPM_) return false;
            // The links and the hidden corners act on release; the press must not move the window.
            if (watched == labelSignUp_ || watched == labelLogIn_ || watched == labelCond11_ ||
                watched == labelCond22_)
                return true;
            // Any background element moves the window, as its caption would.
            if (variantRules(variant_).dragging && windowHandle()) windowHandle()->startSystemMove();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() != Qt::LeftButton || fading_) return false;
            if (watched == imgxmin_) {
                if (m->position().x() < 27) {
                    showMinimized();
                } else {
                    close();
                }
                return true;
            }
            if (watched == label4_) {
                ApplyAppearance(!classic_);
                return true;
            }
            if (watched == labelNotaPPM_) {
                toggleResults();
                return true;
            }
            if (watched == labelSignUp_) {
                command([this] { session_->registerUser(); });
                return true;
            }
            if (watched == labelLogIn_) {
                command([this] { session_->logInOrOut(); });
                return true;
            }
            if (watched == labelCond11_ || watched == labelCond22_) {
                if (watched == labelCond11_) {
                    LabelCond11Click();
                } else {
                    LabelCond22Click();
                }
                return true;
            }
            return false;
        }
        default:
            return QDialog::eventFilter(watched, event);
    }
}

// ---------------------------------------------------------------------------------------------------
// Keys, timers and activation

void TForm1::FormKeyPress(int ch) {
    if (fading_ || mainMenuOpen()) return;
    if (ch < 0) {
        engine_.keyPressOutsideCodePage();
    } else {
        engine_.keyPress(static_cast<unsigned char>(ch));
    }
}

void TForm1::FormKeyUp(int virtualKey) {
    if (fading_ || mainMenuOpen()) return;
    engine_.keyUp(virtualKey);
}

void TForm1::TimerPPMTimer() {
    engine_.secondsTick(isVisible());
}

void TForm1::TimerDespistadosTimer() {
    engine_.idleTimeout();
}

void TForm1::Timer1Timer() {
    if (!built_ || !isVisible()) return;
    const QDateTime now = QDateTime::currentDateTime();
    labelReloj_->setText(now.toString(QStringLiteral("HH:mm")));
    const QLocale locale(services_.context.language.isEnglish() ? QLocale::English : QLocale::Spanish);
    labelFecha_->setText(locale.toString(now.date(), QStringLiteral("d MMMM")));
    if (panelTitulo_->isVisible()) layoutTitle();
}

void TForm1::ApplicationDeactivate() {
    if (built_ && isVisible()) engine_.windowDeactivated();
}

void TForm1::ApplicationActivate() {
    if (built_) engine_.windowActivated();
}

void TForm1::LabelCond11Click() {
    if (built_ && corkSwitches_.flip(0)) mnuBannerVisibleClick();
}

void TForm1::LabelCond22Click() {
    if (built_ && corkSwitches_.flip(1)) mnuBannerVisibleClick();
}

void TForm1::done(int r) {
    engine_.stopTimers();
    guides_->setHandsVisible(false);
    guides_->setKeyboardVisible(false);
    QDialog::done(r);
}

// ---------------------------------------------------------------------------------------------------
// Lessons

void TForm1::SelectLesson(int index) {
    startLesson(content_->selectLesson(index));
}

void TForm1::startLesson(const LessonStart& start) {
    SessionStart s;
    s.lines = start.workingLines;
    s.exam = start.examMode;
    s.lessonNumber = start.lessonNumber;
    s.lessonCount = content_->lessonCount();
    s.setIndex = content_->setIndex();
    s.lessonLabel = start.label;
    engine_.startSession(std::move(s));
    if (start.lessonNumber >= 1 && !start.examMode) panelMenuGigante_->checkLesson(start.lessonNumber);
    showExplanation();
}

void TForm1::showExplanation() {
    const LessonStart& cur = content_->current();
    labelArchivo_->setText(multiline(cur.label).replace(QChar('\n'), QChar(' ')).simplified());
    labelNTema_->setText(toQString(cur.label));
    labelExplica_->setText(multiline(content_->explanation()));
}

// ---------------------------------------------------------------------------------------------------
// What the engine shows

void TForm1::playFeedback(std::string_view sound) {
    SoundSwitches switches;
    switches.keySound = mnuConSonidoTeclas_->isChecked();
    switches.errorSound = mnuConSonidoErrores_->isChecked();
    if (feedbackSoundAllowed(sound, switches)) services_.sounds.play(SoundModule::Program, sound, false);
}

void TForm1::showMessage(const std::string& text) {
    if (built_) labelError_->setText(toQString(text));
}

void TForm1::showSegments(const std::string& shown, const std::string& next) {
    if (!built_) return;
    labelACopiar_->setText(toQString(shown));
    labelSiguiente_->setText(toQString(next));
}

void TForm1::showTyped(std::span<const TypedKey> record, int typedWidth) {
    if (!built_) return;
    pbEscrito_->setRecord(record);
    typedWidth_ = typedWidth;
    placeArrow();
}

void TForm1::placeArrow() {
    imgFlecha_->move(typedWidth_ + pbEscrito_->x() + 1, imgFlecha_->y());
}

void TForm1::showArrow(bool visible) {
    if (built_) imgFlecha_->setVisible(visible);
}

void TForm1::guideHands(unsigned char next, bool fingerColours) {
    guides_->MostrarDedo(next, fingerColours);
}

void TForm1::guideKeyboard(unsigned char next, bool fingerColours) {
    guides_->ResaltarTecla(next, fingerColours);
}

void TForm1::readLetter(unsigned char ch) {
    if (letterPlugin_ && engine_.options.readLetters) services_.plugins->readLetter(ch);
}

void TForm1::startTimer(EngineTimer timer) {
    (timer == EngineTimer::Seconds ? timerPPM_ : timerDespistados_).start();
}

void TForm1::stopTimer(EngineTimer timer) {
    (timer == EngineTimer::Seconds ? timerPPM_ : timerDespistados_).stop();
}

void TForm1::workTyped() {
    session_->setWorkSaved(false);
}

void TForm1::refreshStats(const StatsSnapshot& snapshot) {
    if (!built_) return;
    const ProgressPanelWidths widths{panelProgresoTotal_->width(), panelProgresoLinea_->width()};
    const StatsDisplay d = RefreshStats(snapshot, services_.context.language.value(), widths);
    labelNotaPPM_->setText(multiline(d.labelNotaPPM));
    const int px = resultsLayout_.figurePixels;
    setFittedText(labelTiempo_, toQString(d.labelTiempo), px);
    setFittedText(labelPPM_, toQString(d.labelPPM), px);
    setFittedText(labelPalabrasM_, toQString(d.labelPalabrasM), px);
    setFittedText(labelNPalabras_, toQString(d.labelNPalabras), px);
    setFittedText(labelNErrores_, toQString(d.labelNErrores), px);
    setFittedText(labelNAciertos_, toQString(d.labelNAciertos), px);
    setFittedText(labelNota_, toQString(d.labelNota), px);
    setFittedText(labelNLinea_, toQString(d.labelNLinea), px);
    labelProgresoLinea_->setText(toQString(d.labelProgresoLinea));
    labelProgresoTotal_->setText(toQString(d.labelProgresoTotal));
    shapeProgresoLinea_->resize(d.lineShapeWidth, resultsLayout_.barHeight);
    shapeProgresoTotal_->resize(d.totalShapeWidth, resultsLayout_.barHeight);
    if (d.face) setFace(*d.face);
}

void TForm1::setFace(Face face) {
    face_ = face;
    const FaceVariant variant = appearanceValues(classic_).faces;
    imgCara_->load(faceFile(face, variant));
    imgCaraG_->load(faceFile(face, variant));
}

void TForm1::showFullProgress() {
    if (!built_) return;
    shapeProgresoLinea_->resize(panelProgresoLinea_->width(), resultsLayout_.barHeight);
    shapeProgresoTotal_->resize(panelProgresoTotal_->width(), resultsLayout_.barHeight);
}

void TForm1::showPause() {
    services_.dialogs.ShowMessageBox(toQString(services_.context.language.text(Txt::MsgProgramPaused)),
                                     MessageKind::Information);
}

namespace {

const PastimeEntry* panelPastime(const std::string& panelName) {
    for (const PastimeEntry& entry : pastimeEntries())
        if (panelName == entry.panelName) return &entry;
    return nullptr;
}

}  // namespace

bool TForm1::runPanelEntry(const std::string& entry) {
    const auto flip = [this](ClassicOption o) {
        optionAction(o)->toggle();
        toggleOption(o);
    };
    if (entry == "PanelMenuLogIn" || entry == "PanelMenuLogOut") {
        command([this] { session_->logInOrOut(); });
    } else if (entry == "PanelMenuSaveWork") {
        command([this] { session_->save(); });
    } else if (entry == "PanelMenuCourseReport") {
        command([this] { session_->reports(); });
    } else if (entry == "PanelMenuAddUser") {
        command([this] { session_->registerUser(); });
    } else if (entry == "PanelMenuUnsubscribeUser") {
        command([this] { session_->deleteUser(); });
    } else if (entry == "PanelMenuPracticeWithFile") {
        command([this] { openDocument(false); });
    } else if (entry == "PanelMenuLessonGenerator") {
        command([this] { mnuGenerarClick(); });
    } else if (const PastimeEntry* pastime = panelPastime(entry)) {
        runPastime(pastime->pastime, pastime->variant);
    } else if (entry == "PanelMenuLetterRainGame") {
        command([this] { openGame(0); });
    } else if (entry == "PanelMenuSailingLetterGame") {
        command([this] { openGame(1); });
    } else if (entry == "PanelMenuSlipperyLetterGame") {
        command([this] { openGame(2); });
    } else if (entry == "PanelMenuSounds") {
        // Both to the same state: when they differ the key sounds go first.
        if (mnuConSonidoTeclas_->isChecked() != mnuConSonidoErrores_->isChecked())
            flip(ClassicOption::ConSonidoTeclas);
        flip(ClassicOption::ConSonidoTeclas);
        flip(ClassicOption::ConSonidoErrores);
    } else if (entry == "MenuSpeakNextLetter") {
        flip(ClassicOption::SonidosLetras);
    } else if (entry == "PanelMenuSeeHands") {
        flip(ClassicOption::Manos);
    } else if (entry == "PanelMenuSeeKeyboard") {
        flip(ClassicOption::Teclado);
    } else if (entry == "PanelMenuMatchCase") {
        flip(ClassicOption::Diferenciar);
    } else if (entry == "PanelMenuAllowErrorErasure") {
        flip(ClassicOption::PermitirRetroceso);
    } else if (entry == "PanelMenuUseEnterKey") {
        flip(ClassicOption::UtilizarIntro);
    } else if (entry == "PanelMenuFont") {
        command([this] { mnuTipoLetraClick(); });
    } else if (entry == "PanelMenuLineCount") {
        command([this] { mnuLimitarLineasClick(); });
    } else {
        return false;
    }
    return true;
}

void TForm1::sessionReset() {
    if (!built_) return;
    labelArchivo_->clear();
    labelNTema_->clear();
    labelExplica_->clear();
}

void TForm1::lessonFinished(const LessonEnd& end) {
    ++lessonsFinished_;
    // Results shown, stored for a logged-in user, then the next lesson (or the engine's reset).
    command([this, &end] { session_->lessonFinished(end); }, false);
}

}  // namespace teclora
