/*
 * Tests PluginLibraries, which loads optional shared libraries from the folder given to its
 * constructor. When a library file is absent or is not a library, it stays unloaded, and calls
 * that need it return false or empty, or do nothing. One fixture library is copied under each
 * plug-in's file name. Because each copy is a separate file, it is a separate module with its own
 * log, read back through its FixtureLog export. The last test loads the real voice plug-in only
 * when the build produced it.
 */
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/plugins/plugin_libraries.h"

using namespace teclora;

namespace {

QString fixture() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/plugin_fixture/libteclora_plugin_fixture.so");
}

QString fileName(PluginLibrary lib) {
    return QString::fromStdString(pluginFileName(lib));
}

// What the library at `path` recorded.
QString logOf(const QString& path) {
    QLibrary lib(path);
    // A second QLibrary on a file the process already loaded refers to the same module. The log
    // therefore holds the calls made through `plugins`. "<no log>" is returned when the export is
    // missing.
    auto f = reinterpret_cast<const char* (*)()>(lib.resolve("FixtureLog"));
    return f ? QString::fromUtf8(f()) : QStringLiteral("<no log>");
}

}  // namespace

class PluginsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every test depends on the fixture library, so a missing build fails the whole run with its
    // path.
    void initTestCase() { QVERIFY2(QFile::exists(fixture()), qPrintable(fixture())); }

    void missingLibrariesAreSilentlyAbsent() {
        QTemporaryDir empty;
        PluginLibraries plugins(empty.path());
        for (PluginLibrary lib :
             {PluginLibrary::Pastimes, PluginLibrary::Sounds, PluginLibrary::LetterReading})
            QVERIFY(!plugins.isLoaded(lib));
        QVERIFY(!plugins.hasPastimes());
        QVERIFY(!plugins.showPastime(Pastime::Adivina, true));
        QVERIFY(!plugins.canReadLetters());
        plugins.readLetter('a');  // does nothing
        plugins.setLetterLanguage(1);
        QVERIFY(!plugins.librarySound("ACIERTO"));
        // Without the sound library, the sounds module path falls back to the test program's own
        // file.
        QCOMPARE(plugins.soundsModulePath(), QCoreApplication::applicationFilePath());
    }

    void presentLibrariesAreCalledWithTheirArguments() {
        QTemporaryDir dir;
        for (PluginLibrary lib :
             {PluginLibrary::Pastimes, PluginLibrary::Sounds, PluginLibrary::LetterReading})
            QVERIFY(QFile::copy(fixture(), dir.filePath(fileName(lib))));
        PluginLibraries plugins(dir.path());
        QVERIFY(plugins.isLoaded(PluginLibrary::Pastimes));
        QVERIFY(plugins.hasPastimes());

        // The sounds module is the sound library's file.
        const QString soundsPath = dir.filePath(fileName(PluginLibrary::Sounds));
        QCOMPARE(plugins.soundsModulePath(), soundsPath);
        QVERIFY(plugins.showPastime(Pastime::Adivina, true));
        // The log expected below shows a Setup entry before each pastime call. It records this
        // call's number, path and flag, but not the variant constant.
        QVERIFY(
            plugins.showPastime(Pastime::MsgIn, false, {1, QStringLiteral("/datos/ñ"), kPastimeVariantFile}));
        // A missing export: the entry does nothing.
        QVERIFY(!plugins.hasPastime(Pastime::Tetris));
        // The fixture has no Tetris export, so this call returns false and adds nothing to the
        // log.
        QVERIFY(!plugins.showPastime(Pastime::Tetris, true));
        QCOMPARE(logOf(dir.filePath(fileName(PluginLibrary::Pastimes))),
                 QStringLiteral("Setup:0::0|Adivina:%1:1|Setup:1:/datos/ñ:1|MsgIn:0").arg(soundsPath));

        // The sounds library's data.
        const auto wave = plugins.librarySound("ACIERTO");
        QVERIFY(wave && wave->startsWith("RIFF"));
        // Only names that the sound library holds return data. Any other name gives an empty
        // result.
        QVERIFY(!plugins.librarySound("FALLO"));

        // The letter reader gets the CP1252 byte; the optional language export is absent, and harmless.
        QVERIFY(plugins.canReadLetters());
        // The log records the byte in decimal, 241. The call to set the letter language adds
        // nothing, because the fixture lacks that export.
        plugins.readLetter(0xF1);
        plugins.setLetterLanguage(1);
        QCOMPARE(logOf(dir.filePath(fileName(PluginLibrary::LetterReading))),
                 QStringLiteral("SonarLetra:241"));
    }

    void aFileThatIsNotALibraryIsAbsent() {
        QTemporaryDir dir;
        QFile bad(dir.filePath(fileName(PluginLibrary::LetterReading)));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a library");
        bad.close();
        PluginLibraries plugins(dir.path());
        // The file exists under the right name but cannot be loaded, so it is treated the same as
        // an absent library.
        QVERIFY(!plugins.isLoaded(PluginLibrary::LetterReading));
        QVERIFY(!plugins.canReadLetters());
    }

    void ourVoicePluginLoadsAndExportsTheLetterReader() {
        const QString voice = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/") +
                              fileName(PluginLibrary::LetterReading);
        // The plug-in is looked for in the build's src/app folder next to the tests. The test is
        // skipped, not failed, when the plug-in was not built.
        if (!QFile::exists(voice)) QSKIP("the voice plug-in is not built (espeak-ng missing)");
        QLibrary lib(voice);
        QVERIFY2(lib.load(), qPrintable(lib.errorString()));
        QVERIFY(lib.resolve("SonarLetra"));
        QVERIFY(lib.resolve("FijarIdioma"));
    }
};

QTEST_MAIN(PluginsTest)
#include "plugins_foundation_test.moc"
