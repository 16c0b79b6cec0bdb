// SPDX-License-Identifier: GPL-3.0-or-later
// The classic course window's menus and commands: the session, lessons, exams, games, options and
// help menus, the start-up variants, the users' saved state, drops and the command line.

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "core/app/help_texts.h"
#include "core/app/modes.h"
#include "core/content/external_lesson.h"
#include "core/content/external_types.h"
#include "core/content/generator_exam.h"
#include "core/content/lesson_menus.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/file_system.h"
#include "core/foundation/version.h"
#include "core/games/pastime_entries.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_menus.h"
#include "gui/classic/classic_widgets.h"
#include "gui/classic/main_menu_on_demand.h"
#include "gui/classic/tform1.h"
#include "gui/classic/title_strip.h"

#include <filesystem>
#include "gui/common/help_window.h"
#include "gui/common/widget_colours.h"
#include "gui/content/tf_generar.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/exams/tf_ver_examen.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/windows_color.h"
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
    setWindowModality(Qt::ApplicationModal);
    setResult(0);
    running_ = true;
    show();
    loop.exec(QEventLoop::DialogExec);
    running_ = false;
    disconnect(finished);
    return result;
}

int TForm1::runGeneratedExam(const LessonStart& start) {
    pendingStart_ = start;
    return run();
}

void TForm1::command(const std::function<void()>& work, bool stop) {
    if (stop) engine_.stopTimers();
    try {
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
    ClassicMenuCommands c;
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
    c.chooseLanguage = [this](void (*choose)(LanguageCommands&)) {
        choose(*languageCommands_);
        applyLanguageMenu();
    };
    c.generalTips = [this] {
        content_->toggleGeneralTips();
        showExplanation();
    };
    c.shortHelp = [this] {
        showMessageText(services_.context.language.text(Txt::ShortHelpText), MessageKind::Information);
    };
    c.about = [this] { windows_.acercaAzul().exec(); };
    c.pause = [this] { PauseClick(); };
    menus_ = new ClassicMenus(*this, services_.context.language, services_.dialogs, std::move(c), showJuegos_,
                              services_.plugins && services_.plugins->hasPastimes());
    rebuildLessonMenus();
}

void TForm1::runPastime(Pastime pastime, int variant) {
    if (!services_.plugins) return;
    // The typing clock stops while the pastime is shown and goes back to what it was.
    const bool seconds = timerPPM_.isActive();
    const bool idle = timerDespistados_.isActive();
    command([this, pastime, variant] {
        const PastimeCall call{services_.context.language.value(),
                               QString::fromStdString(services_.context.dataFolder), variant};
        services_.plugins->showPastime(pastime,
                                       optionAction(ClassicOption::ConSonidoTeclas)->isChecked() ||
                                           optionAction(ClassicOption::ConSonidoErrores)->isChecked(),
                                       call);
    });
    if (seconds) timerPPM_.start();
    if (idle) timerDespistados_.start();
}

void TForm1::rebuildLessonMenus() {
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
        case MenuActionKind::DownloadExtraLessons:
        case MenuActionKind::None:
            break;
    }
}

void TForm1::applyLanguageMenu() {
    menus_->showLanguageMenu(languageCommands_->menu(),
                             !variantRules(variant_).fewerOptions && variant_ != ClassicVariant::Classic);
    content_->options.interfaceLanguage = services_.context.language.value();
}

// ---------------------------------------------------------------------------------------------------
// Options

void TForm1::toggleLetterSounds(QAction& item, bool on) {
    if (!letterPlugin_) {
        // Without the voice library the item says what restores it, and never toggles.
        item.setChecked(false);
        showMessageText(voicePluginMissingMessage(services_.context.language,
                                                  fromQString(QCoreApplication::applicationDirPath())),
                        MessageKind::Information);
        return;
    }
    engine_.options.readLetters = on;
    if (on) engine_.refreshAfterKey();
}

