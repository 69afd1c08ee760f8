#include "support/GameFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

GameFixture::GameFixture()
    : m_savedWorkingDirectory(QDir::currentPath())
{
    if (!m_dir.isValid())
        return;
    makeFile("quake2/baseq2/maps/base1.bsp");
    makeFile("quake2/baseq2/maps/q2dm1.bsp");
    makeFile("quake2/baseq2/maps/Q2DM8.BSP");
    makeFile("quake2/baseq2/maps/notes.txt");
    makeFile("quake2/ctf/maps/q2ctf1.bsp");
    makeFile("quake2/ctf/maps/q2ctf2.bsp");
    makeFile("quake2/my mod/maps/big arena.v2.bsp");
    makeDirectory("quake2/nomaps");

    // The fake game: one line for its working directory, then one line per argument. Each start
    // writes a record of its own and then moves it into place, after adding a line to the log of
    // starts, so that a record in place means that start is fully written.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "out='%1'\n"
                                          "pwd > \"$out.$$\"\n"
                                          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.$$\"; done\n"
                                          "echo started >> '%2'\n"
                                          "mv \"$out.$$\" \"$out\"\n")
                               .arg(recordFile(), startLog());
    makeFile("quake2/quake2.exe", script.toUtf8());
    QFile::setPermissions(gameHostPath() + "/quake2.exe",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    m_valid = true;
}

GameFixture::~GameFixture()
{
    QDir::setCurrent(m_savedWorkingDirectory);
    toolkit::Drives::install(toolkit::Drives::hostTable());
}

QString GameFixture::root() const { return m_dir.path(); }
QString GameFixture::gameHostPath() const { return root() + "/quake2"; }
QString GameFixture::recordFile() const { return root() + "/started.txt"; }
QString GameFixture::startLog() const { return root() + "/starts.log"; }

void GameFixture::makeDirectory(const QString& relative) const
{
    QDir(root()).mkpath(relative);
}

void GameFixture::makeFile(const QString& relative, const QByteArray& content) const
{
    const QString path = root() + '/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

bool GameFixture::copyGameTo(const QString& directory) const
{
    QFile game(gameHostPath() + "/quake2.exe");
    QFile copy(directory + "/quake2.exe");
    if (!game.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) || copy.write(game.readAll()) < 0)
        return false;
    copy.close();
    return copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

void GameFixture::installDrives(const std::vector<toolkit::DriveMapping>& extra) const
{
    QDir::setCurrent(root());
    std::vector<toolkit::DriveMapping> table { { QChar('C'), root() } };
    table.insert(table.end(), extra.begin(), extra.end());
    toolkit::Drives::install(table);
}

QStringList GameFixture::waitForRecord() const
{
    QFile record(recordFile());
    // The game writes on its own; the test's event loop goes on meanwhile, as the program's does.
    (void)QTest::qWaitFor([&] { return record.exists(); }, 10000);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(record.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int GameFixture::starts() const
{
    QFile log(startLog());
    return log.open(QIODevice::ReadOnly) ? static_cast<int>(log.readAll().count('\n')) : 0;
}

bool GameFixture::waitUntilNoGameRuns() const
{
    return QTest::qWaitFor([this] { return !gameRuns(); }, 10000);
}

// A started game is its shell running a quake2.exe of the fixture (the game's, or a copy of it on
// another drive); the program's start returns only once it has been executed, so from then on it
// shows among the processes until it has written everything and ended. A game started from its
// own directory is named from there ("./quake2.exe"), so a relative name is the game's own
// working directory's.
bool GameFixture::gameRuns() const
{
    const QString root = QDir(m_dir.path()).canonicalPath() + QLatin1Char('/');
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        for (const QByteArray& argument : arguments) {
            if (!argument.endsWith("quake2.exe"))
                continue;
            QString program = QString::fromLocal8Bit(argument);
            if (!program.startsWith(QLatin1Char('/')))
                program.prepend(QStringLiteral("/proc/%1/cwd/").arg(process));
            if (QFileInfo(program).canonicalFilePath().startsWith(root))
                return true;
        }
    }
    return false;
}
