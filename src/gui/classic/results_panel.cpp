// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/results_panel.h"

#include <QLabel>
#include <QMouseEvent>

#include "gui/classic/classic_widgets.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/windows_color.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// A figure line: its font shrinks, down to 9 pixels, until the whole line fits the panel
// ("Nº de aciertos: 744 (100%)" does not at 13). Measured only when the text, the width or the
// largest size changed.
void setFittedText(QLabel* label, const QString& text, int pixels) {
    // The label stores the width and the largest size it was last fitted for as properties, so an
    // unchanged text, width and size skip measuring the font.
    if (label->text() == text && label->property("fittedWidth").toInt() == label->width() &&
        label->property("fittedPixels").toInt() == pixels)
        return;
    QFont font = label->font();
    int size = pixels;
    font.setPixelSize(size);
    while (size > 9 && QFontMetrics(font).horizontalAdvance(text) > label->width()) font.setPixelSize(--size);
    // The font is set only when its size changed.
    if (label->font().pixelSize() != size) label->setFont(font);
    label->setProperty("fittedWidth", label->width());
    label->setProperty("fittedPixels", pixels);
    label->setText(text);
}

// Builds a resource path from the mood and the variant: Face::Sad with FaceVariant::Blue gives
// ":/classic/face_sad_blue.svg". Any face other than Sad or Normal uses "smiling", and any variant
// other than Blue uses "white".
QString faceFile(Face face, FaceVariant variant) {
    const char* mood = face == Face::Sad ? "sad" : face == Face::Normal ? "normal" : "smiling";
    return QStringLiteral(":/classic/face_%1_%2.svg")
        .arg(QLatin1String(mood),
             variant == FaceVariant::Blue ? QLatin1String("blue") : QLatin1String("white"));
}

}  // namespace

// Parented to the window, so Qt deletes it along with the window; both panels are children of the
// window too.
ResultsPanel::ResultsPanel(QWidget& window) : QObject(&window) {
    buildFigures(window);
    buildFacePanel(window);
}

void ResultsPanel::buildFigures(QWidget& window) {
    panelResultados_ = new QWidget(&window);
    panelResultados_->setObjectName("PanelResultados");
    shapeResultados_ = new RoundedShape(panelResultados_, "ShapeResultados", 12);
    // Uses whatever layout_ holds before place is called; layoutFigures fits every figure's size
    // again once place runs.
    const QFont f = classicFont("Arial", layout_.figurePixels, true);
    labelNLinea_ = makeClassicLabel(panelResultados_, "LabelNLinea", f, 0);
    labelTiempo_ = makeClassicLabel(panelResultados_, "LabelTiempo", f, 0);
    labelPPM_ = makeClassicLabel(panelResultados_, "LabelPPM", f, 0);
    labelPalabrasM_ = makeClassicLabel(panelResultados_, "LabelPalabrasM", f, 0);
    labelNPalabras_ = makeClassicLabel(panelResultados_, "LabelNPalabras", f, 0);
    labelNErrores_ = makeClassicLabel(panelResultados_, "LabelNErrores", f, 0);
    labelNAciertos_ = makeClassicLabel(panelResultados_, "LabelNAciertos", f, 0);
    labelNota_ = makeClassicLabel(panelResultados_, "LabelNota", f, 0);
    labelProgresoLinea_ =
        makeClassicLabel(panelResultados_, "LabelProgresoLinea", classicFont("Arial", 12), 0);
    labelProgresoTotal_ =
        makeClassicLabel(panelResultados_, "LabelProgresoTotal", classicFont("Arial", 12), 0);
    // Each progress bar is a trough widget with a fill widget inside it; the fill's width shows
    // the progress.
    panelProgresoLinea_ = new QWidget(panelResultados_);
    panelProgresoLinea_->setObjectName("PanelProgresoLinea");
    panelProgresoTotal_ = new QWidget(panelResultados_);
    panelProgresoTotal_->setObjectName("PanelProgresoTotal");
    shapeProgresoLinea_ = new QWidget(panelProgresoLinea_);
    shapeProgresoLinea_->setObjectName("ShapeProgresoLinea");
    shapeProgresoTotal_ = new QWidget(panelProgresoTotal_);
    shapeProgresoTotal_->setObjectName("ShapeProgresoTotal");
    imgCara_ = new SvgPicture(panelResultados_);
    imgCara_->setObjectName("imgCara");
    imgCara_->setCursor(Qt::PointingHandCursor);
    // Clicking the small face asks the window, through onToggle, to switch views.
    connect(imgCara_, &SvgPicture::clicked, this, [this] {
        if (onToggle) onToggle();
    });
    // Two small invisible labels at the panel's top corners: the second pair of hidden switches.
    labelCond11_ = new QLabel(panelResultados_);
    labelCond11_->setObjectName("LabelCond11");
    labelCond22_ = new QLabel(panelResultados_);
    labelCond22_->setObjectName("LabelCond22");
    // They act on a left-button release, through eventFilter.
    for (QLabel* corner : {labelCond11_, labelCond22_}) {
        corner->resize(12, 12);
        corner->installEventFilter(this);
    }
}

