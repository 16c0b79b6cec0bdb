// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for Buscaminas, Tetris and La serpiente until their windows replace this file (see
// pastimes_b.cmake). Not a finished pastime: each only says it is coming.

#include "pastime_windows.h"
#include "stubs/stub_pastime_window.h"

namespace teclora::pastimes {

std::unique_ptr<PastimeWindow> makeBuscaMinasWindow(PastimeContext& context, QWidget* parent) {
    return makeStubPastimeWindow(context, {"Buscaminas...", "Mine digger..."}, parent);
}
std::unique_ptr<PastimeWindow> makeTetrisWindow(PastimeContext& context, QWidget* parent) {
    return makeStubPastimeWindow(context, {"Tetris...", "Tetris..."}, parent);
}
std::unique_ptr<PastimeWindow> makeSerpienteWindow(PastimeContext& context, QWidget* parent) {
    return makeStubPastimeWindow(context, {"La serpiente...", "The snake..."}, parent);
}

}  // namespace teclora::pastimes
