/*
 * Checks the conversion between the program's single-byte text and QString: every byte value
 * survives a round trip, and characters with no single byte come back as '?' or -1.
 */
#include <QtTest>

#include "platform/qt_text.h"

using namespace teclora;

class QtTextTest : public QObject {
    Q_OBJECT
  private slots:
    void allBytesSurviveTheRoundTrip() {
        std::string all;
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
        QCOMPARE(fromQString(toQString(all)), all);
    }
    void specialCharacters() {
        QCOMPARE(toQString("\xF1\xB6\x80"), QString::fromUtf8("ñ¶€"));
        QCOMPARE(fromQString(QString::fromUtf8("Añ€ΩЖ😀")), std::string("A\xF1\x80???"));
        QCOMPARE(qcharToCp1252(QChar(0x00F1)), 0xF1);
        QCOMPARE(qcharToCp1252(QChar(0x03A9)), -1);
    }
};

QTEST_GUILESS_MAIN(QtTextTest)
#include "qt_text_test.moc"
