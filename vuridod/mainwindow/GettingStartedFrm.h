#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class GettingStartedFrm;
}

/// The numbered steps of the current wizard mode, on the main window's first page. The buttons named in the steps
/// get their pictures from the skin.
class GettingStartedFrm : public QFrame {
    Q_OBJECT

public:
    /// The wizard's modes.
    enum Mode { Mode2DTo3D = 1, Mode3DTo3D = 2, Mode3DTo2D = 3 };

    explicit GettingStartedFrm(QWidget* parent = nullptr);
    ~GettingStartedFrm() override;

    void setMode(int mode);
    int mode() const { return m_mode; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent*) override {}
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateIcons();

    std::unique_ptr<Ui::GettingStartedFrm> m_form;
    int m_mode = 0;
};
