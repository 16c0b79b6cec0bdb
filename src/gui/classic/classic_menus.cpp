// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/classic_menus.h"

#include <QMenu>
#include <QMenuBar>

#include "core/games/pastime_entries.h"
#include "gui/common/help_window.h"
#include "platform/qt_text.h"

namespace teclora {

// The menus take the window as parent, so they are deleted with it. Title and most item captions
// come later from applyLanguage; games, pastimes and options get theirs while being built.
ClassicMenus::ClassicMenus(QWidget& window, const Language& language, Dialogs& dialogs,
                           ClassicMenuCommands commands, bool gamesShown, bool pastimes)
    : QObject(&window), language_(language), commands_(std::move(commands)) {
    bar_ = new QMenuBar(&window);
    buildBar();
    // Visibility is set on the games menu's bar action before its items exist; hidden menus are
    // still built fully.
    mnuJuegos_->menuAction()->setVisible(gamesShown);
    buildSessionMenu();
    buildGamesMenu(pastimes);
    buildOptionsMenu();
    buildHelpMenu(window, dialogs);
}

// The six title menus in bar order; the pause entry is an action, not a menu, so it is not
// included.
std::vector<QMenu*> ClassicMenus::titleMenus() const {
    return {mnuUsuario_, mnuLecciones_, mnuExamenes_, mnuJuegos_, mnuOpciones_, mnuAyuda_};
}

void ClassicMenus::buildBar() {
    bar_->setObjectName("MainMenu1");
    // Each title menu starts with an empty title, which applyLanguage fills.
    const auto menu = [this](const char* name) {
        QMenu* m = bar_->addMenu(QString());
        m->setObjectName(name);
        return m;
    };
    mnuUsuario_ = menu("mnuUsuario");
    mnuLecciones_ = menu("mnuLecciones");
    mnuExamenes_ = menu("mnuExamenes");
    mnuJuegos_ = menu("mnuJuegos");
    mnuOpciones_ = menu("mnuOpciones");
    mnuAyuda_ = menu("mnuAyuda");
    // Pause is a bare action on the bar, so it has no aboutToShow and does not stop the clock.
    mnuPausa_ = bar_->addAction(QString());
    mnuPausa_->setObjectName("mnuPausa");
    connect(mnuPausa_, &QAction::triggered, this, [this] { commands_.pause(); });
    // Opening a menu of the bar stops the clock, as the title labels do.
    for (QMenu* m : titleMenus()) connect(m, &QMenu::aboutToShow, this, [this] { commands_.stopClock(); });
    // The external-lessons folder is read each time a menu that lists it opens (not at start-up), so
    // lessons added while the program runs appear.
    for (QMenu* m : {mnuLecciones_, mnuExamenes_})
        connect(m, &QMenu::aboutToShow, this, [this] { commands_.lessonMenuOpening(); });
}

// The work is taken by value and moved into the slot. An item keeps the command it was built with
// even if `commands_` later changes, and it runs through commands_.run rather than directly.
QAction* ClassicMenus::addCommand(QMenu* menu, const char* name, std::function<void()> work) {
    QAction* a = menu->addAction(QString());  // its caption comes with the other texts
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, work = std::move(work)] { commands_.run(work); });
    return a;
}

void ClassicMenus::buildSessionMenu() {
    const ClassicMenuCommands& c = commands_;
    // Kept so setLogInText can retitle the first session item.
    mnuAbrirUsuario_ = addCommand(mnuUsuario_, "mnuAbrirUsuario", c.logInOrOut);
    addCommand(mnuUsuario_, "mnuNuevoUsuario", c.registerUser);
    addCommand(mnuUsuario_, "mnuDarDeBaja", c.deleteUser);
    mnuUsuario_->addSeparator()->setObjectName("mnuUsuarioSeparator");
    addCommand(mnuUsuario_, "mnuVerInformes2", c.reports);
    addCommand(mnuUsuario_, "mnuGuardarUsuario", c.save);
    // Hidden: saving one learner's work under another's name is not offered.
    addCommand(mnuUsuario_, "mnuGuardarComoUsuario", c.saveAsOther)->setVisible(false);
    mnuUsuario_->addSeparator();
    QAction* salir = mnuUsuario_->addAction(QString());
    salir->setObjectName("mnuSalir");
    // Exit is connected directly, not through commands_.run.
    connect(salir, &QAction::triggered, this, [this] { commands_.exit(); });
    // The reports, delete and save items only while somebody is logged in.
    connect(mnuUsuario_, &QMenu::aboutToShow, this, [this] {
        const bool in = commands_.loggedIn();
        for (QAction* a : mnuUsuario_->actions()) {
            const QString n = a->objectName();
            if (n == "mnuVerInformes2" || n == "mnuDarDeBaja" || n == "mnuGuardarUsuario") a->setEnabled(in);
        }
    });
}

