/*
 * Tests the TFMensajes message box. Boxes built directly with prepareMessage or prepareQuestion
 * are inspected without being shown modally: their size, text layout, title, picture and buttons.
 * The static ShowMessageBox and AskYesNoCancel calls block in a modal loop, so whenModal queues
 * the test's action to run inside that loop. A 5-second watchdog closes any box that stays open
 * and sets a flag. cleanup checks that flag after every test and resets it. Several tests save
 * screenshots beside the executable for a person to review.
 */
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QtTest>
#include <set>

#include "core/courses/children_course.h"
#include "core/foundation/cp1252.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/tf_mensajes.h"
#include "platform/qt_text.h"

using namespace teclora;

namespace {

// The text is long enough to wrap into at least four lines and to push the box past its 275-pixel
// minimum width.
const QString kLong = QString::fromUtf8(
    "No se ha podido abrir el archivo de lecciones porque no existe o está dañado. Compruebe que la "
    "carpeta de lecciones externas es correcta y que el archivo tiene la extensión .lec, .txt o es un "
    "documento del procesador de textos; después vuelva a intentarlo desde el menú Lecciones.");

QString shotsFolder() {
    // The folder is created on every call. mkpath also succeeds when the folder already exists.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

// Runs `action` on the modal box once it is showing.
// Set when a box had to be closed by the watchdog: the behaviour under test failed to close it.
bool watchdogFired = false;

// Must be called just before the blocking ShowMessageBox or AskYesNoCancel call. The zero-delay
// timer fires only once that call's modal loop is running, and `action` runs there on the active
// box.
void whenModal(std::function<void(TFMensajes*)> action) {
    QTimer::singleShot(0, [action] {
        auto* box = qobject_cast<TFMensajes*>(QApplication::activeModalWidget());
        // No message box is modal, so the flag is set and cleanup fails the test.
        if (!box) {
            watchdogFired = true;
            return;
        }
        action(box);
        // A box that stays open would hang the test: close it and fail instead.
        QTimer::singleShot(5000, [guarded = QPointer<QWidget>(box)] {
            if (guarded && guarded->isVisible()) {
                watchdogFired = true;
                guarded->close();
            }
        });
    });
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
  private slots:
    // Every test fails when a modal box was missing or did not close as it should.
    void cleanup() {
        // Resetting the flag keeps one failure from being reported again by every later test.
        QVERIFY2(!watchdogFired, "a modal box was missing or stayed open");
        watchdogFired = false;
    }
    void shortTextGivesTheMinimumSize() {
        TFMensajes box(0);
        box.prepareMessage(QStringLiteral("Hola"), MessageKind::Information);
        // "Hola" is far narrower than the minimum, so the box keeps its minimum width of 275 and a
        // height equal to the layout's client height.
        QCOMPARE(box.layout().clientWidth, 275);
        QCOMPARE(box.width(), 275);
        QCOMPARE(box.height(), box.layout().clientHeight);
        auto* ok = box.findChild<SvgPicture*>(QStringLiteral("ImgOK"));
        auto* text = box.findChild<QLabel*>(QStringLiteral("lblTexto"));
        QVERIFY(ok && text);
        QVERIFY(!ok->isHidden());
        QVERIFY(box.findChild<QWidget*>(QStringLiteral("PanelRespuesta"))->isHidden());
        QCOMPARE(ok->size(), QSize(127, 49));
        // The shown text begins with an empty line; the OK picture is centred below it.
        QCOMPARE(text->text(), QStringLiteral("\nHola"));
        QCOMPARE(text->pos(), QPoint(68, 36));
        const QPoint okInWindow = ok->mapTo(&box, QPoint(0, 0));
        // The OK picture's left edge is at (275 − 129) / 2 = 73 in the window. The picture itself
        // is 127 wide, so the centring uses a width 2 pixels larger.
        QCOMPARE(okInWindow.x(), (275 - 129) / 2);
        QVERIFY(okInWindow.y() > text->mapTo(&box, QPoint(0, text->height())).y());
    }

    void charactersBeyondTheCodePageAreShownAsTheyAre() {
        TFMensajes box(0);
        const QString name =
            QString::fromUtf8("No se ha podido leer /home/łukasz/日本.txt\r\nInténtelo de nuevo");
        box.prepareMessage(name, MessageKind::Error);
        auto* text = box.findChild<QLabel*>(QStringLiteral("lblTexto"));
        // The characters are kept unchanged, the CRLF becomes a single "\n", and the usual leading
        // empty line is added.
        QCOMPARE(text->text(),
                 QString::fromUtf8("\nNo se ha podido leer /home/łukasz/日本.txt\nInténtelo de nuevo"));
    }

    // The children's statistics separate names and figures with one to three tabs: the box shows them
    // as a table, every figure starting in the same column, and grows to hold it.
    void tabbedFiguresStandInOneColumn() {
        // With 30 hits and 10 errors, 10 of 40 is the 25 % expected below. 30 hits in 120 seconds,
        // that is 2 minutes, gives the expected 15 per minute.
        ChildrenStatistics stats;
        stats.lesson = 3;
        stats.wordsShown = 5;
        stats.hits = 30;
        stats.errors = 10;
        stats.seconds = 120;
        const QString message = toQString(childrenStatisticsMessage(stats));
        TFMensajes box(0);
        box.prepareMessage(message, MessageKind::Information);
        auto* text = box.findChild<QLabel*>(QStringLiteral("lblTexto"));
        QCOMPARE(text->textFormat(), Qt::RichText);
        // The label's HTML is laid out again in a document with the label's font, so the x
        // position at which each figure starts can be measured.
        QTextDocument doc;
        doc.setDefaultFont(text->font());
        doc.setHtml(text->text());
        QTextTable* table = nullptr;
        for (QTextFrame* f : doc.rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) table = t;
        QVERIFY(table);
        QStringList values;
        std::set<int> columns;
        for (int row = 0; row < table->rows(); ++row) {
            const QTextTableCell cell = table->cellAt(row, 1);
            // Rows where column 1 belongs to a cell spanning several columns hold no figure of
            // their own and are skipped.
            if (cell.columnSpan() > 1 || cell.column() != 1) continue;
            const QTextBlock block = cell.firstCursorPosition().block();
            values << block.text();
            columns.insert(qRound(doc.documentLayout()->blockBoundingRect(block).x()));
        }
        QCOMPARE(values, (QStringList{"3 (aleatoria)", "4", "10 (25 %)", "30", "15 ppm", "2 min. 0 seg."}));
        // All figure cells start at one rounded x position, so the figures line up in a single
        // column.
        QCOMPARE(columns.size(), size_t(1));
        // The whole table fits the box.
        QVERIFY(text->width() >= text->sizeHint().width());
        QVERIFY(text->height() >= text->sizeHint().height());
        box.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("message_box_statistics.png"));
    }

    void longTextWrapsAtTheMemoWidthAndTheBoxGrows() {
        TFMensajes box(0);
        box.prepareMessage(kLong, MessageKind::Error);
        auto* text = box.findChild<QLabel*>(QStringLiteral("lblTexto"));
        // The label must carry explicit "\n" line breaks: at least four lines, the first one
        // empty.
        const QStringList lines = text->text().split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 4);
        QVERIFY(lines.front().isEmpty());
        const QFontMetrics fm(text->font());
        int widest = 0;
        for (const QString& l : lines) {
            QVERIFY(fm.horizontalAdvance(l) <= kMessageWrapWidth);
            widest = std::max(widest, fm.horizontalAdvance(l));
        }
        // No word was lost or cut: joining the lines again gives the text back.
        QCOMPARE(lines.mid(1).join(QString()).simplified().remove(QLatin1Char(' ')),
                 QString(kLong).remove(QLatin1Char(' ')));
        // The box is the widest line plus 146 or 147 pixels. The one pixel of slack allows for
        // rounding. The same 146 is added to the question panel's 313 in questionLayout.
        QVERIFY(box.width() >= widest + 146 && box.width() <= widest + 147);
        QVERIFY(box.width() > 275);
        QCOMPARE(box.height(), box.layout().clientHeight);
        QCOMPARE(box.windowTitle(), QStringLiteral("Error"));
    }

