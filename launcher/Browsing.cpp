// Following the user through drives and directories to the game's installation.
#include "launcher/Form1.h"

#include "toolkit/runtime/ErrorModes.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/DriveListBox.h"
#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"

using namespace toolkit;

namespace {

// The recursion runs on views: a refill calls this once per subdirectory, and copying the rest of
// the path at each backslash was most of its cost.
QStringView lastPathPart(QStringView s)
{
    const qsizetype p = s.indexOf(QLatin1Char('\\')) + 1;
    if (p == 0)
        return s;
    return lastPathPart(s.right(s.length() - p));
}

} // namespace

QString Form1::LastPathPart(const QString& s)
{
    const QStringView part = lastPathPart(s);
    // A path without a backslash comes back as it is, sharing its text.
    return part.size() == s.size() ? s : part.toString();
}

void Form1::Drive1_Change()
{
    Dir1->setPath(Drive1->Drive());
}

void Form1::Dir1_Change()
{
    List1->Clear();
    const int last = Dir1->ListCount() - 1;
    for (int i = 0; i <= last; ++i)
        List1->AddItem(LastPathPart(Dir1->List(i)));

    const ResumeNext onError;
    onError([&] { File1->setPath(Dir1->Path() + QStringLiteral("\\baseq2\\maps")); });
    onError([&] { File2->setPath(modificationMapsPath()); });
}