void ClassicMenus::buildGamesMenu(bool pastimes) {
    // Both arrays are read by the same index, which is also what openGame receives: 0 for letter
    // rain, 1 for sailing, 2 for slippery.
    const Txt games[] = {Txt::MenuGameLetterRain, Txt::MenuGameSailingLetter, Txt::MenuGameSlipperyLetter};
    const char* names[] = {"mnuLluviaLetras", "mnuLetraNavegante", "mnuLetraEscurridiza"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = mnuJuegos_->addAction(toQString(language_.text(games[i])));
        a->setObjectName(names[i]);
        connect(a, &QAction::triggered, this,
                [this, i] { commands_.run([this, i] { commands_.openGame(i); }); });
    }
    // The pastime submenu and its items are built even when they end up hidden.
    mnuPasatiempos_ = new QMenu(mnuJuegos_);
    mnuPasatiempos_->setObjectName("mnuPasatiempos");
    QAction* separator = mnuJuegos_->addSeparator();
    mnuJuegos_->addMenu(mnuPasatiempos_);
    mnuPasatiempos_->setTitle(toQString(language_.text(Txt::PanelMenuPastimes)));
    for (const PastimeEntry& entry : pastimeEntries()) {
        QAction* a = mnuPasatiempos_->addAction(toQString(language_.text(entry.caption)));
        a->setObjectName(entry.menuName);
        connect(a, &QAction::triggered, this,
                [this, &entry] { commands_.runPastime(entry.pastime, entry.variant); });
    }
    // Without the pastimes library the submenu and its separator are hidden.
    separator->setVisible(pastimes);
    mnuPasatiempos_->menuAction()->setVisible(pastimes);
}

void ClassicMenus::buildOptionsMenu() {
    addCommand(mnuOpciones_, "mnuTipoLetra", commands_.chooseFont);
    // A separator goes in before each of these options as the table is walked, so the table's
    // order decides the groups.
    const auto separatorBefore = [](ClassicOption o) {
        return o == ClassicOption::ConSonidoTeclas || o == ClassicOption::Diferenciar ||
               o == ClassicOption::Manos || o == ClassicOption::VerLineaSiguiente ||
               o == ClassicOption::PermitirRetroceso || o == ClassicOption::AparienciaClasica;
    };
    for (const ClassicOptionEntry& entry : classicOptions()) {
        if (separatorBefore(entry.option)) mnuOpciones_->addSeparator();
        QAction* a = mnuOpciones_->addAction(toQString(language_.text(entry.caption)));
        a->setObjectName(entry.name);
        a->setCheckable(entry.checkable);
        a->setChecked(entry.defaultOn);
        // This table is what option() reads; each later option() call expects its entry to be
        // filled here.
        options_[static_cast<size_t>(entry.option)] = a;
        const ClassicOption option = entry.option;
        connect(a, &QAction::triggered, this, [this, option] { commands_.toggleOption(option); });
        // The reports item sits right after the results option, and its visibility is decided each
        // time the menu opens.
        if (option == ClassicOption::VerResultados)
            mnuVerInformes_ = addCommand(mnuOpciones_, "mnuVerInformes", commands_.reports);
    }
    // Built like the other options so its entry exists, but never shown.
    option(ClassicOption::AparienciaClasica)->setVisible(false);

    // The other course versions: hidden, as the launcher reaches those courses (choosing one here would
    // end the program when that course closes).
    for (auto [name, target] : {std::pair{"mnuVerCore", LauncherTarget::CoreWindow},
                                std::pair{"mnuVerInfantil", LauncherTarget::ChildrenCourse}}) {
        addCommand(mnuOpciones_, name, [this, target] {
            commands_.openOtherCourse(target);
        })->setVisible(false);
    }

    mnuOpciones_->addSeparator();
    addCommand(mnuOpciones_, "mnu_nmaxlineasporarchivo0", commands_.limitLines);
    buildLanguageMenu();
    // Re-evaluated on every show: the reports item appears only when logged in and
    // `reportsInOptions_` is true, which applyVariant clears for SubZero.
    connect(mnuOpciones_, &QMenu::aboutToShow, this,
            [this] { mnuVerInformes_->setVisible(commands_.loggedIn() && reportsInOptions_); });
}

