// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's errors drawn on the on-screen keyboard: each key in the colour of its band, its
// number of errors in a corner and, under the pointer, the characters behind it; a legend of the
// bands, the total and the characters this keyboard has no key for. A page of the progress window.

#include <QWidget>
#include <vector>

#include "core/classic/cheat_mode.h"
#include "core/guides/error_heat_map.h"
#include "core/guides/keyboard_guide.h"

class QLabel;

namespace teclora {

class KeyBlockView;

class KeyErrorsPage : public QWidget {
    Q_OBJECT
  public:
    // `language` is the interface language (0 Spanish, 1 English): its keyboard and its texts.
    KeyErrorsPage(const std::vector<ErrorTally>& tallies, int language, QWidget* parent = nullptr);

    const ErrorHeatMap& heatMap() const { return map_; }
    KeyBlockView* keyboard() const { return view_; }
    // What the pointer shows over a key: empty for a key without errors.
    QString keyTip(KeyId id) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int language_;
    ErrorHeatMap map_;
    CheatMode cheatMode_;  // the guide wants one; nothing here switches it
    KeyboardGuide guide_;
    KeyBlockView* view_ = nullptr;
};

}  // namespace teclora
