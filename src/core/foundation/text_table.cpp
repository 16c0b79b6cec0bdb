/*
 * Holds every Spanish and English text of the program's interface in one table, with one row per
 * Txt value, and hands the texts out in two forms. Two compile-time checks make sure the rows
 * match the enum one for one and in the same order. A constexpr array of raw literal pairs is
 * built from the rows, and textPairUtf8 returns its entries directly. tableText instead reads a
 * second table, built once on its first call by passing both strings of every row through
 * utf8ToCp1252, and picks one language from it. Both lookups index by the enum value, so they rely
 * on the order the static_asserts enforce. No call order is needed, since the converted table
 * builds itself on demand.
 */
#include "core/foundation/text_table.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Shown in the explanation panel by "Consejos generales"; bullets joined with CR LF.
constexpr const char* kGeneralRulesEs =
    "\r\nNormas generales:\r\n"
    "- Siéntese con la espalda recta, los pies apoyados en el suelo y los antebrazos paralelos al "
    "teclado.\r\n"
    "- Coloque la pantalla frente a usted, a la altura de los ojos y a unos 50 centímetros de distancia.\r\n"
    "- Mantenga la vista en la pantalla o en el texto y no mire el teclado: los dedos aprenderán solos el "
    "camino.\r\n"
    "- Al empezar, apoye los dedos en la fila guía (ASDF y JKLÑ) y vuelva a ella después de cada "
    "pulsación.\r\n"
    "- Pulse cada tecla con el dedo que le corresponde, con golpes suaves y secos.\r\n"
    "- Busque primero la precisión y un ritmo regular; la velocidad llegará con la práctica.\r\n"
    "- Si se equivoca, no se detenga: siga escribiendo sin perder el ritmo.\r\n"
    "- Practique un poco cada día y descanse unos minutos cada media hora, moviendo manos, cuello y hombros.";

// The English counterpart of kGeneralRulesEs, laid out the same way: a leading CR LF, a heading
// line, then one bullet per line joined by CR LF, with no break after the last bullet. Both are
// constexpr pointers to string literals, so the constexpr row of Txt::GeneralRules can hold them.
// They are kept outside the list only because of their length.
constexpr const char* kGeneralRulesEn =
    "\r\nGeneral rules:\r\n"
    "- Sit up straight, with your feet flat on the floor and your forearms parallel to the keyboard.\r\n"
    "- Place the screen in front of you, at eye level and about 50 centimetres away.\r\n"
    "- Keep your eyes on the screen and do not look at the keyboard: your fingers will learn the way.\r\n"
    "- Start with your fingers resting on the home row (ASDF and JKL;) and return to it after each "
    "keystroke.\r\n"
    "- Strike each key with the finger that belongs to it, with light and crisp taps.\r\n"
    "- Aim first for accuracy and a steady rhythm; speed will come with practice.\r\n"
    "- If you make a mistake, do not stop: keep typing without losing the rhythm.\r\n"
    "- Practise a little every day and rest for a few minutes every half hour, moving your hands, neck and "
    "shoulders.";

// One row of the text table. It pairs the enum value it is meant for with its two language
// versions. The rows are read at compile time by entriesFollowEnumOrder and by the builder of
// kTable, and they hold only pointers to string literals, so no copy of any text is made here.
struct Entry {
    // The Txt value this row serves. Cast to size_t, it must equal the row's position in kEntries.
    // For example, the first row (LanguageName) must have value 0 and the next one value 1. Each
    // lookup turns the enum straight into an index, so a row in the wrong place would hand out
    // another entry's text. The order check below rejects that case at compile time.
    Txt id;
    // Spanish text, a string literal with static storage. tableText picks it for every language
    // value except 1, so 0, negative numbers and anything above 1 all fall back to Spanish.
    const char* es;
    // English text, picked by tableText only when the language argument is exactly 1. Some rows
    // carry the same string in both columns, and for those rows the language choice changes
    // nothing.
    const char* en;
};

