/*
 * Answers for the row that groups a title's chapters: it shows a fixed, translated name and leaves
 * writing to the shared `grouprow` code.
 */
#include "ridezuzari/model/items/FfDVDChapterItemContainer.h"

#include "ridezuzari/model/items/GroupRow.h"

FfDVDChapterItemContainer::FfDVDChapterItemContainer(FfVideoModel* model, QObject* parent)
    : FfVideoModelItemContainer(model, parent)
{
    setName(tr("Chapters"));
}

QVariant FfDVDChapterItemContainer::columnData(const QString& key, int role)
{
    // Every other role gets an empty value, the check state included, so a view draws no check box
    // here.
    return key == ffvideo_column_name && role == Qt::DisplayRole ? QVariant(name()) : QVariant();
}

bool FfDVDChapterItemContainer::setColumnData(const QString& key, const QVariant& value, int role)
{
    return grouprow::setNameData(*this, key, value, role);
}
