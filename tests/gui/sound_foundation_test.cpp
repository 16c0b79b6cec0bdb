#include <QFile>
#include <QSoundEffect>
#include <QtTest>

#include "core/foundation/feedback_sounds.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/program_sounds.h"
#include "modules/sound/qt_sound_player.h"

using namespace teclora;

namespace {

struct WaveFormat {
    quint16 format, channels, bits;
    quint32 rate, dataBytes;
};

WaveFormat readWave(const QByteArray& d) {
    auto u16 = [&](int at) { return quint16(quint8(d[at]) | quint8(d[at + 1]) << 8); };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    WaveFormat w{};
    if (d.size() < 44 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return w;
    for (int at = 12; at + 8 <= d.size();) {
        const QByteArray id = d.mid(at, 4);
        const quint32 size = u32(at + 4);
        if (id == "fmt ") w = {u16(at + 8), u16(at + 10), u16(at + 22), u32(at + 12), w.dataBytes};
        if (id == "data") w.dataBytes = size;
        at += 8 + int(size + (size & 1));
    }
    return w;
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { initFoundationResources(); }

    void embeddedSoundsHaveTheirFormats() {
        const struct {
            QString file;
            quint32 rate;
        } sounds[] = {{QStringLiteral(":/foundation/sounds/acierto.wav"), 11025},
                      {QStringLiteral(":/foundation/sounds/fallo.wav"), 22050}};
        for (const auto& s : sounds) {
            QFile f(s.file);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(s.file));
            const WaveFormat w = readWave(f.readAll());
            QCOMPARE(w.format, quint16(1));  // PCM
            QCOMPARE(w.channels, quint16(1));
            QCOMPARE(w.bits, quint16(16));
            QCOMPARE(w.rate, s.rate);
            // Short: a key click well under a tenth of a second, the buzz under half a second.
            QVERIFY(w.dataBytes > 0 && w.dataBytes / 2.0 / w.rate < (s.rate == 11025 ? 0.1 : 0.5));
        }
    }

    void theSoundModuleLoadsWithBothSounds() {
        auto loaded = makeProgramSoundPlayer(nullptr);
        QVERIFY(loaded);
        QVERIFY(loaded->hasSound(SoundModule::Program, "ACIERTO"));
        QVERIFY(loaded->hasSound(SoundModule::Program, "FALLO"));
    }

    void playingWithoutADeviceFailsNothing() {
        auto player = std::make_unique<QtSoundPlayer>();
        addProgramSounds(*player, nullptr);
        QVERIFY(player->hasSound(SoundModule::Program, "ACIERTO"));
        QVERIFY(player->hasSound(SoundModule::Program, "FALLO"));
        QVERIFY(!player->hasSound(SoundModule::Library, "ACIERTO"));
        QVERIFY(!player->hasSound(SoundModule::Program, "INICIO"));
        QCOMPARE(player->effect(SoundModule::Program, "ACIERTO")->source(), QUrl(kSoundHitUrl));

        FeedbackSounds sounds(*player);
        for (int i = 0; i < 5; ++i) {
            sounds.PlayFeedback("ACIERTO");
            sounds.PlayFeedback("FALLO");
            sounds.PlayCoreFeedback("ACIERTO");
        }
        QVERIFY(!sounds.PlayChildrenSound("INICIO", ChildrenSoundOptions::kProgramDefault));
        // Waiting returns after the sound's length, even though no device reports its end.
        QVERIFY(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kWait));
        QVERIFY(!player->isPlaying());
        // So a sound that must not interrupt another plays once the first has had its time.
        sounds.PlayFeedback("FALLO");
        QVERIFY(!sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
        QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 2000);
        QVERIFY(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
        player->stop();
        QVERIFY(!player->isPlaying());
    }

    void soundsFromMemoryArePlayable() {
        QtSoundPlayer player;
        QFile f(QStringLiteral(":/foundation/sounds/fallo.wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(player.addSoundData(SoundModule::Library, "FALLO", f.readAll()));
        QSoundEffect* effect = player.effect(SoundModule::Library, "FALLO");
        QVERIFY(effect);
        QVERIFY(effect->source().isLocalFile());
        QVERIFY(QFile::exists(effect->source().toLocalFile()));
        player.play(SoundModule::Library, "FALLO", true);
        QCOMPARE(effect->loopCount(), int(QSoundEffect::Infinite));
        player.play(SoundModule::Library, "NADA", false);  // unknown: nothing changes
        QCOMPARE(effect->loopCount(), int(QSoundEffect::Infinite));
    }
};

QTEST_MAIN(SoundTest)
#include "sound_foundation_test.moc"