void ClassicMenus::buildLanguageMenu() {
    struct LanguageMenuItem {
        const char* name;
        void (*choose)(LanguageCommands&);
    };
    // The table is static constexpr, so the `&item` captured below stays valid for the whole run.
    // The captureless lambdas convert to plain function pointers.
    static constexpr LanguageMenuItem kItems[] = {
        {"mnuIdiomaEspanol", [](LanguageCommands& c) { c.spanish(LanguageItem::Espanol); }},
        {"mnuIdiomaIngles", [](LanguageCommands& c) { c.english(LanguageItem::Ingles); }},
        {"mnuIdiomaXEspanolConLeccionesIngles", [](LanguageCommands& c) { c.spanishWithEnglishLessons(); }},
        {"mnuIdiomaXInglesConLeccionesEspanol", [](LanguageCommands& c) { c.englishWithSpanishLessons(); }},
    };
    // Ties the table's size to `languageItems_`, so the index loop below cannot overrun it.
    static_assert(std::size(kItems) == std::tuple_size_v<decltype(languageItems_)>);
    mnuIdioma_ = mnuOpciones_->addMenu(QString());
    mnuIdioma_->setObjectName("MnuIdioma");
    for (size_t i = 0; i < std::size(kItems); ++i) {
        const LanguageMenuItem& item = kItems[i];
        QAction* a =
            addCommand(mnuIdioma_, item.name, [this, &item] { commands_.chooseLanguage(item.choose); });
        a->setCheckable(true);
        languageItems_[i] = a;
    }
}

void ClassicMenus::buildHelpMenu(QWidget& owner, Dialogs& dialogs) {
    addCommand(mnuAyuda_, "mnuConsejosGenerales", commands_.generalTips);
    addCommand(mnuAyuda_, "mnuComoSeUsa", commands_.shortHelp);
    mnuAyuda_->addSeparator();
    // The shared help items stop the clock when they open, as the title menus do.
    addHelpItems(mnuAyuda_, &owner, language_, dialogs, [this] { commands_.stopClock(); });
    mnuAyuda_->addSeparator();
    addCommand(mnuAyuda_, "mnuAcerca", commands_.about);
}

