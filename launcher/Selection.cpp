// Choosing a modification and a map.
#include "launcher/Form1.h"

#include "toolkit/runtime/ErrorModes.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/TextBox.h"

#include <algorithm>

using namespace toolkit;

namespace {

// "+map ", the file name without its last four characters (the extension), and one blank. A
// name shorter than that keeps nothing rather than a wrong slice.
QString mapFragment(const QString& fileName)
{
    const qsizetype count = fileName.length() - 4;
    return QStringLiteral("+map ") + fileName.left(std::max<qsizetype>(count, 0)) + QStringLiteral(" ");
}

} // namespace

QString Form1::modificationMapsPath()
{
    return Dir1->Path() + QStringLiteral("\\") + List1->List(List1->ListIndex()) + QStringLiteral("\\maps");
}

void Form1::List1_Click()
{
    const QString name = List1->List(List1->ListIndex());
    Text3->setText(QStringLiteral("+set game \"") + name + QStringLiteral("\" "));
    if (List1->ListIndex() < 0)
        Text3->setText(QString());

    const ResumeNext onError;
    onError([&] { File2->setPath(modificationMapsPath()); });
}

void Form1::File1_Click()
{
    Text4->setText(mapFragment(File1->List(File1->ListIndex())));
}

void Form1::File2_Click()
{
    Text4->setText(mapFragment(File2->List(File2->ListIndex())));
}
