#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QCloseEvent;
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

    // The question a dialog with unsaved changes asks when it is left, and what its answer does.
    /// Asks whether to save, with Yes, No and Cancel; Escape answers Cancel.
    QDialogButtonBox::StandardButton askSaveChanges(const QString& title, const QString& text);
    /// Leaving by Cancel or Escape: Yes accepts, No rejects, Cancel stays.
    void leaveWithAnswer(QDialogButtonBox::StandardButton answer);
    /// Leaving by the window's frame: Yes accepts, No lets the window close as it is, Cancel stays.
    void closeWithAnswer(QCloseEvent* event, QDialogButtonBox::StandardButton answer);

    bool event(QEvent* event) override;

private:
    int m_extendedFlags = 0;
};
