#pragma once

#include "ridezuzari/model/OutputNames.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <array>
#include <optional>

class QThread;

class FfAddDVDProcessingDlg;
class FfAddFileProcessingDlg;
class FfBDItem;
class FfCUEItem;
class FfDVDItem;
class QFFDVDInfoWrapper;
class FfFileInputFilter;
class FfLoadFilesThread;
class FfVideoModelItemContainer;
class FfVideoView;
class VavuriduModel;

/// The tree of conversion tasks as a Qt item model.
///
/// Every task lives below a hidden root container. The model has no columns of its own: a view names the columns it
/// wants by key, and every cell is answered by the item behind the row. A valid index carries its item as internal
/// pointer; the root is the invalid index.
class FfVideoModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit FfVideoModel(QObject* parent = nullptr);
    ~FfVideoModel() override;

    // Set-up. The catalogue, the input filter and the view are borrowed.
    void setProfileModel(VavuriduModel* model);
    VavuriduModel* profileModel() const;
    void setFileInputFilter(FfFileInputFilter* filter) { m_pFileInputFilter = filter; }
    FfFileInputFilter* fileInputFilter() const { return m_pFileInputFilter; }
    void setFfVideoView(FfVideoView* view);
    FfVideoView* view() const;

    // Columns.
    /// Column 0, 1, ... get the keys up to the first null; the pointers are kept as they are.
    void setShownColumns(const char* const* keys);
    const char* columnKey(int column) const { return m_shownColumns.value(column, nullptr); }
    int keyColumn(const char* key) const;
    QString headerName(int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The tree.
    FfVideoModelItemContainer* virtualRootItem() const { return m_pVirtualRoot; }
    FfVideoModelItem* itemByModelIndex(const QModelIndex& index) const;
    QModelIndex itemIndex(const FfVideoModelItem* item, int column) const;
    bool isItemVirtualRootItem(const QModelIndex& index) const { return !index.isValid(); }
    bool isItemFirstLevelItem(const QModelIndex& index) const;
    bool isItemSecondLevelItem(const QModelIndex& index) const;
    bool isItemFirstChild(const QModelIndex& index) const;
    bool isItemLastChild(const QModelIndex& index) const;
    bool isItemValid(const FfVideoModelItem* item) const;
    /// Whether the item is a row of the tree that the model shows.
    bool isRow(const FfVideoModelItem* item) const;
    bool isIndexValid(const QModelIndex& index) const;
    /// The first item at or below `parent` whose source is the file `path`.
    FfVideoModelItem* itemByItemPath(FfVideoModelItem* parent, const QString& path) const;
    /// Whether some task already reads the file `path`, also through a link, another spelling of the path, or as a
    /// source inside a merged, trim or CUE task.
    bool isAddedItemByItemPath(const QString& path) const;

    // Checking.
    void checkAll();
    void uncheckAll();
    void checkIndex(const QModelIndex& index);
    void uncheckIndex(const QModelIndex& index);
    bool isVirtualRootChecked() const;
    bool isVirtualRootUnchecked() const;
    bool isAllFirstLevelItemStatus(Qt::CheckState state) const;

    bool notifyModelIndexChanged(const QModelIndex& index);
    /// Editors call this after changing a task's input record in place.
    bool notifyIndexEditDataChanged(const QModelIndex& index);

    // The default pictures of each kind of task, from the view; null without one.
    QImage imgThumbVideoImage() const;
    QImage imgThumbAudioImage() const;
    QImage imgThumbMergeImage() const;
    QImage imgThumbTrimImage() const;
    QImage imgThumbTrimMergeImage() const;
    QImage imgThumbDVDImage() const;
    QImage imgThumbBDImage() const;
    QImage imgThumbCueImage() const;
    QImage imgThumbChapterImage() const;
    QImage imgThumbVideoImageSmall() const;
    QImage imgThumbAudioImageSmall() const;
    QImage imgThumbMergeImageSmall() const;
    QImage imgThumbTrimImageSmall() const;
    QImage imgThumbTrimMergeImageSmall() const;
    QImage imgThumbDVDImageSmall() const;
    QImage imgThumbBDImageSmall() const;
    QImage imgThumbCueImageSmall() const;
    QImage imgThumbChapterImageSmall() const;

    // What a host may offer; none of these changes anything.
    bool isVideoEditCanPerformed(const FfVideoModelItem* item) const;
    bool isAudioEditCanPerformed(const FfVideoModelItem* item) const;
    bool is3DEditCanPerformed(const FfVideoModelItem* item) const;
    bool isDisableAudioCanPerformed(const QModelIndex& profileIndex) const;
    bool isMoveCanPerformed(const QModelIndex& index) const;
    bool isTrimCanPerformed(const QModelIndex& index) const;
    bool isMergeCanPerformed(const QList<QModelIndex>& indexes) const;
    bool isRemoveCanPerformed(const QList<QModelIndex>& indexes) const;
    bool isOutputItem(const QModelIndex& index, bool& hasVideo, bool& is3D) const;

    // Loading. A request returns at once; the load starts from the event loop, behind a progress dialog, and ends
    // with filesAppended() when it made tasks. A request made during a load waits for it.
    bool appendFile(const QString& path, bool audioRequired, const QModelIndex& profile, QWidget* parent);
    bool appendFiles(const QStringList& paths, bool audioRequired, const QModelIndex& profile, QWidget* parent);
    /// One task per file and profile; `nameWithProfile` puts the profile's name into each output's name.
    bool appendFilesWithProfiles(const QStringList& paths, bool audioRequired, const QList<QModelIndex>& profiles,
                                 bool nameWithProfile, QWidget* parent, bool singleFileTitle);
    bool loadFolder(const QString& folder, bool audioRequired, const QModelIndex& profile, QWidget* parent);

    // Discs. Each load runs on a worker behind a modal progress dialog and returns when it has finished; one DVD and
    // one Blu-ray source are loaded at a time.
    /// `path` is the disc's root, ending with "/". `loadingMode` is the engine's parse mode, or the one the mode
    /// question starts from.
    bool appendDVD(const QString& path, bool flag, const QModelIndex& profileIndex, QWidget* parent,
                   bool showModeDialog, int loadingMode);
    bool appendDVDFolder(const QString& path, bool flag, const QModelIndex& profileIndex, QWidget* parent,
                         bool showModeDialog, int loadingMode);
    /// Loads the title sets of the information files, which lie in the disc's VIDEO_TS folder. True when the load
    /// ran, failed nowhere and its disc item was not dropped.
    bool appendDVDIfos(const QStringList& ifoFiles, bool flag, const QModelIndex& profileIndex, QWidget* parent,
                       bool showModeDialog, int loadingMode);
    /// Removes every task that reads a DVD, also inside merged and trim tasks.
    bool removeDVDItem(FfVideoModelItem*& nextFocus);
    bool hasDVDItem() const;
    FfVideoModelItem* getDVDItem() const;
    bool isDVDEncrypted() const { return m_dvdEncrypted; }
    /// Whether a checked DVD task may come from the encrypted disc.
    bool isAnyDVDEncryption() const;

    /// Loads a Blu-ray disc or folder in `mode`: 1 its playlists, any other its stream files. A fresh load first
    /// removes every Blu-ray source; otherwise the version of the other mode is kept aside.
    bool appendBD(const QString& path, bool flag, const QModelIndex& profileIndex, QWidget* parent, int mode,
                  bool freshLoad, char* reserved);
    /// Shows the loaded source in the other mode, reading it first when it was never read so.
    bool changeLoadBDMode(int mode);
    void clearBDModel(FfVideoModelItem*& nextFocus);
    bool removeBDItem(FfVideoModelItem*& nextFocus);
    FfVideoModelItem* getBDItem() const;
    bool hasBDItem() const;
    bool isBDEncrypted() const { return m_bdEncrypted; }
    bool isAnyBDEncryption() const;
    int currentBDMode() const { return m_bdMode; }

    // Editing the tree.
    /// Removes and deletes every task. False when there was none.
    bool removeAll();
    /// Removes and deletes the tasks behind the indexes, and proposes the item to select afterwards.
    bool removeIndexes(const QList<QModelIndex>& indexes, FfVideoModelItem*& nextFocus);
    bool removeIndex(const QModelIndex& index, FfVideoModelItem*& nextFocus);
    // The moves return the new row, or -1 when the task can't move that way.
    int moveTop(const QModelIndex& index);
    int moveUp(const QModelIndex& index);
    int moveDown(const QModelIndex& index);
    int moveBottom(const QModelIndex& index);
    /// Gives every task the profile, taking `sourceItem`'s own settings into it; lists the tasks that refused.
    void applyProfile2All(const QModelIndex& profileIndex, FfVideoModelItem* sourceItem, QWidget* parent);
    /// Gives every task the picture adjustments of `input`, and its volume with `withAudio`.
    void applyEffect2All(const CIInput* input, bool withAudio);
    void applyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark);
    /// The input and the single output record that a profile of `item` is made from.
    bool getProfileRelatedInputOutput(FfVideoModelItem* item, CIInput*& input, COOutput*& output);
    bool addItemOutput(QModelIndex index);

    // Merged and trim tasks: nothing in the application makes them, they are there for hosts.
    /// A merged task of copies of the chosen tasks' inputs, as the last task. False unless that makes two inputs.
    bool appendMergedItem(const QList<QModelIndex>& indexes);
    /// "Merge", or the first "Merge(n)" that no merged task is named.
    QString buildUsableMergeItemName() const;
    /// "Clip-base", or "Clip-base(n)" with the first n that no trim task is named; `usedBaseName` gets the base.
    QString buildUsableTrimItemName(const QString& baseName, QString& usedBaseName) const;
    /// Takes a trim task, which the clip dialog built, as the last task.
    bool appendTrimItem(FfVideoModelItem* trimTask);
    /// Puts a new trim task in the place of `oldItem`'s (a trim task or one of its segments), which goes back to the
    /// caller.
    bool editTrimItem(FfVideoModelItem* oldItem, FfVideoModelItem* newTrimTask);

    // Converting.
    /// Whether any checked output waits for conversion.
    bool canPerformConvert() const;
    /// Lists the checked tasks that can't be converted, with their reasons, and says false when there are any.
    bool isAllItemsConvertable(QWidget* parent);
    /// Whether the codec plug-ins that the checked profiles need are there, or the user wants to go on without.
    bool isAllPlugInsCheckOK(QWidget* parent);
    /// Prepares every checked task's outputs in `outputFolder` and appends the tasks, in tree order, to `list`, with
    /// the seconds they convert added to `totalSeconds`. False when a preparation was refused.
    bool createConvertItemList(QList<QModelIndex>& list, double& totalSeconds, QWidget* parent,
                               const QString& outputFolder);

    // Output names.
    /// `baseName`, or the first of "baseName(1)", "baseName(2)", ... that no other output in the tree uses with
    /// `extension`.
    QString buildUsableOutputBaseName(FfVideoModelItem* item, const QString& baseName, const QString& extension) const;
    /// The same, with the file names in `alsoTaken` used too.
    QString buildUsableOutputBaseName(FfVideoModelItem* item, const QString& baseName, const QString& extension,
                                      const QSet<QString>& alsoTaken) const;
    /// The base name for an output that had the file name `before` and wants `wanted`: while every task takes one
    /// profile, made unique against the names of the tree gathered once, else as buildUsableOutputBaseName does.
    QString nameOutput(FfVideoModelItem* output, const QString& before, const QString& wanted,
                       const QString& extension);
    /// Whether an output of the convert list being made already writes the file at `path`, in any case.
    bool isBatchOutputPath(const QString& path) const;
    /// Whether no output of the tree but `asking`, whose own file name is `ownFileName`, is named `fileName`, in any
    /// case.
    bool isFreeOutputName(const FfVideoModelItem* asking, const QString& ownFileName, const QString& fileName) const;
    /// The last number that an output renamed to a free "base(n)" took while the convert list is made, by the path
    /// it wanted; 0 for none.
    int lastRenameNumber(const QString& wantedPath) const;
    void noteRenameNumber(const QString& wantedPath, int number);
    /// Notes the file that an output of the convert list being made will write.
    void addBatchOutputPath(const QString& path);
    /// The answer for all following existing output files, once the user gave one. False while there is none.
    bool useGlobalOutputConflictMethod(bool& replace) const;
    void setGlobalOutputConflictMethod(bool use, bool replace);

    /// Gives each output of `items`, which are about to become tasks, a name that neither the tree nor an output
    /// before it in `items` uses.
    void settleOutputNames(const QList<FfVideoModelItem*>& items) const;

    // Row notifications for the items, which change the tree themselves.
    void beginInsertItems(FfVideoModelItem* parent, int first, int last);
    void endInsertItems() { endInsertRows(); }
    void beginRemoveItems(FfVideoModelItem* parent, int first, int last);
    void endRemoveItems() { endRemoveRows(); }

