// Builds the main window from its layout tables.
#include "launcher/Form1.h"
#include "launcher/Form1Layout.h"

#include "toolkit/window/Twips.h"
#include "toolkit/window/UserAction.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/DriveListBox.h"
#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/Frame.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/OptionButton.h"
#include "toolkit/controls/TextBox.h"

#include <QHash>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <map>

using namespace toolkit;
using namespace form1_layout;

namespace {

// One factory per kind of control, each taking what its row says of it.
template<class T>
T* createControl(QWidget* parent, const ControlRow& row);

// The specialisations below cover each kind that ControlSlot can hold; createWindow picks one by
// the type of the member a row's slot points to, so each kind in the variant needs one here.
template<>
DirListBox* createControl(QWidget* parent, const ControlRow&) { return new DirListBox(parent); }

template<>
DriveListBox* createControl(QWidget* parent, const ControlRow&) { return new DriveListBox(parent); }

template<>
Frame* createControl(QWidget* parent, const ControlRow& row) { return new Frame(parent, QString::fromLatin1(row.text)); }

template<>
ListBox* createControl(QWidget* parent, const ControlRow&) { return new ListBox(parent); }

template<>
TextBox* createControl(QWidget* parent, const ControlRow& row)
{
    // The row's text is the box's start text, and the Locked bit alone decides whether it takes
    // typing.
    auto* box = new TextBox(parent);
    box->setText(QString::fromLatin1(row.text));
    box->setLocked(row.settings & Locked);
    return box;
}

template<>
Label* createControl(QWidget* parent, const ControlRow& row)
{
    auto* label = new Label(parent, QString::fromLatin1(row.text));
    // Only rows with the DarkRedText bit change the colour; the rest keep the label's default.
    if (row.settings & DarkRedText)
        label->setTextColour(QColor(192, 0, 0));
    return label;
}

template<>
FileListBox* createControl(QWidget* parent, const ControlRow& row)
{
    return new FileListBox(parent, QString::fromLatin1(row.text));
}

template<>
CheckBox* createControl(QWidget* parent, const ControlRow& row)
{
    auto* box = new CheckBox(parent, QString::fromLatin1(row.text));
    box->setValue(row.value);
    return box;
}

template<>
Image* createControl(QWidget* parent, const ControlRow& row)
{
    auto* image = new Image(parent);
    if (row.settings & StretchedLogo) {
        // Placed before the picture is set, so that it is read once, at the size it is shown.
        image->widget()->setGeometry(rectFromTwips(row.left, row.top, row.width, row.height));
        image->setStretchedPicture(QStringLiteral(":/logo.bmp"));
        image->setCrossHairPointer();
    }
    return image;
}

// The row's twips are converted here, so every caller passes layout units, never pixels.
void place(Control* control, const QString& name, int left, int top, int width, int height)
{
    control->widget()->setObjectName(name);
    control->widget()->setGeometry(rectFromTwips(left, top, width, height));
}

// Labels and frames have tab indexes too, but never take the focus.
void chainTabOrder(const std::multimap<int, QWidget*>& byTabIndex)
{
    // The multimap hands widgets over in ascending tab index, and equal indexes in the order they
    // were added. Widgets that cannot take tab focus are skipped without breaking the chain: with
    // a label at 0 and a text box at 1, the text box becomes the first link.
    QWidget* previous = nullptr;
    for (const auto& [tabIndex, widget] : byTabIndex) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

std::unique_ptr<QWidget> Form1::createWindow()
{
    // CustomizeWindowHint switches off Qt's default decorations, so only the title, system menu
    // and close button show; there are no minimise or maximise buttons.
    auto window = std::make_unique<QMainWindow>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                             | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("Form1"));
    window->setWindowTitle(QStringLiteral("Tovrin"));
    window->setWindowIcon(QIcon(QStringLiteral(":/icon.bmp")));

    auto* client = new QWidget(window.get());
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(pixelsFromTwips(clientWidth), pixelsFromTwips(clientHeight));
    window->setCentralWidget(client);

    // The empty name maps to the client area, and a row's "" becomes an empty QString that matches
    // it. A frame's row must come before the rows it contains, or the lookup for them gives
    // nullptr.
    QHash<QString, QWidget*> containers { { QString(), client } };
    std::multimap<int, QWidget*> byTabIndex;

    for (const ControlRow& row : controls()) {
        QWidget* parent = containers.value(QString::fromLatin1(row.container));
        QWidget* created = nullptr;
        std::visit(
            [&](auto slot) {
                using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*slot)>>;
                T* control = createControl<T>(parent, row);
                place(control, QString::fromLatin1(row.name), row.left, row.top, row.width, row.height);
                this->*slot = control;
                created = control->widget();
                // Frames are registered under their row name so that later rows, the flag boxes
                // and the option buttons can be put inside them.
                if constexpr (std::is_same_v<T, Frame>)
                    containers.insert(QString::fromLatin1(row.name), control->widget());
            },
            row.slot);
        // Rows marked noTabIndex are left out of the tab chain entirely.
        if (row.tabIndex != noTabIndex)
            byTabIndex.emplace(row.tabIndex, created);
    }