void TForm1::toggleMidLessonOption(ClassicOption option, QAction& item, bool on) {
    if (const auto refusal = optionRefusal(option, engine_.exam(), engine_.stats().seconds)) {
        item.setChecked(!on);
        services_.dialogs.ShowMessageBox(toQString(services_.context.language.text(*refusal)),
                                         MessageKind::Warning);
        return;
    }
    if (option == ClassicOption::PermitirRetroceso) {
        engine_.options.allowBackspace = on;
    } else {
        setUseEnter(on);
    }
}

void TForm1::toggleOption(ClassicOption option) {
    const ClassicOptionEntry& entry = classicOption(option);
    QAction* a = optionAction(option);
    // The action has already flipped its mark: this is the state asked for.
    const bool on = a->isChecked();
    command(
        [&] {
            switch (option) {
                case ClassicOption::ConSonidoTeclas:
                case ClassicOption::ConSonidoErrores:
                    services_.context.feedback.switches.keySound =
                        optionAction(ClassicOption::ConSonidoTeclas)->isChecked();
                    services_.context.feedback.switches.errorSound =
                        optionAction(ClassicOption::ConSonidoErrores)->isChecked();
                    break;
                case ClassicOption::SonidosLetras:
                    toggleLetterSounds(*a, on);
                    break;
                case ClassicOption::Diferenciar:
                    engine_.setMatchCase(on);
                    break;
                case ClassicOption::NoLetrasEspeciales:
                    engine_.options.noSpecialLetters = on;
                    break;
                case ClassicOption::Manos:
                    engine_.options.showHands = on;
                    guides_->setHandsVisible(on);
                    break;
                case ClassicOption::Teclado:
                    engine_.options.showKeyboard = on;
                    guides_->setKeyboardVisible(on);
                    break;
                case ClassicOption::BannerVisible:
                    mnuBannerVisibleClick();
                    break;
                case ClassicOption::TecladoColorines:
                    engine_.options.fingerColours = on;
                    engine_.refreshAfterKey();
                    break;
                case ClassicOption::VerLineaSiguiente:
                    nextShown_ = on;
                    engine_.options.showNextLine = on;
                    ApplyFont(zoneFont_);
                    break;
                case ClassicOption::NoRomperPalabras:
                    engine_.options.noBreakWords = on;
                    engine_.resplitFromSegmentStart();
                    break;
                case ClassicOption::VerResultados:
                    toggleResults();
                    break;
                case ClassicOption::PermitirRetroceso:
                case ClassicOption::UtilizarIntro:
                    toggleMidLessonOption(option, *a, on);
                    break;
                case ClassicOption::AparienciaClasica:
                    ApplyAppearance(on);
                    break;
                case ClassicOption::Count_:
                    break;
            }
        },
        entry.stopsTimers);
}

void TForm1::setUseEnter(bool on) {
    optionAction(ClassicOption::UtilizarIntro)->setChecked(on);
    engine_.options.useEnter = on;
    content_->options.useEnter = on;
    // Loaded lines are prepared again with the new line ends and the lesson starts over.
    std::vector<std::string> lines = content_->current().rawLines;
    if (lines.empty() || engine_.lineCount() == 0) return;
    PrepareLines(lines, on, !engine_.options.matchCase);
    content_->setWorkingLines(lines);
    engine_.restartWithLines(std::move(lines));
}

void TForm1::mnuTipoLetraClick() {
    const auto chosen = services_.dialogs.chooseFontAndColour(zoneFont_, fontColour_);
    if (!chosen) return;
    fontColour_ = chosen->colour;
    applyCopyColour();
    ApplyFont(chosen->font);
    session_->setWorkSaved(false);
}

