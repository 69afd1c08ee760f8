// Times a game start that finds no game: a game directory of many entries without quake2.exe,
// and many words of additional parameters, each blank of which the search for the program may
// try as the end of its path. In the real main window under the offscreen platform it times the
// logo's handler up to the "Where is it?" box, and the search alone, beside the bare listing of
// the game directory. Run by hand, in a Release build:
//
//     bench_game_start [entries...] [-w words,...]     (default: 1000 10000 50000 -w 10,100,400,1000)
#include "BareListing.h"
#include "InstallationTree.h"
#include "Median.h"

#include "launcher/Form1.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/TextBox.h"
#include "toolkit/filesystem/Drives.h"
#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

// Answers the "Where is it?" box as soon as it shows, and notes when that was.
class BoxAnswer : public QObject {
public:
    explicit BoxAnswer(const QElapsedTimer& clock)
        : m_clock(clock)
    {
        qApp->installEventFilter(this);
    }

    double shownAtMs = -1;
    QString text;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            shownAtMs = msSince(m_clock);
            text = box->text();
            QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

    const QElapsedTimer& m_clock;
};

QString parameterWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("+word%1").arg(i));
    return words.join(QLatin1Char(' '));
}

struct Figures {
    int entries;
    int words;
    double bareListing; // the game directory, read and sorted
    double search;      // parseCommandLine of the composed line, which fails
    double click;       // Image1_Click up to the "Where is it?" box
};

bool measure(Form1& form, const QByteArray& gameHostPath, int entries, int words, Figures& figures)
{
    form.Text1->setText(parameterWords(words));
    const QString commandLine = form.Dir1->Path() + QStringLiteral("\\quake2.exe ") + form.GenerateFlags();

    figures = { entries, words, 0, 0, 0 };
    figures.bareListing = medianOfRuns([&] {
        QElapsedTimer clock;
        clock.start();
        bareListing(gameHostPath);
        return msSince(clock);
    });
    bool searchFailed = true;
    figures.search = medianOfRuns([&] {
        QElapsedTimer clock;
        clock.start();
        try {
            toolkit::parseCommandLine(commandLine);
            searchFailed = false;
        } catch (const toolkit::RuntimeError&) {
            // The game is not there: this is the case being timed.
        }
        return msSince(clock);
    });
    bool boxShown = true;
    figures.click = medianOfRuns([&] {
        QElapsedTimer clock;
        const BoxAnswer answer(clock);
        clock.start();
        form.Image1_Click();
        boxShown = boxShown && answer.text == QStringLiteral("quake2.exe not found");
        return answer.shownAtMs;
    });
    if (!searchFailed || !boxShown) {
        std::fprintf(stderr, "the start did not fail with \"quake2.exe not found\"\n");
        return false;
    }
    return true;
}

// "10,100,400" as numbers.
std::vector<int> numbers(const QString& list)
{
    std::vector<int> values;
    for (const QString& value : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values.push_back(value.toInt());
    return values;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    toolkit::setCommandArguments({});
    toolkit::setProgramEnd([](int) {}); // the quit box stays unchecked; nothing may end the bench
    const QString startDirectory = QDir::currentPath();

    std::vector<int> counts;
    std::vector<int> wordCounts { 10, 100, 400, 1000 };
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("-w") && i + 1 < arguments.size())
            wordCounts = numbers(arguments[++i]);
        else
            counts.push_back(arguments[i].toInt());
    }
    if (counts.empty())
        counts = { 1000, 10000, 50000 };

    std::printf("| entries | words | bare listing ms | search alone ms | click to \"Where is it?\" ms |\n");
    std::printf("|---:|---:|---:|---:|---:|\n");
    for (const int entries : counts) {
        const InstallationTree tree(entries);
        if (!tree.isValid()) {
            std::fprintf(stderr, "cannot build a tree of %d entries\n", entries);
            return 1;
        }
        // Writing the new tree out must not fall into the timed runs.
        ::sync();
        QDir::setCurrent(tree.root());
        toolkit::Drives::install({ { QLatin1Char('C'), tree.root() } });
        {
            Form1 form;
            form.initialize();
            form.show();
            form.Dir1->setPath(QStringLiteral("C:\\quake2"));
            for (const int words : wordCounts) {
                Figures f {};
                if (!measure(form, QFile::encodeName(tree.gameHostPath()), entries, words, f))
                    return 1;
                std::printf("| %d | %d | %.2f | %.2f | %.2f |\n", f.entries, f.words, f.bareListing, f.search,
                            f.click);
                std::fflush(stdout);
            }
        }
        QDir::setCurrent(startDirectory);
        toolkit::Drives::install(toolkit::Drives::hostTable());
    }
    return 0;
}
