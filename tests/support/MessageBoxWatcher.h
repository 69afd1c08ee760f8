#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

// Answers every modal message box that appears while it lives, the way a user would: it reads
// the box's title and text, notes its width and face, and clicks its OK button.
class MessageBoxWatcher : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        bool hasIcon;
        int buttonCount;
        int width;
        QFont font;
    };

    MessageBoxWatcher();

    const std::vector<Seen>& seen() const { return m_seen; }

private:
    void answer();

    QTimer m_timer;
    std::vector<Seen> m_seen;
};
