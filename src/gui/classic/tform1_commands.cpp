// SPDX-License-Identifier: GPL-3.0-or-later
// The classic course window's commands: running the window, the menus' commands, texts from files,
// drops and the command line, the generator, the timed test, the games, the start-up variants and
// closing.

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>

#include "core/app/modes.h"
#include "core/content/external_lesson.h"
#include "core/content/external_types.h"
#include "core/content/generator_exam.h"
#include "core/content/lesson_menus.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/file_system.h"
#include "core/foundation/version.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_menus.h"
#include "gui/classic/main_menu_on_demand.h"
#include "gui/classic/tform1.h"
#include "gui/classic/title_strip.h"

#include "gui/common/widget_colours.h"
#include "gui/content/tf_generar.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/exams/tf_ver_examen.h"
#include "gui/foundation/dialogs.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "gui/users/session_windows.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/qt_text.h"

namespace teclora {
// ---------------------------------------------------------------------------------------------------
// Running the window

int TForm1::run() {
    // Our own loop: the window may hide for the timed test or another course without ending the run.
    int result = QDialog::Rejected;
    QEventLoop loop;
    const auto finished = connect(this, &QDialog::finished, &loop, [&](int r) {
        result = r;
        loop.quit();
    });
    // show() with application modality blocks input to the other windows the way exec() would,
    // while the loop above stays under this method's control.
    setWindowModality(Qt::ApplicationModal);
    // 0 is QDialog::Rejected, so a result left over from an earlier run is cleared before the
    // window shows again.
    setResult(0);
    running_ = true;
    show();
    loop.exec(QEventLoop::DialogExec);
    running_ = false;
    // The lambda refers to result and loop, which die when this call returns. Disconnecting stops
    // a later finished signal from reaching them.
    disconnect(finished);
    return result;
}

int TForm1::runGeneratedExam(const LessonStart& start) {
    // This only records the start in pendingStart_ and then waits in the same loop as run(), so it
    // returns the same kind of result.
    pendingStart_ = start;
    return run();
}

void TForm1::command(const std::function<void()>& work, bool stop) {
    // When stop is true the engine's timers halt before the work runs. closeEvent passes false
    // because it has already stopped them.
    if (stop) engine_.stopTimers();
    try {
        // Only std::exception is caught. Its what() text is read in the local 8-bit encoding for
        // the message box.
        work();
    } catch (const std::exception& e) {
        // A failure never reaches the event loop: the learner sees it and keeps the work.
        services_.dialogs.ShowMessageBox(QString::fromLocal8Bit(e.what()), MessageKind::Error);
    }
}

void TForm1::showMessageText(const std::string& text, MessageKind kind) {
    services_.dialogs.ShowMessageBox(multiline(text), kind);
}

// ---------------------------------------------------------------------------------------------------
// Menus

void TForm1::buildMenus() {
    // Every callback captures this, so the menus call back into this window. They reach the user
    // commands through session_ and the options through toggleOption.
    ClassicMenuCommands c;
    // Menu work goes through command() with its default stop flag, so a thrown error becomes a
    // message box instead of leaving the event loop.
    c.run = [this](const std::function<void()>& work) { command(work); };
    c.stopClock = [this] { engine_.stopTimers(); };
    c.loggedIn = [this] { return session_->loggedIn(); };
    c.logInOrOut = [this] { session_->logInOrOut(); };
    c.registerUser = [this] { session_->registerUser(); };
    c.deleteUser = [this] { session_->deleteUser(); };
    c.reports = [this] { session_->reports(); };
    c.save = [this] { session_->save(); };
    c.saveAsOther = [this] { session_->save(true); };
    c.exit = [this] { close(); };
    // The lessons folder is scanned again each time the lesson menu opens. Files added while the
    // program runs then appear without a restart. Word availability is passed as a callable, so
    // the scan decides whether to ask.
    c.lessonMenuOpening = [this] {
        lessonsFolder_ =
            scanLessonsFolder(lessonsFolder(services_.modes.arguments(), services_.context.dataFolder),
                              [this] { return services_.documents.IsWordAvailable(); });
        rebuildLessonMenus();
    };
    c.lessonAction = [this](const MenuAction& action) { runMenuAction(action); };
    c.openGame = [this](int game) { openGame(game); };
    c.runPastime = [this](Pastime pastime, int variant) { runPastime(pastime, variant); };
    c.chooseFont = [this] { mnuTipoLetraClick(); };
    c.limitLines = [this] { mnuLimitarLineasClick(); };
    c.toggleOption = [this](ClassicOption option) { toggleOption(option); };
    c.openOtherCourse = [this](LauncherTarget target) { openOtherCourse(target); };
    // The chosen function changes the language state in languageCommands_. applyLanguageMenu then
    // refreshes the menu and copies the language into the content options.
    c.chooseLanguage = [this](void (*choose)(LanguageCommands&)) {
        choose(*languageCommands_);
        applyLanguageMenu();
    };
    c.generalTips = [this] {
        // Toggling alone does not change the screen; showExplanation redraws the text with the new
        // setting.
        content_->toggleGeneralTips();
        showExplanation();
    };
    c.shortHelp = [this] {
        showMessageText(services_.context.language.text(Txt::ShortHelpText), MessageKind::Information);
    };
    c.about = [this] { windows_.acercaAzul().exec(); };
    c.pause = [this] { PauseClick(); };
    // The pastime entries are enabled only when a plugin library is loaded and it reports
    // pastimes. showJuegos_ is the flag that prepare() sets for the Basic modes.
    menus_ = new ClassicMenus(*this, services_.context.language, services_.dialogs, std::move(c), showJuegos_,
                              services_.plugins && services_.plugins->hasPastimes());
    // This fills the lesson and exam submenus once at construction. lessonMenuOpening refreshes
    // them later.
    rebuildLessonMenus();
}

void TForm1::runPastime(Pastime pastime, int variant) {
    // Without a plugin library the request is dropped silently.
    if (!services_.plugins) return;
    // The typing clock stops while the pastime is shown and goes back to what it was.
    const bool seconds = timerPPM_.isActive();
    const bool idle = timerDespistados_.isActive();
    command([this, pastime, variant] {
        const PastimeCall call{services_.context.language.value(),
                               QString::fromStdString(services_.context.dataFolder), variant};
        // The pastime gets sound when either sound option is checked, for example key sounds on
        // and error sounds off.
        services_.plugins->showPastime(pastime,
                                       optionAction(ClassicOption::ConSonidoTeclas)->isChecked() ||
                                           optionAction(ClassicOption::ConSonidoErrores)->isChecked(),
                                       call);
    });
    if (seconds) timerPPM_.start();
    if (idle) timerDespistados_.start();
}

void TForm1::rebuildLessonMenus() {
    // Only variants whose rules allow the external lessons submenu get the scanned folder. The
    // others get an empty list, so only the built-in sets are listed.
    const std::vector<LessonFolderEntry> folder =
        variantRules(variant_).externalLessonsSubmenu ? lessonsFolder_ : std::vector<LessonFolderEntry>{};
    menus_->setLessonMenus(BuildLessonsMenu(*content_, folder).items,
                           BuildExamsMenu(*content_, folder).items);
}

// The lessons and exams of the sets start from the lessons and exams menus.
void TForm1::runMenuAction(const MenuAction& action) {
    switch (action.kind) {
        case MenuActionKind::SelectLessonSet:
            selectLessonSet(action.index);
            rebuildLessonMenus();
            break;
        case MenuActionKind::SelectLesson:
            SelectLesson(action.index);
            break;
        case MenuActionKind::StartLessonExam:
            startLesson(content_->startLessonExam(action.index));
            break;
        case MenuActionKind::StartExam:
            startLesson(content_->startExam(action.index));
            break;
        case MenuActionKind::ViewExam:
            windows_.verExamen().viewExam(action.index);
            break;
        case MenuActionKind::StartSpecialSymbols:
            startLesson(content_->startSpecialSymbols());
            break;
        case MenuActionKind::LoadLessonFile:
        case MenuActionKind::LoadExamFile:
            // Lesson and exam files share one loader. The exam flag comes from which of the two
            // items was chosen.
            loadExternalFile(action.path.string(), action.kind == MenuActionKind::LoadExamFile);
            break;
        case MenuActionKind::OpenDocumentAsLesson:
        case MenuActionKind::OpenDocumentAsExam:
            openDocument(action.kind == MenuActionKind::OpenDocumentAsExam);
            break;
        case MenuActionKind::GenerateExam:
            mnuGenerarClick();
            break;
        case MenuActionKind::TimedTest:
            mnuRapitestClick();
            break;
        // The download item and None do nothing in this handler.
        case MenuActionKind::DownloadExtraLessons:
        case MenuActionKind::None:
            break;
    }
}

void TForm1::applyLanguageMenu() {
    // The language menu is shown only when the variant keeps all options and is not the Classic
    // variant.
    menus_->showLanguageMenu(languageCommands_->menu(),
                             !variantRules(variant_).fewerOptions && variant_ != ClassicVariant::Classic);
    content_->options.interfaceLanguage = services_.context.language.value();
}

// ---------------------------------------------------------------------------------------------------
// Texts from files, the generator, the timed test, the games and the other courses

void TForm1::openDocument(bool exam) {
    const Language& lang = services_.context.language;
    // The file filter offers word-processor documents only when the document service reports Word
    // available.
    const bool word = services_.documents.IsWordAvailable();
    FileDialogRequest request;
    request.title = toQString(lang.text(Txt::LabelSelectFile));
    request.filter =
        toQString(lang.text(word ? Txt::FilterAllTextDocumentsAndLessons : Txt::FilterAllTextAndLessons));
    // Filter index 2 preselects the second entry of the filter list rather than the first.
    request.filterIndex = 2;
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    request.mustExist = true;
    const auto file = services_.dialogs.openFile(request);
    // A cancelled dialog returns no file, and nothing changes.
    if (!file) return;
    loadExternalFile(file->toStdString(), exam);
}

// Returns true only when a lesson was actually started. Each failure path shows its message and
// returns false, except a cancelled load, which returns false quietly.
bool TForm1::loadExternalFile(const std::string& path, bool exam) {
    const Language& lang = services_.context.language;
    ExternalLesson lesson =
        LoadExternalFile(path, exam, engine_.options.useEnter, lang.value(), &services_.documents);
    if (lesson.status == LoadStatus::Cancelled) return false;
    if (lesson.failed()) {
        showMessageText(lang.text(Txt::MsgDocumentLoadFailed), MessageKind::Error);
        return false;
    }
    // A file that loads but yields no working lines is reported as a warning, not an error.
    if (lesson.start.workingLines.empty()) {
        showMessageText(lang.text(Txt::MsgFileHasNoText), MessageKind::Warning);
        return false;
    }
    // Without case matching, the lines are upper-cased before both content_ and the engine see
    // them, so the shown text and the expected keys agree.
    if (!engine_.options.matchCase) {
        for (std::string& line : lesson.start.workingLines) line = lessonUpper(line);
    }
    // A non-empty practiceFile_ makes closeEvent ask about unsaved work even when no lines are
    // loaded.
    practiceFile_ = lesson.path;
    content_->loadText(lesson.start);
    startLesson(lesson.start);
    return true;
}

bool TForm1::dropFiles(const std::vector<std::string>& paths) {
    const Language& lang = services_.context.language;
    // Only a single dropped document is accepted. Two or more files, or none, give an error and
    // load nothing.
    if (paths.size() != 1) {
        showMessageText(lang.text(Txt::MsgDropSingleDocument), MessageKind::Error);
        return false;
    }
    const std::string& path = paths.front();
    const std::string accepted = classicAcceptedTypes(lang.value(), services_.documents.IsWordAvailable());
    // The type is checked against the classic list before any load is tried. The message names the
    // rejected file.
    if (!isAcceptedType(path, accepted)) {
        showMessageText(notSupportedMessage(path, lang.value()), MessageKind::Error);
        return false;
    }
    bool loaded = false;
    // A dropped file loads as an exam while an exam is running, and as a lesson otherwise. loaded
    // stays false if the load throws.
    command([&] { loaded = loadExternalFile(path, engine_.exam()); });
    return loaded;
}

void TForm1::commandLineDocument() {
    // Only the first command-line argument is examined.
    const auto& args = services_.modes.arguments();
    // A mode switch is not a file: asking whether the word processor runs would start it (and load
    // the document module) on every start in that mode.
    if (args.empty() || !fileStatus(args.front()).regular) return;
    const Language& lang = services_.context.language;
    const CommandLineDocument doc = teclora::commandLineDocument(
        args.front(), classicAcceptedTypes(lang.value(), services_.documents.IsWordAvailable()),
        lang.value());
    // None means the argument is not a document to open. NotSupported shows the prepared message,
    // and Ask lets the learner choose between lesson and exam.
    switch (doc.action) {
        case CommandLineDocumentAction::None:
            return;
        case CommandLineDocumentAction::NotSupported:
            showMessageText(doc.message, MessageKind::Error);
            return;
        case CommandLineDocumentAction::Ask: {
            // An empty flag (the learner cancelled) loads nothing. Otherwise the answer chooses
            // between exam and lesson.
            const auto exam = examFlagForAnswer(services_.dialogs.AskYesNoCancel(multiline(doc.message)));
            if (exam) loadExternalFile(doc.path, *exam);
            return;
        }
    }
}

void TForm1::mnuGenerarClick() {
    TFGenerar& generator = windows_.generar();
    // The generator is told that practising is available before it opens.
    generator.setPractiseAvailable(true);
    if (generator.exec() != QDialog::Accepted) return;
    const LessonStart start =
        generatedExamStart(generator.themeLines(), generator.typedLetters(), engine_.options.useEnter,
                           services_.context.language.value());
    // Generated text comes from no file, so the file name of an earlier practice is forgotten.
    practiceFile_.clear();
    content_->loadText(start);
    startLesson(start);
}

void TForm1::mnuRapitestClick() {
    // The guides' visibility is recorded before they are hidden for the modal timed test.
    // Afterwards they come back as they were, not as the menu checks say.
    const bool hands = windows_.manos().isVisible();
    const bool keyboard = windows_.teclado().isVisible();
    // hide() does not emit finished, so run()'s loop keeps waiting while the timed test runs.
    hide();
    guides_->setHandsVisible(false);
    guides_->setKeyboardVisible(false);
    windows_.rapitest().exec();
    show();
    guides_->setHandsVisible(hands);
    guides_->setKeyboardVisible(keyboard);
    activateWindow();
}

void TForm1::openGame(int index) {
    // The order matches the panel entries: 0 is the letter rain game, 1 the sailing letter game
    // and 2 the slippery letter game.
    QDialog* games[] = {&windows_.juegoAgua(), &windows_.letraNavegante(), &windows_.letraEscurridiza()};
    games[index]->exec();
    activateWindow();
}

void TForm1::openOtherCourse(LauncherTarget target) {
    const Windows::FrontEnd& open = windows_.frontEnd(target);
    // With no front end for the target, the classic window stays as it is.
    if (!open) return;
    hide();
    // Going to the children's course also unchecks both guides and records them as hidden in the
    // engine options.
    if (target == LauncherTarget::ChildrenCourse) setGuidesShown(false, false);
    // The core window gets the Core option, and any other target gets Infantil.
    open(target == LauncherTarget::CoreWindow ? LauncherOption::Core : LauncherOption::Infantil);
    // Closing the classic window ends the program.
    done(QDialog::Accepted);
}

void TForm1::PauseClick() {
    // With no lines loaded there is nothing to pause.
    if (engine_.lineCount() == 0) return;
    engine_.pause();
}

void TForm1::setGuidesShown(bool hands, bool keyboard) {
    // The menu checks, the engine options and the guide windows are set together, so later reads
    // of any of them agree.
    optionAction(ClassicOption::Manos)->setChecked(hands);
    optionAction(ClassicOption::Teclado)->setChecked(keyboard);
    engine_.options.showHands = hands;
    engine_.options.showKeyboard = keyboard;
    guides_->setHandsVisible(hands);
    guides_->setKeyboardVisible(keyboard);
}

void TForm1::selectLessonSet(int index) {
    // The change carries the guide blocks to show and the first lesson of the new set. Both are
    // applied here, after the menus and the lesson count are refreshed.
    const LessonSetChange change = content_->selectLessonSet(index);
    windows_.selectGuideBlocks(change.guides);
    // A lesson set replaces any practice file, so closing no longer asks about that file.
    practiceFile_.clear();
    rebuildLessonMenus();
    mainMenu_->setLessonCount(content_->lessonCount());
    startLesson(change.lesson);
}

// ---------------------------------------------------------------------------------------------------
// Start-up variants

void TForm1::prepare(LauncherPreparation preparation) {
    switch (preparation) {
        case LauncherPreparation::Classic:
            prepareClassic();
            break;
        // The extra menus variant is prepared by prepareNuevo.
        case LauncherPreparation::ShowExtraMenus:
            prepareNuevo();
            break;
        case LauncherPreparation::Basic:
            // The two Basic modes also set showJuegos_, which buildMenus hands to ClassicMenus.
            services_.modes.setFlag(Mode::Basic);
            showJuegos_ = true;
            break;
        case LauncherPreparation::BasicFullScreen:
            services_.modes.setFlag(Mode::BasicFullScreen);
            showJuegos_ = true;
            break;
        case LauncherPreparation::Turbo:
            services_.modes.setFlag(Mode::Turbo);
            break;
        case LauncherPreparation::SubZero:
            services_.modes.setFlag(Mode::SubZero);
            break;
        // Other preparations change nothing here.
        default:
            break;
    }
}

void TForm1::applyVariant() {
    variant_ = classicVariant(services_.modes);
    const VariantRules& rules = variantRules(variant_);
    // The first flag is true in both Basic modes, so content_ does not tell the full-screen one
    // apart. That is left to basicFullScreen below.
    content_->options.modes = {
        services_.modes.test(Mode::Basic) || services_.modes.test(Mode::BasicFullScreen),
        services_.modes.test(Mode::Turbo), services_.modes.test(Mode::SubZero)};
    content_->options.basicFullScreen = rules.basicFullScreenMenus;
    content_->options.classicAppearance = variant_ == ClassicVariant::Classic;
    title_->setProgramName(QString::fromLatin1(rules.programName));
    // The title joins the fixed course name, the variant's program name, the version and the build
    // text, with single spaces between them.
    setWindowTitle(QString::fromUtf8("Curso de mecanografía ") + rules.programName + " " + kVersionText +
                   " " + kBuildText);
    menus_->applyVariant(variant_);
    // A variant without sounds clears both feedback switches here.
    if (rules.soundsOff) {
        services_.context.feedback.switches.keySound = false;
        services_.context.feedback.switches.errorSound = false;
    }
    // Enter is flipped through setUseEnter, so any loaded lines are prepared again with the new
    // line ends.
    if (rules.enterToggled) setUseEnter(!engine_.options.useEnter);
    mainMenu_->showGroups(rules.mainMenuOptionsGroup, rules.mainMenuGenerator);
    updateCaption();
}

// ---------------------------------------------------------------------------------------------------
// Closing

void TForm1::closeEvent(QCloseEvent* e) {
    // Timers stop before the question, which is why command() below is told not to stop them
    // again.
    engine_.stopTimers();
    // If the unsaved-work check throws, command() shows the error, leave stays true and the window
    // still closes.
    bool leave = true;
    command(
        [&] {
            // A loaded lesson or file with unsaved work of a logged-in user asks first.
            if (engine_.lineCount() > 0 || !practiceFile_.empty()) leave = session_->unsavedWorkCheck();
        },
        false);
    if (!leave) {
        // Ignoring the event keeps the window open and run()'s loop waiting.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------------------------------------------
// The guides' questions

std::optional<GuideCourse> TForm1::guideCourse() const {
    // A hidden window offers the guides no course at all.
    if (!isVisible()) return std::nullopt;
    GuideCourse course;
    // The guides receive a non-const pointer to this window from this const method.
    course.keys = const_cast<TForm1*>(this);
    course.fingerColours = engine_.options.fingerColours;
    if (engine_.lineCount() > 0) {
        const int pos = engine_.position();
        const std::string& line = engine_.currentLine();
        // position() is 1-based. Position 1 gives line[0], and 0 or a value past the line's end
        // leaves nextCharacter unset.
        if (pos >= 1 && pos <= static_cast<int>(line.size()))
            course.nextCharacter = static_cast<unsigned char>(line[pos - 1]);
    }
    return course;
}

void TForm1::guideClosed(Guide guide) {
    // A guide closing before the window is built does not touch the menus or options.
    if (!built_) return;
    // Any guide other than Hands is treated as the keyboard guide. Only the check and the option
    // are cleared, because the guide window is already closed.
    if (guide == Guide::Hands) {
        optionAction(ClassicOption::Manos)->setChecked(false);
        engine_.options.showHands = false;
    } else {
        optionAction(ClassicOption::Teclado)->setChecked(false);
        engine_.options.showKeyboard = false;
    }
}

}  // namespace teclora
