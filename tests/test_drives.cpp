/*
 * Tests how toolkit::Drives maps drive letters onto host folders and turns DOS-style paths, in any
 * case, into their on-disk spelling, or into a RuntimeError with a number and a subject.
 * initTestCase() builds one temporary tree for every slot. init() installs a fresh drive table
 * before each slot, so a current drive, a current directory or a working directory changed by one
 * test never reaches the next. Most resolutions are also run twice through one shared
 * HostListings, so a kept listing must give the same answer or the same error as a plain look-up.
 * Names that Qt cannot hold are made and removed with POSIX calls, and slots that change
 * permissions skip themselves where permission bits do not apply.
 */
#include "support/FoldersBeyondThePathLimit.h"
#include "support/PermissionRules.h"

#include "toolkit/filesystem/Drives.h"
#include "toolkit/filesystem/HostLookup.h"
#include "toolkit/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using toolkit::Drives;
using toolkit::RuntimeError;

namespace {

// Runs the operation and returns the RuntimeError it throws as a value, or nullopt when it returns
// normally, so a test can check the error's number and subject after the call; any other exception
// type passes through.
template<class Operation>
std::optional<RuntimeError> errorOf(Operation&& operation)
{
    try {
        operation();
    } catch (const RuntimeError& error) {
        return error;
    }
    return std::nullopt;
}

// A search resolves many paths through one set of listings; what it finds must not differ from
// single look-ups, neither the first time nor from what it kept.
template<class Resolve>
void searchFindsTheSame(Resolve&& resolve, const QString& expected)
{
    // Declared outside the loop on purpose: the first round fills the listings and the second
    // reads what was kept, which a fresh HostListings on each round would never test.
    toolkit::HostListings listings;
    for (int time = 1; time <= 2; ++time) {
        // A RuntimeError becomes a test failure carrying its report instead of escaping the slot;
        // a failed QCOMPARE returns from this helper only, but the slot is already marked failed.
        try {
            QCOMPARE(resolve(listings), expected);
        } catch (const RuntimeError& error) {
            QFAIL(qPrintable(error.report()));
        }
    }
}

template<class Resolve>
void searchFailsTheSame(Resolve&& resolve, const RuntimeError& expected)
{
    toolkit::HostListings listings;
    for (int time = 1; time <= 2; ++time) {
        // The expected error is compared by number and subject only; its report text may differ.
        const auto error = errorOf([&] { resolve(listings); });
        QVERIFY(error);
        QCOMPARE(error->number(), expected.number());
        QCOMPARE(error->subject(), expected.subject());
    }
}

} // namespace

// C: and D: over two directories of one temporary tree, E: over a directory that does not exist.
// Every test starts with C: current at C:\Games (the working directory) and D: at its root.
class DrivesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Reinstalls C: at C:\Games and D: at its root before every slot, undoing any change to drives
    // or the working directory made by the slot before.
    void init();
    void cleanupTestCase();

    void resolvesDirectories_data();
    void resolvesDirectories();
    void rejectsDirectories_data();
    void rejectsDirectories();
    void resolvesFiles_data();
    void resolvesFiles();
    void rejectsFiles_data();
    void rejectsFiles();
    void mapsToHostPaths_data();
    void mapsToHostPaths();
    void hostTableTakesPosixPaths();
    void namesDrives_data();
    void namesDrives();

    void listsSubdirectories_data();
    void listsSubdirectories();
    void listsFiles_data();
    void listsFiles();
    void listingFailures_data();
    void listingFailures();
    void unreadableDirectoryIsDenied();

    void startsAtWorkingDirectory_data();
    void startsAtWorkingDirectory();
    void changesCurrentDirectory_data();
    void changesCurrentDirectory();
    void failedDirectoryChangeChangesNothing_data();
    void failedDirectoryChangeChangesNothing();
    void changesCurrentDrive_data();
    void changesCurrentDrive();
    void failedDriveChangeChangesNothing_data();
    void failedDriveChangeChangesNothing();
    void driveWhoseFolderHasGoneStartsAtItsRoot_data();
    void driveWhoseFolderHasGoneStartsAtItsRoot();

    void reachesTheStartFolderBelowAFolderItMayNotSearch();
    void reachesTheStartFolderBeyondThePathLimit();

