// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/main_menu_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "core/classic/window_layout.h"
#include "gui/classic/classic_widgets.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/svg_picture.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The paper card's fixed size: layoutPanel centres it in the window and pins it to the top-left
// corner when the window is smaller.
constexpr int kPanelWidth = 880;
constexpr int kPanelHeight = 600;
constexpr int kThemesX = 680;  // the lesson list, right of the options
constexpr int kColumnWidth = 240;
const QColor kInk(0x1B, 0x3A, 0x5C);
const QColor kHeading(0x1D, 0x76, 0xD0);
const QColor kDisabledInk(0xA8, 0xA2, 0x94);
const QColor kPaper(0xFF, 0xFB, 0xEF);

// One menu row: its label's object name (also the name onEntry reports), its text, which of the
// two columns it sits in, whether it heads a group, and its key into pictures_ when the row is an
// option with an on/off picture.
struct EntrySpec {
    const char* name;
    Txt text;
    int column;
    bool heading;
    const char* picture;  // option picture name, or nullptr
};

// The groups, column by column. The Pasatiempos group shows only when the window says so
// (setPastimesVisible: the pastimes library is there and the mode allows it).
const EntrySpec kEntries[] = {
    {"PanelMenuSession", Txt::PanelMenuSession, 0, true, nullptr},
    {"PanelMenuLogIn", Txt::PanelMenuLogIn, 0, false, nullptr},
    {"PanelMenuLogOut", Txt::PanelMenuLogOut, 0, false, nullptr},
    {"PanelMenuSaveWork", Txt::PanelMenuSaveWork, 0, false, nullptr},
    {"PanelMenuCourseReport", Txt::PanelMenuCourseReport, 0, false, nullptr},
    {"PanelMenuUsers", Txt::PanelMenuUsers, 0, true, nullptr},
    {"PanelMenuAddUser", Txt::PanelMenuAddUser, 0, false, nullptr},
    {"PanelMenuUnsubscribeUser", Txt::PanelMenuUnsubscribeUser, 0, false, nullptr},
    {"PanelMenuExitProgram", Txt::PanelMenuExitProgram, 0, false, nullptr},
    {"PanelMenuPracticeWriting", Txt::PanelMenuPracticeWriting, 0, true, nullptr},
    {"PanelMenuPracticeWithFile", Txt::PanelMenuPracticeWithFile, 0, false, nullptr},
    {"PanelMenuLessonGenerator", Txt::PanelMenuLessonGenerator, 0, false, nullptr},
    {"PanelMenuTypingGames", Txt::PanelMenuTypingGames, 0, true, nullptr},
    {"PanelMenuLetterRainGame", Txt::PanelMenuLetterRainGame, 0, false, nullptr},
    {"PanelMenuSailingLetterGame", Txt::PanelMenuSailingLetterGame, 0, false, nullptr},
    {"PanelMenuSlipperyLetterGame", Txt::PanelMenuSlipperyLetterGame, 0, false, nullptr},
    {"PanelMenuPastimes", Txt::PanelMenuPastimes, 1, true, nullptr},
    {"PanelMenuMindReader", Txt::PanelMenuMindReader, 1, false, nullptr},
    {"PanelMenuMinesweeper", Txt::PanelMenuMinesweeper, 1, false, nullptr},
    {"PanelMenuTetris", Txt::PanelMenuTetris, 1, false, nullptr},
    {"PanelMenuMessageInDrawing", Txt::PanelMenuMessageInDrawing, 1, false, nullptr},
    {"PanelMenuFileInDrawing", Txt::PanelMenuFileInDrawing, 1, false, nullptr},
    {"PanelMenuMemoryGame", Txt::PanelMenuMemoryGame, 1, false, nullptr},
    {"PanelMenuSnake", Txt::PanelMenuSnake, 1, false, nullptr},
    {"PanelMenuOptions", Txt::PanelMenuOptions, 1, true, nullptr},
    {"PanelMenuSounds", Txt::PanelMenuSounds, 1, false, "sound"},
    {"MenuSpeakNextLetter", Txt::MenuSpeakNextLetter, 1, false, "letters"},
    {"PanelMenuSeeHands", Txt::PanelMenuSeeHands, 1, false, "hands"},
    {"PanelMenuSeeKeyboard", Txt::PanelMenuSeeKeyboard, 1, false, "keyboard"},
    {"PanelMenuMatchCase", Txt::PanelMenuMatchCase, 1, false, "case"},
    {"PanelMenuInterruptOnErrors", Txt::PanelMenuInterruptOnErrors, 1, false, "interrupt"},
    {"PanelMenuAllowErrorErasure", Txt::PanelMenuAllowErrorErasure, 1, false, "backspace"},
    {"PanelMenuUseEnterKey", Txt::PanelMenuUseEnterKey, 1, false, "enter"},
    {"PanelMenuFont", Txt::PanelMenuFont, 1, false, nullptr},
    {"PanelMenuLineCount", Txt::PanelMenuLineCount, 1, false, nullptr},
};

