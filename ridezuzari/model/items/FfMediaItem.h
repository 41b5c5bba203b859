#pragma once

#include "ridezuzari/model/items/FfVideoModelItem.h"

class FfMediaInputItem;
class FfMediaOutputItem;
class FfMediaOutputItemContainer;

/// A task of one source and its outputs, shown as one row. Its name, pictures and source columns come from the
/// input, its profile and output columns from the single output; the outputs container becomes a row of its own only
/// while the task has more than one output.
class FfMediaItem : public FfVideoModelItem {
    Q_OBJECT

public:
    FfMediaItem(FfVideoModel* model, QObject* parent);
    ~FfMediaItem() override;

    /// Adds an empty output.
    bool addOutput();
    FfMediaInputItem* inputItem() const { return m_pInputItem; }
    FfMediaOutputItemContainer* outputs() const { return m_pOutputs; }
    /// The output when there is exactly one, else null.
    FfMediaOutputItem* singleOutput() const;
    FfMediaOutputItem* firstOutput() const;

    int itemCount() const override;
    FfVideoModelItem* item(int row) const override;
    int itemIndex(const FfVideoModelItem* child) const override;
    void onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state) override;
    ItemType itemType() const override { return MediaType; }
    void setCheckState(Qt::CheckState state) override;
    QString name() const override;
    void setName(const QString& name) override;
    QImage decorationThumbnail() override;
    void setDecorationThumbnail(const QImage& image) override;
    void setDecorationThumbnailByFile(const QString& path) override;
    QImage thumbnail() override;
    void setThumbnail(const QImage& image) override;
    void setThumbnailByFile(const QString& path) override;
    bool isDecorationThumbnailValid() const override;
    QModelIndex profileIndex() override;
    bool checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage,
                              QString& message) override;
    bool setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck, bool quiet,
                         QString& message) override;
    CIInput* input() override;
    FfCropHelper* ffCropHelper() override;
    FfWatermarkHelper* ffWatermarkHelper() override;
    bool updateInputData(const CIInput* input, const FfCropHelper* crop, const FfWatermarkHelper* watermark) override;
    void onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark) override;
    int inputList(CIInput* records, int capacity) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    bool onPrevOutputItemChanged(FfVideoModelItem* output, const VavuriduItem* profile, bool adjustAudioTrack,
                                 bool quiet, QString& message) override;
    int getKeepOriginalFrameRateValue() override;
    void saveSnapshotPicture(QImage picture, bool useAsThumbnail) override;
    bool setAudioTrack(int streamId) override;
    bool setSubtitleTrack(int streamId) override;
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;
    void getAudioInputsEx(QMap<int, CI_AudioInfo>** out) override;
    void getSubtitleEx(QMap<int, CI_Subtitle>** out) override;
    bool checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const override;
    bool isConvertExecutable(QString& message) override;
    /// Prepares every checked output.
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;
    double calcConvertTime() override;

protected:
    /// An output's record counts when `checkedOnly` is false or the output is checked.
    QList<FfMediaOutputItem*> countedOutputs(bool checkedOnly) const;

private:
    FfMediaInputItem* m_pInputItem;
    FfMediaOutputItemContainer* m_pOutputs;
};