    // This relies on the controls table having built Frame2.
    QWidget* flagFrame = containers.value(QString::fromLatin1(flagBoxContainer));
    for (int index = 0; index < static_cast<int>(flagBoxes().size()); ++index) {
        const FlagBoxRow& row = flagBoxes()[index];
        auto* box = new CheckBox(flagFrame, QString::fromLatin1(row.caption));
        box->setValue(row.startValue);
        // Each box's top is 240 + 360 × its row, so row 3 sits at 1320 twips inside the frame.
        place(box, QStringLiteral("Check1_%1").arg(index), flagBoxLeft, flagBoxFirstTop + flagBoxRowStep * row.row, flagBoxWidth,
              flagBoxHeight);
        Check1[index] = box;
        // The flag boxes fill tab indexes 7 upward, so a box at index 2 gets tab index 9.
        byTabIndex.emplace(flagBoxFirstTabIndex + index, box->widget());
    }

    QWidget* styleFrame = containers.value(QString::fromLatin1(optionContainer));
    for (int index = 0; index < static_cast<int>(optionButtons().size()); ++index) {
        const OptionRow& row = optionButtons()[index];
        auto* button = new OptionButton(styleFrame, QString::fromLatin1(row.caption));
        button->setValue(row.on);
        place(button, QStringLiteral("Option1_%1").arg(index), row.left, row.top, row.width, row.height);
        Option1[index] = button;
        byTabIndex.emplace(row.tabIndex, button->widget());
    }

    // The chain is built only once every control, flag box and option button is in byTabIndex.
    chainTabOrder(byTabIndex);
    buildMenus(window.get());

    // This fixes the window to the size of its contents, the fixed client area plus the menu bar,
    // so it cannot be resized.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    Dir1->widget()->setFocus();
    // This runs last because the handlers use members that are assigned only above.
    wireEvents();
    return window;
}

void Form1::buildMenus(QMainWindow* window)
{
    // Top-level menus are remembered by name, so every entry's parent must come earlier in the
    // table.
    QHash<QString, QMenu*> menusByName;
    for (const MenuRow& row : menus()) {
        if (!row.parent) {
            QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(row.caption));
            menu->setObjectName(QString::fromLatin1(row.name));
            menusByName.insert(QString::fromLatin1(row.name), menu);
            continue;
        }
        QAction* entry = menusByName.value(QString::fromLatin1(row.parent))->addAction(QString::fromLatin1(row.caption));
        entry->setObjectName(QString::fromLatin1(row.name));
        QObject::connect(entry, &QAction::triggered, this,
                         [this, handler = row.handler] { runUserAction([this, handler] { (this->*handler)(); }); });
    }
}

void Form1::wireEvents()
{
    Drive1->onChange = [this] { Drive1_Change(); };
    Dir1->onChange = [this] { Dir1_Change(); };
    List1->onClick = [this] { List1_Click(); };
    File1->onClick = [this] { File1_Click(); };
    File2->onClick = [this] { File2_Click(); };
    // The index is captured by value, so each box passes its own position to Check1_Click.
    for (int index = 0; index < static_cast<int>(Check1.size()); ++index)
        Check1[index]->onClick = [this, index] { Check1_Click(index); };
    Text6->onChange = [this] { Text6_Change(); };
    Image1->onClick = [this] { Image1_Click(); };
}
