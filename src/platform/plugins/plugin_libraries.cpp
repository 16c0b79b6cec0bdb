/*
 * Loads each of the three plug-in libraries once in the constructor, first from the given folder
 * and then by bare name through the system's search, and resolves every export into a cached
 * function pointer. A library that fails to load, or an export it lacks, leaves a null pointer, so
 * each method checks its pointer and then does nothing or answers false or empty. showPastime
 * calls the optional setup export before the pastime export, so the pastime has its Language, data
 * folder and variant before it opens.
 */
#include "platform/plugins/plugin_libraries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace teclora {
namespace {

template <typename F>
F resolve(QLibrary* library, const char* name) {
    // A null library gives a null pointer, so the exports of a library that failed to load look
    // exactly like missing exports.
    return library ? reinterpret_cast<F>(library->resolve(name)) : nullptr;
}

// The enum's value is used directly as the slot in libraries_.
size_t index(PluginLibrary library) {
    return static_cast<size_t>(library);
}

}  // namespace

PluginLibraries::PluginLibraries(const QString& folder) {
    for (PluginLibrary lib : {PluginLibrary::Pastimes, PluginLibrary::Sounds, PluginLibrary::LetterReading}) {
        auto library =
            std::make_unique<QLibrary>(QDir(folder).filePath(QString::fromStdString(pluginFileName(lib))));
        if (!library->load()) {
            // Not beside the program: the system's library search may still find it by its bare name.
            library = std::make_unique<QLibrary>(QString::fromStdString(std::string(pluginBaseName(lib))));
            if (!library->load()) continue;
        }
        // Only a library that loaded gets a slot; a failed one leaves null there, which isLoaded
        // reads as absent.
        libraries_[index(lib)] = std::move(library);
    }
    QLibrary* pastimes = libraries_[index(PluginLibrary::Pastimes)].get();
    // Slot i holds the export of kAllPastimes[i], or null when the library lacks it.
    for (size_t i = 0; i < kAllPastimes.size(); ++i)
        pastimes_[i] = resolve<PastimeFunction>(pastimes, pastimeExport(kAllPastimes[i]));
    pastimeSetup_ = resolve<PastimeSetupFunction>(pastimes, kPastimeSetupExport);
    soundLookup_ =
        resolve<SoundLookupFunction>(libraries_[index(PluginLibrary::Sounds)].get(), kSoundLookupExport);
    QLibrary* letters = libraries_[index(PluginLibrary::LetterReading)].get();
    readLetter_ = resolve<ReadLetterFunction>(letters, kReadLetterExport);
    setLanguage_ = resolve<SetLanguageFunction>(letters, kSetLanguageExport);
}

// The libraries stay loaded until the program ends: QLibrary does not unload them on destruction.
PluginLibraries::~PluginLibraries() = default;

bool PluginLibraries::isLoaded(PluginLibrary library) const {
    return libraries_[index(library)] != nullptr;
}

bool PluginLibraries::hasPastime(Pastime pastime) const {
    return pastimes_[static_cast<size_t>(pastime)];
}

bool PluginLibraries::showPastime(Pastime pastime, bool soundsOn, const PastimeCall& call) const {
    const PastimeFunction f = pastimes_[static_cast<size_t>(pastime)];
    if (!f) return false;
    // The setup export is optional and runs on every call, just before the pastime itself.
    if (pastimeSetup_) {
        // The encoded bytes stay alive in this array until the call returns, which keeps the
        // pointer passed valid.
        const QByteArray folder = QFile::encodeName(call.dataFolder);
        pastimeSetup_(call.language, folder.constData(), call.variant);
    }
    const QByteArray module = QFile::encodeName(soundsModulePath());
    // The pastime receives the sounds module's file and 1 or 0 for sounds, and returns only when
    // its window is closed.
    f(module.constData(), soundsOn ? 1 : 0);
    return true;
}

QString PluginLibraries::soundsModulePath() const {
    if (const auto& lib = libraries_[index(PluginLibrary::Sounds)]) return lib->fileName();
    // Without the sound library, the program's own file is named as the sounds module.
    return QCoreApplication::applicationFilePath();
}

std::optional<QByteArray> PluginLibraries::librarySound(const std::string& name) const {
    if (!soundLookup_) return std::nullopt;
    unsigned long size = 0;
    const unsigned char* data = soundLookup_(name.c_str(), &size);
    // A null pointer and a zero size both mean the library holds no sound under that name.
    if (!data || size == 0) return std::nullopt;
    // The bytes are copied, so the result does not depend on the library's memory.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void PluginLibraries::readLetter(unsigned char character) const {
    if (readLetter_) readLetter_(character);
}

void PluginLibraries::setLetterLanguage(int language) const {
    if (setLanguage_) setLanguage_(language);
}

}  // namespace teclora
