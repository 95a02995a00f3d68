// The launcher that loads the program (app/launcher/main.cpp), from outside: where the
// program's library is missing, as in a broken installation, it says so in one line and
// ends with the shell's status for a program that cannot run; it never crashes.

#include "tests/support/path_from_build.h"
#include "tests/support/program_run.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestLauncher : public QObject {
    Q_OBJECT

private slots:
    void saysSoWhereTheProgramIsMissing() {
        const QTemporaryDir folder;
        const QString launcher = folder.filePath(QStringLiteral("huemint"));
        QVERIFY(QFile::copy(huemint::test::PathFromBuild("HUEMINT_PROGRAM"), launcher));

        QProcess huemint;
        huemint.start(launcher, {QStringLiteral("--version")});
        const huemint::test::ProgramRun run = huemint::test::Finish(huemint);
        QCOMPARE(run.exitCode, 127);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.startsWith("huemint: cannot load the program: "), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
