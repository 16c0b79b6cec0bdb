// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastime_context.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "core/foundation/feedback_sounds.h"
#include "core/foundation/plugin_names.h"
#include "platform/sound/loadable_sound_player.h"

namespace teclora::pastimes {
namespace {

// The program's own sound module, from the folder the program and its libraries live in. Null when it
// cannot be had: the pastime is then silent.
std::unique_ptr<LoadableSoundPlayer> loadSoundPlayer(const QString& soundsModule) {
    using Create = LoadableSoundPlayer* (*)();
    for (const QString& folder :
         {QFileInfo(soundsModule).absolutePath(), QCoreApplication::applicationDirPath()}) {
        QLibrary library(folder + QStringLiteral("/libteclora-sound"));
        if (!library.load()) continue;
        // The module stays loaded for the rest of the run, as the program keeps it.
        if (auto create = reinterpret_cast<Create>(library.resolve("teclora_create_sound_player")))
            return std::unique_ptr<LoadableSoundPlayer>(create());
    }
    return nullptr;
}

// The two sounds from the sound library when `soundsModule` is one that holds them, else from the
// program's own embedded sounds (the library runs inside the program, so they are reachable).
SoundModule addSounds(LoadableSoundPlayer& player, const QString& soundsModule) {
    QLibrary library(soundsModule);
    if (library.load()) {
        if (auto lookup = reinterpret_cast<SoundLookupFunction>(library.resolve(kSoundLookupExport))) {
            int found = 0;
            for (std::string_view name : {kSoundHit, kSoundMiss}) {
                unsigned long size = 0;
                const unsigned char* data = lookup(std::string(name).c_str(), &size);
                if (data && size > 0 &&
                    player.addSoundData(SoundModule::Library, std::string(name),
                                        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
                    ++found;
            }
            if (found == 2) return SoundModule::Library;
        }
    }
    const std::pair<std::string_view, const char*> embedded[] = {
        {kSoundHit, ":/foundation/sounds/acierto.wav"}, {kSoundMiss, ":/foundation/sounds/fallo.wav"}};
    for (const auto& [name, resource] : embedded) {
        QFile file(QString::fromLatin1(resource));
        if (file.open(QIODevice::ReadOnly))
            player.addSoundData(SoundModule::Program, std::string(name), file.readAll());
    }
    return SoundModule::Program;
}

}  // namespace

PastimeContext::PastimeContext(PastimeSetup setup, SoundPlayer* player, SoundModule soundModule,
                               bool soundsOn, PastimeDialogs* dialogs)
    : setup_(std::move(setup)),
      player_(player),
      soundModule_(soundModule),
      soundsOn_(soundsOn),
      dialogs_(dialogs),
      scores_(setup_.dataFolder) {}

PastimeContext::~PastimeContext() = default;

std::unique_ptr<PastimeContext> PastimeContext::forProgram(PastimeSetup setup, const char* soundsModule,
                                                           bool soundsOn) {
    std::unique_ptr<LoadableSoundPlayer> player;
    SoundModule module = SoundModule::Program;
    if (soundsOn) {
        const QString moduleFile = QFile::decodeName(soundsModule ? soundsModule : "");
        player = loadSoundPlayer(moduleFile);
        if (player) module = addSounds(*player, moduleFile);
    }
    auto dialogs = std::make_unique<QtPastimeDialogs>();
    auto context =
        std::make_unique<PastimeContext>(std::move(setup), player.get(), module, soundsOn, dialogs.get());
    context->ownedPlayer_ = std::move(player);
    context->ownedDialogs_ = std::move(dialogs);
    return context;
}

void PastimeContext::play(std::string_view name) {
    if (soundsOn_ && player_) player_->play(soundModule_, name, false);
}

void PastimeContext::playHit() {
    play(kSoundHit);
}

void PastimeContext::playMiss() {
    play(kSoundMiss);
}

}  // namespace teclora::pastimes
