#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

// A chain of folders "deep/00xxx.../01xxx.../..." below a parent, whose host path is far longer
// than the host takes in one piece, made and entered one folder at a time, with one folder
// "Inside" at its bottom. The process is left standing at the bottom. Removed when it goes by a
// tool that walks it the same way (Qt would name each folder by its whole path).
class FoldersBeyondThePathLimit {
public:
    static constexpr int depth = 25;

    explicit FoldersBeyondThePathLimit(const QString& parent)
        : m_top(parent + QStringLiteral("/deep"))
    {
        QDir::setCurrent(parent);
        QDir().mkdir(QStringLiteral("deep"));
        QDir::setCurrent(QStringLiteral("deep"));
        for (int level = 0; level < depth; ++level) {
            QDir().mkdir(name(level));
            QDir::setCurrent(name(level));
        }
        QDir().mkdir(QStringLiteral("Inside"));
    }
    ~FoldersBeyondThePathLimit() { QProcess::execute(QStringLiteral("rm"), { QStringLiteral("-rf"), QStringLiteral("--"), m_top }); }
    FoldersBeyondThePathLimit(const FoldersBeyondThePathLimit&) = delete;
    FoldersBeyondThePathLimit& operator=(const FoldersBeyondThePathLimit&) = delete;

    // Two hundred characters, the level's number first.
    static QString name(int level) { return QString::number(level).rightJustified(2, QLatin1Char('0')) + QString(198, QLatin1Char('x')); }

    // "deep" and the names of the levels, top down.
    static QStringList names()
    {
        QStringList all { QStringLiteral("deep") };
        for (int level = 0; level < depth; ++level)
            all.append(name(level));
        return all;
    }

private:
    QString m_top;
};
