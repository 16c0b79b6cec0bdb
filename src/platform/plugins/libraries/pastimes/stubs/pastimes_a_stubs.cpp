// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for Te adivino el pensamiento, Mensaje en un dibujo and ¿Qué tal estás de memoria? until
// their windows replace this file. Not finished pastimes: each only says it is coming.

#include "pastime_windows.h"
#include "stubs/stub_pastime_window.h"

namespace teclora::pastimes {

std::unique_ptr<PastimeWindow> makeAdivinaWindow(PastimeContext& context, QWidget* parent) {
    return makeStubPastimeWindow(context, {"Te adivino el pensamiento...", "I guess what you think..."},
                                 parent);
}
std::unique_ptr<PastimeWindow> makeMsgInWindow(PastimeContext& context, QWidget* parent) {
    return makeStubPastimeWindow(context, {"Mensaje en un dibujo...", "Message in a drawing..."}, parent);
}
std::unique_ptr<PastimeWindow> makeMemoriaWindow(PastimeContext& context, QWidget* parent) {
    return makeStubPastimeWindow(context, {"¿Qué tal estás de memoria...?", "How are you from memory ...?"},
                                 parent);
}

}  // namespace teclora::pastimes
