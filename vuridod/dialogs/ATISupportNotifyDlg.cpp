/*
 * Shows a driver note with a link taken from the product's parameters and a check box that turns
 * the note off for later starts. The choice is written only when the dialog is accepted.
 */
#include "vuridod/dialogs/ATISupportNotifyDlg.h"

#include "ui_ATISupportNotifyDlg.h"

#include "vuridod/dialogs/ConversionSettings.h"

#include "framework/Framework.h"
#include "framework/ZyProductInfo.h"

ATISupportNotifyDlg::ATISupportNotifyDlg(QWidget* parent) : ZyDialogBase(parent), m_form(new Ui::ATISupportNotifyDlg)
{
    m_form->setupUi(this);
    Framework::customStyleNoEtchWin8(m_form->zyDialogExClient);
    buildLink();
    // The check box means "hide" while the setting means "show", so the value is inverted here and
    // again in accept().
    m_form->chkHideThisMsg->setChecked(!atiSupportShowAtStartUp());
    connect(m_form->buttonBox, &QDialogButtonBox::accepted, this, &ATISupportNotifyDlg::accept);
    connect(m_form->buttonBox, &QDialogButtonBox::rejected, this, &ATISupportNotifyDlg::reject);
    postCreateDerivedDialog(true, false, nullptr);
}

ATISupportNotifyDlg::~ATISupportNotifyDlg() = default;

void ATISupportNotifyDlg::buildLink()
{
    const QString url = ZyProductInfo::instance()->extendParam("aboutATIUrl", "").toHtmlEscaped();
    // One arg() call replaces both places of %1, so the address is the link's target and its text.
    m_form->labelATISupport->setText(QString("<a href=\"%1\">%1</a>").arg(url));
}

void ATISupportNotifyDlg::accept()
{
    setAtiSupportShowAtStartUp(!m_form->chkHideThisMsg->isChecked());
    ZyDialogBase::accept();
}

void ATISupportNotifyDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // The link is set in code, so it is built again after the form has renewed its own texts.
        buildLink();
    }
}
