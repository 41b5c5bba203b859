#include "ridezuzari/model/loading/FfDVDParserModeDlg.h"

#include "ui_FfDVDParserModeDlg.h"

#include "framework/ZyProductInfo.h"

FfDVDParserModeDlg::FfDVDParserModeDlg(QWidget* parent) : ZyDialogBase(parent), m_form(new Ui::FfDVDParserModeDlg)
{
    m_form->setupUi(this);
    m_form->radNavMode->setChecked(true);
    const int type = ZyProductInfo::instance()->number("DVDLoadingModeType");
    m_modeType = type == 2 || type == 3 ? type : 1; // anything else offers what the first type offers
    const bool deepAndFast = m_modeType == 2;
    m_form->radNavMode->setVisible(!deepAndFast);
    m_form->radParserMode->setVisible(!deepAndFast);
    m_form->rBtnDeepMode->setVisible(deepAndFast);
    m_form->rBtnFastMode->setVisible(deepAndFast);
    connect(m_form->chkBoxHide, &QCheckBox::clicked, this, &FfDVDParserModeDlg::onChkBoxHideClicked);
    connect(m_form->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    postCreateDerivedDialog(true, false, nullptr);
}

FfDVDParserModeDlg::~FfDVDParserModeDlg() = default;

void FfDVDParserModeDlg::setLoadingMode(int mode)
{
    if (m_modeType == 2)
        (mode == 1 ? m_form->rBtnFastMode : m_form->rBtnDeepMode)->setChecked(true);
    else
        (mode == 2 ? m_form->radParserMode : m_form->radNavMode)->setChecked(true);
}

int FfDVDParserModeDlg::loadingMode() const
{
    switch (m_modeType) {
    case 2:
        return m_form->rBtnFastMode->isChecked() ? 1 : 3;
    case 3:
        return !m_form->radNavMode->isChecked() && m_form->radParserMode->isChecked() ? 2 : 3;
    default:
        return !m_form->radNavMode->isChecked() && m_form->radParserMode->isChecked() ? 2 : 1;
    }
}

void FfDVDParserModeDlg::onChkBoxHideClicked()
{
    m_showModeSelection = !m_form->chkBoxHide->isChecked();
}

void FfDVDParserModeDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}
