// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/core_window_panels.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "gui/classic/classic_widgets.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/windows_color.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// Pixel sizes used by layOut and its helpers: the results column's width, the lines panel's height
// at the bottom, the typed zone's height and the message line's height.
constexpr int kResultsWidth = 169;
constexpr int kLinesHeight = 140;
constexpr int kZoneHeight = 41;
constexpr int kErrorHeight = 31;
constexpr WindowsColor kNavy = 0x800000;

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Plain text, so any text set on these labels is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString faceFile(Face face) {
    // Any face other than Sad or Normal loads the smiling picture.
    const char* mood = face == Face::Sad ? "sad" : face == Face::Normal ? "normal" : "smiling";
    return QStringLiteral(":/classic/face_%1_white.svg").arg(QLatin1String(mood));
}

}  // namespace

// zoneMetrics_ uses the same font as the copy line, so layOutLines can size that label to its
// font's height.
CoreWindowPanels::CoreWindowPanels(QWidget* window) : zoneMetrics_(copyLineFont()) {
    buildTopPanel(window);
    panelPrincipal_ = new QWidget(window);
    panelPrincipal_->setObjectName("PanelPrincipal");
    buildResults(panelPrincipal_);
    panelExplica_ = new QWidget(panelPrincipal_);
    panelExplica_->setObjectName("PanelExplica");
    labelExplica_ = makeLabel(panelExplica_, "LabelExplica");
    labelExplica_->setWordWrap(true);
    labelExplica_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelExplica_->setFont(classicFont("Arial", 14));
    buildLines(window);
    // Colours are set last because setColours walks the QLabels already under the main panel;
    // labels created after this call would be missed.
    setColours(kCoreWhite, kCoreTextColour);
}

CoreWindowPanels::~CoreWindowPanels() = default;

void CoreWindowPanels::buildTopPanel(QWidget* window) {
    panelPropagandista_ = new QWidget(window);
    panelPropagandista_->setObjectName("PanelPropagandistaNuevo");
    setBackground(panelPropagandista_, QColor(0x1f, 0x3b, 0x73));
    setTextColour(panelPropagandista_, Qt::white);
    imgLogo_ = new SvgPicture(QStringLiteral(":/classic/title_art.svg"), panelPropagandista_);
    imgLogo_->setObjectName("ImgLogo");
    labelModo_ = makeLabel(panelPropagandista_, "LabelModo");
    labelModo_->setFont(classicFont("Arial", 30, true));
    setTextColour(labelModo_, Qt::white);
    // Hidden at first; layOut only gives it room while it is visible.
    panelPropagandista_->hide();
}

