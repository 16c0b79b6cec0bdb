/*
 * Builds the program's frameless message and question box and runs it modally. The constructor
 * creates the panels, the picture OK button, the Yes/No/Cancel row and the memo once.
 * prepareMessage or prepareQuestion then sets question_, loads the kind's picture and title, wraps
 * or tabulates the text, and has layoutMessageBox compute the sizes that applyLayout gives to the
 * widgets. That order matters, because setText reads question_ and applyLayout reads the layout_
 * that setText stored. The static ShowMessageBox and AskYesNoCancel build a box on the stack,
 * prepare it and exec it.
 */
#include "gui/foundation/tf_mensajes.h"

#include "core/foundation/cp1252.h"
#include "core/foundation/message_table.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "core/foundation/text_table.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/windows_color.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

const QColor kNavy = fromWindowsColor(kClNavy);
const QColor kBlue = fromWindowsColor(kClBlue);

QFont textFont() {  // "MS Sans Serif" 8 pt
    QFont f;
    // The families are tried in order, so a similar sans serif is used where the first is not
    // installed; the pixel size fixes the height.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(11);
    return f;
}

QFont captionFont() {  // "Courier New" 16 px bold underlined
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setPixelSize(16);
    f.setBold(true);
    f.setUnderline(true);
    return f;
}

QString kindPicture(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return kPictureWarning;
        case MessageKind::Error:
            return kPictureError;
        case MessageKind::Information:
            return kPictureInformation;
        case MessageKind::Confirmation:
            return kPictureConfirmation;
    }
    // Reached only with a value outside the four kinds. The empty path makes Imagen_ load nothing,
    // so no picture is drawn.
    return {};
}

void setColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    // The palette is copied, one role changed and the whole palette set back, so the other roles
    // keep their values.
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

}  // namespace

TFMensajes::TFMensajes(int language, QWidget* parent) : QDialog(parent), language_(language) {
    initFoundationResources();
    setObjectName(QStringLiteral("FMensajes"));
    // The window has no frame or title bar, so it can only be moved through eventFilter.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The box is not deleted on close: the static helpers create it on the stack and destroy it
    // when they return.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    buildPanels();
    buildOkButton();
    buildAnswerButtons();
    buildMemo();
    // Mouse events sent to these widgets reach eventFilter first, which turns a left press into a
    // window move.
    for (QWidget* w :
         std::initializer_list<QWidget*>{PanelBorde_, PanelInterior_, Imagen_, lblCaption_, lblTexto_, Memo_})
        w->installEventFilter(this);

    // Runs last, because it sets cursors on buttons that must already exist.
    FormCreate();
}

// The blue border, the white inside, the kind's picture, the title and the text.
void TFMensajes::buildPanels() {
    PanelBorde_ = new QFrame(this);
    PanelBorde_->setObjectName(QStringLiteral("PanelBorde"));
    PanelBorde_->setAutoFillBackground(true);
    setColor(PanelBorde_, QPalette::Window, kBlue);

    PanelInterior_ = new QFrame(PanelBorde_);
    PanelInterior_->setObjectName(QStringLiteral("PanelInterior"));
    PanelInterior_->setAutoFillBackground(true);
    setColor(PanelInterior_, QPalette::Window, Qt::white);

    Imagen_ = new SvgPicture(PanelInterior_);
    Imagen_->setObjectName(QStringLiteral("Imagen"));
    Imagen_->setGeometry(kMessagePictureLeft, kMessagePictureTop, kMessagePictureSize, kMessagePictureSize);

    lblCaption_ = new QLabel(PanelInterior_);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setFont(captionFont());
    setColor(lblCaption_, QPalette::WindowText, kNavy);

    lblTexto_ = new QLabel(PanelInterior_);
    lblTexto_->setObjectName(QStringLiteral("lblTexto"));
    lblTexto_->setFont(textFont());
    // Plain text is the default. setText switches to rich text for a tabbed summary and back to
    // plain text for anything else.
    lblTexto_->setTextFormat(Qt::PlainText);
    lblTexto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColor(lblTexto_, QPalette::WindowText, kNavy);
}

