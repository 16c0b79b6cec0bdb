#pragma once
// The TextTable: every caption, hint and message that changes with the language, as
// (Spanish, English) pairs. Written here as UTF-8 and converted to CP1252 once, when first read.

#include <string>

namespace teclora {

enum class Txt : int {
    // Language name
    LanguageName,  // "Español" / "English" (the first entry)
    // On-screen keyboard key captions: shifted symbol, CR, unshifted symbol (Spanish: then the AltGr one)
    KeyCaptionOrdinals,  // key left of 1
    KeyCaption1,
    KeyCaption2,
    KeyCaption3,
    KeyCaption4,
    KeyCaption5,
    KeyCaption6,
    KeyCaption7,
    KeyCaption8,
    KeyCaption9,
    KeyCaption0,
    KeyCaptionRightOfZero,
    KeyCaptionLeftOfBackspace,
    KeyCaptionBackspace,
    KeyCaptionGraveBracket,  // key right of P
    KeyCaptionPlusBracket,   // second key right of P
    KeyCaptionCapsLock,
    KeyCaptionEnie,          // key right of L
    KeyCaptionAcuteBrace,    // second key right of L
    KeyCaptionCedillaBrace,  // third key right of L; the wide Enter key in English
    KeyCaptionLessGreater,   // no such key on the English board
    KeyCaptionComma,
    KeyCaptionPeriod,
    KeyCaptionHyphen,
    KeyCaptionLeftShift,
    KeyCaptionRightShift,
    KeyCaptionSpace,
    KeyCaptionEnter,  // the backslash key in English
    KeyboardTitle,
    // Main window: each menu as a menu-bar item and as the title-bar label that pops it up
    MenuSession,
    MenuSessionPopup,
    MenuLessons,
    MenuLessonsPopup,
    MenuExams,
    MenuExamsPopup,
    MenuGames,
    MenuGamesPopup,
    MenuOptions,
    MenuOptionsPopup,
    MenuHelp,
    MenuHelpPopup,
    MenuPause,
    MenuPausePopup,
    // Main window: session menu, title-area user labels and user messages
    LabelSignUp,
    LabelLogIn,
    MenuLogIn,
    LogOut,  // log-in label and menu item while a user is logged in
    MenuSignUpNewUser,
    MsgTheUser,  // opens the registered and deleted messages
    LabelUser,
    LabelGrade,
    MsgUserDeletedSuffix,
    MenuViewLessonReports,
    MenuDeleteUser,
    MenuSaveUserProgress,
    MenuExit,
    // Main window: lessons menu
    MenuChangeCourseLessons,
    MenuLessonSetMethod1,
    MenuLessonSetNumeric,
    MenuLessonSetMethod2,
    MenuLessonSetMethod3,
    MenuLessonSetSpeed,
    MenuExternalLessons,
    MenuOpenDocumentAsLesson,
    MenuDownloadExtraLessons,
    MenuSpecialSymbols,
    LessonNumberPrefix,  // lesson items and the lesson label
    // Main window: lessons menu header of each set (Spanish methods 2 and 3 lack the "]")
    LessonHeaderMethod1,
    LessonHeaderMethod2,
    LessonHeaderMethod3,
    LessonHeaderNumeric,
    LessonHeaderSpeed,
    // Main window: exams and games menus
    MenuExternalExams,
    MenuOpenDocumentAsExam,
    MenuGenerateExam,
    MenuTimedTest,
    MenuGameLetterRain,
    MenuGameSailingLetter,
    MenuGameSlipperyLetter,
    // Main window: options menu
    MenuFont,
    MenuKeySounds,
    MenuErrorSounds,
    MenuErrorSoundsAccelOnE,  // the same item with its accelerator on the first letter of "errores"
    MenuSpeakNextLetter,
    MenuDownloadVoicePlugin,  // replaces the letter-reading item when its plug-in is missing
    MenuMatchCase,
    MenuViewHands,
    MenuViewKeyboard,
    MenuCorkBoard,
    MenuFingerColours,
    MenuViewNextLine,
    MenuNoBreakWords,
    MenuViewRealTimeResults,
    MenuAllowBackspaceInExams,
    MenuUseEnterKey,
    MenuWindowTransparency,
    MenuUseClassicVersion,
    MenuUseCoreVersion,
    MenuUseChildrenVersion,
    // Main window: help menu
    MenuPosturalAdvice,
    MenuGeneralTips,
    MenuCheckUpdates,
    MenuVisitOfficialSite,
    MenuVisitTypingSite,
    MenuAbout,
    MenuSchools,
    MenuIsTypingImportant,
    MenuTypingInSchools,
    MenuLicense,
    // Main window: panels, hints and labels
    MenuCourseLanguage,
    HandsTitle,  // also the title of the hands window
    PanelWritingArea,
    PanelResults,
    PanelLessonExplanations,
    HintShowPetOnly,
    HintShowAllInformation,
    HintShowScoreByObjective,
    LabelSelectFile,
    MenuLimitWorkLines,  // also the caption of its input box
    MenuExamineActiveLessons,
    LabelBackspaceAllowedYes,
    LabelBackspaceAllowedNo,
    SpeedSetSuffix,  // lesson label suffix of the speed texts
    LabelWindowDeactivated,
    SpecialSymbolsTitle,
    LabelUsersOnline,
    GeneralRules,  // the general typing rules shown in the explanation panel
    // Main window: simplified (cork-board) panel menu
    PanelMenuTitle,
    PanelMenuBackToCourse,
    PanelMenuSession,
    PanelMenuLogIn,
    PanelMenuLogOut,
    PanelMenuSaveWork,
    PanelMenuCourseReport,
    PanelMenuUsers,
    PanelMenuAddUser,
    PanelMenuUnsubscribeUser,
    PanelMenuExitProgram,
    PanelMenuPracticeWriting,
    PanelMenuPracticeWithFile,
    PanelMenuLessonGenerator,
    PanelMenuTypingGames,
    PanelMenuLetterRainGame,
    PanelMenuSailingLetterGame,
    PanelMenuSlipperyLetterGame,
    PanelMenuPastimes,
    PanelMenuMindReader,
    PanelMenuMinesweeper,
    PanelMenuTetris,
    PanelMenuMessageInDrawing,
    PanelMenuFileInDrawing,
    PanelMenuMemoryGame,
    PanelMenuSnake,
    PanelMenuThemes,
    PanelMenuOptions,
    PanelMenuSounds,
    PanelMenuFont,
    PanelMenuSeeHands,
    PanelMenuSeeKeyboard,
    PanelMenuMatchCase,
    PanelMenuInterruptOnErrors,
    PanelMenuAllowErrorErasure,
    PanelMenuUseEnterKey,
    PanelMenuLineCount,
    // Statistics labels
    StatWordCount,
    StatLineCount,
    StatWordsPerMinute,
    StatKeystrokesPerMinute,
    StatTime,
    StatErrors,
    StatHits,
    StatLine,
    StatLessonNumber,
    StatExamNumber,
    // Grade objectives: score against a target speed in keystrokes per minute
    ObjectiveScore100,
    ObjectiveScore150,
    ObjectiveScore200,
    ObjectiveScore250,
    ObjectiveScore300,
    ObjectiveShort100,
    ObjectiveShort150,
    ObjectiveShort200,
    ObjectiveShort250,
    ObjectiveShort300,
    // Messages of the typing course
    MsgDoingGeneratedExam,
    MsgWorkingWithFile,
    MsgDoingFileTestExam,
    MsgTakingExamNumber,
    MsgDoingLessonExam,
    MenuLessonExamNumber,
    MenuViewPrintExamNumber,
    MenuTakeExamNumber,
    TitleGeneratedExam,
    MsgExamTargetGrade,
    MsgExamNoInterruptions,
    MsgCannotChangeAfterExamStart,
    MsgCannotChangeAfterTypingStart,
    MsgFinished,
    MsgProgramPaused,
    MsgYouPressedPrefix,
    MsgPressPrefix,
    MsgDataSavedFor,
    MsgRegisteredAndLoggedInSuffix,
    MsgLoggedInSuffix,
    MsgCannotSaveExamProgress,
    MsgNoSavedReports,
    MsgInvalidPassword,
    AskSaveUnsavedWork,
    PromptReportLessonNumber,
    TitleUnsubscribeUser,
    PromptPasswordToUnsubscribe,
    MsgCannotChangeLanguageAfterSignUp,
    MsgFilePrefix,
    MsgFileMissingSuffix,
    MsgDropSingleDocument,
    MsgDocumentTypePrefix,
    MsgNotSupportedSuffix,
    MsgDocumentLoadFailed,
    MsgFileHasNoText,     // a file or document with no line to type
    FilterTextFile,       // the exam view's text save
    FilterPlainTextFile,  // the generator's save
    AboutDescription,     // the About window's text, before the build
    PrintToPdfTitle,      // printing without a printer
    FilterPdf,
    MessageOkCaption,  // the message box's OK picture, as the pause message names it
    AskExamWithDocument,
    MsgScreenResolutionTooLow,
    MsgRecommendedResolution,
    MsgClosingApp,
    PromptWorkLines,
    // File-dialog filters
    FilterPlainText,
    FilterAllTextAndLessons,
    FilterAllTextDocumentsAndLessons,  // used when a word processor is available
    // Message-box titles, by kind
    TitleWarning,
    TitleError,
    TitleInformation,
    TitleConfirmation,  // also the confirmation question
    // Users dialog
    UsersTitle,
    UsersPromptLogIn,
    UsersPromptRegister,
    ButtonAccept,
    ButtonCancel,
    UsersName,
    UsersPassword,
    // Lesson results window and HTML report
    ResultsTitle,
    ResultsSubtitle,
    ResultsSaveHint,
    ButtonSave,
    ButtonClose,
    ResultsFor,
    ResultsProgramSuffix,
    ResultsDoneOn,
    ResultsErrorsByLetter,
    ResultsNoErrors,
    ResultsEnterKeyOn,
    ResultsEnterKeyOff,
    ResultsVerdictPoor,
    ResultsVerdictFair,
    ResultsVerdictGood,
    ResultsSaveDialogTitle,
    FilterWebPage,
    ResultsGeneratingPage,
    ResultsSavedInFile,
    // Exam results window
    ExamResultsTitle,
    ExamOriginalText,
    ExamTypedText,
    ExamTimed,
    ExamChronometer,
    ExamSaveDialogTitle,
    ExamSavedInFile,
    // Timed test window
    TimedTestTitle,
    TimedTestStart,
    TimedTestSelectFile,
    TimedTestMessagePanel,
    TimedTestTimeCaption,
    TimedTestTimePrompt,
    TimedTestBadTime,
    TimedTestLongestTime,
    TimedTestNoticeStart,
    TimedTestNoticeEnd,
    // Typing games
    GameLetterRainCaption,
    GameNavigatingLetterCaption,
    GameSlipperyLetterCaption,
    GameLetterRainRule,
    GameNavigatingLetterRule,
    GameNegativePoints,
    GamePositivePoints,
    GameTotal,
    GameHighestScore,
    GameLevels,
    GameAllLetters,
    GameLettersLabel,
    GameLetterSet,  // the letters played with all letters on
    GameLevelRookie,
    GameLevelMedium,
    GameLevelExpert,
    GameStart,
    GameStop,
    GameTooFewLetters,
    GameNoLetters,
    // Names of special keys in messages and reports
    KeyNameSpace,
    KeyNameEnter,
    KeyNameBackspace,
    // Theme generator
    GeneratorTitle,
    GeneratorGenerate,
    GeneratorLetters,
    GeneratorMinLettersPerWord,
    GeneratorWordsPerLine,
    GeneratorLineCount,
    GeneratorConsonantsThenVowels,
    GeneratorCapitalFirstLetter,
    GeneratorInterleaveCase,
    GeneratorInsertSequence,
    GeneratorSequencePrompt,
    GeneratorSaveOrReturnNote,
    GeneratorSaveToDisk,
    GeneratorPractise,
    GeneratorTextEmpty,
    GeneratorNeedVowel,
    GeneratorNeedConsonant,
    // About window
    AboutLine,  // empty in both languages
    // Launcher: title, description and picture hint of each option
    LauncherNewTitle,
    LauncherNewDescription,
    LauncherNewHint,
    LauncherBasicTitle,
    LauncherBasicDescription,
    LauncherBasicFullScreenDescription,
    LauncherLiteDescription,
    LauncherTurboDescription,
    LauncherSubZeroDescription,
    LauncherBasicHint,
    LauncherBasicFullScreenHint,
    LauncherLiteHint,
    LauncherTurboHint,
    LauncherSubZeroHint,
    LauncherClassicTitle,
    LauncherClassicDescription,
    LauncherClassicHint,
    LauncherTrainerTitle,
    LauncherTrainerDescription,
    LauncherTrainerHint,
    LauncherChildrenTitle,
    LauncherChildrenDescription,
    LauncherChildrenHint,
    LauncherKeyboardTitle,
    LauncherKeyboardDescription,
    LauncherKeyboardHint,
    LauncherCoreTitle,
    LauncherCoreDescription,
    LauncherCoreHint,
    LauncherTimedTestTitle,
    LauncherTimedTestDescription,
    LauncherTimedTestHint,
    LauncherGenerateTitle,
    LauncherGenerateDescription,
    LauncherGenerateHint,
    LauncherGamesTitle,
    LauncherGamesDescription,
    LauncherLetterRainHint,
    LauncherNavigatingLetterHint,
    LauncherSlipperyLetterHint,
    LauncherCreateShortcut,
    LauncherTypingCourse,
    // Launcher board labels whose names change with the language
    LauncherBoardNew,
    LauncherBoardChildren,
    LauncherBoardKeyboard,
    LauncherBoardLetterRain,
    LauncherBoardNavigatingLetter,
    LauncherBoardSlipperyLetter,
    // Theme generator: saving under the forced ".txt" name
    GeneratorReplaceQuestion,  // followed by the file
    GeneratorSaveFailed,       // followed by the file
    LauncherOptionUnavailable,
    // Progress at a glance: the chart, the per-key map and the CSV export of stored results
    ProgressButton,
    ProgressTitle,
    ProgressAxisLesson,
    ProgressSeriesGrade,
    ProgressSeriesWordsPerMinute,
    ProgressSeriesErrorPercent,
    ProgressChartsUnavailable,
    HeatMapTitle,
    ExportCsvButton,
    ExportCsvDialogTitle,
    FilterCsv,
    CsvSavedInFile,
    CsvHeader,
    SavePointNameInvalid,
    MenuNoCheckSpecialLetters,
    MenuSpanishWithEnglishLessons,
    MenuEnglishWithSpanishLessons,
    MenuSaveUserAs,
    MenuShortHelp,
    ShortHelpText,
    // The per-key error map, a page of the progress window
    ProgressTabLessons,
    HeatMapExplanation,
    HeatMapLegend,
    HeatMapTotal,    // followed by the number
    HeatMapKeyless,  // followed by the characters and their errors
    HeatMapNoErrors,
    HeatMapKeyTip,             // followed by the number and the characters
    SavePointReplaceQuestion,  // followed by the name
    KeyboardCoursePositionInvalid,
    // Files that cannot be read or written: "%1" stands for the file, "%2" for the reason
    FileReasonDiskFull,
    FileReasonNoPermission,
    FileReasonReadOnly,
    FileReasonInUse,
    FileReasonNotRegular,
    FileReasonTooLarge,
    FileReasonMissing,
    FileReasonSystem,  // followed by the system's words
    StoreCannotOpen,
    StoreCannotWrite,
    StoreNotOurs,
    StoreDamaged,
    StoreBackupHint,  // "%1": the backup
    SettingsCannotRead,
    SettingsCannotSave,
    UserNameCannotBeStored,  // "%1": the longest name
    // Num Lock for the keypad course, and the typing zone's colour in the font dialog
    KeypadNumLockHint,  // shown by the keyboard guide where the program cannot switch Num Lock on
    FontDialogColour,   // the font dialog's colour button
    // Help menu: the finger-position tips, the licence window and the missing voice library
    MenuFingerPosition,
    LicenseMissing,      // "%1": the places looked in
    VoicePluginMissing,  // "%1": the library's file, "%2": the program's folder
    Count_
};

inline constexpr int kTextCount = static_cast<int>(Txt::Count_);

struct TextPairUtf8 {
    const char* es;
    const char* en;
};

// The entry as written in the source (UTF-8), for tests and tools.
const TextPairUtf8& textPairUtf8(Txt id);

// The entry in CP1252 for language 0 (Spanish) or 1 (English); any other number reads Spanish.
const std::string& tableText(Txt id, int language);

}  // namespace teclora
