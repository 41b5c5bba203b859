#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

class FfMediaInputItem;
class FfMediaOutputItem;
class FfMediaOutputItemContainer;

/// A task that joins several sources into one output file.
///
/// Its rows are copies of the sources' inputs, in the order they were chosen, so that editing a source task later
/// leaves the merged task alone and the other way round. The one output belongs to the merged task; its container
/// becomes the last row only while there is more than one output. All inputs go to the engine together, as one
/// conversion of several inputs.
class FfMergedItem : public FfVideoModelItemContainer {
    Q_OBJECT

public:
    FfMergedItem(FfVideoModel* model, QObject* parent);
    ~FfMergedItem() override;

    /// Takes copies of the inputs of `items` (all inputs of a merged task, all segments of a trim task) and gives the
    /// output the profile. False unless that makes more than one input.
    bool buildFromItems(const QList<FfVideoModelItem*>& items, const QModelIndex& profileIndex);
    bool addOutput();
    /// The first input with a video stream, and its row; null when there is none.
    FfVideoModelItem* firstVideoChild(int& row) const;
    bool hasNoVideoInput() const;
    FfMediaOutputItemContainer* outputs() const { return m_pOutputs; }

    int itemCount() const override;
    FfVideoModelItem* item(int row) const override;
    int itemIndex(const FfVideoModelItem* child) const override;
    void onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state) override;
    ItemType itemType() const override { return MergedType; }
    void setCheckState(Qt::CheckState state) override;
    QModelIndex profileIndex() override;
    bool checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage,
                              QString& message) override;
    bool setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck, bool quiet,
                         QString& message) override;
    /// Only the 3D values, and those reach every input.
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

    /// Only inputs leave: the outputs go through their own container.
    bool takeChild(FfVideoModelItem* item) override;

    /// The seconds an input converts: its trim length, or all of it.
    static double convertedLength(const CIInput& input);
    /// The "Original Length" and "Duration" cells of a task that converts several inputs one after the other.
    static QVariant lengthColumnData(const QString& key, int role, const QList<const CIInput*>& inputs);

private:
    FfMediaInputItem* inputAt(int row) const;

    FfMediaOutputItemContainer* m_pOutputs;
};
