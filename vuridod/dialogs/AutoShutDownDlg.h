#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class AutoShutDownDlg;
}

/// Counts down before the computer is shut down. Accepted when the count runs out or the user says "now".
class AutoShutDownDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit AutoShutDownDlg(QWidget* parent = nullptr);
    ~AutoShutDownDlg() override;

    void setCount(int seconds);

private slots:
    void onBtnOKClicked();
    void onBtnCancelClicked();

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    std::unique_ptr<Ui::AutoShutDownDlg> m_form;
    int m_timerId = 0;
    int m_count = 0;
};