void TForm1::mnuLimitarLineasClick() {
    if (!content_->hasLinesToLimit(engine_.lineCount() > 0)) return;
    const Language& lang = services_.context.language;
    const LineLimitQuestion q = lineLimitQuestion(lang.value(), content_->current().rawLines.size());
    const auto answer =
        services_.dialogs.inputBox(toQString(q.caption), multiline(q.prompt), toQString(q.defaultText));
    std::optional<std::string> typed;
    if (answer) typed = fromQString(*answer);
    LineLimitOutcome out = content_->limitLines(typed, engine_.lineNumber(), engine_.lineCount() > 0);
    // The kept raw lines are prepared like any loaded text, so no blank line becomes a line to type.
    std::vector<std::string> lines = out.workingLines;
    PrepareLines(lines, engine_.options.useEnter, !engine_.options.matchCase);
    switch (out.kind) {
        case LineLimitOutcome::Kind::Ignored:
            break;
        case LineLimitOutcome::Kind::RangeError:
            showMessageText(lineRangeErrorMessage(), MessageKind::Error);
            break;
        case LineLimitOutcome::Kind::Range:
            content_->setWorkingLines(lines);
            if (!lines.empty()) engine_.restartWithLines(std::move(lines));
            break;
        case LineLimitOutcome::Kind::Count:
            content_->setWorkingLines(lines);
            if (!lines.empty()) engine_.replaceWorkingLines(std::move(lines));
            break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Texts from files, the generator, the timed test, the games and the other courses

void TForm1::openDocument(bool exam) {
    const Language& lang = services_.context.language;
    const bool word = services_.documents.IsWordAvailable();
    FileDialogRequest request;
    request.title = toQString(lang.text(Txt::LabelSelectFile));
    request.filter =
        toQString(lang.text(word ? Txt::FilterAllTextDocumentsAndLessons : Txt::FilterAllTextAndLessons));
    request.filterIndex = 2;
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    request.mustExist = true;
    const auto file = services_.dialogs.openFile(request);
    if (!file) return;
    loadExternalFile(file->toStdString(), exam);
}

bool TForm1::loadExternalFile(const std::string& path, bool exam) {
    const Language& lang = services_.context.language;
    ExternalLesson lesson =
        LoadExternalFile(path, exam, engine_.options.useEnter, lang.value(), &services_.documents);
    if (lesson.status == LoadStatus::Cancelled) return false;
    if (lesson.failed()) {
        showMessageText(lang.text(Txt::MsgDocumentLoadFailed), MessageKind::Error);
        return false;
    }
    if (lesson.start.workingLines.empty()) {
        showMessageText(lang.text(Txt::MsgFileHasNoText), MessageKind::Warning);
        return false;
    }
    if (!engine_.options.matchCase) {
        for (std::string& line : lesson.start.workingLines) line = lessonUpper(line);
    }
    practiceFile_ = lesson.path;
    content_->loadText(lesson.start);
    startLesson(lesson.start);
    return true;
}

bool TForm1::dropFiles(const std::vector<std::string>& paths) {
    const Language& lang = services_.context.language;
    if (paths.size() != 1) {
        showMessageText(lang.text(Txt::MsgDropSingleDocument), MessageKind::Error);
        return false;
    }
    const std::string& path = paths.front();
    const std::string accepted = classicAcceptedTypes(lang.value(), services_.documents.IsWordAvailable());
    if (!isAcceptedType(path, accepted)) {
        showMessageText(notSupportedMessage(path, lang.value()), MessageKind::Error);
        return false;
    }
    bool loaded = false;
    command([&] { loaded = loadExternalFile(path, engine_.exam()); });
    return loaded;
}

void TForm1::commandLineDocument() {
    const auto& args = services_.modes.arguments();
    // A mode switch is not a file: asking whether the word processor runs would start it (and load
    // the document module) on every start in that mode.
    if (args.empty() || !fileStatus(args.front()).regular) return;
    const Language& lang = services_.context.language;
    const CommandLineDocument doc = teclora::commandLineDocument(
        args.front(), classicAcceptedTypes(lang.value(), services_.documents.IsWordAvailable()),
        lang.value());
    switch (doc.action) {
        case CommandLineDocumentAction::None:
            return;
        case CommandLineDocumentAction::NotSupported:
            showMessageText(doc.message, MessageKind::Error);
            return;
        case CommandLineDocumentAction::Ask: {
            const auto exam = examFlagForAnswer(services_.dialogs.AskYesNoCancel(multiline(doc.message)));
            if (exam) loadExternalFile(doc.path, *exam);
            return;
        }
    }
}

void TForm1::mnuGenerarClick() {
    TFGenerar& generator = windows_.generar();
    generator.setPractiseAvailable(true);
    if (generator.exec() != QDialog::Accepted) return;
    const LessonStart start =
        generatedExamStart(generator.themeLines(), generator.typedLetters(), engine_.options.useEnter,
                           services_.context.language.value());
    practiceFile_.clear();
    content_->loadText(start);
    startLesson(start);
}

void TForm1::mnuRapitestClick() {
    const bool hands = windows_.manos().isVisible();
    const bool keyboard = windows_.teclado().isVisible();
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
    QDialog* games[] = {&windows_.juegoAgua(), &windows_.letraNavegante(), &windows_.letraEscurridiza()};
    games[index]->exec();
    activateWindow();
}

void TForm1::openOtherCourse(LauncherTarget target) {
    const Windows::FrontEnd& open = windows_.frontEnd(target);
    if (!open) return;
    hide();
    if (target == LauncherTarget::ChildrenCourse) setGuidesShown(false, false);
    open(target == LauncherTarget::CoreWindow ? LauncherOption::Core : LauncherOption::Infantil);
    // Closing the classic window ends the program.
    done(QDialog::Accepted);
}

void TForm1::PauseClick() {
    if (engine_.lineCount() == 0) return;
    engine_.pause();
}

void TForm1::setGuidesShown(bool hands, bool keyboard) {
    optionAction(ClassicOption::Manos)->setChecked(hands);
    optionAction(ClassicOption::Teclado)->setChecked(keyboard);
    engine_.options.showHands = hands;
    engine_.options.showKeyboard = keyboard;
    guides_->setHandsVisible(hands);
    guides_->setKeyboardVisible(keyboard);
}

// ---------------------------------------------------------------------------------------------------
// Start-up variants

void TForm1::prepare(LauncherPreparation preparation) {
    switch (preparation) {
        case LauncherPreparation::Classic:
            prepareClassic();
            break;
        case LauncherPreparation::ShowExtraMenus:
            prepareNuevo();
            break;
        case LauncherPreparation::Basic:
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
        default:
            break;
    }
}

void TForm1::applyVariant() {
    variant_ = classicVariant(services_.modes);
    const VariantRules& rules = variantRules(variant_);
    content_->options.modes = {
        services_.modes.test(Mode::Basic) || services_.modes.test(Mode::BasicFullScreen),
        services_.modes.test(Mode::Turbo), services_.modes.test(Mode::SubZero)};
    content_->options.basicFullScreen = rules.basicFullScreenMenus;
    content_->options.classicAppearance = variant_ == ClassicVariant::Classic;
    title_->setProgramName(QString::fromLatin1(rules.programName));
    setWindowTitle(QString::fromUtf8("Curso de mecanografía ") + rules.programName + " " + kVersionText +
                   " " + kBuildText);
    menus_->applyVariant(variant_);
    if (rules.soundsOff) {
        services_.context.feedback.switches.keySound = false;
        services_.context.feedback.switches.errorSound = false;
    }
    if (rules.enterToggled) setUseEnter(!engine_.options.useEnter);
    mainMenu_->showGroups(rules.mainMenuOptionsGroup, rules.mainMenuGenerator);
    updateCaption();
}

// ---------------------------------------------------------------------------------------------------
// Closing

void TForm1::closeEvent(QCloseEvent* e) {
    engine_.stopTimers();
    bool leave = true;
    command(
        [&] {
            // A loaded lesson or file with unsaved work of a logged-in user asks first.
            if (engine_.lineCount() > 0 || !practiceFile_.empty()) leave = session_->unsavedWorkCheck();
        },
        false);
    if (!leave) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------------------------------------------
// The guides' questions

std::optional<GuideCourse> TForm1::guideCourse() const {
    if (!isVisible()) return std::nullopt;
    GuideCourse course;
    course.keys = const_cast<TForm1*>(this);
    course.fingerColours = engine_.options.fingerColours;
    if (engine_.lineCount() > 0) {
        const int pos = engine_.position();
        const std::string& line = engine_.currentLine();
        if (pos >= 1 && pos <= static_cast<int>(line.size()))
            course.nextCharacter = static_cast<unsigned char>(line[pos - 1]);
    }
    return course;
}

void TForm1::guideClosed(Guide guide) {
    if (!built_) return;
    if (guide == Guide::Hands) {
        optionAction(ClassicOption::Manos)->setChecked(false);
        engine_.options.showHands = false;
    } else {
        optionAction(ClassicOption::Teclado)->setChecked(false);
        engine_.options.showKeyboard = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// The session's view of the window

void TForm1::stopTimers() {
    engine_.stopTimers();
}

UserLook TForm1::currentLook() const {
    UserLook look;
    const QRect frame = geometry();
    look.form1Left = frame.x();
    look.form1Top = frame.y();
    look.form1Width = frame.width();
    look.form1Height = frame.height();
    look.tecladoLeft = windows_.teclado().x();
    look.tecladoTop = windows_.teclado().y();
    look.manosLeft = windows_.manos().x();
    look.manosTop = windows_.manos().y();
    look.tecladoVisible = built_ && optionAction(ClassicOption::Teclado)->isChecked();
    look.manosVisible = built_ && optionAction(ClassicOption::Manos)->isChecked();
    look.menuCorcho = corkBoard_;
    look.fontName = fromQString(zoneFont_.family());
    look.fontSize = zoneFont_.pixelSize() > 0 ? zoneFont_.pixelSize() : zoneFont_.pointSize();
    look.fontColor = static_cast<int>(toWindowsColor(fontColour_));
    look.fontStrikeOut = zoneFont_.strikeOut();
    look.fontItalic = zoneFont_.italic();
    look.fontUnderline = zoneFont_.underline();
    look.fontBold = zoneFont_.bold();
    look.sonidoTeclas = built_ && optionAction(ClassicOption::ConSonidoTeclas)->isChecked();
    look.sonidoErrores = built_ && optionAction(ClassicOption::ConSonidoErrores)->isChecked();
    look.verResultados = built_ && optionAction(ClassicOption::VerResultados)->isChecked();
    look.utilizarIntro = engine_.options.useEnter;
    return look;
}

UserRecord TForm1::currentState() const {
    UserRecord r;
    const SavedPosition pos = engine_.savedPosition();
    r.nLeccion = content_ ? content_->current().lessonNumber : 0;
    r.nAciertos = pos.stats.hits;
    r.nErrores = pos.stats.errors;
    r.nSegundos = pos.stats.seconds;
    r.nPalabras = pos.stats.words;
    r.nLinea = pos.line;
    r.posEnLinea = pos.position;
    r.nCurso = content_ ? content_->setIndex() : 0;
    r.nErroresCaracteres = pos.tallyText;
    r.rutaFile = practiceFile_;
    r.look = currentLook();
    r.idioma = services_.context.language.value();
    r.nLineas = engine_.lineCount();
    r.espanolConLeccionesIngles = services_.context.language.spanishWithEnglishLessons;
    r.inglesConLeccionesEspanol = services_.context.language.englishWithSpanishLessons;
    return r;
}

void TForm1::applyLanguage(int language, bool spanishWithEnglishLessons, bool englishWithSpanishLessons) {
    Language& lang = services_.context.language;
    lang.spanishWithEnglishLessons = spanishWithEnglishLessons;
    lang.englishWithSpanishLessons = englishWithSpanishLessons && !spanishWithEnglishLessons;
    if (language == 1) {
        languageCommands_->english(LanguageItem::Window);
    } else {
        languageCommands_->spanish(LanguageItem::Window);
    }
    applyLanguageMenu();
}

void TForm1::selectLessonSet(int index) {
    const LessonSetChange change = content_->selectLessonSet(index);
    windows_.selectGuideBlocks(change.guides);
    practiceFile_.clear();
    rebuildLessonMenus();
    mainMenu_->setLessonCount(content_->lessonCount());
    startLesson(change.lesson);
}

void TForm1::loadPracticeFile(const std::string& path) {
    if (!loadExternalFile(path, false)) throw std::runtime_error(path);
}

void TForm1::selectLesson(int number) {
    practiceFile_.clear();
    SelectLesson(std::clamp(number, 1, std::max(1, content_->lessonCount())) - 1);
}

void TForm1::restoreProgress(const UserRecord& record) {
    SavedPosition saved;
    saved.stats = {record.nPalabras, record.nAciertos, record.nErrores, record.nSegundos};
    saved.line = record.nLinea;
    saved.position = record.posEnLinea;
    saved.tallyText = record.nErroresCaracteres;
    engine_.restorePosition(saved);
    refreshStats(engine_.snapshot());
}

void TForm1::restorePlacement(const UserLook& look) {
    if (look.form1Width > 0 && look.form1Height > 0) {
        QRect frame(look.form1Left, look.form1Top, look.form1Width, look.form1Height);
        if (QScreen* s = screen()) frame = frame.intersected(s->availableGeometry());
        if (frame.width() >= minimumWidth() && frame.height() >= minimumHeight()) setGeometry(frame);
    }
    windows_.teclado().move(look.tecladoLeft, look.tecladoTop);
    windows_.manos().move(look.manosLeft, look.manosTop);
}

void TForm1::restoreLook(const UserRecord& record) {
    const UserLook& look = record.look;
    if (!look.fontName.empty() && look.fontSize > 0) {
        QFont font(QString::fromStdString(look.fontName));
        font.setPixelSize(look.fontSize);
        font.setBold(look.fontBold);
        font.setItalic(look.fontItalic);
        font.setUnderline(look.fontUnderline);
        font.setStrikeOut(look.fontStrikeOut);
        fontColour_ = fromWindowsColor(static_cast<WindowsColor>(look.fontColor));
        applyCopyColour();
        ApplyFont(font);
    }
    setGuidesShown(look.manosVisible, look.tecladoVisible);
    if (look.menuCorcho != corkBoard_) mnuBannerVisibleClick();
    optionAction(ClassicOption::ConSonidoTeclas)->setChecked(look.sonidoTeclas);
    optionAction(ClassicOption::ConSonidoErrores)->setChecked(look.sonidoErrores);
    services_.context.feedback.switches.keySound = look.sonidoTeclas;
    services_.context.feedback.switches.errorSound = look.sonidoErrores;
    if (look.verResultados != resultsShown_) toggleResults();
    // The number of working lines the learner had limited the text to.
    const auto& raw = content_->current().rawLines;
    if (record.nLineas > 0 && !raw.empty() && record.nLineas != engine_.lineCount()) {
        std::vector<std::string> lines;
        for (int i = 0; i < record.nLineas; ++i) lines.push_back(raw[static_cast<size_t>(i) % raw.size()]);
        PrepareLines(lines, engine_.options.useEnter, !engine_.options.matchCase);
        if (!lines.empty()) {
            content_->setWorkingLines(lines);
            engine_.replaceWorkingLines(std::move(lines));
        }
    }
}

void TForm1::showLoggedIn(const std::string& name) {
    services_.context.userLabel = services_.context.language.text(Txt::LabelUser) + name;
    engine_.setUserLoggedIn(true);
    menus_->setLogInText(toQString(services_.context.language.text(Txt::LogOut)));
    title_->setLogInText(toQString(services_.context.language.text(Txt::LogOut)));
    layoutWindow();
}

void TForm1::showLoggedOut() {
    services_.context.userLabel.clear();
    engine_.setUserLoggedIn(false);
    menus_->setLogInText(toQString(services_.context.language.text(Txt::MenuLogIn)));
    title_->setLogInText(toQString(services_.context.language.text(Txt::LabelLogIn)));
    layoutWindow();
}

// ---------------------------------------------------------------------------------------------------
// The language commands' view of the window

std::string TForm1::currentUserName() const {
    return session_ ? session_->userName() : std::string();
}

LanguageModes TForm1::modes() const {
    return {services_.modes.test(Mode::Basic), services_.modes.test(Mode::Turbo),
            services_.modes.test(Mode::SubZero)};
}

void TForm1::showWarning(const std::string& text) {
    showMessageText(text, MessageKind::Warning);
}

void TForm1::layoutTitleLabels() {
    if (built_) layoutWindow();
}

void TForm1::rebuildMenusAndSelectFirstLesson() {
    practiceFile_.clear();
    rebuildLessonMenus();
    mainMenu_->setLessonCount(content_->lessonCount());
    SelectLesson(0);
}

}  // namespace teclora
