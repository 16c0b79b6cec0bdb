// SPDX-License-Identifier: GPL-3.0-or-later
// The classic course window's options: the Opciones menu's switches, the font and the number of
// working lines.

#include <QCoreApplication>

#include "core/app/help_texts.h"
#include "core/content/prepare_lines.h"
#include "gui/app/window_services.h"
#include "gui/classic/tform1.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/dialogs.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/qt_text.h"

namespace teclora {

// Without the letter plugin the item is unchecked and a message names the application folder, from
// which the voice library is missing.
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
    // The refresh runs only when reading is turned on. Turning it off just clears the option.
    if (on) engine_.refreshAfterKey();
}

void TForm1::toggleMidLessonOption(ClassicOption option, QAction& item, bool on) {
    // The refusal depends on whether an exam is running and on the seconds already typed. A
    // refused change puts the check back to its previous state and shows the reason as a warning.
    if (const auto refusal = optionRefusal(option, engine_.exam(), engine_.stats().seconds)) {
        item.setChecked(!on);
        services_.dialogs.ShowMessageBox(toQString(services_.context.language.text(*refusal)),
                                         MessageKind::Warning);
        return;
    }
    if (option == ClassicOption::PermitirRetroceso) {
        engine_.options.allowBackspace = on;
    } else {
        // Only UtilizarIntro reaches here besides PermitirRetroceso, so the else branch is the
        // Enter option.
        setUseEnter(on);
    }
}

void TForm1::toggleOption(ClassicOption option) {
    QAction* a = optionAction(option);
    // The action has already flipped its mark: this is the state asked for.
    const bool on = a->isChecked();
    // Whether timers stop first is a per-option rule from classicOption().
    command([&] { applyOption(option, *a, on); }, classicOption(option).stopsTimers);
}

void TForm1::applyOption(ClassicOption option, QAction& item, bool on) {
    switch (option) {
        case ClassicOption::ConSonidoTeclas:
        case ClassicOption::ConSonidoErrores:
            // Both sound items re-read both checks, so either item leaves the two switches
            // matching the menu.
            services_.context.feedback.switches.keySound =
                optionAction(ClassicOption::ConSonidoTeclas)->isChecked();
            services_.context.feedback.switches.errorSound =
                optionAction(ClassicOption::ConSonidoErrores)->isChecked();
            break;
        case ClassicOption::SonidosLetras:
            toggleLetterSounds(item, on);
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
            // The current font is applied again so the zone is laid out with or without the next
            // line.
            ApplyFont(zoneFont_);
            break;
        case ClassicOption::NoRomperPalabras:
            engine_.options.noBreakWords = on;
            // The lines are re-split from the current segment's start under the new word-breaking
            // rule.
            engine_.resplitFromSegmentStart();
            break;
        case ClassicOption::VerResultados:
            toggleResults();
            break;
        case ClassicOption::PermitirRetroceso:
        case ClassicOption::UtilizarIntro:
            toggleMidLessonOption(option, item, on);
            break;
        case ClassicOption::AparienciaClasica:
            ApplyAppearance(on);
            break;
        case ClassicOption::Count_:
            break;
    }
}

void TForm1::setUseEnter(bool on) {
    // The check is set directly because this is also called from applyVariant and
    // toggleMidLessonOption, not only from a click.
    optionAction(ClassicOption::UtilizarIntro)->setChecked(on);
    engine_.options.useEnter = on;
    content_->options.useEnter = on;
    // Loaded lines are prepared again with the new line ends and the lesson starts over.
    std::vector<std::string> lines = content_->current().rawLines;
    // The option is saved even when nothing is loaded. Only loaded lines need preparing again.
    if (lines.empty() || engine_.lineCount() == 0) return;
    // The third argument upper-cases the lines when case is not matched, the same as in
    // loadExternalFile.
    PrepareLines(lines, on, !engine_.options.matchCase);
    content_->setWorkingLines(lines);
    engine_.restartWithLines(std::move(lines));
}

void TForm1::mnuTipoLetraClick() {
    const auto chosen = services_.dialogs.chooseFontAndColour(zoneFont_, fontColour_);
    // A cancelled dialog changes nothing. The colour is applied before the font, and the work
    // counts as unsaved after a change.
    if (!chosen) return;
    fontColour_ = chosen->colour;
    applyCopyColour();
    ApplyFont(chosen->font);
    session_->setWorkSaved(false);
}

void TForm1::mnuLimitarLineasClick() {
    // This returns before any dialog when there are no lines to limit.
    if (!content_->hasLinesToLimit(engine_.lineCount() > 0)) return;
    const Language& lang = services_.context.language;
    // The question depends on the language and on the number of raw lines, which it is limiting.
    const LineLimitQuestion q = lineLimitQuestion(lang.value(), content_->current().rawLines.size());
    const auto answer =
        services_.dialogs.inputBox(toQString(q.caption), multiline(q.prompt), toQString(q.defaultText));
    std::optional<std::string> typed;
    // A cancelled box passes an empty answer, so limitLines decides the outcome. Ignored changes
    // nothing.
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
            // A range restarts the lesson on the kept lines. A count replaces the working lines
            // through a different engine call. An empty result leaves the engine's lines in place.
            content_->setWorkingLines(lines);
            if (!lines.empty()) engine_.restartWithLines(std::move(lines));
            break;
        case LineLimitOutcome::Kind::Count:
            content_->setWorkingLines(lines);
            if (!lines.empty()) engine_.replaceWorkingLines(std::move(lines));
            break;
    }
}

}  // namespace teclora
