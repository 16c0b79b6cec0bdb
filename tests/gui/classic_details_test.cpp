// SPDX-License-Identifier: GPL-3.0-or-later
// Details of the classic course window on a desktop-sized offscreen screen: the session links of the
// title and the user's name under them, the minimum width that keeps the title strip's labels apart,
// the second pair of hidden switches (results panel corners, the keyboard's W and B), Num Lock for the
// keypad set, the colour of the typing zone's font, and the warning of a deactivated window, which our
// own windows do not bring up.

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_widgets.h"
#include "gui/classic/tform1.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/guides/tf_teclado.h"
#include "gui/users/tf_usuarios.h"
#include "platform/qt_text.h"
#include "session_test_doubles.h"

using namespace teclora;

namespace {

const char* const kWarning = "ATENCIÓN: VENTANA DESACTIVADA, PULSE PARA REACTIVAR";

}  // namespace

class ClassicDetailsTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QTemporaryDir dir;
        ProgramContext context;
        Modes modes;
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        testing::RecordingNumLock numLock;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
        std::unique_ptr<Windows> windows;
        explicit Fixture(std::vector<std::string> args = {}) : modes(std::move(args), false) {
            context.dataFolder = dir.path().toStdString();
            services.numLock = &numLock;
            windows = std::make_unique<Windows>(services);
        }
        TForm1& open() {
            TForm1& w = windows->form1();
            w.show();
            QApplication::setActiveWindow(&w);
            if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
            QApplication::processEvents();
            return w;
        }
    };

    static QLabel* label(QWidget* w, const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        if (!l) qWarning("no label %s", name);
        return l;
    }
    static QAction* action(QWidget* w, const char* name) {
        QAction* a = w->findChild<QAction*>(name);
        if (!a) qWarning("no action %s", name);
        return a;
    }
    // A key as the keyboard sends it; a dialog that just closed may have left the window inactive.
    static void key(QWidget* target, const QString& text) {
        if (QApplication::activeWindow() != target->window()) QApplication::setActiveWindow(target->window());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
    static void click(QWidget* widget) {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    static void answerUsersDialog(Fixture& fx, const QString& name, const QString& password) {
        testing::answerUsersDialog(*fx.windows, name, password);
    }
    // The title's labels that are on the screen, by name, in the title panel's coordinates.
    static QList<QPair<QString, QRect>> titleLabels(TForm1& w) {
        QList<QPair<QString, QRect>> shown;
        QWidget* title = w.findChild<QWidget*>("PanelTitulo");
        for (QLabel* l : title->findChildren<QLabel*>()) {
            if (l->isVisibleTo(title) && !l->text().isEmpty()) shown.append({l->objectName(), l->geometry()});
        }
        return shown;
    }
    // No two of the title's labels share a pixel, and all are inside the window.
    static bool noneOverlap(TForm1& w, QString* which) {
        const auto shown = titleLabels(w);
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i].second.right() >= w.width()) {
                *which = shown[i].first + " leaves the window";
                return false;
            }
            for (int j = i + 1; j < shown.size(); ++j) {
                if (shown[i].second.intersects(shown[j].second)) {
                    *which = shown[i].first + " / " + shown[j].first;
                    return false;
                }
            }
        }
        return true;
    }
    static void save(QWidget& w, const char* file) {
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(file));
    }

  private slots:
    // "Registrarse | Iniciar sesión" beside the clock; the log-in link logs in and turns into
    // "Cerrar sesión" with the user's name under it; the version label keeps the version alone.
    void sessionLinksOfTheTitle() {
        Fixture fx;
        TForm1& w = fx.open();
        QLabel* signUp = label(&w, "LabelSignUp");
        QLabel* separator = label(&w, "LabelSeparador");
        QLabel* logIn = label(&w, "LabelLogIn");
        QLabel* user = label(&w, "LabelUsuario");
        QLabel* version = label(&w, "LabelVersion");
        QVERIFY(signUp && separator && logIn && user && version);
        QCOMPARE(signUp->text(), QString("Registrarse"));
        QCOMPARE(separator->text(), QString("|"));
        QCOMPARE(logIn->text(), QString::fromUtf8("Iniciar sesión"));
        QCOMPARE(separator->x(), signUp->x() + signUp->width() + 5);
        QCOMPARE(logIn->x(), separator->x() + separator->width() + 5);
        QVERIFY(!user->isVisible());
        QVERIFY(logIn->geometry().right() < label(&w, "LabelFecha")->x());
        const QString versionText = version->text();
        save(w, "classic_title_logged_out.png");

        // Registering from the link logs the new user in.
        answerUsersDialog(fx, QString::fromUtf8("Íñigo"), "clave1");
        click(signUp);
        QVERIFY(w.session().loggedIn());
        QApplication::processEvents();
        QCOMPARE(logIn->text(), QString::fromUtf8("Cerrar sesión"));
        QVERIFY(user->isVisible());
        QCOMPARE(user->text(), QString::fromUtf8("Usuario: Íñigo"));
        QCOMPARE(version->text(), versionText);
        QCOMPARE(logIn->x(), separator->x() + separator->width() + 5);
        QString which;
        QVERIFY2(noneOverlap(w, &which), qPrintable(which));
        save(w, "classic_title_logged_in.png");

        // The link logs out, and in again.
        click(logIn);
        QVERIFY(!w.session().loggedIn());
        QCOMPARE(logIn->text(), QString::fromUtf8("Iniciar sesión"));
        QVERIFY(!user->isVisible());
        answerUsersDialog(fx, QString::fromUtf8("Íñigo"), "clave1");
        click(logIn);
        QVERIFY(w.session().loggedIn());
        QCOMPARE(logIn->text(), QString::fromUtf8("Cerrar sesión"));

        // A name too long for the room is cut, whole in the tip, clear of the program's name.
        click(logIn);
        const QString name = QString(95, QChar('N'));
        answerUsersDialog(fx, name, "clave1");
        click(signUp);
        QApplication::processEvents();
        QVERIFY(user->text().endsWith(QChar(0x2026)));
        QVERIFY(user->toolTip().endsWith(name));
        QVERIFY(user->x() > label(&w, "LabelTeclora")->geometry().right());
        QVERIFY2(noneOverlap(w, &which), qPrintable(which));
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    // Made as small as it goes, the window keeps every label of the title apart: in Spanish with a
    // user logged in, and in English with the games menu shown.
    void minimumWidthKeepsTheTitleLabelsApart() {
        struct Case {
            const char* name;
            int language;
            bool games;
            bool loggedIn;
        } cases[] = {{"Spanish, logged in", 0, false, true}, {"English, games", 1, true, false}};
        for (const Case& c : cases) {
            Fixture fx;
            if (c.games) fx.windows->form1().prepareNuevo();
            TForm1& w = fx.open();
            fx.context.language.setLanguage(c.language);
            if (c.loggedIn) {
                answerUsersDialog(fx, "Ana", "clave1");
                action(&w, "mnuNuevoUsuario")->trigger();
                QVERIFY2(w.session().loggedIn(), c.name);
            }
            w.resize(300, 200);
            QTRY_COMPARE(w.width(), w.minimumWidth());
            QVERIFY2(w.width() >= 900 && w.height() >= 650, c.name);
            QString which;
            QVERIFY2(noneOverlap(w, &which), qPrintable(QString(c.name) + ": " + which));
            // The pause label and the last menu keep their gap.
            QLabel* help = label(&w, "LabelmnuAyuda");
            QLabel* pause = label(&w, "LabelmnuPausa");
            QVERIFY2(help->geometry().right() + 20 <= pause->x(), c.name);
            save(w, c.loggedIn ? "classic_minimum_width_logged_in.png" : "classic_minimum_width_english.png");
            fx.context.language.setLanguage(0);
        }
    }

    // The menu labels in a large font need more than 900 pixels: the window widens to them.
    void minimumWidthGrowsWithTheLabels() {
        Fixture fx;
        TForm1& w = fx.open();
        for (const char* name : {"LabelMnuUsuarios", "LabelmnuLecciones", "LabelmnuExamenes",
                                 "LabelmnuOpciones", "LabelmnuAyuda", "LabelmnuPausa"}) {
            QLabel* l = label(&w, name);
            QFont f = l->font();
            f.setPixelSize(30);
            l->setFont(f);
            l->adjustSize();
        }
        w.resize(300, 200);
        QTRY_VERIFY(w.width() > 900);
        QTRY_COMPARE(w.width(), w.minimumWidth());
        QString which;
        QVERIFY2(noneOverlap(w, &which), qPrintable(which));
    }

    // Both corners of the results panel, then the keyboard's W and B, switch the cork-board menu.
    void secondPairOfHiddenSwitches() {
        Fixture fx;
        TForm1& w = fx.open();
        QLabel* corner11 = label(&w, "LabelCond11");
        QLabel* corner22 = label(&w, "LabelCond22");
        QVERIFY(corner11 && corner22);
        QVERIFY(corner11->isVisible() && corner22->isVisible());
        QWidget* results = w.findChild<QWidget*>("PanelResultados");
        QVERIFY(corner11->x() < 20 && corner22->geometry().right() > results->width() - 20);
        QVERIFY(!w.corkBoardMenu());
        click(corner11);
        QVERIFY(!w.corkBoardMenu());  // one switch alone does nothing
        click(corner22);
        QVERIFY(w.corkBoardMenu());
        QVERIFY(w.findChild<QWidget*>("PanelTitulo2")->isVisible());
        // The pair was reset: a single corner again does nothing.
        click(corner22);
        QVERIFY(w.corkBoardMenu());

        // The keyboard's W and B reach the window through the guides' host.
        TFTeclado& keyboard = fx.windows->teclado();
        keyboard.Panel1MouseDown("W");  // 22 is on: W turns 11 on, and the pair fires
        QVERIFY(!w.corkBoardMenu());
        QVERIFY(w.findChild<QWidget*>("PanelTitulo")->isVisible());
        keyboard.Panel1MouseDown("B");
        QVERIFY(!w.corkBoardMenu());
        keyboard.Panel1MouseDown("W");
        QVERIFY(w.corkBoardMenu());
    }

    // Choosing the keypad set asks for Num Lock on, another set for it off; where the platform cannot,
    // the keyboard shows the hint under the keypad.
    void numLockForTheKeypadSet() {
        Fixture fx;
        TForm1& w = fx.open();
        TFTeclado& keyboard = fx.windows->teclado();
        keyboard.show();
        // The lessons menu is made again after each choice: its items are looked up each time.
        const auto choose = [&w](const char* set) {
            QAction* a = action(&w, set);
            if (a) a->trigger();
            return a != nullptr;
        };
        QVERIFY(choose("mnuTecladoNumerico"));
        QCOMPARE(fx.numLock.wishes, std::vector<bool>{true});
        QVERIFY(keyboard.guide().keypadShown());
        QVERIFY(!keyboard.numLockHintShown());
        QVERIFY(choose("mnuTecladoNormal"));
        QCOMPARE(fx.numLock.wishes, (std::vector<bool>{true, false}));

        fx.numLock.can = false;
        const int height = keyboard.height();
        QVERIFY(choose("mnuTecladoNumerico"));
        QVERIFY(keyboard.numLockHintShown());
        QLabel* hint = label(&keyboard, "LabelBloqNumAviso");
        QVERIFY(hint && hint->isVisible());
        QVERIFY(hint->text().contains("Bloq Num"));
        QVERIFY(hint->geometry().bottom() < keyboard.height());
        QVERIFY(keyboard.height() > height);
        save(keyboard, "keyboard_num_lock_hint.png");
        QVERIFY(choose("mnuTecladoNormal"));
        QVERIFY(!hint->isVisible());
        QCOMPARE(keyboard.height(), height);
    }

    // The font dialog's colour goes to the text to copy and the typed keys, is saved with the user
    // and comes back at the next log-in.
    void fontColourAppliedSavedAndRestored() {
        Fixture fx;
        TForm1& w = fx.open();
        answerUsersDialog(fx, "Ana", "clave1");
        action(&w, "mnuNuevoUsuario")->trigger();
        const QColor green(0, 128, 0);
        QFont font = w.zoneFont();
        font.setPixelSize(32);
        fx.dialogs.answer(FontChoice{font, green});
        action(&w, "mnuTipoLetra")->trigger();
        QCOMPARE(fx.dialogs.asked().back().what, ScriptedDialogs::Asked::Font);
        QCOMPARE(w.fontColour(), green);
        QLabel* copy = label(&w, "LabelACopiar");
        QCOMPARE(copy->palette().color(QPalette::WindowText), green);
        // The typed keys in the same colour.
        const char next = w.engine().currentLine()[0];
        key(&w, QString(QChar(next)));
        QCOMPARE(w.engine().stats().hits, 1);
        auto* typed = w.findChild<TypedPaintBox*>("PBEscrito");
        const QImage image = typed->grab().toImage();
        bool greenSeen = false;
        for (int x = 0; x < std::min(image.width(), 40) && !greenSeen; ++x)
            for (int y = 0; y < image.height() && !greenSeen; ++y)
                greenSeen = image.pixelColor(x, y) == green;
        QVERIFY(greenSeen);
        save(w, "classic_font_colour.png");

        // Saved, and back after logging out (the appearance's colour) and in again.
        action(&w, "mnuGuardarUsuario")->trigger();
        action(&w, "mnuAbrirUsuario")->trigger();
        w.ApplyAppearance(false);
        QVERIFY(w.fontColour() != green);
        answerUsersDialog(fx, "Ana", "clave1");
        action(&w, "mnuAbrirUsuario")->trigger();
        QVERIFY(w.session().loggedIn());
        QCOMPARE(w.fontColour(), green);
        QCOMPARE(copy->palette().color(QPalette::WindowText), green);
        QCOMPARE(w.zoneFont().pixelSize(), 32);

        // The dialog opens on the colour in use; a font alone keeps it.
        fx.dialogs.answer(font);
        action(&w, "mnuTipoLetra")->trigger();
        QCOMPARE(fx.dialogs.asked().back().colour, green);
        QCOMPARE(w.fontColour(), green);
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    // One of our own windows taking the focus leaves the message line alone; the application losing it
    // shows the warning, and coming back shows what the line holds by then.
    void deactivationWarningOnlyWhenTheApplicationLosesTheFocus() {
        Fixture fx;
        TForm1& w = fx.open();
        QLabel* error = label(&w, "LabelError");
        key(&w, "#");
        const QString missMessage = error->text();
        QVERIFY(missMessage.startsWith("Error:"));

        QDialog own(&w);
        own.setWindowTitle("own");
        own.resize(300, 200);
        own.show();
        QApplication::setActiveWindow(&own);
        QVERIFY(QTest::qWaitForWindowActive(&own));
        QVERIFY(!w.isActiveWindow());
        QCOMPARE(error->text(), missMessage);
        save(w, "classic_own_window_no_warning.png");
        own.hide();
        QApplication::setActiveWindow(&w);

        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(error->text(), QString::fromUtf8(kWarning));
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(error->text(), missMessage);

        // A lesson chosen while the application is away: its empty line comes back, not the old one.
        w.ApplicationDeactivate();
        w.SelectLesson(1);
        QCOMPARE(error->text(), QString::fromUtf8(kWarning));
        w.ApplicationActivate();
        QCOMPARE(error->text(), QString());
    }
};

int main(int argc, char** argv) {
    // A desktop-sized screen, so that the window's own minimum, not the screen, sets its width.
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(
        R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    ClassicDetailsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "classic_details_test.moc"
