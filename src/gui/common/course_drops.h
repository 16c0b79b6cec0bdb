// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace teclora {

// The dropped URLs as paths (UTF-8): a local file as its path, anything else as written, so that a
// refusal names what was dropped.
std::vector<std::string> droppedPaths(const QMimeData& data);

// Files dropped on a course window. Any drag that carries URLs is welcome; on the drop the window's
// own loader gets the paths and its rules decide what loads. Owned by (and filtering) the window.
class CourseDrops : public QObject {
  public:
    using Loader = std::function<void(const std::vector<std::string>& paths)>;
    CourseDrops(QWidget& window, Loader load);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Loader load_;
};

}  // namespace teclora
