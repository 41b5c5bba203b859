/*
 * Shows a list of files with reasons and exports it on request. The dialog keeps its own copy of
 * the lists and the message, because the export needs them later and a change of language fills
 * the form anew.
 */
#include "ridezuzari/model/FfFileCannotConvertDlg.h"

#include "ui_FfFileCannotConvertDlg.h"

#include "ridezuzari/model/FailureList.h"

FfFileCannotConvertDlg::FfFileCannotConvertDlg(QWidget* parent)
    : ZyDialogBase(parent), m_form(new Ui::FfFileCannotConvertDlg)
{
    m_form->setupUi(this);
    // Read before a caller can set a title of its own, so this is the form's text.
    m_formTitle = windowTitle();
    connect(m_form->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form->btnExport, &QPushButton::clicked, this, &FfFileCannotConvertDlg::onExport);
    postCreateDerivedDialog(true, false, nullptr);
}

FfFileCannotConvertDlg::~FfFileCannotConvertDlg() = default;

void FfFileCannotConvertDlg::setMessage(const QString& message)
{
    m_message = message;
    m_form->label->setText(message);
}

void FfFileCannotConvertDlg::setFileList(const QStringList& names, const QStringList& reasons)
{
    m_names = names;
    m_reasons = reasons;
    failures::fillTable(*m_form->tableErrorFiles, {tr("File Name"), tr("Reason")}, names, reasons);
}

void FfFileCannotConvertDlg::onExport()
{
    failures::exportToFile(this, tr("Save"), "CannotConvert.txt", m_names, m_reasons);
}

void FfFileCannotConvertDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Has to be read before retranslateUi(), which overwrites the title.
    const QString shownTitle = windowTitle();
    m_form->retranslateUi(this);
    // A caller that named the list itself ("Profile") keeps its title, as it keeps its message.
    const QString formTitle = std::exchange(m_formTitle, windowTitle());
    // A title that differs from the form's previous one came from the caller and is put back; an
    // unchanged one stays in the new language.
    if (shownTitle != formTitle)
        setWindowTitle(shownTitle);
    if (!m_message.isEmpty())
        m_form->label->setText(m_message);
    // Filled again for the translated column titles; names and reasons stay as they were given.
    failures::fillTable(*m_form->tableErrorFiles, {tr("File Name"), tr("Reason")}, m_names, m_reasons);
}
