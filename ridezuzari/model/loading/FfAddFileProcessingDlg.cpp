#include "ridezuzari/model/loading/FfAddFileProcessingDlg.h"

#include "ui_FfAddFileProcessingDlg.h"

#include "framework/ZyResourceMgr.h"

#include <QCloseEvent>

#include <cmath>

FfAddFileProcessingDlg::FfAddFileProcessingDlg(QWidget* parent)
    : ZyDialogBase(parent), m_form(new Ui::FfAddFileProcessingDlg)
{
    m_form->setupUi(this);
    const double zoom = ZyResourceMgr::getZoomDPI();
    setMinimumSize(int(std::lround(width() * zoom)), int(std::lround(height() * zoom)));
    setWindowFlags(windowFlags() &
                   ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(m_form->btnCancel, &QPushButton::clicked, this, &FfAddFileProcessingDlg::onBtnCancelClicked);
    m_form->progressBar->hide();
    postCreateDerivedDialog(true, false, nullptr);
}

FfAddFileProcessingDlg::~FfAddFileProcessingDlg() = default;

void FfAddFileProcessingDlg::setScanning(bool scanning)
{
    m_form->stackedWidget->setCurrentIndex(scanning ? 1 : 0);
}

void FfAddFileProcessingDlg::setProgressMaximum(int maximum)
{
    m_form->loadProgress->setMaximum(maximum);
}

void FfAddFileProcessingDlg::setProgressValue(int value)
{
    m_form->loadProgress->setValue(value);
}

void FfAddFileProcessingDlg::setProcessingFilePath(const QString& path)
{
    QLabel& label = *m_form->lblProcessFilePath;
    label.setText(label.fontMetrics().elidedText(tr("Processing:%1").arg(path), Qt::ElideRight, label.width()));
}

void FfAddFileProcessingDlg::setResultText(const QString& text)
{
    m_form->lblProcessResult->setText(tr("Result:%1").arg(text));
}

void FfAddFileProcessingDlg::onBtnCancelClicked()
{
    m_canceled = true;
    emit userCancelProcess();
}

void FfAddFileProcessingDlg::reject()
{
    onBtnCancelClicked();
}

void FfAddFileProcessingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    onBtnCancelClicked();
}

void FfAddFileProcessingDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}
