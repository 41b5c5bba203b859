#include "ridezuzari/model/items/FfDVDTitleItem.h"

#include "ridezuzari/model/items/FfDVDChapterItemContainer.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"
#include "ridezuzari/model/items/LoadedTask.h"

FfDVDTitleItem::FfDVDTitleItem(FfVideoModel* model, QObject* parent) : FfMediaItem(model, parent) {}

FfDVDTitleItem::~FfDVDTitleItem()
{
    delete std::exchange(m_pChapters, nullptr);
}

FfDVDChapterItemContainer* FfDVDTitleItem::createChapterContainer()
{
    if (!m_pChapters) {
        m_pChapters = new FfDVDChapterItemContainer(model(), this);
        m_pChapters->setParentItem(this);
    }
    return m_pChapters;
}

int FfDVDTitleItem::itemCount() const
{
    return FfMediaItem::itemCount() + (m_pChapters ? 1 : 0);
}

FfVideoModelItem* FfDVDTitleItem::item(int row) const
{
    if (row < 0 || row >= itemCount())
        return nullptr;
    if (m_pChapters && row == itemCount() - 1)
        return m_pChapters;
    // Row 0 is the outputs row here; the base would count the chapters row as one of its own.
    return row == 0 && FfMediaItem::itemCount() == 1 ? outputs() : nullptr;
}

int FfDVDTitleItem::itemIndex(const FfVideoModelItem* child) const
{
    if (child && child == m_pChapters)
        return itemCount() - 1;
    return FfMediaItem::itemIndex(child);
}

void FfDVDTitleItem::onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state)
{
    // A partly checked title converts its checked chapters instead of itself, so only the chapters may make it so;
    // an output unchecked among several leaves the title whole, and converts it to the others.
    if (child == m_pChapters)
        setCheckState(state);
}

void FfDVDTitleItem::setCheckState(Qt::CheckState state)
{
    if (state == checkState())
        return;
    if (state != Qt::PartiallyChecked && m_pChapters)
        m_pChapters->setCheckState(state);
    FfMediaItem::setCheckState(state);
}

void FfDVDTitleItem::onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark)
{
    FfMediaItem::onApplyWatermark2All(input, watermark);
    if (m_pChapters)
        m_pChapters->onApplyWatermark2All(input, watermark);
}

bool FfDVDTitleItem::checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const
{
    const bool usable = FfMediaItem::checkOutputFileNameUsablity(asking, fileName);
    return usable && m_pChapters ? m_pChapters->checkOutputFileNameUsablity(asking, fileName) : usable;
}

void FfDVDTitleItem::setMediaData(const QString& dvdName, const QString& uri, const QModelIndex& profileIndex,
                                  AVFileMediaInfo* mediaInfo, QImage thumbnail, bool hasThumbnail)
{
    loadedtask::takeSource(*this, uri, mediaInfo, thumbnail, hasThumbnail);
    loadedtask::takeProfile(*this, profileIndex, loadedtask::discBaseName(dvdName, inputItem()->name()));
}