private:
    // Host paths are the temporary folder joined with a relative path using '/'; canonicalHost()
    // resolves links, so a temporary folder reached through a link still compares equal to what
    // QDir::currentPath() reports, and it gives an empty string for a path that does not exist.
    QString host(const QString& relative) const { return m_dir.path() + '/' + relative; }
    QString canonicalHost(const QString& relative) const { return QFileInfo(host(relative)).canonicalFilePath(); }
    // mkpath() creates every missing parent too; its result is not checked.
    void makeDirectory(const QString& relative) const { QDir().mkpath(host(relative)); }
    void makeFile(const QString& relative) const;
    void makeRaw(const QByteArray& relative, bool directory);
    void makeLink(const QString& relative, const QString& target) const;
    void installAt(const QString& workingDirectory) const;
    QStringList state() const;

    // Deleted with its contents when the test object goes, which is after cleanupTestCase() has
    // removed the raw names.
    QTemporaryDir m_dir;
    QString m_savedWorkingDirectory;
    // Byte paths made by makeRaw(), in the order made; cleanupTestCase() removes each with
    // ::remove().
    QList<QByteArray> m_rawPaths;
};

void DrivesTest::makeFile(const QString& relative) const
{
    // Parents first, then an empty file; the QVERIFY fails the running slot if the file cannot be
    // opened for writing.
    QDir().mkpath(QFileInfo(host(relative)).path());
    QFile file(host(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Names that QString cannot carry: a backslash kept as a byte, bytes that are not UTF-8. Qt cannot
// remove them either, so cleanupTestCase() does.
void DrivesTest::makeRaw(const QByteArray& relative, bool directory)
{
    // Only the temporary folder goes through encodeName(); the relative bytes are appended
    // unchanged, so a backslash stays part of one name and invalid byte sequences reach the file
    // system as they are.
    const QByteArray path = QFile::encodeName(m_dir.path()) + '/' + relative;
    m_rawPaths.append(path);
    if (directory) {
        QCOMPARE(::mkdir(path.constData(), 0755), 0);
    } else {
        // If creat() fails it returns -1, close(-1) then fails too, and the comparison with 0
        // catches both.
        QCOMPARE(::close(::creat(path.constData(), 0644)), 0);
    }
}

void DrivesTest::makeLink(const QString& relative, const QString& target) const
{
    // The target is stored as given and read relative to the link's own folder: c/Games/Link names
    // a sibling of itself, while c/List/Dangling names a folder that is never made.
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(host(relative)).constData()), 0);
}

void DrivesTest::installAt(const QString& workingDirectory) const
{
    // The working directory must be set before install(), because startsAtWorkingDirectory shows
    // each drive taking its start folder from it. Letters go in as 'c', 'D' and 'E' yet are
    // reported as "C:", "D:" and "E:"; the host folder for E: is never created, which makes that
    // drive not ready.
    QVERIFY(QDir::setCurrent(host(workingDirectory)));
    Drives::install({ { QChar('c'), host("c") }, { QChar('D'), host("d") }, { QChar('E'), host("e") } });
}

QStringList DrivesTest::state() const
{
    // A snapshot of the current drive, the current directories of C: and D:, and the process
    // working directory, compared before and after a change that must fail.
    const Drives& drives = Drives::current();
    return { drives.currentDrive(), drives.currentDirectory('C'), drives.currentDirectory('D'), QDir::currentPath() };
}

void DrivesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Saved so cleanupTestCase() can put the process back where it began.
    m_savedWorkingDirectory = QDir::currentPath();

    // mkpath also creates c/Games, the folder every init() makes current on C:.
    makeDirectory("c/Games/Quake2/baseq2/maps");
    makeFile("c/Games/Quake2/quake2.exe");
    makeLink("c/Games/Link", "Quake2");
    // A non-ASCII name, so case folding is tested beyond ASCII: "c:\ärGER" resolves to "C:\Ärger".
    makeDirectory(QString::fromUtf8("c/Ärger"));
    // Three names that differ only in case: an exact spelling wins, and any other spelling takes
    // the first in listing order, so "C:\dUP" becomes "C:\DUP".
    makeDirectory("c/Dup");
    makeDirectory("c/DUP");
    makeDirectory("c/dup");
    // A file and a folder whose names differ only in case: folder look-ups of "C:\Mixed" give
    // MIXED, and file look-ups of "C:\MIXED" give Mixed.
    makeFile("c/Mixed");
    makeDirectory("c/MIXED");

    // Folders for the subdirectory listing: a dot name that must be left out, and a non-ASCII name
    // that must stay in.
    for (const char* name : { "Alpha", "beta", "Gamma", ".hidden", "caf\xc3\xa9" })
        makeDirectory(QStringLiteral("c/List/") + QString::fromUtf8(name));
    makeFile("c/List/file.txt");
    // One link to a real folder, which is listed, and one that dangles, which the expected listing
    // leaves out.
    makeLink("c/List/Link", "../Games");
    makeLink("c/List/Dangling", "../Nowhere");
    // Raw folders whose names QString cannot carry, by the existing comment on makeRaw(); none
    // appear in the listing, and "C:\List\back\slash" is rejected with 76, since there the
    // backslash splits the path into two names.
    for (const char* raw : { "back\\slash", "bad\xff", "cut\xc3", "surrogate\xed\xa0\x80", "overlong\xc0\xaf" })
        makeRaw(QByteArray("c/List/") + raw, true);

    // Files for pattern matching: extensions in both cases, a name with no dot and a dot name that
    // must be left out.
    for (const char* name : { "Q2DM1.BSP", "base1.bsp", "q2dm8.bsp", "notes.txt", "README", ".hidden.bsp" })
        makeFile(QStringLiteral("c/Maps/") + name);
    // A folder whose name matches *.bsp but is left out of file listings, a link to a file that is
    // listed under its own name, and two raw names that are never listed.
    makeDirectory("c/Maps/sub.bsp");
    makeLink("c/Maps/link.bsp", "base1.bsp");
    makeRaw("c/Maps/bad\\name.bsp", false);
    makeRaw("c/Maps/bad\xff.bsp", false);

    // D: gets one subfolder, and the e folder is never made.
    makeDirectory("d/Maps");
}

