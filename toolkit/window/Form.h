#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace toolkit {

// A window's life as the program sees it: created and initialised (Form_Initialize), loaded once
// (the window and its controls are built and Form_Load runs), shown, and unloaded when the user
// closes it (Form_Unload). Closing destroys the window; loading again builds it anew.
class Form : public QObject {
    Q_OBJECT

public:
    ~Form() override;

    bool isLoaded() const { return !m_window.isNull() && !m_closed; }

    // Raised once, right after the form is created, before it is loaded.
    void initialize() { Form_Initialize(); }

    // Builds the window when it is not loaded. An error that leaves the building of the window or
    // Form_Load is reported and ends the program with status 1.
    void load();

    // Visible = true: loads the window when needed and shows it, modeless.
    void show();

    QWidget* window() const { return m_window; }

protected:
    Form() = default;

    // Builds the window with its controls and wires their events. The window passes to the form
    // only when it is whole: one that fails half-way goes with its owner.
    virtual std::unique_ptr<QWidget> createWindow() = 0;
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    // Cancel left at 0 lets the window close.
    virtual void Form_Unload(int& Cancel);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> m_window;
    // Qt deletes a closed window only when its event loop next turns; the form is unloaded at once.
    bool m_closed = false;
};

} // namespace toolkit
