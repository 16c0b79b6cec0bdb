/*
 * Runs the office program headless, either to test that it works or to convert a document to UTF-8
 * text. GroupProcess starts the program in a new process group with merged output channels and
 * waits in slices so a callback can cancel. It kills the whole group when the run ends and again
 * in its destructor. probe and convertToText each resolve the program and create a temporary
 * folder for a throwaway profile and the output. They run the program with HOME moved into that
 * folder and no display. convertToText maps the run's outcome and the files it produced onto a
 * LoadStatus.
 */
#include "modules/documents/office_converter.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "core/content/text_file.h"
#include "platform/documents/conversion_folders.h"

namespace teclora {

namespace {

// Runs the program in its own process group and kills that group on the way out, so that the office
// process the launcher starts cannot survive a time-out.
class GroupProcess {
  public:
    GroupProcess() {
        // The modifier runs in the child between fork and exec. setpgid(0, 0) makes the child lead
        // a new group whose id is its own pid, which is why group_ is set from processId() and
        // kill(-group_) reaches every descendant that stays in that group.
        process_.setChildProcessModifier([] { ::setpgid(0, 0); });
        process_.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~GroupProcess() { killGroup(); }

    // `keepWaiting`, when given, is called every few milliseconds while the program runs (the caller
    // keeps its windows painting there); answering false stops the program.
    bool run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             int timeoutMs, const std::function<bool()>& keepWaiting = {}) {
        process_.setProcessEnvironment(environment);
        process_.start(program, arguments, QIODevice::ReadOnly);
        if (!process_.waitForStarted(timeoutMs)) return false;
        group_ = static_cast<pid_t>(process_.processId());
        QElapsedTimer clock;
        clock.start();
        bool finished = false;
        // With a callback, the wait runs in 30 ms slices; for example, a 60000 ms limit allows
        // roughly 2000 callback calls. Without a callback, there is one wait for the whole limit,
        // and the check below ends the loop.
        while (!(finished = process_.waitForFinished(keepWaiting ? kWaitSliceMs : timeoutMs))) {
            // waitForFinished also returns false once the process has already ended, so this state
            // counts as finished rather than as a time-out.
            if (process_.state() == QProcess::NotRunning) {
                finished = true;
                break;
            }
            if (clock.elapsed() >= timeoutMs) break;
            if (keepWaiting && !keepWaiting()) {
                cancelled_ = true;
                break;
            }
            if (!keepWaiting) break;
        }
        // The group is killed even after a normal finish, so helper processes the launcher left
        // behind do not outlive the run.
        killGroup();
        if (!finished) {
            process_.kill();
            process_.waitForFinished(5000);
            // timedOut_ is set only when the run was not cancelled, so at most one of the two
            // flags is true. A failed start sets neither flag, so the caller reports
            // ConversionFailed.
            timedOut_ = !cancelled_;
            return false;
        }
        // Only the exit status is checked here; probe checks the exit code itself.
        return process_.exitStatus() == QProcess::NormalExit;
    }

    bool timedOut() const { return timedOut_; }
    bool cancelled() const { return cancelled_; }
    int exitCode() const { return process_.exitCode(); }
    QByteArray output() { return process_.readAll(); }

  private:
    void killGroup() {
        // A negative pid signals the whole group. Resetting group_ to 0 makes the destructor's
        // second call, or a call for a process that never started, do nothing.
        if (group_ > 0) ::kill(-group_, SIGKILL);
        group_ = 0;
    }

    QProcess process_;
    pid_t group_ = 0;
    bool timedOut_ = false;
    bool cancelled_ = false;
    static constexpr int kWaitSliceMs = 30;
};

QString resolveProgram(const QString& program) {
    // A name containing a slash is used as given if it is executable; a bare name is looked up in
    // PATH. An empty result means the program is unavailable.
    if (program.contains(u'/')) return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

// An environment that keeps the office program away from the user's own settings and session.
QProcessEnvironment officeEnvironment(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME points into the temporary folder and both display variables are removed. The svp plugin
    // makes the office program render without any window system.
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("svp"));
    return environment;
}

// Named with our process id, so a start after a crash finds and removes what was left.
QString conversionFolder() {
    // encodeName and decodeName carry the temporary path through conversionFolderTemplate as the
    // file system's bytes.
    const std::string folder = QFile::encodeName(QDir::tempPath()).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(conversionFolderTemplate(folder)));
}

}  // namespace

