#pragma once
// A generated theme practised as an exam (the classic window's generated-exam command and the
// launcher's generator option).

#include <string>
#include <string_view>
#include <vector>

#include "core/content/course_content.h"

namespace teclora {

// Working lines: the memo's lines prepared with `useEnter` (upper case off); raw lines: the memo's
// lines; explanation: "\rEstá realizando el examen generado con las letras: " + the letters as typed +
// the two exam notes; label "Examen generado"; exam mode on, lesson number 0.
LessonStart generatedExamStart(const std::vector<std::string>& memoLines, std::string_view typedLetters,
                               bool useEnter, int language);

}  // namespace teclora