// Every entry names its id so that the order of this list is checked against the enum below.
constexpr Entry kEntries[] = {
    // Language name
    {Txt::LanguageName, "Español", "English"},
    // On-screen keyboard key captions: shifted symbol, CR, unshifted symbol (Spanish: then the AltGr one)
    {Txt::KeyCaptionOrdinals, "ª\rº  \\", "~\r`"},
    {Txt::KeyCaption1, "!\r1  |", "!\r1"},
    {Txt::KeyCaption2, "\"\r2 @", "@\r2"},
    {Txt::KeyCaption3, "·\r3  #", "#\r3"},
    {Txt::KeyCaption4, "$\r4  ~", "$\r4"},
    {Txt::KeyCaption5, "%\r5  €", "%\r5"},
    {Txt::KeyCaption6, "&&\r6  ¬", "^\r6"},
    {Txt::KeyCaption7, "/\r7", "&&\r7"},
    {Txt::KeyCaption8, "(\r8", "*\r8"},
    {Txt::KeyCaption9, ")\r9", "(\r9"},
    {Txt::KeyCaption0, "=\r0", ")\r0"},
    {Txt::KeyCaptionRightOfZero, "?\r'", "_\r-"},
    {Txt::KeyCaptionLeftOfBackspace, "¿\r¡", "+\r="},
    {Txt::KeyCaptionBackspace, "Borrar", "Backspace"},
    {Txt::KeyCaptionGraveBracket, "^\r`  [", "{\r["},
    {Txt::KeyCaptionPlusBracket, "*\r+  ]", "}\r]"},
    {Txt::KeyCaptionCapsLock, "Bloq\rMayús", "Caps\rLock"},
    {Txt::KeyCaptionEnie, "Ñ", ":\r;"},
    {Txt::KeyCaptionAcuteBrace, "¨\r´   {", "\"\r'"},
    {Txt::KeyCaptionCedillaBrace, "Ç\r    }", "Enter"},
    {Txt::KeyCaptionLessGreater, ">\r<", " "},
    {Txt::KeyCaptionComma, ";\r,", "<\r,"},
    {Txt::KeyCaptionPeriod, ":\r.", ">\r."},
    {Txt::KeyCaptionHyphen, "_\r-", "?\r/"},
    {Txt::KeyCaptionLeftShift, "May", "Shift"},
    {Txt::KeyCaptionRightShift, "May", "Shift"},
    {Txt::KeyCaptionSpace, "Espacio", "Space"},
    {Txt::KeyCaptionEnter, "Intro", "|\r\\"},
    {Txt::KeyboardTitle, "Teclado", "Keyboard"},
    // Main window: each menu as a menu-bar item and as the title-bar label that pops it up
    {Txt::MenuSession, "Sesión", "Session"},
    {Txt::MenuSessionPopup, "Sesión", "Session"},
    {Txt::MenuLessons, "Lecciones", "Lessons"},
    {Txt::MenuLessonsPopup, "Lecciones", "Lessons"},
    {Txt::MenuExams, "Exámenes", "Exams"},
    {Txt::MenuExamsPopup, "Exámenes", "Exams"},
    {Txt::MenuGames, "Juegos", "Games"},
    {Txt::MenuGamesPopup, "Juegos", "Games"},
    {Txt::MenuOptions, "Opciones", "Options"},
    {Txt::MenuOptionsPopup, "Opciones", "Options"},
    {Txt::MenuHelp, "Ayuda", "Help"},
    {Txt::MenuHelpPopup, "Ayuda", "Help"},
    {Txt::MenuPause, "Pausa", "Pause"},
    {Txt::MenuPausePopup, "Pausa", "Pause"},
    // Main window: session menu, title-area user labels and user messages
    {Txt::LabelSignUp, "Registrarse", "Sing Up"},
    {Txt::LabelLogIn, "Iniciar sesión", "Log In"},
    {Txt::MenuLogIn, "Iniciar sesión", "Log In"},
    {Txt::LogOut, "Cerrar sesión", "Log Out"},
    {Txt::MenuSignUpNewUser, "Registrar nuevo usuario...", "Sing Up new user..."},
    {Txt::MsgTheUser, "El usuario ", "User "},
    {Txt::LabelUser, "Usuario: ", "User: "},
    {Txt::LabelGrade, "Nota: ", "Points: "},
    {Txt::MsgUserDeletedSuffix, " ha sido eliminado", " has been deleted"},
    {Txt::MenuViewLessonReports, "&Ver \"Informes de las lecciones realizadas\"",
     "&See \"Report completed lessons\""},
    {Txt::MenuDeleteUser, "Dar de baja este usuario...", "Delete this user ..."},
    {Txt::MenuSaveUserProgress, "&Guardar avance de este usuario", "&Save user progress"},
    {Txt::MenuExit, "&Salir", "&Exit"},
    // Main window: lessons menu
    {Txt::MenuChangeCourseLessons, "&Cambiar las lecciones del curso por ...",
     "Change course lessons by ..."},
    {Txt::MenuLessonSetMethod1, "Lecciones del curso para el teclado normal (1º método)",
     "Course Lessons for Normal Keyboard (1st Method)"},
    {Txt::MenuLessonSetNumeric, "Lecciones del curso para el teclado numérico",
     "Course Lessons for Numeric Keyboard"},
    {Txt::MenuLessonSetMethod2, "Lecciones del curso para el teclado normal (2º método)",
     "Course Lessons for Normal Keyboard (2nd Method)"},
    {Txt::MenuLessonSetMethod3, "Lecciones del curso para el teclado normal (3º método)",
     "Course Lessons for Normal Keyboard (3rd Method)"},
    {Txt::MenuLessonSetSpeed, "Textos para practicar la velocidad y la precisión en la escritura",
     "Texts for practicing Speed and precision typing"},
    {Txt::MenuExternalLessons, "Lecciones Externas", "External Lessons"},
    {Txt::MenuOpenDocumentAsLesson, "&Abrir Documento con su propia Lección...",
     "&Open Document with your own Lesson ..."},
    {Txt::MenuDownloadExtraLessons, "Descargar Lecciones E&xtras desde la WEB...",
     "Download Extra Lessons from WEB ..."},
    {Txt::MenuSpecialSymbols, "Aprender a usar los Símbolos Especiales", "Learn to use Special Symbols."},
    {Txt::LessonNumberPrefix, "Lección nº ", "Lesson nº "},
    // Main window: lessons menu header of each lesson set (the Spanish method 2 and 3 headers lack the
    // closing bracket)
    {Txt::LessonHeaderMethod1, "            [ Teclado normal. (1º Método) ]",
     "            [ Normal keyboard. (1st Method) ]"},
    {Txt::LessonHeaderMethod2, "            [ Teclado normal. (2º Método) ",
     "            [ Normal keyboard. (2ndt Method) ]"},
    {Txt::LessonHeaderMethod3, "            [ Teclado normal. (3º Método) ",
     "            [ Normal keyboard. (3rd Method) ]"},
    {Txt::LessonHeaderNumeric, "                  [ Teclado numérico ]",
     "                  [ Numeric keyboard ]"},
    {Txt::LessonHeaderSpeed, "     [ Textos para practicar la velocidad y la precisión ]",
     "     [ Texts for practicing speed and accuracy ]"},
    // Main window: exams and games menus
    {Txt::MenuExternalExams, "Examen de Lecciones externas", "Examination of External Lessons"},
    {Txt::MenuOpenDocumentAsExam, "&Abrir Documento con su propio examen...",
     "&Open Document with your own exam ..."},
    {Txt::MenuGenerateExam, "Generar un examen con las letras...", "Generate an exam with letters ..."},
    {Txt::MenuTimedTest, "Realizar un examen &cronometrado...", "Take a timed &test ..."},
    {Txt::MenuGameLetterRain, "Lluvia de letras", "Rain of letters"},
    {Txt::MenuGameSailingLetter, "Letra navegante", "Sailing letter"},
    {Txt::MenuGameSlipperyLetter, "Letra escurridiza", "Slippery letter"},
    // Main window: options menu
    {Txt::MenuFont, "Tipo de &letra...", "Font..."},
    {Txt::MenuKeySounds, "Con s&onidos de teclas", "With keystrokes sounds"},
    {Txt::MenuErrorSounds, "Con s&onidos de errores", "With error sounds"},
    {Txt::MenuErrorSoundsAccelOnE, "Con sonidos de &errores", "With error sounds"},
    {Txt::MenuSpeakNextLetter, "Con lectura de la letra que se debe pulsar", "Speak letter to be pressed"},
    {Txt::MenuDownloadVoicePlugin, "Descargar Plugin Sintetizador de Voz",
     "Download Voice Synthesizer Plugin"},
    {Txt::MenuMatchCase, "&Diferenciar Mayúsculas de minúsculas", "&Match Case"},
    {Txt::MenuViewHands, "Ver &manos", "View &hands"},
    {Txt::MenuViewKeyboard, "Ver &teclado", "View keyboard"},
    {Txt::MenuCorkBoard, "Menú en pizarra de corcho", "Menu on cork board"},
    {Txt::MenuFingerColours, "Di&ferenciar teclas de cada dedo con colores",
     "Differentiate keys from each finger with colors"},
    {Txt::MenuViewNextLine, "Ver línea &siguiente", "View next line"},
    {Txt::MenuNoBreakWords, "No &romper palabras", "No &break words"},
    {Txt::MenuViewRealTimeResults, "&Ver resultados en tiempo real", "&View real-time results"},
    {Txt::MenuAllowBackspaceInExams, "Permitir &uso de la tecla \"RETROCESO\" en los Exámenes",
     "Allow use of \"BACKSPACE\" key in exams"},
    {Txt::MenuUseEnterKey, "Utilizar la tecla \"Intro\" (\"Enter\")", "Use \"Enter\" key"},
    {Txt::MenuWindowTransparency, "Trans&parencia de las ventanas...", "Transparency of windows ..."},
    {Txt::MenuUseClassicVersion, "Utilizar la versión Classic...", "Use the Classic version ..."},
    {Txt::MenuUseCoreVersion, "Utilizar la versión Core...", "Use the Core version ..."},
    {Txt::MenuUseChildrenVersion, "Utilizar la versión Infantil...", "Use the Children version ..."},
    // Main window: help menu
    {Txt::MenuPosturalAdvice, "Consejos posturales...", "Postural advice ..."},
    {Txt::MenuGeneralTips, "Consejos generales / Explicaciones de cada lección",
     "General Tips / Explanations for each Lesson"},
    {Txt::MenuCheckUpdates, "Comprobar actualizaci&ones...", "Check for updates ..."},
    {Txt::MenuVisitOfficialSite, "Visitar el sitio Web oficial  de Teclora...",
     "Visit official Teclora website ..."},
    {Txt::MenuVisitTypingSite, "Visitar el sitio Web de la mecanografía...", "Visit typing website ..."},
    {Txt::MenuAbout, "Acerca de Teclora...", "About Teclora ..."},
    {Txt::MenuSchools, "Centros Educativos...", "Schools..."},
    {Txt::MenuIsTypingImportant, "¿Es importante esto de la mecanografía?...", "Is typing important? ..."},
    {Txt::MenuTypingInSchools, "¿Qué pasa con la mecanografía en las escuelas?...",
     "What about typing in schools? ..."},
    {Txt::MenuLicense, "Licencia de uso...", "License..."},
    // Main window: panels, hints and labels
    {Txt::MenuCourseLanguage, "Idioma del Curso", "Course Language"},
    {Txt::HandsTitle, "Manos", "Hands"},
    {Txt::PanelWritingArea, "Zona de escritura", "Writing area"},
    {Txt::PanelResults, "Panel de resultados", "Results panel"},
    {Txt::PanelLessonExplanations, "Explicaciones de las lecciones", "Lessons Explanations"},
    {Txt::HintShowPetOnly, "Pulse para ver solo mascota", "Click to see only pet"},
    {Txt::HintShowAllInformation, "Pulse para ver toda la información", "Click to see all information"},
    {Txt::HintShowScoreByObjective, "Pulse para ver notas según objetivo",
     "Click to see score according to objective"},
    {Txt::LabelSelectFile, "Seleccionar archivo", "Select File"},
    {Txt::MenuLimitWorkLines, "Limitar el número de líneas de trabajo...",
     "Limit number of lines of work..."},
    {Txt::MenuExamineActiveLessons, "Examinarse del conjunto de lecciones activas",
     "Examine set of active lessons"},
    {Txt::LabelBackspaceAllowedYes, "Retroceso permitido: SI", "Backspace allowed: YES"},
    {Txt::LabelBackspaceAllowedNo, "Retroceso permitido: NO", "Backspace allowed: NO"},
    {Txt::SpeedSetSuffix, "Velocidad", "Speed"},
    {Txt::LabelWindowDeactivated, "ATENCIÓN: VENTANA DESACTIVADA, PULSE PARA REACTIVAR",
     "ATTENTION: WINDOW OFF, PRESS TO REACTIVATE"},
    {Txt::SpecialSymbolsTitle, "Símbolos Especiales", "Special Symbols"},
    {Txt::LabelUsersOnline, "Usuarios online: ", "Users online: "},
    {Txt::GeneralRules, kGeneralRulesEs, kGeneralRulesEn},
    // Main window: simplified (cork-board) panel menu
    {Txt::PanelMenuTitle, "Menú Principal", "Main menu"},
    {Txt::PanelMenuBackToCourse, "Volver al curso", "Back to course"},
    {Txt::PanelMenuSession, "Sesión", "Session"},
    {Txt::PanelMenuLogIn, "Iniciar sesión (usuario existente)", "Log in (existing user)"},
    {Txt::PanelMenuLogOut, "Cerrar sesión actual", "Close current session"},
    {Txt::PanelMenuSaveWork, "Guardar trabajo realizado", "Save work done"},
    {Txt::PanelMenuCourseReport, "Informe de resultados del curso...", "Report course results..."},
    {Txt::PanelMenuUsers, "Usuarios", "Users"},
    {Txt::PanelMenuAddUser, "Añadir nuevo usuario...", "Add new user..."},
    {Txt::PanelMenuUnsubscribeUser, "Dar de baja este usuario...", "Unsubscribe this user..."},
    {Txt::PanelMenuExitProgram, "Salir del programa", "Program exit"},
    {Txt::PanelMenuPracticeWriting, "Practicar escritura", "Practice writing"},
    {Txt::PanelMenuPracticeWithFile, "Practicar con un archivo...", "Practice with a file..."},
    {Txt::PanelMenuLessonGenerator, "Generador de lecciones...", "Lesson generator..."},
    {Txt::PanelMenuTypingGames, "Juegos de mecanografía", "Typing games"},
    {Txt::PanelMenuLetterRainGame, "Juego lluvia de letras...", "Rain of letters game..."},
    {Txt::PanelMenuSailingLetterGame, "Juego de la letra navegante...", "Sailing letter game..."},
    {Txt::PanelMenuSlipperyLetterGame, "Juego de la letra escurridiza...", "Slippery letter game..."},
    {Txt::PanelMenuPastimes, "Pasatiempos", "Hobbies"},
    {Txt::PanelMenuMindReader, "Te adivino el pensamiento...", "I guess what you think..."},
    {Txt::PanelMenuMinesweeper, "Buscaminas...", "Mine digger..."},
    {Txt::PanelMenuTetris, "Tetris...", "Tetris..."},
    {Txt::PanelMenuMessageInDrawing, "Mensaje en un dibujo...", "Message in a drawing..."},
    {Txt::PanelMenuFileInDrawing, "Archivo en un dibujo...", "File in a drawing..."},
    {Txt::PanelMenuMemoryGame, "¿Qué tal estás de memoria...?", "How are you from memory ...?"},
    {Txt::PanelMenuSnake, "La serpiente...", "The snake..."},
    {Txt::PanelMenuThemes, "Temas", "Lessons"},
    {Txt::PanelMenuOptions, "Opciones", "Options"},
    {Txt::PanelMenuSounds, "Con sonidos", "With sounds"},
    {Txt::PanelMenuFont, "Tipo de letra...", "Font..."},
    {Txt::PanelMenuSeeHands, "Ver manos", "See hands"},
    {Txt::PanelMenuSeeKeyboard, "Ver teclado", "See keyboard"},
    {Txt::PanelMenuMatchCase, "Distinguir May/Min", "Disting. Up/Low Case"},
    {Txt::PanelMenuInterruptOnErrors, "Interrumpir en los errores", "Interrupt with errors"},
    {Txt::PanelMenuAllowErrorErasure, "Permitir borrado errores", "Allow error erasure"},
    {Txt::PanelMenuUseEnterKey, "Usar tecla \"Enter\"", "Use \"Enter\" key"},
    {Txt::PanelMenuLineCount, "Modificar nº líneas tema", "Modify number of lines"},
    // Statistics labels
    {Txt::StatWordCount, "Nº de palabras: ", "Number of words: "},
    {Txt::StatLineCount, "Nº de líneas: ", "Number of lines: "},
    {Txt::StatWordsPerMinute, "Palabras/min: ", "Words/min: "},
    {Txt::StatKeystrokesPerMinute, "Pulsaciones/min: ", "Pulses/min: "},
    {Txt::StatTime, "Tiempo: ", "Time: "},
    {Txt::StatErrors, "Nº de errores: ", "Errors number: "},
    {Txt::StatHits, "Nº de aciertos: ", "Hits number: "},
    {Txt::StatLine, "Línea: ", "Line: "},
    {Txt::StatLessonNumber, "Lección nº: ", "Lesson number: "},
    {Txt::StatExamNumber, "Examen nº: ", "Exam number: "},
    // Grade objectives: score against a target speed in keystrokes per minute
    {Txt::ObjectiveScore100, "Nota (1 a 10) para un mínimo de 100 pulsaciones por minuto: ",
     "Score (1 to 10) for a minimum of 100 beats per minute: "},
    {Txt::ObjectiveScore150, "Nota (1 a 10) para un mínimo de 150 pulsaciones por minuto: ",
     "Score (1 to 10) for a minimum of 150 beats per minute: "},
    {Txt::ObjectiveScore200, "Nota (1 a 10) para un mínimo de 200 pulsaciones por minuto: ",
     "Score (1 to 10) for a minimum of 200 beats per minute: "},
    {Txt::ObjectiveScore250, "Nota (1 a 10) para un mínimo de 250 pulsaciones por minuto: ",
     "Score (1 to 10) for a minimum of 250 beats per minute: "},
    {Txt::ObjectiveScore300, "Nota (1 a 10) para un mínimo de 300 pulsaciones por minuto: ",
     "Score (1 to 10) for a minimum of 300 beats per minute: "},
    {Txt::ObjectiveShort100, "Nota +100 p.p.m: ", "Score +100 b.p.m: "},
    {Txt::ObjectiveShort150, "Nota +150 p.p.m: ", "Score +150 b.p.m: "},
    {Txt::ObjectiveShort200, "Nota +200 p.p.m: ", "Score +200 b.p.m: "},
    {Txt::ObjectiveShort250, "Nota +250 p.p.m: ", "Score +250 b.p.m: "},
    {Txt::ObjectiveShort300, "Nota +300 p.p.m: ", "Score +300 b.p.m: "},
    // Messages of the typing course
    {Txt::MsgDoingGeneratedExam, "\rEstá realizando el examen generado con las letras: ",
     "\rYou are doing the test generated with letters: "},
    {Txt::MsgWorkingWithFile, "\rEstá trabajando con el archivo: ", "\rYou are working with file: "},
    {Txt::MsgDoingFileTestExam,
     "\rEstá realizando una prueba de examen con el archivo: ", "\rYou are doing a test exam with file: "},
    {Txt::MsgTakingExamNumber, "\rEstá realizando el examen nº ", "\rYou are taking exam number "},
    {Txt::MsgDoingLessonExam, "\rEstá realizando el examen de la lección nº ",
     "\rYou are doing the lesson exam number "},
    {Txt::MenuLessonExamNumber, "Examen de la lección nº ", "Lesson exam number "},
    {Txt::MenuViewPrintExamNumber, "Ver/Imprimir examen nº ", "View/Print exam number "},
    {Txt::MenuTakeExamNumber, "Realizar examen nº ", "Take exam number "},
    {Txt::TitleGeneratedExam, "Examen generado", "Generated Exam"},
    {Txt::MsgExamTargetGrade, "Debe procurar que la nota final de los exámenes sea superior a 75 puntos.",
     "You must ensure that the final mark of the exams is greater than 75 points."},
    {Txt::MsgExamNoInterruptions,
     "Durante la realización de los exámenes, no se producirán interrupciones de la escritura al cometer "
     "errores",
     "During the tests, there will be no interruption of writing when making mistakes"},
    {Txt::MsgCannotChangeAfterExamStart,
     "Lo sentimos: Esta opción no es modificable después de empezar el Examen",
     "Sorry: This option can not be changed after starting the Exam"},
    {Txt::MsgCannotChangeAfterTypingStart,
     "Lo sentimos: Esta opción no es modificable después de haber empezado a escribir una lección o un "
     "examen.",
     "Sorry: This option can not be changed after you have started writing a lesson or an exam."},
    {Txt::MsgFinished, "Ha finalizado.", "You have finished."},
    {Txt::MsgProgramPaused, "Programa en PAUSA. Pulse \"Aceptar\" para continuar",
     "Program stopped. Click \"OK\" to continue"},
    {Txt::MsgYouPressedPrefix, "Error: Ha pulsado \"", "Error: You have pressed \""},
    {Txt::MsgPressPrefix, " Pulse \"", " Press \""},
    {Txt::MsgDataSavedFor, "Se han guardado los datos de: ", "We have saved data: "},
    {Txt::MsgRegisteredAndLoggedInSuffix, " ha sido registrado y acaba de Iniciar Sesión",
     " has been registered and is now logged in"},
    {Txt::MsgLoggedInSuffix, " acaba de Iniciar Sesión", " just logged in"},
    {Txt::MsgCannotSaveExamProgress,
     "No se puede guardar el avance de los exámenes ni de la Lección \"Símbolos Especiales\".",
     "You can not save the progress for exams or \"Special Symbols\" lesson."},
    {Txt::MsgNoSavedReports, "No tiene ningún \"Informe de lecciones realizadas\" guardado",
     "You do not have any \"Saved Lessons Report\""},
    {Txt::MsgInvalidPassword, "Contraseña no válida", "Invalid password"},
    {Txt::AskSaveUnsavedWork, "No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?",
     "You have not saved your work. Do you want to save it now?"},
    {Txt::PromptReportLessonNumber,
     "Escriba el nº de la lección que desea ver:", "Type the number of the lesson you want to see:"},
    {Txt::TitleUnsubscribeUser, "Dar de baja este usuario", "Unsubscribe this user"},
    {Txt::PromptPasswordToUnsubscribe,
     "Escriba la contraseña para confirmar su baja:", "Enter password to confirm deletion:"},
    {Txt::MsgCannotChangeLanguageAfterSignUp,
     "No se puede modificar el Idioma después de Registrarse en el curso",
     "You can not change Language after Sign Up"},
    {Txt::MsgFilePrefix, "El archivo \"", "File \""},
    {Txt::MsgFileMissingSuffix, "\" no existe", "\" does not exist"},
    {Txt::MsgDropSingleDocument, "Arrastre un solo documento al mismo tiempo",
     "Drag a single document at the same time"},
    {Txt::MsgDocumentTypePrefix, "Tipo de documento \"", "Document type \""},
    {Txt::MsgNotSupportedSuffix, "\" no soportado", "\" not supported"},
    {Txt::MsgDocumentLoadFailed, "No se ha podido cargar el documento", "Failed to load document"},
    {Txt::MsgFileHasNoText, "El archivo no contiene ningún texto para escribir",
     "The file has no text to type"},
    {Txt::FilterTextFile, "Archivo de texto|*.txt", "Text file|*.txt"},
    {Txt::FilterPlainTextFile, "Archivos de texto sin formato (*.txt)|*.txt",
     "Plain text files (*.txt)|*.txt"},
    {Txt::AboutDescription,
     "Curso de mecanografía para aprender en casa, para niños y para centros educativos.",
     "Typing course for learners at home, children and schools."},
    {Txt::PrintToPdfTitle, "Imprimir en un archivo PDF", "Print to a PDF file"},
    {Txt::FilterPdf, "Documento PDF (*.pdf)|*.pdf", "PDF document (*.pdf)|*.pdf"},
    {Txt::MessageOkCaption, "Aceptar", "OK"},
    {Txt::AskExamWithDocument,
     "¿Desea realizar un examen con este documento?\r\n\r\nSI = Hacer examen con el documento.\r\nNO = "
     "Practicar con el documento como lección.\r\nCancelar = Arrancar normalmente sin cargar el documento.",
     "Do you want to take a test with this document?\r\n\r\nYES= Examine with document\r\nNO= Practice with "
     "document as a lesson.\r\nCancel= Boot normally without loading the document"},
    {Txt::MsgScreenResolutionTooLow, "La resolución de la pantalla es demasiado baja.",
     "Screen resolution is too low."},
    {Txt::MsgRecommendedResolution, "Se recomienda un resolución mínima de 1024x768",
     "A minimum resolution of 1024x768 is recommended"},
    {Txt::MsgClosingApp, "Cerrando App. ESPERE un momento por favor...",
     "Closing App. WAIT a moment please..."},
    {Txt::PromptWorkLines,
     "Escriba el número de líneas de trabajo,\r\no bien un rango de líneas (ejemplo 5-14):",
     "Enter the number of lines in the document.\r\nor a range of lines (example 5-14):"},
    // File-dialog filters
    {Txt::FilterPlainText, "Archivos de texto sin formato (*.txt)|*.txt", "Plain text files (*.txt)|*.txt"},
    {Txt::FilterAllTextAndLessons,
     "Todos los archivos (*.*)|*.*|Archivos de texto sin formato (*.txt)|*.txt|Lecciones externas "
     "(*.lec)|*.lec",
     "All files (*.*)|*.*|Plain text files (*.txt)|*.txt|External lessons (*.lec)|*.lec"},
    {Txt::FilterAllTextDocumentsAndLessons,
     "Todos los archivos (*.*)|*.*|Archivos de texto sin formato (*.txt)|*.txt|Documentos de Word (*.doc; "
     "*.docx; *.docm; *.dot; *.dotx; *.dotm; *.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt)|*.doc; "
     "*.docx; *.docm; *.dot; *.dotx; *.dotm; *.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt|Lecciones "
     "externas (*.lec)|*.lec",
     "All files (*.*)|*.*|Plain text files (*.txt)|*.txt|Word documents(*.doc; *.docx; *.docm; *.dot; "
     "*.dotx; *.dotm; *.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt)|*.doc; *.docx; *.docm; *.dot; "
     "*.dotx; *.dotm; *.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt|External lessons (*.lec)|*.lec"},
    // Message-box titles, by kind
    {Txt::TitleWarning, "Aviso", "Warning"},
    {Txt::TitleError, "Error", "Error"},
    {Txt::TitleInformation, "Información", "Information"},
    {Txt::TitleConfirmation, "Confirmación", "Confirmation"},
    // Users dialog
    {Txt::UsersTitle, "Curso de Mecanografía", "Typing Course"},
    {Txt::UsersPromptLogIn,
     "Elija un nombre de la lista y escriba la clave:", "Choose a name from list and type password:"},
    {Txt::UsersPromptRegister, "Escriba el nombre y la clave del nuevo usuario que desea registrar:",
     "Enter the name and password for new user you want to register:"},
    {Txt::ButtonAccept, "Aceptar", "Accept"},
    {Txt::ButtonCancel, "Cancelar", "Cancel"},
    {Txt::UsersName, "Nombre:", "Name:"},
    {Txt::UsersPassword, "Clave:", "Password:"},
    // Lesson results window and HTML report
    {Txt::ResultsTitle, "Resultados de la lección", "Lesson Results"},
    {Txt::ResultsSubtitle, "Resultados de la lección de mecanografía", "Results of typing lesson"},
    {Txt::ResultsSaveHint, "Si desea guardar estos resultados en un archivo pulse --->",
     "If you want to save these results to a file click --->"},
    {Txt::ButtonSave, "&Guardar", "&Save"},
    {Txt::ButtonClose, "Cerrar", "Close"},
    {Txt::ResultsFor, "Resultados para: ", "Results for: "},
    {Txt::ResultsProgramSuffix, " del CursoTeclora", " (CursoTeclora)"},
    {Txt::ResultsDoneOn, "Realizado el ", "Done the day "},
    {Txt::ResultsErrorsByLetter, "Nº de errores cometidos por letras: ", "Errors number made by letters: "},
    {Txt::ResultsNoErrors, "NINGUNO. NO HA COMETIDO ERRORES", "ANY. Has not made mistakes"},
    {Txt::ResultsEnterKeyOn, "Tecla \"Intro\" Activada", "\"Enter\" key Activated"},
    {Txt::ResultsEnterKeyOff, "Tecla \"Intro\" NO Activada", "\"Enter\" key NO Activated"},
    {Txt::ResultsVerdictPoor, "Estos resultados no son buenos, deberías mejorarlos.",
     "These results are not good, you should improve them."},
    {Txt::ResultsVerdictFair, "Estos resultados son aceptables pero te aconsejo que los intentes mejorar.",
     "These results are acceptable but I suggest you try to improve them."},
    {Txt::ResultsVerdictGood, "Estos resultados son buenos, puedes seguir adelante.",
     "These results are good, you can go ahead."},
    {Txt::ResultsSaveDialogTitle, "Salvar lección", "Save lesson"},
    {Txt::FilterWebPage, "Página web|*.htm", "Web page|*.htm"},
    {Txt::ResultsGeneratingPage, "Generando página WEB con el resultado obtenido...",
     "Generating WEB page with obtained results..."},
    {Txt::ResultsSavedInFile,
     "Resultado de la lección guardado en el archivo: ", "Lessons result saved in file: "},
    // Exam results window
    {Txt::ExamResultsTitle, "Resultados del examen", "Test Results"},
    {Txt::ExamOriginalText, "Texto original", "Original text"},
    {Txt::ExamTypedText, "Texto escrito", "Written text"},
    {Txt::ExamTimed, "Examen CRONOMETRADO:   ", "TIME TEST:   "},
    {Txt::ExamChronometer, "CRONÓMETRO: ", "Chronometer: "},
    {Txt::ExamSaveDialogTitle, "Salvar examen", "Save test"},
    {Txt::ExamSavedInFile, "Resultado del examen guardado en el archivo: ", "Test result saved in file: "},
    // Timed test window
    {Txt::TimedTestTitle, "El Examinador cronometrado de Teclora", "Teclora Timed Examiner"},
    {Txt::TimedTestStart, "Comenzar", "Start"},
    {Txt::TimedTestSelectFile, "Seleccionar archivo para realizar el test",
     "Select file to perform the test"},
    {Txt::TimedTestMessagePanel, "Examinador de mecanografía CRONOMETRADO", "Typing examiner TIMED"},
    {Txt::TimedTestTimeCaption, "Escriba el tiempo para cronometrar", "Enter the time to stopwatch"},
    {Txt::TimedTestTimePrompt, "Escriba nº de minutos o bien \"min:seg\"",
     "Enter number of minutes or \"min:sec\""},
    {Txt::TimedTestBadTime, "El valor que ha escrito no es válido", "Value you typed is not valid"},
    {Txt::TimedTestLongestTime, "El tiempo que ha escrito es demasiado largo. El tiempo máximo es de ",
     "The time you typed is too long. The longest time is "},
    {Txt::TimedTestNoticeStart, "Dispondrá de un total de ", "You will have a total of "},
    {Txt::TimedTestNoticeEnd, "desde el momento en que pulse la primera tecla del texto",
     "from moment you press first key"},
    // Typing games
    {Txt::GameLetterRainCaption, "Lluvia de letras", "Rain of letters"},
    {Txt::GameNavigatingLetterCaption, "El juego de la letra navegante", "The game of navigating letter"},
    {Txt::GameSlipperyLetterCaption, "El juego de la letra escurridiza", "The game of slippery letter"},
    {Txt::GameLetterRainRule, "Debe teclear cada grupo ó palabra  antes de que llegue abajo",
     "You must type each group or word before it arrives down"},
    {Txt::GameNavigatingLetterRule, "Si las letras llegan a la parte izquierda de la ventana habrás perdido",
     "If letters reach the left side of window you will lose"},
    {Txt::GameNegativePoints, "Puntos negativos:", "Bad points:"},
    {Txt::GamePositivePoints, "Puntos positivos:", "Positive points:"},
    {Txt::GameTotal, "Total:", "Total:"},
    {Txt::GameHighestScore, "Puntación máxima alcanzada: ", "Highest score achieved: "},
    {Txt::GameLevels, "Niveles del juego ", "Game Levels"},
    {Txt::GameAllLetters, "Con todas las letras", "With all letters"},
    {Txt::GameLettersLabel, "Letras:", "Letters:"},
    {Txt::GameLetterSet, "asdfghjklñzxcvbnmqwertyuiop", "asdfghjklzxcvbnmqwertyuiop"},
    {Txt::GameLevelRookie, "Novato", "Rookie"},
    {Txt::GameLevelMedium, "Medio", "Medium"},
    {Txt::GameLevelExpert, "Experto", "Expert"},
    {Txt::GameStart, "Comenzar (ENTER)", "Start (ENTER)"},
    {Txt::GameStop, "Terminar partida", "End match"},
    {Txt::GameTooFewLetters, "Mínimo 8 letras distintas, listillo...", "At least 8 different letters ..."},
    {Txt::GameNoLetters,
     "Si no quieres jugar con todas las letras, tendrás que escribir las que quieres usar...",
     "If you do not want to play with all letters, you will have to write the ones that you want to use ..."},
    // Names of special keys in messages and reports
    {Txt::KeyNameSpace, "ESPACIO", "SPACE"},
    {Txt::KeyNameEnter, "INTRO", "ENTER"},
    {Txt::KeyNameBackspace, "RETROCESO", "BACKSPACE"},
    // Theme generator
    {Txt::GeneratorTitle, "Generador de Lecciones", "Lesson Generator"},
    {Txt::GeneratorGenerate, "Generar", "Generate"},
    {Txt::GeneratorLetters,
     "Letras con las que se generará el tema:", "Letters with which lesson will be generated:"},
    {Txt::GeneratorMinLettersPerWord,
     "Número mínimo de letras por palabra:", "Minimum number of letters per word:"},
    {Txt::GeneratorWordsPerLine, "Número de palabras por línea:", "Number of words per line:"},
    {Txt::GeneratorLineCount, "Número de líneas:", "Number of lines:"},
    {Txt::GeneratorConsonantsThenVowels,
     "Consonantes seguidas de vocales:", "Consonants followed by vowels:"},
    {Txt::GeneratorCapitalFirstLetter,
     "Primera letra de cada palabra Mayúscula:", "First letter of each word is Capital:"},
    {Txt::GeneratorInterleaveCase,
     "Intercalar Mayúsculas con minúsculas:", "Interleave Uppercase and lowercase:"},
    {Txt::GeneratorInsertSequence, "Insertar la secuencia de letras...", "Insert sequence of letters ..."},
    {Txt::GeneratorSequencePrompt, "Escriba la secuencia que desea:", "Type the sequence you want:"},
    {Txt::GeneratorSaveOrReturnNote,
     " Ahora puede guardar o volver: Si lo desea puede realizar las modificaciones que estime oportunas "
     "antes de guardar o volver.",
     "You can now save or return: If you wish you can make any changes you deem appropriate before saving or "
     "returning."},
    {Txt::GeneratorSaveToDisk, "Guardar lección en disco:", "Save lesson to disk:"},
    {Txt::GeneratorPractise,
     "Volver al curso y practicar este tema:", "Go back to course and practice this topic:"},
    {Txt::GeneratorTextEmpty, "El texto está vacio", "Text is empty"},
    {Txt::GeneratorNeedVowel,
     "Tendrá que escribir alguna vocal entre las letras con las que se generará la lección.",
     "You will have to write some vowel between letters with which the lesson will be generated."},
    {Txt::GeneratorNeedConsonant,
     "Tendrá que escribir alguna consonante entre las letras con las que se generará la lección.",
     "You will have to write some consonant between letters with which the lesson will be generated."},
    // About window
    {Txt::AboutLine, "", ""},
    // Launcher: title, description and picture hint of each option
    {Txt::LauncherNewTitle, "Aprender con Teclora.Nuevo", "Learn with Teclora.New"},
    {Txt::LauncherNewDescription, "Utilizar la última versión del curso de mecanografía para aprender.",
     "Use the latest version of the typing course to learn."},
    {Txt::LauncherNewHint, "Arrancar la opción Teclora Nuevo", "Start option Teclora New"},
    {Txt::LauncherBasicTitle, "Aprender con Teclora.Basic", "Learn with Teclora.Basic"},
    {Txt::LauncherBasicDescription, "Utilizar la versión Basic.", "Use Basic version."},
    {Txt::LauncherBasicFullScreenDescription, "Utilizar la versión Basic Full Screen.",
     "Use Basic Full Screen version."},
    {Txt::LauncherLiteDescription, "Utilizar la versión Lite.", "Use Lite version."},
    {Txt::LauncherTurboDescription, "Utilizar la versión Turbo.", "Use Turbo version."},
    {Txt::LauncherSubZeroDescription, "Utilizar la versión SubZero.", "Use SubZero version."},
    {Txt::LauncherBasicHint, "Arrancar la opción Teclora Basic", "Start option Teclora Basic"},
    {Txt::LauncherBasicFullScreenHint, "Arrancar la opción Teclora Basic Full Screen",
     "Start option Teclora Basic Full Screen"},
    {Txt::LauncherLiteHint, "Arrancar la opción Teclora Lite", "Start option Teclora Lite"},
    {Txt::LauncherTurboHint, "Arrancar la opción Teclora Turbo", "Start option Teclora Turbo"},
    {Txt::LauncherSubZeroHint, "Arrancar la opción Teclora SubZero", "Start option Teclora SubZero"},
    {Txt::LauncherClassicTitle, "Aprender con Teclora.Classic", "Learn with Teclora.Classic"},
    {Txt::LauncherClassicDescription, "Utilizar la versión clásica del curso de mecanografía para aprender.",
     "Use classic version of the typing course to learn."},
    {Txt::LauncherClassicHint, "Arrancar la opción Teclora Classic", "Start option Teclora Classic"},
    {Txt::LauncherTrainerTitle, "Practicar con Personal Trainer", "Practice with Personal Trainer"},
    {Txt::LauncherTrainerDescription,
     "Utilizar el tutor personal que se adapta  a los errores cometidos por el usuario.",
     "Use the personal tutor that adapts to the mistakes made by the user."},
    {Txt::LauncherTrainerHint, "Arrancar la opción Teclora Personal Trainer",
     "Start option Teclora Personal Trainer"},
    {Txt::LauncherChildrenTitle, "Aprender con Teclora.Infantil", "Learn with Teclora.Children's"},
    {Txt::LauncherChildrenDescription,
     "Utilizar la versión dirigida a preescolares del curso de mecanografía para aprender.",
     "Use the version directed to preschoolers of typing course to learn."},
    {Txt::LauncherChildrenHint, "Arrancar la opción Teclora Infantil", "Start option Teclora Children's"},
    {Txt::LauncherKeyboardTitle, "Aprender con Teclora.Teclado", "Learn with Teclora.Keyboard"},
    {Txt::LauncherKeyboardDescription,
     "Utilizar la versión del curso de mecanografía \"Teclado\" para aprender.",
     "Use the version \"Keyboard\" of typing course to learn."},
    {Txt::LauncherKeyboardHint, "Arrancar la opción Teclora Teclado", "Start option Teclora Keyboard"},
    {Txt::LauncherCoreTitle, "Aprender con Teclora.Core", "Learn with Teclora.Core"},
    {Txt::LauncherCoreDescription, "Utiliza la versión minimalista del curso de mecanografía para aprender.",
     "Use the minimalist version of the typing course to learn."},
    {Txt::LauncherCoreHint, "Arrancar la opción Teclora Core", "Start option Teclora Core"},
    {Txt::LauncherTimedTestTitle, "Examen cronometrado", "Timed test"},
    {Txt::LauncherTimedTestDescription, "Realizar un examen de mecanografía con un tiempo límite",
     "Perform a typing exam with a time limit"},
    {Txt::LauncherTimedTestHint, "Realizar un examen cronometrado", "Take a timed test"},
    {Txt::LauncherGenerateTitle, "Generar examen", "Generate test"},
    {Txt::LauncherGenerateDescription, "Generar un examen con las letras que usted desee practicar",
     "Generate a test with the letters you want to practice"},
    {Txt::LauncherGenerateHint, "Crear su propio examen", "Create Your Own Test"},
    {Txt::LauncherGamesTitle, "Practicar jugando", "Practice playing"},
    {Txt::LauncherGamesDescription, "Practicar jugando", "Practice playing"},
    {Txt::LauncherLetterRainHint, "Juego LLuvia de Letras", "Game Rain of Letters"},
    {Txt::LauncherNavigatingLetterHint, "Juego de la Letra Navegante", "Game Navigator Letter"},
    {Txt::LauncherSlipperyLetterHint, "Juego de la Letra Escurridiza", "Game Slippery Letter"},
    {Txt::LauncherCreateShortcut, "Crear acceso directo a esta opción", "Create shortcut to this option"},
    {Txt::LauncherTypingCourse, "Curso de mecanografía", "Typing course"},
    {Txt::LauncherBoardNew, "Teclora.Nuevo", "Teclora.New"},
    {Txt::LauncherBoardChildren, "Teclora.Infantil", "Teclora.Children's"},
    {Txt::LauncherBoardKeyboard, "Teclora.Teclado", "Teclora.Keyboard"},
    {Txt::LauncherBoardLetterRain, "Lluvia de letras", "Letter rain"},
    {Txt::LauncherBoardNavigatingLetter, "Letra navegante", "Navigating letter"},
    {Txt::LauncherBoardSlipperyLetter, "Letra escurridiza", "Slippery letter"},
    {Txt::GeneratorReplaceQuestion, "Ya existe este archivo. ¿Desea reemplazarlo?",
     "This file already exists. Do you want to replace it?"},
    {Txt::GeneratorSaveFailed,
     "No se ha podido guardar la lección en este archivo:", "The lesson could not be saved to this file:"},
    {Txt::LauncherOptionUnavailable, "(Esta opción todavía no está disponible en esta versión.)",
     "(This option is not available in this version yet.)"},
    {Txt::ProgressButton, "&Progreso...", "&Progress..."},
    {Txt::ProgressTitle, "Progreso en las lecciones", "Progress over the lessons"},
    {Txt::ProgressAxisLesson, "Lección", "Lesson"},
    {Txt::ProgressSeriesGrade, "Nota (sobre 100)", "Grade (out of 100)"},
    {Txt::ProgressSeriesWordsPerMinute, "Palabras por minuto", "Words per minute"},
    {Txt::ProgressSeriesErrorPercent, "% de errores", "% of errors"},
    {Txt::ProgressChartsUnavailable, "No se ha podido cargar el módulo de gráficos del programa",
     "The program's charts module could not be loaded"},
    {Txt::HeatMapTitle, "Errores por tecla", "Errors by key"},
    {Txt::ExportCsvButton, "Exportar &CSV...", "Export &CSV..."},
    {Txt::ExportCsvDialogTitle, "Exportar los resultados como CSV", "Export results as CSV"},
    {Txt::FilterCsv, "Valores separados por comas|*.csv", "Comma-separated values|*.csv"},
    {Txt::CsvSavedInFile, "Resultados exportados en el archivo: ", "Results exported to the file: "},
    {Txt::CsvHeader, "Usuario,Lecciones,Lección,Fecha,Palabras/min,Pulsaciones/min,Errores,% de errores,Nota",
     "User,Lesson set,Lesson,Date,Words/min,Keystrokes/min,Errors,% of errors,Grade"},
    {Txt::SavePointNameInvalid,
     "Ese nombre no se puede usar: no puede contener \"[\", \"]\", \"=\", saltos de línea ni caracteres de "
     "control",
     "That name cannot be used: it cannot contain \"[\", \"]\", \"=\", line breaks or control characters"},
    {Txt::MenuNoCheckSpecialLetters, "No c&hequear la letra \" ñ \" ni las vocales acentuadas",
     "No c&hequear la letra \" ñ \" ni las vocales acentuadas"},
    {Txt::MenuSpanishWithEnglishLessons, "Curso Español con lecciones en Inglés",
     "Curso Español con lecciones en Inglés"},
    {Txt::MenuEnglishWithSpanishLessons, "English course with lessons in Spanish",
     "English course with lessons in Spanish"},
    {Txt::MenuSaveUserAs, "Guardar como otro usuario...", "Save as another user..."},
    {Txt::MenuShortHelp, "Cómo se usa Teclora...", "How to use Teclora..."},
    {Txt::ShortHelpText,
     "Escriba la línea que aparece en la zona de escritura: cada tecla se compara con la letra que toca. "
     "La flecha señala la siguiente letra, y el teclado y las manos de la pantalla muestran la tecla y "
     "el dedo.\r\n\r\nElija las lecciones en el menú Lecciones; al terminar una lección verá sus "
     "resultados y pasará a la siguiente. Los exámenes no se detienen en los errores.\r\n\r\nPara "
     "guardar su progreso, regístrese en el menú Sesión y guarde su trabajo. Pulse Escape para hacer "
     "una pausa.",
     "Type the line shown in the writing area: every key is compared with the letter expected. The "
     "arrow points at the next letter, and the on-screen keyboard and hands show the key and the "
     "finger.\r\n\r\nChoose the lessons in the Lessons menu; when a lesson ends you see its results "
     "and go on to the next one. Exams do not stop at errors.\r\n\r\nTo keep your progress, sign up "
     "in the Session menu and save your work. Press Escape to pause."},
    {Txt::ProgressTabLessons, "Por lecciones", "By lesson"},
    {Txt::HeatMapExplanation,
     "Los errores de las lecciones guardadas y de la posición guardada. Cada error cuenta en todas "
     "las teclas que pide su carácter: la suya, Mayúsculas, AltGr o la tecla del acento.",
     "The errors of the stored lessons and of the saved position. Each error counts on every key its "
     "character needs: its own key, Shift, AltGr or the accent key."},
    {Txt::HeatMapLegend, "Errores en la tecla:", "Errors on the key:"},
    {Txt::HeatMapTotal, "Total de errores: ", "Total errors: "},
    {Txt::HeatMapKeyless, "Sin tecla en este teclado: ", "No key on this keyboard: "},
    {Txt::HeatMapNoErrors, "Todavía no hay errores guardados.", "No errors stored yet."},
    {Txt::HeatMapKeyTip, "Errores en esta tecla: ", "Errors on this key: "},
    {Txt::SavePointReplaceQuestion, "Ya hay una posición guardada con este nombre. ¿Desea reemplazarla?",
     "A position is already saved under this name. Do you want to replace it?"},
    {Txt::KeyboardCoursePositionInvalid,
     "La posición guardada con ese nombre no corresponde a ninguna línea del curso y no se ha cargado",
     "The position saved under that name matches no line of the course and has not been loaded"},
    {Txt::FileReasonDiskFull, "el disco está lleno", "the disk is full"},
    {Txt::FileReasonNoPermission, "no tiene permiso para ello", "permission denied"},
    {Txt::FileReasonReadOnly, "el disco o la carpeta es de solo lectura",
     "the disk or the folder is read-only"},
    {Txt::FileReasonInUse, "otro programa lo está usando", "another program is using it"},
    {Txt::FileReasonNotRegular, "no es un archivo normal, sino una carpeta, una tubería o un dispositivo",
     "it is not a regular file but a folder, a pipe or a device"},
    {Txt::FileReasonTooLarge, "es mayor que cualquier archivo que escriba el programa",
     "it is larger than any file the program writes"},
    {Txt::FileReasonMissing, "el archivo o su carpeta no existe", "the file or its folder does not exist"},
    {Txt::FileReasonSystem, "error del sistema: ", "system error: "},
    {Txt::StoreCannotOpen, "No se ha podido abrir %1: %2.", "Unable to open %1: %2."},
    {Txt::StoreCannotWrite, "No se ha podido escribir en %1: %2.", "Unable to write to %1: %2."},
    {Txt::StoreNotOurs,
     "El archivo de usuarios %1 no se puede leer con la clave de este programa: se cifró con otra clave o no "
     "es un archivo de usuarios. No se ha modificado.",
     "The users file %1 cannot be read with this program's key phrase: it was enciphered with another "
     "phrase or it is not a users file. It has been left as it is."},
    {Txt::StoreDamaged,
     "El archivo de usuarios %1 está dañado: su contenido ya no es el que guardó el programa. No se ha "
     "modificado.",
     "The users file %1 is damaged: its content is no longer what the program saved. It has been left as "
     "it is."},
    {Txt::StoreBackupHint,
     " La última copia buena está en %1: para recuperarla, cierre el programa y copie ese archivo sobre el "
     "de usuarios.",
     " Its last good copy is %1: to bring it back, close the program and copy that file over the users "
     "file."},
    {Txt::SettingsCannotRead, "No se ha podido leer el archivo %1: %2. Se deja de lado y no se modificará.",
     "The file %1 could not be read: %2. It is left aside and will not be changed."},
    {Txt::SettingsCannotSave, "No se ha podido guardar en el archivo %1: %2.",
     "Could not save to the file %1: %2."},
    {Txt::UserNameCannotBeStored,
     "Ese nombre no se puede guardar entero: puede tener hasta %1 caracteres, sin saltos de línea ni "
     "caracteres de control",
     "That name cannot be stored whole: it may have up to %1 characters, without line breaks or control "
     "characters"},
    // Num Lock for the keypad course, and the typing zone's colour in the font dialog
    {Txt::KeypadNumLockHint, "Active «Bloq Num» para usar el teclado numérico",
     "Turn «Num Lock» on to use the numeric keypad"},
    {Txt::FontDialogColour, "&Color del texto...", "Text &color..."},
    // Help menu: the finger-position tips, the licence window and the missing voice library
    {Txt::MenuFingerPosition, "Posición de los dedos...", "Finger position..."},
    {Txt::LicenseMissing,
     "No se encuentra el texto de la licencia (se ha buscado en: %1).\r\n\r\nTeclora es software libre: "
     "puede redistribuirlo y modificarlo según los términos de la Licencia Pública General de GNU, "
     "versión 3 o (a su elección) cualquier versión posterior. Su texto completo está en "
     "https://www.gnu.org/licenses/gpl-3.0.html",
     "The text of the licence cannot be found (looked in: %1).\r\n\r\nTeclora is free software: you can "
     "redistribute it and modify it under the terms of the GNU General Public License, version 3 or (at "
     "your option) any later version. Its full text is at https://www.gnu.org/licenses/gpl-3.0.html"},
    {Txt::VoicePluginMissing,
     "No se encuentra la biblioteca de voz que lee en voz alta la letra que se debe pulsar: el archivo "
     "%1, que va junto al programa, en %2.\r\n\r\nPara recuperarla, vuelva a instalar el paquete teclora "
     "(por ejemplo: sudo apt install --reinstall teclora). La biblioteca necesita además el paquete "
     "libespeak-ng1 (sudo apt install libespeak-ng1).",
     "The voice library that reads aloud the letter to be pressed cannot be found: the file %1, which "
     "goes beside the program, in %2.\r\n\r\nTo restore it, install the teclora package again (for "
     "example: sudo apt install --reinstall teclora). The library also needs the libespeak-ng1 package "
     "(sudo apt install libespeak-ng1)."},
};

