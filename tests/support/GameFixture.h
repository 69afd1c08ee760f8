#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

#include "toolkit/filesystem/Drives.h"

// A small Quake 2 installation in a temporary directory:
//
//   <root>/quake2/quake2.exe          a script that records its arguments and working directory,
//                                     and counts its starts
//   <root>/quake2/baseq2/maps/        base1.bsp, q2dm1.bsp, Q2DM8.BSP, notes.txt
//   <root>/quake2/ctf/maps/           q2ctf1.bsp, q2ctf2.bsp
//   <root>/quake2/my mod/maps/        big arena.v2.bsp
//   <root>/quake2/nomaps/             (no maps directory)
//
// The drive table it installs has C: over <root> and restores the host table when it goes, as
// well as the working directory.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();

    bool isValid() const { return m_valid; }

    // Host paths.
    QString root() const;          // the drive root of C:
    QString gameHostPath() const;  // <root>/quake2
    QString recordFile() const;    // where the fake quake2.exe writes what it was given
    QString startLog() const;      // one line for each start of the fake quake2.exe

    // The game directory as the program sees it: "C:\quake2".
    static QString gameDirectory() { return QStringLiteral("C:\\quake2"); }

    // Creates a directory (and its parents) or a file below the root; paths use "/".
    void makeDirectory(const QString& relative) const;
    void makeFile(const QString& relative, const QByteArray& content = {}) const;

    // Puts a copy of the fake game into an existing host directory, runnable by every user. The
    // directory may be named from the working directory, as one beyond the host's path limit must be.
    bool copyGameTo(const QString& directory) const;

    // Installs a drive table: C: over the root plus the given extra drives; the working
    // directory becomes the root.
    void installDrives(const std::vector<toolkit::DriveMapping>& extra = {}) const;

    // Waits (up to a few seconds) for the fake game to record a start, and returns its lines:
    // first the working directory, then one argument a line.
    QStringList waitForRecord() const;
    // How many times the fake game has started (so far as it got to write).
    int starts() const;
    // Waits (up to a few seconds) until no fake game runs; false when one still does. A game
    // started before the call has written all it writes once this returns true.
    bool waitUntilNoGameRuns() const;

private:
    bool gameRuns() const;

    QTemporaryDir m_dir;
    QString m_savedWorkingDirectory;
    bool m_valid = false;
};
