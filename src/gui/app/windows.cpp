#include "gui/app/windows.h"

#include "gui/app/course_guide_host.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/window_guides.h"
#include "gui/app/window_services.h"
#include "gui/classic/tform1.h"
#include "gui/content/tf_generar.h"
#include "gui/courses/tf_main_nenux.h"
#include "gui/courses/tf_core.h"
#include "gui/courses/tf_curso_teclado.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/exams/tf_ver_examen.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "gui/users/tf_cargar.h"
#include "gui/users/tf_resultados.h"
#include "gui/users/tf_usuarios.h"

namespace teclora {

Windows::Windows(WindowServices& services, const std::function<void()>& created) : services_(services) {
    const auto step = [&created] {
        if (created) created();
    };
    Language& language = services.context.language;
    services.context.feedback.setPlayer(services.sounds);
    // In the program's creation order (the windows of other parts of the program take their places
    // between these).
    // The main window comes first; it is created hidden and builds its controls on first show.
    guideHost_ = std::make_unique<CourseGuideHost>();
    form1_ = std::make_unique<TForm1>(services, *this);
    teclado_ = std::make_unique<TFTeclado>(language, services.context.cheatMode);
    step();
    manos_ = std::make_unique<TfManos>(language);
    step();
    teclado_->setHost(guideHost_.get());
    manos_->setHost(guideHost_.get());
    teclado_->setPartner(manos_.get());
    manos_->setPartner(teclado_.get());
    guides_ = std::make_unique<WindowGuides>(*teclado_, *manos_);
    form1_->setGuides(guides_.get());
    lanzador_ = std::make_unique<TFLanzador>(services, *this);
    step();
    juegoAgua_ = std::make_unique<TFJuegoAgua>(services);
    step();
    letraEscurridiza_ = std::make_unique<TFLetraEscurridiza>(services);
    step();
    letraNavegante_ = std::make_unique<TFLetraNavegante>(services);
    step();
    usuarios_ = std::make_unique<TFUsuarios>(services);
    step();
    resultados_ = std::make_unique<TFResultados>(services, *this);
    step();
    verExamen_ = std::make_unique<TFVerExamen>(services);
    step();
    resultadosExamen_ = std::make_unique<TFResultadosExamen>(services, *this);
    step();
    generandoHTML_ = std::make_unique<TFGenerandoHTML>(language);
    step();
    generar_ = std::make_unique<TFGenerar>(services);
    step();
    acercaAzul_ = std::make_unique<TFAcercaAzul>(language);
    step();
    rapitest_ = std::make_unique<TFRapitest>(services, *this);
    step();
    cargar_ = std::make_unique<TFCargar>(services);
    step();

    language.registerWindow(LanguageWindow::TFTeclado, [this] { teclado_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TfManos, [this] { manos_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFResultadosExamen,
                            [this] { resultadosExamen_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFJuegoAgua, [this] { juegoAgua_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFLetraNavegante, [this] { letraNavegante_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFLetraEscurridiza,
                            [this] { letraEscurridiza_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFAcercaAzul, [this] { acercaAzul_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFGenerar, [this] { generar_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFRapitest, [this] { rapitest_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFLanzador, [this] { lanzador_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TForm1, [this] { form1_->ApplyLanguage(); });

    setFrontEnd(LauncherTarget::TimedTest, [this](LauncherOption) { return rapitest_->exec(); });
    setFrontEnd(LauncherTarget::Generator, [this](LauncherOption) { return generar_->exec(); });
    setFrontEnd(LauncherTarget::LetterRain, [this](LauncherOption) { return juegoAgua_->exec(); });
    setFrontEnd(LauncherTarget::NavigatingLetter, [this](LauncherOption) { return letraNavegante_->exec(); });
    setFrontEnd(LauncherTarget::SlipperyLetter, [this](LauncherOption) { return letraEscurridiza_->exec(); });
    setFrontEnd(LauncherTarget::MainWindow, [this](LauncherOption option) {
        form1_->prepare(launcherOption(option).preparation);
        return form1_->run();
    });
    // A generated theme practised as an exam in the classic window.
    generatedExam = [this](const LessonStart& start) { return form1_->runGeneratedExam(start); };
    guideHost_->setCourse(GuideCourseSlot::Classic, form1_.get());
    guideHost_->caseMattersFn = [this] { return form1_->caseMatters(); };
    guideHost_->classicFrameFn = [this]() -> std::optional<QRect> {
        if (!form1_->isVisible()) return std::nullopt;
        return form1_->frameGeometry();
    };
    language.registerWindow(LanguageWindow::TFUsuarios, [this] { usuarios_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFResultados, [this] { resultados_->ApplyLanguage(); });

    // The children's course speaks Spanish only: it needs no language hook.
    mainNenux_ = std::make_unique<TFMainNenux>(services, this);
    mainNenux_->classicTables = [this, &language]() -> const LessonSetTables& {
        // The classic window's current set once it is built; before that, the set it starts with.
        if (form1_->built()) return form1_->content().currentTables();
        return courseMaterial().lessonSet(0, language.value());
    };
    setFrontEnd(LauncherTarget::ChildrenCourse, [this](LauncherOption) { return mainNenux_->exec(); });
    core_ = std::make_unique<TFCore>(services, *this);
    step();
    guideHost_->setCourse(GuideCourseSlot::Core, core_.get());
    // The Core window speaks Spanish in both languages: its menus are rebuilt on every show.
    setFrontEnd(LauncherTarget::CoreWindow, [this](LauncherOption option) {
        core_->prepare(option);
        return core_->exec();
    });
    // The keyboard course types the classic window's current lesson set; its captions are Spanish in
    // both languages, so it has no language hook.
    cursoTeclado_ = std::make_unique<TFCursoTeclado>(
        services, *this, [this]() -> const LessonSetTables& { return form1_->content().currentTables(); });
    cursoTeclado_->setGuides(guides_.get());
    guideHost_->setCourse(GuideCourseSlot::KeyboardCourse, cursoTeclado_.get());
    setFrontEnd(LauncherTarget::KeyboardCourse, [this](LauncherOption) { return cursoTeclado_->exec(); });
}

Windows::~Windows() {
    guideHost_->setCourse(GuideCourseSlot::Core, nullptr);
    form1_->setGuides(nullptr);  // the guides go first
    guideHost_->setCourse(GuideCourseSlot::KeyboardCourse, nullptr);
    teclado_->setHost(nullptr);
    manos_->setHost(nullptr);
    services_.context.feedback.clearPlayer();
    Language& language = services_.context.language;
    for (auto w :
         {LanguageWindow::TFTeclado, LanguageWindow::TfManos, LanguageWindow::TForm1,
          LanguageWindow::TFUsuarios, LanguageWindow::TFResultados, LanguageWindow::TFResultadosExamen,
          LanguageWindow::TFJuegoAgua, LanguageWindow::TFLetraNavegante, LanguageWindow::TFLetraEscurridiza,
          LanguageWindow::TFAcercaAzul, LanguageWindow::TFGenerar, LanguageWindow::TFRapitest,
          LanguageWindow::TFLanzador}) {
        language.unregisterWindow(w);
    }
}

}  // namespace teclora
