/*
 * Shows pairs of name and reason in a table and writes the same pairs to a text file. The two
 * lists belong together by index, and the names decide how many entries there are.
 */
#include "ridezuzari/model/FailureList.h"

#include "framework/ZyMessageBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextStream>

namespace failures {

void fillTable(QTableWidget& table, const QStringList& headers, const QStringList& names, const QStringList& reasons)
{
    // Drops old cells and headers, so the same table can be filled again, for instance in another
    // language.
    table.clear();
    table.setColumnCount(2);
    table.setRowCount(int(names.size()));
    table.setHorizontalHeaderLabels(headers);
    table.setColumnWidth(0, 200);
    table.horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < names.size(); ++row) {
        // value() gives an empty text where the reasons are fewer than the names.
        for (const auto& [column, text] : {std::pair{0, names[row]}, {1, reasons.value(row)}}) {
            auto* cell = new QTableWidgetItem(text);
            cell->setToolTip(text);
            table.setItem(row, column, cell);
        }
    }
    // Room for the row numbers: ten pixels a digit and a margin.
    const int digits = int(QString::number(std::max<qsizetype>(names.size(), 1)).size());
    // 120 entries have three digits and get 38 pixels.
    table.verticalHeader()->setMinimumWidth(10 * digits + 8);
}

void exportToFile(QWidget* parent, const QString& caption, const QString& proposedName, const QStringList& names,
                  const QStringList& reasons)
{
    const QString path = QFileDialog::getSaveFileName(parent, caption, proposedName);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        for (qsizetype i = 0; i < names.size(); ++i)
            out << names[i] << '\t' << reasons.value(i) << '\n';
        // The stream buffers its text, which must be in the file before commit() replaces the
        // target.
        out.flush();
        if (file.commit())
            return;
    }
    // Reached when opening fails as well as when the commit does; errorString() tells which.
    ZyMessageBox::warning(
        parent, caption,
        QCoreApplication::translate("FailureList", "\"%1\" could not be written: %2").arg(path, file.errorString()),
        ZyMessageBox::Ok);
}

} // namespace failures