// The picture button of a message, its highlight, and the placeholder that sizes its row.
void TFMensajes::buildOkButton() {
    BordeOK_ = new QFrame(PanelInterior_);
    BordeOK_->setObjectName(QStringLiteral("BordeOK"));
    BordeOK_->setStyleSheet(
        QStringLiteral("QFrame#BordeOK { border: 2px solid #7fa6ee; border-radius: 9px; }"));
    // The highlight never takes mouse events, so it cannot keep clicks or moves from reaching
    // ImgOK_.
    BordeOK_->setAttribute(Qt::WA_TransparentForMouseEvents);
    BordeOK_->hide();

    ImgOK_ = new SvgPicture(kPictureOkButton, PanelInterior_);
    ImgOK_->setObjectName(QStringLiteral("ImgOK"));
    connect(ImgOK_, &SvgPicture::clicked, this, &TFMensajes::ImgOKClick);
    connect(ImgOK_, &SvgPicture::mouseMoved, this, &TFMensajes::ImgOKMouseMove);
    // Leaving reports (-1, -1), a point outside the picture's rect, so ImgOKMouseMove hides the
    // highlight and releases the grab.
    connect(ImgOK_, &SvgPicture::mouseLeft, this, [this] { ImgOKMouseMove(QPoint(-1, -1)); });
    // The button's word is written over the picture in the message's language, so that "Pulse
    // \"Aceptar\"" names what the learner sees.
    auto* okCaption = new QLabel(toQString(tableText(Txt::MessageOkCaption, language_)), ImgOK_);
    okCaption->setObjectName(QStringLiteral("LabelOK"));
    okCaption->setGeometry(1, 1, 123, 44);
    okCaption->setAlignment(Qt::AlignCenter);
    // The word ignores the mouse, so a click on it lands on ImgOK_ and counts as a click on the
    // picture.
    okCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont okFont(QStringLiteral("Arial"));
    okFont.setPixelSize(20);
    okFont.setBold(true);
    okCaption->setFont(okFont);
    setColor(okCaption, QPalette::WindowText, Qt::white);

    btnOK_ = new QPushButton(PanelInterior_);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setFixedSize(kMessagePlaceholderWidth, kMessagePlaceholderHeight);
    btnOK_->hide();
}

// The Yes / No / Cancel row of a question.
void TFMensajes::buildAnswerButtons() {
    PanelRespuesta_ = new QWidget(PanelInterior_);
    PanelRespuesta_->setObjectName(QStringLiteral("PanelRespuesta"));
    PanelRespuesta_->resize(kMessageAnswerWidth, kMessageAnswerHeight);
    // Each button is 97 wide; at lefts 0, 108 and 216 they leave 11 px between neighbours.
    auto makeButton = [this](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, PanelRespuesta_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 4, 97, 29);
        return b;
    };
    btnYes_ = makeButton("btnYes", QStringLiteral("&Si"), 0);
    btnNo_ = makeButton("btnNo", QStringLiteral("&No"), 108);
    btnCancel_ = makeButton("btnCancel", QStringLiteral("Cancelar"), 216);
    // Being the default button, Yes answers Enter through QDialog's key handling in a question.
    btnYes_->setDefault(true);
    connect(btnYes_, &QPushButton::clicked, this, &TFMensajes::btnYesClick);
    connect(btnNo_, &QPushButton::clicked, this, &TFMensajes::btnNoClick);
    connect(btnCancel_, &QPushButton::clicked, this, &TFMensajes::btnCancelClick);
}

// The scrolling box for a text too long for the label.
void TFMensajes::buildMemo() {
    Memo_ = new QPlainTextEdit(PanelInterior_);
    Memo_->setObjectName(QStringLiteral("Memo"));
    Memo_->setFont(textFont());
    Memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_->resize(kMessageMemoWidth, 89);
    Memo_->hide();
}

void TFMensajes::FormCreate() {
    for (QWidget* w : std::initializer_list<QWidget*>{ImgOK_, btnYes_, btnNo_, btnCancel_})
        w->setCursor(pointingCursor());
}

void TFMensajes::setKind(MessageKind kind) {
    Imagen_->load(kindPicture(kind));
    // The same translated title goes to the window system and to the visible caption label.
    const QString title = toQString(messageTitle(kind, language_));
    setWindowTitle(title);
    lblCaption_->setText(title);
}

namespace {

// The lines of `text` as the memo breaks them. The breaking rule works on CP1252 text; it runs on a
// copy with one byte per UTF-16 unit, and the lines are then cut from the original, so characters
// the code page lacks (a file name in another script) are shown as they are.
QStringList wrapQString(const QString& text, const QFontMetrics& fm) {
    std::string layoutText;
    layoutText.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        const int b = qcharToCp1252(c);
        // Each UTF-16 unit becomes exactly one byte, and unmapped units become the default
        // character, so offsets in the wrapped lines equal QChar offsets in text.
        layoutText.push_back(b < 0 ? kCp1252DefaultChar : static_cast<char>(b));
    }
    const auto lines = wrapMessageText(layoutText, kMessageWrapWidth, [&fm](std::string_view piece) {
        // Each piece is converted back to a QString and measured with the label's font metrics.
        return fm.horizontalAdvance(toQString(std::string(piece)));
    });
    QStringList out;
    qsizetype pos = 0;
    for (const auto& line : lines) {
        const auto length = static_cast<qsizetype>(line.size());
        // A line running past the end of text stops the retrace; pos then falls short and the
        // code-page lines are used instead.
        if (text.mid(pos, length).size() != length) break;
        out << text.mid(pos, length);
        pos += length;
        // Skips the break the wrapping consumed: CR LF, CR or LF. If "ab\r\ncd" is wrapped into
        // "ab" and "cd", pos goes 0, 2, 4 and then 6, the text's size, so the original pieces are
        // kept.
        if (pos < text.size() && text.at(pos) == '\r') {
            ++pos;
            if (pos < text.size() && text.at(pos) == '\n') ++pos;
        } else if (pos < text.size() && text.at(pos) == '\n') {
            ++pos;
        }
    }
    if (pos == text.size()) return out;
    // The lines did not retrace the text: show the code page's version instead.
    out.clear();
    for (const auto& line : lines) out << toQString(line);
    return out;
}

