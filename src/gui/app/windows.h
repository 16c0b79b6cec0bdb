#pragma once
// The program's windows: each is created the first time it is asked for and lives until the program
// ends. A window reaches another through this registry.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/launcher_options.h"

namespace teclora {

struct WindowServices;
enum class LanguageWindow : int;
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
struct LessonSetTables;
struct GuideSetup;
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

// The registry's windows, in the program's creation order.
enum class WindowId {
    TForm1,
    TFTeclado,
    TfManos,
    TFLanzador,
    TFJuegoAgua,
    TFLetraEscurridiza,
    TFLetraNavegante,
    TFUsuarios,
    TFResultados,
    TFVerExamen,
    TFResultadosExamen,
    TFGenerandoHTML,
    TFGenerar,
    TFAcercaAzul,
    TFRapitest,
    TFCargar,
    TFMainNenux,
    TFCore,
    TFCursoTeclado,
    Count_
};

class Windows {
  public:
    // `created` is called after each window is created (the splash's progress while it shows).
    Windows(WindowServices& services, std::function<void()> created = {});
    ~Windows();

    // Each accessor creates its window on first use; a window created later reads the current
    // language when it is built.
    TForm1& form1();
    TFLanzador& lanzador();
    TFVerExamen& verExamen();
    TFResultadosExamen& resultadosExamen();
    TFGenerandoHTML& generandoHTML();
    TFAcercaAzul& acercaAzul();
    TFRapitest& rapitest();
    // The two guides come as a pair: each places itself beside the other.
    TFTeclado& teclado();
    TfManos& manos();
    TFGenerar& generar();

    bool exists(WindowId id) const;
    // The windows created so far, in creation order.
    std::vector<WindowId> existing() const;
    void setCreated(std::function<void()> created) { created_ = std::move(created); }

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
    TFUsuarios& usuarios();
    TFResultados& resultados();
    TFCargar& cargar();
    TFJuegoAgua& juegoAgua();
    TFLetraEscurridiza& letraEscurridiza();
    TFLetraNavegante& letraNavegante();
    TFCursoTeclado& cursoTeclado();
    // The guides' host: each course window registers itself in its slot.
    CourseGuideHost& guideHost() { return *guideHost_; }
    // The guides for the set or course chosen: the keyboard's block, the hands shown and Num Lock.
    // Where the program cannot switch Num Lock on, the keyboard asks the learner to.
    void selectGuideBlocks(const GuideSetup& setup);
    TFMainNenux& mainNenux();
    TFCore& core();

  private:
    // Creates the window on first use, registers its language hook (if any) and counts it.
    template <typename W, typename... Args>
    W& once(std::unique_ptr<W>& window, WindowId id, std::optional<LanguageWindow> hook, Args&&... args);
    void createGuides();
    // What the launcher does after a course window: closes the hands and keyboard windows.
    void closeGuides();
    void created(WindowId id);
    const LessonSetTables& classicTables() const;

    WindowServices& services_;
    std::function<void()> created_;
    std::vector<WindowId> order_;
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
