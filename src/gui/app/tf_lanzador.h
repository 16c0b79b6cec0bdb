#pragma once
// TFLanzador: the launcher. In the timed-test edition its show runs the timed test at once and the
// program ends when that closes. In the course edition it is the borderless board that offers every
// front-end (the options of core/app/launcher_options.h), goes straight to the option a command-line
// switch names, and makes desktop shortcuts that start one option.

#include <QDialog>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/app/launcher_options.h"

class QLabel;
class QSvgRenderer;

namespace teclora {

struct WindowServices;
class Windows;
class PluginLibraries;
class TypingKeys;
class BoardLabel;
class TypistAnimation;
class SvgPicture;

class TFLanzador : public QDialog {
    Q_OBJECT
  public:
    TFLanzador(WindowServices& services, Windows& windows, QWidget* parent = nullptr);
    ~TFLanzador() override;

    // Ends the program (closes the main window).
    void setCloseMainWindow(std::function<void()> close) { closeMainWindow_ = std::move(close); }
    // Runs the shutdown routine with a reason (Esc and the board's "X").
    void setShutdown(std::function<void(const std::string& reason)> shutdown) {
        shutdown_ = std::move(shutdown);
    }
    // Closes the on-screen hands and keyboard after the course windows.
    void setCloseGuides(std::function<void()> close) { closeGuides_ = std::move(close); }
    // The pastimes library; its board entries show only when it is loaded.
    void setPastimes(const PluginLibraries* pastimes) { pastimes_ = pastimes; }
    // Or the way to load it, asked when the board is first built.
    void setPastimesLoader(std::function<const PluginLibraries*()> load) { loadPastimes_ = std::move(load); }
    // The program file a shortcut runs when no other target was given.
    void setProgramFile(const QString& file) { programFile_ = file; }

    // Every time the launcher becomes visible.
    void FormShow();
    // The "Examen cronometrado" option.
    void ImgRapitestClick();
    // Any option, as its picture, title, board label or key starts it.
    void OptionClick(LauncherOption option);
    // The shortcut icon beside an option.
    void ShortcutClick(LauncherOption option);
    void PastimeClick(int index);
    // A typed character (13 Enter, 27 Escape).
    void FormKeyPress(int ch);
    // Esc and the board's "X".
    void LabelCerrarClick();
    void ApplyLanguage();

    // Whether an option's front-end window is in this build.
    bool isAvailable(LauncherOption option) const;
    // The animation and the hints run only while the launcher is visible.
    bool isAnimating() const { return typistTimer_.isActive(); }

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void syncTypist();
    void buildBoard();
    void buildTitleBar();
    void buildHeadings();
    void buildOptionColumns();
    // An option's shortcut icon at `at` and its board label beside it.
    void addOptionEntry(LauncherOption option, QPoint at, const QFont& font);
    // The pastimes' entries, shown only when the library has pastimes (the return).
    bool buildPastimes();
    void showBoard();
    void runGenerar();
    void endProgram();
    // The data folder a shortcut passes on: the one this program was told, else nothing.
    std::string toldDataFolder() const;

    WindowServices& services_;
    Windows& windows_;
    std::function<void()> closeMainWindow_;
    std::function<void(const std::string&)> shutdown_;
    std::function<void()> closeGuides_;
    const PluginLibraries* pastimes_ = nullptr;
    std::function<const PluginLibraries*()> loadPastimes_;
    QString programFile_;

    bool built_ = false;
    bool ending_ = false;
    TypingKeys* typingKeys_ = nullptr;
    QSvgRenderer* boardPicture_ = nullptr;
    QPixmap board_;
    QTimer typistTimer_;
    QLabel* labelTitulo_ = nullptr;
    BoardLabel* labelCerrar_ = nullptr;
    TypistAnimation* imgTipografo_ = nullptr;
    std::array<BoardLabel*, kLauncherOptionCount> optionLabels_{};
    std::array<SvgPicture*, kLauncherOptionCount> shortcutIcons_{};
    std::vector<QLabel*> headings_;
    QLabel* headingPastimes_ = nullptr;
    std::vector<BoardLabel*> pastimeLabels_;
};

}  // namespace teclora
