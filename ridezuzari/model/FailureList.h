#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

/// Lists of what failed, with a reason each, as the result dialogs show and export them.
namespace failures {

/// Fills a table with a row per entry: name and reason, each with its text as tooltip.
void fillTable(QTableWidget& table, const QStringList& names, const QStringList& reasons);

/// Asks for a file (proposing `proposedName`) and writes one line per entry: the name, a tab, the reason. A file
/// that can't be written is reported to the user; a cancelled choice writes nothing.
void exportToFile(QWidget* parent, const QString& proposedName, const QStringList& names, const QStringList& reasons);

} // namespace failures