void DrivesTest::init()
{
    installAt("c/Games");
}

void DrivesTest::cleanupTestCase()
{
    // The host table is installed again so the current drives no longer point into the temporary
    // tree; the raw names go with ::remove() because Qt cannot name them, before m_dir deletes the
    // rest.
    QDir::setCurrent(m_savedWorkingDirectory);
    Drives::install(Drives::hostTable());
    for (const QByteArray& path : m_rawPaths)
        ::remove(path.constData());
}

void DrivesTest::resolvesDirectories_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("canonical");

    // A resolved path has an upper-case drive letter, backslashes, each name spelled as on disk
    // and no closing separator except at the root.
    QTest::newRow("canonical") << "C:\\Games\\Quake2" << "C:\\Games\\Quake2";
    QTest::newRow("any case") << "c:\\GAMES\\quake2" << "C:\\Games\\Quake2";
    QTest::newRow("non-ASCII case") << QString::fromUtf8("c:\\ärGER") << QString::fromUtf8("C:\\Ärger");
    QTest::newRow("forward slashes, closing one") << "C:/Games/Quake2/" << "C:\\Games\\Quake2";
    QTest::newRow("separators in a row") << "C:\\\\Games\\\\\\Quake2" << "C:\\Games\\Quake2";
    // "." is dropped and ".." removes the name before it, so the path ends where it began below
    // Games.
    QTest::newRow("dots") << "C:\\Games\\.\\Quake2\\baseq2\\..\\." << "C:\\Games\\Quake2";
    QTest::newRow("root") << "c:\\" << "C:\\";
    // ".." at the root stays at the root, so "C:\..\..\Games" gives "C:\Games".
    QTest::newRow("dot-dot at the root") << "C:\\.." << "C:\\";
    QTest::newRow("dot-dot above the root and back") << "C:\\..\\..\\Games" << "C:\\Games";
    // A relative path starts at the current directory of the current drive, C:\Games.
    QTest::newRow("from the current directory") << "quake2\\BASEQ2" << "C:\\Games\\Quake2\\baseq2";
    QTest::newRow("up from the current directory") << ".." << "C:\\";
    QTest::newRow("from the current drive's root") << "\\games" << "C:\\Games";
    // A leading '/' counts like a leading backslash: the root of the current drive.
    QTest::newRow("POSIX style") << "/Games/Quake2" << "C:\\Games\\Quake2";
    // A bare drive stands for that drive's current directory: "c:" gives "C:\Games" and "d:" gives
    // "D:\", where D: starts.
    QTest::newRow("bare drive") << "c:" << "C:\\Games";
    QTest::newRow("relative to a drive") << "C:quake2" << "C:\\Games\\Quake2";
    QTest::newRow("other bare drive") << "d:" << "D:\\";
    QTest::newRow("relative to another drive") << "d:maps" << "D:\\Maps";
    // A link keeps its own name in the result and is not replaced by its target's path.
    QTest::newRow("through a link") << "C:\\games\\LINK\\baseq2" << "C:\\Games\\Link\\baseq2";
    // A dot name left out of listings is still reached by its full path.
    QTest::newRow("hidden, by its path") << "C:\\List\\.hidden" << "C:\\List\\.hidden";
    QTest::newRow("exact name first") << "C:\\Dup" << "C:\\Dup";
    QTest::newRow("several matches: first in order") << "C:\\dUP" << "C:\\DUP";
    QTest::newRow("directory over a file of that name") << "C:\\Mixed" << "C:\\MIXED";
}