// Any Txt whose value lies between PanelMenuPastimes and PanelMenuSnake counts as a pastime, so
// this test follows the order of those values in the Txt enum, not the rows of kEntries.
bool isPastimeEntry(const EntrySpec& e) {
    return e.text >= Txt::PanelMenuPastimes && e.text <= Txt::PanelMenuSnake;
}

// The paper card the groups are pinned on.
class PaperCard : public QWidget {
  public:
    explicit PaperCard(QWidget* parent) : QWidget(parent) { setObjectName("PanelMenu"); }

  protected:
    // Paints a translucent shadow offset 6 px down and right, then the card inset so the shadow
    // shows along its right and bottom edges, then three red pins with a small highlight near the
    // top.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawRoundedRect(QRectF(rect()).adjusted(6, 6, 0, 0), 14, 14);  // its shadow on the cork
        p.setPen(QPen(QColor(0xD8, 0xCB, 0xA8), 2));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -6, -6), 14, 14);
        p.setPen(Qt::NoPen);
        for (int x : {40, width() / 2, width() - 46}) {  // the pins
            p.setBrush(QColor(0xD6, 0x45, 0x45));
            p.drawEllipse(QPointF(x, 14), 6, 6);
            p.setBrush(QColor(255, 255, 255, 140));
            p.drawEllipse(QPointF(x - 2, 12), 2, 2);
        }
    }
};

}  // namespace

// Creates every label and picture once. layoutEntries gives them their positions and
// ApplyLanguage, called last, gives them their text. The lesson list stays empty until
// buildLessonList.
MainMenuPanel::MainMenuPanel(const Language& language, QWidget* parent)
    : QWidget(parent), language_(language) {
    setObjectName("PanelMenuGigante");
    // The cork tile is rendered once into a 96×96 pixmap, which paintEvent tiles over the whole
    // window.
    QSvgRenderer tile(QStringLiteral(":/classic/cork.svg"));
    cork_ = QPixmap(96, 96);
    QPainter tp(&cork_);
    tile.render(&tp);

    panelMenu_ = new PaperCard(this);
    panelMenu_->resize(kPanelWidth, kPanelHeight);
    // The title, "PanelMenuThemes" and "LabelCerrarPanel" are placed by hand and are not in
    // kEntries, so layoutEntries never moves them.
    auto* title = entry(panelMenu_, "PanelMenuTitle", 28, 26, true);
    title->setFont(classicFont("Arial", 26, true));
    for (const EntrySpec& e : kEntries) {
        // Created at 0,0; layoutEntries below moves each row to its place.
        entry(panelMenu_, e.name, 0, 0, e.heading);
        if (e.picture) {
            auto* pic = new SvgPicture(panelMenu_);
            pic->setObjectName(QString("Img") + e.picture);
            pic->setCursor(Qt::PointingHandCursor);
            // The name is copied into the lambda, so a click on the picture reports the same entry
            // name as a click on its label.
            const std::string name = e.name;
            connect(pic, &SvgPicture::clicked, this, [this, name] {
                if (onEntry) onEntry(name);
            });
            // Keyed by the picture names in kEntries. layoutEntries and refreshOptions look
            // pictures up by these names, so each name must be unique.
            pictures_[e.picture] = pic;
        }
    }
    layoutEntries();
    pmLecciones_ = new QWidget(panelMenu_);
    pmLecciones_->setObjectName("PMLecciones");
    entry(panelMenu_, "PanelMenuThemes", kThemesX, 84, true);

    labelCerrarPanel_ = entry(panelMenu_, "LabelCerrarPanel", 66, kPanelHeight - 52, true);
    auto* closePic = new SvgPicture(QStringLiteral(":/classic/close.svg"), panelMenu_);
    closePic->setObjectName("ImgCerrarPanel");
    closePic->setGeometry(34, kPanelHeight - 51, 24, 24);
    closePic->setCursor(Qt::PointingHandCursor);
    connect(closePic, &SvgPicture::clicked, this, [this] {
        if (onClose) onClose();
    });

    // The two invisible corner switches.
    labelCond1_ = new QLabel(this);
    labelCond1_->setObjectName("LabelCond1");
    labelCond2_ = new QLabel(this);
    labelCond2_->setObjectName("LabelCond2");
    for (QLabel* c : {labelCond1_, labelCond2_}) {
        // 17×17 pixels; layoutPanel keeps them at the window's top-left and top-right corners.
        c->resize(17, 17);
        c->installEventFilter(this);
    }
    ApplyLanguage();
}

