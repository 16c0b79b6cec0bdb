// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages of the Ayuda menus: posture and finger-position tips and two information texts,
// each with its menu caption and picture; where the licence text is looked for; the message for a
// missing voice library.

#include <array>
#include <string>
#include <vector>

#include "core/foundation/text_table.h"

namespace teclora {

class Language;

enum class HelpTopic { Posture, FingerPosition, WhyTyping, TypingInSchools };
inline constexpr std::array<HelpTopic, 4> kHelpTopics = {HelpTopic::Posture, HelpTopic::FingerPosition,
                                                         HelpTopic::WhyTyping, HelpTopic::TypingInSchools};

struct HelpPage {
    const char* menuName;  // the menu item's object name
    Txt caption;           // its caption, from the text table
    const char* picture;   // the SVG shown beside the text, empty for none
    TextPairUtf8 body;     // Spanish and English, UTF-8
};

const HelpPage& helpPage(HelpTopic topic);
// The page's text in CP1252, in the language given (Spanish for any number but 1).
std::string helpText(HelpTopic topic, int language);
// A window title from a menu caption: without the accelerator marks and the trailing dots.
std::string helpTitle(const std::string& menuCaption);

// Where the licence text is looked for, first match wins: beside the program (where the install and
// the build put it), the installed documentation, then the copy Debian keeps of every GPL.
std::vector<std::string> licenceCandidates(const std::string& programFolder);
// The message shown when no candidate can be read; names the places looked in.
std::string licenceMissingMessage(const Language& language, const std::vector<std::string>& candidates);

// What restores the letter-reading library: its file beside the program and the packages it needs.
std::string voicePluginMissingMessage(const Language& language, const std::string& programFolder);

}  // namespace teclora
