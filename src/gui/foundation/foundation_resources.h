#pragma once
// The shared pictures, cursor and sounds embedded in the program (resources/foundation.qrc).

#include <QCursor>
#include <QString>

namespace teclora {

// Registers the embedded resources; safe to call any number of times. Everything below calls it.
void initFoundationResources();

// The pointing-hand cursor shown over every clickable label and picture (cursor 100, "APUNTANDO").
const QCursor& pointingCursor();

// Resource paths.
inline const QString kPictureWarning = QStringLiteral(":/foundation/warning.svg");
inline const QString kPictureError = QStringLiteral(":/foundation/error.svg");
inline const QString kPictureInformation = QStringLiteral(":/foundation/information.svg");
inline const QString kPictureConfirmation = QStringLiteral(":/foundation/confirmation.svg");
inline const QString kPictureOkButton = QStringLiteral(":/foundation/ok_button.svg");
inline const QString kPicturePointingHand = QStringLiteral(":/foundation/pointing_hand.svg");
inline const QString kSoundHitUrl = QStringLiteral("qrc:/foundation/sounds/acierto.wav");
inline const QString kSoundMissUrl = QStringLiteral("qrc:/foundation/sounds/fallo.wav");

}  // namespace teclora
