// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/message_table.h"

#include <gtest/gtest.h>

namespace teclora {
namespace {

// Each LF CR pair ends one row, so the doubled break after RESUMEN gives one empty row. A row with
// a run of one to three tabs is tabbed: its name is the text before the run, trailing space kept,
// and its value is the text after it.
TEST(MessageTable, TabRunsSplitNameFromValueAndEveryBreakEndsOneLine) {
    // The children's statistics: LF CR breaks, one to three tabs before each figure.
    const std::string text =
        "RESUMEN\n\r\n\rT\xEDtulo:\t\t3 (aleatoria)\n\rpalabras: \t\t4\n\rerrores: \t\t10 (25 %)\n\r"
        "correctas: \t30\n\rTiempo: \t\t\t2 min. 0 seg.";
    const auto rows = messageRows(text);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_FALSE(rows[0].tabbed);
    EXPECT_EQ(rows[0].name, "RESUMEN");
    EXPECT_FALSE(rows[1].tabbed);
    EXPECT_EQ(rows[1].name, "");
    const std::pair<std::string, std::string> figures[] = {{"T\xEDtulo:", "3 (aleatoria)"},
                                                           {"palabras: ", "4"},
                                                           {"errores: ", "10 (25 %)"},
                                                           {"correctas: ", "30"},
                                                           {"Tiempo: ", "2 min. 0 seg."}};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        EXPECT_TRUE(rows[i + 2].tabbed) << i;
        EXPECT_EQ(rows[i + 2].name, figures[i].first) << i;
        EXPECT_EQ(rows[i + 2].value, figures[i].second) << i;
    }
}

// CR LF and LF CR each count as a single break, while two LFs give an empty row between them.
// Empty text still yields one row, and a trailing tab makes the row tabbed with an empty value.
TEST(MessageTable, LineBreakForms) {
    const struct {
        const char* text;
        std::size_t lines;
    } cases[] = {{"a\r\nb", 2},     {"a\n\rb", 2}, {"a\nb", 2}, {"a\rb", 2}, {"a\n\nb", 3},
                 {"a\r\n\r\nb", 3}, {"a", 1},      {"", 1},     {"a\t", 1}};
    for (const auto& c : cases) EXPECT_EQ(messageRows(c.text).size(), c.lines) << c.text;
    const auto trailing = messageRows("name\t");
    EXPECT_TRUE(trailing[0].tabbed);
    EXPECT_EQ(trailing[0].value, "");
}

}  // namespace
}  // namespace teclora
