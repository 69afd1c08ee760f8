#pragma once

#include <QString>
#include <QTemporaryDir>

// A game installation of a given size in a temporary directory:
//
//   <root>/quake2/baseq2/maps/   `count` .bsp files
//   <root>/quake2/mod00001/maps/ `count` .bsp files
//   <root>/quake2/mod00002 ...   directories up to `count` subdirectories in all
class InstallationTree {
public:
    explicit InstallationTree(int count);

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }
    QString gameHostPath() const { return root() + QStringLiteral("/quake2"); }
    QString modHostPath() const { return gameHostPath() + QStringLiteral("/mod00001"); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