// A summary of figures separated by tabs, as a table: the figures in one column.
QString tableHtml(const QString& text) {
    // The blank first row stands where the plain-text path puts its empty first line.
    QString html =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td colspan=\"2\">&nbsp;</td></tr>");
    // Names and figures keep their spaces on one line; a line without a tab wraps as usual.
    const auto cell = [](const std::string& cp1252, bool keepOnOneLine) {
        // Text is converted from CP1252 and HTML-escaped, so a "<" or "&" in a name shows
        // literally; an empty cell gets &nbsp; in its place.
        const QString t = toQString(cp1252).toHtmlEscaped();
        if (t.isEmpty()) return QStringLiteral("&nbsp;");
        return keepOnOneLine ? QStringLiteral("<span style=\"white-space:pre\">") + t + "</span>" : t;
    };
    // A tabbed row puts its name and value in two cells with space between them; any other row
    // spans both columns.
    for (const MessageRow& row : messageRows(fromQString(text))) {
        if (row.tabbed) {
            html += QStringLiteral("<tr><td style=\"padding-right:14px\">") + cell(row.name, true) +
                    "</td><td>" + cell(row.value, true) + "</td></tr>";
        } else {
            html += QStringLiteral("<tr><td colspan=\"2\">") + cell(row.name, false) + "</td></tr>";
        }
    }
    return html + "</table>";
}

}  // namespace

void TFMensajes::setText(const QString& text) {
    // The memo always receives the whole unwrapped text, whichever path the label takes.
    Memo_->setPlainText(text);
    const QFontMetrics fm(lblTexto_->font());
    // A single tab turns the whole text into the table, and the label's size hint for that HTML
    // goes straight to the layout.
    if (text.contains('\t')) {
        lblTexto_->setTextFormat(Qt::RichText);
        lblTexto_->setText(tableHtml(text));
        const QSize size = lblTexto_->sizeHint();
        layout_ = layoutMessageBox(size.width(), size.height(), question_);
        return;
    }
    lblTexto_->setTextFormat(Qt::PlainText);
    const QStringList lines = wrapQString(text, fm);
    // Each line after a line break, so the text starts with an empty line.
    QString shown;
    for (const QString& line : lines) shown += '\n' + line;
    lblTexto_->setText(shown);
    // The label sizes itself to its text: the widest line by the lines' height (the first one empty).
    const QSize size = lblTexto_->sizeHint();
    int width = size.width();
    // The width is the larger of the hint and each line's measured width: a hint of 180 with a 200
    // px line gives 200.
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    const int height = size.height();
    // layoutMessageBox reads question_, so the prepare methods set question_ before calling
    // setText.
    layout_ = layoutMessageBox(width, height, question_);
}

void TFMensajes::applyLayout() {
    // Layout rectangles are in window coordinates, while these widgets sit inside PanelInterior_,
    // which starts kMessageBorder in, so each rect is moved up and left by that border.
    const auto inner = [](const BoxRect& r) {
        return QRect(r.left - kMessageBorder, r.top - kMessageBorder, r.width, r.height);
    };
    setFixedSize(layout_.clientWidth, layout_.clientHeight);
    PanelBorde_->setGeometry(0, 0, layout_.clientWidth, layout_.clientHeight);
    PanelInterior_->setGeometry(kMessageBorder, kMessageBorder, layout_.clientWidth - 2 * kMessageBorder,
                                layout_.clientHeight - 2 * kMessageBorder);
    lblTexto_->setGeometry(inner(layout_.text));
    lblCaption_->adjustSize();
    // Centred 8 px from the top: an inner width of 300 with a 120 px caption gives x = 90.
    lblCaption_->move((PanelInterior_->width() - lblCaption_->width()) / 2, 8);
    // Only the current mode's widgets are placed; the other mode's widgets keep their old geometry
    // and are hidden just below.
    if (question_) {
        PanelRespuesta_->setGeometry(inner(layout_.answerPanel));
    } else {
        btnOK_->setGeometry(inner(layout_.placeholder));
        ImgOK_->setGeometry(inner(layout_.okPicture));
        BordeOK_->setGeometry(inner(layout_.hoverFrame));
    }
    PanelRespuesta_->setVisible(question_);
    ImgOK_->setVisible(!question_);
}

