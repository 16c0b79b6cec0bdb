// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for a pastime that is not written yet: the frame and a notice, nothing to play. Its
// only use is to keep the library whole until the real window replaces it.

#include <memory>

#include "pastime_window.h"

namespace teclora::pastimes {

std::unique_ptr<PastimeWindow> makeStubPastimeWindow(PastimeContext& context, Bilingual title,
                                                     QWidget* parent);

}  // namespace teclora::pastimes
