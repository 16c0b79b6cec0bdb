// SPDX-License-Identifier: GPL-3.0-or-later
// A learner's account life through the real windows, offscreen: register in the users dialog,
// finish a lesson, save, log out, log in and find everything back; the results window's page and
// the progress chart.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/users/key_errors_page.h"
#include "gui/users/session_windows.h"
#include "gui/users/tf_resultados.h"
#include "gui/users/tf_usuarios.h"
#include "platform/qt_text.h"

using namespace teclora;

namespace {

// The course window as the session commands see it.
struct Host : SessionHost {
    // The state the session reads back through currentState and currentLook; the tests write its
    // fields directly to stand for typing and read them afterwards to see what the session
    // restored.
    UserRecord state;
    // Starts on lesson 1 with a named font and size, so a saved look has values to compare later.
    Host() {
        state.nLeccion = 1;
        state.look.fontName = "Courier New";
        state.look.fontSize = 14;
    }
    void stopTimers() override {}
    UserRecord currentState() const override { return state; }
    UserLook currentLook() const override { return state.look; }
    void applyLanguage(int language, bool, bool) override { state.idioma = language; }
    void setUseEnter(bool on) override { state.look.utilizarIntro = on; }
    void selectLessonSet(int index) override { state.nCurso = index; }
    void loadPracticeFile(const std::string& path) override { state.rutaFile = path; }
    // Choosing a lesson starts it from its beginning, so the hit, error, line and position counts
    // are cleared with the number.
    void selectLesson(int number) override {
        state.nLeccion = number;
        state.nAciertos = state.nErrores = state.nLinea = state.posEnLinea = 0;
    }
    // Copies only the progress counts and the error text; the lesson number and the look are set
    // through other calls.
    void restoreProgress(const UserRecord& r) override {
        state.nAciertos = r.nAciertos;
        state.nErrores = r.nErrores;
        state.nLinea = r.nLinea;
        state.posEnLinea = r.posEnLinea;
        state.nErroresCaracteres = r.nErroresCaracteres;
    }
    // Window placement has no part in these checks, so it is dropped, as are the logged-in and
    // logged-out notices below.
    void restorePlacement(const UserLook&) override {}
    void restoreLook(const UserRecord& r) override { state.look = r.look; }
    void showLoggedIn(const std::string&) override {}
    void showLoggedOut() override {}
};

}  // namespace