// Walks kEntries in order, keeping a running top for each column, both starting at 84. Each
// heading decides whether the rows after it belong to the options group. Hidden rows take no
// space, so the groups below them move up. Example in column 0: the Session heading sits at 84 and
// takes 30 (114), four entries take 24 each (210), and the Users heading adds a 10 px gap and
// lands at 220.
void MainMenuPanel::layoutEntries() {
    int y[2] = {84, 84};
    bool inOptions = false;
    for (const EntrySpec& e : kEntries) {
        if (e.heading) inOptions = e.text == Txt::PanelMenuOptions;
        QLabel* l = entries_[e.name];
        // Pastimes follow setPastimesVisible, the options group follows showGroups and all other
        // rows show; the generator row is overridden on the next line.
        bool shown = isPastimeEntry(e) ? pastimesVisible_ : inOptions ? optionsShown_ : true;
        if (e.text == Txt::PanelMenuLessonGenerator) shown = generatorShown_;
        l->setVisible(shown);
        if (e.picture) pictures_[e.picture]->setVisible(shown);
        if (!shown) continue;
        // Column 1 starts at 28 + 260 = 288.
        const int x = 28 + e.column * (kColumnWidth + 20);
        if (e.heading && y[e.column] > 84) y[e.column] += 10;
        // An option label sits 44 px in to leave room for its picture; a plain entry is indented
        // 12 px under its heading.
        l->move(e.picture ? x + 44 : x + (e.heading ? 0 : 12), y[e.column]);
        if (e.picture) pictures_[e.picture]->setGeometry(x + 4, y[e.column] + 1, 34, 19);
        y[e.column] += e.heading ? 30 : 24;
    }
}

// Lays the rows out again only when the value changes.
void MainMenuPanel::setPastimesVisible(bool visible) {
    if (visible == pastimesVisible_) return;
    pastimesVisible_ = visible;
    layoutEntries();
}

// Every label made here is stored in entries_ under its name, and ApplyLanguage later sets its
// text and caps its width.
QLabel* MainMenuPanel::entry(QWidget* parent, const std::string& name, int x, int y, bool heading) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromStdString(name));
    l->setFont(classicFont("Arial", heading ? 17 : 14, heading));
    setTextColour(l, heading ? kHeading : kInk);
    // An entry that does not apply now (log out with nobody logged in...) reads greyed out.
    QPalette pal = l->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledInk);
    l->setPalette(pal);
    l->move(x, y);
    // Headings are not clickable. The close label is the exception: it is made as a heading only
    // for its look.
    if (!heading || name == "LabelCerrarPanel") {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    entries_[name] = l;
    return l;
}

// Sets the text of every entry, then sizes each label to its text. A label left of the lesson list
// is capped so that a long translation cannot run into the list: an entry at x 288 may be at most
// 680 − 20 − 288 = 372 px wide.
void MainMenuPanel::ApplyLanguage() {
    for (const EntrySpec& e : kEntries) entries_[e.name]->setText(toQString(language_.text(e.text)));
    entries_["PanelMenuTitle"]->setText(toQString(language_.text(Txt::PanelMenuTitle)));
    entries_["PanelMenuThemes"]->setText(toQString(language_.text(Txt::PanelMenuThemes)));
    labelCerrarPanel_->setText(toQString(language_.text(Txt::PanelMenuBackToCourse)));
    for (auto& [name, l] : entries_) {
        l->adjustSize();
        if (l->x() < kThemesX) l->setMaximumWidth(kThemesX - 20 - l->x());
    }
}

// Does nothing when the list already has lessonCount rows. Otherwise it deletes the old rows and
// rebuilds them from panelLessonList. A rebuilt list always ends with lesson 1 checked, so a
// caller that wants another lesson must check it afterwards.
void MainMenuPanel::buildLessonList(int lessonCount) {
    if (static_cast<int>(lessonLabels_.size()) == lessonCount) return;
    // Deletes the old labels and ticks; the two vectors point at them and are cleared right after.
    qDeleteAll(pmLecciones_->children());
    lessonLabels_.clear();
    lessonChecks_.clear();
    const PanelLessonList list = panelLessonList(lessonCount);
    pmLecciones_->setGeometry(kThemesX - 18, 104, kPanelWidth - kThemesX, list.height);
    for (const PanelLessonEntry& e : list.entries) {
        auto* l = new QLabel(toQString(e.caption), pmLecciones_);
        l->setObjectName(QString::fromStdString(e.name));
        l->setFont(classicFont("Arial", 14));
        setTextColour(l, kInk);
        l->move(e.left, e.top - 10);
        l->adjustSize();
        // The "tag" property marks a lesson label: eventFilter uses it to tell a lesson click from
        // a menu entry.
        l->setProperty("tag", e.number);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        auto* check = new SvgPicture(QStringLiteral(":/classic/check.svg"), pmLecciones_);
        check->setObjectName(QString::fromStdString(e.checkName));
        check->setGeometry(e.checkLeft, e.top - 10, 20, 20);
        lessonLabels_.push_back(l);
        lessonChecks_.push_back(check);
    }
    checkLesson(1);
}