void DrivesTest::resolvesDirectories()
{
    QFETCH(QString, path);
    QFETCH(QString, canonical);
    QCOMPARE(Drives::current().resolveDirectory(path), canonical);
    // Resolving a result again must give it back unchanged.
    QCOMPARE(Drives::current().resolveDirectory(canonical), canonical);
    searchFindsTheSame([&](toolkit::HostListings& listings) { return Drives::current().resolveDirectory(path, &listings); },
                       canonical);
}

void DrivesTest::rejectsDirectories_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("subject");

    // Path errors carry the path exactly as given, case, quotes and all, and an empty path an
    // empty subject; drive errors carry only the drive, upper-cased with a colon, as with
    // "q:\Games" giving "Q:".
    QTest::newRow("empty") << "" << 76 << "";
    QTest::newRow("quoted") << "\"C:\\Games\"" << 76 << "\"C:\\Games\"";
    QTest::newRow("missing") << "C:\\Games\\Quake3" << 76 << "C:\\Games\\Quake3";
    QTest::newRow("a file") << "c:\\games\\quake2\\quake2.exe" << 76 << "c:\\games\\quake2\\quake2.exe";
    QTest::newRow("below a file") << "C:\\Games\\Quake2\\quake2.exe\\x" << 76 << "C:\\Games\\Quake2\\quake2.exe\\x";
    QTest::newRow("a backslash in a host name") << "C:\\List\\back\\slash" << 76 << "C:\\List\\back\\slash";
    QTest::newRow("no such drive") << "q:\\Games" << 68 << "Q:";
    QTest::newRow("drive not ready") << "E:\\" << 68 << "E:";
    QTest::newRow("bare drive not ready") << "e:" << 68 << "E:";
}

void DrivesTest::rejectsDirectories()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, subject);
    const auto error = errorOf([&] { Drives::current().resolveDirectory(path); });
    QVERIFY(error);
    QCOMPARE(error->number(), number);
    QCOMPARE(error->subject(), subject);
    // The error from the plain call is the expected one, so the search through kept listings must
    // fail with the same number and subject.
    searchFailsTheSame([&](toolkit::HostListings& listings) { Drives::current().resolveDirectory(path, &listings); },
                       *error);
}

void DrivesTest::resolvesFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("canonical");

    // File look-ups fold case like folder look-ups and return the on-disk spelling.
    QTest::newRow("any case") << "c:\\GAMES\\quake2\\QUAKE2.EXE" << "C:\\Games\\Quake2\\quake2.exe";
    QTest::newRow("relative") << "Quake2/quake2.exe" << "C:\\Games\\Quake2\\quake2.exe";
    QTest::newRow("a link") << "C:\\maps\\LINK.bsp" << "C:\\Maps\\link.bsp";
    QTest::newRow("file over a directory of that name") << "C:\\MIXED" << "C:\\Mixed";
}

void DrivesTest::resolvesFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, canonical);
    QCOMPARE(Drives::current().resolveFile(path), canonical);
    searchFindsTheSame([&](toolkit::HostListings& listings) { return Drives::current().resolveFile(path, &listings); },
                       canonical);
}

void DrivesTest::rejectsFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");

    // A missing last name gives 53, also where it names a folder, the root or ends in a separator;
    // a missing folder on the way gives 76, and a drive not ready 68.
    QTest::newRow("empty") << "" << 53;
    QTest::newRow("missing") << "C:\\Games\\Quake2\\quake3.exe" << 53;
    QTest::newRow("a directory") << "C:\\Games\\Quake2" << 53;
    QTest::newRow("the root") << "C:\\" << 53;
    QTest::newRow("closing separator") << "C:\\Games\\Quake2\\quake2.exe\\" << 53;
    QTest::newRow("missing directory") << "C:\\Quake2\\quake2.exe" << 76;
    QTest::newRow("drive not ready") << "E:\\quake2.exe" << 68;
}

void DrivesTest::rejectsFiles()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    const auto error = errorOf([&] { Drives::current().resolveFile(path); });
    QVERIFY(error);
    QCOMPARE(error->number(), number);
    searchFailsTheSame([&](toolkit::HostListings& listings) { Drives::current().resolveFile(path, &listings); }, *error);
}

void DrivesTest::mapsToHostPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("hostRelative");

    // hostPath() succeeds even for E:, whose host folder does not exist.
    QTest::newRow("root") << "C:\\" << "c";
    QTest::newRow("below the root") << "C:\\Games\\Quake2" << "c/Games/Quake2";
    QTest::newRow("other drive") << "D:\\Maps" << "d/Maps";
    QTest::newRow("drive not ready") << "E:\\Maps" << "e/Maps";
}

void DrivesTest::mapsToHostPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, hostRelative);
    QCOMPARE(Drives::current().hostPath(path), host(hostRelative));
}