    void titlesFollowTheKindAndTheLanguage() {
        const struct {
            MessageKind kind;
            int language;
            const char* title;
            QString picture;
        } cases[] = {
            {MessageKind::Warning, 0, "Aviso", QStringLiteral("warning")},
            {MessageKind::Warning, 1, "Warning", QStringLiteral("warning")},
            {MessageKind::Information, 0, "Información", QStringLiteral("information")},
            {MessageKind::Confirmation, 1, "Confirmation", QStringLiteral("confirmation")},
        };
        // Each case builds its own box in the case's language. The caption label and the window
        // title must both show the title, and the picture file's path must contain the kind's
        // name.
        for (const auto& c : cases) {
            TFMensajes box(c.language);
            box.prepareMessage(QStringLiteral("x"), c.kind);
            QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
                     QString::fromUtf8(c.title));
            QCOMPARE(box.windowTitle(), QString::fromUtf8(c.title));
            auto* picture = box.findChild<SvgPicture*>(QStringLiteral("Imagen"));
            QVERIFY(!picture->isEmpty());
            QVERIFY(picture->file().contains(c.picture));
        }
        TFMensajes hover(0);
        hover.prepareMessage(QStringLiteral("Hola"), MessageKind::Information);
        hover.show();
        // (5, 5) lies inside the OK picture, which draws the hover frame before the screenshot.
        hover.ImgOKMouseMove(QPoint(5, 5));
        QVERIFY(hover.grab().save(shotsFolder() + QStringLiteral("/message_box_hover.png")));
        TFMensajes question(1);
        question.prepareQuestion(QStringLiteral("x"));
        QCOMPARE(question.windowTitle(), QStringLiteral("Confirmation"));
        QVERIFY(question.findChild<SvgPicture*>(QStringLiteral("Imagen"))
                    ->file()
                    .contains(QStringLiteral("confirmation")));
    }

    void questionLayout() {
        TFMensajes box(0);
        box.prepareQuestion(QStringLiteral("¿Desea guardar los cambios?"));
        // A question's width is the answer panel's 313 plus 146, which is 459. The panel then
        // starts at x = (459 − 313) / 2 = 73.
        QCOMPARE(box.width(), 313 + 146);
        auto* panel = box.findChild<QWidget*>(QStringLiteral("PanelRespuesta"));
        QVERIFY(!panel->isHidden());
        QVERIFY(box.findChild<SvgPicture*>(QStringLiteral("ImgOK"))->isHidden());
        QCOMPARE(panel->size(), QSize(313, 37));
        QCOMPARE(panel->mapTo(&box, QPoint(0, 0)).x(), (box.width() - 313) / 2);
        auto* yes = box.findChild<QPushButton*>(QStringLiteral("btnYes"));
        QVERIFY(yes->isDefault());
        // "&Si" makes Alt+S a shortcut for Yes.
        QCOMPARE(yes->text(), QStringLiteral("&Si"));
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(),
                 QStringLiteral("Cancelar"));
    }

    void anyKeyClosesAPlainMessage() {
        // For each key, a plain message must stay open after Shift alone and close on the key. If
        // the box stays open, the watchdog closes it and cleanup fails.
        for (int key : {int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_Space)}) {
            bool stillOpenAfterShift = false;
            whenModal([&](TFMensajes* box) {
                QTest::keyClick(box, Qt::Key_Shift);  // a modifier alone is not a key
                stillOpenAfterShift = box->isVisible();
                QTest::keyClick(box, Qt::Key(key));
            });
            // This call blocks until the box closes, so the check on the next line runs only
            // afterwards.
            TFMensajes::ShowMessageBox(QStringLiteral("Pulse una tecla"), MessageKind::Warning, 0);
            QVERIFY(stillOpenAfterShift);
        }
        // A click on the OK picture closes it too.
        whenModal([](TFMensajes* box) {
            QTest::mouseClick(box->findChild<SvgPicture*>(QStringLiteral("ImgOK")), Qt::LeftButton);
        });
        TFMensajes::ShowMessageBox(QStringLiteral("Hola"), MessageKind::Information, 0);
    }

    void questionAnswers() {
        // The answers are 1 for Yes, 2 for No and 0 for Cancel. Escape and closing the window both
        // give Cancel.
        struct Case {
            const char* name;
            std::function<void(TFMensajes*)> act;
            int answer;
        };
        const std::vector<Case> cases = {
            {"Enter: the default Yes",
             [](TFMensajes* b) { QTest::keyClick(b->focusWidget(), Qt::Key_Return); }, 1},
            {"Escape: Cancel", [](TFMensajes* b) { QTest::keyClick(b->focusWidget(), Qt::Key_Escape); }, 0},
            {"No button",
             [](TFMensajes* b) {
                 QTest::mouseClick(b->findChild<QPushButton*>(QStringLiteral("btnNo")), Qt::LeftButton);
             },
             2},
            {"Yes button",
             [](TFMensajes* b) {
                 QTest::mouseClick(b->findChild<QPushButton*>(QStringLiteral("btnYes")), Qt::LeftButton);
             },
             1},
            {"Cancel button",
             [](TFMensajes* b) {
                 QTest::mouseClick(b->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
             },
             0},
            {"closed by the window system", [](TFMensajes* b) { b->close(); }, 0},
        };
        for (const auto& c : cases) {
            whenModal(c.act);
            QCOMPARE(TFMensajes::AskYesNoCancel(QStringLiteral("¿Seguro?"), 0), c.answer);
        }
    }

    void aLetterDoesNotCloseAQuestion() {
        bool openAfterLetter = false;
        whenModal([&](TFMensajes* box) {
            // Focus must start on Yes. The letters are sent both to that button and to the box
            // itself, and neither closes it.
            QCOMPARE(box->focusWidget(), box->findChild<QPushButton*>(QStringLiteral("btnYes")));
            QTest::keyClick(box->focusWidget(), Qt::Key_A);
            QTest::keyClick(box, Qt::Key_X);
            openAfterLetter = box->isVisible();
            box->btnNoClick();
        });
        QCOMPARE(TFMensajes::AskYesNoCancel(QStringLiteral("¿Seguro?"), 0), 2);
        QVERIFY(openAfterLetter);
    }

    void hoverFrameAndCursor() {
        TFMensajes box(0);
        box.prepareMessage(QStringLiteral("Hola"), MessageKind::Information);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* frame = box.findChild<QFrame*>(QStringLiteral("BordeOK"));
        auto* ok = box.findChild<SvgPicture*>(QStringLiteral("ImgOK"));
        QVERIFY(frame->isHidden());
        // The hover frame starts hidden and sits 4 pixels above and to the left of the OK picture.
        QCOMPARE(frame->geometry().topLeft(), ok->geometry().topLeft() - QPoint(4, 4));
        box.ImgOKMouseMove(QPoint(10, 10));
        QVERIFY(frame->isVisible());
        // x = 200 lies beyond the picture's 127-pixel width, so the frame hides again.
        box.ImgOKMouseMove(QPoint(200, 10));
        QVERIFY(frame->isHidden());
        // The cursor may be a custom bitmap or the pointing hand, but the No button must use the
        // same shape.
        QVERIFY(ok->cursor().shape() == Qt::BitmapCursor || ok->cursor().shape() == Qt::PointingHandCursor);
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("btnNo"))->cursor().shape(),
                 ok->cursor().shape());
    }

    void draggingThePanelsMovesTheBox() {
        TFMensajes box(0);
        box.prepareMessage(QStringLiteral("Hola"), MessageKind::Information);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint start = box.pos();
        auto* text = box.findChild<QLabel*>(QStringLiteral("lblTexto"));
        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(2, 2));
        // The move is built by hand so that the event carries the held left button and a global
        // position 40 by 30 pixels away from the press.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), text->mapToGlobal(QPointF(42, 32)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text, &move);
        QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(42, 32));
        QCOMPARE(box.pos(), start + QPoint(40, 30));
    }

    void boxIsCentredOnTheScreen() {
        TFMensajes box(0);
        box.prepareMessage(kLong, MessageKind::Warning);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect screen = box.screen()->geometry();
        // Positions use integer division, matching a box centred on the whole screen geometry.
        QCOMPARE(box.pos(), QPoint((screen.width() - box.width()) / 2, (screen.height() - box.height()) / 2));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void pictures() {
        // Pictures for a person to look at: each kind, short and long, and the question.
        const struct {
            MessageKind kind;
            const char* name;
        } kinds[] = {{MessageKind::Warning, "warning"},
                     {MessageKind::Error, "error"},
                     {MessageKind::Information, "information"},
                     {MessageKind::Confirmation, "confirmation"}};
        for (const auto& k : kinds) {
            for (bool longText : {false, true}) {
                TFMensajes box(0);
                box.prepareMessage(longText ? kLong : QStringLiteral("Lección terminada."), k.kind);
                const QImage shot = box.grab().toImage();
                QCOMPARE(shot.size(), box.size());
                // The blue border and the white inside are there.
                QCOMPARE(shot.pixelColor(2, 2), QColor(0, 0, 255));
                QCOMPARE(shot.pixelColor(box.width() / 2, box.height() - 20), QColor(Qt::white));
                QVERIFY(shot.save(QStringLiteral("%1/message_box_%2_%3.png")
                                      .arg(shotsFolder(), QLatin1String(k.name),
                                           QLatin1String(longText ? "long" : "short"))));
            }
        }
        TFMensajes hover(0);
        hover.prepareMessage(QStringLiteral("Hola"), MessageKind::Information);
        hover.show();
        hover.ImgOKMouseMove(QPoint(5, 5));
        QVERIFY(hover.grab().save(shotsFolder() + QStringLiteral("/message_box_hover.png")));
        TFMensajes question(1);
        question.prepareQuestion(
            QStringLiteral("¿Desea guardar los resultados de la lección antes de salir?"));
        QVERIFY(question.grab().save(shotsFolder() + QStringLiteral("/message_box_question.png")));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_foundation_test.moc"