void ResultsPanel::buildFacePanel(QWidget& window) {
    panelCara_ = new QWidget(&window);
    panelCara_->setObjectName("PanelCara");
    paintBox2_ = new RoundedShape(panelCara_, "PaintBox2", 12);
    imgCaraG_ = new SvgPicture(panelCara_);
    imgCaraG_->setObjectName("ImgCaraG");
    imgCaraG_->setCursor(Qt::PointingHandCursor);
    // Clicking the big face reports onScoresAsked and swaps the face for the score text in the
    // same space; showFaceOverScores swaps them back.
    connect(imgCaraG_, &SvgPicture::clicked, this, [this] {
        if (onScoresAsked) onScoresAsked();
        imgCaraG_->hide();
        labelNotaPPM_->show();
    });
    labelNTema_ = makeClassicLabel(panelCara_, "LabelNTema", classicFont("Arial", 14, true), 0);
    labelNTema_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labelNTema_->setWordWrap(true);
    labelNotaPPM_ = makeClassicLabel(panelCara_, "LabelNotaPPM", classicFont("Arial", 13, true), 0);
    labelNotaPPM_->setCursor(Qt::PointingHandCursor);
    labelNotaPPM_->hide();
    labelNotaPPM_->installEventFilter(this);
    // Starts hidden; showResults decides which of the two panels shows.
    panelCara_->hide();
}

std::vector<QWidget*> ResultsPanel::backgrounds() const {
    return {panelResultados_, panelCara_};
}

// The troughs' current widths, total first, then line; layoutFigures sets both to kResultsWidth −
// 38.
ProgressPanelWidths ResultsPanel::progressWidths() const {
    return {panelProgresoTotal_->width(), panelProgresoLinea_->width()};
}

// Listed in the top-to-bottom order in which layoutFigures stacks them.
std::vector<QLabel*> ResultsPanel::figureLabels() const {
    return {labelNLinea_,    labelTiempo_,   labelPPM_,       labelPalabrasM_,
            labelNPalabras_, labelNErrores_, labelNAciertos_, labelNota_};
}

// Each figure line is fitted at the current layout size; the fill widths come ready-made in d.
void ResultsPanel::showFigures(const StatsDisplay& d) {
    labelNotaPPM_->setText(multiline(d.labelNotaPPM));
    const int px = layout_.figurePixels;
    setFittedText(labelTiempo_, toQString(d.labelTiempo), px);
    setFittedText(labelPPM_, toQString(d.labelPPM), px);
    setFittedText(labelPalabrasM_, toQString(d.labelPalabrasM), px);
    setFittedText(labelNPalabras_, toQString(d.labelNPalabras), px);
    setFittedText(labelNErrores_, toQString(d.labelNErrores), px);
    setFittedText(labelNAciertos_, toQString(d.labelNAciertos), px);
    setFittedText(labelNota_, toQString(d.labelNota), px);
    setFittedText(labelNLinea_, toQString(d.labelNLinea), px);
    labelProgresoLinea_->setText(toQString(d.labelProgresoLinea));
    labelProgresoTotal_->setText(toQString(d.labelProgresoTotal));
    shapeProgresoLinea_->resize(d.lineShapeWidth, layout_.barHeight);
    shapeProgresoTotal_->resize(d.totalShapeWidth, layout_.barHeight);
}

// Fills both bars to their full trough width.
void ResultsPanel::showFullProgress() {
    shapeProgresoLinea_->resize(panelProgresoLinea_->width(), layout_.barHeight);
    shapeProgresoTotal_->resize(panelProgresoTotal_->width(), layout_.barHeight);
}

void ResultsPanel::setFace(Face face, FaceVariant variant) {
    imgCara_->load(faceFile(face, variant));
    imgCaraG_->load(faceFile(face, variant));
}

void ResultsPanel::setTopic(const QString& topic) {
    labelNTema_->setText(topic);
}

// The face panel shows only when the results panel does not and faceAllowed is set, so both can be
// hidden.
void ResultsPanel::showResults(bool results, bool faceAllowed) {
    panelResultados_->setVisible(results);
    panelCara_->setVisible(!results && faceAllowed);
}

void ResultsPanel::showFaceOverScores() {
    imgCaraG_->show();
    labelNotaPPM_->hide();
}

// Both panels take the same rectangle at the window's left edge, one at a time. layoutFacePanel
// reads panelResultados_'s height, which here equals panelCara_'s.
void ResultsPanel::place(int top, int height) {
    panelResultados_->setGeometry(0, top, kResultsWidth, height);
    panelCara_->setGeometry(0, top, kResultsWidth, height);
    layoutFigures();
    layoutFacePanel();
}

