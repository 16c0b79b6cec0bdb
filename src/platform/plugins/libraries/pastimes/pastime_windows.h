// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One factory per pastime; the library's exports show what these make.

#include <memory>

#include "core/foundation/plugin_names.h"
#include "pastime_window.h"

namespace teclora::pastimes {

// Each returns a window owned by the caller. PastimeWindow keeps `context` as a reference, so the
// context must outlive the window built from it.
std::unique_ptr<PastimeWindow> makeAdivinaWindow(PastimeContext& context, QWidget* parent);
std::unique_ptr<PastimeWindow> makeMsgInWindow(PastimeContext& context, QWidget* parent);
std::unique_ptr<PastimeWindow> makeMemoriaWindow(PastimeContext& context, QWidget* parent);
std::unique_ptr<PastimeWindow> makeBuscaMinasWindow(PastimeContext& context, QWidget* parent);
std::unique_ptr<PastimeWindow> makeTetrisWindow(PastimeContext& context, QWidget* parent);
std::unique_ptr<PastimeWindow> makeSerpienteWindow(PastimeContext& context, QWidget* parent);

// Chooses one of the six factories above by `pastime` and returns nullptr for a value none of them
// covers.
std::unique_ptr<PastimeWindow> makePastimeWindow(Pastime pastime, PastimeContext& context, QWidget* parent);

}  // namespace teclora::pastimes