signals:
    void filesAppended();
    void editDataChanged(const QModelIndex& index);

public slots:
    void appendFilesImpl();
    void onLoadSingleFileStarted(const QString& path);
    void onGotSingleFileInfo(const QString& path, bool ok, const QString& message, AVFileMediaInfo* info,
                             QImage* thumbnail, bool gotThumbnail);
    /// A sheet's tracks, which join the load's new tasks.
    void onLoadedCUEFile(FfCUEItem* item, const QString& path);
    void onLoadFileThreadFinished();
    void onUserCancelAddFileProcess();
    void onLoadDVDFinished(FfDVDItem* item, const QString& dvdPath);
    void onLoadBDFinished(int mode, FfBDItem* item, const QString& path);
    /// A user profile is about to go: every output that uses it takes the catalogue's default profile.
    void itemProfileDelete(QModelIndex profileIndex);
    void itemDataChanged(FfVideoModelItem* item, const char* key);
    void itemDataChanged(FfVideoModelItem* item, int column);
    void itemChanged(FfVideoModelItem* item);

protected:
    bool isDescendantItem(const FfVideoModelItem* ancestor, const FfVideoModelItem* item) const;
    bool isAncestorItem(const FfVideoModelItem* ancestor, const FfVideoModelItem* item) const;
    /// A sort key of an item's place: first-level rows by their row, and the children of one after it.
    int getItemOrder(const FfVideoModelItem* item) const;
    static int compareOrder(int a, int b) { return a == b ? 0 : a > b ? 1 : -1; }

    // Loading without the worker, on the calling thread. The dialog may be null.
    bool loadSingleVideoFile(FfAddFileProcessingDlg* dialog, const QString& path, QString& message, bool audioRequired);
    bool loadSubDirFiles(FfAddFileProcessingDlg* dialog, const QString& folder, bool audioRequired, int& succeeded,
                         int& failed, QStringList& failedPaths, QStringList& failedReasons);
    /// The counting pass: adds the files below a folder to `count`. False when cancelled or missing.
    bool scanSubDirFolder(FfAddFileProcessingDlg* dialog, const QString& folder, bool audioRequired, int& count);

    bool appendAncestorItem(QList<FfVideoModelItem*>& list, FfVideoModelItem* item) const;
    bool combineRemoveItemIfWhole(QList<FfVideoModelItem*>& list) const;
    bool isAllSubItemInList(const QList<FfVideoModelItem*>& list, FfVideoModelItem* item) const;
    bool removeChildren(QList<FfVideoModelItem*>& list, FfVideoModelItem* item) const;
    FfVideoModelItem* getLastItemInRemoveLst(const QList<FfVideoModelItem*>& list) const;
    /// Lists every first-level merged task all of whose rows are listed, in place of those rows.
    bool combineRemoveMergeItemIfWhole(QList<FfVideoModelItem*>& list) const;
    bool getNextFocusItem(const QList<FfVideoModelItem*>& list, const FfVideoModelItem* item,
                          FfVideoModelItem*& out) const;
    /// Searches the rows of `item`, depth first, for the first listed one; `out` is the first unlisted row after it
    /// (null past the last row, untouched when it is the last). False when nothing below `item` is listed.
    bool retrieveNextFocusItem(const QList<FfVideoModelItem*>& list, const FfVideoModelItem* item,
                               FfVideoModelItem*& out) const;
    /// Whether the list holds anything; a removal list never holds a task's input beside the task itself.
    bool filterMergeInputItemIfParentIn(QList<FfVideoModelItem*>& list) const;
    void applyProfile2Child(FfVideoModelItem* item, const QModelIndex& profileIndex, const VavuriduItem* profile,
                            FfVideoModelItem* sourceItem, QStringList& names, QStringList& reasons);
    void applyEffect2Child(FfVideoModelItem* item, const CIInput* input, bool withAudio);
    bool getSubItemWithOutput(FfVideoModelItem* item, QList<FfVideoModelItem*>& list);
    /// The items of the indexes, without the discs, chapter lists and CUE sheets, which have no source of their own.
    bool filterVirtualNode(const QList<QModelIndex>& indexes, QList<FfVideoModelItem*>& items) const;
    bool isSubItemsNeedConvert(const QModelIndex& parent) const;
    bool checkSubItemConvertable(const QModelIndex& parent, QStringList& names, QStringList& reasons);
    bool checkSubItemPlugIns(const QModelIndex& parent);
    bool createConvertSubItemList(const QModelIndex& parentIndex, QList<QModelIndex>& list, double& totalSeconds,
                                  QWidget* parent, const QString& outputFolder);

