#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class FfAddFileResultDlg;
}

/// Lists the files that failed to load, with the reason for each, and exports the list.
class FfAddFileResultDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfAddFileResultDlg(QWidget* parent = nullptr);
    ~FfAddFileResultDlg() override;

    void setInfoText(const QString& text);
    void setFailedFiles(const QStringList& paths, const QStringList& reasons);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onExport();

private:
    std::unique_ptr<Ui::FfAddFileResultDlg> m_form;
    QStringList m_paths;
    QStringList m_reasons;
};
