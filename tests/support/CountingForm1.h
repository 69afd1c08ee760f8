#pragma once

#include "launcher/Form1.h"

#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/DriveListBox.h"

// The main window with a count of its change handlers' runs, from the moment its controls exist:
// every assignment and every user move that reaches Drive1_Change or Dir1_Change is counted.
class CountingForm1 : public Form1 {
public:
    int driveChanges = 0;
    int dirChanges = 0;

protected:
    std::unique_ptr<QWidget> createWindow() override
    {
        std::unique_ptr<QWidget> window = Form1::createWindow();
        Drive1->onChange = [this, handler = Drive1->onChange] {
            ++driveChanges;
            handler();
        };
        Dir1->onChange = [this, handler = Dir1->onChange] {
            ++dirChanges;
            handler();
        };
        return window;
    }
};