// Items are looked up by object name among all the bar's descendants; a name with no match is
// skipped. Options are re-captioned from their table, and then the voice option is overridden when
// the plugin is missing.
void ClassicMenus::applyLanguage(bool loggedIn, bool letterPlugin) {
    const auto t = [this](Txt id) { return toQString(language_.text(id)); };
    mnuUsuario_->setTitle(t(Txt::MenuSession));
    mnuLecciones_->setTitle(t(Txt::MenuLessons));
    mnuExamenes_->setTitle(t(Txt::MenuExams));
    mnuJuegos_->setTitle(t(Txt::MenuGames));
    mnuOpciones_->setTitle(t(Txt::MenuOptions));
    mnuAyuda_->setTitle(t(Txt::MenuHelp));
    // The pause caption is shown in capitals.
    mnuPausa_->setText(t(Txt::MenuPause).toUpper());
    const auto caption = [this, &t](const char* name, Txt id) {
        if (QAction* a = bar_->findChild<QAction*>(name)) a->setText(t(id));
    };
    static constexpr std::pair<const char*, Txt> kCaptions[] = {
        {"mnuSalir", Txt::MenuExit},
        {"mnuConsejosGenerales", Txt::MenuGeneralTips},
        {"mnuNuevoUsuario", Txt::MenuSignUpNewUser},
        {"mnuDarDeBaja", Txt::MenuDeleteUser},
        {"mnuVerInformes2", Txt::MenuViewLessonReports},
        {"mnuVerInformes", Txt::MenuViewLessonReports},
        {"mnuGuardarUsuario", Txt::MenuSaveUserProgress},
        {"mnuGuardarComoUsuario", Txt::MenuSaveUserAs},
        {"mnuTipoLetra", Txt::MenuFont},
        {"mnu_nmaxlineasporarchivo0", Txt::MenuLimitWorkLines},
        {"mnuVerCore", Txt::MenuUseCoreVersion},
        {"mnuVerInfantil", Txt::MenuUseChildrenVersion},
        {"mnuComoSeUsa", Txt::MenuShortHelp},
        {"mnuAcerca", Txt::MenuAbout},
        {"mnuLluviaLetras", Txt::MenuGameLetterRain},
        {"mnuLetraNavegante", Txt::MenuGameSailingLetter},
        {"mnuLetraEscurridiza", Txt::MenuGameSlipperyLetter},
    };
    for (const auto& [name, id] : kCaptions) caption(name, id);
    // The first session item reads log out when logged in, log in otherwise.
    caption("mnuAbrirUsuario", loggedIn ? Txt::LogOut : Txt::MenuLogIn);
    applyHelpMenuLanguage(mnuAyuda_, language_);
    mnuPasatiempos_->setTitle(t(Txt::PanelMenuPastimes));
    for (const PastimeEntry& entry : pastimeEntries()) caption(entry.menuName, entry.caption);
    for (const ClassicOptionEntry& entry : classicOptions()) option(entry.option)->setText(t(entry.caption));
    if (!letterPlugin) {
        // Without the letter plugin the item becomes a non-checkable download entry; its toggle
        // command stays connected.
        option(ClassicOption::SonidosLetras)->setText(t(Txt::MenuDownloadVoicePlugin));
        option(ClassicOption::SonidosLetras)->setCheckable(false);
    }
    mnuIdioma_->setTitle(t(Txt::MenuCourseLanguage));
    // Each single-language item is written in its own language, whatever the current language is.
    languageItems_[0]->setText(QString::fromUtf8("Español"));
    languageItems_[1]->setText(QStringLiteral("English"));
    languageItems_[2]->setText(t(Txt::MenuSpanishWithEnglishLessons));
    languageItems_[3]->setText(t(Txt::MenuEnglishWithSpanishLessons));
}

void ClassicMenus::setLogInText(const QString& text) {
    mnuAbrirUsuario_->setText(text);
}

void ClassicMenus::showLanguageMenu(const LanguageMenuState& m, bool noSpecialLettersAllowed) {
    languageItems_[0]->setChecked(m.espanolChecked);
    languageItems_[1]->setChecked(m.inglesChecked);
    languageItems_[2]->setChecked(m.espanolConLeccionesInglesChecked);
    languageItems_[3]->setChecked(m.inglesConLeccionesEspanolChecked);
    // Shown only when the language state and the caller both allow it.
    option(ClassicOption::NoLetrasEspeciales)
        ->setVisible(m.noCheckSpecialLettersVisible && noSpecialLettersAllowed);
}

// Matches by object name; actions not named, including unnamed separators, are left as they are.
void ClassicMenus::showOnly(QMenu* menu, std::initializer_list<const char*> names, bool visible) {
    for (QAction* a : menu->actions()) {
        const QString n = a->objectName();
        if (std::any_of(names.begin(), names.end(), [&n](const char* name) { return n == name; }))
            a->setVisible(visible);
    }
}

