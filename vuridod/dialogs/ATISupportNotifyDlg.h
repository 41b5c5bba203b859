#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class ATISupportNotifyDlg;
}

/// Tells at start-up that AMD acceleration needs the AMD graphics driver, and lets the user turn the note off.
class ATISupportNotifyDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit ATISupportNotifyDlg(QWidget* parent = nullptr);
    ~ATISupportNotifyDlg() override;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildLink();

    std::unique_ptr<Ui::ATISupportNotifyDlg> m_form;
};
