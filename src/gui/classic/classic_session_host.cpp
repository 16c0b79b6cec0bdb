// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/classic_session_host.h"

#include <QScreen>

#include "core/app/modes.h"
#include "core/content/prepare_lines.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_menus.h"
#include "gui/classic/main_menu_on_demand.h"
#include "gui/classic/tform1.h"
#include "gui/classic/title_strip.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/windows_color.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "platform/qt_text.h"

namespace teclora {

// The host holds only a reference to the window, so the window must outlive it; every method
// reaches directly into the window's engine, services, menus and content.
ClassicSessionHost::ClassicSessionHost(TForm1& window) : w_(window) {}

void ClassicSessionHost::selectLessonSet(int index) {
    w_.selectLessonSet(index);
}

void ClassicSessionHost::setUseEnter(bool on) {
    w_.setUseEnter(on);
}

void ClassicSessionHost::stopTimers() {
    w_.engine_.stopTimers();
}

// Gathers what a save writes about the window. Each switch read from an option item is guarded by
// `built_`, so before the window is built the items are not read and those switches save as false.
UserLook ClassicSessionHost::currentLook() const {
    UserLook look;
    const QRect frame = w_.geometry();
    look.form1Left = frame.x();
    look.form1Top = frame.y();
    look.form1Width = frame.width();
    look.form1Height = frame.height();
    look.tecladoLeft = w_.windows_.teclado().x();
    look.tecladoTop = w_.windows_.teclado().y();
    look.manosLeft = w_.windows_.manos().x();
    look.manosTop = w_.windows_.manos().y();
    look.tecladoVisible = w_.built_ && w_.optionAction(ClassicOption::Teclado)->isChecked();
    look.manosVisible = w_.built_ && w_.optionAction(ClassicOption::Manos)->isChecked();
    look.menuCorcho = w_.corkBoard_;
    look.fontName = fromQString(w_.zoneFont_.family());
    // QFont reports -1 for whichever size it was not set by, so this keeps the one that was set.
    // restoreLook applies the saved number as pixels.
    look.fontSize = w_.zoneFont_.pixelSize() > 0 ? w_.zoneFont_.pixelSize() : w_.zoneFont_.pointSize();
    // Stored as a Windows colour integer (0x00BBGGRR), the form fromWindowsColor reads back in
    // restoreLook.
    look.fontColor = static_cast<int>(toWindowsColor(w_.fontColour_));
    look.fontStrikeOut = w_.zoneFont_.strikeOut();
    look.fontItalic = w_.zoneFont_.italic();
    look.fontUnderline = w_.zoneFont_.underline();
    look.fontBold = w_.zoneFont_.bold();
    look.sonidoTeclas = w_.built_ && w_.optionAction(ClassicOption::ConSonidoTeclas)->isChecked();
    look.sonidoErrores = w_.built_ && w_.optionAction(ClassicOption::ConSonidoErrores)->isChecked();
    look.verResultados = w_.built_ && w_.optionAction(ClassicOption::VerResultados)->isChecked();
    look.utilizarIntro = w_.engine_.options.useEnter;
    return look;
}

// The lesson number and the set index fall back to 0 when there is no content. The stats and
// position come from the engine's saved position. nLineas is the engine's current working-line
// count, which restoreLook compares against to rebuild a limited text.
UserRecord ClassicSessionHost::currentState() const {
    UserRecord r;
    const SavedPosition pos = w_.engine_.savedPosition();
    r.nLeccion = w_.content_ ? w_.content_->current().lessonNumber : 0;
    r.nAciertos = pos.stats.hits;
    r.nErrores = pos.stats.errors;
    r.nSegundos = pos.stats.seconds;
    r.nPalabras = pos.stats.words;
    r.nLinea = pos.line;
    r.posEnLinea = pos.position;
    r.nCurso = w_.content_ ? w_.content_->setIndex() : 0;
    r.nErroresCaracteres = pos.tallyText;
    r.rutaFile = w_.practiceFile_;
    r.look = currentLook();
    r.idioma = w_.services_.context.language.value();
    r.nLineas = w_.engine_.lineCount();
    r.espanolConLeccionesIngles = w_.services_.context.language.spanishWithEnglishLessons;
    r.inglesConLeccionesEspanol = w_.services_.context.language.englishWithSpanishLessons;
    return r;
}

void ClassicSessionHost::applyLanguage(int language, bool spanishWithEnglishLessons,
                                       bool englishWithSpanishLessons) {
    Language& lang = w_.services_.context.language;
    lang.spanishWithEnglishLessons = spanishWithEnglishLessons;
    // The two lesson swaps exclude each other: when both come in true, Spanish with English
    // lessons wins, so (true, true) becomes (true, false).
    lang.englishWithSpanishLessons = englishWithSpanishLessons && !spanishWithEnglishLessons;
    // Language 1 selects English; any other value selects Spanish. The language menu is refreshed
    // afterwards so that its checks show the choice.
    if (language == 1) {
        w_.languageCommands_->english(LanguageItem::Window);
    } else {
        w_.languageCommands_->spanish(LanguageItem::Window);
    }
    w_.applyLanguageMenu();
}

void ClassicSessionHost::loadPracticeFile(const std::string& path) {
    // A failed load reaches the session as an exception whose message is the path.
    if (!w_.loadExternalFile(path, false)) throw std::runtime_error(path);
}

void ClassicSessionHost::selectLesson(int number) {
    w_.practiceFile_.clear();
    // Numbers are 1-based and clamped before becoming a 0-based index. With 10 lessons, 0 gives
    // index 0 and 15 gives 9. With no lessons, max(1, 0) keeps the range valid, so any number
    // gives 0. content_ must be set here, unlike in currentState.
    w_.SelectLesson(std::clamp(number, 1, std::max(1, w_.content_->lessonCount())) - 1);
}

void ClassicSessionHost::restoreProgress(const UserRecord& record) {
    SavedPosition saved;
    // The stats fields go in the order words, hits, errors, seconds.
    saved.stats = {record.nPalabras, record.nAciertos, record.nErrores, record.nSegundos};
    saved.line = record.nLinea;
    saved.position = record.posEnLinea;
    saved.tallyText = record.nErroresCaracteres;
    w_.engine_.restorePosition(saved);
    // Refreshing from the engine's snapshot shows the restored numbers at once.
    w_.refreshStats(w_.engine_.snapshot());
}

void ClassicSessionHost::restorePlacement(const UserLook& look) {
    // A saved frame with no width or height is ignored. Otherwise it is clipped to the screen's
    // available area, and it is applied only if what remains still meets the window's minimum
    // size; a frame mostly off a smaller screen leaves the window where it is.
    if (look.form1Width > 0 && look.form1Height > 0) {
        QRect frame(look.form1Left, look.form1Top, look.form1Width, look.form1Height);
        if (QScreen* s = w_.screen()) frame = frame.intersected(s->availableGeometry());
        if (frame.width() >= w_.minimumWidth() && frame.height() >= w_.minimumHeight()) w_.setGeometry(frame);
    }
    // The guide windows are moved whatever happened to the frame, without clipping.
    w_.windows_.teclado().move(look.tecladoLeft, look.tecladoTop);
    w_.windows_.manos().move(look.manosLeft, look.manosTop);
}

void ClassicSessionHost::restoreLook(const UserRecord& record) {
    const UserLook& look = record.look;
    // The font is rebuilt only when a name and a positive size were saved, and the size is applied
    // in pixels.
    if (!look.fontName.empty() && look.fontSize > 0) {
        QFont font(QString::fromStdString(look.fontName));
        font.setPixelSize(look.fontSize);
        font.setBold(look.fontBold);
        font.setItalic(look.fontItalic);
        font.setUnderline(look.fontUnderline);
        font.setStrikeOut(look.fontStrikeOut);
        w_.fontColour_ = fromWindowsColor(static_cast<WindowsColor>(look.fontColor));
        w_.applyCopyColour();
        w_.ApplyFont(font);
    }
    w_.setGuidesShown(look.manosVisible, look.tecladoVisible);
    // The cork board and results commands flip their state, so they run only when the saved state
    // differs; running them unconditionally would invert it.
    if (look.menuCorcho != w_.corkBoard_) w_.mnuBannerVisibleClick();
    w_.optionAction(ClassicOption::ConSonidoTeclas)->setChecked(look.sonidoTeclas);
    w_.optionAction(ClassicOption::ConSonidoErrores)->setChecked(look.sonidoErrores);
    // The feedback switches are set next to the checks so that the sounds follow the saved look as
    // well as the menu does.
    w_.services_.context.feedback.switches.keySound = look.sonidoTeclas;
    w_.services_.context.feedback.switches.errorSound = look.sonidoErrores;
    if (look.verResultados != w_.resultsShown_) w_.toggleResults();
    // The number of working lines the learner had limited the text to.
    const auto& raw = w_.content_->current().rawLines;
    // A limited text is rebuilt only for a positive saved count that differs from the engine's.
    // The raw lines are taken cyclically: with 3 raw lines and nLineas 5, the indices are 0, 1, 2,
    // 0, 1. If preparing leaves no lines, the working lines stay as they were.
    if (record.nLineas > 0 && !raw.empty() && record.nLineas != w_.engine_.lineCount()) {
        std::vector<std::string> lines;
        for (int i = 0; i < record.nLineas; ++i) lines.push_back(raw[static_cast<size_t>(i) % raw.size()]);
        PrepareLines(lines, w_.engine_.options.useEnter, !w_.engine_.options.matchCase);
        if (!lines.empty()) {
            // The content receives a copy first, because the lines are then moved into the engine.
            w_.content_->setWorkingLines(lines);
            w_.engine_.replaceWorkingLines(std::move(lines));
        }
    }
}

void ClassicSessionHost::showLoggedIn(const std::string& name) {
    // The user label is the localised label text followed by the name. Both the menu and the title
    // strip switch to the log-out caption, and the window is laid out again to fit the new
    // captions.
    w_.services_.context.userLabel = w_.services_.context.language.text(Txt::LabelUser) + name;
    w_.engine_.setUserLoggedIn(true);
    w_.menus_->setLogInText(toQString(w_.services_.context.language.text(Txt::LogOut)));
    w_.title_->setLogInText(toQString(w_.services_.context.language.text(Txt::LogOut)));
    w_.layoutWindow();
}

void ClassicSessionHost::showLoggedOut() {
    w_.services_.context.userLabel.clear();
    w_.engine_.setUserLoggedIn(false);
    // Logged out, the menu and the title strip take different texts: the menu item's caption and
    // the strip's label.
    w_.menus_->setLogInText(toQString(w_.services_.context.language.text(Txt::MenuLogIn)));
    w_.title_->setLogInText(toQString(w_.services_.context.language.text(Txt::LabelLogIn)));
    w_.layoutWindow();
}

// The language commands' view of the window.

std::string ClassicSessionHost::currentUserName() const {
    // With no session the name is empty.
    return w_.session_ ? w_.session_->userName() : std::string();
}

LanguageModes ClassicSessionHost::modes() const {
    // Three flags, in the order Basic, Turbo, SubZero.
    return {w_.services_.modes.test(Mode::Basic), w_.services_.modes.test(Mode::Turbo),
            w_.services_.modes.test(Mode::SubZero)};
}

void ClassicSessionHost::showWarning(const std::string& text) {
    w_.showMessageText(text, MessageKind::Warning);
}

void ClassicSessionHost::layoutTitleLabels() {
    // Language commands can arrive before the window is built, and layout waits until it is.
    if (w_.built_) w_.layoutWindow();
}

void ClassicSessionHost::rebuildMenusAndSelectFirstLesson() {
    // Dropping the practice file means the first lesson, not an external file, is what a save
    // records next.
    w_.practiceFile_.clear();
    w_.rebuildLessonMenus();
    w_.mainMenu_->setLessonCount(w_.content_->lessonCount());
    w_.SelectLesson(0);
}

}  // namespace teclora
