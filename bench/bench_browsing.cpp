// Times a change of directory (Dir1_Change alone, and with the listing that raises it) and the
// choice of a modification (List1_Click) in the real main window, next to the bare host listing of
// the same directories. Run by hand, in a Release build:
//
//     bench_browsing [entries...]        (default: 1000 10000 50000)
#include "BareListing.h"
#include "InstallationTree.h"
#include "Median.h"

#include "launcher/Form1.h"
#include "toolkit/filesystem/Drives.h"
#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

// The median time of `timed`, in milliseconds; `prepare` runs untimed before each run.
double medianMs(const std::function<void()>& prepare, const std::function<void()>& timed)
{
    return medianOfRuns([&] {
        prepare();
        QElapsedTimer clock;
        clock.start();
        timed();
        return msSince(clock);
    });
}

// Lets the window do what it deferred: layout of the views and painting.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

struct Figures {
    int entries;
    double bareChange;   // game directory + baseq2/maps
    double layerChange;  // the same through the platform layer, with the lookup that Dir1_Change fails
    double handler;      // Dir1_Change alone, with the directory list already there
    double change;       // Dir1.Path = game directory: its listing, then Dir1_Change
    double changeSettled;
    double bareClick;    // one modification's maps
    double click;        // choosing that modification, which raises List1_Click
};

bool measure(int entries, Figures& figures)
{
    const InstallationTree tree(entries);
    if (!tree.isValid()) {
        std::fprintf(stderr, "cannot build a tree of %d entries\n", entries);
        return false;
    }
    // Writing the new tree out must not fall into the timed runs.
    ::sync();
    QDir::setCurrent(tree.root());
    toolkit::Drives::install({ { QLatin1Char('C'), tree.root() } });

    Form1 form;
    form.initialize();
    form.show();
    settle();

    const QByteArray game = QFile::encodeName(tree.gameHostPath());
    const QByteArray mod = QFile::encodeName(tree.modHostPath());
    figures.entries = entries;
    figures.bareChange = medianMs([] {}, [&] {
        bareListing(game);
        bareListing(game + "/baseq2/maps");
    });
    figures.bareClick = medianMs([] {}, [&] { bareListing(mod + "/maps"); });
    const toolkit::Drives& drives = toolkit::Drives::current();
    figures.layerChange = medianMs([] {}, [&] {
        drives.subdirectories(QStringLiteral("C:\\quake2"));
        drives.files(QStringLiteral("C:\\quake2\\baseq2\\maps"), QStringLiteral("*.bsp"));
        try {
            drives.resolveDirectory(QStringLiteral("C:\\quake2\\\\maps"));
        } catch (const toolkit::RuntimeError&) {
            // The game directory has no maps of its own; finding that out is part of the work.
        }
    });

    const auto leaveGame = [&] {
        form.Dir1->setPath(QStringLiteral("C:\\"));
        settle();
    };
    const auto enterGame = [&] { form.Dir1->setPath(QStringLiteral("C:\\quake2")); };
    figures.change = medianMs(leaveGame, enterGame);
    figures.changeSettled = medianMs(leaveGame, [&] {
        enterGame();
        settle();
    });
    figures.handler = medianMs([] {}, [&] { form.Dir1_Change(); });
    if (form.List1->ListCount() != entries || form.File1->ListCount() != entries) {
        std::fprintf(stderr, "the refill listed %d modifications and %d maps, not %d\n", form.List1->ListCount(),
                     form.File1->ListCount(), entries);
        return false;
    }

    // Through the view's selection, as a click or an arrow key selects: mod00001 is row 1, and
    // mod00002 (without maps) is where each run starts from.
    auto* view = static_cast<QAbstractItemView*>(form.List1->widget());
    figures.click = medianMs([&] { view->setCurrentIndex(view->model()->index(2, 0)); },
                             [&] { view->setCurrentIndex(view->model()->index(1, 0)); });
    if (form.File2->ListCount() != entries) {
        std::fprintf(stderr, "the modification's maps listed %d, not %d\n", form.File2->ListCount(), entries);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    toolkit::setCommandArguments({});
    const QString startDirectory = QDir::currentPath();

    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.empty())
        counts = { 1000, 10000, 50000 };

    std::printf("| entries | bare listing ms | Drives listings ms | Dir1_Change alone ms | ratio | Dir1.Path change ms "
                "| ratio | change, laid out and painted ms | bare listing (maps) ms | List1_Click ms | ratio |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const int entries : counts) {
        Figures f {};
        if (!measure(entries, f))
            return 1;
        std::printf("| %d | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f |\n", f.entries,
                    f.bareChange, f.layerChange, f.handler, f.handler / f.bareChange, f.change,
                    f.change / f.bareChange, f.changeSettled, f.bareClick, f.click, f.click / f.bareClick);
        std::fflush(stdout);
        QDir::setCurrent(startDirectory);
        toolkit::Drives::install(toolkit::Drives::hostTable());
    }
    return 0;
}