// The count check. Together with the order check below, it proves that the rows cover each Txt
// value from 0 to kTextCount - 1 exactly once. Equal sizes plus every id matching its index leave
// no room for a duplicate or a gap. For example, if an enumerator is added without a row,
// kTextCount grows by one while std::size(kEntries) does not, and this assertion stops the build.
static_assert(std::size(kEntries) == static_cast<std::size_t>(kTextCount),
              "every Txt entry needs exactly one line in kEntries");

// Walks the rows at compile time, because it is only evaluated inside the static_assert below, and
// reports whether each row's id equals its index. It stops at the first mismatch. For example,
// swapping two neighbouring rows puts id i + 1 at index i, and the function returns false there.
// It costs nothing at run time.
constexpr bool entriesFollowEnumOrder() {
    // The bound is the row count, which the assertion above already ties to kTextCount, so every
    // id is compared.
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        // Both sides are compared as size_t, so the test is on the enumerator's numeric value and
        // not on its name. A row added in the right place of the enum but the wrong place of the
        // list fails here.
        if (static_cast<std::size_t>(kEntries[i].id) != i) return false;
    }
    // Reached only when every row matched its index; an empty list would also pass, but the count
    // assertion rules that out unless kTextCount is zero.
    return true;
}
// This assertion runs the walk during compilation, so a misordered list never builds. It
// complements the count check: the count check catches missing or extra rows, and this one catches
// rows that are present but out of place.
static_assert(entriesFollowEnumOrder(), "kEntries must list the Txt entries in enum order");

