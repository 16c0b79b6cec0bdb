// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the standard file dialogs, the input box's buttons) in the program's Language:
// Qt's Spanish translations are installed while the Language is Spanish and removed for English.

#include <QTranslator>
#include <memory>
#include <vector>

namespace teclora {

class QtTranslations {
  public:
    QtTranslations();
    ~QtTranslations();

    // 0 Spanish, 1 English. Returns false when the Spanish translations are not on this system (the
    // dialogs then stay in English).
    bool apply(int language);

  private:
    bool applyNow(int language);

    std::vector<std::unique_ptr<QTranslator>> installed_;
    int applied_ = -1;  // the language installed last: the same one again changes nothing
    bool loaded_ = false;
};

}  // namespace teclora
