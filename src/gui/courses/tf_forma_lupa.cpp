// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/tf_forma_lupa.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/courses/keyboard_course_views.h"

namespace teclora {
namespace {

// The chosen shape, drawn as the magnifier line draws it, larger.
class ShapePreview : public QWidget {
  public:
    // The preview keeps only a reference to the dialog's button group and reads the checked id
    // each time it paints, so it holds no shape of its own and always shows the current choice.
    ShapePreview(const QButtonGroup& group, QWidget* parent) : QWidget(parent), group_(group) {
        setObjectName("ShapeMuestra");
        setFixedSize(110, 130);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xF6, 0xE8, 0xBC));
        // checkedId() is -1 while no button is checked; std::max turns that into 0, the first
        // shape, so paintMagnifier always gets a value from the range of ids the buttons were
        // given.
        const auto shape = static_cast<MagnifierShape>(std::max(0, group_.checkedId()));
        const QRectF box(24, 20, 50, 66);
        paintMagnifier(p, box, shape, QColor(0, 255, 0));
        p.setFont(courierFont(40));
        p.setPen(Qt::red);
        p.drawText(box, Qt::AlignCenter, "a");
    }

  private:
    const QButtonGroup& group_;
};

}  // namespace

TFFormaLupa::TFFormaLupa(QWidget* parent) : QDialog(parent), group_(new QButtonGroup(this)) {
    setObjectName("FFormaLupa");
    setWindowTitle("Forma de la lupa");
    auto* box = new QGroupBox("Seleccione la forma de la lupa", this);
    box->setObjectName("RadioGroup1");
    auto* radios = new QVBoxLayout(box);
    const char* names[kMagnifierShapeCount] = {
        "Rectángulo", "Cuadrado", "Rectángulo de esquinas redondeadas", "Cuadrado de esquinas redondeadas",
        "Elipse",     "Círculo",
    };
    for (int i = 0; i < kMagnifierShapeCount; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(names[i]), box);
        r->setObjectName(QString("RadioForma%1").arg(i));
        group_->addButton(r, i);
        radios->addWidget(r);
    }
    preview_ = new ShapePreview(*group_, this);
    // idToggled fires both for the button turned off and for the one turned on; each only
    // schedules a repaint, so the preview follows every change of the radio buttons.
    connect(group_, &QButtonGroup::idToggled, preview_, [this](int, bool) { preview_->update(); });
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton("Aceptar", QDialogButtonBox::AcceptRole);
    ok->setObjectName("BtnAceptar");
    ok->setDefault(true);
    buttons->addButton("Cancelar", QDialogButtonBox::RejectRole)->setObjectName("BtnCancelar");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(preview_, 0, Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Starting with one shape checked means selected() has a real id even before choose() is first
    // called.
    select(MagnifierShape::Circle);
}

MagnifierShape TFFormaLupa::selected() const {
    return static_cast<MagnifierShape>(std::max(0, group_->checkedId()));
}

void TFFormaLupa::select(MagnifierShape shape) {
    // The shape's value must be one of the ids 0..kMagnifierShapeCount-1 given to the buttons in
    // the constructor, since button() finds no button for any other id.
    group_->button(static_cast<int>(shape))->setChecked(true);
}

// Checking `current` first matters because the dialog is reused: a radio changed and then
// cancelled stays checked, and without this the next call would open on that stale choice instead
// of the caller's shape.
std::optional<MagnifierShape> TFFormaLupa::choose(MagnifierShape current) {
    select(current);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return selected();
}

}  // namespace teclora
