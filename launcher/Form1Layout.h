#pragma once

#include "launcher/Form1.h"

#include <span>
#include <variant>

// The main window as data: its controls, the sixteen flag boxes, the three game-style buttons and
// the menus. Geometry is in twips, measured inside the container.
namespace form1_layout {

template<class Control>
using Slot = Control* Form1::*;

// Where a built control goes; its kind follows from the member's type.
using ControlSlot = std::variant<Slot<toolkit::DirListBox>, Slot<toolkit::DriveListBox>, Slot<toolkit::Frame>,
                                 Slot<toolkit::TextBox>, Slot<toolkit::ListBox>, Slot<toolkit::Label>,
                                 Slot<toolkit::FileListBox>, Slot<toolkit::CheckBox>, Slot<toolkit::Image>>;

enum Setting : unsigned {
    Plain = 0,
    Locked = 1,        // a text box that takes no typing
    DarkRedText = 2,   // red 192, green 0, blue 0
    StretchedLogo = 4, // the logo stretched to the control, a cross-hair pointer over it
};

constexpr int noTabIndex = -1;

struct ControlRow {
    const char* name;
    ControlSlot slot;
    const char* container; // a frame's name, or "" for the window's client area
    int left, top, width, height;
    int tabIndex;
    const char* text; // caption, start text or file pattern
    int value;        // start value of a check box
    unsigned settings;
};

struct FlagBoxRow {
    const char* caption;
    int row; // rows are 360 twips apart, from the top of the frame
    int startValue;
};

struct OptionRow {
    const char* caption;
    int left, top, width, height;
    int tabIndex;
    bool on;
};

struct MenuRow {
    const char* name;
    const char* caption;
    const char* parent;         // nullptr for a top-level menu
    void (Form1::*handler)();   // nullptr for a top-level menu
};

constexpr int clientWidth = 10125;
constexpr int clientHeight = 6510;

// Every flag box shares these; box i sits in its row and has tab index i + 7.
constexpr const char* flagBoxContainer = "Frame2";
constexpr int flagBoxLeft = 120, flagBoxWidth = 2775, flagBoxHeight = 255;
constexpr int flagBoxFirstTop = 240, flagBoxRowStep = 360, flagBoxFirstTabIndex = 7;
constexpr const char* optionContainer = "Frame1";

std::span<const ControlRow> controls();
std::span<const FlagBoxRow> flagBoxes();   // by index, 0 to 15
std::span<const OptionRow> optionButtons(); // by index, 0 to 2
std::span<const MenuRow> menus();

} // namespace form1_layout
