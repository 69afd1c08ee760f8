/*
 * Lays out the main window as four constant tables, of controls, sixteen deathmatch-flag boxes,
 * three game-style option buttons and menus, each handed out as a read-only span. A control row
 * ties a name to the Form1 member it fills and names its container by text, empty for the window
 * itself, then gives position, size, tab index, text, value and a settings kind. For the two file
 * lists the text column holds the pattern "*.bsp"; Text6 starts at "16", inside the 1 to 64 that
 * Text6_Change keeps. Tab indices 7 to 22 go unused here, and Image1 takes noTabIndex.
 */
#include "launcher/Form1Layout.h"

#include <array>

namespace form1_layout {

namespace {

// clang-format off
const std::array<ControlRow, 25> controlTable { {
    // name      slot               container  left   top  width height tab  text / caption                                  value settings
    { "Dir1",   &Form1::Dir1,       "",        3480,  480, 1695, 2340,   0, "",                                              0, Plain },
    { "Drive1", &Form1::Drive1,     "",        3480, 3000, 1695,  315,   1, "",                                              0, Plain },
    { "Frame1", &Form1::Frame1,     "",           0, 2280, 3375,  855,   2, "Game Style",                                    0, Plain },
    { "Frame2", &Form1::Frame2,     "",        7080,    0, 3015, 6495,   6, "Deathmatchflags",                               0, Plain },
    { "Text2",  &Form1::Text2,      "Frame2",   120, 6120, 2775,  285,  23, "+set dmflags 0",                                0, Locked },
    { "List1",  &Form1::List1,      "",        5280,  480, 1695, 2400,  24, "",                                              0, Plain },
    { "Label2", &Form1::Label2,     "",        5280,  120, 1575,  255,  25, "Installed Modifications",                       0, Plain },
    { "Text3",  &Form1::Text3,      "",        5280, 3000, 1695,  285,  26, "",                                              0, Plain },
    { "File1",  &Form1::File1,      "",        3480, 3600, 1695, 2430,  27, "*.bsp",                                         0, Plain },
    { "Text4",  &Form1::Text4,      "",        3480, 6120, 3495,  285,  28, "",                                              0, Plain },
    { "Label3", &Form1::Label3,     "",        3480, 3360, 1575,  255,  29, "Installed Maps",                                0, Plain },
    { "File2",  &Form1::File2,      "",        5280, 3600, 1695, 2430,  30, "*.bsp",                                         0, Plain },
    { "Label4", &Form1::Label4,     "",        5280, 3360, 1575,  255,  31, "Modmaps",                                       0, Plain },
    { "Frame3", &Form1::Frame3,     "",           0, 3240, 3375, 3255,  32, "Other Q2 Options",                              0, Plain },
    { "Check2", &Form1::Check2,     "Frame3",   120,  240, 3135,  255,  33, "Start Quake as a dedicated server",             0, Plain },
    { "Label5", &Form1::Label5,     "Frame3",   120, 2040, 1695,  255,  34, "Execute command file",                          0, Plain },
    { "Text5",  &Form1::Text5,      "Frame3",   120, 2280, 3135,  285,  35, "",                                              0, Plain },
    { "Check3", &Form1::Check3,     "Frame3",   120,  600, 3135,  255,  36, "Enable Cheats",                                 0, Plain },
    { "Text1",  &Form1::Text1,      "Frame3",   120, 2880, 3135,  285,  37, "",                                              0, Plain },
    { "Label1", &Form1::Label1,     "Frame3",   120, 2640, 2655,  255,  38, "Additional Command Line Parameters",            0, Plain },
    { "Text6",  &Form1::Text6,      "Frame3",   120, 1680, 3135,  285,  39, "16",                                            0, Plain },
    { "Label6", &Form1::Label6,     "Frame3",   120, 1440, 3135,  255,  40, "Maximum number of players in that game",        0, Plain },
    { "Label7", &Form1::Label7,     "",        3480,  120, 1575,  255,  41, "Locate Quake2 first",                           0, DarkRedText },
    { "Check4", &Form1::Check4,     "Frame3",   120,  960, 3135,  255,  42, "Quit TOVRIN after starting Q2",                 0, Plain },
    { "Image1", &Form1::Image1,     "",         480,    0, 2520, 2265, noTabIndex, "",                                       0, StretchedLogo },
} };

// The row column holds each of 0 to 15 exactly once, though the table lists the boxes in another
// order, so a box's place here is not its row: "Don't allow powerup" comes second but has row 2.
// Five boxes start at value 1, those of rows 3, 8, 12, 13 and 14.
const std::array<FlagBoxRow, 16> flagBoxTable { {
    // caption                                   row  start value
    { "Don't allow health",                       0, 0 },
    { "Don't allow powerup",                      2, 0 },
    { "Allow staying weapons",                    6, 0 },
    { "Deactivate falling damage",                7, 0 },
    { "Activate powerups on pickup",              3, 1 },
    { "Keep map on time-/ fraglimit",            15, 0 },
    { "Form teams by skin",                       9, 0 },
    { "Form teams by model",                     10, 0 },
    { "Disable friendly fire",                    8, 1 },
    { "Spawn farthest from action",              11, 0 },
    { "Force respawn after death",               12, 1 },
    { "Don't allow armory",                       1, 0 },
    { "Allow exit of level",                      4, 0 },
    { "Allow infinite ammo / no BFG in level",    5, 0 },
    { "Drop quad damage on death",               13, 1 },
    { "Fixed field of view (FOV)",               14, 1 },
} };

// Deathmatch alone starts on. Single Player sits at left 1920 on the same top, 480, as Capture The
// Flag at left 120, so the two share a line.
const std::array<OptionRow, 3> optionTable { {
    // caption              left  top  width height tab  on
    { "Single Player",      1920, 480, 1215,  255,   3, false },
    { "Deathmatch",          120, 240, 1455,  255,   4, true },
    { "Capture The Flag",    120, 480, 1575,  255,   5, false },
} };

// A top-level menu has no parent and no handler; each item names its parent by that parent's name,
// which stands in an earlier row. The ampersand marks the access letter, so "Tov&rin" opens with
// R. Handlers point to Form1 member functions.
const std::array<MenuRow, 5> menuTable { {
    { "mnu_q2",            "&Quake2",    nullptr,      nullptr },
    { "mnu_q2_run",        "&Run",       "mnu_q2",     &Form1::mnu_q2_run_Click },
    { "mnu_tovrin",        "Tov&rin",    nullptr,      nullptr },
    { "mnu_tovrin_author", "&Author(s)", "mnu_tovrin", &Form1::mnu_tovrin_author_Click },
    { "mnu_tovrin_quit",   "&Quit",      "mnu_tovrin", &Form1::mnu_tovrin_quit_Click },
} };
// clang-format on

} // namespace

// The spans view static arrays, so they stay valid for the whole run; their sizes are 25, 16, 3
// and 5.
std::span<const ControlRow> controls() { return controlTable; }
std::span<const FlagBoxRow> flagBoxes() { return flagBoxTable; }
std::span<const OptionRow> optionButtons() { return optionTable; }
std::span<const MenuRow> menus() { return menuTable; }

} // namespace form1_layout
