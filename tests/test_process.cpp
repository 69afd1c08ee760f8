#include "support/FoldersBeyondThePathLimit.h"
#include "support/GameFixture.h"
#include "support/PermissionRules.h"
#include "toolkit/filesystem/Drives.h"
#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using toolkit::RuntimeError;

class ProcessTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void joinsTheCommandArguments_data();
    void joinsTheCommandArguments();

    void splitsLikeTheCRuntime_data();
    void splitsLikeTheCRuntime();

    void findsTheExecutable_data();
    void findsTheExecutable();
    void reportsAMissingExecutable_data();
    void reportsAMissingExecutable();

    void startsTheProgramWithItsArgumentsAndWorkingDirectory();
    void startsAProgramReachedOnlyFromTheStartFolder_data();
    void startsAProgramReachedOnlyFromTheStartFolder();
    void refusesWhatCannotStart_data();
    void refusesWhatCannotStart();

    void endProgramCallsTheStandIn();
    void endProgramEndsAtOnceByDefault();
};

void ProcessTest::cleanup()
{
    toolkit::setCommandArguments({});
    toolkit::setProgramEnd({});
}

void ProcessTest::joinsTheCommandArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << QStringList {} << "";
    QTest::newRow("one") << QStringList { "-debug" } << "-debug";
    QTest::newRow("several") << QStringList { "+set", "dmflags", "16" } << "+set dmflags 16";
    // The arguments are joined with single blanks and never quoted: "my mod" + " " + " x " gives
    // "my mod  x ", and the inner blanks survive.
    QTest::newRow("blanks kept") << QStringList { "my mod", " x " } << "my mod  x ";
    // An empty argument still gets its separator: "" + " " + "a" gives " a".
    QTest::newRow("empty argument kept") << QStringList { "", "a" } << " a";
}

void ProcessTest::joinsTheCommandArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    toolkit::setCommandArguments(arguments);
    QCOMPARE(toolkit::commandArgumentText(), text);
}

void ProcessTest::splitsLikeTheCRuntime_data()
{
    QTest::addColumn<QString>("argumentText");
    QTest::addColumn<QStringList>("arguments");

    // Microsoft's documented examples first.
    QTest::newRow("quoted group") << R"("a b c" d e)" << QStringList { "a b c", "d", "e" };
    // Inside quotes, \" is a literal quote, so "ab\"c" gives ab"c; in "\\", two backslashes before
    // the closing quote collapse to one.
    QTest::newRow("escaped quote, escaped backslash") << R"("ab\"c" "\\" d)" << QStringList { R"(ab"c)", R"(\)", "d" };
    // Backslashes not followed by a quote stay literal, and a quote in mid-word toggles grouping:
    // d"e f"g gives "de fg".
    QTest::newRow("backslashes not before a quote") << R"(a\\\b d"e f"g h)" << QStringList { R"(a\\\b)", "de fg", "h" };
    // Three backslashes before a quote give one backslash for the pair plus an escaped, literal
    // quote: a\"b.
    QTest::newRow("odd backslashes before a quote") << R"(a\\\"b c d)" << QStringList { R"(a\"b)", "c", "d" };
    // Four backslashes before a quote give two backslashes, and the quote then opens a group that
    // runs to the next quote.
    QTest::newRow("even backslashes before a quote") << R"(a\\\\"b c" d e)" << QStringList { R"(a\\b c)", "d", "e" };
    // Inside quotes, "" yields one literal quote and stays in quoted mode, so the rest of the line
    // becomes one argument.
    QTest::newRow("doubled quote inside quotes") << R"(a"b"" c d)" << QStringList { R"(ab" c d)" };

    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("blanks only") << " \t " << QStringList {};
    QTest::newRow("tabs separate") << "a\tb  c " << QStringList { "a", "b", "c" };
    // Only blanks and tabs separate arguments.
    QTest::newRow("line feed does not separate") << "a\nb" << QStringList { "a\nb" };
    QTest::newRow("empty quotes") << R"(a "" b)" << QStringList { "a", "", "b" };
    QTest::newRow("open quote runs to the end") << R"(a "b c)" << QStringList { "a", "b c" };
    // A trailing backslash not before a quote is kept as it is.
    QTest::newRow("trailing backslash") << R"(C:\quake2\ x)" << QStringList { R"(C:\quake2\)", "x" };
    // The two backslashes before the closing quote collapse to one, so the directory keeps one
    // trailing backslash.
    QTest::newRow("quoted directory") << R"("C:\my mod\\" x)" << QStringList { R"(C:\my mod\)", "x" };
    QTest::newRow("game options")
        << R"(+set game "my mod" +map q2dm1)" << QStringList { "+set", "game", "my mod", "+map", "q2dm1" };
}