// Each slot builds its own Fixture, so every account and file lives in a fresh temporary folder.
class UsersSessionWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Becomes the data folder in the constructor, so the users file, saved pages and exports
        // all land here and vanish with the fixture.
        QTemporaryDir dir;
        ProgramContext context;
        Modes modes{{}, false};
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        // Paths the services were asked to open; saving the results page is expected to add
        // exactly that page.
        QStringList opened;
        // Members are built in declaration order, so services must follow dialogs, sounds,
        // documents and opened, which it refers to; the lambda captures this, so the fixture must
        // not be moved.
        WindowServices services{context, modes,      dialogs,
                                sounds,  *documents, [this](const QString& p) { opened << p; }};
        // Built in the constructor rather than here, after the data folder is set.
        std::unique_ptr<Windows> windows;
        Host host;
        std::unique_ptr<SessionWindows> ui;
        std::unique_ptr<SessionCommands> session;
        // The order is required: the windows need the services, the session windows need the
        // windows, the commands need the session windows, and attach then links the session
        // windows back to the commands.
        Fixture() {
            context.dataFolder = dir.path().toStdString();
            windows = std::make_unique<Windows>(services);
            ui = std::make_unique<SessionWindows>(services, *windows);
            SessionSetup setup{context.storeConfig(), context.usersFileName, &modes, &context.language};
            session = std::make_unique<SessionCommands>(setup, host, *ui);
            ui->attach(*session);
        }
    };

    // Screenshots are written beside the test executable.
    static QString shot(const char* name) {
        return QDir(QCoreApplication::applicationDirPath()).filePath(name);
    }

    // Answers the users dialog when it opens; `seen` gets the names it listed.
    static void answerUsersDialog(Fixture& fx, const QString& name, const QString& password,
                                  QStringList* seen, const char* screenshot = nullptr) {
        // A zero-delay timer fires once the event loop runs, which is inside the modal dialog
        // opened by the next session call; the call blocks until the dialog closes, so the answer
        // must be queued before it.
        QTimer::singleShot(0, [&fx, name, password, seen, screenshot] {
            TFUsuarios& d = fx.windows->usuarios();
            // The names are read before any name is typed, so they show what the dialog offered.
            if (seen) {
                for (int i = 0; i < d.comboNombre()->count(); ++i) *seen << d.comboNombre()->itemText(i);
            }
            if (d.comboNombre()->isEditable()) {
                d.comboNombre()->setEditText(name);
            } else {
                d.comboNombre()->setCurrentText(name);
            }
            d.editClave()->setText(password);
            // Grabbed before accepting, so the picture shows the typed name and hidden password.
            if (screenshot) d.grab().save(shot(screenshot));
            d.BtnAceptarClick();
            // If accepting was refused the dialog stays open; rejecting it ends the modal loop so
            // the session call returns instead of hanging.
            if (d.isVisible()) d.reject();
        });
    }

  private slots:
    void wholeAccountLife() {
        Fixture fx;
        // The answer is queued first because registerUser opens the users dialog and waits for it.
        answerUsersDialog(fx, QString::fromUtf8("Ángela"), "clave", nullptr, "users_dialog_register.png");
        fx.session->registerUser();
        QVERIFY(fx.session->loggedIn());
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("El usuario Ángela ha sido registrado y acaba de Iniciar Sesión"));

        // Lesson 1 finished: the results window shows, the result is stored, lesson 2 is saved.
        LessonEnd end;
        end.lessonNumber = 1;
        // The same four numbers reappear in the result below as nPalabras 30, nAciertos 300,
        // nErrores 6 and nSegundos 90.
        end.stats = {30, 300, 6, 90};
        end.grade = GradeOf(end.stats, 1);
        end.lineCount = 5;
        end.lessonLabel = cp("Lección nº 1");
        end.dateText = "24.02.09 15:05:07";
        end.doneOn = cp("Realizado el viernes, 9 de febrero de 2024 a las 03:05 PM");
        // One error on "a"; it surfaces later as the single error on the A key of the progress
        // window's second page.
        end.tally.count('a');
        LessonResult r;
        r.nLeccion = 1;
        r.nLineas = 5;
        r.nota = end.grade;
        r.nAciertos = 300;
        r.nErrores = 6;
        r.nSegundos = 90;
        r.nPalabras = 30;
        r.fecha = end.dateText;
        r.fechaHora = end.doneOn;
        r.nErroresCaracteres = end.tally.text();
        end.result = r;
        // With next lesson index 1 the host ends on lesson 2, as checked after lessonFinished
        // returns.
        end.next = AfterLesson::SelectNextLesson;
        end.nextLessonIndex = 1;
        QString memo, page;
        bool saveFocused = false;
        // Runs inside the results window: records its text and focus, then presses Save with the
        // scripted file dialog primed to return the page path.
        QTimer::singleShot(0, [&] {
            TFResultados& w = fx.windows->resultados();
            memo = w.findChild<QPlainTextEdit*>("Memo")->toPlainText();
            saveFocused = w.focusWidget() == w.findChild<QPushButton*>("BtnGuardar");
            w.grab().save(shot("lesson_results.png"));
            page = fx.dir.filePath(QString::fromUtf8("lección.htm"));
            fx.dialogs.answer(page);
            w.BtnGuardarClick();
            if (w.isVisible()) w.reject();
        });
        fx.session->lessonFinished(end);
        QVERIFY(memo.startsWith(QString::fromUtf8("Resultados para: Lección nº 1 del CursoTeclora\n")));
        QVERIFY(memo.contains(QString::fromUtf8("Usuario: Ángela")));
        QVERIFY(saveFocused);
        const auto& asked = fx.dialogs.asked();
        // The first file-save request is the results page; its default suffix is checked next.
        const auto save = std::find_if(asked.begin(), asked.end(), [](const auto& a) {
            return a.what == ScriptedDialogs::Asked::SaveFile;
        });
        QVERIFY(save != asked.end());
        QCOMPARE(save->file.defaultSuffix, QString("htm"));
        QCOMPARE(fx.opened, QStringList{page});
        QFile saved(page);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved page starts with a script that writes out escaped markup rather than plain
        // HTML.
        QVERIFY(
            saved.readAll().startsWith("<SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape(\"\\x3C\\x48"));
        QCOMPARE(fx.host.state.nLeccion, 2);
        QVERIFY(fx.dialogs.messages().contains(QString::fromUtf8("Se han guardado los datos de: Ángela")));

        // Some typing in lesson 2, saved; then log out.
        fx.host.state.nAciertos = 42;
        fx.host.state.nLinea = 2;
        fx.host.state.posEnLinea = 7;
        fx.host.state.look.fontSize = 20;
        QVERIFY(fx.session->save());
        // While logged in, logInOrOut logs out; afterwards the host is back on lesson 1.
        fx.session->logInOrOut();
        QVERIFY(!fx.session->loggedIn());
        QCOMPARE(fx.host.state.nLeccion, 1);
        // Changed after logout, so a font size of 20 after login can only come from the stored
        // look.
        fx.host.state.look.fontSize = 9;

        // Back in: the list holds the user and not the result section; everything is restored.
        QStringList listed;
        answerUsersDialog(fx, QString::fromUtf8("Ángela"), "clave", &listed, "users_dialog_login.png");
        fx.session->logInOrOut();
        QCOMPARE(listed, QStringList{QString::fromUtf8("Ángela")});
        QVERIFY(fx.session->loggedIn());
        QCOMPARE(fx.host.state.nLeccion, 2);
        QCOMPARE(fx.host.state.nAciertos, 42);
        QCOMPARE(fx.host.state.nLinea, 2);
        QCOMPARE(fx.host.state.posEnLinea, 7);
        QCOMPARE(fx.host.state.look.fontSize, 20);

        // The stored result, its progress chart (from the charts module) and the CSV export.
        fx.dialogs.answer("1");
        QString chartTitle;
        QStringList tabs;
        int keyErrors = -1;
        // The outer timer runs inside the results window; clicking BtnProgreso blocks in the
        // chart's own modal loop, so the inner 50 ms timer is what acts on the chart. It checks
        // the active modal is not the results window before touching it.
        QTimer::singleShot(0, [&] {
            TFResultados& w = fx.windows->resultados();
            QTimer::singleShot(50, [&] {
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &w) {
                    chartTitle = modal->windowTitle();
                    modal->resize(720, 460);
                    modal->grab().save(shot("progress_chart.png"));
                    // The second page: the stored lesson's "a" error on the keyboard.
                    if (auto* pages = modal->findChild<QTabWidget*>("PaginasProgreso")) {
                        for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
                        pages->setCurrentIndex(1);
                        if (auto* page = modal->findChild<KeyErrorsPage*>()) {
                            keyErrors = page->heatMap().errorsOn(KeyId::A);
                            modal->grab().save(shot("progress_key_errors.png"));
                        }
                    }
                    // Closing the chart ends its loop, letting the click return so the CSV export
                    // can follow.
                    modal->close();
                }
            });
            w.findChild<QPushButton*>("BtnProgreso")->click();
            fx.dialogs.answer(fx.dir.filePath("resultados"));
            w.findChild<QPushButton*>("BtnExportarCSV")->click();
            w.grab().save(shot("stored_results.png"));
            // Rejecting the results window ends its loop, and reports returns.
            w.reject();
        });
        fx.session->reports();
        QCOMPARE(chartTitle, QString::fromUtf8("Progreso en las lecciones - Ángela"));
        QCOMPARE(tabs, (QStringList{"Por lecciones", "Errores por tecla"}));
        QCOMPARE(keyErrors, 1);
        // Searched from the end: the last file-save request is the CSV export.
        const auto csvSave = std::find_if(asked.rbegin(), asked.rend(), [](const auto& a) {
            return a.what == ScriptedDialogs::Asked::SaveFile;
        });
        QCOMPARE(csvSave->file.defaultSuffix, QString("csv"));
        // The scripted dialog returns the name as given; the real one adds the suffix.
        QFile exported(fx.dir.filePath("resultados"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray bytes = exported.readAll();
        // The export begins with the UTF-8 byte order mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(QString::fromUtf8(bytes).contains(QString::fromUtf8("Ángela,")));
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    void wrongPasswordKeepsTheDialogOpen() {
        Fixture fx;
        // Registering Ana logs her in; the first logInOrOut logs her out, and the second opens the
        // dialog for a login with the wrong password.
        answerUsersDialog(fx, "Ana", "abc", nullptr);
        fx.session->registerUser();
        fx.session->logInOrOut();
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            TFUsuarios& d = fx.windows->usuarios();
            d.editClave()->setText("abd");
            d.BtnAceptarClick();
            // Read right after the refused OK, before reject closes it, to show a bad password
            // leaves the dialog up.
            stillOpen = d.isVisible();
            d.reject();
        });
        fx.session->logInOrOut();
        QVERIFY(stillOpen);
        QVERIFY(!fx.session->loggedIn());
        QCOMPARE(fx.dialogs.messages().last(), QString::fromUtf8("Clave no válida"));
    }

    // A users file enciphered with another key phrase (or any other file under its name): the
    // dialog lists nobody and says why, registering stores nothing, and the file stays as it was.
    void aFileItCannotTrustListsNobodyAndIsLeftAlone() {
        Fixture fx;
        const QString path = fx.dir.filePath("CursoTeclora.dat");
        QByteArray foreign;
        // Fixed filler of 3000 bytes between 0 and 250, e.g. i = 0 gives 7, i = 1 gives 138 and i
        // = 2 gives 18; the same bytes are compared with the file at the end.
        for (int i = 0; i < 3000; ++i) foreign.append(static_cast<char>((i * 131 + 7) % 251));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(foreign);
        }
        QStringList listed;
        answerUsersDialog(fx, "Ana", "abc", &listed, "users_dialog_foreign_file.png");
        fx.session->logInOrOut();
        QVERIFY(listed.isEmpty());
        QVERIFY(!fx.session->loggedIn());
        const QString refused = QString::fromUtf8("El archivo de usuarios ") + path +
                                QString::fromUtf8(" no se puede leer con la clave de este programa");
        // On failure the message lists every scripted message shown.
        QVERIFY2(fx.dialogs.messages().first().startsWith(refused),
                 qPrintable(fx.dialogs.messages().join("\n")));
        const auto errors = std::count_if(fx.dialogs.asked().begin(), fx.dialogs.asked().end(),
                                          [](const auto& a) { return a.kind == MessageKind::Error; });
        QVERIFY(errors >= 1);

        // Registering against the unreadable file must also refuse, with the same message and no
        // login.
        answerUsersDialog(fx, "Eva", "abc", nullptr);
        fx.session->registerUser();
        QVERIFY(!fx.session->loggedIn());
        QVERIFY(fx.dialogs.messages().last().startsWith(refused));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file keeps its exact bytes and no .bak copy is made, so nothing was written over it.
        QCOMPARE(file.readAll(), foreign);
        QVERIFY(!QFile::exists(path + ".bak"));
    }
};

QTEST_MAIN(UsersSessionWindowTest)
#include "users_session_test.moc"