// The raw text table, indexed by Txt value. It is built at compile time by an immediately invoked
// lambda that copies the two pointers of each row and drops the id. The order checks above
// guarantee that position i holds the row of value i, so a lookup can index it directly. Because
// the array is constexpr, it needs no run-time initialisation and can be read at any point, even
// during static initialisation of other files.
constexpr std::array<TextPairUtf8, kTextCount> kTable = [] {
    // Starting from value-initialised pairs means every element is initialised before the loop
    // assigns into it. Constant evaluation requires that, and leaving the braces out could make
    // the lambda unusable in a constexpr initialiser.
    std::array<TextPairUtf8, kTextCount> table{};
    // Copies row i into slot i by position alone. The result is correct only because the
    // static_asserts have proved that position and id agree. The pointers still refer to the
    // original literals, so no text is duplicated.
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {kEntries[i].es, kEntries[i].en};
    return table;
}();

// Returns the converted text table. It is built on the first call and kept for the rest of the
// program in a function-local static, whose initialisation C++ runs exactly once even when several
// threads call it at the same time. Later calls do no conversion work and return the same vector.
// References into it stay valid because the vector is const and never resized. Its rows mirror
// kTable row for row, so the Txt value is still the index.
const std::vector<std::pair<std::string, std::string>>& converted() {
    // The lambda runs once, during the static's initialisation. If it exits with an exception, the
    // language leaves the static uninitialised, and the next call to converted() tries to build it
    // again.
    static const std::vector<std::pair<std::string, std::string>> table = [] {
        // Built in a local and returned, so the static is only ever seen complete, with all
        // kTextCount rows.
        std::vector<std::pair<std::string, std::string>> t;
        // One slot per Txt value is reserved up front. The vector then grows to its final size
        // without reallocating while the rows are added.
        t.reserve(kTable.size());
        // Each row converts its Spanish text first and then its English one, and stores both
        // results as owned std::string objects. The vector's order follows kTable's, so converted
        // row i again belongs to Txt value i. The pointers in kTable are only read here, so the
        // raw literals stay available through textPairUtf8.
        for (const auto& p : kTable) t.emplace_back(utf8ToCp1252(p.es), utf8ToCp1252(p.en));
        return t;
    }();
    // The caller gets a reference and never a copy, so each lookup through tableText costs only an
    // index and a comparison after the first call.
    return table;
}

}  // namespace

