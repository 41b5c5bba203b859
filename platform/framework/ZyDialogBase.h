#pragma once

#include <QDialog>

class QMenuBar;

/// The base of every dialog. The form of a dialog puts its contents into a frame named "zyDialogExClient", and its
/// button row into one named "frmButtonBoxBackGround"; the skin styles both.
class ZyDialogBase : public QDialog {
    Q_OBJECT

public:
    enum ExtendedFlag {
        CloseDisabled = 0x1, ///< The window's close button does nothing.
    };

    explicit ZyDialogBase(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    int windowFlagsEx() const { return m_extendedFlags; }
    void setWindowFlagsEx(int flags) { m_extendedFlags = flags; }

    /// Makes the dialog large enough for its contents and centres it over a window, for the exec() that follows.
    void adjuestDlgSizeAndShow(QWidget* window);

protected:
    /// Call last in the constructor.
    void postCreateDerivedDialog(bool closable = true, bool maximizable = false, QMenuBar* menuBar = nullptr);

    bool event(QEvent* event) override;

private:
    int m_extendedFlags = 0;
};
