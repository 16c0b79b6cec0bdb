// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard course's save/load dialog, offscreen: saving a position under a typed name, the
// question before another position is replaced, names that cannot be saved, and loading one back,
// with the dialog answered as a learner would and the messages scripted.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/users/tf_cargar.h"
#include "platform/qt_text.h"

using namespace teclora;

namespace {

const char* kSavePrompt = "Elija un nombre de la lista o escriba uno para guardar:";
const char* kLoadPrompt = "Elija un nombre de la lista para cargar:";

SavePoint point(int tema, int linea, const char* escritoUtf8) {
    return SavePoint{tema, linea, 10 * tema, tema, 60 * tema, cp(escritoUtf8), 7 * linea};
}

}  // namespace

class SavePointsWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QTemporaryDir dir;
        ProgramContext context;
        Modes modes{{}, false};
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        WindowServices services{context, modes, dialogs, sounds, *documents};
        std::unique_ptr<TFCargar> dialog;
        // What the dialog showed the last time it was open.
        QString prompt;
        QStringList listed;
        bool editable = false;

        Fixture() {
            context.dataFolder = dir.path().toStdString();
            dialog = std::make_unique<TFCargar>(services);
        }

        // The learner's answer the next time the dialog opens: `act` types or picks a name, then OK
        // (or Cancel) is pressed.
        void whenOpen(std::function<void(QComboBox&)> act, bool ok = true) {
            QTimer::singleShot(0, [this, act, ok] {
                QComboBox& combo = *dialog->comboNombre();
                prompt = dialog->findChild<QLabel*>("LabelIndicacion")->text();
                editable = combo.isEditable();
                listed.clear();
                for (int i = 0; i < combo.count(); ++i) listed << combo.itemText(i);
                act(combo);
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
                if (dialog->isVisible()) dialog->reject();
            });
        }
        bool save(const QString& name, const SavePoint& p, std::string* saved = nullptr) {
            whenOpen([name](QComboBox& c) { c.setEditText(name); });
            return dialog->savePoint(p, saved);
        }
        std::optional<SavePoint> load(const QString& name, std::string* loaded = nullptr) {
            whenOpen([name](QComboBox& c) { c.setCurrentText(name); });
            return dialog->loadPoint(SavePoint{}, loaded);
        }
    };

  private slots:
    void savesAndLoadsNamedPositions() {
        Fixture fx;
        std::string saved;
        QVERIFY(fx.save(QString::fromUtf8("Ángel"), point(3, 2, "la canción"), &saved));
        QCOMPARE(fx.prompt, QString::fromUtf8(kSavePrompt));
        QVERIFY(fx.editable);
        QVERIFY(fx.listed.isEmpty());
        QCOMPARE(saved, cp("Ángel"));
        QVERIFY(fx.save("Bea", point(5, 4, "ñandú")));
        // The list is read each time the dialog opens, sorted.
        QVERIFY(fx.save("Ana", point(1, 1, "")));
        QCOMPARE(fx.listed, (QStringList{"Bea", QString::fromUtf8("Ángel")}));

        std::string loaded;
        const auto back = fx.load(QString::fromUtf8("Ángel"), &loaded);
        QCOMPARE(fx.prompt, QString::fromUtf8(kLoadPrompt));
        QVERIFY(!fx.editable);  // loading only offers what is saved
        QCOMPARE(fx.listed, (QStringList{"Ana", "Bea", QString::fromUtf8("Ángel")}));
        QVERIFY(back.has_value());
        QCOMPARE(*back, point(3, 2, "la canción"));
        QCOMPARE(loaded, cp("Ángel"));
        QCOMPARE(fx.load("Bea").value(), point(5, 4, "ñandú"));
        QVERIFY(fx.dialogs.asked().empty());
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    void anotherPositionIsReplacedOnlyWhenTheLearnerSaysSo() {
        Fixture fx;
        QVERIFY(fx.save("Bea", point(5, 4, "primera")));
        for (const int answer : {2, 0}) {  // No, Cancel
            fx.dialogs.answer(answer);
            QVERIFY(!fx.save("Bea", point(9, 9, "segunda")));
            QCOMPARE(fx.load("Bea").value(), point(5, 4, "primera"));
        }
        QCOMPARE(fx.dialogs.messages().size(), 2);
        QCOMPARE(
            fx.dialogs.messages().first(),
            QString::fromUtf8("Ya hay una posición guardada con este nombre. ¿Desea reemplazarla?\rBea"));
        fx.dialogs.answer(1);
        QVERIFY(fx.save("Bea", point(9, 9, "segunda")));
        QCOMPARE(fx.load("Bea").value(), point(9, 9, "segunda"));
        // A new name is saved without a question.
        QVERIFY(fx.save("Carla", point(2, 1, "")));
        QCOMPARE(fx.dialogs.messages().size(), 3);
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    void namesThatCannotBeSavedAreRefusedAndNothingIsWritten() {
        Fixture fx;
        QVERIFY(fx.save("Bea", point(5, 4, "")));
        const QString invalid = QString::fromUtf8(
            "Ese nombre no se puede usar: no puede contener \"[\", \"]\", \"=\", saltos de línea ni "
            "caracteres "
            "de control");
        const struct {
            QString name;
            QString message;
        } cases[] = {
            {"", QString::fromUtf8("Debe escribir un nombre de usuario para guardar")},
            {"Bea]", invalid},
            {"[Bea", invalid},
            {"a=b", invalid},
            {"dos\nlíneas", invalid},
            {"tab\tulador", invalid},
        };
        for (const auto& c : cases) {
            fx.dialogs.clear();
            QVERIFY2(!fx.save(c.name, point(8, 8, "")), qPrintable(c.name));
            QCOMPARE(fx.dialogs.messages(), QStringList{c.message});
            QCOMPARE(fx.dialogs.asked().front().kind, MessageKind::Warning);
        }
        // Cancelling writes nothing and says nothing.
        fx.dialogs.clear();
        fx.whenOpen([](QComboBox& c) { c.setEditText("Nuevo"); }, false);
        QVERIFY(!fx.dialog->savePoint(point(8, 8, "")));
        QVERIFY(fx.dialogs.asked().empty());
        // Only the first position is in the file, untouched.
        QCOMPARE(fx.load("Bea").value(), point(5, 4, ""));
        QCOMPARE(fx.listed, QStringList{"Bea"});
    }

    void loadingExplainsWhatCannotBeLoaded() {
        Fixture fx;
        // Nothing saved: the list is empty and OK gets the load message.
        QVERIFY(!fx.load("").has_value());
        QCOMPARE(fx.dialogs.messages(),
                 QStringList{QString::fromUtf8("Debe escribir un nombre de usuario para cargar")});
        // A position saved on line 0 holds nothing to go back to.
        QVERIFY(fx.save("Cero", point(1, 0, "")));
        fx.dialogs.clear();
        QVERIFY(!fx.load("Cero").has_value());
        QCOMPARE(fx.dialogs.messages(),
                 QStringList{QString::fromUtf8("Nombre incorrecto. No hay nada guardado con ese nombre.")});
        // Cancel loads nothing and says nothing.
        fx.dialogs.clear();
        fx.whenOpen([](QComboBox& c) { c.setCurrentText("Cero"); }, false);
        QVERIFY(!fx.dialog->loadPoint(SavePoint{}).has_value());
        QVERIFY(fx.dialogs.asked().empty());
    }
};

QTEST_MAIN(SavePointsWindowTest)
#include "users_save_points_test.moc"
