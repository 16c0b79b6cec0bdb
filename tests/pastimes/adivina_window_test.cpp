// SPDX-License-Identifier: GPL-3.0-or-later
// "Te adivino el pensamiento" played with keys: the learner's honest answers lead to the number, all
// noes to no number; the pause freezes the game and hides the card.

#include <QLabel>

#include "adivina_window.h"
#include "pastime_test_support.h"

using namespace teclora;
using namespace teclora::pastimes;
using namespace teclora::pastimes::testing;

namespace {

// Answers every card as someone thinking of `n`, with the language's yes key.
void answerFor(TFAdivina& w, int n, Qt::Key yes) {
    // Each key press has to move the game on, because the loop ends only once the window leaves
    // the Card stage.
    while (w.stage() == TFAdivina::Stage::Card) {
        // The card's numbers come from MindReader for the game's current card. The card is
        // answered yes only when `n` is among them.
        const std::vector<int> card = MindReader::cardNumbers(w.game()->currentCard());
        const bool on = std::find(card.begin(), card.end(), n) != card.end();
        // A "no" is always Key_N, in both languages. Only the yes key changes: S in Spanish, Y in
        // English.
        QTest::keyClick(&w, on ? yes : Qt::Key_N);
    }
}

// findChild searches every level of the window's children by object name.
QString label(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name)->text();
}

}  // namespace

class AdivinaWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Each case gets its own fixture and window, so the guessed count starts over and reads 1
    // every time.
    void honestAnswersNameTheNumberInBothLanguages() {
        struct Case {
            int language;
            Qt::Key yes;
            int number;
            const char* result;
            const char* count;
        } cases[] = {{0, Qt::Key_S, 42, "¡Adivinado! Era el 42.", "Números adivinados: 1"},
                     {1, Qt::Key_Y, 1, "Guessed! It was 1.", "Numbers guessed: 1"},
                     {0, Qt::Key_S, 63, "¡Adivinado! Era el 63.", "Números adivinados: 1"}};
        for (const Case& c : cases) {
            PastimeFixture f(c.language);
            TFAdivina w(*f.context);
            w.show();
            QCOMPARE(w.stage(), TFAdivina::Stage::Intro);
            // Enter leaves the Intro and shows the first card.
            QTest::keyClick(&w, Qt::Key_Return);
            QCOMPARE(w.stage(), TFAdivina::Stage::Card);
            answerFor(w, c.number, c.yes);
            QCOMPARE(w.stage(), TFAdivina::Stage::Reveal);
            // The ball thinks for a moment on its own timer.
            QTRY_COMPARE_WITH_TIMEOUT(w.stage(), TFAdivina::Stage::Named, 5000);
            QCOMPARE(w.result(), QString::fromUtf8(c.result));
            QCOMPARE(label(w, "LabelRecord"), QString::fromUtf8(c.count));
            // A right guess plays exactly one sound.
            QCOMPARE(f.sounds.names(), std::vector<std::string>{"ACIERTO"});
            // Only the 42 case saves a screenshot.
            if (c.number == 42) saveShot(w, "pastime_adivina.png");
        }
    }

    void allNoesNameNoNumberAndAnotherGameStartsWithEnter() {
        PastimeFixture f;
        TFAdivina w(*f.context);
        // A fixed seed makes this game repeatable.
        w.seed(5);
        w.show();
        QTest::keyClick(&w, Qt::Key_Return);
        // Pressing N once for each of the kCards cards answers no to all of them.
        for (int i = 0; i < MindReader::kCards; ++i) QTest::keyClick(&w, Qt::Key_N);
        while (w.stage() == TFAdivina::Stage::Reveal) w.RevealTick();
        QVERIFY(w.result().contains(QString::fromUtf8("Ninguna tarjeta")));
        QCOMPARE(f.sounds.names(), std::vector<std::string>{"FALLO"});
        // A game that names no number does not add to the guessed count.
        QCOMPARE(w.guessed(), 0);
        // Enter goes straight to a new Card stage, not back to the Intro. It also clears the
        // answers and the result text.
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(w.stage(), TFAdivina::Stage::Card);
        QCOMPARE(w.game()->cardsAnswered(), 0);
        QVERIFY(w.result().isEmpty());
        // F2 starts afresh in the middle of a game too.
        QTest::keyClick(&w, Qt::Key_S);
        // One card is answered with S first, so going back to zero shows that F2 resets a game
        // already under way.
        QTest::keyClick(&w, Qt::Key_F2);
        QCOMPARE(w.game()->cardsAnswered(), 0);
    }

    void thePauseHidesTheCardAndIgnoresAnswers() {
        PastimeFixture f;
        TFAdivina w(*f.context);
        w.show();
        QTest::keyClick(&w, Qt::Key_Return);
        QTest::keyClick(&w, Qt::Key_S);
        // F3 toggles the pause, and the pause panel shows while it lasts.
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(w.paused());
        QVERIFY(w.findChild<QWidget*>("PanelPausa")->isVisible());
        QTest::keyClick(&w, Qt::Key_S);
        // The S pressed during the pause is not counted, so only the earlier answer remains.
        QCOMPARE(w.game()->cardsAnswered(), 1);
        saveShot(w, "pastime_adivina_paused.png");
        // A second F3 ends the pause.
        QTest::keyClick(&w, Qt::Key_F3);
        // The reveal's timer waits for the end of a pause.
        for (int i = 0; i < 5; ++i) QTest::keyClick(&w, Qt::Key_N);
        // Here one S and five N answers are enough to reach the Reveal stage.
        QCOMPARE(w.stage(), TFAdivina::Stage::Reveal);
        // The Pause key toggles the pause just as F3 does.
        QTest::keyClick(&w, Qt::Key_Pause);
        QVERIFY(w.paused());
        // While paused, the reveal does not advance even after 400 ms of real waiting.
        QTest::qWait(400);
        QCOMPARE(w.stage(), TFAdivina::Stage::Reveal);
        // Once the pause ends, the reveal's timer runs on to Named, and the honest answers count
        // as one guess.
        QTest::keyClick(&w, Qt::Key_Pause);
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), TFAdivina::Stage::Named, 5000);
        QCOMPARE(w.guessed(), 1);
    }
};

// QTEST_MAIN provides main(). The .moc include is needed because a Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(AdivinaWindowTest)
#include "adivina_window_test.moc"