void DrivesTest::hostTableTakesPosixPaths()
{
    // The host table holds one drive, C:, over the host root, and takes its current folder from
    // the working directory set here: a POSIX path such as the temporary folder becomes "C:" plus
    // that path with backslashes, and "/" becomes "C:\".
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    const Drives drives(Drives::hostTable());
    // Copied into a QString first because replace() changes the string it is called on.
    const QString temp = "C:" + QString(QDir::tempPath()).replace('/', '\\');

    QCOMPARE(drives.driveNames(), QStringList { "C:" });
    QCOMPARE(drives.resolveDirectory(QDir::tempPath()), temp);
    QCOMPARE(drives.resolveDirectory("/"), "C:\\");
    QCOMPARE(drives.currentDirectory('C'), temp);
    QCOMPARE(drives.hostPath("C:\\home\\ann\\quake2"), "/home/ann/quake2");
    QCOMPARE(drives.hostPath("C:\\"), "/");
}

void DrivesTest::namesDrives_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drive"); // empty: error 68

    // driveOf() takes the drive from a letter, a letter with a colon or a whole path and
    // upper-cases it; it succeeds for E: though E: is not ready, and gives 68 for a letter missing
    // from the table, an empty or blank text or a digit.
    QTest::newRow("letter") << "d" << "D:";
    QTest::newRow("drive") << "d:" << "D:";
    QTest::newRow("path") << "D:\\games" << "D:";
    QTest::newRow("not ready") << "e" << "E:";
    QTest::newRow("not in the table") << "q:" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blank") << " " << "";
    QTest::newRow("digit") << "1:" << "";
}

void DrivesTest::namesDrives()
{
    QFETCH(QString, text);
    QFETCH(QString, drive);
    if (drive.isEmpty()) {
        const auto error = errorOf([&] { Drives::current().driveOf(text); });
        QVERIFY(error);
        QCOMPARE(error->number(), 68);
    } else {
        QCOMPARE(Drives::current().driveOf(text), drive);
    }
}

void DrivesTest::listsSubdirectories_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("subdirectories");

    // Case-insensitive order, with ties broken upper case first: "DUP", "Dup", "dup"; the
    // non-ASCII name comes after every ASCII one.
    QTest::newRow("root: sorted without regard to case, then with it")
        << "C:\\"
        << QStringList { "C:\\DUP", "C:\\Dup", "C:\\dup", "C:\\Games", "C:\\List", "C:\\Maps", "C:\\MIXED",
                         QString::fromUtf8("C:\\Ärger") };
    // The folder may be spelled in any case and with slashes; results use on-disk names. The dot
    // name, the file, the dangling link and every raw name are left out, while the link to a
    // folder is kept.
    QTest::newRow("hidden and unholdable names left out, links in")
        << "c:/list/"
        << QStringList { "C:\\List\\Alpha", "C:\\List\\beta", QString::fromUtf8("C:\\List\\café"),
                         "C:\\List\\Gamma", "C:\\List\\Link" };
    QTest::newRow("other drive") << "D:" << QStringList { "D:\\Maps" };
    // A folder with no subfolders gives an empty list, not an error; the path is resolved from
    // C:\Games.
    QTest::newRow("none") << "quake2\\baseq2\\maps" << QStringList {};
}

void DrivesTest::listsSubdirectories()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, subdirectories);
    QCOMPARE(Drives::current().subdirectories(directory), subdirectories);
}

void DrivesTest::listsFiles_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("files");

    // Files come back as bare names, not paths, sorted without regard to case. The pattern matches
    // in any case; the folder named like a file, the dot name and the raw names never match, the
    // link does.
    QTest::newRow("all") << "*" << QStringList { "base1.bsp", "link.bsp", "notes.txt", "Q2DM1.BSP", "q2dm8.bsp", "README" };
    QTest::newRow("extension") << "*.bsp" << QStringList { "base1.bsp", "link.bsp", "Q2DM1.BSP", "q2dm8.bsp" };
    QTest::newRow("extension in another case") << "*.BsP" << QStringList { "base1.bsp", "link.bsp", "Q2DM1.BSP", "q2dm8.bsp" };
    QTest::newRow("one character") << "q2dm?.bsp" << QStringList { "Q2DM1.BSP", "q2dm8.bsp" };
    QTest::newRow("star inside") << "*1*" << QStringList { "base1.bsp", "Q2DM1.BSP" };
    // "*.*" needs a dot, so README drops out; "?" stands for exactly one character, and no name
    // has one; an empty pattern gives an empty list, not an error.
    QTest::newRow("a dot wanted") << "*.*" << QStringList { "base1.bsp", "link.bsp", "notes.txt", "Q2DM1.BSP", "q2dm8.bsp" };
    QTest::newRow("a name") << "readme" << QStringList { "README" };
    QTest::newRow("too short") << "?" << QStringList {};
    QTest::newRow("empty") << "" << QStringList {};
}

