#pragma once

#include "ridezuzari/model/items/FfCropHelper.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"
#include "ridezuzari/model/items/FfWatermarkHelper.h"

/// The source side of one task: its input record, with the crop and watermark records that the editors work on and
/// the stream maps of a disc source. It is never a row of its own; its tree parent is the task.
class FfMediaInputItem : public FfVideoModelItem {
    Q_OBJECT

public:
    FfMediaInputItem(FfVideoModel* model, QObject* parent);
    ~FfMediaInputItem() override;

    QString name() const override;
    ItemType itemType() const override { return MediaInputType; }
    bool checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage,
                              QString& message) override;
    CIInput* input() override { return &m_input; }
    FfCropHelper* ffCropHelper() override { return &m_crop; }
    FfWatermarkHelper* ffWatermarkHelper() override { return &m_watermark; }
    bool updateInputData(const CIInput* input, const FfCropHelper* crop, const FfWatermarkHelper* watermark) override;
    int inputList(CIInput* records, int capacity) override;
    bool onPrevOutputItemChanged(FfVideoModelItem* output, const VavuriduItem* profile, bool adjustAudioTrack,
                                 bool quiet, QString& message) override;
    /// The source's frame rate in frames per 1000 seconds; 0 when it is unknown.
    int getKeepOriginalFrameRateValue() override;
    void saveSnapshotPicture(QImage picture, bool useAsThumbnail) override;
    bool setAudioTrack(int streamId) override;
    bool setSubtitleTrack(int streamId) override;
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString&, const QVariant&, int) override { return false; }
    Qt::ItemFlags columnFlags(const QString&) override { return {}; }
    void getAudioInputsEx(QMap<int, CI_AudioInfo>** out) override { *out = &m_audioStreams; }
    void getSubtitleEx(QMap<int, CI_Subtitle>** out) override { *out = &m_subtitles; }

    /// Probes a file. False with the reason in `errorMessage` when it can't be a source.
    bool loadFile(const QString& path, QString& errorMessage, bool requireAudio);
    /// Takes what a loader already probed. False only for a URI too long for the record.
    bool setMediaInfo(const QString& uri, const AVFileMediaInfo* info, QImage thumbnail, bool hasThumbnail);
    /// Takes another task's input, with its edits.
    bool copyFromItem(FfVideoModelItem* other);
    /// Takes the 3D output of a profile; the catalogue's profile at `profileIndex` when `profile` is null.
    bool applyProfile3D(const QModelIndex& profileIndex, const VavuriduItem* profile);
    /// Takes another input's watermark, placed for an output of the given size.
    void applyWatermarkFrom(const CIInput* input, const FfWatermarkHelper* watermark, int outputWidth,
                            int outputHeight);
    /// The rules of checkProfileUsablity() against an output record that is already filled; never asks anything.
    bool checkOutputExecutable(FfVideoModelItem* outputItem, QString& message);
    bool isDVDSource() const;
    bool isBDSource() const;
    QString sourcePath() const { return m_sourcePath; }

    /// A time as "hh:mm:ss" of its whole seconds.
    static QString timeText(double seconds);

    struct CheckTarget;
    struct CheckTexts;

private:
    /// The rules of both kinds of check; null when the source passes, else the refusal's text. `pickTrack` lets a
    /// multichannel target choose a matching track instead of refusing.
    const char* refusalFor(const CheckTarget& target, const CheckTexts& texts, bool pickTrack);
    bool hasVideo() const { return m_input.mediaInfo.videoCount != 0; }
    const AVAudioStream* audioStream(int streamId) const;
    /// The audio entry that conversion takes: the chosen one, else the first.
    const AVAudioStream* selectedAudioStream() const;
    /// Fits the watermark's rectangle to an output of the given size.
    void placeWatermark(int outputWidth, int outputHeight);

    /// Writes the URI, the defaults and the thumbnails once the media information is in the record.
    void completeLoad(bool fromProbe, const QImage& thumbnail, bool hasThumbnail);
    /// Points the record's watermark at the active picture of the watermark record, if it has one.
    void activateWatermarkFile();
    /// Takes what another watermark shows, and where, from another record.
    void takeWatermarkPicture(const FfWatermarkHelper& watermark);
    void takeWatermarkPlace(const FfWatermarkHelper& watermark);

    QString m_sourcePath;
    CIInput m_input{};
    QMap<int, CI_AudioInfo> m_audioStreams;
    QMap<int, CI_Subtitle> m_subtitles;
    FfCropHelper m_crop;
    FfWatermarkHelper m_watermark;
};