void ProcessTest::splitsLikeTheCRuntime()
{
    QFETCH(QString, argumentText);
    QFETCH(QStringList, arguments);
    QCOMPARE(toolkit::splitArguments(argumentText), arguments);
}

namespace {

// Makes entries below the fixture's root: "a/b*" an executable file, "a/b/" a directory, "a/b" a
// file that may not be run.
void makeEntries(const GameFixture& fixture, const QStringList& entries)
{
    // The entry is taken by value because a trailing '*' is chopped off below.
    for (QString entry : entries) {
        if (entry.endsWith('/')) {
            fixture.makeDirectory(entry);
            continue;
        }
        const bool executable = entry.endsWith('*');
        if (executable)
            entry.chop(1);
        fixture.makeFile(entry);
        if (executable)
            QFile::setPermissions(fixture.root() + '/' + entry, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace

void ProcessTest::findsTheExecutable_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("argumentText");

    const QStringList game { "Quake 2/quake2.exe*" };
    const QString line = R"(C:\Quake 2\quake2.exe +set x 1)";
    const QString found = R"(C:\Quake 2\quake2.exe)";

    QTest::newRow("blank in the directory") << game << line << found << "+set x 1";
    // Whatever lies beside the folder, the program is the one in it.
    for (const QString shadow : { "Quake.exe", "quake.exe", "QUAKE.EXE", "Quake" }) {
        // Each shadow is the line's first blank-separated word, "C:\Quake", with or without ".exe"
        // and in various cases, made runnable; it must still lose to the program inside the
        // folder.
        QTest::addRow("program %s beside the folder", qPrintable(shadow))
            << game + QStringList { shadow + '*' } << line << found << "+set x 1";
    }
    QTest::newRow("a file beside the folder that may not run") << game + QStringList { "Quake.exe" } << line << found
                                                               << "+set x 1";
    QTest::newRow("directory named like the shorter path") << game + QStringList { "Quake/" } << line << found
                                                           << "+set x 1";
    QTest::newRow("directory named like the shorter program") << game + QStringList { "Quake.exe/" } << line
                                                              << found << "+set x 1";
    // A runnable file whose name takes in "+set" is the longer candidate and wins, leaving only "x
    // 1" as the argument text.
    QTest::newRow("the longest name in the folder") << game + QStringList { "Quake 2/quake2.exe +set*" } << line
                                                    << R"(C:\Quake 2\quake2.exe +set)" << "x 1";
    QTest::newRow("a separator in the arguments") << game << R"(C:\Quake 2\quake2.exe +exec cfg\my mod.cfg)"
                                                  << found << R"(+exec cfg\my mod.cfg)";
    // Blanks at either end of a folder's name must be kept as written, not trimmed; the runnable
    // "Quake" beside the folder must not win.
    QTest::newRow("blanks closing a folder's name")
        << QStringList { " Quake 2 /quake2.exe*", "Quake*" } << R"(C:\ Quake 2 \quake2.exe +set x)"
        << R"(C:\ Quake 2 \quake2.exe)" << "+set x";
    // Matching ignores case even for non-ASCII letters, and the result takes the spelling found on
    // disk.
    QTest::newRow("non-ASCII folder in any case")
        << QStringList { "Jeux vidéo/Quake 2/quake2.exe*", "Jeux.exe*" }
        << R"(C:\JEUX VIDÉO\quake 2\Quake2.exe +set x)" << R"(C:\Jeux vidéo\Quake 2\quake2.exe)" << "+set x";
    // The dot in the folder's name is not an extension, so ".exe" is still appended to "quake2".
    QTest::newRow("dots in a folder's name") << QStringList { "v1.2 beta/quake2.exe*" } << R"(C:\v1.2 beta\quake2 +x)"
                                             << R"(C:\v1.2 beta\quake2.exe)" << "+x";
    QTest::newRow(".exe added") << game << R"(C:\Quake 2\quake2 +set x)" << found << "+set x";
    // Doubled backslashes collapse, and the result again takes the spelling found on disk.
    QTest::newRow("any case, doubled backslashes")
        << game << R"(c:\\quake 2\\QUAKE2.EXE +map q2dm1)" << found << "+map q2dm1";
    // A relative path is resolved against the current directory, which here makes it "C:\Quake
    // 2\quake2.exe".
    QTest::newRow("relative to the current directory") << game << R"(Quake 2\quake2.exe +map q2dm1)" << found
                                                       << "+map q2dm1";
    QTest::newRow("leading blanks") << game << R"(  C:\Quake 2\quake2.exe -x)" << found << "-x";
    QTest::newRow("no arguments") << game << R"(C:\Quake 2\quake2.exe)" << found << "";
    // Only the single blank after the executable is dropped; the second blank and the quotes stay
    // in the argument text.
    QTest::newRow("argument text kept as written")
        << game << R"(C:\Quake 2\quake2.exe  +set game "my mod")" << found << R"( +set game "my mod")";
    QTest::newRow("quoted") << game + QStringList { "Quake.exe*" } << R"("C:\Quake 2\quake2.exe" +set x)" << found
                            << "+set x";
    QTest::newRow("quoted, .exe added") << game << R"("C:\Quake 2\quake2")" << found << "";
    // With quotes, the closing quote ends the executable even when no blank follows it.
    QTest::newRow("quoted, arguments right after") << game << R"("C:\Quake 2\quake2.exe"+set x)" << found
                                                   << "+set x";
}

void ProcessTest::findsTheExecutable()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, commandLine);
    QFETCH(QString, executable);
    QFETCH(QString, argumentText);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    makeEntries(fixture, entries);
    fixture.installDrives();

    toolkit::CommandLine parsed;
    try {
        parsed = toolkit::parseCommandLine(commandLine);
    } catch (const RuntimeError& error) {
        // Any RuntimeError fails the row and shows its report.
        QFAIL(qPrintable(error.report()));
    }
    QCOMPARE(parsed.executable, executable);
    QCOMPARE(parsed.argumentText, argumentText);
}

void ProcessTest::reportsAMissingExecutable_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("subject");