// Lesson numbers count from 1, so row i is checked when i + 1 equals the number. A number outside
// the list is still stored but leaves every row unchecked.
void MainMenuPanel::checkLesson(int lessonNumber) {
    checkedLesson_ = lessonNumber;
    for (std::size_t i = 0; i < lessonChecks_.size(); ++i) {
        lessonChecks_[i]->setVisible(static_cast<int>(i) + 1 == lessonNumber);
        QFont f = lessonLabels_[i]->font();
        f.setBold(static_cast<int>(i) + 1 == lessonNumber);
        lessonLabels_[i]->setFont(f);
        // Bold text is wider, so the label is sized again.
        lessonLabels_[i]->adjustSize();
    }
}

// Switches each option picture between the on and off images. The rows that need a user are
// enabled only while someone is logged in, and log in only while nobody is; the disabled palette
// set in entry greys them out.
void MainMenuPanel::refreshOptions(const PanelOptions& o) {
    const auto set = [this](const char* name, bool on) {
        pictures_[name]->load(on ? QStringLiteral(":/classic/option_on.svg")
                                 : QStringLiteral(":/classic/option_off.svg"));
    };
    set("sound", o.sound);
    set("letters", o.letterReading);
    set("hands", o.hands);
    set("keyboard", o.keyboard);
    set("case", o.matchCase);
    set("backspace", o.backspaceInExams);
    set("enter", o.enterKey);
    // Interrupting on errors is the red light; running on over them the green one.
    pictures_["interrupt"]->load(o.interruptOnErrors ? QStringLiteral(":/classic/light_red.svg")
                                                     : QStringLiteral(":/classic/light_green.svg"));
    // The lights are square, unlike the 34×19 size layoutEntries gives the option pictures.
    pictures_["interrupt"]->resize(19, 19);
    for (const char* name :
         {"PanelMenuLogOut", "PanelMenuSaveWork", "PanelMenuCourseReport", "PanelMenuUnsubscribeUser"}) {
        entries_[name]->setEnabled(o.userLoggedIn);
    }
    entries_["PanelMenuLogIn"]->setEnabled(!o.userLoggedIn);
}

// Lays the rows out again so that hidden groups free their space.
void MainMenuPanel::showGroups(bool options, bool generator) {
    optionsShown_ = options;
    generatorShown_ = generator;
    layoutEntries();
}

void MainMenuPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawTiledPixmap(rect(), cork_);
}

void MainMenuPanel::resizeEvent(QResizeEvent*) {
    layoutPanel();
}

// Runs on each resize. It centres the card without letting it pass the top-left corner, and keeps
// the two switches at the window's top corners. Example: a 1024×768 window puts the card at (72,
// 84).
void MainMenuPanel::layoutPanel() {
    panelMenu_->move(std::max(0, (width() - kPanelWidth) / 2), std::max(0, (height() - kPanelHeight) / 2));
    labelCond1_->move(0, 0);
    labelCond2_->move(width() - 17, 0);
}

// Acts only on labels. Hovering underlines any watched label except the corner switches. A
// left-button release goes, in this order, to a corner switch, the close label, a lesson (checked
// here before onLesson runs) and finally onEntry with the label's object name, and each of these
// consumes the event. All other events pass on.
bool MainMenuPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* l = qobject_cast<QLabel*>(watched);
    if (!l) return false;
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (l == labelCond1_ || l == labelCond2_) return false;
        QFont f = l->font();
        f.setUnderline(event->type() == QEvent::Enter);
        l->setFont(f);
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    if (l == labelCond1_ || l == labelCond2_) {
        if (onCornerSwitch) onCornerSwitch(l == labelCond1_ ? 0 : 1);
        return true;
    }
    if (l == labelCerrarPanel_) {
        if (onClose) onClose();
        return true;
    }
    const QVariant tag = l->property("tag");
    if (tag.isValid()) {
        checkLesson(tag.toInt());
        if (onLesson) onLesson(tag.toInt());
        return true;
    }
    if (onEntry) onEntry(l->objectName().toStdString());
    return true;
}

}  // namespace teclora
