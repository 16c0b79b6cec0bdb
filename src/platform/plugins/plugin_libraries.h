#pragma once
// The optional outside libraries: loaded once, by file name, from the program's folder, and kept until
// the program ends. A library that fails to load, or an export it lacks, is simply absent.

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/foundation/plugin_names.h"

class QLibrary;

namespace teclora {

// What a pastime is told besides the arguments every pastime export takes (through the library's
// optional setup export): the Language, the data folder for its best scores, which entry was chosen.
struct PastimeCall {
    int language = 0;
    QString dataFolder;
    int variant = kPastimeVariantMessage;
};

class PluginLibraries {
  public:
    // Loads the three libraries from `folder`.
    explicit PluginLibraries(const QString& folder);
    ~PluginLibraries();
    PluginLibraries(const PluginLibraries&) = delete;
    PluginLibraries& operator=(const PluginLibraries&) = delete;

    bool isLoaded(PluginLibrary library) const;

    // Pastimes: the submenu is shown only when the library was loaded.
    bool hasPastimes() const { return isLoaded(PluginLibrary::Pastimes); }
    bool hasPastime(Pastime pastime) const;
    // Shows the pastime and returns when it is closed; false (and nothing happens) when it is missing.
    bool showPastime(Pastime pastime, bool soundsOn, const PastimeCall& call = {}) const;

    // The file of the sounds module: the sound library when it was loaded, else the program itself.
    QString soundsModulePath() const;
    // WAVE data the sound library holds under `name`.
    std::optional<QByteArray> librarySound(const std::string& name) const;

    // Letter reading: present when the library exports "SonarLetra".
    bool canReadLetters() const { return readLetter_ != nullptr; }
    void readLetter(unsigned char character) const;
    // Tells the letter reader the Language, when it wants to know.
    void setLetterLanguage(int language) const;

  private:
    std::array<std::unique_ptr<QLibrary>, 3> libraries_;
    std::array<PastimeFunction, kAllPastimes.size()> pastimes_{};
    PastimeSetupFunction pastimeSetup_ = nullptr;
    SoundLookupFunction soundLookup_ = nullptr;
    ReadLetterFunction readLetter_ = nullptr;
    SetLanguageFunction setLanguage_ = nullptr;
};

}  // namespace teclora
