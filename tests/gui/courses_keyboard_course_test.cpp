// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard course window offscreen: typing Tema 1 in the three views with key events (the Spanish
// "ñ" and a composed accent included), wrong keys and the magnifier's blink, Tab at its release, the
// swallowed navigation keys, a saved position continued in a later run, own files wrapped once, the
// options file after each option, and no timer left running while idle.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/courses/keyboard_course_options.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "core/foundation/ini_file.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/guide_calls.h"
#include "gui/content/tf_generar.h"
#include "gui/courses/keyboard_course_views.h"
#include "gui/courses/tf_curso_teclado.h"
#include "gui/courses/tf_forma_lupa.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/users/tf_cargar.h"
#include "platform/qt_text.h"
#include "window_activity.h"

using namespace teclora;
using teclora::testing::fresh;
using teclora::testing::onScreen;
using teclora::testing::PaintRecorder;
using teclora::testing::runningTimers;

namespace teclora {
// Printed when a comparison fails.
char* toString(const SavePoint& p) {
    // QTest calls this when a QCOMPARE of two SavePoints fails, so the message shows all seven
    // fields on one line. QTest::toString hands back a new[] buffer, and QTest deletes it after
    // printing.
    return QTest::toString(
        QString("Tema %1 Línea %2 Aciertos %3 Errores %4 Segundos %5 Escrito \"%6\" Posición %7")
            .arg(p.tema)
            .arg(p.linea)
            .arg(p.aciertos)
            .arg(p.errores)
            .arg(p.segundos)
            .arg(toQString(p.escrito))
            .arg(p.posicion));
}
}  // namespace teclora

namespace {

// Stands in for the on-screen guides. It keeps every character passed to MostrarDedo and
// ResaltarTecla, in order, and the last visibility each setter got. Tests read `keyboard` to see
// that a hit reached the keyboard guide, and read the two flags to follow the guide menu ticks.
struct RecordingGuides : GuideCalls {
    std::vector<unsigned char> hands, keyboard;
    bool handsVisible = false, keyboardVisible = false;
    // The bool argument is dropped; only the character is kept.
    void MostrarDedo(unsigned char ch, bool) override { hands.push_back(ch); }
    void ResaltarTecla(unsigned char ch, bool) override { keyboard.push_back(ch); }
    void setHandsVisible(bool v) override { handsVisible = v; }
    void setKeyboardVisible(bool v) override { keyboardVisible = v; }
    int keyboardHeight() const override { return 0; }
};

// Answers the next modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> answer) {
    // A zero-delay single shot runs only once an event loop spins, which here is the modal
    // dialog's own loop. So whenModal must be called before the action that opens the dialog. If
    // no modal widget is up at that moment, only a warning is printed and `answer` is not run.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            qWarning("no modal dialog");
            return;
        }
        // The callback gets the dialog as a plain QWidget. Each caller looks up its own children
        // or casts it to QDialog to accept or reject it.
        answer(modal);
    });
}

}  // namespace

