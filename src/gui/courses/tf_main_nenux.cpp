// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/tf_main_nenux.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/content/text_file.h"
#include "core/courses/children_keyboard.h"
#include "core/courses/explanation_fit.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/text_table.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/common/widget_colours.h"
#include "gui/courses/children_art.h"
#include "gui/courses/children_course_menus.h"
#include "gui/courses/children_widgets.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/typing_keys.h"
#include "gui/games/game_look.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The smallest size the window is given, before it is bounded by the screen in the constructor.
constexpr int kMinimumWidth = 1024;
constexpr int kMinimumHeight = 600;
// The explanation's design size, and the smallest it is set in to show whole.
constexpr int kExplanationPixels = 16;
// fitExplanation tries font sizes from kExplanationPixels down to this; when no size fits any area
// it reports a negative area and layoutExplanation leaves the label as it was.
constexpr int kExplanationSmallest = 10;

QString utf8ToQString(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

TFMainNenux::TFMainNenux(WindowServices& services, Windows* windows, QWidget* parent)
    : QDialog(parent), services_(services), windows_(windows), course_(services.context.random) {
    setObjectName("TFMainNenux");
    setWindowTitle(toQString(childrenCaption()));
    // The default reads lesson set (0, 0) of the course material; the function is called on each
    // classic-lesson click, so replacing it takes effect on the next click.
    classicTables = []() -> const LessonSetTables& { return courseMaterial().lessonSet(0, 0); };
    // The window never grows below what the children's letters need, nor beyond the screen.
    QSize minimum(kMinimumWidth, kMinimumHeight);
    // boundedTo takes the smaller value in each direction: with 1280x560 available on the screen
    // the minimum becomes 1024x560, and with no primary screen it stays 1024x600.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        minimum = minimum.boundedTo(screen->availableGeometry().size());
    setMinimumSize(minimum);
    resize(minimum);

    timerParpadeo_.setObjectName("TimerParpadeo");
    timerParpadeo_.setInterval(200);
    timerTiempoLeccion_.setObjectName("TimerTiempoLeccion");
    timerTiempoLeccion_.setInterval(1000);
    timerTiempoSinEscribir_.setObjectName("TimerTiempoSinEscribir");
    timerTiempoSinEscribir_.setInterval(1000);
    timerLuminoso_.setObjectName("TimerLuminoso");
    timerLuminoso_.setInterval(1000);
    for (QTimer* t : {&timerParpadeo_, &timerTiempoLeccion_, &timerTiempoSinEscribir_, &timerLuminoso_})
        t->setParent(this);
    connect(&timerParpadeo_, &QTimer::timeout, this, [this] { TimerParpadeoTimer(); });
    connect(&timerTiempoLeccion_, &QTimer::timeout, this, [this] { TimerTiempoLeccionTimer(); });
    connect(&timerTiempoSinEscribir_, &QTimer::timeout, this, [this] { TimerTiempoSinEscribirTimer(); });
    connect(&timerLuminoso_, &QTimer::timeout, this, [this] { TimerLuminosoTimer(); });
    // The window sees every key first, composed accents included.
    typingKeys_ = new TypingKeys(this, [this](int ch) { FormKeyPress(ch); });
}

TFMainNenux::~TFMainNenux() {
    // The timers are members: take them from Qt's child list before they are destroyed.
    for (QTimer* t : {&timerParpadeo_, &timerTiempoLeccion_, &timerTiempoSinEscribir_, &timerLuminoso_})
        t->setParent(nullptr);
}

// Building before QDialog::setVisible ensures every widget exists by the time showEvent runs
// FormShow, comeBack and FormResize.
void TFMainNenux::setVisible(bool visible) {
    if (visible) build();
    QDialog::setVisible(visible);
}

// Every handler calls build() first so it works before the first show; built_ makes each later
// call return at once, so the widgets are created only once.
void TFMainNenux::build() {
    if (built_) return;
    built_ = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("MainMenu");
    layout->setMenuBar(menuBar_);
    stage_ = new QWidget(this);
    stage_->setObjectName("Stage");
    stage_->setAutoFillBackground(true);
    stage_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(stage_);

    luminoso_ = new ChildrenPicture(stage_);
    luminoso_->setObjectName("luminoso");
    luminoso_->setFixedSize(kMarqueeWidth, kMarqueeHeight);
    std::array<QPixmap, 4> frames;
    // The four marquee frames are drawn for this window's device pixel ratio; TimerLuminosoTimer
    // later picks among them by index.
    for (int i = 0; i < 4; ++i) frames[static_cast<std::size_t>(i)] = marqueeFrame(i, devicePixelRatioF());
    luminoso_->setFrames(std::move(frames));

    panelManos_ = new QWidget(stage_);
    panelManos_->setObjectName("PanelManos");
    panelManos_->setFixedSize(kChildrenHandsWidth, kChildrenHandsHeight);
    // The picture reaches up to the panel's top so the middle fingertips under the highest circles
    // are drawn whole.
    imgManos_ = new ChildrenPicture(panelManos_, paintChildrenHands);
    imgManos_->setObjectName("imgManos");
    imgManos_->setGeometry(kChildrenHandsPicture.left, 0, kChildrenHandsPicture.width,
                           kChildrenHandsPicture.bottom());
    // circles_ and childrenCircles() are indexed alike, so circle i takes its name and corner from
    // entry i; all start hidden, so circleShown() returns -1 until a letter lights one.
    for (std::size_t i = 0; i < circles_.size(); ++i) {
        const ChildrenCircle& c = childrenCircles()[i];
        circles_[i] = new ChildrenCircleShape(panelManos_);
        circles_[i]->setObjectName(c.name);
        circles_[i]->move(c.corner.x, c.corner.y);
        circles_[i]->hide();
    }
    panelTeclado_ = new ChildrenKeyboardPanel(stage_);
    panelTeclado_->setObjectName("PanelTeclado");
    panelTeclado_->hide();

    // The explanation goes where the whole of it fits (layoutExplanation), over the stage.
    labelExp_ = new QLabel(stage_);
    labelExp_->setObjectName("LabelExp");
    labelExp_->setTextFormat(Qt::PlainText);
    labelExp_->setFont(comicFont(kExplanationPixels, false));
    labelExp_->setWordWrap(true);
    labelExp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The word label goes behind the typed and mark labels: all three are painted by one widget.
    words_ = new ChildrenWordView(stage_);
    words_->setObjectName("LabelPalabra");
    // applyColors touches stage_, panelManos_, words_ and labelExp_, so it must come after all
    // four are created.
    applyColors();
    // The menus come last and receive every handler through menuCommands; they also get whether
    // windows_ is set and the current sound setting.
    menus_ = new ChildrenCourseMenus(menuBar_, services_.context.feedback.childrenSound, windows_ != nullptr,
                                     menuCommands());
}

// Each entry is a lambda capturing this, so a menu action calls the same public handler that tests
// call directly.
ChildrenCourseCommands TFMainNenux::menuCommands() {
    return {
        .trainerLesson = [this](int n) { MnuLec1Click(n); },
        .classicLesson = [this](int n) { MnuLecFijClick(n); },
        .game = [this](int game) { MnuJuegoClick(game); },
        .terminar = [this] { close(); },
        .colorFondo = [this] { MnuColorFondoClick(); },
        .colorTextoEscrito = [this] { MnuColorTextoEscritoClick(); },
        .colorTextoACopiar = [this] { MnuColorTextoACopiarClick(); },
        .colorExplicaciones = [this] { MnuColorExplicacionesClick(); },
        .conSonido = [this] { MnuConSonidoClick(); },
        .mayusculas = [this] { mnuMayusculasClick(); },
        .verManos = [this] { MnuVerManosClick(); },
        .verTeclado = [this] { MnuVerTecladoClick(); },
        .noVer = [this] { MnuNoVerClick(); },
        .abrirTxt = [this] { MnuAbrirTxtClick(); },
        .estadisticas = [this] { MnuEstadisticasClick(); },
        .acercaDe = [this] { MnuAcercaDeClick(); },
    };
}

void TFMainNenux::play(std::string_view sound) {
    services_.context.feedback.PlayChildrenSound(sound, ChildrenSoundOptions::kProgramDefault);
}

void TFMainNenux::message(const std::string& cp1252) {
    services_.dialogs.ShowMessageBox(cp1252, MessageKind::Information);
}

// Before build() there are no menus, so capitals are assumed; afterwards the menu's check mark
// decides.
bool TFMainNenux::allCapitals() const {
    return menus_ == nullptr || menus_->mnuMayusculas->isChecked();
}

// False before build(), when imgManos_ is still null.
bool TFMainNenux::handsShown() const {
    return imgManos_ && !imgManos_->isHidden();
}

void TFMainNenux::applyColors() {
    QPalette pal = stage_->palette();
    pal.setColor(QPalette::Window, background_);
    stage_->setPalette(pal);
    // The hands panel paints no background of its own, so the stage's colour shows around the
    // picture.
    panelManos_->setAutoFillBackground(false);
    words_->setColors(typedColor_, toCopyColor_, background_);
    setTextColour(labelExp_, explanationColor_);
}

void TFMainNenux::setExplanation(const std::string& cp1252) {
    labelExp_->setText(toQString(reflowExplanation(cp1252)));
    layoutExplanation();
}

// The keyboard wins when shown; otherwise the hands picture, whose geometry is relative to
// panelManos_ and is shifted by the panel's position into stage coordinates; an empty rectangle
// means no figure.
QRect TFMainNenux::explanationFigure() const {
    if (!panelTeclado_->isHidden()) return panelTeclado_->geometry();
    if (handsShown()) return imgManos_->geometry().translated(panelManos_->pos());
    return {};
}

void TFMainNenux::layoutExplanation() {
    if (!built_) return;
    const QRect figure = explanationFigure();
    // The explanation may start just below the word line; FormResize places words_ at the same
    // height.
    const int top = words_->y() + words_->lineHeight();
    // Every new word lays the window out again; the explanation moves only when something it
    // depends on changed.
    ExplanationPlace place{labelExp_->text(), stage_->size(), figure, top};
    // ExplanationPlace compares text, stage size, figure and top; when all four match the last
    // layout, the fitting below is skipped.
    if (place == explanationPlace_) return;
    explanationPlace_ = std::move(place);
    const std::vector<FitArea> areas = explanationAreas(
        stage_->width(), stage_->height(), top, {figure.x(), figure.y(), figure.width(), figure.height()});
    const QString text = labelExp_->text();
    // The callback measures word-wrapped text at a given pixel size and width; the
    // 100000-pixel-high rectangle keeps the measured height from being clipped.
    const ExplanationFit fit =
        fitExplanation(areas, kExplanationPixels, kExplanationSmallest, [&text](int pixels, int width) {
            const QFontMetrics fm(comicFont(pixels, false));
            return fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
        });
    // The place was already stored above, so the same inputs will not be retried until one of them
    // changes.
    if (fit.area < 0) return;
    const FitArea& area = areas[static_cast<std::size_t>(fit.area)];
    labelExp_->setFont(comicFont(fit.pixels, false));
    // Across the stage the lines are centred under the picture; in the column they start at its edge.
    labelExp_->setAlignment((area.top > top ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    labelExp_->setGeometry(area.left, area.top, area.width, area.height);
    // Raising keeps the label above the word view and the hands and keyboard panels it may
    // overlap.
    labelExp_->raise();
}

// Each show started by the program begins again at lesson 1 of the trainer, with the start sound
// and the lesson clock running.
void TFMainNenux::FormShow() {
    build();
    play(kChildrenSoundStart);
    timerTiempoLeccion_.start();
    MnuLec1Click(1);
}

// Both kinds of show end by resuming the timers and laying the window out; only a show started by
// the program recentres it and restarts the lesson.
void TFMainNenux::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Coming back from the taskbar only resumes the timers; the lesson goes on.
    if (!e->spontaneous()) {
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        FormShow();
    }
    comeBack();
    FormResize();
}

void TFMainNenux::hideEvent(QHideEvent* e) {
    // Hidden by the desktop (minimised) the window is only away; hidden by the program it is closed.
    if (e->spontaneous()) {
        goAway();
    } else {
        stopTimers();
        // Forgetting the time away here means a later show adds no seconds from before the close.
        awayFor_.invalidate();
    }
    QDialog::hideEvent(e);
}

void TFMainNenux::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // A restore while the light-bulb timer already runs means comeBack has already happened, for
    // example through showEvent, so it is not repeated and the time away is not added twice.
    if (e->type() != QEvent::WindowStateChange || !isVisible()) return;
    if (isMinimized()) {
        goAway();
    } else if (!timerLuminoso_.isActive()) {
        comeBack();
    }
}

void TFMainNenux::goAway() {
    // Nothing ticks while the window is away, yet the lesson's time goes on: it is counted on the
    // way back.
    if (timerTiempoLeccion_.isActive()) awayFor_.start();
    stopTimers();
}

void TFMainNenux::comeBack() {
    if (awayFor_.isValid()) {
        // Only whole seconds are added: 3700 ms away gives 3700 / 1000 = 3 ticks, and the
        // remaining 700 ms are dropped.
        for (qint64 s = awayFor_.elapsed() / 1000; s > 0; --s) course_.tickLesson();
        awayFor_.invalidate();
    }
    startVisibleTimers();
}

void TFMainNenux::closeEvent(QCloseEvent* e) {
    stopTimers();
    QDialog::closeEvent(e);
}

void TFMainNenux::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

// The blink timer is left out: only a missed key starts it.
void TFMainNenux::startVisibleTimers() {
    timerTiempoLeccion_.start();
    timerTiempoSinEscribir_.start();
    timerLuminoso_.start();
}

void TFMainNenux::stopTimers() {
    for (QTimer* t : {&timerParpadeo_, &timerTiempoLeccion_, &timerTiempoSinEscribir_, &timerLuminoso_})
        t->stop();
}

// The tick moves from the previous lesson to the one the course now reports, so exactly one lesson
// entry is ticked afterwards.
void TFMainNenux::chooseLesson(int previous, const std::string& explanation) {
    menus_->setLessonTick(previous, false);
    menus_->setLessonTick(course_.lesson(), true);
    setExplanation(explanation);
    play(kChildrenSoundYes);
    NuevaPalabra();
}

void TFMainNenux::MnuLec1Click(int lesson) {
    build();
    const int previous = course_.lesson();
    std::string explanation;
    // When the course refuses the lesson, nothing changes: neither the ticks, nor the explanation,
    // nor the word.
    if (course_.startTrainerLesson(lesson, explanation)) chooseLesson(previous, explanation);
}

void TFMainNenux::MnuLecFijClick(int lesson) {
    build();
    const int previous = course_.lesson();
    std::string explanation;
    if (course_.startClassicLesson(lesson, classicTables(), explanation)) chooseLesson(previous, explanation);
}

void TFMainNenux::MnuAbrirTxtClick() {
    build();
    FileDialogRequest request;
    request.title = utf8ToQString("Abrir archivo de texto");
    request.filter = toQString(tableText(Txt::FilterAllTextAndLessons, services_.context.language.value()));
    request.filterIndex = 2;
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    request.fileName = toQString(course_.filePath());
    request.mustExist = true;
    const std::optional<QString> chosen = services_.dialogs.openFile(request);
    if (!chosen) return;
    // A file is not a lesson, so the current lesson's tick is removed before the file's text
    // starts.
    menus_->setLessonTick(course_.lesson(), false);
    // A file that cannot be read gives an empty text, which is finished at once.
    const std::string text = DecodeUtf8Text(ReadTextFile(chosen->toStdString()));
    setExplanation(course_.startFile(fromQString(*chosen), text));
    NuevaPalabra();
}

// When newWord reports no more words, the end message and cleared hints come first; showWord still
// runs, so the word line shows what the course now holds.
void TFMainNenux::NuevaPalabra() {
    const bool more = course_.newWord(allCapitals());
    if (!more) textFinished();
    showWord();
}

void TFMainNenux::textFinished() {
    message(childrenTextFinishedMessage());
    setExplanation({});
    ApagarDedos();
    ApagarTeclas();
}

void TFMainNenux::showWord() {
    words_->setText(toQString(course_.word()), toQString(course_.typed()));
    FormResize();
    timerParpadeo_.stop();
    words_->setMarkVisible(false);
}

// The sign is centred at the top, the word line spans the full width below it, and both the hands
// and the keyboard panels are centred just under the word line, at the same place; the Ver menus
// show only one of them.
void TFMainNenux::FormResize() {
    if (!built_) return;
    const int width = stage_->width();
    // For example, with a 1024-pixel stage and a 200-pixel sign the sign starts at x = (1024 -
    // 200) / 2 = 412.
    luminoso_->move((width - luminoso_->width()) / 2, 0);
    const int wordTop = luminoso_->height();
    words_->setGeometry(0, wordTop, width, words_->lineHeight());
    const int panelTop = wordTop + words_->lineHeight();
    panelManos_->move((width - panelManos_->width()) / 2, panelTop);
    panelTeclado_->move((width - panelTeclado_->width()) / 2, panelTop);
    if (!course_.word().empty()) MoverLetraResaltada();
    layoutExplanation();
}

void TFMainNenux::MoverLetraResaltada() {
    const unsigned char c = course_.expected();
    // A zero expected character lights nothing and leaves the finger and key shown before.
    if (c == 0) return;
    if (handsShown()) EncenderDedo(c);
    EncenderTecla(c);
}

void TFMainNenux::EncenderDedo(unsigned char c) {
    panelManos_->show();
    // Exactly the circle for this character is shown and all others hidden; when the character has
    // no circle, every circle is hidden.
    const std::optional<int> circle = childrenCircleFor(c);
    for (std::size_t i = 0; i < circles_.size(); ++i)
        circles_[i]->setVisible(circle && static_cast<std::size_t>(*circle) == i);
}

void TFMainNenux::ApagarDedos() {
    for (ChildrenCircleShape* c : circles_) c->hide();
}

void TFMainNenux::EncenderTecla(unsigned char c) {
    panelTeclado_->setLit(childrenKeysFor(c));
}

void TFMainNenux::ApagarTeclas() {
    panelTeclado_->setLit({});
}

int TFMainNenux::circleShown() const {
    for (std::size_t i = 0; i < circles_.size(); ++i) {
        if (circles_[i] && !circles_[i]->isHidden()) return static_cast<int>(i);
    }
    return -1;
}

// An ignored key changes nothing; a hit redraws the word or moves to the next one; a miss only
// starts the blinking mark and may play the warning sound.
void TFMainNenux::FormKeyPress(int ch) {
    build();
    const ChildrenKeyResult r = course_.press(ch, allCapitals());
    switch (r.outcome) {
        case ChildrenKeyResult::Outcome::Ignored:
            return;
        case ChildrenKeyResult::Outcome::Hit:
            // The course has already moved on when a word is done, so showWord displays the next
            // word and stops the blinking.
            if (r.wordDone) {
                if (r.textFinished) textFinished();
                showWord();
                return;
            }
            words_->setText(toQString(course_.word()), toQString(course_.typed()));
            MoverLetraResaltada();
            timerParpadeo_.stop();
            words_->setMarkVisible(false);
            return;
        case ChildrenKeyResult::Outcome::Miss:
            // The blink timer toggles the mark every 200 ms until a hit or a new word stops it and
            // hides the mark.
            timerParpadeo_.start();
            if (r.tooManyMisses) play(kChildrenSoundTooManyMisses);
            return;
    }
}

void TFMainNenux::TimerParpadeoTimer() {
    words_->setMarkVisible(!words_->markVisible());
}

void TFMainNenux::TimerTiempoLeccionTimer() {
    course_.tickLesson();
}

void TFMainNenux::TimerTiempoSinEscribirTimer() {
    if (course_.tickIdle()) play(kChildrenSoundIdle);
}

void TFMainNenux::TimerLuminosoTimer() {
    luminoso_->setFrame(course_.nextMarqueeFrame());
}

void TFMainNenux::MnuEstadisticasClick() {
    build();
    std::string text;
    // When no statistics are available the text holds the message and the timers keep running.
    if (!course_.statistics(text)) {
        message(text);
        return;
    }
    // The lesson and idle clocks pause while the modal message is read, and restart only if the
    // window is still visible.
    timerTiempoSinEscribir_.stop();
    timerTiempoLeccion_.stop();
    message(text);
    if (isVisible()) {
        timerTiempoLeccion_.start();
        timerTiempoSinEscribir_.start();
    }
}

void TFMainNenux::MnuColorFondoClick() {
    build();
    const std::optional<QColor> c = services_.dialogs.chooseColor(background_);
    if (!c) return;
    background_ = *c;
    applyColors();
    play(kChildrenSoundYes);
}

void TFMainNenux::MnuColorTextoEscritoClick() {
    build();
    const std::optional<QColor> c = services_.dialogs.chooseColor(typedColor_);
    if (!c) return;
    typedColor_ = *c;
    applyColors();
    play(kChildrenSoundYes);
}

void TFMainNenux::MnuColorTextoACopiarClick() {
    build();
    const std::optional<QColor> c = services_.dialogs.chooseColor(toCopyColor_);
    if (!c) return;
    // rgb() ignores alpha, so a colour that differs from the background only in transparency is
    // refused as well.
    if (c->rgb() == background_.rgb()) {
        play(kChildrenSoundRefused);
        message(childrenSameColourAsBackground(false));
        return;
    }
    toCopyColor_ = *c;
    applyColors();
    play(kChildrenSoundYes);
}

void TFMainNenux::MnuColorExplicacionesClick() {
    build();
    const std::optional<QColor> c = services_.dialogs.chooseColor(explanationColor_);
    if (!c) return;
    if (c->rgb() == background_.rgb()) {
        play(kChildrenSoundRefused);
        message(childrenSameColourAsBackground(true));
        return;
    }
    explanationColor_ = *c;
    applyColors();
    play(kChildrenSoundYes);
}

void TFMainNenux::MnuConSonidoClick() {
    build();
    services_.context.feedback.childrenSound = menus_->mnuConSonido->isChecked();
}

void TFMainNenux::mnuMayusculasClick() {
    build();
    NuevaPalabra();
}

void TFMainNenux::MnuVerManosClick() {
    build();
    // Checking the entry here keeps the menu right when the handler is called directly rather than
    // from the menu.
    menus_->mnuVerManos->setChecked(true);
    panelTeclado_->hide();
    imgManos_->show();
    // The finger circles are only lit while the hands show, so switching to the hands lights the
    // finger for the current letter.
    if (!course_.word().empty()) MoverLetraResaltada();
    layoutExplanation();
}

void TFMainNenux::MnuVerTecladoClick() {
    build();
    menus_->mnuVerTeclado->setChecked(true);
    panelTeclado_->show();
    panelTeclado_->raise();
    imgManos_->hide();
    layoutExplanation();
}

void TFMainNenux::MnuNoVerClick() {
    build();
    menus_->mnuNoVer->setChecked(true);
    panelTeclado_->hide();
    imgManos_->hide();
    ApagarDedos();
    layoutExplanation();
}

void TFMainNenux::MnuJuegoClick(int game) {
    if (!windows_) return;
    // Each game runs modally through exec(); the idle clock is paused so no idle sound plays
    // during the game, and any value other than 0 and 1 opens the slippery-letter game.
    timerTiempoSinEscribir_.stop();
    switch (game) {
        case 0:
            windows_->juegoAgua().exec();
            break;
        case 1:
            windows_->letraNavegante().exec();
            break;
        default:
            windows_->letraEscurridiza().exec();
            break;
    }
    if (isVisible()) timerTiempoSinEscribir_.start();
}

void TFMainNenux::MnuAcercaDeClick() {
    play(kChildrenSoundAuthor);
    if (windows_) windows_->acercaAzul().exec();
}

}  // namespace teclora
