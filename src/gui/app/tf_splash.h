#pragma once
// The splash shown while the windows are created: version, build, the requested mode and a
// progress strip that advances one step per window.

#include <QWidget>

namespace teclora {

class TFSplash : public QWidget {
    Q_OBJECT
  public:
    // pacingMs: the time budget of the whole progress (0: no waiting).
    TFSplash(const QString& modeName, int pacingMs, QWidget* parent = nullptr);

    // One progress step (25 in all); closes the splash when the strip is full.
    void step();
    int progress() const { return progress_; }
    // Whether it has been drawn on the screen (showing it draws it when the display is quick to answer).
    bool painted() const { return painted_; }
    QString modeName() const { return modeName_; }

    static constexpr int kStripWidth = 361;
    static constexpr int kSteps = 24;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString modeName_;
    int pacingMs_;
    int progress_ = 0;  // pixels of the strip filled
    bool painted_ = false;
};

}  // namespace teclora
