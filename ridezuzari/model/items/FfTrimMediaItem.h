#pragma once

#include "ridezuzari/model/items/FfMediaItem.h"

class FfTrimItem;

/// One segment of a trim task: a task of its own whose input is the source with a trim range. In a merging trim
/// task it gives up its output, profile and check box to the trim task.
class FfTrimMediaItem : public FfMediaItem {
    Q_OBJECT

public:
    /// The owner is `parent` when that is a trim task.
    FfTrimMediaItem(FfVideoModel* model, QObject* parent);

    /// Takes another segment's input with a new range; its output with `keepOutput`.
    bool initFromTrimPiece(FfTrimMediaItem* piece, double start, double end, bool keepOutput,
                           const QModelIndex& profile);
    /// A new segment of a trim task's source; the 3D values stay the source's.
    bool initFromTrimItem(FfTrimItem* trim, double start, double end, const QModelIndex& profile);
    bool initFromSourceItem(FfVideoModelItem* source, double start, double end, const QModelIndex& profile);
    void setOutputBaseName(const QString& name);
    FfTrimItem* owner() const { return m_pOwner; }
    /// The file name of `path` without its last extension, also for a disc URI.
    static QString pieceBaseName(const QString& path);

    ItemType itemType() const override { return TrimMediaType; }
    QModelIndex profileIndex() override;
    bool setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck, bool quiet,
                         QString& message) override;
    void onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;
    bool checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const override;
    bool isConvertExecutable(QString& message) override;
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;

private:
    bool merged() const;
    /// The common end of the three ways to start: the range on the copied record, then the output.
    bool takeRange(FfVideoModelItem* from, double start, double end);

    FfTrimItem* m_pOwner;
};
