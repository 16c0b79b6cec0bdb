// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/course_drops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace teclora {

// Every URL yields one entry, in drag order: a local file becomes its native path, and anything
// else (for example a web address) keeps its written form instead of being discarded.
std::vector<std::string> droppedPaths(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls())
        paths.push_back((url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString());
    return paths;
}

CourseDrops::CourseDrops(QWidget& window, Loader load) : QObject(&window), load_(std::move(load)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool CourseDrops::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        // Each drag enter is consumed here, but its action is accepted only when it carries URLs,
        // so any other drag is refused.
        if (enter->mimeData()->hasUrls()) enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::vector<std::string> paths = droppedPaths(*drop->mimeData());
        // The drop is accepted before the loader runs, so the loader's own checks decide what
        // loads, even when no path qualifies.
        drop->acceptProposedAction();
        load_(paths);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace teclora
