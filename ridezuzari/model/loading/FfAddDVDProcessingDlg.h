#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class FfAddDVDProcessingDlg;
}

/// Shown while a disc loads: the loader's progress text over a busy bar, and Cancel. Cancel only asks the loader to
/// stop; the dialog closes when the loader has finished, through accept().
class FfAddDVDProcessingDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfAddDVDProcessingDlg(QWidget* parent = nullptr);
    ~FfAddDVDProcessingDlg() override;

    bool isUserCanceled() const { return m_canceled; }

signals:
    void userCanceled();

public slots:
    void setAddDVDProcessingInfo(const QString& text);
    void setUserCanceled(bool canceled);
    /// Escape asks to stop, as Cancel does.
    void reject() override;

protected slots:
    void onBtnCancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::FfAddDVDProcessingDlg> m_form;
    bool m_canceled = false;
};