// Recomputes layout_ from the height, stacks the eight figure lines from r.top at r.linePitch,
// refits each line to the new size, places the two progress labels and bars, and gives the face
// whatever height is left.
void ResultsPanel::layoutFigures() {
    const int h = panelResultados_->height();
    shapeResultados_->setGeometry(6, 6, kResultsWidth - 10, h - 12);
    labelCond11_->move(shapeResultados_->x(), shapeResultados_->y());
    labelCond22_->move(shapeResultados_->x() + shapeResultados_->width() - labelCond22_->width(),
                       shapeResultados_->y());
    layout_ = resultsPanelLayout(h);
    const ResultsPanelLayout& r = layout_;
    int y = r.top;
    for (QLabel* l : figureLabels()) {
        l->setGeometry(18, y, kResultsWidth - 30, r.lineHeight);
        // Refitted with the text the label already holds, because its width or size may have
        // changed.
        setFittedText(l, l->text(), r.figurePixels);
        y += r.linePitch;
    }
    y = r.progressTop;
    for (auto [label, bar] : {std::pair{labelProgresoLinea_, panelProgresoLinea_},
                              std::pair{labelProgresoTotal_, panelProgresoTotal_}}) {
        label->setGeometry(18, y, kResultsWidth - 30, r.progressLabelHeight);
        QFont f = label->font();
        f.setPixelSize(r.progressPixels);
        label->setFont(f);
        bar->setGeometry(18, y + r.barOffset, kResultsWidth - 38, r.barHeight);
        y += r.progressPitch;
    }
    // Only the height changes: the fill keeps its progress width.
    shapeProgresoLinea_->resize(shapeProgresoLinea_->width(), r.barHeight);
    shapeProgresoTotal_->resize(shapeProgresoTotal_->width(), r.barHeight);
    // The face gets the height left below the bars, less 20, at most 56, and is hidden below 24.
    // Example: h 400 with y 330 gives a 50 px face, placed (70 − 50 − 14) / 2 = 3 px below y.
    const int faceSize = std::clamp(h - y - 20, 0, 56);
    imgCara_->setGeometry((kResultsWidth - faceSize) / 2, y + std::max(0, (h - y - faceSize - 14) / 2),
                          faceSize, faceSize);
    imgCara_->setVisible(faceSize >= 24);
}

void ResultsPanel::layoutFacePanel() {
    const int h = panelResultados_->height();
    paintBox2_->setGeometry(6, 6, kResultsWidth - 10, h - 12);
    // The big face is h − 90 high, but no wider than the panel less 40, and kept between 40 and
    // 139. The topic sits 14 px below the face, and the score text takes the face's place from the
    // top.
    const int big = std::clamp(std::min(h - 90, kResultsWidth - 40), 40, 139);
    imgCaraG_->setGeometry((kResultsWidth - big) / 2, 24, big, big);
    labelNTema_->setGeometry(14, 24 + big + 14, kResultsWidth - 28, std::max(20, h - big - 60));
    labelNotaPPM_->setGeometry(16, 24, kResultsWidth - 30, std::max(20, h - 48));
}

// Both rounded shapes and every text label take the look's results colours.
void ResultsPanel::applyColours(const AppearanceValues& look, bool classic) {
    shapeResultados_->setColours(fromWindowsColor(look.resultsBrush), fromWindowsColor(look.resultsPen));
    paintBox2_->setColours(fromWindowsColor(look.resultsBrush), fromWindowsColor(look.resultsPen));
    std::vector<QLabel*> labels = figureLabels();
    labels.insert(labels.end(), {labelProgresoLinea_, labelProgresoTotal_, labelNotaPPM_, labelNTema_});
    for (QLabel* l : labels) setTextColour(l, fromWindowsColor(look.resultsFont));
    // The classic appearance's progress colour is an off-white: it is the panels' trough there, and the
    // bars are filled in the figures' colour so that they show on the white results panel.
    const QColor progress = fromWindowsColor(look.progressColour);
    for (QWidget* bar : {panelProgresoLinea_, panelProgresoTotal_})
        setBackground(bar, classic ? progress.darker(106) : progress.lighter(170));
    const QColor fillColour = classic ? fromWindowsColor(look.resultsFont) : progress;
    for (QWidget* fill : {shapeProgresoLinea_, shapeProgresoTotal_}) setBackground(fill, fillColour);
}

void ResultsPanel::applyLanguage(const Language& lang) {
    // The big face's tooltip is set only while the face is shown.
    if (!imgCaraG_->isHidden()) imgCaraG_->setToolTip(toQString(lang.text(Txt::HintShowScoreByObjective)));
    imgCara_->setToolTip(toQString(lang.text(Txt::HintShowPetOnly)));
}

// Presses on the corners are consumed so that they do not reach the window; other presses, and
// every event while busy() holds, pass on. A left-button release on the score text toggles the
// view like the small face does, and on a corner it reports 0 for LabelCond11 or 1 for
// LabelCond22.
bool ResultsPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool corner = watched == labelCond11_ || watched == labelCond22_;
    if (event->type() == QEvent::MouseButtonPress) {
        // The corners act on release; the press must not move the window.
        return corner && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !busy();
    }
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || busy()) return false;
    if (watched == labelNotaPPM_) {
        if (onToggle) onToggle();
        return true;
    }
    if (corner) {
        if (onCorner) onCorner(watched == labelCond11_ ? 0 : 1);
        return true;
    }
    return false;
}

}  // namespace teclora
