// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/help_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "core/foundation/cp1252.h"
#include "core/foundation/language.h"

namespace teclora {
namespace {

// For every topic the menu name must be new to the set. Each language body must convert to the
// code page without loss, be longer than 400 bytes and contain a line break. The two languages
// must differ.
TEST(HelpTexts, EveryPageHasItsOwnItemAndReadsInBothLanguages) {
    std::set<std::string> names;
    for (HelpTopic topic : kHelpTopics) {
        const HelpPage& page = helpPage(topic);
        EXPECT_TRUE(names.insert(page.menuName).second) << page.menuName;
        for (const char* utf8 : {page.body.es, page.body.en}) {
            bool lossy = false;
            // lossy is set when some UTF-8 character has no byte in the code page.
            const std::string text = utf8ToCp1252(utf8, &lossy);
            EXPECT_FALSE(lossy) << page.menuName << ": a character outside the code page";
            // A real page, not a placeholder: several tips or paragraphs.
            EXPECT_GT(text.size(), 400u) << page.menuName;
            EXPECT_NE(text.find('\n'), std::string::npos) << page.menuName;
        }
        EXPECT_NE(helpText(topic, kSpanish), helpText(topic, kEnglish)) << page.menuName;
        // A language number that is neither Spanish nor English, 7 here, yields the Spanish text.
        EXPECT_EQ(helpText(topic, 7), helpText(topic, kSpanish));
    }
    // The two tips pages come with their picture.
    EXPECT_STREQ(helpPage(HelpTopic::Posture).picture, "posture.svg");
    EXPECT_STREQ(helpPage(HelpTopic::FingerPosition).picture, "fingers.svg");
    // The finger page names the home-row keys of both hands in each language.
    for (int language : {kSpanish, kEnglish}) {
        const std::string text = helpText(HelpTopic::FingerPosition, language);
        // Each key is looked for with a leading space, so a letter inside an ordinary word does
        // not count as the key's name.
        for (const char* key : {" A", " S", " D", " F", " J", " K", " L"})
            EXPECT_NE(text.find(key), std::string::npos) << language << key;
    }
}

TEST(HelpTexts, TitlesDropAcceleratorsAndTrailingDots) {
    const std::pair<const char*, const char*> cases[] = {
        {"Consejos posturales...", "Consejos posturales"},
        {"Postural advice ...", "Postural advice"},
        {"&Salir", "Salir"},
        {"Tom && Jerry...", "Tom & Jerry"},
        {"¿Es importante esto de la mecanografía?...", "¿Es importante esto de la mecanografía?"},
        {"", ""},
    };
    // helpTitle removes trailing dots together with any space before them. It drops a single &
    // used as an accelerator and turns && into one literal &. A question mark before the dots
    // stays, and an empty caption stays empty.
    for (const auto& [caption, title] : cases) EXPECT_EQ(helpTitle(caption), title) << caption;
}

TEST(HelpTexts, LicenceIsLookedForBesideTheProgramThenInTheInstalledDocs) {
    // The candidates are LICENSE beside the program and then the installed docs folder. The docs
    // path is built by plain concatenation, so ../.. is kept unresolved. The system's GPL-3 copy
    // comes last.
    const auto candidates = licenceCandidates("/opt/x/lib/teclora/");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], "/opt/x/lib/teclora/LICENSE");
    EXPECT_EQ(candidates[1], "/opt/x/lib/teclora/../../share/doc/teclora/LICENSE");
    EXPECT_EQ(candidates[2], "/usr/share/common-licenses/GPL-3");

    Language language;
    for (int n : {kSpanish, kEnglish}) {
        language.setLanguage(n);
        const std::string text = licenceMissingMessage(language, candidates);
        // All three candidates appear in order, separated by a comma and a space.
        EXPECT_NE(text.find(candidates[0] + ", " + candidates[1] + ", " + candidates[2]), std::string::npos)
            << text;
        EXPECT_NE(text.find("gpl-3.0"), std::string::npos) << text;
        // No %1 placeholder may be left unfilled.
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
}

TEST(HelpTexts, MissingVoiceLibrarySaysWhatRestoresIt) {
    Language language;
    for (int n : {kSpanish, kEnglish}) {
        language.setLanguage(n);
        const std::string text = voicePluginMissingMessage(language, "/usr/lib/teclora");
        // In both languages the message names the library file, its folder, the package to
        // reinstall and the speech package it depends on.
        for (const char* part : {"libSonLetTeclora.so", "/usr/lib/teclora", "teclora", "libespeak-ng1"})
            EXPECT_NE(text.find(part), std::string::npos) << n << ": " << part << " in " << text;
        EXPECT_EQ(text.find("%1"), std::string::npos);
        EXPECT_EQ(text.find("%2"), std::string::npos);
    }
    // The loop left the language at English, the last one set, so the English wording is expected.
    EXPECT_NE(voicePluginMissingMessage(language, "/usr/lib/teclora").find("install"), std::string::npos);
    language.setLanguage(kSpanish);
    // The Spanish message asks for a reinstall.
    EXPECT_NE(voicePluginMissingMessage(language, "/x").find("vuelva a instalar"), std::string::npos);
    // A folder that looks like a placeholder is written as it is.
    EXPECT_NE(voicePluginMissingMessage(language, "/tmp/%2%1").find("en /tmp/%2%1."), std::string::npos);
}

}  // namespace
}  // namespace teclora