void DrivesTest::listsFiles()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, files);
    QCOMPARE(Drives::current().files("C:\\maps", pattern), files);
}

void DrivesTest::listingFailures_data()
{
    QTest::addColumn<bool>("listFiles");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("number");

    QTest::newRow("subdirectories of nothing") << false << "C:\\Nowhere" << 76;
    QTest::newRow("files of nothing") << true << "C:\\Nowhere" << 76;
    QTest::newRow("subdirectories of a file") << false << "C:\\Games\\Quake2\\quake2.exe" << 76;
    QTest::newRow("files on a drive not ready") << true << "E:\\" << 68;
}

void DrivesTest::listingFailures()
{
    QFETCH(bool, listFiles);
    QFETCH(QString, directory);
    QFETCH(int, number);
    const auto error = errorOf([&] {
        if (listFiles)
            Drives::current().files(directory, "*");
        else
            Drives::current().subdirectories(directory);
    });
    QVERIFY(error);
    QCOMPARE(error->number(), number);
}

void DrivesTest::unreadableDirectoryIsDenied()
{
    // Entered but not listed: a name spelled as on disk is found, any other spelling is denied.
    makeFile("c/Locked/Game.exe");
    const PermissionsRestore restore(host("c/Locked"));
    // Write and search but no read for the owner: the folder can be entered but not listed.
    // PermissionsRestore gives the owner its rights back when the slot ends, so the tree can still
    // be deleted.
    QVERIFY(QFile::setPermissions(host("c/Locked"), QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    std::optional<RuntimeError> listing;
    std::optional<RuntimeError> otherCase;
    QString exact;
    {
        const PermissionBitsApply permissionBits;
        SKIP_UNLESS_PERMISSION_BITS_APPLY(permissionBits);
        listing = errorOf([] { Drives::current().subdirectories("C:\\Locked"); });
        // Another spelling needs a listing to find its match and fails with 70, while the exact
        // spelling is found without listing, with or without kept listings; the error expected for
        // "game.exe" carries that path as its subject.
        otherCase = errorOf([] { Drives::current().resolveFile("C:\\Locked\\GAME.EXE"); });
        toolkit::HostListings listings;
        exact = Drives::current().resolveFile("C:\\Locked\\Game.exe", &listings);
        searchFailsTheSame([](toolkit::HostListings& listings) { Drives::current().resolveFile("C:\\Locked\\game.exe", &listings); },
                           toolkit::errors::permissionDenied("C:\\Locked\\game.exe"));
    }
    QVERIFY(listing);
    QCOMPARE(listing->number(), 70);
    QVERIFY(otherCase);
    QCOMPARE(otherCase->number(), 70);
    QCOMPARE(exact, QString("C:\\Locked\\Game.exe"));
}

void DrivesTest::startsAtWorkingDirectory_data()
{
    QTest::addColumn<QString>("workingDirectory");
    QTest::addColumn<QString>("onC");
    QTest::addColumn<QString>("onD");

    // The drive whose host folder holds the working directory starts at the matching folder and
    // every other drive at its root; the current drive is C: in every row, even when the process
    // stands under d. The empty row stands in the temporary folder itself, under neither drive.
    QTest::newRow("under C") << "c/Games/Quake2" << "C:\\Games\\Quake2" << "D:\\";
    QTest::newRow("under D") << "d/Maps" << "C:\\" << "D:\\Maps";
    QTest::newRow("under neither") << "" << "C:\\" << "D:\\";
}

void DrivesTest::startsAtWorkingDirectory()
{
    QFETCH(QString, workingDirectory);
    QFETCH(QString, onC);
    QFETCH(QString, onD);
    installAt(workingDirectory);
    const Drives& drives = Drives::current();
    QCOMPARE(drives.driveNames(), (QStringList { "C:", "D:", "E:" }));
    QCOMPARE(drives.currentDrive(), "C:");
    QCOMPARE(drives.currentDirectory('C'), onC);
    QCOMPARE(drives.currentDirectory('d'), onD);
}

void DrivesTest::changesCurrentDirectory_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("onC");
    QTest::addColumn<QString>("onD");
    QTest::addColumn<QString>("workingDirectory");

    // setCurrentDirectory() changes the current directory of the drive the path names and moves
    // the process to its host folder, but never changes the current drive: after "D:maps", C: is
    // still current at C:\Games while the process stands in d/Maps.
    QTest::newRow("absolute") << "c:\\games\\QUAKE2" << "C:\\Games\\Quake2" << "D:\\" << "c/Games/Quake2";
    QTest::newRow("relative") << "quake2/baseq2" << "C:\\Games\\Quake2\\baseq2" << "D:\\" << "c/Games/Quake2/baseq2";
    QTest::newRow("root") << "\\" << "C:\\" << "D:\\" << "c";
    QTest::newRow("other drive") << "D:maps" << "C:\\Games" << "D:\\Maps" << "d/Maps";
}

void DrivesTest::changesCurrentDirectory()
{
    QFETCH(QString, path);
    QFETCH(QString, onC);
    QFETCH(QString, onD);
    QFETCH(QString, workingDirectory);
    Drives& drives = Drives::current();
    drives.setCurrentDirectory(path);
    QCOMPARE(drives.currentDrive(), "C:");
    QCOMPARE(drives.currentDirectory('C'), onC);
    QCOMPARE(drives.currentDirectory('D'), onD);
    QCOMPARE(QDir::currentPath(), canonicalHost(workingDirectory));
}

void DrivesTest::failedDirectoryChangeChangesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");

    // An empty path fails with 76 like a missing one, and the state must match its snapshot
    // exactly.
    QTest::newRow("missing") << "C:\\Nowhere" << 76;
    QTest::newRow("a file") << "Quake2\\quake2.exe" << 76;
    QTest::newRow("empty") << "" << 76;
    QTest::newRow("drive not ready") << "E:\\" << 68;
    QTest::newRow("no such drive") << "Q:\\" << 68;
}

