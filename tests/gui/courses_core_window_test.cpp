// SPDX-License-Identifier: GPL-3.0-or-later
// The Core course window, offscreen: course 1 lesson 1 typed with misses to its results, an exam to
// the exam results window, a Personal Trainer lesson to its fifteenth line, files and drops, the
// external-lessons menus, the line limit and the options file kept from one show to the next.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/content/course_material.h"
#include "core/courses/trainer_texts.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "core/foundation/ini_file.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/courses/tf_core.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/guides/tf_teclado.h"
#include "gui/users/tf_resultados.h"
#include "platform/qt_text.h"
#include "session_test_doubles.h"
#include "window_activity.h"

using namespace teclora;
using teclora::testing::runningTimers;

namespace {

// The expected window texts carry accents, so the literals must be decoded as UTF-8.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Screenshots are saved next to the test program.
QString shot(const char* name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// One program per test. The temporary directory is the data folder, so the options file and the
// external lessons live there and go away with it. The members are declared in the order that
// services needs them, since it takes references to the ones above it.
struct Fixture {
    QTemporaryDir dir;
    ProgramContext context;
    Modes modes;
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
    // services keeps *documents, so this member is declared before services and outlives it.
    std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
    WindowServices services{context, modes, dialogs, sounds, *documents};
    std::unique_ptr<Windows> windows;

    // The command-line arguments, such as "/Core", set the modes; dataFolder is set before Windows
    // is built.
    explicit Fixture(std::vector<std::string> args) : modes(std::move(args), false) {
        context.dataFolder = dir.path().toStdString();
        windows = std::make_unique<Windows>(services);
    }
    TFCore& core() { return windows->core(); }
    // A missing label gives "<no name>" instead of crashing, so a failed compare shows which label
    // was not found.
    QString text(const char* label) {
        auto* l = core().findChild<QLabel*>(label);
        return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(label));
    }
    void type(const std::string& cp1252) {
        // Each byte goes through unsigned char, so code-page bytes above 127 arrive as positive
        // key codes.
        for (char c : cp1252) core().FormKeyPress(static_cast<unsigned char>(c));
    }
    // Types every remaining character of the text (a modal results window may open at the end).
    void typeToTheEnd() {
        TypingEngine& e = core().engine();
        while (e.active()) {
            const std::string& line = e.currentLine();
            core().FormKeyPress(static_cast<unsigned char>(line[static_cast<size_t>(e.position() - 1)]));
        }
    }
    // The bytes are written as given, with any \r\n kept, and the full path is returned.
    QString write(const char* name, const QByteArray& bytes) {
        const QString p = dir.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    }
};

// Closes the next modal window once it is up, after a look at it (`look` runs while it is open).
void closeModalLater(const char* screenshot, std::function<void(QWidget*)> look = {}) {
    // A zero-delay single shot runs once the event loop turns again, which the modal window's own
    // loop does after it opens; if no modal is up by then, nothing happens.
    QTimer::singleShot(0, [screenshot, look] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (look) look(modal);
        if (screenshot) modal->grab().save(shot(screenshot));
        modal->close();
    });
}

QMenu* submenu(QMenu* menu, const QString& title) {
    for (QAction* a : menu->actions()) {
        // Unlike the helper in the parts test, only items that carry a menu match.
        if (a->menu() && a->text() == title) return a->menu();
    }
    return nullptr;
}

}  // namespace

class CoreWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void courseOneLessonOneWithMisses() {
        Fixture fx({"/Core"});
        fx.core().show();
        QCOMPARE(fx.text("LabelArchivo"), u("Lección 1 \"Curso 1\""));
        const int lines = fx.core().engine().lineCount();
        QVERIFY(lines > 1);
        QCOMPARE(fx.text("LabelNLinea"), u("Línea nº 1 de %1").arg(lines));
        QCOMPARE(fx.text("LabelTiempo"), u("Tiempo: 0 m. 0 sg."));
        const std::string first = fx.core().engine().currentLine();
        QCOMPARE(first.substr(0, 4), std::string("asdf"));

