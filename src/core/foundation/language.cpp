/*
 * Holds the interface language and spreads a change: the lesson tables reload for lessonLanguage,
 * the toolkit texts switch, then each registered window reapplies its texts in LanguageWindow
 * order. The locale helpers take the first non-empty of LC_ALL, LC_MESSAGES and LANG and match its
 * two-letter code.
 */
#include "core/foundation/language.h"

#include <cctype>

#include "core/foundation/cp1252.h"

namespace teclora {

std::string Language::textUtf8(Txt id) const {
    return cp1252ToUtf8(text(id));
}

// An invalid number still sets Spanish and runs every callback, but returns false. The callbacks
// also run when the language does not change.
bool Language::setLanguage(int n) {
    const bool valid = n == kSpanish || n == kEnglish;
    language_ = valid ? n : kSpanish;
    if (reloadLessons_) reloadLessons_(lessonLanguage());
    if (systemTexts_) systemTexts_(language_);
    // Copy first: an ApplyLanguage may register or replace a window while we walk the list.
    const auto windows = windows_;
    for (const auto& apply : windows) {
        if (apply) apply();
    }
    return valid;
}

int Language::lessonLanguage() const {
    // If both mixed flags are set, English lessons win.
    if (spanishWithEnglishLessons) return kEnglish;
    if (englishWithSpanishLessons) return kSpanish;
    return language_;
}

void Language::registerWindow(LanguageWindow window, std::function<void()> applyLanguage) {
    // at throws std::out_of_range for Count_ or any value outside the enum.
    windows_.at(static_cast<size_t>(window)) = std::move(applyLanguage);
}

void Language::unregisterWindow(LanguageWindow window) {
    windows_.at(static_cast<size_t>(window)) = nullptr;
}

namespace {

std::string effectiveLocale(const LocaleEnvironment& env) {
    if (!env.lcAll.empty()) return env.lcAll;
    if (!env.lcMessages.empty()) return env.lcMessages;
    return env.lang;
}

bool localeIs(const LocaleEnvironment& env, char a, char b) {
    const std::string loc = effectiveLocale(env);
    if (loc.size() < 2) return false;
    const auto lower = [](char c) { return static_cast<char>(cp1252Lower(static_cast<unsigned char>(c))); };
    // Case is folded with cp1252Lower, so "EN_us" matches en: 'e' and 'n', then '_' is not a
    // letter. "eng" fails on its third letter.
    if (lower(loc[0]) != a || lower(loc[1]) != b) return false;
    // "en", "en_US.UTF-8", "en-GB", "es@euro": the language code must end after two letters.
    return loc.size() == 2 || !std::isalpha(static_cast<unsigned char>(loc[2]));
}

}  // namespace

bool systemLanguageIsEnglish(const LocaleEnvironment& env) {
    return localeIs(env, 'e', 'n');
}
bool systemLanguageIsSpanish(const LocaleEnvironment& env) {
    return localeIs(env, 'e', 's');
}

void chooseLanguageFromSystem(Language& language, const LocaleEnvironment& env) {
    // The two tests exclude each other, and a locale matching neither leaves the language and
    // windows untouched.
    if (systemLanguageIsEnglish(env)) language.setLanguage(kEnglish);
    if (systemLanguageIsSpanish(env)) language.setLanguage(kSpanish);
}

}  // namespace teclora