void DrivesTest::failedDirectoryChangeChangesNothing()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    const QStringList before = state();
    const auto error = errorOf([&] { Drives::current().setCurrentDirectory(path); });
    QVERIFY(error);
    QCOMPARE(error->number(), number);
    QCOMPARE(state(), before);
}

void DrivesTest::changesCurrentDrive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("workingDirectory");

    // Choosing a drive moves the process to that drive's remembered folder; in a path only the
    // drive counts, so "D:\anything" is accepted though no such folder exists.
    QTest::newRow("letter") << "d" << "D:" << "d/Maps";
    QTest::newRow("path") << "D:\\anything" << "D:" << "d/Maps";
    QTest::newRow("back to C") << "c:" << "C:" << "c/Games/Quake2";
}

// Both drives are moved off their start, and the process away from both, so that the change
// shows in the drive and in the working directory alike.
void DrivesTest::changesCurrentDrive()
{
    QFETCH(QString, text);
    QFETCH(QString, drive);
    QFETCH(QString, workingDirectory);
    Drives& drives = Drives::current();
    drives.setCurrentDirectory("D:\\Maps");
    drives.setCurrentDirectory("C:\\Games\\Quake2");
    QVERIFY(QDir::setCurrent(m_dir.path()));

    drives.setCurrentDrive(text);
    QCOMPARE(drives.currentDrive(), drive);
    QCOMPARE(drives.currentDirectory('C'), "C:\\Games\\Quake2");
    QCOMPARE(drives.currentDirectory('D'), "D:\\Maps");
    QCOMPARE(QDir::currentPath(), canonicalHost(workingDirectory));
}

void DrivesTest::failedDriveChangeChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("subject");

    // The subject is the upper-cased letter with a colon, but a digit comes back as given, without
    // a colon, and an empty text as an empty subject.
    QTest::newRow("not ready") << "e:" << "E:";
    QTest::newRow("not in the table") << "q" << "Q:";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("digit") << "1" << "1";
}

void DrivesTest::failedDriveChangeChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, subject);
    const QStringList before = state();
    const auto error = errorOf([&] { Drives::current().setCurrentDrive(text); });
    QVERIFY(error);
    QCOMPARE(error->number(), 68);
    QCOMPARE(error->subject(), subject);
    QCOMPARE(state(), before);
}

void DrivesTest::driveWhoseFolderHasGoneStartsAtItsRoot_data()
{
    QTest::addColumn<bool>("renamed");

    QTest::newRow("removed") << false;
    QTest::newRow("renamed") << true;
}

// A drive's remembered folder may go while another drive is current; choosing the drive again
// then starts it at its root, and that is what it remembers.
void DrivesTest::driveWhoseFolderHasGoneStartsAtItsRoot()
{
    QFETCH(bool, renamed);
    makeDirectory("c/Passing Through");
    Drives& drives = Drives::current();
    drives.setCurrentDirectory("C:\\Passing Through");
    // C: is left while its folder still exists; the folder goes only after D: is current, so
    // switching back must find it gone and fall back to "C:\" without an error.
    drives.setCurrentDrive("D:");
    if (renamed)
        QVERIFY(QDir(host("c")).rename("Passing Through", "Moved On"));
    else
        QVERIFY(QDir(host("c/Passing Through")).removeRecursively());

    const auto error = errorOf([&] { drives.setCurrentDrive("c:"); });
    QVERIFY2(!error, error ? qPrintable(error->report()) : "");
    QCOMPARE(drives.currentDrive(), "C:");
    QCOMPARE(drives.currentDirectory('C'), "C:\\");
    QCOMPARE(QDir::currentPath(), canonicalHost("c"));
    // Only the renamed row leaves a folder behind; in the removed row nothing is there and the
    // call has nothing to do.
    QDir(host("c/Moved On")).removeRecursively();
}

