#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class FfFileCannotConvertDlg;
}

/// Lists files with the reason each can't be converted (or took no profile), and exports the list.
class FfFileCannotConvertDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfFileCannotConvertDlg(QWidget* parent = nullptr);
    ~FfFileCannotConvertDlg() override;

    void setMessage(const QString& message);
    void setFileList(const QStringList& names, const QStringList& reasons);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onExport();

private:
    std::unique_ptr<Ui::FfFileCannotConvertDlg> m_form;
    QStringList m_names;
    QStringList m_reasons;
    QString m_message;   ///< Set by the caller; kept over a change of language.
    QString m_formTitle; ///< The form's own title, so that a caller's title can be told from it.
};