    const QString line = R"(C:\Quake 2\quake2.exe +set x)";
    // Without quotes, the subject is the whole line, since every prefix of it is a candidate; with
    // quotes (below), it is only the quoted path.
    QTest::newRow("missing") << QStringList {} << R"(C:\Quake 3\quake3.exe +set x)"
                             << R"(C:\Quake 3\quake3.exe +set x)";
    // Only what lies in the folder that the line names may start.
    QTest::newRow("missing, a program beside the folder") << QStringList { "Quake 2/", "Quake.exe*" } << line << line;
    // The file exists but has no execute permission, and it is reported exactly like a missing
    // one.
    QTest::newRow("may not run") << QStringList { "Quake 2/quake2.exe" } << line << line;
    QTest::newRow("a directory in its place") << QStringList { "Quake 2/quake2.exe/" } << line << line;
    QTest::newRow("quoted, missing") << QStringList {} << R"("C:\quake2\quake3.exe" +set x)"
                                     << R"(C:\quake2\quake3.exe)";
    QTest::newRow("quoted, may not run") << QStringList { "Quake 2/quake2.exe" } << R"("C:\Quake 2\quake2.exe" +x)"
                                         << R"(C:\Quake 2\quake2.exe)";
    QTest::newRow("a directory") << QStringList {} << R"(C:\quake2)" << R"(C:\quake2)";
    QTest::newRow("no such drive") << QStringList {} << R"(Q:\quake2.exe)" << R"(Q:\quake2.exe)";
    QTest::newRow("empty") << QStringList {} << "" << "";
    // Without quotes the arguments become part of a longer candidate; they must not be able to
    // climb out of it with ".." and name another program that exists.
    QTest::newRow("arguments climbing to another program")
        << QStringList { "quake3/" } << R"(C:\quake3\quake2.exe +x \..\..\quake2\quake2.exe)"
        << R"(C:\quake3\quake2.exe +x \..\..\quake2\quake2.exe)";
    // ".." is not resolved on the way to the program, so no candidate is found and the whole line
    // is reported.
    QTest::newRow("dots on the way") << QStringList {} << R"(C:\quake3\..\quake2\quake2.exe +x)"
                                     << R"(C:\quake3\..\quake2\quake2.exe +x)";
}

