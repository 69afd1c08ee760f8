#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QTimer>

#include <utility>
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

    // The boxes answered since it was made or last taken from.
    const std::vector<Seen>& seen() const { return m_seen; }
    // Hands over the boxes seen so far and forgets them, for a test that expects some.
    std::vector<Seen> take() { return std::exchange(m_seen, {}); }

private:
    void answer();

    QTimer m_timer;
    std::vector<Seen> m_seen;
};
