#include "ridezuzari/model/FfFileCannotConvertDlg.h"

#include "ui_FfFileCannotConvertDlg.h"

#include "ridezuzari/model/FailureList.h"

#include <QHeaderView>

FfFileCannotConvertDlg::FfFileCannotConvertDlg(QWidget* parent)
    : ZyDialogBase(parent), m_form(new Ui::FfFileCannotConvertDlg)
{
    m_form->setupUi(this);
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
    QTableWidget& table = *m_form->tableErrorFiles;
    table.clear();
    table.setRowCount(int(names.size()));
    table.setColumnCount(2);
    table.setColumnWidth(0, 200);
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->hide();
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    fillHeader();
    for (int row = 0; row < names.size(); ++row) {
        for (const auto& [column, text] : {std::pair{0, names[row]}, {1, reasons.value(row)}}) {
            auto* cell = new QTableWidgetItem(text);
            cell->setToolTip(text);
            table.setItem(row, column, cell);
        }
    }
}

void FfFileCannotConvertDlg::fillHeader()
{
    m_form->tableErrorFiles->setHorizontalHeaderLabels({tr("File Name"), tr("Reason")});
}

void FfFileCannotConvertDlg::onExport()
{
    failures::exportToFile(this, "CannotConvert.txt", m_names, m_reasons);
}

void FfFileCannotConvertDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->retranslateUi(this);
    if (!m_message.isEmpty())
        m_form->label->setText(m_message);
    if (m_form->tableErrorFiles->columnCount() == 2)
        fillHeader();
}
