// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic window's left column. PanelResultados: the live figures, the line and total progress
// bars, the small face, and two hidden corner switches. PanelCara, shown instead of it: the big face,
// the lesson's name and, on a click on the face, the target scores.

#include <QObject>
#include <functional>
#include <vector>

#include "core/classic/stats_display.h"
#include "core/classic/window_layout.h"
#include "core/foundation/language.h"

class QLabel;
class QWidget;

namespace teclora {

class RoundedShape;
class SvgPicture;

// The column's width.
inline constexpr int kResultsWidth = 179;

class ResultsPanel : public QObject {
  public:
    explicit ResultsPanel(QWidget& window);

    // While it answers true (a fade is running) clicks do nothing.
    std::function<bool()> busy = [] { return false; };
    // The small face or the target scores clicked: the figures and the big face change places.
    std::function<void()> onToggle;
    // The big face clicked, before the target scores show.
    std::function<void()> onScoresAsked;
    // LabelCond11 (0) or LabelCond22 (1) clicked.
    std::function<void(int corner)> onCorner;

    // The pieces a press on which moves the window, as its caption would.
    std::vector<QWidget*> backgrounds() const;
    ProgressPanelWidths progressWidths() const;

    void showFigures(const StatsDisplay& display);
    void showFullProgress();
    void setFace(Face face, FaceVariant variant);
    void setTopic(const QString& topic);
    // The figures, or the big face where the variant has one; the face comes back over the scores.
    void showResults(bool results, bool faceAllowed);
    void showFaceOverScores();
    void place(int top, int height);
    void applyColours(const AppearanceValues& look, bool classic);
    void applyLanguage(const Language& language);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildFigures(QWidget& window);
    void buildFacePanel(QWidget& window);
    void layoutFigures();
    void layoutFacePanel();
    std::vector<QLabel*> figureLabels() const;

    ResultsPanelLayout layout_;  // the spacing and fonts for the panel's height
    QWidget* panelResultados_ = nullptr;
    QWidget* panelCara_ = nullptr;
    RoundedShape* shapeResultados_ = nullptr;
    QLabel* labelTiempo_ = nullptr;
    QLabel* labelPPM_ = nullptr;
    QLabel* labelPalabrasM_ = nullptr;
    QLabel* labelNPalabras_ = nullptr;
    QLabel* labelNErrores_ = nullptr;
    QLabel* labelNAciertos_ = nullptr;
    QLabel* labelNota_ = nullptr;
    QLabel* labelNLinea_ = nullptr;
    QLabel* labelProgresoLinea_ = nullptr;
    QLabel* labelProgresoTotal_ = nullptr;
    QWidget* panelProgresoLinea_ = nullptr;
    QWidget* panelProgresoTotal_ = nullptr;
    QWidget* shapeProgresoLinea_ = nullptr;
    QWidget* shapeProgresoTotal_ = nullptr;
    SvgPicture* imgCara_ = nullptr;
    QLabel* labelCond11_ = nullptr;
    QLabel* labelCond22_ = nullptr;
    RoundedShape* paintBox2_ = nullptr;
    SvgPicture* imgCaraG_ = nullptr;
    QLabel* labelNTema_ = nullptr;
    QLabel* labelNotaPPM_ = nullptr;
};

}  // namespace teclora
