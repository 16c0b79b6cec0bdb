// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins the window tests share: a Num Lock that records the wishes, and a learner who answers the
// users dialog when it opens.

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <vector>

#include "gui/app/windows.h"
#include "gui/users/tf_usuarios.h"
#include "platform/keyboard/num_lock.h"

namespace teclora::testing {

// Num Lock on a platform that can (or cannot) switch it.
struct RecordingNumLock : NumLock {
    bool can = true;
    std::vector<bool> wishes;
    bool set(bool on) override {
        wishes.push_back(on);
        return can;
    }
};

// Types the name and the password into the users dialog once it is up, and accepts.
inline void answerUsersDialog(Windows& windows, const QString& name, const QString& password) {
    QTimer::singleShot(0, [&windows, name, password] {
        TFUsuarios& d = windows.usuarios();
        if (!d.isVisible()) {
            answerUsersDialog(windows, name, password);
            return;
        }
        if (d.comboNombre()->isEditable()) {
            d.comboNombre()->setEditText(name);
        } else {
            d.comboNombre()->setCurrentText(name);
        }
        d.editClave()->setText(password);
        d.BtnAceptarClick();
        if (d.isVisible()) d.reject();
    });
}

}  // namespace teclora::testing
