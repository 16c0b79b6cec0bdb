// SPDX-License-Identifier: GPL-3.0-or-later
#include "stubs/stub_pastime_window.h"

#include <QLabel>

#include "pastime_style.h"

namespace teclora::pastimes {
namespace {

// A window with the given title whose body is only a centred notice. It has nothing to play or
// reset.
class StubPastimeWindow : public PastimeWindow {
  public:
    StubPastimeWindow(PastimeContext& context, Bilingual title, QWidget* parent)
        : PastimeWindow(context, title, parent) {
        auto* notice =
            new QLabel(text("Este pasatiempo llega pronto.", "This pastime is coming soon."), this);
        notice->setObjectName(QStringLiteral("LabelPendiente"));
        notice->setFont(style::font(18, true));
        notice->setAlignment(Qt::AlignCenter);
        // The minimum size keeps the window from shrinking around the notice's text.
        notice->setMinimumSize(420, 200);
        setBody(notice);
    }
    // Empty, because there is no game state to start again.
    void playAgain() override {}
};

}  // namespace

// Returns the window as an owning pointer typed as its PastimeWindow base.
std::unique_ptr<PastimeWindow> makeStubPastimeWindow(PastimeContext& context, Bilingual title,
                                                     QWidget* parent) {
    return std::make_unique<StubPastimeWindow>(context, title, parent);
}

}  // namespace teclora::pastimes
