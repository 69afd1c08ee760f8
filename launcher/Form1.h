#pragma once

#include "toolkit/window/Form.h"

#include <QString>

#include <array>
#include <memory>

class Form2;
class QMainWindow;

namespace toolkit {
class CheckBox;
class DirListBox;
class DriveListBox;
class FileListBox;
class Frame;
class Image;
class Label;
class ListBox;
class OptionButton;
class TextBox;
} // namespace toolkit

// The main window. Every piece of the program's state lives in its controls, and every behaviour
// in one of its handlers; the layout is data (Form1Layout.cpp).
class Form1 : public toolkit::Form {
public:
    Form1();
    ~Form1() override;

    // The argument string for the game, composed from the controls.
    QString GenerateFlags();

    // The part of a path after its last backslash; the path itself when it holds none.
    static QString LastPathPart(const QString& s);

    // The controls, built when the window loads.
    toolkit::DirListBox* Dir1 = nullptr;
    toolkit::DriveListBox* Drive1 = nullptr;
    toolkit::Frame* Frame1 = nullptr;
    toolkit::Frame* Frame2 = nullptr;
    toolkit::Frame* Frame3 = nullptr;
    std::array<toolkit::OptionButton*, 3> Option1 {};
    std::array<toolkit::CheckBox*, 16> Check1 {};
    toolkit::CheckBox* Check2 = nullptr;
    toolkit::CheckBox* Check3 = nullptr;
    toolkit::CheckBox* Check4 = nullptr;
    toolkit::TextBox* Text1 = nullptr;
    toolkit::TextBox* Text2 = nullptr;
    toolkit::TextBox* Text3 = nullptr;
    toolkit::TextBox* Text4 = nullptr;
    toolkit::TextBox* Text5 = nullptr;
    toolkit::TextBox* Text6 = nullptr;
    toolkit::ListBox* List1 = nullptr;
    toolkit::FileListBox* File1 = nullptr;
    toolkit::FileListBox* File2 = nullptr;
    toolkit::Label* Label1 = nullptr;
    toolkit::Label* Label2 = nullptr;
    toolkit::Label* Label3 = nullptr;
    toolkit::Label* Label4 = nullptr;
    toolkit::Label* Label5 = nullptr;
    toolkit::Label* Label6 = nullptr;
    toolkit::Label* Label7 = nullptr;
    toolkit::Image* Image1 = nullptr;

    // The credits window: empty until "&Author(s)" is first chosen, then kept until the end.
    std::unique_ptr<::Form2> Form2;

    // Menu handlers.
    void mnu_q2_run_Click();
    void mnu_tovrin_author_Click();
    void mnu_tovrin_quit_Click();

    // Event handlers.
    void Drive1_Change();
    void Dir1_Change();
    void List1_Click();
    void File1_Click();
    void File2_Click();
    void Check1_Click(int Index);
    void Text6_Change();
    void Image1_Click();

protected:
    std::unique_ptr<QWidget> createWindow() override;
    // Applies the program's command-line argument text as the game directory.
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    // The game directory, "\", the selected modification (none: the empty text) and "\maps", as
    // composed: at a drive's root, or with nothing selected, backslashes stand in a row.
    QString modificationMapsPath();

    void buildMenus(QMainWindow* window);
    void wireEvents();
};
