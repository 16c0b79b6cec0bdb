// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastime_windows.h"

namespace teclora::pastimes {

std::unique_ptr<PastimeWindow> makePastimeWindow(Pastime pastime, PastimeContext& context, QWidget* parent) {
    // Maps each Pastime value to its factory. Ownership of the new window passes to the caller.
    switch (pastime) {
        case Pastime::Adivina:
            return makeAdivinaWindow(context, parent);
        case Pastime::BuscaMinas:
            return makeBuscaMinasWindow(context, parent);
        case Pastime::Tetris:
            return makeTetrisWindow(context, parent);
        case Pastime::MsgIn:
            return makeMsgInWindow(context, parent);
        case Pastime::Memoria:
            return makeMemoriaWindow(context, parent);
        case Pastime::Serpiente:
            return makeSerpienteWindow(context, parent);
    }
    // Reached only for a value outside the enum's named cases, so callers must be ready for
    // nullptr.
    return nullptr;
}

}  // namespace teclora::pastimes
