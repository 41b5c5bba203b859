/*
 * Puts the question with Yes, No and Cancel and turns the clicked button, together with the check
 * box, into the dialog's result code. All clicks arrive in one slot, which passes them on by
 * standard button.
 */
#include "ridezuzari/model/FfConvertFileOverwriteDlg.h"

#include "ui_FfConvertFileOverwriteDlg.h"

#include "framework/ZySettings.h"

#include <QPushButton>

FfConvertFileOverwriteDlg::FfConvertFileOverwriteDlg(QWidget* parent)
    : ZyDialogBase(parent), m_form(new Ui::FfConvertFileOverwriteDlg)
{
    m_form->setupUi(this);
    // A setting can hide the check box; without an entry it is shown.
    m_form->chkApplyToFollowing->setVisible(
        ZySettings::instance()->applicationParam("Edit/OverwriteDlgShowApplyToFollowing", true).toBool());
    connect(m_form->buttonBox, &QDialogButtonBox::clicked, this, &FfConvertFileOverwriteDlg::onButtonBoxClicked);
    // Enter therefore answers Yes.
    m_form->buttonBox->button(QDialogButtonBox::Yes)->setDefault(true);
    // No close button: the question is answered by one of its buttons, or Esc, which cancels.
    postCreateDerivedDialog(false, false, nullptr);
}

FfConvertFileOverwriteDlg::~FfConvertFileOverwriteDlg() = default;

void FfConvertFileOverwriteDlg::setMessage(const QString& message)
{
    m_form->labelMessage->setText(message);
}

void FfConvertFileOverwriteDlg::onBtnYesClicked()
{
    // The check box turns the answer into its "to all" form. done() closes the dialog and makes
    // the code the result of exec().
    done(m_form->chkApplyToFollowing->isChecked() ? QDialogButtonBox::YesToAll : QDialogButtonBox::Yes);
}

void FfConvertFileOverwriteDlg::onBtnNoClicked()
{
    done(m_form->chkApplyToFollowing->isChecked() ? QDialogButtonBox::NoToAll : QDialogButtonBox::No);
}

void FfConvertFileOverwriteDlg::onBtnCancelClicked()
{
    done(QDialogButtonBox::Cancel);
}

void FfConvertFileOverwriteDlg::onButtonBoxClicked(QAbstractButton* button)
{
    // Goes by the button's standard code, so translated button texts make no difference.
    switch (m_form->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Yes:
        return onBtnYesClicked();
    case QDialogButtonBox::No:
        return onBtnNoClicked();
    case QDialogButtonBox::Cancel:
        return onBtnCancelClicked();
    default:
        return;
    }
}

void FfConvertFileOverwriteDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}
