// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the guides embedded in the program (resources/guides.qrc).

#include <QString>

namespace teclora {

// Registers the embedded pictures; safe to call any number of times.
void initGuidesResources();

inline const QString kPictureBothHands = QStringLiteral(":/guides/hands.svg");
inline const QString kPictureRightHand = QStringLiteral(":/guides/right_hand.svg");

}  // namespace teclora
