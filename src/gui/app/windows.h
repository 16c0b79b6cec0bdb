#pragma once
// The program's windows, created once in their fixed order and living until the program ends.
// A window reaches another through this registry.

#include <functional>
#include <memory>

namespace teclora {

struct WindowServices;
class TFLanzador;
class TFVerExamen;
class TFResultadosExamen;
class TFGenerandoHTML;
class TFAcercaAzul;
class TFRapitest;
class TFJuegoAgua;
class TFLetraEscurridiza;
class TFLetraNavegante;

class Windows {
  public:
    // `created` is called after each window from the second on (the splash's progress).
    Windows(WindowServices& services, const std::function<void()>& created = {});
    ~Windows();

    TFLanzador& lanzador() { return *lanzador_; }
    TFVerExamen& verExamen() { return *verExamen_; }
    TFResultadosExamen& resultadosExamen() { return *resultadosExamen_; }
    TFGenerandoHTML& generandoHTML() { return *generandoHTML_; }
    TFAcercaAzul& acercaAzul() { return *acercaAzul_; }
    TFRapitest& rapitest() { return *rapitest_; }
    TFJuegoAgua& juegoAgua() { return *juegoAgua_; }
    TFLetraEscurridiza& letraEscurridiza() { return *letraEscurridiza_; }
    TFLetraNavegante& letraNavegante() { return *letraNavegante_; }

  private:
    WindowServices& services_;
    std::unique_ptr<TFGenerandoHTML> generandoHTML_;
    std::unique_ptr<TFResultadosExamen> resultadosExamen_;
    std::unique_ptr<TFAcercaAzul> acercaAzul_;
    std::unique_ptr<TFRapitest> rapitest_;
    std::unique_ptr<TFVerExamen> verExamen_;
    std::unique_ptr<TFLanzador> lanzador_;
    std::unique_ptr<TFJuegoAgua> juegoAgua_;
    std::unique_ptr<TFLetraEscurridiza> letraEscurridiza_;
    std::unique_ptr<TFLetraNavegante> letraNavegante_;
};

}  // namespace teclora
