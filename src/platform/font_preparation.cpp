// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_preparation.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace teclora {

FontPreparation::FontPreparation() : thread_([this] { run(); }) {}

FontPreparation::~FontPreparation() {
    finish();
}

void FontPreparation::run() {
    // Qt's font database starts from the same configuration: it finds it loaded.
    FcInit();
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return build_ || stop_; });
    if (!build_) return;
    lock.unlock();
    // Asking for the families builds the whole database.
    (void)QFontDatabase::families();
}

void FontPreparation::buildDatabase() {
    {
        std::lock_guard lock(mutex_);
        build_ = true;
    }
    wake_.notify_one();
}

void FontPreparation::finish() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

}  // namespace teclora