        fx.type("xxA");  // three misses at one position count once; "A" is not "a" here
        // One error and no hits yet gives 1 of 1, or 100%.
        QCOMPARE(fx.text("LabelNErrores"), u("Nº de errores: 1 (100%)"));
        QCOMPARE(fx.text("LabelError"), u("Error: Ha pulsado \"A\" Pulse \"a\""));
        // The misses did not move the cursor; the first character is still the one expected.
        QCOMPARE(fx.core().engine().position(), 1);
        fx.type("as");
        // Two hits out of three counted keystrokes: 2 / 3 gives 67%.
        QCOMPARE(fx.text("LabelNAciertos"), u("Nº de aciertos: 2 (67%)"));
        QCOMPARE(fx.text("LabelError"), QString());
        QCOMPARE(fx.core().findChild<QProgressBar*>("PBLinea")->value(), 3);
        QVERIFY(fx.core().timerPPM().isActive());
        // Calling the timer's slot directly adds one second to the clock.
        fx.core().TimerPPMTimer();
        QCOMPARE(fx.text("LabelTiempo"), u("Tiempo: 0 m. 1 sg."));
        fx.core().grab().save(shot("core_window_es.png"));
        // A command stops the clock.
        fx.core().mnuTecladoColorinesClick();
        QVERIFY(!fx.core().timerPPM().isActive());
        // The running clock is the window's one timer; minimised, it stops until the next key.
        fx.type("x");
        QCOMPARE(runningTimers(fx.core()), QStringList{"TimerPPM"});
        fx.core().setWindowState(Qt::WindowMinimized);
        QCOMPARE(runningTimers(fx.core()), QStringList());
        fx.core().setWindowState(Qt::WindowNoState);
        fx.type("x");
        QVERIFY(fx.core().timerPPM().isActive());

