// The shell and registry of desktops without Windows: which files count as there,
// starting a program by its path alone, and a registry in which no key opens.

#include "platform/registry.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace huemint;

namespace {

bool WriteFile(const QString& path, const QByteArray& content, QFile::Permissions permissions) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.setPermissions(permissions);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr QFile::Permissions kReadWrite = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kExecutable = kReadWrite | QFile::ExeOwner;

}  // namespace

class TestDesktopShell : public QObject {
    Q_OBJECT

private slots:
    void isOrdinaryFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ordinary");
        QTest::newRow("file") << "MSINFO32.EXE" << true;
        QTest::newRow("read-only file") << "read-only.exe" << true;
        QTest::newRow("hidden file") << ".hidden.exe" << false;
        QTest::newRow("folder") << "folder.exe" << false;
        QTest::newRow("missing") << "missing.exe" << false;
    }
    void isOrdinaryFile() {
        QFETCH(QString, name);
        QFETCH(bool, ordinary);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("MSINFO32.EXE"), "x", kReadWrite));
        QVERIFY(WriteFile(dir.filePath("read-only.exe"), "x", QFile::ReadOwner));
        QVERIFY(WriteFile(dir.filePath(".hidden.exe"), "x", kReadWrite));
        QVERIFY(QDir(dir.path()).mkdir("folder.exe"));
        platform::SystemShell shell;
        QCOMPARE(shell.IsOrdinaryFile(dir.filePath(name).toStdString()), ordinary);
    }

    // The path is the program itself, blanks and all; nothing is looked up elsewhere.
    void startProgram() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("with blank"));
        const QString program = dir.filePath("with blank/viewer");
        const QString marker = dir.filePath("started");
        QVERIFY(WriteFile(program, "#!/bin/sh\necho \"$#\" > '" + marker.toUtf8() + "'\n", kExecutable));
        // What a command line split at the blank would run instead.
        QVERIFY(WriteFile(dir.filePath("with"), "#!/bin/sh\ntouch '" + marker.toUtf8() + ".wrong'\n", kExecutable));

        platform::SystemShell shell;
        QVERIFY(shell.StartProgram(program.toStdString()));
        QTRY_COMPARE(ReadFile(marker), QByteArray("0\n"));  // started without arguments
        QVERIFY(!QFile::exists(marker + ".wrong"));

        QVERIFY(!shell.StartProgram(dir.filePath("missing").toStdString()));
        QVERIFY(!shell.StartProgram(""));
        QVERIFY(!shell.StartProgram("sh"));  // not in the current folder; the search path is not used
    }

    void registryOpensNoKey() {
        platform::SystemRegistry registry;
        platform::RegistryKey key = 7;
        QVERIFY(registry.OpenKey(platform::LocalMachine, "SOFTWARE", platform::KeyRead, key) != platform::RegistryOk);
        QCOMPARE(key, platform::RegistryKey{0});
    }
};

QTEST_MAIN(TestDesktopShell)
#include "tst_desktop_shell.moc"