// Gives the unconverted pair of literals for one entry straight from the constexpr table, without
// building the converted table. at() checks the index, so a Txt made by casting a number outside 0
// to kTextCount - 1 throws std::out_of_range instead of reading past the array. The returned
// reference refers to kTable itself and stays valid for the whole program.
const TextPairUtf8& textPairUtf8(Txt id) {
    // Converts the enum to its row index. The static_asserts guarantee that this index lands on
    // the row written for this id.
    return kTable.at(static_cast<size_t>(id));
}

// Returns one language's text for an entry, taken from the converted table. The first call to this
// function builds that table for every row. The result is a reference into storage that lives
// until the program ends, so a caller may keep it. For example, tableText(Txt::MenuExit, 1)
// returns the converted "&Exit", while tableText(Txt::MenuExit, 0) returns the converted "&Salir".
const std::string& tableText(Txt id, int language) {
    // The first call here triggers the conversion of the whole table. at() rejects an id outside
    // the table with std::out_of_range, as textPairUtf8 does.
    const auto& pair = converted().at(static_cast<size_t>(id));
    // Only the value 1 selects English (second); every other int falls to Spanish (first). That
    // means an unexpected language value shows Spanish text rather than failing.
    return language == 1 ? pair.second : pair.first;
}

}  // namespace teclora
