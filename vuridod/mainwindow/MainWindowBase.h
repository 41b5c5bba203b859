#pragma once

#include "framework/ZyMainWindowBase.h"

#include <memory>

class MainWindow;
namespace Ui {
class MainWindowBase;
}

/// The top-level window. It hosts the one MainWindow, asks before quitting while tasks exist and saves the user's
/// state when it closes.
class MainWindowBase : public ZyMainWindowBase {
    Q_OBJECT

public:
    explicit MainWindowBase(QWidget* parent = nullptr);
    ~MainWindowBase() override;

    MainWindow* mainWindow() const { return m_pMainWindow; }
    /// Saves what closing saves, without asking anything, unless the window has closed: for an end that comes
    /// without a close, such as a logout's termination signal.
    void saveStateUnlessClosed();

signals:
    /// A volume has been mounted.
    void DeviecArriveal();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool winEvent(DeviceChange change) override;

    bool captionText(QString& text) const override;
    bool staysOnTop() const override { return false; }
    bool completeFileMenu(QMenu*) override { return false; }
    bool completeHelpMenu(QMenu*) override { return false; }
    bool remembersPosition() const override { return true; }

private:
    std::unique_ptr<Ui::MainWindowBase> ui;
    MainWindow* m_pMainWindow;
    bool m_bStateSaved = false;
};
