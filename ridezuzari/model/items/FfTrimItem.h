#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

class FfMediaInputItem;
class FfMediaOutputItem;
class FfMediaOutputItemContainer;

/// A task that cuts one source into segments, its rows.
///
/// The segments either convert separately, each as an ordinary task with its own output, or, with `m_bMerge`, into
/// the trim task's own single output, one after the other. The mode is fixed when the task is built: the clip
/// dialog builds a new task for every edit, and the model puts it in the old one's place.
class FfTrimItem : public FfVideoModelItemContainer {
    Q_OBJECT

public:
    FfTrimItem(FfVideoModel* model, QObject* parent);
    ~FfTrimItem() override;

    /// Takes the source, base name and name of the trim task being edited; keeps its output with `keepOutput`.
    bool initFromTrimItem(FfTrimItem* edited, bool merge, bool keepOutput, const QModelIndex& profile);
    /// Takes a source task; the name comes from it, made unique among the trim tasks.
    bool initFromSourceItem(FfVideoModelItem* source, bool merge, const QModelIndex& profile);
    CIInput* sourceInput() const;
    FfMediaInputItem* sourceInputItem() const { return m_pSourceInput; }
    FfMediaOutputItemContainer* outputs() const { return m_pOutputs; }
    QString baseName() const { return m_baseName; }
    /// Names the segments "base-Segment n" in row order, and their outputs alike.
    void renamePieces();

    void onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state) override;
    ItemType itemType() const override { return TrimType; }
    void setCheckState(Qt::CheckState state) override;
    QModelIndex profileIndex() override;
    bool checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage,
                              QString& message) override;
    bool setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck, bool quiet,
                         QString& message) override;
    /// Only the 3D values of a merging task, for its source and every segment.
    bool updateInputData(const CIInput* input, const FfCropHelper* crop, const FfWatermarkHelper* watermark) override;
    void onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark) override;
    int inputList(CIInput* records, int capacity) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    bool onPrevOutputItemChanged(FfVideoModelItem* output, const VavuriduItem* profile, bool adjustAudioTrack,
                                 bool quiet, QString& message) override;
    int getKeepOriginalFrameRateValue() override;
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;
    bool isContainDVDItem() override;
    bool isContainBDItem() override;
    bool checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const override;
    bool isConvertExecutable(QString& message) override;
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;
    double calcConvertTime() override;
    bool takeChild(FfVideoModelItem* item) override;
    int moveChildTop(FfVideoModelItem* item) override;
    int moveChildUp(FfVideoModelItem* item) override;
    int moveChildDown(FfVideoModelItem* item) override;
    int moveChildBottom(FfVideoModelItem* item) override;

    bool m_bMerge = false; ///< The segments convert into one file.

private:
    /// The merging task's single output; null when it doesn't merge or has several.
    FfMediaOutputItem* mergedOutput() const;
    CIInput* segmentInput(int row) const;
    int renamed(int row);

    FfMediaInputItem* m_pSourceInput;
    FfMediaOutputItemContainer* m_pOutputs;
    QString m_baseName;
};
