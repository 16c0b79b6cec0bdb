// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/documents/conversion_folders.h"
#include "platform/documents/lazy_document_reader.h"

using namespace teclora;

namespace {

void makeFolder(const QDir& dir, const QString& name) {
    QVERIFY(dir.mkpath(name));
    QFile text(dir.filePath(name + "/out.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("the document's text");
}

// Whether the document module is mapped into this process.
bool documentModuleLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("teclora-documents");
}

// The id of a process that has just ended.
long endedPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

class ConversionFoldersTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyTheFoldersOfEndedProcessesGo() {
        QTemporaryDir tmp;
        QDir dir(tmp.path());
        QTemporaryDir elsewhere;
        const QString own = QString::number(QCoreApplication::applicationPid());
        struct Case {
            QString name;
            bool removed;
        };
        const Case folders[] = {
            {"teclora-convert-111-a1B2c3", true},   // its process ended
            {"teclora-convert-222-d4E5f6", false},  // still running
            {"teclora-convert-" + own + "-g7H8i9", false},
            {"teclora-office-111abc", false},  // not a name of ours
            {"teclora-convert-111-toolong7", false},
            {"teclora-convert-1x1-a1B2c3", false},
            {"teclora-convert--a1B2c3", false},
        };
        for (const Case& c : folders) makeFolder(dir, c.name);
        QFile plain(dir.filePath("teclora-convert-111-j1K2l3"));  // a file, not a folder
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        makeFolder(QDir(elsewhere.path()), "keep");
        QVERIFY(QFile::link(elsewhere.filePath("keep"), dir.filePath("teclora-convert-111-m4N5o6")));

        QList<long> asked;
        const int removed = removeStaleConversionFolders(tmp.path().toStdString(), [&](long pid) {
            asked << pid;
            return pid != 111;
        });
        QCOMPARE(removed, 1);
        for (const Case& c : folders) QCOMPARE(dir.exists(c.name), !c.removed);
        QVERIFY(QFileInfo::exists(dir.filePath("teclora-convert-111-j1K2l3")));
        QVERIFY(QFileInfo::exists(elsewhere.filePath("keep/out.txt")));
        QVERIFY(!asked.contains(QCoreApplication::applicationPid()));
    }

    void theRealProcessTable() {
        QVERIFY(processRuns(QCoreApplication::applicationPid()));
        QVERIFY(processRuns(1));  // init: someone else's, still running
        const long ended = endedPid();
        QVERIFY(!processRuns(ended));

        QTemporaryDir tmp;
        const QString stale = QStringLiteral("teclora-convert-%1-p7Q8r9").arg(ended);
        makeFolder(QDir(tmp.path()), stale);
        // A conversion of this program, made from the template, stays.
        QTemporaryDir mine(QString::fromStdString(conversionFolderTemplate(tmp.path().toStdString())));
        QVERIFY(mine.isValid());
        QVERIFY(
            QFileInfo(mine.path())
                .fileName()
                .startsWith(QStringLiteral("teclora-convert-%1-").arg(QCoreApplication::applicationPid())));
        QCOMPARE(removeStaleConversionFolders(tmp.path().toStdString()), 1);
        QVERIFY(!QDir(tmp.path()).exists(stale));
        QVERIFY(QDir(mine.path()).exists());
    }

    // The open dialogs ask for the office program before any document is read: the answer follows
    // the PATH, and neither the document module nor the office program is started for it.
    void officeProgramAskedWithoutTheModule() {
        QTemporaryDir withOffice;
        QTemporaryDir without;
        QFile program(withOffice.filePath(QStringLiteral("soffice")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // Started, it would leave a mark: it must not be.
        program.write(QStringLiteral("#!/bin/sh\ntouch '%1/started'\n").arg(withOffice.path()).toUtf8());
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        struct Case {
            QString folder;
            bool skipWordProcessor;
            bool available;
        };
        const Case cases[] = {
            {withOffice.path(), false, true},
            {without.path(), false, false},
            {withOffice.path(), true, false},  // the Turbo and SubZero modes
        };
        for (const Case& c : cases) {
            qputenv("PATH", c.folder.toUtf8());
            LazyDocumentReader reader(c.skipWordProcessor);
            QCOMPARE(reader.IsWordAvailable(), c.available);
        }
        qputenv("PATH", path);
        QVERIFY(!documentModuleLoaded());
        QVERIFY(!QFileInfo::exists(withOffice.filePath(QStringLiteral("started"))));
    }
};

QTEST_GUILESS_MAIN(ConversionFoldersTest)
#include "documents_conversion_folders_test.moc"
