// SPDX-License-Identifier: GPL-3.0-or-later
// libPasTeclora.so: the pastimes. Each export shows its pastime as a modal window over the program's
// active window and returns when it is closed. The program may first call the setup export to pass
// the learner's language, its data folder (best scores) and which variant of a pastime was chosen;
// without it a pastime speaks Spanish and keeps no scores.

#include <QApplication>
#include <type_traits>
#include <utility>

#include "core/foundation/plugin_names.h"
#include "pastime_windows.h"

namespace {

using teclora::Pastime;
using namespace teclora::pastimes;

// What the last setup call said; used by the next pastime only.
PastimeSetup gSetup;

void show(Pastime pastime, const char* soundsModule, int soundsOn) {
    PastimeSetup setup = std::exchange(gSetup, PastimeSetup{});
    // A pastime is a window: without the program's application object there is nothing to show it on.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    auto context = PastimeContext::forProgram(std::move(setup), soundsModule, soundsOn != 0);
    auto window = makePastimeWindow(pastime, *context, QApplication::activeWindow());
    if (!window) return;
    window->setWindowModality(Qt::ApplicationModal);
    window->exec();
}

}  // namespace

#define PASTIME_EXPORT extern "C" __attribute__((visibility("default")))

// kPastimeSetupExport
PASTIME_EXPORT void PrepararPasatiempo(int language, const char* dataFolder, int variant) {
    gSetup.language = language == 1 ? 1 : 0;
    gSetup.dataFolder = dataFolder ? dataFolder : "";
    gSetup.variant = variant;
}

PASTIME_EXPORT void MostrarFAdivina(const char* soundsModule, int soundsOn) {
    show(Pastime::Adivina, soundsModule, soundsOn);
}
PASTIME_EXPORT void MostrarFBuscaMinas(const char* soundsModule, int soundsOn) {
    show(Pastime::BuscaMinas, soundsModule, soundsOn);
}
PASTIME_EXPORT void MostrarFTetris(const char* soundsModule, int soundsOn) {
    show(Pastime::Tetris, soundsModule, soundsOn);
}
PASTIME_EXPORT void MostrarFMsgIn(const char* soundsModule, int soundsOn) {
    show(Pastime::MsgIn, soundsModule, soundsOn);
}
PASTIME_EXPORT void MostrarFMemoria(const char* soundsModule, int soundsOn) {
    show(Pastime::Memoria, soundsModule, soundsOn);
}
PASTIME_EXPORT void MostrarFSerpiente(const char* soundsModule, int soundsOn) {
    show(Pastime::Serpiente, soundsModule, soundsOn);
}

static_assert(std::is_same_v<decltype(&MostrarFAdivina), teclora::PastimeFunction>);
static_assert(std::is_same_v<decltype(&PrepararPasatiempo), teclora::PastimeSetupFunction>);
