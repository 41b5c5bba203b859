#include "ridezuzari/model/FailureList.h"

#include "framework/ZyMessageBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QSaveFile>
#include <QTextStream>

namespace failures {

void exportToFile(QWidget* parent, const QString& proposedName, const QStringList& names, const QStringList& reasons)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, QCoreApplication::translate("FailureList", "Save"), proposedName);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        for (qsizetype i = 0; i < names.size(); ++i)
            out << names[i] << '\t' << reasons.value(i) << '\n';
        out.flush();
        if (file.commit())
            return;
    }
    ZyMessageBox::warning(parent, QCoreApplication::translate("FailureList", "Save"),
                          QCoreApplication::translate("FailureList", "\"%1\" could not be written: %2")
                              .arg(path, file.errorString()),
                          ZyMessageBox::Ok);
}

} // namespace failures
