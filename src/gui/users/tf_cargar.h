// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFCargar: the keyboard course's small save/load dialog, listing the named save points.

#include <QDialog>

#include "core/users/save_points.h"

class QComboBox;
class QLabel;

namespace teclora {

struct WindowServices;

class TFCargar : public QDialog {
    Q_OBJECT
  public:
    explicit TFCargar(WindowServices& services, QWidget* parent = nullptr);

    // Save: an editable list; the name is written after the dialog refuses names that cannot be
    // sections and, for a name already saved, asks whether to replace it. False when cancelled,
    // refused, not replaced or not written.
    bool savePoint(const SavePoint& point, std::string* savedName = nullptr);
    // Load: a list-only choice; nothing when cancelled or refused (the message is shown).
    std::optional<SavePoint> loadPoint(const SavePoint& current, std::string* loadedName = nullptr);

    QComboBox* comboNombre() const { return combo_; }
    std::string fileName() const;

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    int run(const char* promptUtf8, bool editable);

    WindowServices& services_;
    QLabel* prompt_;
    QComboBox* combo_;
};

}  // namespace teclora
