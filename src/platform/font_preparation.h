// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font database, built on a second thread while the program connects to the display and makes its
// first window. The first text drawn would otherwise build it on the spot (reading the font
// configuration and listing every installed font) before any window with text can be painted.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace teclora {

class FontPreparation {
  public:
    // Starts reading the font configuration at once: that part needs no application object.
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // Once the QGuiApplication exists: goes on to build Qt's font database. Whoever needs a font
    // meanwhile waits for it (the database has its own lock).
    void buildDatabase();
    // Waits for the work to end; due before the application object goes.
    void finish();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool build_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace teclora
