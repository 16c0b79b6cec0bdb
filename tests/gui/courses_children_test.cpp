// SPDX-License-Identifier: GPL-3.0-or-later
// The children's course offscreen: the first lesson on showing, typed keys with misses (composed
// accents and "ñ" included), the statistics message, a text lesson to its end, a text file, the
// views, the colours, the sounds asked for, the hands picture under the circles, and no timer left
// running once the window is hidden.

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/content/course_material.h"
#include "core/courses/children_course.h"
#include "core/courses/children_keyboard.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/courses/children_widgets.h"
#include "gui/courses/tf_main_nenux.h"
#include "gui/foundation/scripted_dialogs.h"
#include "platform/qt_text.h"
#include "window_activity.h"

using namespace teclora;
using teclora::testing::fresh;
using teclora::testing::onScreen;
using teclora::testing::PaintRecorder;
using teclora::testing::runningTimers;

// Each test builds its own Fixture, so sounds, dialogs and random words never carry over from one
// test to the next.
class ChildrenCourseTest : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramContext context;
        // The window's services are built from this Modes value, together with the document reader
        // below.
        Modes modes{{"/Infantil"}, false};
        ScriptedDialogs dialogs;
        // Records every sound asked for by name, so counts can be checked without playing
        // anything.
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        // Member order matters: services refers to context, modes, dialogs, sounds and documents,
        // which are all declared above it; the last argument ignores its string.
        WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
        // Created in the constructor body, only after the sounds are registered and the random
        // source is seeded.
        std::unique_ptr<Windows> windows;
        LessonSetTables tables;
        Fixture() {
            // The named sounds as a sound library would give them, so the test sees them asked for.
            for (std::string_view name : {kChildrenSoundStart, kChildrenSoundYes, kChildrenSoundTooManyMisses,
                                          kChildrenSoundIdle, kChildrenSoundRefused, kChildrenSoundAuthor})
                sounds.addSound(SoundModule::Program, name);
            // A fixed seed makes the random trainer words the same on every run.
            context.random.seed(11);
            windows = std::make_unique<Windows>(services);
            // The text goes through cp, and "\r\n" ends a line; its words come up as ÑANDÚ, SÍ and
            // fin in the classic lesson test.
            tables.practice[0] = cp("ñandú sí\r\nfin");
            tables.explanation[0] = "Lectura";
            // The lambda captures this, so classic lessons read tables from this Fixture for as
            // long as the window lives.
            window().classicTables = [this]() -> const LessonSetTables& { return tables; };
        }
        TFMainNenux& window() { return windows->mainNenux(); }
        ChildrenWordView& words() { return *window().findChild<ChildrenWordView*>("LabelPalabra"); }
        QAction* action(const char* name) { return window().findChild<QAction*>(name); }
        // Counts every time the named sound was asked for, repeats included, e.g. 2 after the
        // fifth and sixth misses.
        int count(std::string_view name) const {
            const auto names = sounds.names();
            return static_cast<int>(std::count(names.begin(), names.end(), std::string(name)));
        }
    };

    // Each character goes as its own KeyPress with Key_unknown and the character as text, so the
    // window must react to the text and not to a key code.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // An input method commit, the way a dead key delivers its composed letter instead of a key
    // press.
    static void commit(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(w, &e);
    }
    // The next letter as a child types it: the small letter.
    static void typeExpected(Fixture& fx) {
        type(&fx.window(),
             toQString(std::string(1, static_cast<char>(fx.window().course().expected()))).toLower());
    }
    // Saves the picture next to the test binary, so the layout can be looked at after the run.
    static void saveGrab(QWidget* w, const char* name) {
        w->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    }
    // Looks only at QTimer children, so it proves that every such timer was stopped when the
    // window was hidden.
    static bool anyTimerActive(QObject* w) {
        for (QTimer* t : w->findChildren<QTimer*>())
            if (t->isActive()) return true;
        return false;
    }

  private slots:
    // Every lesson's explanation shows whole, in every view and at the smallest window: the label
    // holds all its wrapped lines, stays on the stage and off the hands picture or the keyboard.
    void explanationShowsWhole() {
        Fixture fx;
        TFMainNenux& w = fx.window();
        // Uses the real lesson set 0, 0 instead of the fixture's tables, so the real explanations
        // are measured.
        w.classicTables = []() -> const LessonSetTables& { return courseMaterial().lessonSet(0, 0); };
        w.show();
        auto* stage = w.findChild<QWidget*>("Stage");
        auto* label = w.findChild<QLabel*>("LabelExp");
        auto* hands = w.findChild<QWidget*>("imgManos");
        auto* keyboard = w.findChild<QWidget*>("PanelTeclado");
        // An empty lastWords matches any ending, so for those lessons only the first line is
        // checked.
        const struct {
            const char* lesson;
            const char* firstLine;
            const char* lastWords;
        } lessons[] = {{"MnuLec1", "Lección 1. Las teclas guía", "encontrar la posición sin mirar."},
                       {"MnuLec11", "Lección 11.", ""},
                       {"MnuLecFij1", "Lección 1: \"ASDF\" \"JKLÑ\"", "\"sala\", \"falla\" o \"alfalfa\"."},
                       {"MnuLecFij20", "Lección 20", ""}};
        // The minimum size comes first because that is where wrapping is tightest.
        const QSize sizes[] = {w.minimumSize(), QSize(1024, 600), QSize(1280, 900)};
        // Three views by three sizes by four lessons: 36 layouts, each named in where for a
        // failure message.
        for (const char* view : {"MnuVerManos", "MnuVerTeclado", "MnuNoVer"}) {
            fx.action(view)->trigger();
            for (const QSize& size : sizes) {
                w.resize(size);
                for (const auto& lesson : lessons) {
                    fx.action(lesson.lesson)->trigger();
                    const QString where = QString("%1 %2x%3 %4")
                                              .arg(view)
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(lesson.lesson);
                    const QString text = label->text();
                    QVERIFY2(text.startsWith(QString::fromUtf8(lesson.firstLine)),
                             qPrintable(where + ": " + text.left(40)));
                    QVERIFY2(text.simplified().endsWith(QString::fromUtf8(lesson.lastWords)),
                             qPrintable(where));
                    // At least one line break: the explanation takes more than one line.
                    QVERIFY2(text.count('\n') >= 1, qPrintable(where));
                    QVERIFY2(label->isVisible(), qPrintable(where));
                    QVERIFY2(stage->rect().contains(label->geometry()), qPrintable(where));
                    QVERIFY2(label->font().pixelSize() >= 10, qPrintable(where));
                    // Height the wrapped text needs at the label's width; the 100000 bound only
                    // keeps the height from limiting it. If it needs 120 pixels and the label has
                    // 100, the last lines are cut off.
                    const int needed =
                        QFontMetrics(label->font())
                            .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, text)
                            .height();
                    QVERIFY2(needed <= label->height(),
                             qPrintable(where + QString(": %1 of %2").arg(needed).arg(label->height())));
                    // Stays an empty rectangle when neither picture shows, as in MnuNoVer, and an
                    // empty rectangle intersects nothing.
                    QRect figure;
                    // The hands position is mapped into stage coordinates before it is compared
                    // with the label's geometry.
                    if (hands->isVisibleTo(&w))
                        figure = QRect(hands->mapTo(stage, QPoint(0, 0)), hands->size());
                    // If both were visible the keyboard would win; the views exclude each other,
                    // so only one is.
                    if (keyboard->isVisibleTo(&w)) figure = keyboard->geometry();
                    QVERIFY2(!label->geometry().intersects(figure), qPrintable(where));
                }
            }
        }
        // Screenshots of both kinds of lesson at the smallest size, with the hands view.
        fx.action("MnuVerManos")->trigger();
        w.resize(w.minimumSize());
        fx.action("MnuLecFij1")->trigger();
        saveGrab(&w, "children_explanation_classic_lesson1.png");
        fx.action("MnuLec1")->trigger();
        saveGrab(&w, "children_explanation_trainer_lesson1.png");
    }

    void opensWithTheFirstTrainerLesson() {
        Fixture fx;
        TFMainNenux& w = fx.window();
        // Asking for the front end must not build the window; it is only built when first shown.
        QVERIFY(fx.windows->frontEnd(LauncherTarget::ChildrenCourse));
        QVERIFY(!w.built());
        w.show();
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Curso de mecanografía Teclora Infantil v1.6"));
        // The start sound is the first sound asked for, and the yes sound plays once on opening.
        QCOMPARE(fx.sounds.names().at(0), std::string(kChildrenSoundStart));
        QCOMPARE(fx.count(kChildrenSoundYes), 1);
        QVERIFY(fx.action("MnuLec1")->isChecked());
        const QString word = fx.words().word();
        QCOMPARE(word.size(), 6);
        // Six capitals drawn from the guide keys; the seed makes the word repeatable.
        QVERIFY2(QRegularExpression(QString::fromUtf8("^[ASDFÑLKJ]{6}$")).match(word).hasMatch(),
                 qPrintable(word));
        // The circle shown is the one for the word's first letter.
        QCOMPARE(w.circleShown(),
                 *childrenCircleFor(static_cast<unsigned char>(fromQString(word.left(1))[0])));
        // Never below 1024 x 600, unless the screen is smaller.
        const QSize minimum = QSize(1024, 600).boundedTo(w.screen()->availableGeometry().size());
        QCOMPARE(w.minimumSize(), minimum);
        // A resize below the minimum is held at the minimum.
        w.resize(300, 200);
        QVERIFY(w.width() >= minimum.width() && w.height() >= minimum.height());
        // The word and both panels are centred.
        QWidget* stage = w.findChild<QWidget*>("Stage");
        // Centred means equal margins: on a 1024-wide stage a 400-wide word starts at 312.
        QCOMPARE(fx.words().wordLeft(), (stage->width() - fx.words().wordWidth()) / 2);
        QCOMPARE(w.findChild<QWidget*>("PanelManos")->x(), (stage->width() - 753) / 2);
        // Both clocks run from the start, while the blink timer waits for the first miss.
        QVERIFY(w.timerTiempoLeccion().isActive() && w.timerLuminoso().isActive());
        QVERIFY(!w.timerParpadeo().isActive());
        QVERIFY(w.findChild<QLabel*>("LabelExp")->text().startsWith(QString::fromUtf8("Lección 1.")));
        saveGrab(&w, "children_hands.png");
        w.hide();
        // Hiding the window must stop every timer, not just the ones checked above.
        QVERIFY(!anyTimerActive(&w));
    }

    void typesWordsWithMissesAndReadsTheStatistics() {
        Fixture fx;
        TFMainNenux& w = fx.window();
        w.show();
        const QString first = fx.words().word();
        // Four misses on the first letter: no complaint sound yet, but the blinking starts.
        type(&w, "9999");
        QCOMPARE(fx.count(kChildrenSoundTooManyMisses), 0);
        QVERIFY(w.timerParpadeo().isActive());
        // The slot is called by hand, so the test does not have to wait for the timer to fire.
        w.TimerParpadeoTimer();
        QVERIFY(fx.words().markVisible());
        QCOMPARE(fx.words().mark(), first.left(1));
        type(&w, "99");
        // Past four misses each further miss plays the sound again, and the word stays the same.
        QCOMPARE(fx.count(kChildrenSoundTooManyMisses), 2);  // the fifth miss and the sixth
        QCOMPARE(fx.words().word(), first);
        // A right key stops the blinking and hides the mark.
        typeExpected(fx);
        QCOMPARE(fx.words().typed(), first.left(1));
        QVERIFY(!fx.words().markVisible());
        QVERIFY(!w.timerParpadeo().isActive());
        for (int i = 1; i < 6; ++i) typeExpected(fx);
        // After six letters the word is done and typed starts empty for the next.
        QVERIFY(fx.words().typed().isEmpty());
        for (int i = 0; i < 6; ++i) typeExpected(fx);
        // A second word of six letters and one more miss: 12 right keys and 4 + 2 + 1 = 7 misses.
        type(&w, "9");
        // Each call counts a second; at least 95 because the real timer may also have fired.
        for (int i = 0; i < 95; ++i) w.TimerTiempoLeccionTimer();
        const int seconds = w.course().seconds();
        QVERIFY(seconds >= 95);

        fx.action("MnuEstadisticas")->trigger();
        const QStringList messages = fx.dialogs.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.last(), toQString(childrenStatisticsMessage({1, "", 3, 12, 7, seconds})));
        QVERIFY(messages.last().contains(QString::fromUtf8("Número de palabras escritas: \t\t2\n\r")));
        // 7 misses out of 19 keys is 36.8 %, shown as 36 %.
        QVERIFY(messages.last().contains(QString::fromUtf8("errores cometidos: \t\t7 (36 %)")));
        // Showing the statistics leaves the clocks running.
        QVERIFY(w.timerTiempoLeccion().isActive() && w.timerTiempoSinEscribir().isActive());

        // Choosing the running lesson starts it again: nothing to show yet.
        fx.action("MnuLec1")->trigger();
        QVERIFY(fx.action("MnuLec1")->isChecked());
        fx.action("MnuEstadisticas")->trigger();
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("Cuando hayas empezado a escribir habrá datos que mostrar"));
    }

    void classicLessonWithAccentsToItsEnd() {
        Fixture fx;
        TFMainNenux& w = fx.window();
        w.show();
        // The keyboard view replaces the hands picture.
        fx.action("MnuVerTeclado")->trigger();
        QVERIFY(w.findChild<QWidget*>("PanelTeclado")->isVisible());
        QVERIFY(!w.findChild<QWidget*>("imgManos")->isVisible());
        fx.action("MnuLecFij1")->trigger();
        QVERIFY(fx.action("MnuLecFij1")->isChecked());
        QVERIFY(!fx.action("MnuLec1")->isChecked());
        QCOMPARE(w.findChild<QLabel*>("LabelExp")->text(), QString("Lectura"));
        // The first word of the fixture text is shown in capitals.
        QCOMPARE(fx.words().word(), QString::fromUtf8("ÑANDÚ"));
        auto* keyboard = w.findChild<ChildrenKeyboardPanel*>("PanelTeclado");
        // The capital Ñ lights its key and the left shift.
        QVERIFY(contains(keyboard->lit(), KeyId::Enie) && contains(keyboard->lit(), KeyId::MayIzq));
        {
            // A key repaints the keys whose light changed and nothing else of the panel; the screen then
            // shows what a full paint shows.
            PaintRecorder paints(keyboard);
            // Let pending paints finish first, so only the paints caused by the key are recorded.
            paints.settle();
            const KeySet before = keyboard->lit();
            type(&w, QString::fromUtf8("ñ"));
            PaintRecorder::paintPending();
            // XOR of the lit sets gives the keys whose light changed, both turned on and turned
            // off.
            const KeySet changed = before ^ keyboard->lit();
            QVERIFY(changed.any());
            QRegion keys;
            for (const ChildrenKey& k : childrenKeyboard()) {
                if (changed.test(static_cast<std::size_t>(k.id)))
                    keys +=
                        QRect(k.rect.left, k.rect.top, k.rect.width, k.rect.height).adjusted(-1, -1, 1, 1);
            }
            QVERIFY(!paints.painted.isEmpty());
            // Nothing outside the changed keys may be repainted.
            QCOMPARE(paints.painted.subtracted(keys), QRegion());
            QVERIFY(onScreen(w) == fresh(w));
        }
        type(&w, QString::fromUtf8("and"));
        // The next letter is Ú, and it lights KeyId::U and KeyId::Dieresis.
        QVERIFY(contains(keyboard->lit(), KeyId::U) && contains(keyboard->lit(), KeyId::Dieresis));
        commit(&w, QString::fromUtf8("ú"));  // a dead key and its vowel
        QCOMPARE(fx.words().word(), QString::fromUtf8("SÍ"));
        saveGrab(&w, "children_keyboard.png");
        // Capitals off: the rest of the text keeps its case, and the unfinished word is dropped.
        fx.action("mnuMayusculas")->trigger();
        QCOMPARE(fx.words().word(), QString("fin"));
        type(&w, "FIN");
        QCOMPARE(w.course().errors(), 3);
        type(&w, "fin");
        // Finishing the last word ends the text: a message, no word, no explanation and no lit
        // keys.
        QCOMPARE(fx.dialogs.messages().last(), QString("Fichero acabado"));
        QCOMPARE(fx.words().word(), QString());
        QVERIFY(w.findChild<QLabel*>("LabelExp")->text().isEmpty());
        QVERIFY(keyboard->lit().none());
        type(&w, "x");
        // The finished lesson ignores keys, so the errors stay at 3.
        QCOMPARE(w.course().errors(), 3);  // keys are ignored now
        fx.action("MnuEstadisticas")->trigger();
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("Cuando hayas empezado a escribir habrá datos que mostrar"));

        // Back to the hands: the circle is shown again at once.
        fx.action("MnuLec2")->trigger();
        fx.action("MnuVerManos")->trigger();
        // A negative circleShown means no circle; with the hands view back, one shows at once.
        QVERIFY(w.circleShown() >= 0);
        fx.action("MnuNoVer")->trigger();
        QCOMPARE(w.circleShown(), -1);
        QVERIFY(w.findChild<QLabel*>("LabelExp")->isVisible());
    }

    void aWordWiderThanTheWindowKeepsItsNextLetterInView() {
        Fixture fx;
        // One word of 36 letters, too wide for the view, followed by a short one.
        fx.tables.practice[0] = "abcdefghijklmnopqrstuvwxyzabcdefghij corto";
        TFMainNenux& w = fx.window();
        w.show();
        fx.action("MnuLecFij1")->trigger();
        ChildrenWordView& words = fx.words();
        QVERIFY(words.wordWidth() > words.width());
        // For each of the 36 letters the mark on the next letter stays inside the view, so a long
        // word scrolls.
        for (int typed = 0; typed < 36; ++typed) {
            const int right = words.markLeft() + words.fontMetrics().horizontalAdvance(words.mark());
            QVERIFY2(words.markLeft() >= 0 && right <= words.width(), qPrintable(QString::number(typed)));
            typeExpected(fx);
        }
        // The short word that follows is centred again.
        QCOMPARE(words.word(), QString("CORTO"));
        QCOMPARE(words.wordLeft(), (words.width() - words.wordWidth()) / 2);
    }

    void textFilesAndRefusedColours() {
        Fixture fx;
        TFMainNenux& w = fx.window();
        w.show();
        QTemporaryDir dir;
        const QString path = dir.filePath("cuento.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Leading and trailing blanks and the empty line are skipped, so the words are HOLA and
        // MUNDO.
        file.write("  hola\r\n\r\n mundo  ");
        file.close();
        // The scripted answer is set before the item is triggered; a cancel leaves lesson 1
        // ticked.
        fx.dialogs.cancel();
        fx.action("MnuAbrirTxt")->trigger();
        QVERIFY(fx.action("MnuLec1")->isChecked());  // cancelled: nothing changes
        fx.dialogs.answer(path);
        fx.action("MnuAbrirTxt")->trigger();
        const auto& request = fx.dialogs.asked().back().file;
        QCOMPARE(request.title, QString("Abrir archivo de texto"));
        // The file dialog opens on its second filter.
        QCOMPARE(request.filterIndex, 2);
        QVERIFY(!fx.action("MnuLec1")->isChecked());
        QCOMPARE(w.findChild<QLabel*>("LabelExp")->text(), "Practicando con el archivo " + path);
        QCOMPARE(fx.words().word(), QString("HOLA"));
        type(&w, "hola");
        QCOMPARE(fx.words().word(), QString("MUNDO"));
        fx.action("MnuEstadisticas")->trigger();
        QVERIFY(fx.dialogs.messages().last().contains(QString::fromUtf8("Estadísticas para el archivo: ") +
                                                      path));

        // A file of blanks is finished at once.
        QFile blanks(dir.filePath("blancos.txt"));
        QVERIFY(blanks.open(QIODevice::WriteOnly));
        blanks.write("   \r\n  \n");
        blanks.close();
        fx.dialogs.answer(blanks.fileName());
        fx.action("MnuAbrirTxt")->trigger();
        const auto openRequest =
            std::find_if(fx.dialogs.asked().rbegin(), fx.dialogs.asked().rend(),
                         [](const auto& r) { return r.what == ScriptedDialogs::Asked::OpenFile; });
        // The dialog proposes the file chosen last, not the one being opened now.
        QCOMPARE(openRequest->file.fileName, path);  // the last file chosen is proposed
        QCOMPARE(fx.dialogs.messages().last(), QString("Fichero acabado"));

        // A colour equal to the background is refused with its message and a sound.
        const int refusedBefore = fx.count(kChildrenSoundRefused);
        // White matches the background and is refused: the colour stays red, and the refused sound
        // is asked for once.
        fx.dialogs.answer(QColor(Qt::white));
        fx.action("MnuColorTextoACopiar")->trigger();
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8(
                     "Si pones el mismo color que el fondo de la ventana, no verás lo que tienes que "
                     "escribir"));
        QCOMPARE(fx.count(kChildrenSoundRefused), refusedBefore + 1);
        QCOMPARE(fx.words().toCopyColor(), QColor(Qt::red));
        fx.dialogs.answer(QColor(Qt::white));
        fx.action("MnuColorExplicaciones")->trigger();
        QVERIFY(fx.dialogs.messages().last().endsWith(
            QString::fromUtf8("no verás las explicaciones de cada lección")));
        fx.dialogs.answer(QColor(Qt::darkGreen));
        fx.action("MnuColorTextoACopiar")->trigger();
        QCOMPARE(fx.words().toCopyColor(), QColor(Qt::darkGreen));
        // A cancelled colour choice keeps the default blue and raises no error.
        fx.dialogs.cancel();
        fx.action("MnuColorTextoEscrito")->trigger();
        QCOMPARE(fx.words().typedColor(), QColor(Qt::blue));
        QVERIFY(fx.dialogs.errors().isEmpty());

        // Without sound nothing more is played.
        fx.action("MnuConSonido")->trigger();
        const auto played = fx.sounds.played.size();
        fx.action("MnuLec3")->trigger();
        QCOMPARE(fx.sounds.played.size(), played);
    }

    void timersTickOnlyWhileShown() {
        Fixture fx;
        TFMainNenux& w = fx.window();
        w.show();
        // Fourteen idle ticks pass silently; the fifteenth plays the idle sound.
        for (int i = 0; i < 14; ++i) w.TimerTiempoSinEscribirTimer();
        QCOMPARE(fx.count(kChildrenSoundIdle), 0);
        w.TimerTiempoSinEscribirTimer();
        QCOMPARE(fx.count(kChildrenSoundIdle), 1);
        auto* sign = w.findChild<ChildrenPicture*>("luminoso");
        // The sign has four frames and wraps back to frame 0.
        for (int frame = 0; frame < 4; ++frame) {
            saveGrab(sign, qPrintable(QString("children_marquee%1.png").arg(sign->frame())));
            w.TimerLuminosoTimer();
        }
        QCOMPARE(sign->frame(), 0);

        // The clocks and the sign are what must tick; a tick repaints the sign and nothing else.
        const QStringList ticking{"TimerLuminoso", "TimerTiempoLeccion", "TimerTiempoSinEscribir"};
        // runningTimers lists these three names, so any other timer running shows up.
        QCOMPARE(runningTimers(w), ticking);
        PaintRecorder windowPaints(&w), signPaints(sign);
        windowPaints.settle();
        signPaints.settle();
        // A clock tick repaints nothing.
        w.TimerTiempoLeccionTimer();
        w.TimerTiempoSinEscribirTimer();
        PaintRecorder::paintPending();
        QCOMPARE(windowPaints.paints + signPaints.paints, 0);
        w.TimerLuminosoTimer();
        PaintRecorder::paintPending();
        QVERIFY(signPaints.paints > 0);
        // A sign tick may repaint only the sign's rectangle in the window.
        QCOMPARE(windowPaints.painted.subtracted(QRect(sign->mapTo(&w, QPoint()), sign->size())), QRegion());

        // Minimised, nothing ticks, yet the lesson's time goes on: it is counted on the way back.
        const int seconds = w.course().seconds();
        // Minimising stops every timer.
        w.setWindowState(Qt::WindowMinimized);
        QCOMPARE(runningTimers(w), QStringList());
        // A little over a second passes while minimised; on restoring, that second is added to the
        // lesson's time.
        QTest::qWait(1100);
        w.setWindowState(Qt::WindowNoState);
        QCOMPARE(runningTimers(w), ticking);
        QCOMPARE(w.course().seconds(), seconds + 1);
        w.hide();
        QVERIFY(!anyTimerActive(&w));
    }

    void handsPictureHasAFingertipUnderEveryCircle() {
        Fixture fx;
        TFMainNenux& w = fx.window();
        w.show();
        QWidget* picture = w.findChild<QWidget*>("imgManos");
        const QImage image = picture->grab().toImage();
        // The grab is in device pixels, so the picture's offset is subtracted and each point is
        // scaled by the ratio.
        const qreal ratio = image.devicePixelRatio();
        const auto at = [&](int x, int y) {
            return image.pixelColor(QPoint(x - picture->x(), y - picture->y()) * ratio);
        };
        for (const ChildrenCircle& c : childrenCircles()) {
            const GuidePoint centre = c.centre();
            // The centre must be opaque and not white, so a fingertip lies under it.
            QVERIFY2(at(centre.x, centre.y).alpha() == 255 && at(centre.x, centre.y) != QColor(Qt::white),
                     c.name);
            // Just above the circle there is no more finger.
            QVERIFY2(at(centre.x, centre.y - 14) == QColor(Qt::white), c.name);
        }
    }
};

QTEST_MAIN(ChildrenCourseTest)
#include "courses_children_test.moc"
