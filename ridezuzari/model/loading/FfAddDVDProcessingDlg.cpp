#include "ridezuzari/model/loading/FfAddDVDProcessingDlg.h"

#include "ui_FfAddDVDProcessingDlg.h"

#include "framework/ZyResourceMgr.h"

#include <QCloseEvent>

#include <cmath>

FfAddDVDProcessingDlg::FfAddDVDProcessingDlg(QWidget* parent)
    : ZyDialogBase(parent), m_form(new Ui::FfAddDVDProcessingDlg)
{
    m_form->setupUi(this);
    const double zoom = ZyResourceMgr::getZoomDPI();
    setMinimumSize(int(std::lround(width() * zoom)), int(std::lround(height() * zoom)));
    connect(m_form->btnCancel, &QPushButton::clicked, this, &FfAddDVDProcessingDlg::onBtnCancelClicked);
    m_form->progressBar->hide();
    postCreateDerivedDialog(true, false, nullptr);
}

FfAddDVDProcessingDlg::~FfAddDVDProcessingDlg() = default;

void FfAddDVDProcessingDlg::setAddDVDProcessingInfo(const QString& text)
{
    m_form->labelInfo->setText(text);
}

void FfAddDVDProcessingDlg::setUserCanceled(bool canceled)
{
    m_canceled = canceled;
    if (canceled)
        emit userCanceled();
}

void FfAddDVDProcessingDlg::onBtnCancelClicked()
{
    setUserCanceled(true);
}

void FfAddDVDProcessingDlg::reject()
{
    onBtnCancelClicked();
}

void FfAddDVDProcessingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!m_canceled)
        setUserCanceled(true);
}

void FfAddDVDProcessingDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}
