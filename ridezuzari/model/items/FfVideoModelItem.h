#pragma once

#include "zaruvi/Records.h"

#include <QImage>
#include <QMap>
#include <QModelIndex>
#include <QObject>

class FfCropHelper;
class FfVideoModel;
class FfWatermarkHelper;
class VavuriduItem;
class QWidget;

/// A node of the task tree: a task, disc, title, chapter, track, segment, input, output or container.
///
/// Everything outside the tree talks to items only through these virtual operations, so every item class answers all
/// of them; the defaults here are those of an item that has nothing of the kind. The tree parent is separate from
/// the QObject parent: containers own their children by the tree, not by QObject.
class FfVideoModelItem : public QObject {
    Q_OBJECT

public:
    enum ItemType {
        BaseType = 1,
        MediaInputType = 2,
        MediaType = 3,
        DVDChapterType = 4,
        DVDTitleType = 5,
        VideoType = 6,
        MediaOutputType = 7,
        ContainerType = 8,
        DVDChapterContainerType = 9,
        DVDType = 10,
        MediaOutputContainerType = 11,
        MergedType = 12,
        BDType = 13,
        BDMediaType = 14,
        CUEType = 15,
        CUEMediaType = 16,
        TrimType = 17,
        TrimMediaType = 18,
    };
    enum PlayState { Stopped = 0, Playing = 1, Paused = 2 };
    /// What the conversion driver reports of an output.
    enum ProcessState {
        NotProcessed = 0,
        ProcessStarted = 2,
        ProcessPaused = 3,
        ProcessFinished = 4,
        ProcessFailed = 5
    };

    // The keys by which columns and cells are addressed. They are compared by text, except where noted.
    static const char* const ffvideo_column_index;
    static const char* const ffvideo_column_name;
    static const char* const ffvideo_column_resolution;
    static const char* const ffvideo_column_duration;
    static const char* const ffvideo_column_trimmed_length;
    static const char* const ffvideo_column_profile;
    static const char* const ffvideo_column_status;
    static const char* const ffvideo_column_output;
    static const char* const ffvideo_column_estimated_size;
    static const char* const ffvideo_column_filepath;
    static const char* const ffvideo_column_operation;
    static const char* const ffvideo_column_3dflags;
    static const char* const ffvideo_columnname_context;
    static const char* const ffvideo_columntooltip_context;
    /// The twelve keys, null-terminated; they only mark the keys for translation.
    static const char* const ffvideo_columnname_translate[];
    static const char* const ffvideo_columntooltip_translate[];

    FfVideoModelItem(FfVideoModel* model, QObject* parent);
    /// Releases the item's own fields only: containers and the model take care of the tree.
    ~FfVideoModelItem() override;

    FfVideoModel* model() const { return m_pModel; }
    void setModel(FfVideoModel* model) { m_pModel = model; }
    FfVideoModelItem* parentItem() const { return m_pParentItem; }
    void setParentItem(FfVideoModelItem* parent) { m_pParentItem = parent; }
    bool isDisableAudioCanPerformed(const QModelIndex& profileIndex);

    // The tree as the model shows it.
    virtual int itemCount() const { return 0; }
    virtual FfVideoModelItem* item(int) const { return nullptr; }
    virtual int itemIndex(const FfVideoModelItem*) const { return -1; }
    virtual void setItemIndex(FfVideoModelItem*, int) {}
    virtual void onItemCheckStateChanged(FfVideoModelItem*, Qt::CheckState) {}
    virtual void appendItem(const QList<FfVideoModelItem*>&) {}
    virtual void appendItem(FfVideoModelItem*) {}
    virtual void insertItem(int, const QList<FfVideoModelItem*>&) {}
    virtual void insertItem(int, FfVideoModelItem*) {}
    virtual void removeItem(FfVideoModelItem*) {}
    virtual void removeItem(int) {}
    virtual void removeAll(bool) {}
    virtual ItemType itemType() const { return BaseType; }
    /// The row of this item below its tree parent; -1 without one.
    virtual int index() const;
    virtual void setIndex(int row);

    virtual Qt::CheckState checkState() const { return m_checkState; }
    virtual void setCheckState(Qt::CheckState state);

    virtual QString name() const { return m_name; }
    virtual void setName(const QString& name);