void CoreWindowPanels::buildResults(QWidget* parent) {
    panelResultados_ = new QWidget(parent);
    panelResultados_->setObjectName("PanelResultados");
    labelArchivo_ = makeLabel(panelResultados_, "LabelArchivo");
    labelArchivo_->setFont(classicFont("Arial", 13, true));
    labelArchivo_->setWordWrap(true);
    labelNPalabras_ = makeLabel(panelResultados_, "LabelNPalabras");
    labelPalabrasM_ = makeLabel(panelResultados_, "LabelPalabrasM");
    labelPPM_ = makeLabel(panelResultados_, "LabelPPM");
    labelTiempo_ = makeLabel(panelResultados_, "LabelTiempo");
    labelNErrores_ = makeLabel(panelResultados_, "LabelNErrores");
    labelNAciertos_ = makeLabel(panelResultados_, "LabelNAciertos");
    labelNota_ = makeLabel(panelResultados_, "LabelNota");
    imgCara_ = new SvgPicture(faceFile(Face::Smiling), panelResultados_);
    imgCara_->setObjectName("imgCara");
    labelNLinea_ = makeLabel(panelResultados_, "LabelNLinea");
    labelProgresoTotal_ = makeLabel(panelResultados_, "LabelProgresoTotal");
    pbTotal_ = new QProgressBar(panelResultados_);
    pbTotal_->setObjectName("PBTotal");
    labelProgresoLinea_ = makeLabel(panelResultados_, "LabelProgresoLinea");
    pbLinea_ = new QProgressBar(panelResultados_);
    pbLinea_->setObjectName("PBLinea");
    for (QProgressBar* bar : {pbTotal_, pbLinea_}) {
        // Each bar starts at 0 within 0..100; showStats later replaces the maxima.
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    labelUsuario_ = makeLabel(panelResultados_, "LabelUsuario");
    labelUsuario_->setWordWrap(true);
    // Hidden at first; while hidden, the explanation panel takes the full width.
    panelResultados_->hide();
}

void CoreWindowPanels::buildLines(QWidget* window) {
    const QFont zoneFont = copyLineFont();
    panelLineas_ = new QWidget(window);
    panelLineas_->setObjectName("PanelLineas");
    setBackground(panelLineas_, Qt::white);
    setTextColour(panelLineas_, fromWindowsColor(kNavy));
    labelACopiar_ = makeLabel(panelLineas_, "LabelACopiar");
    labelACopiar_->setFont(zoneFont);
    setTextColour(labelACopiar_, fromWindowsColor(kNavy));
    pbEscrito_ = new TypedPaintBox(panelLineas_);
    pbEscrito_->setObjectName("PBEscrito");
    pbEscrito_->setTypingFont(zoneFont);
    pbEscrito_->setColours(Qt::white, fromWindowsColor(kNavy));
    imgFlecha_ = new SvgPicture(QStringLiteral(":/classic/arrow_brown.svg"), panelLineas_);
    imgFlecha_->setObjectName("ImgFlecha");
    imgFlecha_->resize(14, 23);
    // The arrow starts hidden, and showArrow controls it from then on.
    imgFlecha_->hide();
    labelError_ = makeLabel(panelLineas_, "LabelError");
    labelError_->setFont(errorLineFont());
    labelError_->setAlignment(Qt::AlignCenter);
    setTextColour(labelError_, fromWindowsColor(kCoreTextColour));
}

int CoreWindowPanels::zoneWidth(int windowWidth) {
    // The line is fitted to the width of PanelLineas, less the margins the text keeps.
    return std::max(1, windowWidth - 16);
}

void CoreWindowPanels::layOut(int top, QSize size) {
    const int w = size.width();
    int y = top;
    if (panelPropagandista_->isVisible()) {
        panelPropagandista_->setGeometry(0, y, w, kCoreTopPanelHeight);
        imgLogo_->setGeometry(10, 6, 300, kCoreTopPanelHeight - 12);
        labelModo_->setGeometry(330, 30, std::max(0, w - 340), 50);
        y += kCoreTopPanelHeight;
    }
    // The lines panel takes the last kLinesHeight pixels unless the top panel reaches lower. For
    // example, height 600 with top 0 and no top panel gives linesTop 460 and a main panel 460
    // tall; if y is already lower, the main panel's height is zero.
    const int linesTop = std::max(y, size.height() - kLinesHeight);
    panelPrincipal_->setGeometry(0, y, w, linesTop - y);
    const int ph = linesTop - y;
    int explicaLeft = 0;
    // The results column takes the left kResultsWidth pixels, and the explanation starts after it.
    if (panelResultados_->isVisible()) {
        layOutResults(ph);
        explicaLeft = kResultsWidth;
    }
    panelExplica_->setGeometry(explicaLeft, 0, w - explicaLeft, ph);
    // The label is inset 10 pixels on each side, and its size is clamped to zero on a panel too
    // small for the margins.
    labelExplica_->setGeometry(10, 10, std::max(0, w - explicaLeft - 20), std::max(0, ph - 20));
    layOutLines(linesTop, size);
}

void CoreWindowPanels::layOutResults(int height) {
    panelResultados_->setGeometry(0, 0, kResultsWidth, height);
    const int lw = kResultsWidth - 12;
    // Rows stack downward from 6. The title is 36 tall with a step of 40, then seven stat rows 18
    // apart. Traced: 6 → 46 → 172 for the face, with the line label beside it; then 218 for the
    // total bar, 236 for the line bar and 256 for the user label.
    int ly = 6;
    labelArchivo_->setGeometry(6, ly, lw, 36);
    ly += 40;
    for (QLabel* l : {labelNPalabras_, labelPalabrasM_, labelPPM_, labelTiempo_, labelNErrores_,
                      labelNAciertos_, labelNota_}) {
        l->setGeometry(6, ly, lw, 16);
        ly += 18;
    }
    imgCara_->setGeometry(6, ly, 40, 40);
    labelNLinea_->setGeometry(52, ly + 12, lw - 46, 16);
    ly += 46;
    labelProgresoTotal_->setGeometry(6, ly, 40, 14);
    pbTotal_->setGeometry(48, ly, lw - 42, 12);
    ly += 18;
    labelProgresoLinea_->setGeometry(6, ly, 40, 14);
    pbLinea_->setGeometry(48, ly, lw - 42, 12);
    ly += 20;
    labelUsuario_->setGeometry(6, ly, lw, 30);
}

void CoreWindowPanels::layOutLines(int top, QSize size) {
    const int w = size.width();
    panelLineas_->setGeometry(0, top, w, size.height() - top);
    const int copyHeight = zoneMetrics_.height();
    // The copy label sits 2 pixels right of the typed zone, directly above it.
    labelACopiar_->setGeometry(8 + 2, 4, w - 16, copyHeight);
    pbEscrito_->setGeometry(8, 4 + copyHeight, w - 16, kZoneHeight);
    // Only the arrow's height changes here, to 2 pixels above the zone's bottom edge; its x is set
    // below.
    imgFlecha_->move(imgFlecha_->x(), pbEscrito_->y() + kZoneHeight - 2);
    // The stored record and width are shown again so the arrow's x follows the zone after it has
    // moved.
    showTyped(pbEscrito_->record(), typedWidth_);
    labelError_->setGeometry(0, pbEscrito_->y() + kZoneHeight + 20, w, kErrorHeight);
}

// Only the main panel and its labels take these colours; the lines panel keeps those set in
// buildLines.
void CoreWindowPanels::setColours(int background, int text) {
    const QColor back = fromWindowsColor(static_cast<WindowsColor>(background));
    const QColor fore = fromWindowsColor(static_cast<WindowsColor>(text));
    setBackground(panelPrincipal_, back);
    setTextColour(panelPrincipal_, fore);
    // findChildren searches recursively, so the results labels and the explanation label are
    // coloured too.
    for (QLabel* l : panelPrincipal_->findChildren<QLabel*>()) setTextColour(l, fore);
}

void CoreWindowPanels::setMode(const QString& mode) {
    labelModo_->setText(mode);
}

void CoreWindowPanels::setUser(const QString& user) {
    labelUsuario_->setText(user);
}

void CoreWindowPanels::setTitle(const std::string& cp1252) {
    labelArchivo_->setText(multiline(cp1252));
}

void CoreWindowPanels::setExplanation(const std::string& cp1252) {
    labelExplica_->setText(multiline(cp1252));
}

QString CoreWindowPanels::explanation() const {
    return labelExplica_->text();
}

void CoreWindowPanels::clearText() {
    // Only the title and explanation are cleared; the statistics labels keep their last texts.
    labelArchivo_->clear();
    labelExplica_->clear();
}

void CoreWindowPanels::showStats(const CoreStats& d) {
    labelTiempo_->setText(toQString(d.labelTiempo));
    labelPPM_->setText(toQString(d.labelPPM));
    labelPalabrasM_->setText(toQString(d.labelPalabrasM));
    labelNPalabras_->setText(toQString(d.labelNPalabras));
    labelNErrores_->setText(toQString(d.labelNErrores));
    labelNAciertos_->setText(toQString(d.labelNAciertos));
    labelNota_->setText(toQString(d.labelNota));
    labelNLinea_->setText(toQString(d.labelNLinea));
    labelProgresoTotal_->setText(toQString(d.labelProgresoTotal));
    labelProgresoLinea_->setText(toQString(d.labelProgresoLinea));
    pbTotal_->setMaximum(d.totalMax);
    // Without a total position, the bar keeps its previous value under the new maximum.
    if (d.totalPosition) pbTotal_->setValue(*d.totalPosition);
    pbLinea_->setMaximum(d.lineMax);
    pbLinea_->setValue(d.linePosition);
    // The picture is reloaded only when a face is given and it differs from the one last stored.
    if (d.face && *d.face != face_) {
        face_ = *d.face;
        imgCara_->load(faceFile(face_));
    }
}

void CoreWindowPanels::showFullProgress() {
    // Both bars are set to their current maxima, whatever they were last set to by showStats.
    pbTotal_->setValue(pbTotal_->maximum());
    pbLinea_->setValue(pbLinea_->maximum());
}

void CoreWindowPanels::showMessage(const std::string& cp1252) {
    labelError_->setText(toQString(cp1252));
}

void CoreWindowPanels::showLineToCopy(const std::string& cp1252) {
    labelACopiar_->setText(toQString(cp1252));
}

void CoreWindowPanels::showTyped(std::span<const TypedKey> record, int typedWidth) {
    pbEscrito_->setRecord(record);
    typedWidth_ = typedWidth;
    // The arrow's x is the zone's x plus 2 plus the typed width, e.g. zone at 8 and width 100
    // gives 110. Its height is left as layOutLines set it.
    imgFlecha_->move(pbEscrito_->x() + 2 + typedWidth, imgFlecha_->y());
}

void CoreWindowPanels::showArrow(bool visible) {
    imgFlecha_->setVisible(visible);
}

}  // namespace teclora