// Each slot builds its own Fixture over the empty folder that init makes. A later Fixture over the
// same folder stands for a later run that reads the ini files the earlier one wrote.
class KeyboardCourseWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QString folder;
        ProgramContext context;
        // Built before `documents`, which reads it in its own initialiser, so its declaration must
        // stay above `documents`.
        Modes modes{{"/Teclado"}, false};
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        // Holds references to the members declared above it, so those members must keep their
        // order. The last argument is an empty callback.
        WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
        // Created in the constructor body, after context.dataFolder is set, rather than as a
        // member initialiser.
        std::unique_ptr<Windows> windows;
        RecordingGuides guides;
        explicit Fixture(const QString& dataFolder) : folder(dataFolder) {
            context.dataFolder = folder.toStdString();
            // Both sounds are registered so that the recorder lists a hit or a miss.
            // keysTabNavigationAndEscape checks that the last one played is "FALLO".
            sounds.addSound(SoundModule::Program, "ACIERTO");
            sounds.addSound(SoundModule::Program, "FALLO");
            windows = std::make_unique<Windows>(services);
            window().setGuides(&guides);
        }
        TFCursoTeclado& window() { return windows->cursoTeclado(); }
        // Shows the window and makes it active. If activation does not come, this only warns and
        // the test goes on.
        TFCursoTeclado& open() {
            TFCursoTeclado& w = window();
            w.show();
            QApplication::setActiveWindow(&w);
            if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
            return w;
        }
        // Looks up an action by object name among the window's children. It returns null when
        // there is none, and the tests dereference the result directly.
        QAction* action(const char* name) { return window().findChild<QAction*>(name); }
    };

    // Sends one KeyPress per character, with Key_unknown and the character as the event text, so
    // the window can only go by the text. No release is sent, and sendEvent delivers the event
    // synchronously.
    static void key(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // Delivers the text the way an input method commits a composed character, not as a key press.
    static void commit(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(w, &e);
    }
    // The next `n` characters of the model line, as the learner reads them.
    static QString next(TFCursoTeclado& w, int n) {
        // Takes the model line from just past what has been typed. For example, with "as" typed on
        // the line "asdf", next(w, 3) gives "df", because substr stops at the end of the string.
        const std::string& line = w.course().modelLine();
        return toQString(line.substr(w.course().typed().size(), static_cast<size_t>(n)));
    }
    static QString text(QWidget* w, const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        // A missing label gives "<missing name>", so the comparison that follows fails with a
        // readable value instead of crashing.
        return l ? l->text() : QString("<missing %1>").arg(name);
    }
    static void saveGrab(QWidget* w, const QString& name) {
        QApplication::processEvents();  // the layout after a change of view
        // Saves the image beside the test executable, under the given file name.
        w->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    }

  private slots:
    // Each test starts with an empty data folder.
    void init() {
        // Replacing the unique_ptr deletes the previous QTemporaryDir, which removes its directory
        // by default. Each test therefore starts over an empty folder.
        tempDir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tempDir_->isValid());
        dir_.setPath(tempDir_->path());
    }

    void typesTemaOneInEachView() {
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        QCOMPARE(w.course().tema(), 1);
        QVERIFY(!w.course().modelLine().empty());
        QCOMPARE(text(&w, "LabelInformacionTemax"), QString::fromUtf8("Tema: 1 Línea: 1"));
        auto* fixed = w.findChild<FixedLineView*>("PanelLinea");
        auto* lupa = w.findChild<MagnifierLineView*>("PanelLineaNueva");
        auto* rich = w.findChild<FullTextView*>("RichLec");
        QVERIFY(fixed && lupa && rich);

        // Fixed line: the pointer moves with each hit.
        QVERIFY(fixed->isVisible());
        const QString first = toQString(w.course().modelLine());
        // Three right characters move the fixed view's typed part to the first three letters of
        // the line and add three hits.
        key(&w, next(w, 3));
        QCOMPARE(fixed->typed(), first.left(3));
        QCOMPARE(fixed->model(), first);
        QCOMPARE(w.course().hits(), 3);
        // The keyboard guide must have been called, unless the keyboard guide option is off.
        QVERIFY(!fx.guides.keyboard.empty() || !w.options().keyboardGuide);
        QVERIFY(w.timer().isActive());  // the seconds run from the first key
        // The letter just typed drops to the row below, repainting only its own column, and then
        // nothing moves.
        QVERIFY(fixed->dropping());
        // While the typed letter falls, exactly these three named timers run.
        QCOMPARE(runningTimers(w), (QStringList{"DropAnimation", "Timer", "TimerHora"}));
        {
            PaintRecorder paints(fixed);
            PaintRecorder::paintPending();
            // Pending paints are flushed and then cleared, so only the repaints made by the drop
            // are measured.
            paints.painted = {};
            QTRY_VERIFY_WITH_TIMEOUT(!fixed->dropping(), 1000);
            PaintRecorder::paintPending();
            const QRect column = paints.painted.boundingRect();
            QVERIFY(!column.isEmpty());
            // The repainted area is a single column under 40 pixels wide, not the whole line.
            QVERIFY2(column.width() < 40, qPrintable(QString::number(column.width())));
        }
        {
            // A key repaints the line around the pointer's old and new place, not the whole line; the
            // screen then shows what a full paint shows.
            PaintRecorder paints(fixed);
            // Lets pending paints finish before the key, so the recorder holds only what this one
            // key repaints.
            paints.settle();
            key(&w, next(w, 1));
            QTRY_VERIFY_WITH_TIMEOUT(!fixed->dropping(), 1000);
            PaintRecorder::paintPending();
            const QRect band = paints.painted.boundingRect();
            QVERIFY(!band.isEmpty());
            QVERIFY2(band.width() < fixed->width() / 4, qPrintable(QString::number(band.width())));
            // The band must cover a 3-pixel strip around the pointer's new x, from the top to the
            // bottom of the view.
            QVERIFY(band.contains(QRect(fixed->pointerLeft() - 1, 0, 3, fixed->height())));
            // Compares the pixels on screen with a fresh full render of the view, which catches
            // any stale region left by a partial repaint.
            QVERIFY(onScreen(w).copy(QRect(fixed->mapTo(&w, QPoint()), fixed->size())) == fresh(*fixed));
        }
        // Minimised, the window keeps no timer; back on the screen, its clocks go on.
        key(&w, next(w, 1));
        // Minimising stops every timer, the drop included, so the falling letter is finished at
        // once.
        w.setWindowState(Qt::WindowMinimized);
        QCOMPARE(runningTimers(w), QStringList());
        QVERIFY(!fixed->dropping());
        w.setWindowState(Qt::WindowNoState);
        // Back on the screen, the two clocks start again and no drop animation is left running.
        QCOMPARE(runningTimers(w), (QStringList{"Timer", "TimerHora"}));
        saveGrab(&w, "keyboard_course_fixed.png");

        // Magnifier: a wrong key blinks the letter until the next hit.
        fx.action("MnuTextoMovil")->trigger();
        QVERIFY(lupa->isVisible() && !fixed->isVisible());
        QCOMPARE(lupa->letter(), next(w, 1));
        // "#" is taken as wrong here and becomes the first error. The error label then says what
        // was pressed and what to press.
        key(&w, "#");
        QCOMPARE(w.course().errors(), 1);
        QVERIFY(text(&w, "LabelErrorX").startsWith("ERROR: Ha pulsado: #     Pulse: "));
        QVERIFY(w.findChild<QLabel*>("LabelErrorX")->isVisible());
        QVERIFY(w.timerLabelC().isActive());
        // Runs one tick of the blink by hand instead of waiting for it; this tick hides the
        // letter.
        w.TimerLabelCTimer();
        QVERIFY(!lupa->letterShown());
        // A right key stops the blink, shows the letter again and hides the error label.
        key(&w, next(w, 1));
        QVERIFY(!w.timerLabelC().isActive());
        QVERIFY(lupa->letterShown());
        QVERIFY(!w.findChild<QLabel*>("LabelErrorX")->isVisible());
        QCOMPARE(lupa->typedPart(), toQString(w.course().magnifierTyped()));
        saveGrab(&w, "keyboard_course_magnifier.png");

        // Full text: the offset colours the text; the line break counts two.
        fx.action("MnuTextoCompleto")->trigger();
        QVERIFY(rich->isVisible() && !lupa->isVisible());
        const int line = w.course().lineNumber();
        // "ñ" as a key's text and a composed character both count where the line has them.
        while (w.course().lineNumber() == line) {
            const QString c = next(w, 1);
            if (c == QString::fromUtf8("ñ")) {
                commit(&w, c);
            } else {
                key(&w, c);
            }
        }
        QCOMPARE(w.course().lineNumber(), line + 1);
        // The first line was typed in full across the views, so the offset is its length plus two
        // for the line break. A 30-character line would give 32.
        QCOMPARE(rich->offset(), static_cast<int>(first.size()) + 2);
        // Everything before the offset is coloured as typed.
        QCOMPARE(rich->typedCount(), rich->offset());
        saveGrab(&w, "keyboard_course_full.png");
        // "Color/Selección" unticked: the plain text with the caret at the same place, nothing recoloured.
        fx.action("MnuColorSeleccion")->trigger();
        auto* memo = w.findChild<FullTextView*>("MemoLec");
        QVERIFY(memo->isVisible() && !rich->isVisible());
        key(&w, next(w, 1));
        // The plain view follows the course offset but colours nothing, so its typedCount stays at
        // zero.
        QCOMPARE(memo->offset(), w.course().offset());
        QCOMPARE(memo->typedCount(), 0);
        QCOMPARE(fx.dialogs.errors(), QStringList());
    }

    void keysTabNavigationAndEscape() {
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        // Home, End and the arrows move nothing and count nothing.
        for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(&w, k);
        QCOMPARE(w.course().errors(), 0);
        // Escape is a wrong key and the course stays open.
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.course().errors(), 1);
        QVERIFY(text(&w, "LabelErrorX").contains("ESCAPE"));
        QVERIFY(w.isVisible());
        // Tab counts at its release, once.
        QTest::keyPress(&w, Qt::Key_Tab);
        QCOMPARE(w.course().errors(), 1);
        QTest::keyRelease(&w, Qt::Key_Tab);
        QCOMPARE(w.course().errors(), 2);
        // Three wrong keys at one place: three errors, no move.
        const QString before = toQString(w.course().typed());
        // Three wrong keys at one place raise the count from 2 to 5, leave the typed text
        // unchanged and play "FALLO" last.
        key(&w, "###");
        QCOMPARE(w.course().errors(), 5);
        QCOMPARE(toQString(w.course().typed()), before);
        QCOMPARE(fx.sounds.played.back().name, std::string("FALLO"));
        // Opening a menu stops the seconds.
        QVERIFY(w.timer().isActive());
        // Emits aboutToShow without opening the menu; that signal alone stops the seconds timer.
        emit w.findChild<QMenu*>("MnuCurso")->aboutToShow();
        QVERIFY(!w.timer().isActive());
    }

    void savesAPositionAndContinuesInALaterRun() {
        SavePoint saved;
        {
            Fixture fx(dir_.absolutePath());
            TFCursoTeclado& w = fx.open();
            // Tema 2 is chosen, four right keys and one wrong key are typed, and the seconds
            // handler is run once by hand before the position is taken.
            fx.action("Tema2")->trigger();
            QCOMPARE(w.course().tema(), 2);
            key(&w, next(w, 4));
            key(&w, "#");
            w.TimerTimer();
            saved = w.course().position();
            // Set up before the trigger. It types a name with "í" into the combo's edit text and
            // accepts the dialog.
            whenModal([](QWidget* d) {
                d->findChild<QComboBox*>()->setEditText(QString::fromUtf8("Ana María"));
                static_cast<QDialog*>(d)->accept();
            });
            fx.action("MnuGuardar")->trigger();
            QCOMPARE(text(&w, "PanelUsuario"), QString::fromUtf8("Usuario: Ana María"));
            w.close();
        }
        QFile file(dir_.filePath("CursoTeclora.Teclado.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read as raw bytes: the section and key names are written one byte per character, with í
        // as 0xED and ó as 0xF3.
        const QByteArray bytes = file.readAll();
        QVERIFY(
            bytes.contains("[Ana Mar\xED"
                           "a]"));
        QVERIFY(bytes.contains("L\xEDnea=1"));
        QVERIFY(bytes.contains("Posici\xF3n=4"));

        // A new Fixture over the same folder acts as a later run, and it starts back at Tema 1.
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        QCOMPARE(w.course().tema(), 1);
        whenModal([](QWidget* d) {
            d->findChild<QComboBox*>()->setCurrentText(QString::fromUtf8("Ana María"));
            static_cast<QDialog*>(d)->accept();
        });
        fx.action("MnuCargar")->trigger();
        QCOMPARE(fx.dialogs.messages().join("|"), QString());
        // Loading restores the exact SavePoint taken before the save, and the Tema 2 tick, label
        // and fixed view follow it.
        QCOMPARE(w.course().position(), saved);
        QVERIFY(fx.action("Tema2")->isChecked());
        QCOMPARE(text(&w, "LabelInformacionTemax"), QString::fromUtf8("Tema: 2 Línea: 1"));
        QCOMPARE(w.findChild<FixedLineView*>("PanelLinea")->typed(), toQString(saved.escrito));
        QApplication::setActiveWindow(&w);  // back from the dialog
        key(&w, next(w, 1));
        // Typing goes on from the loaded hits.
        QCOMPARE(w.course().hits(), saved.aciertos + 1);

        // A stored value that does not fit the course is refused with a message; nothing moves.
        IniFile ini(dir_.filePath("CursoTeclora.Teclado.ini").toStdString());
        // A save point for the user "Roto" is written straight into the ini file. The window
        // refuses to load it: the position stays as before and exactly one message appears.
        QVERIFY(writeSavePoint(ini, "Roto", {1, 1, 0, 0, 0, "zz", 2}));
        const SavePoint before = w.course().position();
        whenModal([](QWidget* d) {
            d->findChild<QComboBox*>()->setCurrentText("Roto");
            static_cast<QDialog*>(d)->accept();
        });
        fx.action("MnuCargar")->trigger();
        QCOMPARE(w.course().position(), before);
        QCOMPARE(fx.dialogs.messages().size(), 1);
        QVERIFY(fx.dialogs.messages().back().contains(QString::fromUtf8("no se ha cargado")));
    }

    void ownFilesAreWrappedOnceAndBlankLinesSkipped() {
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        QString longLine;
        // Forty words of the form "palabraN ". Ten of them are 9 characters long and thirty are
        // 10, so the line holds 10×10 + 30×11 = 430 characters.
        for (int i = 0; i < 40; ++i) longLine += QString("palabra%1 ").arg(i);
        const QString path = dir_.filePath("propio.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // CRLF lines: "uno", an empty line, a line of spaces, the long line and "fin".
        f.write(("uno\r\n\r\n   \r\n" + longLine + "\r\nfin\r\n").toUtf8());
        f.close();
        // Queues the path as the answer to the next open-file dialog.
        fx.dialogs.answer(path);
        fx.action("TemaPropio")->trigger();
        QCOMPARE(fx.dialogs.asked().front().file.title, QString("Abrir archivo de texto"));
        // An own text runs as Tema 0, and saving is hidden for it.
        QCOMPARE(w.course().tema(), 0);
        QVERIFY(!fx.action("MnuGuardar")->isVisible());
        QVERIFY(
            text(&w, "LabelExplicacion").startsWith(QString::fromUtf8("Está practicando con el archivo ")));
        const auto& lines = w.course().text().shown;
        // "uno", at least two pieces of the long line and "fin" make at least four shown lines.
        QVERIFY(lines.size() >= 4);  // the long line became two or more
        // Each shown line is shorter than the 430-character source line.
        for (const std::string& line : lines) QVERIFY(line.size() < static_cast<size_t>(longLine.size()));
        // A resize does not renumber the lines.
        const auto before = lines;
        // Wrapping is done once at load, so a wider window keeps the same lines.
        w.resize(1400, 600);
        QCOMPARE(w.course().text().shown, before);
        key(&w, "uno");
        QCOMPARE(w.course().lineNumber(), 4);  // the two blank lines were passed over
        // Equal only when the model line starts with "palabra0", so this checks that the long
        // line's first piece begins at its first word.
        QCOMPARE(toQString(w.course().modelLine()),
                 QString("palabra0").left(8) + toQString(w.course().modelLine()).mid(8));
        QCOMPARE(w.findChild<FullTextView*>("RichLec")->offset(), 0);
        fx.action("MnuTextoCompleto")->trigger();
        // The hidden full view is brought up to date when it is shown. "uno" is 3 characters plus
        // 2 for its break, which gives 5; the blank lines add nothing.
        QCOMPARE(w.findChild<FullTextView*>("RichLec")->offset(), 5);
        // A file that cannot be read leaves the text as it was.
        fx.dialogs.answer(dir_.filePath("missing.txt"));
        fx.action("TemaPropio")->trigger();
        QCOMPARE(w.course().lineNumber(), 4);
        QCOMPARE(fx.dialogs.messages().size(), 1);
    }

    void practisesAGeneratedTheme() {
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        // Inside the generator dialog, it generates from "as df" and then replaces the text with
        // three lines of its own, the middle one blank, before choosing to practise. A failed
        // QVERIFY here only returns from the lambda.
        whenModal([](QWidget* d) {
            auto* generator = qobject_cast<TFGenerar*>(d);
            QVERIFY(generator);
            generator->findChild<QLineEdit*>("Editcad")->setText("as df");
            generator->BitBtnGenerarClick();
            generator->findChild<QPlainTextEdit*>("MemoTema")->setPlainText("sa df\n\nfd sa");
            generator->BitBtnPracticarClick();
        });
        fx.action("MnuGeneradorTemas")->trigger();
        QCOMPARE(w.course().tema(), 0);
        QCOMPARE(toQString(w.course().modelLine()), QString("sa df"));
        QVERIFY(text(&w, "LabelExplicacion")
                    .startsWith(
                        QString::fromUtf8("Está practicando con el Tema que acaba de generar\r\nEl número "
                                          "total de líneas que tiene este tema es 3\r\n")));
        QApplication::setActiveWindow(&w);
        // The blank line is passed over, so "sa df" followed at once by "fd sa" ends the text.
        // That gives one end message, a return to Tema 1 and the save item shown again.
        key(&w, "sa dffd sa");
        QCOMPARE(fx.dialogs.messages().size(), 1);
        QVERIFY(fx.dialogs.messages().front().contains("Ha finalizado su propio tema"));
        QCOMPARE(w.course().tema(), 1);
        QVERIFY(fx.action("MnuGuardar")->isVisible());
        // Cancelled: the text stays.
        whenModal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
        fx.action("MnuGeneradorTemas")->trigger();
        QCOMPARE(w.course().tema(), 1);
    }

    void optionsFileHoldsEveryOption() {
        {
            Fixture fx(dir_.absolutePath());
            TFCursoTeclado& w = fx.open();
            // These four items start ticked, so one trigger each unticks them. The file then
            // stores 0 for each.
            for (const char* name :
                 {"MnuLetraResaltada", "MnuApuntador", "MnuEfectoCaida", "mnuTecladoColorines"})
                fx.action(name)->trigger();
            // Both guides start hidden. One trigger shows each, and the recorder sees it.
            fx.action("mnuTeclado")->trigger();
            QVERIFY(fx.guides.keyboardVisible);
            fx.action("mnuManos")->trigger();
            QVERIFY(fx.guides.handsVisible);
            const struct {
                const char* item;
                QColor color;
            } colors[] = {{"MnuColorTexto", QColor(1, 2, 3)},
                          {"MnuColorFondo", QColor(4, 5, 6)},
                          {"MnuColorLupa", QColor(7, 8, 9)},
                          {"MnuColorLetraLupa", QColor(10, 11, 12)},
                          {"MnuColorTextoN", QColor(13, 14, 15)},
                          {"MnuColorFondoN", QColor(16, 17, 18)},
                          {"MnuColorFondoCompleto", QColor(19, 20, 21)},
                          {"MnuColorFondoVentana", QColor(22, 23, 24)},
                          {"MnuColorEstadistica", QColor(25, 26, 27)}};
            // Each colour is queued just before its item is triggered, and that item's colour
            // dialog uses it up.
            for (const auto& c : colors) {
                fx.dialogs.answer(c.color);
                fx.action(c.item)->trigger();
            }
            QFont font("DejaVu Sans");
            font.setPointSize(16);
            font.setItalic(true);
            fx.dialogs.answer(font);
            fx.action("MnuTipoLetra")->trigger();
            // Choosing the third radio button gives RoundedRectangle.
            whenModal([](QWidget* d) {
                d->findChild<QRadioButton*>("RadioForma2")->setChecked(true);
                static_cast<QDialog*>(d)->accept();
            });
            fx.action("MnuFormaLupa")->trigger();
            QCOMPARE(w.options().shape, MagnifierShape::RoundedRectangle);
            fx.action("MnuTextoMovil")->trigger();
            // Once the magnifier view is chosen, only its options menu is enabled.
            QVERIFY(w.findChild<QMenu*>("MnuOpcionesTextoMovil")->isEnabled());
            QVERIFY(!w.findChild<QMenu*>("MnuOpcionesTextoFijo")->isEnabled());
            w.close();
            // Closing the window hides both guides, but the options keep them on, as the file
            // shows below.
            QVERIFY(!fx.guides.keyboardVisible && !fx.guides.handsVisible);
        }
        // Colours are stored as integers with red in the low byte. For example, QColor(1, 2, 3) is
        // stored as 0x030201.
        IniFile ini(dir_.filePath("CursoTeclora.Teclado.Op.ini").toStdString());
        const struct {
            const char* section;
            const char* key;
            int value;
        } expected[] = {
            {"LetraResaltada", "Visible", 0},
            {"Apuntador", "Visible", 0},
            {"EfectoCaida", "Activado", 0},
            {"TecladoColorines", "Activado", 0},
            {"TecladoEnPantalla", "Activado", 1},
            {"ManosEnPantalla", "Activado", 1},
            {"Texto", "Color", 0x030201},
            {"Fondo", "Color", 0x060504},
            {"Lupa", "Color", 0x090807},
            {"Lupa", "ColorLetra", 0x0C0B0A},
            {"TextoLD", "Color", 0x0F0E0D},
            {"FondoN", "Color", 0x121110},
            {"FondoTextoCompleto", "Color", 0x151413},
            {"FondoAplicacion", "Color", 0x181716},
            {"Labeles", "Color", 0x1B1A19},
            {"Lupa", "Forma", 2},
            {"Font", "Size", 16},
            {"Font", "Cursiva", 1},
            {"TextoFijo", "Valor", 0},
            {"TextoMovil", "Valor", 1},
            {"TextoCompleto", "Valor", 0},
        };
        // A default of -1 makes a missing key fail instead of reading as 0.
        for (const auto& e : expected) QCOMPARE(ini.readInteger(e.section, e.key, -1), e.value);
        QCOMPARE(ini.readString("Font", "Name", ""), std::string("DejaVu Sans"));

        // A later run reads them at its first show.
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        // The options are read at the first show. The view comes back as the magnifier, the ticks
        // come back unticked and both guides come back visible.
        QCOMPARE(w.options().view, KeyboardCourseView::Magnifier);
        QVERIFY(w.findChild<MagnifierLineView*>("PanelLineaNueva")->isVisible());
        QVERIFY(!fx.action("MnuLetraResaltada")->isChecked());
        QVERIFY(fx.guides.keyboardVisible && fx.guides.handsVisible);
    }

    // A guide closed beside the window unticks it and stores that; the launcher closing the guides after
    // the window has closed changes no option.
    void closingAGuideChangesItsOptionOnlyBesideTheWindow() {
        const std::string file = dir_.filePath("CursoTeclora.Teclado.Op.ini").toStdString();
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        fx.action("mnuTeclado")->trigger();
        fx.action("mnuManos")->trigger();
        QVERIFY(w.options().keyboardGuide && w.options().handsGuide);
        // While the window is open, closing the hands guide clears its option and its tick, and
        // writes 0 to the file at once.
        w.guideClosed(Guide::Hands);
        QVERIFY(!w.options().handsGuide);
        QVERIFY(!fx.action("mnuManos")->isChecked());
        QCOMPARE(IniFile(file).readInteger("ManosEnPantalla", "Activado", -1), 0);
        w.close();
        // Once the window is closed, the same call changes nothing: the option, the tick and the
        // stored 1 all stay.
        w.guideClosed(Guide::Keyboard);
        QVERIFY(w.options().keyboardGuide);
        QVERIFY(fx.action("mnuTeclado")->isChecked());
        QCOMPARE(IniFile(file).readInteger("TecladoEnPantalla", "Activado", -1), 1);
    }

    void idleWindowRunsOnlyItsClock() {
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        // Before any key, neither the seconds timer nor the blink timer runs.
        QVERIFY(!w.timer().isActive());
        QVERIFY(!w.timerLabelC().isActive());
        QVERIFY(w.timerHora().isActive());
        QCOMPARE(runningTimers(w), QStringList{"TimerHora"});  // the clock, once a minute
        // The next tick comes within a minute. The extra 100 ms leaves room for the time between
        // starting the timer and reading it.
        QVERIFY2(w.timerHora().remainingTime() > 0 && w.timerHora().remainingTime() <= 60100,
                 qPrintable(QString::number(w.timerHora().remainingTime())));
        // The clock line is filled in at the first show.
        QVERIFY(text(&w, "PanelInformacion").startsWith("Son las  "));
        w.close();
        // Closing the window stops the clock.
        QVERIFY(!w.timerHora().isActive());
        // The pause message does not start a clock that was not running.
        w.show();
        fx.action("MnuPausa")->trigger();
        QCOMPARE(fx.dialogs.messages().back(), QString("    PAUSA.           Pulse OK para continuar"));
        // The seconds were not running before the pause, so dismissing the pause message does not
        // start them.
        QVERIFY(!w.timer().isActive());
    }

    void magnifierShapesAndGuidesScreenshots() {
        Fixture fx(dir_.absolutePath());
        TFCursoTeclado& w = fx.open();
        fx.action("MnuTextoMovil")->trigger();
        key(&w, next(w, 5));
        auto* lupa = w.findChild<MagnifierLineView*>("PanelLineaNueva");
        // Shape index s is chosen with the radio button named RadioForma<s>. The check below
        // therefore relies on the enum order matching the button numbers.
        for (int s = 0; s < kMagnifierShapeCount; ++s) {
            whenModal([s](QWidget* d) {
                d->findChild<QRadioButton*>(QString("RadioForma%1").arg(s))->setChecked(true);
                // The dialog grab is taken before it is accepted, while it still shows the new
                // choice.
                saveGrab(d, QString("keyboard_course_shape_dialog_%1.png").arg(s));
                static_cast<QDialog*>(d)->accept();
            });
            fx.action("MnuFormaLupa")->trigger();
            QCOMPARE(static_cast<int>(w.options().shape), s);
            saveGrab(lupa, QString("keyboard_course_shape_%1.png").arg(s));
        }
        // "Cancelar" keeps the shape.
        whenModal([](QWidget* d) {
            // The first button is ticked, but the dialog is rejected. The shape stays at the
            // loop's last accepted choice, which this check expects to be Circle.
            d->findChild<QRadioButton*>("RadioForma0")->setChecked(true);
            static_cast<QDialog*>(d)->reject();
        });
        fx.action("MnuFormaLupa")->trigger();
        QCOMPARE(w.options().shape, MagnifierShape::Circle);
    }

  private:
    // Held in a unique_ptr so that init can replace it for each test, which deletes the previous
    // folder.
    std::unique_ptr<QTemporaryDir> tempDir_;
    QDir dir_;
};

// Builds the application object and runs every private slot, calling init before each one.
QTEST_MAIN(KeyboardCourseWindowTest)
#include "courses_keyboard_course_test.moc"
