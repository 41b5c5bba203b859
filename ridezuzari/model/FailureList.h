#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

/// Lists of what failed, with a reason each, as the result dialogs show and export them.
namespace failures {

/// Fills a table with a row per entry: name and reason, each with its text as tooltip. The dialog that shows it
/// passes the two column titles, so that they are translated as its own texts.
void fillTable(QTableWidget& table, const QStringList& headers, const QStringList& names, const QStringList& reasons);

/// Asks for a file (proposing `proposedName`) and writes one line per entry: the name, a tab, the reason. A file
/// that can't be written is reported to the user; a cancelled choice writes nothing. `caption` is the file dialog's.
void exportToFile(QWidget* parent, const QString& caption, const QString& proposedName, const QStringList& names,
                  const QStringList& reasons);

} // namespace failures
