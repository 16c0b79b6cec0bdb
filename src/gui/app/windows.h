#pragma once
// The program's windows, created once in their fixed order and living until the program ends.
// A window reaches another through this registry.

#include <array>
#include <functional>
#include <memory>

#include "core/app/launcher_options.h"

namespace teclora {

struct WindowServices;
class TFLanzador;
class TFVerExamen;
class TFResultadosExamen;
class TFGenerandoHTML;
class TFAcercaAzul;
class TFRapitest;
class TFTeclado;
class TfManos;
class TForm1;
class WindowGuides;
class TFGenerar;
struct LessonStart;
class TFUsuarios;
class TFResultados;
class TFCargar;
class TFJuegoAgua;
class TFLetraEscurridiza;
class TFLetraNavegante;
class CourseGuideHost;
class TFMainNenux;
class TFCore;
class TFCursoTeclado;

class Windows {
  public:
    // `created` is called after each window from the second on (the splash's progress).
    Windows(WindowServices& services, const std::function<void()>& created = {});
    ~Windows();

    TForm1& form1() { return *form1_; }
    TFLanzador& lanzador() { return *lanzador_; }
    TFVerExamen& verExamen() { return *verExamen_; }
    TFResultadosExamen& resultadosExamen() { return *resultadosExamen_; }
    TFGenerandoHTML& generandoHTML() { return *generandoHTML_; }
    TFAcercaAzul& acercaAzul() { return *acercaAzul_; }
    TFRapitest& rapitest() { return *rapitest_; }
    TFTeclado& teclado() { return *teclado_; }
    TfManos& manos() { return *manos_; }
    TFGenerar& generar() { return *generar_; }

    // The front-end window that each launcher target opens modally, given the option that opens it
    // (so it can prepare itself); it returns the window's result. A target without one is shown
    // inactive by the launcher. Tests put fakes here.
    using FrontEnd = std::function<int(LauncherOption)>;
    void setFrontEnd(LauncherTarget target, FrontEnd open) {
        frontEnds_[static_cast<size_t>(target)] = std::move(open);
    }
    const FrontEnd& frontEnd(LauncherTarget target) const { return frontEnds_[static_cast<size_t>(target)]; }
    // The course window started with a generated theme as an exam; empty while no window can take one.
    std::function<int(const LessonStart&)> generatedExam;
    TFUsuarios& usuarios() { return *usuarios_; }
    TFResultados& resultados() { return *resultados_; }
    TFCargar& cargar() { return *cargar_; }
    TFJuegoAgua& juegoAgua() { return *juegoAgua_; }
    TFLetraEscurridiza& letraEscurridiza() { return *letraEscurridiza_; }
    TFLetraNavegante& letraNavegante() { return *letraNavegante_; }
    TFCursoTeclado& cursoTeclado() { return *cursoTeclado_; }
    // The guides' host: each course window registers itself in its slot.
    CourseGuideHost& guideHost() { return *guideHost_; }
    TFMainNenux& mainNenux() { return *mainNenux_; }
    TFCore& core() { return *core_; }

  private:
    WindowServices& services_;
    std::unique_ptr<CourseGuideHost> guideHost_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TFGenerandoHTML> generandoHTML_;
    std::unique_ptr<TFResultadosExamen> resultadosExamen_;
    std::unique_ptr<TFAcercaAzul> acercaAzul_;
    std::unique_ptr<TFRapitest> rapitest_;
    std::unique_ptr<TFVerExamen> verExamen_;
    std::unique_ptr<TFLanzador> lanzador_;
    std::unique_ptr<TFTeclado> teclado_;
    std::unique_ptr<TfManos> manos_;
    std::unique_ptr<WindowGuides> guides_;  // the classic window's calls to the two guides
    std::unique_ptr<TFGenerar> generar_;
    std::array<FrontEnd, kLauncherTargetCount> frontEnds_;
    std::unique_ptr<TFUsuarios> usuarios_;
    std::unique_ptr<TFResultados> resultados_;
    std::unique_ptr<TFCargar> cargar_;
    std::unique_ptr<TFJuegoAgua> juegoAgua_;
    std::unique_ptr<TFLetraEscurridiza> letraEscurridiza_;
    std::unique_ptr<TFLetraNavegante> letraNavegante_;
    std::unique_ptr<TFMainNenux> mainNenux_;
    std::unique_ptr<TFCore> core_;
    std::unique_ptr<TFCursoTeclado> cursoTeclado_;
};

}  // namespace teclora
