// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace teclora {

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations() {
    apply(1);
}

bool QtTranslations::apply(int language) {
    // Installing or removing a translator sends every widget a language-change event.
    if (language == applied_) return loaded_;
    applied_ = language;
    loaded_ = applyNow(language);
    return loaded_;
}

bool QtTranslations::applyNow(int language) {
    for (auto& t : installed_) QCoreApplication::removeTranslator(t.get());
    installed_.clear();
    if (language == 1) return true;  // Qt speaks English by itself
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    for (const char* catalogue : {"qtbase", "qt"}) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(QLocale(QLocale::Spanish, QLocale::Spain), QString::fromLatin1(catalogue),
                     QStringLiteral("_"), folder)) {
            continue;
        }
        QCoreApplication::installTranslator(t.get());
        installed_.push_back(std::move(t));
        loaded = true;
        break;  // "qt_es" only bundles what "qtbase_es" already holds
    }
    return loaded;
}

}  // namespace teclora