// Steps run in this order, and later ones override earlier ones; for example, the Classic branch
// re-shows the games menu. Calling it twice does not undo anything hidden the first time.
void ClassicMenus::applyVariant(ClassicVariant variant) {
    const VariantRules& rules = variantRules(variant);
    reportsInOptions_ = variant != ClassicVariant::SubZero;
    mnuOpciones_->menuAction()->setVisible(rules.optionsMenu);
    mnuExamenes_->menuAction()->setVisible(rules.examsMenu);
    mnuAyuda_->menuAction()->setVisible(rules.helpMenu);
    // The pause entry shows and hides with the help menu.
    mnuPausa_->setVisible(rules.helpMenu);
    if (variant == ClassicVariant::Turbo || variant == ClassicVariant::SubZero)
        mnuJuegos_->menuAction()->setVisible(false);
    // The plain separator after exit has no name, so it stays.
    showOnly(mnuUsuario_, {"mnuVerInformes2", "mnuDarDeBaja", "mnuGuardarUsuario", "mnuUsuarioSeparator"},
             rules.fullSessionMenu);
    if (rules.reducedMenus) {
        for (ClassicOption o : {ClassicOption::SonidosLetras, ClassicOption::VerLineaSiguiente,
                                ClassicOption::NoRomperPalabras, ClassicOption::TecladoColorines})
            option(o)->setVisible(false);
    }
    if (rules.fewerOptions) {
        // Only the next-line, no-break and results options stay.
        for (QAction* a : mnuOpciones_->actions()) {
            const QString n = a->objectName();
            a->setVisible(n == "mnuVerLineaSiguiente" || n == "mnuNoRomperPalabras" ||
                          n == "mnuVerResultados");
        }
        option(ClassicOption::VerLineaSiguiente)->setVisible(true);
        option(ClassicOption::NoRomperPalabras)->setVisible(true);
    }
    if (rules.soundsOff) {
        // setChecked does not emit triggered, so toggleOption is not called for these two.
        option(ClassicOption::ConSonidoTeclas)->setChecked(false);
        option(ClassicOption::ConSonidoErrores)->setChecked(false);
    }
    if (variant == ClassicVariant::Classic) {
        // The Classic option: no session menu, and the options it does not offer hidden; the
        // no-break option switched once before it goes.
        mnuUsuario_->menuAction()->setVisible(false);
        mnuJuegos_->menuAction()->setVisible(true);
        // trigger() flips the check and emits triggered, so toggleOption runs once for this option
        // before it is hidden.
        option(ClassicOption::NoRomperPalabras)->trigger();
        for (ClassicOption o : {ClassicOption::VerLineaSiguiente, ClassicOption::NoLetrasEspeciales,
                                ClassicOption::NoRomperPalabras, ClassicOption::PermitirRetroceso,
                                ClassicOption::UtilizarIntro, ClassicOption::SonidosLetras})
            option(o)->setVisible(false);
    }
}

void ClassicMenus::setLessonMenus(const std::vector<MenuItem>& lessons, const std::vector<MenuItem>& exams) {
    // Both menus are emptied and rebuilt on every call, so item pointers from an earlier call are
    // not kept.
    mnuLecciones_->clear();
    mnuExamenes_->clear();
    addLessonItems(mnuLecciones_, lessons);
    addLessonItems(mnuExamenes_, exams);
}

// Recursive. An invisible entry is skipped with all its children, an entry with children becomes a
// submenu, and any other entry becomes a leaf action.
void ClassicMenus::addLessonItems(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (!item.visible) continue;
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (!item.children.empty()) {
            QMenu* sub = menu->addMenu(toQString(item.caption));
            if (!item.name.empty()) sub->setObjectName(QString::fromStdString(item.name));
            addLessonItems(sub, item.children);
            continue;
        }
        QAction* a = menu->addAction(toQString(item.caption));
        // Unnamed leaves all share the name mnuBuilt, so a lookup by that name finds only one of
        // them.
        a->setObjectName(QString::fromStdString(item.name.empty() ? "mnuBuilt" : item.name));
        // An item is checkable when it starts checked or is marked radio.
        a->setCheckable(item.checked || item.radio);
        a->setChecked(item.checked);
        switch (item.action.kind) {
            case MenuActionKind::DownloadExtraLessons:
                // Extra lessons come from the maker's page, which this edition does not have.
                a->setVisible(false);
                break;
            case MenuActionKind::None:
                a->setEnabled(false);  // headers
                break;
            default:
                // The action value is copied into the slot, so it outlives `items`.
                connect(a, &QAction::triggered, this, [this, action = item.action] {
                    commands_.run([this, action] { commands_.lessonAction(action); });
                });
                break;
        }
    }
}

}  // namespace teclora
