#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "core/foundation/feedback_sounds.h"
#include "core/foundation/wave_clip.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/program_sounds.h"
#include "modules/sound/pulse_sound_player.h"
#include "modules/sound/sdl_sound_player.h"

using namespace teclora;

namespace {

QByteArray resource(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::optional<WaveClip> readResourceWave(const QString& file) {
    const QByteArray bytes = resource(file);
    std::string error;
    return readWave(std::string_view(bytes.constData(), size_t(bytes.size())), error);
}

// The samples between the first and the last that is not silence.
std::vector<std::int16_t> audible(std::vector<std::int16_t> samples) {
    const auto loud = [](std::int16_t s) { return s != 0; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), loud).base(), samples.end());
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), loud));
    return samples;
}

// SDL's sound output for the next player: "disk" writes the stream into a file at the pace of a
// device, "dummy" throws it away at that pace, an unknown name is a machine without a device. The
// module is told to use it even where a PulseAudio server answers.
void useOutput(const QByteArray& driver, const QString& file = QString()) {
    qputenv("TECLORA_SOUND_OUTPUT", "sdl");
    qputenv("SDL_AUDIODRIVER", driver);
    qputenv("SDL_DISKAUDIOFILE", file.toLocal8Bit());
}

// No PulseAudio server for the next player: its socket is a path where nothing listens.
void useNoPulseServer(const QTemporaryDir& dir) {
    qputenv("PULSE_SERVER", "unix:" + dir.filePath("no-server").toLocal8Bit());
    qunsetenv("TECLORA_SOUND_OUTPUT");
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { initFoundationResources(); }
    void init() { useOutput("dummy"); }  // the tests never depend on a real sound device

    void embeddedSoundsHaveTheirFormats() {
        const struct {
            QString file;
            int rate;
        } sounds[] = {{QStringLiteral(":/foundation/sounds/acierto.wav"), 11025},
                      {QStringLiteral(":/foundation/sounds/fallo.wav"), 22050}};
        for (const auto& s : sounds) {
            const auto w = readResourceWave(s.file);
            QVERIFY2(w, qPrintable(s.file));
            QCOMPARE(w->format, 1);  // PCM
            QCOMPARE(w->channels, 1);
            QCOMPARE(w->bitsPerSample, 16);
            QCOMPARE(w->rate, s.rate);
            // Short: a key click well under a tenth of a second, the buzz under half a second.
            QVERIFY(!w->samples.empty() &&
                    double(w->samples.size()) / w->rate < (s.rate == 11025 ? 0.1 : 0.5));
        }
    }

    void theSoundModuleLoadsWithBothSounds() {
        auto loaded = makeProgramSoundPlayer(nullptr);
        QVERIFY(loaded);
        QVERIFY(loaded->hasSound(SoundModule::Program, "ACIERTO"));
        QVERIFY(loaded->hasSound(SoundModule::Program, "FALLO"));
    }

    void theStreamCarriesTheClipAndSilenceAroundIt() {
        QTemporaryDir dir;
        const QString out = dir.filePath("stream.raw");
        useOutput("disk", out);
        auto player = std::make_unique<SdlSoundPlayer>();
        QVERIFY(player->streamOpen());
        // A few milliseconds per buffer, so a click starts that soon after its key.
        QVERIFY(player->bufferFrames() > 0 && player->bufferFrames() * 1000 <= player->rate() * 6);
        addProgramSounds(*player, nullptr);

        FeedbackSounds sounds(*player);
        sounds.PlayFeedback("ACIERTO");
        QVERIFY(player->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 2000);
        QTest::qWait(20);  // some silence after it
        const int rate = player->rate();
        player.reset();  // closes the stream and its file

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::vector<std::int16_t> stream(size_t(bytes.size()) / 2);
        std::memcpy(stream.data(), bytes.constData(), stream.size() * 2);
        const auto hit = readResourceWave(QStringLiteral(":/foundation/sounds/acierto.wav"));
        QVERIFY(hit);
        // Exactly the click, once, at the stream's rate, and silence before and after it.
        const auto expected = audible(resampleMono(hit->samples, hit->rate, rate));
        QVERIFY(!expected.empty());
        QVERIFY(audible(stream) == expected);
        QVERIFY(stream.size() > expected.size());
    }

    void loopsAndWaitsOnARunningStream() {
        auto player = makeProgramSoundPlayer(nullptr);
        QVERIFY(static_cast<SdlSoundPlayer&>(*player).streamOpen());
        FeedbackSounds sounds(*player);
        QVERIFY(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kLoop));
        QTest::qWait(250);  // longer than the click
        QVERIFY(player->isPlaying());
        QVERIFY(!sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kDoNotInterrupt));
        // Waiting returns once the stream has played the sound, or after its length and a margin when
        // the stream falls behind (a busy machine): it never hangs, and the sound ends soon after.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kWait));
        QVERIFY(clock.elapsed() < 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 2000);
        QVERIFY(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
        player->stop();
        QVERIFY(!player->isPlaying());
    }

    void playingWithoutADeviceFailsNothing() {
        useOutput("no-such-device");
        auto player = makeProgramSoundPlayer(nullptr);
        QVERIFY(player);
        QVERIFY(!static_cast<SdlSoundPlayer&>(*player).streamOpen());
        QVERIFY(player->hasSound(SoundModule::Program, "ACIERTO"));
        QVERIFY(player->hasSound(SoundModule::Program, "FALLO"));
        QVERIFY(!player->hasSound(SoundModule::Library, "ACIERTO"));
        QVERIFY(!player->hasSound(SoundModule::Program, "INICIO"));

        FeedbackSounds sounds(*player);
        for (int i = 0; i < 5; ++i) {
            sounds.PlayFeedback("ACIERTO");
            sounds.PlayFeedback("FALLO");
            sounds.PlayCoreFeedback("ACIERTO");
        }
        QVERIFY(!player->isPlaying());
        QVERIFY(!sounds.PlayChildrenSound("INICIO", ChildrenSoundOptions::kProgramDefault));
        // Nothing plays, so nothing is waited for, looped or left unfinished.
        QElapsedTimer waited;
        waited.start();
        QVERIFY(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kWait));
        QVERIFY(waited.elapsed() < 100);
        QVERIFY(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kLoop));
        QVERIFY(!player->isPlaying());
        QVERIFY(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
        player->stop();
    }

    // Without a PulseAudio server the PulseAudio output stays closed and silent (it never starts a
    // server of its own), and the module plays through SDL instead.
    void withoutAPulseServerTheModuleFallsBackToSdl() {
        QTemporaryDir dir;
        useNoPulseServer(dir);
        {
            PulseSoundPlayer pulse;
            QVERIFY(!pulse.streamOpen());
            QVERIFY(pulse.corked());
            addProgramSounds(pulse, nullptr);
            QVERIFY(pulse.hasSound(SoundModule::Program, "ACIERTO"));
            FeedbackSounds sounds(pulse);
            sounds.PlayFeedback("FALLO");
            QVERIFY(!pulse.isPlaying());
            QElapsedTimer waited;
            waited.start();
            pulse.waitUntilFinished();
            QVERIFY(waited.elapsed() < 100);
        }

        auto player = makeProgramSoundPlayer(nullptr);  // SDL's "dummy" output, set by init()
        QVERIFY(player);
        player->play(SoundModule::Program, "FALLO", false);
        QVERIFY(player->isPlaying());  // a closed output would not be playing
        QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 2000);
        qunsetenv("PULSE_SERVER");
    }

    void soundsFromMemoryArePlayableAndBrokenOnesRefused() {
        SdlSoundPlayer player;
        QVERIFY(player.addSoundData(SoundModule::Library, "FALLO",
                                    resource(QStringLiteral(":/foundation/sounds/fallo.wav"))));
        QVERIFY(player.hasSound(SoundModule::Library, "FALLO"));
        QVERIFY(
            !player.addSoundData(SoundModule::Library, "ACIERTO", QByteArray("RIFF\0\0\0\0WAVEdata", 16)));
        QVERIFY(!player.addSoundData(SoundModule::Library, "ACIERTO", QByteArray()));
        QVERIFY(!player.hasSound(SoundModule::Library, "ACIERTO"));
        player.play(SoundModule::Library, "FALLO", true);
        QVERIFY(player.isPlaying());
        player.play(SoundModule::Library, "NADA", false);  // unknown: the loop goes on
        QTest::qWait(600);                                 // longer than the sound
        QVERIFY(player.isPlaying());
        player.stop();
        QVERIFY(!player.isPlaying());
    }
};

QTEST_MAIN(SoundTest)
#include "sound_foundation_test.moc"