void TFMensajes::prepareMessage(const QString& text, MessageKind kind) {
    question_ = false;
    setKind(kind);
    setText(text);
    applyLayout();
}

void TFMensajes::prepareQuestion(const QString& text) {
    question_ = true;
    setKind(MessageKind::Confirmation);
    setText(text);
    applyLayout();
}

void TFMensajes::ShowMessageBox(const QString& text, MessageKind kind, int language, QWidget* parent) {
    // exec blocks until done() or a rejection closes the box; the box is destroyed when the
    // function returns.
    TFMensajes box(language, parent);
    box.prepareMessage(text, kind);
    box.exec();
}

int TFMensajes::AskYesNoCancel(const QString& text, int language, QWidget* parent) {
    TFMensajes box(language, parent);
    box.prepareQuestion(text);
    const int answer = box.exec();
    // exec returns the value passed to done(), or QDialog::Rejected when Escape or closing the
    // window rejects the box; anything but Yes or No becomes kAnswerCancel.
    return answer == kAnswerYes || answer == kAnswerNo ? answer : kAnswerCancel;
}

void TFMensajes::FormShow() {
    // Each show starts with no highlight on the OK picture.
    BordeOK_->hide();
    // A question focuses Yes. A message takes focus itself, so keyPressEvent receives the key that
    // dismisses it.
    if (question_)
        btnYes_->setFocus();
    else
        setFocus();
    // Centres on the box's own screen, or on the primary screen when it has none; with neither,
    // the box stays where it is.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
    }
}

void TFMensajes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TFMensajes::FormKeyPress() {
    // Questions ignore this path; they close only through their buttons or QDialog's keys.
    if (!question_) done(kAnswerCancel);
}

void TFMensajes::keyPressEvent(QKeyEvent* e) {
    // A modifier pressed alone leaves a message open. Any other key closes it, Enter and Escape
    // included, because the message branch never hands keys to QDialog.
    static const int kModifierKeys[] = {Qt::Key_Shift, Qt::Key_Control,  Qt::Key_Alt,    Qt::Key_AltGr,
                                        Qt::Key_Meta,  Qt::Key_CapsLock, Qt::Key_NumLock};
    const bool modifierOnly =
        std::find(std::begin(kModifierKeys), std::end(kModifierKeys), e->key()) != std::end(kModifierKeys);
    if (!question_) {
        if (!modifierOnly) FormKeyPress();
        e->accept();
        return;
    }
    // A question: Enter answers the default button (Yes), Escape cancels; other keys do nothing.
    QDialog::keyPressEvent(e);
}

void TFMensajes::ImgOKClick() {
    // Clicking the OK picture ends the message with kAnswerCancel; ShowMessageBox discards the
    // result.
    done(kAnswerCancel);
}

void TFMensajes::ImgOKMouseMove(QPoint pos) {
    // pos is in ImgOK_'s own coordinates, as sent by its mouseMoved and mouseLeft signals.
    const bool inside = ImgOK_->rect().contains(pos);
    if (inside && !BordeOK_->isVisible()) {
        BordeOK_->show();
        ImgOK_->grabMouse();  // so that leaving the picture is seen
    } else if (!inside && BordeOK_->isVisible()) {
        // The grab is released when the pointer leaves, so other widgets get the mouse again.
        ImgOK_->releaseMouse();
        BordeOK_->hide();
    }
}

void TFMensajes::btnYesClick() {
    done(kAnswerYes);
}
void TFMensajes::btnNoClick() {
    done(kAnswerNo);
}
void TFMensajes::btnCancelClick() {
    done(kAnswerCancel);
}

void TFMensajes::PanelInteriorMouseDown(QPoint globalPos) {
    // The window system moves the window when it can; otherwise the box follows the pointer itself.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragging_ = true;
    // The pointer's offset from the window's corner: a pointer at (500, 300) over a window at
    // (400, 250) keeps (100, 50), and each move places the window at the pointer minus (100, 50).
    dragOffset_ = globalPos - pos();
}

bool TFMensajes::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                PanelInteriorMouseDown(me->globalPosition().toPoint());
                // The left press is consumed, so the filtered widget never receives it; the right
                // or middle button passes through.
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            // Moves and releases are taken only during the fallback drag. When startSystemMove
            // succeeds, dragging_ stays false and they pass on.
            if (dragging_) {
                move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (dragging_) {
                dragging_ = false;
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace teclora