// The process stands in C:\Shut\Inner, and C:\Shut may no longer be searched: the start folder
// and what lies below it are reached all the same, and nothing more.
void DrivesTest::reachesTheStartFolderBelowAFolderItMayNotSearch()
{
    makeDirectory("c/Shut/Inner/Deeper");
    makeDirectory("c/Shut/Beside");
    // Installed before the permissions change, so C: takes C:\Shut\Inner as its start while that
    // path can still be searched.
    installAt("c/Shut/Inner");
    const PermissionsRestore restore(host("c/Shut"));
    // No permission bits at all on C:\Shut, so neither its listing nor a look-up of names inside
    // it can work.
    QVERIFY(QFile::setPermissions(host("c/Shut"), {}));
    const PermissionBitsApply permissionBits;
    SKIP_UNLESS_PERMISSION_BITS_APPLY(permissionBits);

    try {
        Drives& drives = Drives::current();
        QCOMPARE(drives.resolveDirectory("C:"), "C:\\Shut\\Inner");
        QCOMPARE(drives.subdirectories("C:\\Shut\\Inner"), QStringList { "C:\\Shut\\Inner\\Deeper" });
        drives.setCurrentDirectory("deeper");
        QCOMPARE(drives.currentDirectory('C'), "C:\\Shut\\Inner\\Deeper");

        // Both spellings fail with 70: the second is cut down by its ".." to C:\Shut\Beside before
        // any look-up, so passing through the start folder opens nothing more.
        for (const char* closed : { "C:\\Shut\\Beside", "C:\\Shut\\Inner\\..\\Beside" }) {
            const auto error = errorOf([&] { drives.resolveDirectory(closed); });
            QVERIFY(error);
            QCOMPARE(error->number(), 70);
        }
        const auto listing = errorOf([&] { drives.subdirectories("C:\\Shut"); });
        QVERIFY(listing);
        QCOMPARE(listing->number(), 70);
    } catch (const RuntimeError& error) {
        QFAIL(qPrintable(error.report()));
    }
}

// The process stands in a folder whose host path is longer than the host takes: it is found and
// listed, entered again, and so are the folders below and above it that lie beyond the limit.
void DrivesTest::reachesTheStartFolderBeyondThePathLimit()
{
    // The folders must exist and C: be installed after them, so that C: takes its start from where
    // the process stands.
    const FoldersBeyondThePathLimit folders(host("c"));
    Drives::install({ { QChar('C'), host("c") } });
    const QString start = "C:\\" + FoldersBeyondThePathLimit::names().join('\\');
    // The folder just above the start: everything before the last backslash.
    const QString above = start.left(start.lastIndexOf('\\'));

    try {
        Drives& drives = Drives::current();
        QCOMPARE(drives.resolveDirectory("C:"), start);
        QCOMPARE(drives.subdirectories(start), QStringList { start + "\\Inside" });
        QCOMPARE(drives.subdirectories(above), QStringList { start });
        QCOMPARE(drives.resolveDirectory(start + "\\INSIDE"), start + "\\Inside");
        // Inside is a folder, so a file look-up of it fails with 53.
        const auto file = errorOf([&] { drives.resolveFile(start + "\\Inside"); });
        QVERIFY(file);
        QCOMPARE(file->number(), 53);

        // Entering the folder below the start and then choosing C: again must land back in it,
        // beyond the limit.
        drives.setCurrentDirectory(start + "\\Inside");
        drives.setCurrentDrive("C:");
        QCOMPARE(drives.currentDirectory('C'), start + "\\Inside");
        // Qt cannot tell a working directory this long; the host can.
        const std::unique_ptr<char, decltype(&std::free)> working(::getcwd(nullptr, 0), &std::free);
        QVERIFY(working);
        QVERIFY(QByteArray(working.get()).endsWith("/Inside"));
    } catch (const RuntimeError& error) {
        QFAIL(qPrintable(error.report()));
    }
}

// A QCoreApplication is enough, since these tests open no windows.
QTEST_GUILESS_MAIN(DrivesTest)
#include "test_drives.moc"
