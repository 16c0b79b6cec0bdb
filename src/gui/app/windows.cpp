#include "gui/app/windows.h"

#include "gui/app/tf_acerca_azul.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/window_services.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/exams/tf_ver_examen.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"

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
    juegoAgua_ = std::make_unique<TFJuegoAgua>(services);
    step();
    letraEscurridiza_ = std::make_unique<TFLetraEscurridiza>(services);
    step();
    letraNavegante_ = std::make_unique<TFLetraNavegante>(services);
    step();
    verExamen_ = std::make_unique<TFVerExamen>(services);
    step();
    resultadosExamen_ = std::make_unique<TFResultadosExamen>(services, *this);
    step();
    generandoHTML_ = std::make_unique<TFGenerandoHTML>(language);
    step();
    acercaAzul_ = std::make_unique<TFAcercaAzul>(language);
    step();
    rapitest_ = std::make_unique<TFRapitest>(services, *this);
    step();

    language.registerWindow(LanguageWindow::TFResultadosExamen,
                            [this] { resultadosExamen_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFJuegoAgua, [this] { juegoAgua_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFLetraNavegante, [this] { letraNavegante_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFLetraEscurridiza,
                            [this] { letraEscurridiza_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFAcercaAzul, [this] { acercaAzul_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFRapitest, [this] { rapitest_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TFLanzador, [this] { lanzador_->ApplyLanguage(); });
}

Windows::~Windows() {
    Language& language = services_.context.language;
    for (auto w : {LanguageWindow::TFResultadosExamen, LanguageWindow::TFJuegoAgua,
                   LanguageWindow::TFLetraNavegante, LanguageWindow::TFLetraEscurridiza,
                   LanguageWindow::TFAcercaAzul, LanguageWindow::TFRapitest, LanguageWindow::TFLanzador}) {
        language.unregisterWindow(w);
    }
}

}  // namespace teclora
