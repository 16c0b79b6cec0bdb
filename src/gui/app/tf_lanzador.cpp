#include "gui/app/tf_lanzador.h"

#include <cstdio>

#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/exams/tf_rapitest.h"
#include "platform/environment.h"
#include "platform/qt_text.h"

namespace teclora {

TFLanzador::TFLanzador(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), services_(services), windows_(windows) {
    setObjectName("FLanzador");
    ApplyLanguage();
}

void TFLanzador::ApplyLanguage() {
    setWindowTitle(toQString(services_.context.language.text(Txt::LauncherTypingCourse)));
}

void TFLanzador::FormShow() {
    chooseLanguageFromSystem(services_.context.language, currentLocaleEnvironment());
    if (services_.modes.timedTestEdition()) {
        // Shown at size 0: the timed test opens at once.
        resize(0, 0);
        ImgRapitestClick();
    } else if (services_.modes.test(Mode::Crono)) {
        ImgRapitestClick();
    } else {
        // The chooser of the course edition is not part of this build yet.
        std::fprintf(stderr, "Teclora: start the course edition with /Crono for the timed test.\n");
        if (closeMainWindow_) closeMainWindow_();
    }
}

void TFLanzador::ImgRapitestClick() {
    // The timed-test option sets no mode flag and does not hide the launcher first.
    windows_.rapitest().exec();
    if (closeMainWindow_) closeMainWindow_();
}

}  // namespace teclora
