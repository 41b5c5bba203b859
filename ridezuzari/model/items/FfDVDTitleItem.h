#pragma once

#include "ridezuzari/model/items/FfMediaItem.h"

class FfDVDChapterItemContainer;

/// One title of a DVD. A title of several chapters has a "Chapters" row below it, after the outputs row when there
/// is one. The title's check state follows its chapters, not its outputs: a partly checked title converts only its
/// checked chapters.
class FfDVDTitleItem : public FfMediaItem {
    Q_OBJECT

public:
    FfDVDTitleItem(FfVideoModel* model, QObject* parent);
    ~FfDVDTitleItem() override;

    /// The "Chapters" row, made on the first call.
    FfDVDChapterItemContainer* createChapterContainer();
    /// The "Chapters" row, or null.
    FfDVDChapterItemContainer* chapterContainer() const { return m_pChapters; }

    int itemCount() const override;
    FfVideoModelItem* item(int row) const override;
    int itemIndex(const FfVideoModelItem* child) const override;
    void onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state) override;
    ItemType itemType() const override { return DVDTitleType; }
    void setCheckState(Qt::CheckState state) override;
    void onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark) override;
    bool isContainDVDItem() override { return true; }
    bool checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const override;

    /// Takes the probed title; the output is named after the disc and the title.
    void setMediaData(const QString& dvdName, const QString& uri, const QModelIndex& profileIndex,
                      AVFileMediaInfo* mediaInfo, QImage thumbnail, bool hasThumbnail);

private:
    FfDVDChapterItemContainer* m_pChapters = nullptr; ///< Owned, and a QObject child so that it moves along.
};
