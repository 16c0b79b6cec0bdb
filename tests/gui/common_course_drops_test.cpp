// SPDX-License-Identifier: GPL-3.0-or-later
// The course windows' drop part on a bare widget: which drags are welcome and which paths the
// window's loader gets.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QtTest>

#include "gui/common/course_drops.h"

using namespace teclora;

namespace {

// One drop scenario: the URLs the drag carries and the single list of paths the loader callback
// must receive.
struct DropCase {
    const char* name;
    QList<QUrl> urls;
    std::vector<std::string> loaded;
};

}  // namespace

class CourseDropsTest : public QObject {
    Q_OBJECT

  private slots:
    void urlsReachTheLoaderAsPaths() {
        const std::vector<DropCase> cases = {
            {"one local file, accents kept as UTF-8",
             {QUrl::fromLocalFile(QString::fromUtf8("/tmp/práctica.txt"))},
             {"/tmp/práctica.txt"}},
            {"two files, in the order dropped",
             {QUrl::fromLocalFile("/tmp/b.txt"), QUrl::fromLocalFile("/tmp/a.lec")},
             {"/tmp/b.txt", "/tmp/a.lec"}},
            // Not a file: passed on as written, so the refusal names what was dropped.
            {"a web address", {QUrl("https://example.org/tema.txt")}, {"https://example.org/tema.txt"}},
        };
        for (const DropCase& c : cases) {
            QWidget window;
            std::vector<std::vector<std::string>> calls;
            // Built on the widget, CourseDrops turns on acceptDrops and handles the enter and drop
            // events sent below. Each loader call is recorded so that both the number of calls and
            // their contents can be checked.
            new CourseDrops(window,
                            [&calls](const std::vector<std::string>& paths) { calls.push_back(paths); });
            QVERIFY2(window.acceptDrops(), c.name);
            QMimeData data;
            data.setUrls(c.urls);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &enter);
            QVERIFY2(enter.isAccepted(), c.name);
            // Entering only decides whether the drag is welcome; loading waits for the drop.
            QVERIFY2(calls.empty(), c.name);  // entering loads nothing
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drop);
            QVERIFY2(drop.isAccepted(), c.name);
            // One drop calls the loader exactly once with every URL, in the order dropped. Local
            // files arrive as paths, and other URLs arrive as written.
            QCOMPARE(calls.size(), size_t{1});
            QCOMPARE(calls.front(), c.loaded);
        }
    }

    void aDragWithoutFilesIsTurnedAway() {
        QWidget window;
        int loads = 0;
        new CourseDrops(window, [&loads](const std::vector<std::string>&) { ++loads; });
        QMimeData data;
        data.setText("hola");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A new event starts accepted, so it is ignored first. The check below then shows that the
        // handler turned the text-only drag away, rather than reading the event's default.
        enter.ignore();
        QApplication::sendEvent(&window, &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(loads, 0);
    }
};

QTEST_MAIN(CourseDropsTest)
#include "common_course_drops_test.moc"
