// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFFormaLupa: the keyboard course's choice of the magnifier's shape.

#include <QDialog>
#include <optional>

#include "core/courses/keyboard_course_options.h"

class QButtonGroup;

namespace teclora {

class TFFormaLupa : public QDialog {
    Q_OBJECT
  public:
    explicit TFFormaLupa(QWidget* parent = nullptr);

    // Shows the dialog with `current` chosen; the shape chosen on "Aceptar", nothing on "Cancelar".
    std::optional<MagnifierShape> choose(MagnifierShape current);

    MagnifierShape selected() const;
    void select(MagnifierShape shape);

  private:
    QButtonGroup* group_;
    QWidget* preview_;
};

}  // namespace teclora
