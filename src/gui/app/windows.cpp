#include "gui/app/windows.h"

#include "gui/app/tf_acerca_azul.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/window_services.h"
#include "gui/content/tf_generar.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/exams/tf_ver_examen.h"

namespace teclora {

Windows::Windows(WindowServices& services, const std::function<void()>& created) : services_(services) {
    const auto step = [&created] {
        if (created) created();
    };
    Language& language = services.context.language;
    // In the program's creation order (the windows of other parts of the program take their places
    // between these).
    lanzador_ = std::make_unique<TFLanzador>(services, *this);
    step();  // the main window comes first in the program's order, so the launcher takes a step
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

    language.registerWindow(LanguageWindow::TFResultadosExamen,
                            [this] { resultadosExamen_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFAcercaAzul, [this] { acercaAzul_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFGenerar, [this] { generar_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFRapitest, [this] { rapitest_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFLanzador, [this] { lanzador_->ApplyLanguage(); });

    setFrontEnd(LauncherTarget::TimedTest, [this](LauncherOption) { return rapitest_->exec(); });
    setFrontEnd(LauncherTarget::Generator, [this](LauncherOption) { return generar_->exec(); });
}

Windows::~Windows() {
    Language& language = services_.context.language;
    for (auto w : {LanguageWindow::TFResultadosExamen, LanguageWindow::TFAcercaAzul,
                   LanguageWindow::TFGenerar, LanguageWindow::TFRapitest, LanguageWindow::TFLanzador}) {
        language.unregisterWindow(w);
    }
}

}  // namespace teclora