private:
    /// A container's move of the item behind `index`; -1 when it has no container.
    int moveWith(const QModelIndex& index, int (FfVideoModelItemContainer::*move)(FfVideoModelItem*));
    /// The input record that the 3D and output questions look at, or null.
    const CIInput* recordFor3D(const FfVideoModelItem* item) const;

    FfVideoModelItemContainer* m_pVirtualRoot;
    QMap<int, const char*> m_shownColumns;
    QPointer<VavuriduModel> m_pProfileModel;
    FfFileInputFilter* m_pFileInputFilter = nullptr;
    QPointer<FfVideoView> m_pView;
    /// The view's default pictures by kind, large then small, as they were when the running load started.
    std::array<QImage, 18> m_thumbCache;
    /// Copies the view's pictures for a loader's worker; on the GUI thread, before the worker starts.
    void cacheThumbnails();
    QImage thumb(int kind, bool small) const;
    /// What a load was asked for.
    struct LoadRequest {
        QStringList paths;
        bool audioRequired = false;
        QList<QModelIndex> profiles;
        QPointer<QWidget> parent;
        bool singleFileTitle = false;
        bool nameWithProfile = false;
    };
    void request(LoadRequest request);
    bool scanSubDirFolder(FfAddFileProcessingDlg* dialog, const QString& folder, int& count, QSet<QString>& visited);
    bool loadSubDirFiles(FfAddFileProcessingDlg* dialog, const QString& folder, bool audioRequired, int& succeeded,
                         int& failed, QStringList& failedPaths, QStringList& failedReasons, QSet<QString>& visited);

    QList<LoadRequest> m_pendingLoads; ///< Requests in the order they came; the first is the running load.
    bool m_loading = false;
    int m_nLoadSucceeded = 0;
    int m_nLoadFailed = 0;
    QStringList m_failedPaths;
    QStringList m_failedReasons;
    FfAddFileProcessingDlg* m_pProgressDialog = nullptr;
    FfLoadFilesThread* m_pLoadThread = nullptr;
    /// The running load's dialog loop was ended from outside: the load ends without asking anything.
    bool m_loadAbandoned = false;
    /// The model goes: what its loaders still send is only let go.
    bool m_closing = false;
    /// Stops the file load's worker and waits for it.
    void stopFileLoad();
    QList<FfVideoModelItem*> m_newItems; ///< Made by the running load; owned here until they are inserted.
    // Discs.
    /// After a removal: what no task reads any more is let go; after removing `everything`, the Blu-ray version held
    /// aside too.
    void discTasksRemoved(bool everything = false);
    /// At the end: the reader and the Blu-ray version held aside.
    void releaseDiscs();
    void releaseDVDInfo();
    /// A first-level task that reads a disc of the kind: the disc itself, or an input of a merged or trim task.
    bool refersToDisc(FfVideoModelItem* item, bool dvd) const;
    QList<QModelIndex> discIndexes(bool dvd) const;
    /// Takes a Blu-ray version out of the tree, if it is shown; its row, or -1.
    int takeBDItem(FfBDItem* item);

    QFFDVDInfoWrapper* m_pDVDInfo = nullptr; ///< Owned; lent to the DVD loader.
    int m_dvdLoadingMode = 1;
    bool m_dvdEncrypted = false;
    bool m_discDropped = false; ///< The last disc load's item came for a disc that had gone.
    QPointer<QWidget> m_pLoadParent;
    QModelIndex m_discProfileIndex;
    QPointer<FfBDItem> m_pBDDiscItem;   ///< Owned: a row of the tree while shown, else held here.
    QPointer<FfBDItem> m_pBDFolderItem; ///< The same, read in folder mode.
    int m_bdMode = -1;                  ///< -1 none, 1 disc mode, 0 folder mode.
    QString m_bdPath;
    bool m_bdEncrypted = false;
    FfAddDVDProcessingDlg* m_pDiscDialog = nullptr; ///< The progress dialog of the running disc load.
    QThread* m_pDiscThread = nullptr;               ///< The running disc load's worker.
    /// Stops the running loads and waits for them, and ends their dialogs: for a model that goes.
    void stopLoads();
    /// Runs a disc load's dialog while its worker runs; false when the model went meanwhile.
    bool runDiscLoad(FfAddDVDProcessingDlg& dialog, QThread* thread);

    bool m_useGlobalConflictAnswer = false;
    bool m_listingBatch = false; ///< While `createConvertItemList` runs.
    // What the convert list being made looks up for every output, gathered once.
    QSet<QString> m_batchOutputPaths;    ///< The files that it writes, by their keys.
    QHash<QString, int> m_batchNames;    ///< How many outputs of the tree have each file name, by its key.
    QHash<QString, int> m_renameNumbers; ///< By the key of the path wanted.
    QSet<QString> m_batchSources;        ///< The sources of the tree, in one spelling each.
    /// The tree's output names while every task takes one profile.
    std::optional<OutputNames> m_namesInUse;
    /// Every source of the tree, in the spelling that `isAddedItemByItemPath` compares.
    QSet<QString> sourceIdentities() const;
    /// The output file names of the tree's tasks.
    QStringList outputFileNames() const;
    bool m_globalConflictReplace = false;
};