void ProcessTest::reportsAMissingExecutable()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, commandLine);
    QFETCH(QString, subject);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    makeEntries(fixture, entries);
    fixture.installDrives();
    try {
        toolkit::parseCommandLine(commandLine);
        QFAIL("no error raised");
    } catch (const RuntimeError& error) {
        // Every row expects the same error number, whether the file is missing, may not run, or is
        // a directory.
        QCOMPARE(error.number(), 53);
        QCOMPARE(error.subject(), subject);
    }
}

void ProcessTest::startsTheProgramWithItsArgumentsAndWorkingDirectory()
{
    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.makeDirectory("Quake 2");
    // The host's game program is copied into the fixture; the fixture later reads back the working
    // directory and arguments that the started program records.
    QVERIFY(QFile::copy(fixture.gameHostPath() + "/quake2.exe", fixture.root() + "/Quake 2/quake2.exe"));
    fixture.installDrives();

    qint64 processId = 0;
    try {
        // startProcess takes the drive's current directory as the child's working directory; the
        // expected record shows it mapped to gameHostPath()/my mod.
        toolkit::Drives::current().setCurrentDirectory(R"(C:\quake2\my mod)");
        processId = toolkit::startProcess(
            R"(C:\Quake 2\quake2 +set game "my mod" +set name a\"b +set path C:\q\ +map q2dm1)");
    } catch (const RuntimeError& error) {
        QFAIL(qPrintable(error.report()));
    }
    QVERIFY(processId > 0);

    const QStringList expected { QFileInfo(fixture.gameHostPath() + "/my mod").canonicalFilePath(),
                                 "+set", "game", "my mod", "+set", "name", R"(a"b)", "+set", "path",
                                 R"(C:\q\)", "+map", "q2dm1" };
    QCOMPARE(fixture.waitForRecord(), expected);
}

// How the way from the drive's root to the program is blocked.
enum class Blocked { ClosedFolder, PathLimit };
Q_DECLARE_METATYPE(Blocked)

void ProcessTest::startsAProgramReachedOnlyFromTheStartFolder_data()
{
    QTest::addColumn<Blocked>("blocked");

    QTest::newRow("below a folder it may not search") << Blocked::ClosedFolder;
    QTest::newRow("beyond the path limit") << Blocked::PathLimit;
}

// The process started in a folder that its drive's root does not lead to; the program lies below
// it and is entered before the start, as the game is. It runs there, with its arguments.
void ProcessTest::startsAProgramReachedOnlyFromTheStartFolder()
{
    QFETCH(Blocked, blocked);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    // Canonical, so the path matches the working directory that the child records.
    const QString root = QDir(fixture.root()).canonicalPath();
    QStringList way;
    std::unique_ptr<FoldersBeyondThePathLimit> deepFolders;
    if (blocked == Blocked::ClosedFolder) {
        way = QStringList { "Closed Way", "Start Here", "Quake 2" };
        fixture.makeDirectory(way.join('/'));
        // The process's own current directory goes below Closed Way, so the program stays
        // reachable from here after that folder is closed.
        QVERIFY(QDir::setCurrent(root + "/Closed Way/Start Here"));
    } else {
        deepFolders = std::make_unique<FoldersBeyondThePathLimit>(root);
        way = FoldersBeyondThePathLimit::names() + QStringList { "Inside" };
    }
    // The game goes into the last folder of the way, the one that the command line names.
    QVERIFY(fixture.copyGameTo(way.last()));
    // C: maps straight to the fixture's root, so the only way from the drive's root leads through
    // the blocked part.
    toolkit::Drives::install({ { QChar('C'), root } });

    std::optional<PermissionsRestore> restore;
    {
        // When permission bits have no effect the row is skipped, since the folder could not be
        // closed.
        const PermissionBitsApply permissionBits;
        if (blocked == Blocked::ClosedFolder) {
            SKIP_UNLESS_PERMISSION_BITS_APPLY(permissionBits);
            // The restore is created before permissions are removed and lives in the optional
            // outside this block until the function returns.
            restore.emplace(root + "/Closed Way");
            // Empty permissions make Closed Way unsearchable, so only the start folder leads to
            // the program.
            QVERIFY(QFile::setPermissions(root + "/Closed Way", {}));
        }
        try {
            const QString gameDirectory = "C:\\" + way.join('\\');
            toolkit::Drives::current().setCurrentDirectory(gameDirectory);
            QVERIFY(toolkit::startProcess(gameDirectory + R"(\quake2.exe +set game "my mod")") > 0);
        } catch (const RuntimeError& error) {
            QFAIL(qPrintable(error.report()));
        }
    }
    QCOMPARE(fixture.waitForRecord(), QStringList({ root + '/' + way.join('/'), "+set", "game", "my mod" }));
}

