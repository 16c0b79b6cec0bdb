#pragma once
// Window placement shared by the program's windows.

class QWidget;

namespace teclora {

// Centres a top-level window on the screen it is on (the primary screen before it is shown).
void centerOnScreen(QWidget* window);

}  // namespace teclora
