#include "ridezuzari/model/loading/FfAddFileResultDlg.h"

#include "ui_FfAddFileResultDlg.h"

#include "ridezuzari/model/FailureList.h"

FfAddFileResultDlg::FfAddFileResultDlg(QWidget* parent) : ZyDialogBase(parent), m_form(new Ui::FfAddFileResultDlg)
{
    m_form->setupUi(this);
    m_form->tblFailedFiles->setAutoFillBackground(false);
    connect(m_form->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form->btnExport, &QPushButton::clicked, this, &FfAddFileResultDlg::onExport);
    postCreateDerivedDialog(true, false, nullptr);
}

FfAddFileResultDlg::~FfAddFileResultDlg() = default;

void FfAddFileResultDlg::setInfoText(const QString& text)
{
    m_form->lblInfo->setText(text);
}

void FfAddFileResultDlg::setFailedFiles(const QStringList& paths, const QStringList& reasons)
{
    m_paths = paths;
    m_reasons = reasons;
    failures::fillTable(*m_form->tblFailedFiles, {tr("File Name"), tr("Reason")}, paths, reasons);
}

void FfAddFileResultDlg::onExport()
{
    failures::exportToFile(this, tr("Save"), "loadError.txt", m_paths, m_reasons);
}

void FfAddFileResultDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->retranslateUi(this);
    failures::fillTable(*m_form->tblFailedFiles, {tr("File Name"), tr("Reason")}, m_paths, m_reasons);
}
