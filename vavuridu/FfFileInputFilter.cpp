#include "vavuridu/FfFileInputFilter.h"

#include "vavuridu/storage/VavuriduDbLoader.h"

#include <QCoreApplication>

FfFileInputFilter::FfFileInputFilter(QObject* parent) : QObject(parent) {}

bool FfFileInputFilter::loadFileInputFilterFromDB(const QString& databasePath, int inputSetId)
{
    return VavuriduDbLoader().loadInputFilter(databasePath, inputSetId, this);
}

bool FfFileInputFilter::isInputFileExtSupported(const QString& extension) const
{
    if (extension.compare("exe", Qt::CaseInsensitive) == 0 || extension.compare("dll", Qt::CaseInsensitive) == 0)
        return false;
    return supportAllFiles || extensions.contains(extension.toLower());
}

QString FfFileInputFilter::openFileInputfilterString() const
{
    QString filters;
    if (filterCount > 1)
        appendInputFilter(filters, tr("All Supported Files") + " (" + allPatterns + ")");
    if (!audioPatterns.isEmpty() && audioFilterCount > 1)
        appendInputFilter(filters, tr("Supported Audio Files") + " (" + audioPatterns + ")");
    if (!videoPatterns.isEmpty() && videoFilterCount > 1)
        appendInputFilter(filters, tr("Supported Video Files") + " (" + videoPatterns + ")");
    for (const QString& name : filterNames) {
        appendInputFilter(filters, QCoreApplication::translate("Vavuridu_InputFilter", name.toUtf8().constData()) +
                                       " (" + filterPatterns.value(name) + ")");
    }
    if (supportAllFiles)
        appendInputFilter(filters, tr("All Files") + " (*.*)");
    return filters;
}

void FfFileInputFilter::appendInputFilter(QString& filters, const QString& entry) const
{
    if (!filters.isEmpty())
        filters += ";;";
    filters += entry;
}
