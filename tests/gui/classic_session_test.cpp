// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session in the classic course window, driven through its menus with scripted dialogs:
// register, finish lesson 1 with one miss, find the result stored and lesson 2 selected, change
// options, save, log out, log in and find everything back; the option refusals; an exam through to
// the exam results window; a dropped text file and a document named on the command line.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/guide_calls.h"
#include "gui/classic/tform1.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/users/tf_resultados.h"
#include "gui/users/tf_usuarios.h"
#include "platform/qt_text.h"
#include "session_test_doubles.h"

using namespace teclora;

namespace {

struct RecordingGuides : GuideCalls {
    bool handsVisible = false, keyboardVisible = false;
    void MostrarDedo(unsigned char, bool) override {}
    void ResaltarTecla(unsigned char, bool) override {}
    void setHandsVisible(bool v) override { handsVisible = v; }
    void setKeyboardVisible(bool v) override { keyboardVisible = v; }
    int keyboardHeight() const override { return 0; }
};

}  // namespace

class ClassicSessionTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QTemporaryDir dir;
        ProgramContext context;
        Modes modes;
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
        std::unique_ptr<Windows> windows;
        RecordingGuides guides;
        explicit Fixture(std::vector<std::string> args = {}) : modes(std::move(args), false) {
            context.dataFolder = dir.path().toStdString();
            windows = std::make_unique<Windows>(services);
            windows->form1().setGuides(&guides);
        }
        TForm1& open() {
            TForm1& w = windows->form1();
            w.show();
            QApplication::setActiveWindow(&w);
            if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
            return w;
        }
    };

    static QAction* action(QWidget* w, const char* name) {
        QAction* a = w->findChild<QAction*>(name);
        if (!a) qWarning("no action %s", name);
        return a;
    }
    static void key(QWidget* target, const QString& text) {
        // A dialog that just closed may have left the window inactive, and keys reach the active one.
        if (QApplication::activeWindow() != target->window()) QApplication::setActiveWindow(target->window());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
    // Types the expected characters until the text ends (`miss` wrong keys first).
    static void typeToTheEnd(TForm1& w, int misses = 0) {
        for (int i = 0; i < misses; ++i) key(&w, "#");
        int guard = 0;
        const int finished = w.lessonsFinished();
        while (w.engine().active() && w.lessonsFinished() == finished && guard++ < 20000) {
            const char next = w.engine().currentLine()[static_cast<size_t>(w.engine().position() - 1)];
            key(&w, toQString(std::string(1, next)));
        }
    }
    static void answerUsersDialog(Fixture& fx, const QString& name, const QString& password) {
        testing::answerUsersDialog(*fx.windows, name, password);
    }
    // Reads and closes a results window when it opens.
    template <typename Window>
    static void closeWhenShown(Window& window, QString* seen) {
        QTimer::singleShot(10, [&window, seen] {
            if (!window.isVisible()) {
                closeWhenShown(window, seen);
                return;
            }
            if (seen) {
                if (auto* memo = window.template findChild<QPlainTextEdit*>("Memo"))
                    *seen = memo->toPlainText();
                if (seen->isEmpty()) *seen = QStringLiteral("shown");
            }
            window.reject();
        });
    }

  private slots:
    void wholeSessionThroughTheMenus() {
        Fixture fx;
        TForm1& w = fx.open();
        QCOMPARE(w.content().current().lessonNumber, 1);
        // The offscreen screen is too small for the guides to come on by themselves.
        action(&w, "mnuManos")->trigger();
        QVERIFY(fx.guides.handsVisible);

        answerUsersDialog(fx, QString::fromUtf8("Íñigo"), "clave1");
        action(&w, "mnuNuevoUsuario")->trigger();
        QVERIFY(w.session().loggedIn());
        QCOMPARE(action(&w, "mnuAbrirUsuario")->text(), QString::fromUtf8("Cerrar sesión"));

        // Lesson 1 with one miss: the results window, the stored result, lesson 2 selected.
        QString results;
        closeWhenShown(fx.windows->resultados(), &results);
        typeToTheEnd(w, 1);
        QVERIFY2(results.contains(QString::fromUtf8("Usuario: Íñigo")), qPrintable(results));
        const auto stored = w.session().storedResults();
        QCOMPARE(stored.size(), 1u);
        QCOMPARE(w.content().current().lessonNumber, 2);
        QVERIFY(w.engine().active());

        // Options: a font, the Enter key (before the first key), no hands; then some typing.
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(30);
        font.setBold(true);
        fx.dialogs.answer(font);
        action(&w, "mnuTipoLetra")->trigger();
        QCOMPARE(w.zoneFont().pixelSize(), 30);
        action(&w, "mnuUtilizarIntro")->trigger();
        QVERIFY(w.engine().options.useEnter);
        QVERIFY(w.engine().currentLine().back() == static_cast<char>(0xB6));  // lines end in "¶" now
        action(&w, "mnuManos")->trigger();
        QVERIFY(!fx.guides.handsVisible);
        for (int i = 0; i < 5; ++i) {
            const char next = w.engine().currentLine()[static_cast<size_t>(w.engine().position() - 1)];
            key(&w, toQString(std::string(1, next)));
        }
        // Once a second is counted the Enter option refuses, and the mark stays as it was.
        w.engine().secondsTick();
        action(&w, "mnuUtilizarIntro")->trigger();
        QVERIFY(action(&w, "mnuUtilizarIntro")->isChecked());
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("Lo sentimos: Esta opción no es modificable después de haber empezado a "
                                   "escribir una lección o un examen."));
        const int position = w.engine().position();

        action(&w, "mnuGuardarUsuario")->trigger();
        QVERIFY(fx.dialogs.messages().last().startsWith(
            QString::fromUtf8("Se han guardado los datos de: Íñigo")));
        action(&w, "mnuAbrirUsuario")->trigger();  // log out
        QVERIFY(!w.session().loggedIn());
        QCOMPARE(w.content().current().lessonNumber, 1);
        action(&w, "mnuManos")->trigger();  // hands back on while logged out
        QVERIFY(fx.guides.handsVisible);

        // Back in: lesson, position, font, guides and the Enter option as saved.
        answerUsersDialog(fx, QString::fromUtf8("Íñigo"), "clave1");
        action(&w, "mnuAbrirUsuario")->trigger();
        QVERIFY(w.session().loggedIn());
        QCOMPARE(w.content().current().lessonNumber, 2);
        QCOMPARE(w.engine().position(), position);
        QCOMPARE(w.zoneFont().pixelSize(), 30);
        QVERIFY(w.zoneFont().bold());
        QVERIFY(!fx.guides.handsVisible);
        QVERIFY(!action(&w, "mnuManos")->isChecked());
        QVERIFY(action(&w, "mnuUtilizarIntro")->isChecked());
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    // Keys typed after a log-in are unsaved work: closing the window, Salir and Cerrar sesión ask
    // first; Cancel keeps everything, Yes saves the position before leaving.
    void typedWorkIsAskedAboutOnEveryWayOut() {
        Fixture fx;
        TForm1& w = fx.open();
        answerUsersDialog(fx, "Ana", "clave1");
        action(&w, "mnuNuevoUsuario")->trigger();
        QVERIFY(w.session().loggedIn());
        QVERIFY(w.session().workSaved());
        const QString question =
            QString::fromUtf8("No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?");
        const auto typeSome = [&w] {
            for (int i = 0; i < 3; ++i) {
                const char next = w.engine().currentLine()[static_cast<size_t>(w.engine().position() - 1)];
                key(&w, toQString(std::string(1, next)));
            }
        };
        typeSome();
        QVERIFY(!w.session().workSaved());

        struct WayOut {
            const char* name;
            std::function<void()> take;
        };
        const WayOut ways[] = {
            {"close", [&w] { w.close(); }},
            {"mnuSalir", [&w] { action(&w, "mnuSalir")->trigger(); }},
            {"Cerrar sesión", [&w] { action(&w, "mnuAbrirUsuario")->trigger(); }},
        };
        for (const WayOut& way : ways) {
            fx.dialogs.clear();
            fx.dialogs.answer(0);  // Cancel
            way.take();
            QVERIFY2(fx.dialogs.messages().contains(question), way.name);
            QVERIFY2(w.isVisible(), way.name);
            QVERIFY2(w.session().loggedIn(), way.name);
        }

        // Yes: the position is saved, then the session ends.
        const int position = w.engine().position();
        fx.dialogs.clear();
        fx.dialogs.answer(1);
        action(&w, "mnuAbrirUsuario")->trigger();
        QVERIFY(!w.session().loggedIn());
        answerUsersDialog(fx, "Ana", "clave1");
        action(&w, "mnuAbrirUsuario")->trigger();
        QCOMPARE(w.engine().position(), position);

        // Nothing typed since the log-in: no question.
        fx.dialogs.clear();
        action(&w, "mnuAbrirUsuario")->trigger();
        QVERIFY(!w.session().loggedIn());
        QVERIFY(!fx.dialogs.messages().contains(question));
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    // A name of 95 characters: the menu row stays where it is with nobody logged in, every label in
    // view and clear of "PAUSA"; the name, under the session links, is elided, whole in the tip, and
    // the version label keeps the version alone.
    void aLongUserNameIsElidedAndTheMenuRowNeverMoves() {
        Fixture fx;
        TForm1& w = fx.open();
        QApplication::processEvents();
        const char* names[] = {"LabelMnuUsuarios", "LabelmnuLecciones", "LabelmnuExamenes",
                               "LabelmnuJuegos",   "LabelmnuOpciones",  "LabelmnuAyuda"};
        const auto row = [&] {
            QList<QRect> places;
            for (const char* n : names) {
                QLabel* l = w.findChild<QLabel*>(n);
                places << (l->isVisibleTo(&w) ? l->geometry() : QRect());
            }
            return places;
        };
        const QList<QRect> before = row();
        QLabel* version = w.findChild<QLabel*>("LabelVersion");
        const QString versionText = version->text();
        const QString name = QString(95, QChar('N'));
        answerUsersDialog(fx, name, "clave1");
        action(&w, "mnuNuevoUsuario")->trigger();
        QVERIFY(w.session().loggedIn());
        QApplication::processEvents();
        QCOMPARE(row(), before);
        QLabel* user = w.findChild<QLabel*>("LabelUsuario");
        QLabel* pause = w.findChild<QLabel*>("LabelmnuPausa");
        QCOMPARE(version->text(), versionText);
        QVERIFY(user->text().endsWith(QChar(0x2026)));
        QVERIFY(user->toolTip().endsWith(name));
        QVERIFY(user->geometry().right() < w.findChild<QLabel*>("LabelReloj")->x());
        QVERIFY(std::count(before.begin(), before.end(), QRect()) <= 1);  // the games' menu may be hidden
        for (const QRect& place : before) {
            if (!place.isNull() && pause->isVisibleTo(&w)) QVERIFY(place.right() < pause->geometry().left());
        }
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("classic_long_user_name.png"));
        // A short name is shown whole.
        action(&w, "mnuAbrirUsuario")->trigger();
        answerUsersDialog(fx, "Ana", "clave1");
        action(&w, "mnuNuevoUsuario")->trigger();
        QApplication::processEvents();
        QCOMPARE(user->text(), QString("Usuario: Ana"));
        QCOMPARE(version->text(), versionText);
        QCOMPARE(row(), before);
    }

    void examEndsInTheExamResultsWindow() {
        Fixture fx;
        TForm1& w = fx.open();
        // The first built-in exam, from the exams menu.
        QMenu* exams = w.findChild<QMenu*>("mnuExamenes");
        QAction* take = nullptr;
        const QString prefix = toQString(fx.context.language.text(Txt::MenuTakeExamNumber)).left(8);
        std::function<void(QMenu*)> find = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (take) return;
                if (a->menu()) {
                    find(a->menu());
                } else if (a->isEnabled() && a->text().startsWith(prefix)) {
                    take = a;
                }
            }
        };
        find(exams);
        QVERIFY(take);
        take->trigger();
        QVERIFY(w.engine().exam());
        QString shown;
        closeWhenShown(fx.windows->resultadosExamen(), &shown);
        typeToTheEnd(w, 2);
        QCOMPARE(shown, QStringLiteral("shown"));
        QVERIFY(!w.engine().active());
    }

    void backspaceOptionRefusedOnlyInARunningExam() {
        Fixture fx;
        TForm1& w = fx.open();
        QAction* backspace = action(&w, "mnuPermitirRetroceso");
        w.engine().startSession({{std::string("abc def ")}, true, 0, 20, 0, "Examen"});
        backspace->trigger();
        QVERIFY(backspace->isChecked());  // no second counted yet
        key(&w, "a");
        w.engine().secondsTick();
        backspace->trigger();
        QVERIFY(backspace->isChecked());
        QCOMPARE(
            fx.dialogs.messages().last(),
            QString::fromUtf8("Lo sentimos: Esta opción no es modificable después de empezar el Examen"));
    }

    void droppedFilesAndTheCommandLine() {
        Fixture fx;
        TForm1& w = fx.open();
        const QString txt = fx.dir.filePath(QString::fromUtf8("práctica.txt"));
        {
            QFile f(txt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("uno dos tres\n\ncuatro cinco\n");
        }
        const auto drop = [&w](const QStringList& files) {
            QMimeData data;
            QList<QUrl> urls;
            for (const QString& f : files) urls << QUrl::fromLocalFile(f);
            data.setUrls(urls);
            // As the system sends it: the drag enters, then drops.
            QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent e(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &e);
        };
        drop({txt});
        QVERIFY2(w.practiceFile() == txt.toStdString(), qPrintable(fx.dialogs.messages().join("|")));
        QCOMPARE(w.engine().lineCount(), 2);  // the blank line is no line to type
        QCOMPARE(w.findChild<QLabel*>("LabelNTema")->text(), QString::fromUtf8("práctica"));

        drop({txt, txt});
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("Arrastre un solo documento al mismo tiempo"));
        const QString pdf = fx.dir.filePath("informe.pdf");
        QFile(pdf).open(QIODevice::WriteOnly);
        drop({pdf});
        QCOMPARE(fx.dialogs.messages().last(), QString::fromUtf8("Tipo de documento \".pdf\" no soportado"));
        QCOMPARE(w.practiceFile(), txt.toStdString());  // the text in hand stays
    }

    void commandLineDocumentAsksLessonOrExam() {
        QTemporaryDir dir;
        const QString txt = dir.filePath("examen.txt");
        {
            QFile f(txt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("hola mundo\n");
        }
        Fixture fx({txt.toStdString()});
        fx.dialogs.answer(1);  // Yes: an exam
        TForm1& w = fx.open();
        QTRY_VERIFY(w.engine().exam());
        QVERIFY(fx.dialogs.messages().last().startsWith(QString::fromUtf8("¿Desea realizar un examen")));
        QCOMPARE(w.practiceFile(), txt.toStdString());
    }
};

QTEST_MAIN(ClassicSessionTest)
#include "classic_session_test.moc"
