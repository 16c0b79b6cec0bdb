// SPDX-License-Identifier: GPL-3.0-or-later
// "¿Qué tal estás de memoria?" played with keys: sequences typed back (accented letters committed as
// a dead key gives them) grow by one, three mistakes end the game, the best is kept, and the pause
// stops the clock that hides the sequence.

#include <QFile>
#include <QLabel>
#include <QTimer>

#include "core/foundation/cp1252.h"
#include "memoria_window.h"
#include "pastime_test_support.h"
#include "platform/qt_text.h"

using namespace teclora;
using namespace teclora::pastimes;
using namespace teclora::pastimes::testing;

namespace {

// Types the sequence back as a keyboard would: plain letters as key presses, the others (á, ñ...) as
// input-method commits. Returns how many went through the input method.
int typeBack(TFMemoria& w) {
    // Counts the letters that went through the input method.
    int composed = 0;
    // Works on a copy of the sequence, byte by byte.
    for (char c : std::string(w.game()->sequence())) {
        // Upper case is used to show that case does not matter. toQString turns the single byte
        // into a QString.
        const QString letter = toQString(std::string(1, c)).toUpper();
        // Bytes below 0x80 are plain ASCII letters and are sent as key presses. Every other byte
        // goes through commitText, as a dead key would commit it.
        if (static_cast<unsigned char>(c) < 0x80) {
            typeText(&w, letter);
        } else {
            commitText(&w, letter);
            ++composed;
        }
    }
    return composed;
}

}  // namespace

class MemoriaWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void wordsGrowRoundByRoundAndAccentsFromDeadKeysCount() {
        PastimeFixture f;
        TFMemoria w(*f.context);
        w.seed(1);
        w.show();
        // There is no game until a mode is chosen. Typing "2" picks Words.
        QVERIFY(!w.game());
        typeText(&w, "2");
        QVERIFY(w.game());
        QCOMPARE(w.game()->mode(), MemoryMode::Words);
        int composed = 0;
        // Words grow from 3 to 10 letters, one more each round: eight rounds in all.
        for (int length = 3; length <= 10; ++length) {
            QCOMPARE(w.game()->length(), length);
            QCOMPARE(w.game()->phase(), MemoryGame::Phase::Showing);
            QVERIFY(w.showTimer()->isActive());
            // Keys typed while the sequence is still on show are not taken.
            typeText(&w, "x");  // still on show: not taken
            QVERIFY(w.game()->typed().empty());
            if (length == 6) saveShot(w, "pastime_memoria_showing.png");
            // Calling the show timer's slot directly ends the show and starts the recall.
            w.ShowTimerTimer();
            composed += typeBack(w);
            QCOMPARE(w.game()->phase(), MemoryGame::Phase::RoundWon);
            if (length == 6) saveShot(w, "pastime_memoria_typed.png");
            QVERIFY(w.roundTimer()->isActive());
            // The round timer's slot starts the next round, one letter longer.
            w.RoundTimerTimer();
        }
        QVERIFY2(composed > 0, "no accented letter met in eight Spanish words");
        // One ACIERTO for each right letter: 3 + 4 + … + 10 makes 52.
        QCOMPARE(f.count("ACIERTO"), 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10);
        QCOMPARE(f.count("FALLO"), 0);
    }

    void threeMistakesEndTheGameAndTheBestIsKept() {
        PastimeFixture f;
        {
            TFMemoria w(*f.context);
            w.seed(2);
            w.show();
            // "1" picks Letters. The three-letter round is typed back, so the round timer moves on
            // to four letters.
            typeText(&w, "1");
            w.ShowTimerTimer();
            typeBack(w);
            w.RoundTimerTimer();  // four letters now
            for (int life = 2; life >= 0; --life) {
                // After a lost round the next one may start on show, so the show is ended first.
                if (w.game()->phase() == MemoryGame::Phase::Showing) w.ShowTimerTimer();
                const std::string seq = w.game()->sequence();
                // The first key is "q", or "w" when the sequence starts with q, so it is always
                // wrong.
                typeText(&w, seq[0] == 'q' ? "w" : "q");
                QCOMPARE(w.game()->lives(), life);
                // After the last life is spent there is no next round to start.
                if (life > 0) w.RoundTimerTimer();
            }
            QCOMPARE(w.game()->phase(), MemoryGame::Phase::Over);
            QCOMPARE(
                w.result(),
                QString::fromUtf8("Has recordado hasta 3 caracteres. ¡Nuevo récord!  Intro: otra partida"));
            QCOMPARE(f.count("FALLO"), 3);
            QVERIFY(!w.pausable());
            saveShot(w, "pastime_memoria_over.png");
            // Enter plays again in the same mode; the record shows.
            typeText(&w, "\r", Qt::Key_Return);
            QCOMPARE(w.game()->length(), 3);
            QCOMPARE(w.game()->lives(), 3);
            QCOMPARE(w.findChild<QLabel*>("LabelRecord")->text(), QString::fromUtf8("Récord: 3"));
        }
        QFile ini(f.dataDir.filePath("Pasatiempos.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The record is stored in Pasatiempos.ini under LetrasES.
        QVERIFY(ini.readAll().contains("LetrasES=3"));
    }

    void aPlainVowelForAnAccentedOneIsAMistake() {
        PastimeFixture f;
        TFMemoria w(*f.context);
        // Tries seeds one by one until a word with an accented vowel is drawn. If no game exists
        // yet, "2" picks Words.
        for (unsigned seed = 0; seed < 400; ++seed) {
            w.seed(seed);
            w.playAgain();
            if (!w.game()) typeText(&w, "2");
            const std::string& seq = w.game()->sequence();
            // Finds the first accented vowel. The letters before it are typed back exactly as
            // stored.
            const std::size_t at = seq.find_first_of(cp("áéíóú"));
            if (at == std::string::npos) continue;
            w.ShowTimerTimer();
            for (std::size_t i = 0; i < at; ++i) typeText(&w, toQString(seq.substr(i, 1)));
            const unsigned char accented = static_cast<unsigned char>(seq[at]);
            // The chain turns the accented byte it found into the matching plain vowel. Typing
            // that vowel must lose the round.
            const std::string plain(1, accented == 0xE1   ? 'a'
                                       : accented == 0xE9 ? 'e'
                                       : accented == 0xED ? 'i'
                                       : accented == 0xF3 ? 'o'
                                                          : 'u');
            typeText(&w, QString::fromLatin1(plain.c_str()));
            QCOMPARE(w.game()->phase(), MemoryGame::Phase::RoundLost);
            return;
        }
        QFAIL("no word with an accented vowel drawn");
    }

    void thePauseStopsTheShowClockAndHidesTheSequence() {
        // Language 1 is used for the English captions.
        PastimeFixture f(1);
        TFMemoria w(*f.context);
        w.show();
        typeText(&w, "1");
        QVERIFY(w.showTimer()->isActive());
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(w.paused());
        // The pause stops the show timer and covers the sequence with the pause panel.
        QVERIFY(!w.showTimer()->isActive());
        QVERIFY(w.findChild<QWidget*>("PanelPausa")->isVisible());
        // Even a right first letter typed during the pause is not taken.
        typeText(&w, QString::fromLatin1(w.game()->sequence().substr(0, 1).c_str()));
        QVERIFY(w.game()->typed().empty());
        QTest::keyClick(&w, Qt::Key_F3);
        // Ending the pause restarts the show timer.
        QVERIFY(w.showTimer()->isActive());
        // The sequence then hides by itself.
        QTRY_COMPARE_WITH_TIMEOUT(w.game()->phase(), MemoryGame::Phase::Recalling, 5000);
        w.hide();
        // Hiding the window stops the show timer as well.
        QVERIFY(!w.showTimer()->isActive());
    }
};

QTEST_MAIN(MemoriaWindowTest)
#include "memoria_window_test.moc"
