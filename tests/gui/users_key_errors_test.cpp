// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's errors on the on-screen keyboard, offscreen: the colours a learner sees on the keys,
// what the pointer shows over a key, the legend's facts, the characters the US keyboard has no key
// for, and the guides' own keyboard left as it was.

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QtTest>

#include "core/classic/cheat_mode.h"
#include "core/foundation/cp1252.h"
#include "gui/foundation/windows_color.h"
#include "gui/guides/keyboard_block.h"
#include "gui/users/key_errors_page.h"

using namespace teclora;

namespace {

unsigned char byte(const char* utf8) {
    return static_cast<unsigned char>(cp(utf8).at(0));
}

ErrorTally tallyOf(std::initializer_list<std::pair<const char*, int>> counts) {
    ErrorTally tally;
    for (const auto& [ch, n] : counts) tally.setCounter(tallyIndex(byte(ch)), n);
    return tally;
}

// A Spanish learner some lessons in: two stored lessons and a saved position.
std::vector<ErrorTally> learnerTallies() {
    return {tallyOf({{"a", 7}, {"s", 2}, {"l", 3}, {"ñ", 6}, {"o", 2}, {" ", 3}, {"¶", 2}, {",", 1}}),
            tallyOf({{"a", 5}, {"e", 3}, {"á", 3}, {"ó", 4}, {"A", 2}, {"Ñ", 1}, {"¿", 2}, {"p", 1}}),
            tallyOf({{"é", 2}, {"i", 4}, {"k", 1}, {".", 2}, {":", 1}, {"j", 2}, {"1", 1}, {"@", 0}})};
}

// A point of the key's face clear of its caption (top left) and of its count (a corner at the right).
QColor faceColour(const QImage& shot, const KeyboardLayout& layout, KeyId id) {
    const GuideRect r = layout.key(id).rect;
    const QPoint at(r.left + 5, r.top + r.height - 7);
    return shot.pixelColor(at * shot.devicePixelRatio());
}

QString shot(const char* name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace

class KeyErrorsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void keysShowTheBandOfTheirErrors() {
        KeyErrorsPage page(learnerTallies(), 0);
        page.resize(700, 380);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const ErrorHeatMap& map = page.heatMap();
        const KeyboardLayout layout(0);
        const QImage keys = page.keyboard()->grab().toImage();
        // "a", "á" and "A": the hottest key, in the darkest colour.
        QCOMPARE(map.errorsOn(KeyId::A), 17);
        QCOMPARE(map.hottest(), 17);
        QCOMPARE(faceColour(keys, layout, KeyId::A), fromWindowsColor(kHeatScale.back()));
        for (KeyId id : {KeyId::S, KeyId::Enie, KeyId::Dieresis, KeyId::MayDer, KeyId::MayIzq, KeyId::Espacio,
                         KeyId::DosPuntos, KeyId::Key1}) {
            QVERIFY(map.errorsOn(id) > 0);
            QCOMPARE(faceColour(keys, layout, id), fromWindowsColor(map.colourOf(id)));
        }
        // Keys without errors, and the keys no tally character needs.
        for (KeyId id : {KeyId::G, KeyId::Z, KeyId::Tab, KeyId::CtrlIzq, KeyId::Key2})
            QCOMPARE(faceColour(keys, layout, id), fromWindowsColor(kHeatNoErrors));
        // The L-shaped Enter is one key in one colour, its lower part as well.
        const GuideRect lower = layout.key(KeyId::Intro2).rect;
        QCOMPARE(
            keys.pixelColor(QPoint(lower.left + 8, lower.top + lower.height - 8) * keys.devicePixelRatio()),
            fromWindowsColor(map.colourOf(KeyId::Intro2)));

        // The pointer over a key names the characters behind its count, by their key names.
        QCOMPARE(page.keyTip(KeyId::A), QString::fromUtf8("Errores en esta tecla: 17 (a 12, á 3, A 2)"));
        QCOMPARE(page.keyTip(layout.keyAt(KeyBlock::Main, lower.left + 5, lower.top + 60)),
                 QString::fromUtf8("Errores en esta tecla: 2 (INTRO 2)"));
        QCOMPARE(page.keyTip(KeyId::Espacio), QString::fromUtf8("Errores en esta tecla: 3 (ESPACIO 3)"));
        QCOMPARE(page.keyTip(KeyId::G), QString());
        // The same text as the pointer's tip over the key.
        const QPoint overA(layout.key(KeyId::A).rect.left + 10, layout.key(KeyId::A).rect.top + 10);
        QHelpEvent help(QEvent::ToolTip, overA, page.keyboard()->mapToGlobal(overA));
        QApplication::sendEvent(page.keyboard(), &help);
        QCOMPARE(QToolTip::text(), page.keyTip(KeyId::A));

        QCOMPARE(page.findChild<QLabel*>("LabelTotalErrores")->text(),
                 QString::fromUtf8("Total de errores: 60"));
        QVERIFY(!page.findChild<QLabel*>("LabelSinTecla")->isVisible());
        QVERIFY(page.findChild<QWidget*>("LeyendaErrores")->isVisible());
        QVERIFY(page.grab().save(shot("key_errors_es.png")));
    }

    void theUsKeyboardListsTheCharactersItHasNoKeyFor() {
        KeyErrorsPage page({tallyOf({{"ñ", 4}, {";", 1}, {"¿", 2}, {"Ñ", 1}})}, 1);
        page.resize(700, 380);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* keyless = page.findChild<QLabel*>("LabelSinTecla");
        QVERIFY(keyless->isVisible());
        QCOMPARE(keyless->text(), QString::fromUtf8("No key on this keyboard: ñ 4, Ñ 1, ¿ 2"));
        // The ";" key holds only the ";" error, and no Shift key took the "Ñ".
        QCOMPARE(page.heatMap().errorsOn(KeyId::Enie), 1);
        QCOMPARE(page.heatMap().errorsOn(KeyId::MayIzq), 0);
        QCOMPARE(page.findChild<QLabel*>("LabelTotalErrores")->text(), QString("Total errors: 8"));
        QVERIFY(page.grab().save(shot("key_errors_en.png")));
    }

    void aLearnerWithoutErrorsSeesAPlainKeyboard() {
        KeyErrorsPage page({ErrorTally{}}, 0);
        page.resize(700, 380);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.findChild<QLabel*>("LabelTotalErrores")->text(),
                 QString::fromUtf8("Todavía no hay errores guardados."));
        const QImage keys = page.keyboard()->grab().toImage();
        const KeyboardLayout layout(0);
        for (KeyId id : {KeyId::A, KeyId::Espacio, KeyId::MayDer})
            QCOMPARE(faceColour(keys, layout, id), fromWindowsColor(kHeatNoErrors));
    }

