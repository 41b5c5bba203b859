#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

class QAbstractButton;
namespace Ui {
class FfConvertFileOverwriteDlg;
}

/// Asks what to do with an output file that exists already. exec() returns the QDialogButtonBox code: Yes or
/// YesToAll replace, No or NoToAll rename, Cancel (or anything else) stops.
class FfConvertFileOverwriteDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfConvertFileOverwriteDlg(QWidget* parent = nullptr);
    ~FfConvertFileOverwriteDlg() override;

    void setMessage(const QString& message);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBtnYesClicked();
    void onBtnNoClicked();
    void onBtnCancelClicked();
    void onButtonBoxClicked(QAbstractButton* button);

private:
    std::unique_ptr<Ui::FfConvertFileOverwriteDlg> m_form;
};
