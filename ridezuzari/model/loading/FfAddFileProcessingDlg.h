#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class FfAddFileProcessingDlg;
}

/// Shown for a whole file load: a scanning page while folders are counted, then the file in hand, the last result
/// and the progress. Cancel asks the load to stop; the load closes the dialog when it has stopped.
class FfAddFileProcessingDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfAddFileProcessingDlg(QWidget* parent = nullptr);
    ~FfAddFileProcessingDlg() override;

    void setScanning(bool scanning);
    void setProgressMaximum(int maximum);
    void setProgressValue(int value);
    void setResultText(const QString& text);
    bool isUserCanceled() const { return m_canceled; }

signals:
    void userCancelProcess();

public slots:
    void setProcessingFilePath(const QString& path);
    /// Escape asks to stop, as Cancel does.
    void reject() override;

protected slots:
    void onBtnCancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::FfAddFileProcessingDlg> m_form;
    bool m_canceled = false;
};