    void theGuidesKeyboardKeepsItsColoursWhenTheHookIsRemoved() {
        CheatMode cheat;
        KeyboardGuide guide(cheat, 0);
        KeyBlockView view(guide, KeyBlock::Main, {}, nullptr);
        const KeyboardLayout& layout = guide.layout();
        view.setColourOverride([](KeyId id) -> std::optional<WindowsColor> {
            if (id == KeyId::F) return kHeatScale.back();
            return std::nullopt;
        });
        QImage keys = view.grab().toImage();
        QCOMPARE(faceColour(keys, layout, KeyId::F), fromWindowsColor(kHeatScale.back()));
        QCOMPARE(faceColour(keys, layout, KeyId::J), fromWindowsColor(kPlainKeyColor));
        // A lit key the hook leaves alone still lights; one it colours keeps the hook's colour.
        guide.request('j', false, false);
        keys = view.grab().toImage();
        QCOMPARE(faceColour(keys, layout, KeyId::J), QColor(0, 255, 255));
        guide.request('f', false, false);
        keys = view.grab().toImage();
        QCOMPARE(faceColour(keys, layout, KeyId::F), fromWindowsColor(kHeatScale.back()));
        // Without the hook the kept picture is made again from the guide's colours.
        guide.request(0, false, false);
        view.setColourOverride({});
        keys = view.grab().toImage();
        QCOMPARE(faceColour(keys, layout, KeyId::F), fromWindowsColor(kPlainKeyColor));
    }
};

QTEST_MAIN(KeyErrorsWindowTest)
#include "users_key_errors_test.moc"