void ProcessTest::refusesWhatCannotStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<int>("number");

    // Each row expects its own error number: missing and non-executable files give the same number
    // as in reportsAMissingExecutable, while a runnable file that holds no program gives another.
    QTest::newRow("missing") << "" << QByteArray() << false << R"(C:\quake2\quake3.exe +map q2dm1)" << 53;
    QTest::newRow("not executable") << "quake2/readme.exe" << QByteArray("text\n") << false
                                    << R"(C:\quake2\readme.exe)" << 53;
    QTest::newRow("executable, but no program") << "quake2/broken.exe" << QByteArray("text\n") << true
                                                << R"(C:\quake2\broken.exe)" << 5;
}

void ProcessTest::refusesWhatCannotStart()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(QString, commandLine);
    QFETCH(int, number);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    // An empty file name means that nothing is created.
    if (!file.isEmpty()) {
        fixture.makeFile(file, content);
        if (executable)
            QVERIFY(QFile::setPermissions(fixture.root() + '/' + file,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    fixture.installDrives();
    try {
        toolkit::startProcess(commandLine);
        QFAIL("no error raised");
    } catch (const RuntimeError& error) {
        QCOMPARE(error.number(), number);
    }
}

void ProcessTest::endProgramCallsTheStandIn()
{
    QList<int> statuses;
    toolkit::setProgramEnd([&](int status) { statuses.append(status); });
    toolkit::endProgram(3);
    // Called without a status, endProgram passes 0.
    toolkit::endProgram();
    QCOMPARE(statuses, (QList<int> { 3, 0 }));
}

void ProcessTest::endProgramEndsAtOnceByDefault()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString outputPath = directory.filePath("output.txt");

    // A stand-in that is taken away again must leave the real end in place.
    toolkit::setProgramEnd([](int) {});
    toolkit::setProgramEnd({});

    // The child gets its file and buffer ready-made: after a fork it should allocate nothing.
    static char buffer[BUFSIZ];
    std::FILE* output = std::fopen(QFile::encodeName(outputPath).constData(), "w");
    QVERIFY(output != nullptr);
    std::setvbuf(output, buffer, _IOFBF, sizeof buffer);
    std::fflush(nullptr); // nothing of this process may be written twice by the child

    // The child writes, then ends; the parent checks its exit status and the file's content.
    const pid_t child = fork();
    if (child == 0) {
        // An exit handler that ran would change the status: the end must not run them.
        std::atexit([] { std::_Exit(99); });
        // "buffered" stays in the full buffer until something flushes it.
        std::fputs("buffered", output);
        toolkit::endProgram(7);
        std::_Exit(98); // endProgram returned
    }
    // The parent closes its copy; its buffer holds nothing, so this adds nothing to the file.
    std::fclose(output);
    QVERIFY(child > 0);

    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // Status 7, not 99 or 98, shows that endProgram ended the child with its status and ran no
    // exit handler.
    QCOMPARE(WEXITSTATUS(status), 7);
    QFile written(outputPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The text reaching the file shows that the end still flushes stdio buffers.
    QCOMPARE(written.readAll(), QByteArray("buffered"));
}

QTEST_GUILESS_MAIN(ProcessTest)
#include "test_process.moc"
