#include "support/GameFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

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

    // The fake game: one line for its working directory, then one line per argument.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "out='%1'\n"
                                          "pwd > \"$out.tmp\"\n"
                                          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                                          "mv \"$out.tmp\" \"$out\"\n")
                               .arg(recordFile());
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
    const QDeadlineTimer deadline(10000);
    while (!record.exists() && !deadline.hasExpired())
        QThread::msleep(20);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(record.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