    virtual bool isDecorationThumbnailValid() const { return !m_decorationThumbnail.isNull(); }
    /// The small picture beside the name: the one set, else the full thumbnail scaled down.
    virtual QImage decorationThumbnail();
    virtual void setDecorationThumbnail(const QImage& image);
    virtual void setDecorationThumbnailByFile(const QString& path);
    virtual QImage thumbnail() { return m_thumbnail; }
    virtual void setThumbnail(const QImage& image) { m_thumbnail = image; }
    virtual void setThumbnailByFile(const QString& path);

    // The output profile, as an index of the profile catalogue's model.
    virtual QModelIndex profileIndex() { return {}; }
    virtual bool checkProfileUsablity(VavuriduItem*, bool, bool, QString&) { return true; }
    virtual bool setProfileIndex(const QModelIndex&, const VavuriduItem*, bool, bool, QString&) { return true; }

    // The task's source.
    virtual CIInput* input() { return nullptr; }
    virtual FfCropHelper* ffCropHelper() { return nullptr; }
    virtual FfWatermarkHelper* ffWatermarkHelper() { return nullptr; }
    /// Takes the parts of an edited copy of the input record that its part mask names.
    virtual bool updateInputData(const CIInput*, const FfCropHelper*, const FfWatermarkHelper*) { return false; }
    virtual void onApplyWatermark2All(const CIInput*, const FfWatermarkHelper*) {}
    /// Copies the task's input records into an array of at least `capacity`, and returns how many there are.
    virtual int inputList(CIInput*, int) { return 0; }

    // The task's outputs.
    virtual int outputCount(bool) const { return 0; }
    virtual COOutput* output(int, bool) { return nullptr; }
    virtual bool onPrevOutputItemChanged(FfVideoModelItem*, const VavuriduItem*, bool, bool, QString&) { return true; }
    virtual int getKeepOriginalFrameRateValue() { return 0; }
    virtual void saveSnapshotPicture(QImage, bool) {}

    // No item keeps a process state: the conversion driver only reports it.
    virtual ProcessState processState() { return NotProcessed; }
    virtual void setProcessState(ProcessState) {}
    virtual int processPercentage() const { return -1; }
    virtual void setProcessPercentage(int) {}

    virtual PlayState playState() { return m_playState; }
    virtual void setPlayState(PlayState state);

    virtual bool setAudioTrack(int) { return true; }
    virtual bool setSubtitleTrack(int) { return true; }

    /// The item's side of the model's data(), setData() and flags(): `key` is a column key, `role` a Qt role.
    virtual QVariant columnData(const QString& key, int role) = 0;
    virtual bool setColumnData(const QString& key, const QVariant& value, int role) = 0;
    /// Only the flags that the item adds for the column.
    virtual Qt::ItemFlags columnFlags(const QString& key) = 0;

    /// Hand out the disc stream maps of the input, for filling and reading in place.
    virtual void getAudioInputsEx(QMap<int, CI_AudioInfo>** out) { *out = nullptr; }
    virtual void getSubtitleEx(QMap<int, CI_Subtitle>** out) { *out = nullptr; }

    virtual bool isContainDVDItem() { return false; }
    virtual bool isContainBDItem() { return false; }
    /// False when an output of this item or below it, other than `asking`'s own, already uses the file name.
    virtual bool checkOutputFileNameUsablity(FfVideoModelItem*, const QString&) const { return true; }

    virtual bool isConvertExecutable(QString&) { return true; }
    /// The last preparation of the outputs before conversion; false aborts it.
    virtual bool prepareConvert(const QString&, QWidget*) { return true; }
    /// The seconds of source that the task converts.
    virtual double calcConvertTime() { return 0.0; }

protected:
    void modelBeginInsertRows(FfVideoModelItem* parentItem, int first, int last);
    void modelEndInsertRows();
    void modelBeginRemoveRows(FfVideoModelItem* parentItem, int first, int last);
    void modelEndRemoveRows();

    /// The size of a decoration thumbnail.
    static QSize decorationSize();

private:
    friend class FfVideoModelItemContainer;

    FfVideoModel* m_pModel;
    FfVideoModelItem* m_pParentItem = nullptr;
    /// The row at which a container last saw this item, so that finding it again costs nothing.
    mutable int m_rowHint = -1;
    Qt::CheckState m_checkState = Qt::Checked;
    QString m_name;
    QImage m_thumbnail;
    QImage m_decorationThumbnail;
    PlayState m_playState = Stopped;
};
