// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/help_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "core/foundation/language.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/foundation_resources.h"
#include "platform/qt_text.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped in this global function and
// reached from the teclora code.
static void registerHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace teclora {
namespace {

constexpr int kPictureWidth = 240;
// The GPL is some 35 KB; anything far bigger is not the licence.
constexpr qint64 kLicenceMaxBytes = 256 * 1024;

QPixmap helpPicture(const QString& name, qreal ratio) {
    // The static's initialiser runs registerHelpResources once, on the first picture asked for;
    // C++ makes that one-time initialisation thread-safe.
    static const bool registered = (registerHelpResources(), true);
    (void)registered;
    QSvgRenderer svg(QStringLiteral(":/help/") + name);
    // A name with no matching resource, or an unreadable drawing, gives a null pixmap, which the
    // label shows as empty.
    if (!svg.isValid()) return {};
    // Fits the drawing inside 240 by 320 and keeps its shape: a 480 by 480 drawing becomes 240 by
    // 240, and a 100 by 400 one becomes 80 by 320.
    const QSizeF size = svg.defaultSize().scaled(kPictureWidth, 320, Qt::KeepAspectRatio);
    // The pixmap holds size times ratio physical pixels, so on a ratio-2 screen the 240 by 240
    // picture is drawn on 480 by 480 pixels and still shows at 240 logical pixels.
    QPixmap pixmap((size * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    svg.render(&p, QRectF(QPointF(0, 0), size));
    return pixmap;
}

QString menuCaption(const Language& language, Txt caption) {
    return toQString(language.text(caption));
}

// exec blocks until the window closes, and WA_DeleteOnClose frees it then, so no pointer is kept.
void openTopic(QWidget* owner, const Language& language, HelpTopic topic) {
    HelpWindow* w = HelpWindow::forTopic(topic, language, owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->exec();
}

}  // namespace

// fixedPitch selects the licence layout (monospace, no wrapping, 720 by 600); otherwise the page
// layout (Arial, wrapped, 820 by 520).
HelpWindow::HelpWindow(const QString& title, const QString& text, const QString& picture, bool fixedPitch,
                       const Language& language, QWidget* parent)
    : QDialog(parent) {
    setObjectName("FAyuda");
    setWindowTitle(title);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);

    auto* heading = new QLabel(title, this);
    heading->setObjectName("LabelTitulo");
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPixelSize(22);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color: #1F2A44;"));
    layout->addWidget(heading);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    // Without a picture name the text box has the row to itself.
    if (!picture.isEmpty()) {
        auto* image = new QLabel(this);
        image->setObjectName("ImgAyuda");
        image->setPixmap(helpPicture(picture, devicePixelRatioF()));
        image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        image->setFixedWidth(kPictureWidth);
        body->addWidget(image);
    }
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("MemoTexto");
    memo->setReadOnly(true);
    memo->setPlainText(text);
    QFont font(fixedPitch ? QStringLiteral("Liberation Mono") : QStringLiteral("Arial"));
    if (fixedPitch) font.setStyleHint(QFont::Monospace);
    font.setPixelSize(fixedPitch ? 13 : 15);
    memo->setFont(font);
    memo->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: #1F2A44; background: #FBFAF4;"
                       " border: 1px solid #C9CED6; border-radius: 4px; padding: 6px; }"));
    memo->setLineWrapMode(fixedPitch ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // Wrapped text never needs to scroll sideways.
    if (!fixedPitch) memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Stretch 1 gives the text box all the width left beside the 240-pixel picture.
    body->addWidget(memo, 1);
    layout->addLayout(body, 1);

    auto* close = new QPushButton(toQString(language.text(Txt::ButtonClose)), this);
    close->setObjectName("BtnCerrar");
    close->setCursor(pointingCursor());
    // Being the default and taking focus last means Enter closes the window.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Wide enough for the licence's 80 columns; the pages read comfortably at the same size.
    resize(fixedPitch ? 720 : 820, fixedPitch ? 600 : 520);
    close->setFocus();
}

// The page's picture name is Latin-1, and false always gives the wrapped page layout.
HelpWindow* HelpWindow::forTopic(HelpTopic topic, const Language& language, QWidget* parent) {
    const HelpPage& page = helpPage(topic);
    return new HelpWindow(toQString(helpTitle(language.text(page.caption))),
                          toQString(helpText(topic, language.value())), QString::fromLatin1(page.picture),
                          false, language, parent);
}

// Escape closes through accept, the same result as the close button, instead of the dialog's usual
// reject.
void HelpWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString readLicenceText(const std::vector<std::string>& candidates) {
    for (const std::string& path : candidates) {
        QFile file(toQString(path));
        // The size is checked before opening, so an oversized file is never read; a missing file
        // fails to open, and either case moves on to the next candidate.
        if (file.size() > kLicenceMaxBytes || !file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        // A file holding only whitespace counts as unreadable and the search goes on.
        if (!text.trimmed().isEmpty()) return text;
    }
    // Empty when no candidate qualifies, including an empty candidate list.
    return {};
}

void showLicence(QWidget* owner, const Language& language, Dialogs& dialogs,
                 const std::vector<std::string>& candidates) {
    const QString text = readLicenceText(candidates);
    // The candidates go into the message so it can name every place that was looked in.
    if (text.isEmpty()) {
        dialogs.ShowMessageBox(licenceMissingMessage(language, candidates), MessageKind::Information);
        return;
    }
    auto* w = new HelpWindow(toQString(helpTitle(language.text(Txt::MenuLicense))), text, {}, true, language,
                             owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->exec();
}

void addHelpItems(QMenu* menu, QWidget* owner, const Language& language, Dialogs& dialogs,
                  std::function<void()> before) {
    // Captions are left empty here and filled by object name in applyHelpMenuLanguage, which can
    // run again when the language changes.
    for (HelpTopic topic : kHelpTopics) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(helpPage(topic).menuName);
        // language is captured by reference, so it must outlive the menu's actions; owner as the
        // context drops the connection when owner is destroyed.
        QObject::connect(a, &QAction::triggered, owner, [owner, &language, before, topic] {
            if (before) before();
            openTopic(owner, language, topic);
        });
    }
    QAction* licence = menu->addAction(QString());
    licence->setObjectName("mnuLicencia");
    QObject::connect(licence, &QAction::triggered, owner, [owner, &language, &dialogs, before] {
        if (before) before();
        // The candidate list is built from the executable's folder each time the item is chosen.
        const std::string folder = fromQString(QCoreApplication::applicationDirPath());
        showLicence(owner, language, dialogs, licenceCandidates(folder));
    });
    // This edition opens no web site and has no schools page: the items stay hidden.
    for (const char* name : {"mnuVisitarWeb", "mnuCentrosEd"}) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(name);
        a->setVisible(false);
    }
    applyHelpMenuLanguage(menu, language);
}

// Actions are matched by object name only: a name with no action changes nothing, and several
// actions sharing a name all get the caption.
void applyHelpMenuLanguage(QMenu* menu, const Language& language) {
    const auto caption = [menu, &language](const char* name, Txt id) {
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) a->setText(menuCaption(language, id));
    };
    for (HelpTopic topic : kHelpTopics) caption(helpPage(topic).menuName, helpPage(topic).caption);
    caption("mnuLicencia", Txt::MenuLicense);
    caption("mnuVisitarWeb", Txt::MenuVisitOfficialSite);
    caption("mnuCentrosEd", Txt::MenuSchools);
}

}  // namespace teclora