        QWidget* shown = nullptr;
        QString finished;
        int grade = -1;
        // The label, the window and the grade are read while the results modal is open, because
        // the window has been reset by the time it closes.
        closeModalLater("core_lesson_results.png", [&](QWidget* modal) {
            shown = modal;
            finished = fx.text("LabelError");
            grade = fx.windows->resultados().view().grade;
        });
        fx.typeToTheEnd();
        // The modal that opened was the lesson results window.
        QCOMPARE(shown, static_cast<QWidget*>(&fx.windows->resultados()));
        QCOMPARE(finished, u("Ha finalizado. Lección 1 \"Curso 1\""));
        QVERIFY(grade > 0);
        // Reset: keys are ignored until a new choice.
        QVERIFY(!fx.core().engine().active());
        QCOMPARE(fx.text("LabelNLinea"), u("Línea nº 0 de 0"));
        QCOMPARE(fx.text("LabelArchivo"), QString());
        fx.type("a");
        // No hit is counted, so the key was ignored.
        QCOMPARE(fx.core().engine().stats().hits, 0);
    }

    void accentsArriveAsCommitsAndTheEnglishLook() {
        Fixture fx({"/Core"});
        // Language 1 gives the English look.
        fx.context.language.setLanguage(1);
        fx.core().show();
        QVERIFY(QTest::qWaitForWindowActive(&fx.core()));
        fx.core().StartFinalExam(1);
        const unsigned char expected = static_cast<unsigned char>(fx.core().engine().currentLine()[0]);
        QInputMethodEvent commit;
        commit.setCommitString(u("ñ"));
        QApplication::sendEvent(&fx.core(), &commit);
        QCOMPARE(fx.core().engine().stats().hits + fx.core().engine().stats().errors, 1);
        // The committed "ñ" counts as one keystroke either way, and as a hit only when the line
        // starts with the code-page byte for ñ.
        QCOMPARE(fx.core().engine().stats().hits, expected == 0xF1 ? 1 : 0);
        QCOMPARE(fx.text("LabelArchivo"), u("Examen Final nº 1"));
        fx.core().grab().save(shot("core_window_en.png"));
    }

    void examToTheExamResultsWindow() {
        Fixture fx({"/Core"});
        fx.core().show();
        // The empty middle line is dropped, which leaves two lines.
        const QString file = fx.write("examen.txt", "ab\r\n\r\ncd");
        fx.core().DropFiles({file.toStdString()});
        QCOMPARE(fx.text("LabelArchivo"), u("examen.txt"));
        QVERIFY(fx.text("LabelExplica")
                    .startsWith(u("Está realizando un examen con un archivo elegido por usted.")));
        QCOMPARE(fx.text("LabelNLinea"), u("Línea nº 1 de 2"));
        // "x" is a miss at position 1 that still moves the cursor on, and "b" hits at position 2,
        // leaving position 3.
        fx.type("xb");  // an exam miss moves on
        QCOMPARE(fx.core().engine().position(), 3);
        ExamResultsData d;
        closeModalLater("core_exam_results.png",
                        [&](QWidget*) { d = fx.windows->resultadosExamen().data(); });
        fx.type(" cd ");
        QVERIFY(d.core);
        QCOMPARE(d.hits, 5);
        QCOMPARE(d.errors, 1);
        // Each model line ends in its space and a \r\n.
        QCOMPARE(d.modelText, std::string("ab \r\ncd \r\n"));
        // Each typed key is tagged red for a miss or lime for a hit, and each line's closing space
        // is followed by </>.
        QCOMPARE(d.typedText, std::string("<C:red>x<C:lime>b<C:lime> </><C:lime>c<C:lime>d<C:lime> </>"));
        QCOMPARE(toQString(d.labelNErrores), u("Nº de errores: 1 (16%)"));
    }

    void filesAndDropsThatAreRefused() {
        Fixture fx({"/Core"});
        fx.core().show();
        const std::string lec = fx.write("a.lec", "hola").toStdString();
        const std::string txt = fx.write("b.txt", "hola").toStdString();
        fx.core().DropFiles({lec});
        fx.core().DropFiles({lec, txt});
        QCOMPARE(fx.dialogs.messages(), (QStringList{u("Tipo de documento \".lec\" no soportado"),
                                                     u("Arrastre un solo documento al mismo tiempo")}));
        // Neither refused drop replaced the lesson that was already loaded.
        QCOMPARE(fx.text("LabelArchivo"), u("Lección 1 \"Curso 1\""));  // the text goes on untouched
        fx.dialogs.clear();
        // A file of blank lines leaves nothing to type: an error message, and the engine stays
        // inactive.
        fx.core().OpenFileText(fx.write("vacio.txt", "\r\n \r\n").toStdString(), false);
        QCOMPARE(fx.dialogs.messages(), QStringList{u("No se ha podido cargar el documento")});
        QVERIFY(!fx.core().engine().active());
        QCOMPARE(fx.text("LabelNLinea"), u("Línea nº 0 de 0"));
        // A lesson of one's own through the file dialog, with its explanation file.
        fx.write("c.exp", "Mi explicación");
        // The queued answer is the path the file dialog will return; c.exp next to c.lec gives the
        // explanation.
        fx.dialogs.answer(fx.write("c.lec", "uno dos"));
        fx.core().mnuLeccionPropiaClick();
        QCOMPARE(fx.dialogs.asked().back().title, u("Abrir archivo de texto"));
        QCOMPARE(fx.text("LabelExplica"), u("Mi explicación\n"));
        // The copy line gets the usual trailing space.
        QCOMPARE(fx.text("LabelACopiar"), u("uno dos "));
    }

    void externalLessonsMenus() {
        Fixture fx({"/Core"});
        // The empty folder exists before the window shows, yet it never gets a menu.
        QDir(fx.dir.path()).mkpath("vacia");
        fx.core().show();
        QMenu* lessons = fx.core().findChild<QMenu*>("mnuLecciones");
        QVERIFY(lessons);
        QVERIFY(!submenu(lessons, u("Lecciones externas")));
        QDir(fx.dir.path()).mkpath("tema");
        fx.write("tema/uno.lec", "abc");
        fx.write("dos.txt", "def");
        // The files written after the window showed appear only once the menus are rebuilt.
        fx.core().RebuildMenus();
        QMenu* external = submenu(lessons, u("Lecciones externas"));
        QVERIFY(external);
        QVERIFY(!submenu(external, u("vacia")));
        QMenu* tema = submenu(external, u("tema"));
        QVERIFY(tema);
        QCOMPARE(tema->actions().size(), 1);
        tema->actions().front()->trigger();
        QCOMPARE(fx.text("LabelArchivo"), u("uno.lec"));
        QCOMPARE(fx.text("LabelExplica"), u("Está realizando una lección externa."));
        QVERIFY(!fx.core().engine().exam());
        // The external lessons also get their own submenu under the exams menu.
        QMenu* exams = submenu(fx.core().findChild<QMenu*>("mnuExamenes"), u("Examen de Lecciones externas"));
        QVERIFY(exams);
        // Course menus: five courses, the final exams, the trainer.
        QVERIFY(submenu(lessons, u("Lecciones del \"Curso nº 5\"")));
        QMenu* finals = submenu(fx.core().findChild<QMenu*>("mnuExamenes"), u("Exámenes \"Finales\""));
        QVERIFY(finals);
        // There are fifteen final exams.
        QCOMPARE(finals->actions().size(), 15);
    }

    // The numeric-keypad course asks for Num Lock on, the others for it off, and a Personal Trainer
    // text leaves it; where the platform cannot, the keyboard shows the hint.
    void numLockFollowsTheKeypadCourse() {
        testing::RecordingNumLock numLock;
        // With can false the platform cannot set Num Lock, which is what makes the keyboard window
        // show its hint.
        numLock.can = false;
        Fixture fx({"/CORE"});
        fx.services.numLock = &numLock;
        fx.core().show();
        numLock.wishes.clear();  // whatever the window starts with
        fx.core().StartCourseText(kCoreNumericCourse, 0, false);
        QCOMPARE(numLock.wishes, std::vector<bool>{true});
        QVERIFY(fx.windows->teclado().numLockHintShown());
        fx.core().StartCourseText(1, 0, false);
        QCOMPARE(numLock.wishes, (std::vector<bool>{true, false}));
        QVERIFY(!fx.windows->teclado().numLockHintShown());
        fx.core().StartTrainerText(1, false);
        // The trainer text added no wish, so there are still two.
        QCOMPARE(numLock.wishes.size(), 2u);
        fx.core().hide();
    }

    void personalTrainerLessonOne() {
        Fixture fx({"/CoreA"});
        fx.core().prepare(LauncherOption::PersonalTrainer);
        fx.core().show();
        QCOMPARE(fx.text("LabelArchivo"), u("Lección nº 1"));
        QCOMPARE(fx.text("LabelModo"), u("Personal Trainer"));
        QCOMPARE(fx.text("LabelNLinea"), u("Línea nº 1 de 15"));
        // Twelve items: the trainer's lessons plus the free-letters item.
        QCOMPARE(fx.core().findChild<QMenu*>("mnuLecciones")->actions().size(), 12);
        // The pool is converted to the code page so that ñ matches the bytes of the engine's line.
        const std::string pool = cp("asdfñlkj");
        int results = 0;
        QString finished;
        // A repeating zero-interval timer closes any modal while typing goes on and counts how
        // many opened; results must stay 0 until after the fifteenth line.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++results;
                finished = fx.text("LabelError");
                modal->close();
            }
        });
        closer.start(0);
        for (int line = 1; line <= 15; ++line) {
            QCOMPARE(fx.core().engine().lineNumber(), line);
            const std::string text = fx.core().engine().currentLine();
            // Each line is 36 characters, six groups of five letters, with a space at every k
            // where k % 6 == 5.
            QCOMPARE(text.size(), size_t(36));
            for (size_t k = 0; k < text.size(); ++k) {
                if (k % 6 == 5) {
                    QCOMPARE(text[k], ' ');
                } else {
                    QVERIFY2(pool.find(text[k]) != std::string::npos, text.c_str());
                }
            }
            QCOMPARE(results, 0);
            fx.type(text);
        }
        closer.stop();
        QCOMPARE(results, 1);
        QVERIFY(!fx.core().engine().active());
        QCOMPARE(finished, u("Ha finalizado. Lección nº 1"));
    }

    void freeLettersAndTheLineLimit() {
        Fixture fx({"/Core"});
        fx.core().show();
        fx.dialogs.answer("aAbB");
        fx.core().StartTrainerText(kTrainerFreeLetters, false);
        // "aAbB" gives too few letters: only the message, and the current lesson stays.
        QCOMPARE(fx.dialogs.messages(), QStringList{toQString(trainerTooFewLettersMessage())});
        QCOMPARE(fx.text("LabelArchivo"), u("Lección 1 \"Curso 1\""));
        fx.dialogs.answer(u("xyz✓w"));  // the tick is not in the code page: dropped
        fx.core().StartTrainerText(kTrainerFreeLetters, true);
        QCOMPARE(fx.context.trainer.freeLetters(), std::string("xyzw"));
        QCOMPARE(fx.text("LabelArchivo"), u("Examen Adaptativo libre"));
        // Only the first 35 characters are checked; each is one of the chosen letters or a space.
        for (char c : fx.core().engine().currentLine().substr(0, 35))
            QVERIFY(std::string("xyzw ").find(c) != std::string::npos);

        fx.dialogs.answer("3");
        fx.core().mnuLimitarLineasClick();
        // Answering "3" cuts the free text down to three lines.
        QCOMPARE(fx.text("LabelNLinea"), u("Línea nº 1 de 3"));

        fx.core().StartCourseText(3, 1, false);
        const int lines = fx.core().engine().lineCount();
        // A range is refused and the line count is unchanged.
        fx.dialogs.answer("2-4");  // no ranges here
        fx.core().mnuLimitarLineasClick();
        QCOMPARE(fx.core().engine().lineCount(), lines);
        fx.dialogs.answer(QString::number(lines * 2 + 1));
        fx.core().mnuLimitarLineasClick();
        // A count above the text's own lines is also accepted: 2n + 1 lines, each still ending in
        // a space.
        QCOMPARE(fx.core().engine().lineCount(), lines * 2 + 1);
        for (const std::string& l : fx.core().engine().workingLines()) QVERIFY(!l.empty() && l.back() == ' ');
        // The dialog's offered value was the count before that last limit, that is, the lesson's
        // own number of lines.
        QCOMPARE(fx.dialogs.asked().back().value,
                 QString::number(fx.core().engine().lineCount() > 0 ? lines : 0));

        // The Enter option: refused once a second has been counted.
        fx.core().mnuUtilizarIntroClick();
        // Turning Enter on makes the line end in the 0xB6 mark.
        QCOMPARE(static_cast<unsigned char>(fx.core().engine().currentLine().back()), 0xB6);
        fx.type(fx.core().engine().currentLine().substr(0, 1));
        // One key and one counted second; after that, turning Enter on is refused with a single
        // message.
        fx.core().TimerPPMTimer();
        fx.dialogs.clear();
        fx.core().mnuUtilizarIntroClick();
        QCOMPARE(fx.dialogs.messages().size(), 1);
        QVERIFY(fx.dialogs.messages().front().startsWith(u("Lo sentimos")));
    }

    void optionsFileKeptFromOneShowToTheNext() {
        Fixture fx({"/Core"});
        fx.core().show();
        QVERIFY(fx.core().findChild<QAction*>("mnuManos")->isChecked());
        QVERIFY(fx.core().findChild<QWidget*>("PanelResultados")->isVisible());
        fx.core().mnuManosClick();
        fx.core().mnuVerPanelSuperiorClick();
        fx.core().mnuSonidoErroresClick();
        // The colour red 0x10, green 0x20, blue 0x30 is stored as 0x302010, with red in the low
        // byte.
        fx.dialogs.answer(QColor(0x10, 0x20, 0x30));
        fx.core().mnuColorFondoClick();
        fx.core().resize(700, 480);
        const int height = fx.core().height();
        fx.core().close();
        // Closing the window writes the options file, which is read back here.
        IniFile ini(fx.core().settingsPath().toStdString());
        QCOMPARE(ini.readString("opciones", "VerManos", "?"), std::string("0"));
        QCOMPARE(ini.readString("opciones", "VerPanelSuperior", "?"), std::string("0"));
        QCOMPARE(ini.readString("opciones", "SonidoErrores", "?"), std::string("0"));
        QCOMPARE(ini.readString("opciones", "VerTeclado", "?"), std::string("1"));
        QCOMPARE(ini.readInteger("colores", "fondo", 0), 0x302010);
        QCOMPARE(ini.readInteger("size", "width", 0), 700);
        QCOMPARE(ini.readInteger("size", "height", 0), height);
        for (const char* key : {"VerResultados", "VerExplicaciones", "TecladoColorines", "SonidoTeclas"})
            QVERIFY(ini.readString("opciones", key, "?") != "?");
        QVERIFY(ini.readString("pos", "left", "?") != "?");

        fx.core().show();
        QVERIFY(!fx.core().findChild<QAction*>("mnuManos")->isChecked());
        QVERIFY(!fx.core().findChild<QAction*>("mnuSonidoErrores")->isChecked());
        QVERIFY(!fx.core().findChild<QWidget*>("PanelPropagandistaNuevo")->isVisible());
        QVERIFY(!fx.context.feedback.coreSwitches.errorSound);
        QCOMPARE(fx.core().width(), 700);
        QCOMPARE(fx.core().height(), height);  // the top panel does not make it drift
        fx.core().close();
        // A second close writes the same height again.
        QCOMPARE(IniFile(fx.core().settingsPath().toStdString()).readInteger("size", "height", 0), height);
    }

    // An options file far larger than the program writes: the window opens at once with the usual
    // options and a warning naming the file and the reason; closing it says the options could not
    // be saved, as an error; the file is left as it was.
    void anOptionsFileFarTooLargeIsLeftAside() {
        Fixture fx({"/Core"});
        QByteArray big = "[opciones]\r\nVerManos=0\r\n";
        // Each comment line is 2 + 98 + 2 = 102 bytes, added until the file is larger than
        // kOptionsLimit.
        while (big.size() <= static_cast<int>(IniFile::kOptionsLimit))
            big += "; " + QByteArray(98, 'x') + "\r\n";
        const QString path = fx.write("CursoTeclora.Core.ini", big);
        fx.core().show();
        // The file's VerManos=0 is ignored; the hands keep their usual tick.
        QVERIFY(fx.core().findChild<QAction*>("mnuManos")->isChecked());  // the usual option
        QCOMPARE(fx.dialogs.asked().size(), 1u);
        QCOMPARE(fx.dialogs.asked().front().kind, MessageKind::Warning);
        QCOMPARE(fx.dialogs.messages().front(),
                 u("No se ha podido leer el archivo ") + path +
                     u(": es mayor que cualquier archivo que escriba el programa. Se deja de lado y no se "
                       "modificará."));
        fx.core().close();
        QCOMPARE(fx.dialogs.asked().size(), 2u);
        QCOMPARE(fx.dialogs.asked().back().kind, MessageKind::Error);
        QCOMPARE(fx.dialogs.messages().back(),
                 u("No se ha podido guardar en el archivo ") + path +
                     u(": es mayor que cualquier archivo que escriba el programa."));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The oversized file is still byte for byte what was written.
        QCOMPARE(file.readAll(), big);
    }

    void aFileDroppedOnTheWindowLoadsAsAnExam() {
        Fixture fx({"/Core"});
        fx.core().show();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(fx.write("soltado.txt", "ab\r\ncd"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fx.core(), &enter);
        // The drag must be accepted for the drop that follows to be handled.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fx.core(), &drop);
        QCOMPARE(fx.text("LabelArchivo"), u("soltado.txt"));
        // The two lines of the file become a two-line text.
        QCOMPARE(fx.text("LabelNLinea"), u("Línea nº 1 de 2"));
    }
};

QTEST_MAIN(CoreWindowTest)
#include "courses_core_window_test.moc"
