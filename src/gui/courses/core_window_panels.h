// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Core window's panels: the top panel, the results beside the explanation, and the lines at the
// bottom (the line to copy, the typed line with its arrow, the error line). They show what the window
// hands them and lay themselves out in the window's size; none holds a rule.

#include <QFontMetrics>
#include <QSize>
#include <memory>
#include <span>
#include <string>

#include "core/classic/typing_engine.h"
#include "core/courses/core_course.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace teclora {

class SvgPicture;
class TypedPaintBox;

class CoreWindowPanels {
  public:
    // Builds the panels as children of `window`, the top and results panels hidden.
    explicit CoreWindowPanels(QWidget* window);
    ~CoreWindowPanels();

    // Lays the panels out below `top` (the menu bar's height) in a window of `size`.
    void layOut(int top, QSize size);
    // The width the line to copy is fitted to.
    static int zoneWidth(int windowWidth);
    const QFontMetrics& zoneMetrics() const { return zoneMetrics_; }

    QWidget* topPanel() const { return panelPropagandista_; }
    QWidget* resultsPanel() const { return panelResultados_; }

    // Windows colours of the main panel's background and text.
    void setColours(int background, int text);
    void setMode(const QString& mode);
    void setUser(const QString& user);
    void setTitle(const std::string& cp1252);
    void setExplanation(const std::string& cp1252);
    QString explanation() const;
    void clearText();

    // What the typing engine shows.
    void showStats(const CoreStats& stats);
    void showFullProgress();
    void showMessage(const std::string& cp1252);
    void showLineToCopy(const std::string& cp1252);
    void showTyped(std::span<const TypedKey> record, int typedWidth);
    void showArrow(bool visible);

  private:
    void buildTopPanel(QWidget* window);
    void buildResults(QWidget* parent);
    void buildLines(QWidget* window);
    void layOutResults(int height);
    void layOutLines(int top, QSize size);

    QFontMetrics zoneMetrics_;
    int typedWidth_ = 0;
    Face face_ = Face::Smiling;

    QWidget* panelPropagandista_ = nullptr;
    QLabel* labelModo_ = nullptr;
    SvgPicture* imgLogo_ = nullptr;
    QWidget* panelPrincipal_ = nullptr;
    QWidget* panelResultados_ = nullptr;
    QWidget* panelExplica_ = nullptr;
    QWidget* panelLineas_ = nullptr;
    QLabel* labelArchivo_ = nullptr;
    QLabel* labelNPalabras_ = nullptr;
    QLabel* labelPalabrasM_ = nullptr;
    QLabel* labelPPM_ = nullptr;
    QLabel* labelTiempo_ = nullptr;
    QLabel* labelNErrores_ = nullptr;
    QLabel* labelNAciertos_ = nullptr;
    QLabel* labelNota_ = nullptr;
    SvgPicture* imgCara_ = nullptr;
    QLabel* labelNLinea_ = nullptr;
    QLabel* labelProgresoTotal_ = nullptr;
    QLabel* labelProgresoLinea_ = nullptr;
    QProgressBar* pbTotal_ = nullptr;
    QProgressBar* pbLinea_ = nullptr;
    QLabel* labelUsuario_ = nullptr;
    QLabel* labelExplica_ = nullptr;
    QLabel* labelACopiar_ = nullptr;
    TypedPaintBox* pbEscrito_ = nullptr;
    SvgPicture* imgFlecha_ = nullptr;
    QLabel* labelError_ = nullptr;
};

}  // namespace teclora