OfficeConverter::OfficeConverter(QString program, int timeoutMs)
    : program_(std::move(program)), timeoutMs_(timeoutMs) {}

// No callback is passed, so the process gets a single wait of timeoutMs. It passes only with exit
// code 0 and "LibreOffice" somewhere in the merged output.
bool OfficeConverter::probe(int timeoutMs) const {
    const QString program = resolveProgram(program_);
    if (program.isEmpty()) return false;
    // The folder and everything in it, including the throwaway profile, are removed when work goes
    // out of scope.
    QTemporaryDir work(conversionFolder());
    if (!work.isValid()) return false;
    GroupProcess process;
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath("profile")).toString(),
        QStringLiteral("--headless"), QStringLiteral("--version")};
    if (!process.run(program, arguments, officeEnvironment(work.path()), timeoutMs)) return false;
    return process.exitCode() == 0 && process.output().contains("LibreOffice");
}

DocumentText OfficeConverter::convertToText(const QString& documentPath) const {
    DocumentText result;
    const QString program = resolveProgram(program_);
    if (program.isEmpty()) {
        result.status = LoadStatus::Unavailable;
        return result;
    }
    QTemporaryDir work(conversionFolder());
    if (!work.isValid()) {
        result.status = LoadStatus::ConversionFailed;
        return result;
    }
    // A separate subfolder for output, so counting its files below is not confused by the profile
    // folder.
    const QString output = work.filePath(QStringLiteral("out"));
    // An absolute path never reads as an option, whatever the file is called.
    const QString input = QFileInfo(documentPath).absoluteFilePath();
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath("profile")).toString(),
        QStringLiteral("--headless"),
        QStringLiteral("--invisible"),
        QStringLiteral("--nologo"),
        QStringLiteral("--nodefault"),
        QStringLiteral("--norestore"),
        QStringLiteral("--nolockcheck"),
        QStringLiteral("--convert-to"),
        QStringLiteral("txt:Text (encoded):UTF8"),
        QStringLiteral("--outdir"),
        output,
        input};
    GroupProcess process;
    const bool ran = process.run(program, arguments, officeEnvironment(work.path()), timeoutMs_, keepWaiting);
    if (!ran) {
        // Cancellation is checked before time-out; any other failed run, including a failed start
        // or an abnormal exit, is reported as ConversionFailed.
        result.status = process.cancelled()  ? LoadStatus::Cancelled
                        : process.timedOut() ? LoadStatus::TimedOut
                                             : LoadStatus::ConversionFailed;
        return result;
    }
    // The office program reports success even when it could not load the document: the output decides.
    const QFileInfoList produced = QDir(output).entryInfoList(QDir::Files);
    // Exactly one produced file counts as success: none means the document did not load, and more
    // than one is not a result this code can pick from.
    if (produced.size() != 1) {
        result.status = LoadStatus::ConversionFailed;
        return result;
    }
    const FileBytes bytes =
        readFileBytes(produced.first().absoluteFilePath().toStdString(), kMaxDocumentBytes);
    if (bytes.status != LoadStatus::Ok) {
        // TooLarge is passed through so the caller can name it; every other read failure becomes
        // ConversionFailed.
        result.status =
            bytes.status == LoadStatus::TooLarge ? LoadStatus::TooLarge : LoadStatus::ConversionFailed;
        return result;
    }
    // Decoded as UTF-8 because the conversion filter requested UTF-8 text output.
    result.text = finishDocumentText(DecodeUtf8Text(bytes.bytes));
    return result;
}

}  // namespace teclora
