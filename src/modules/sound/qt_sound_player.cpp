/*
 * Keeps one QSoundEffect per module and name, created and given its source as soon as the sound is
 * added so decoding starts early. WAVE data from memory is first written to a temporary folder the
 * player owns, then added like a file. Each sound also stores a length read from its WAVE header,
 * and play() starts a timer that is checked against that length. Only the sound in current_ plays:
 * play() stops the previous one, and replacing the playing sound stops it first. isPlaying() and
 * waitUntilFinished() trust the effect's own playing flag only within the sound's length plus a
 * margin, so an effect that never reports an end cannot hold them up.
 */
#include "modules/sound/qt_sound_player.h"

#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

namespace teclora {
namespace {

// Slack added to a sound's length before it counts as over: a 500 ms sound counts as playing until
// 600 ms after play().
constexpr qint64 kEndMarginMs = 100;

// The playing time of WAVE data, from its "fmt " and "data" chunks; 0 when it cannot be read.
qint64 waveDurationMs(const QByteArray& d) {
    // RIFF stores numbers little-endian; the quint8 casts keep bytes with the high bit set from
    // sign-extending.
    auto u16 = [&](qsizetype at) { return quint32(quint8(d[at]) | quint8(d[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return 0;
    quint32 bytesPerSecond = 0, dataBytes = 0;
    // Chunks are walked by their declared sizes, and an odd size skips one pad byte: a 9-byte
    // chunk at 12 moves on to 12 + 8 + 9 + 1 = 30.
    for (qsizetype at = 12; at + 8 <= d.size();) {
        const quint32 size = u32(at + 4);
        // Offset 16 of a "fmt " chunk is its byte rate: 44100 Hz 16-bit mono gives 88200, so a
        // "data" chunk of 44100 bytes lasts 500 ms.
        if (d.mid(at, 4) == "fmt " && at + 16 <= d.size()) bytesPerSecond = u32(at + 16);
        if (d.mid(at, 4) == "data") dataBytes = size;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return bytesPerSecond ? qint64(dataBytes) * 1000 / bytesPerSecond : 0;
}

QByteArray readSource(const QUrl& source) {
    QFile f(source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                    : source.toLocalFile());
    // At most 1 << 24 bytes (16 MiB) are read; a source that cannot be opened gives empty data and
    // so a length of 0.
    return f.open(QIODevice::ReadOnly) ? f.read(1 << 24) : QByteArray();
}

}  // namespace

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::addSound(SoundModule module, const std::string& name, const QUrl& source) {
    Sound sound{std::make_unique<QSoundEffect>(), waveDurationMs(readSource(source))};
    sound.effect->setSource(source);  // decoding starts here, not at the first key
    // operator[] creates the entry when it is new. When the entry is the sound now playing, stop()
    // halts its old effect and clears current_ before the move assignment destroys that effect.
    auto& slot = sounds_[{module, name}];
    if (&slot == current_) stop();
    slot = std::move(sound);
}

bool QtSoundPlayer::addSoundData(SoundModule module, const std::string& name, const QByteArray& wave) {
    // QSoundEffect reads from a URL, so data from memory is kept in a private temporary folder.
    if (!dataDir_) {
        dataDir_ = std::make_unique<QTemporaryDir>();
        // Dropping a folder that could not be made lets the next call try to make one again.
        if (!dataDir_->isValid()) {
            dataDir_.reset();
            return false;
        }
    }
    const QString path = dataDir_->filePath(
        QStringLiteral("%1-%2.wav").arg(static_cast<int>(module)).arg(QString::fromStdString(name)));
    QFile file(path);
    // WriteOnly truncates, so adding the same module and name again overwrites the earlier file. A
    // short write returns false without adding the sound.
    if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size()) return false;
    file.close();
    addSound(module, name, QUrl::fromLocalFile(path));
    return true;
}

const QtSoundPlayer::Sound* QtSoundPlayer::find(SoundModule module, std::string_view name) const {
    const auto it = sounds_.find({module, std::string(name)});
    return it == sounds_.end() ? nullptr : &it->second;
}

QSoundEffect* QtSoundPlayer::effect(SoundModule module, std::string_view name) const {
    const Sound* s = find(module, name);
    return s ? s->effect.get() : nullptr;
}

bool QtSoundPlayer::hasSound(SoundModule module, std::string_view name) const {
    return find(module, name);
}

void QtSoundPlayer::play(SoundModule module, std::string_view name, bool loop) {
    const Sound* s = find(module, name);
    if (!s) return;
    if (current_) current_->effect->stop();
    current_ = s;
    currentLoops_ = loop;
    s->effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    s->effect->play();
    started_.start();
}

void QtSoundPlayer::stop() {
    if (current_) current_->effect->stop();
    current_ = nullptr;
}

bool QtSoundPlayer::isPlaying() const {
    if (!current_ || !current_->effect->isPlaying()) return false;
    // A looping sound, or one of unknown length, relies on the effect's flag alone. Otherwise a
    // 500 ms sound counts as over 600 ms after play(), whatever the effect reports.
    return currentLoops_ || current_->durationMs == 0 ||
           started_.elapsed() < current_->durationMs + kEndMarginMs;
}

void QtSoundPlayer::waitUntilFinished() {
    if (!isPlaying()) return;
    if (currentLoops_) return;  // a loop never ends by itself
    // The sound's own length bounds the wait, whatever the device reports. A coarse timer may fire
    // a little early, so the wait goes on until the sound's time is really over.
    const qint64 deadline = (current_->durationMs ? current_->durationMs : 5000) + kEndMarginMs;
    // Each pass runs a fresh nested event loop that ends at the deadline or when playingChanged
    // leaves isPlaying() false. The while re-checks both conditions in case the loop ended early.
    while (isPlaying() && started_.elapsed() < deadline) {
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        guard.setTimerType(Qt::PreciseTimer);
        connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(current_->effect.get(), &QSoundEffect::playingChanged, &loop, [&] {
            if (!isPlaying()) loop.quit();
        });
        // The wait is kept at 1 ms or more, even when the deadline has just passed.
        guard.start(int(std::max<qint64>(deadline - started_.elapsed(), 1)));
        loop.exec();
    }
}

}  // namespace teclora
