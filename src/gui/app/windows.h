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
class TFTeclado;
class TfManos;
class TForm1;
class WindowGuides;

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

  private:
    WindowServices& services_;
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
};

}  // namespace teclora
