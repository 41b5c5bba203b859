#pragma once

#include <QFrame>

namespace Ui {
class FfVideoControlBar;
}

/// The control bar that the full-screen viewer carries. It has no behaviour of its own: the player drives it.
class FfVideoControlBar : public QFrame {
    Q_OBJECT

public:
    explicit FfVideoControlBar(QWidget* parent = nullptr);
    ~FfVideoControlBar() override;

    Ui::FfVideoControlBar* ui;

protected:
    void changeEvent(QEvent* event) override;
};
