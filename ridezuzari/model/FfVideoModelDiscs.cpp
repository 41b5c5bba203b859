// Loading DVDs into the tree, and what the model keeps of the discs it loaded.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/items/DiscOrder.h"
#include "ridezuzari/model/items/FfBDItem.h"
#include "ridezuzari/model/items/FfDVDItem.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/loading/FfAddDVDProcessingDlg.h"
#include "ridezuzari/model/loading/FfDVDParserModeDlg.h"
#include "ridezuzari/model/loading/FfLoadDVDThread.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZySettings.h"
#include "zaruvi/QFFBDInfoWrapper.h"
#include "zaruvi/QFFDVDInfoWrapper.h"

#include <QDir>

namespace {

// The cast gives null for a null item and for a row that is not an input, so both answer false and
// callers need no test of their own.
bool inputReadsDisc(FfVideoModelItem* item, bool dvd)
{
    const auto* input = qobject_cast<FfMediaInputItem*>(item);
    return input && (dvd ? input->isDVDSource() : input->isBDSource());
}

} // namespace

// Tells whether a top-level row depends on a loaded disc: on a DVD if dvd is true, else on a
// Blu-ray. Besides the disc's own row, a merged task counts as soon as one of its inputs reads the
// disc, and a trim task counts through its source. Other types answer false.
bool FfVideoModel::refersToDisc(FfVideoModelItem* item, bool dvd) const
{
    if (!item)
        return false;
    switch (item->itemType()) {
    case FfVideoModelItem::DVDType:
        return dvd;
    case FfVideoModelItem::BDType:
        return !dvd;
    case FfVideoModelItem::MergedType:
        for (int row = 0; row < item->itemCount(); ++row) {
            if (inputReadsDisc(item->item(row), dvd))
                return true;
        }
        return false;
    case FfVideoModelItem::TrimType:
        // A trim task has no input of its own: its segments cut its source's.
        return inputReadsDisc(static_cast<FfTrimItem*>(item)->sourceInputItem(), dvd);
    default:
        return false;
    }
}

// Gathers the rows to remove before a disc is released. For a merged task with three inputs, two
// of them from the disc, it gives the indexes of those two and not that of the task. Removing
// shifts rows, so the list is completed before removeIndexes gets it.
QList<QModelIndex> FfVideoModel::discIndexes(bool dvd) const
{
    QList<QModelIndex> indexes;
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        FfVideoModelItem* item = m_pVirtualRoot->item(row);
        if (item->itemType() == FfVideoModelItem::MergedType) {
            // Only the merged task's disc inputs go; the task keeps its other sources.
            for (int input = 0; input < item->itemCount(); ++input) {
                if (inputReadsDisc(item->item(input), dvd))
                    indexes.append(itemIndex(item->item(input), 0));
            }
        } else if (refersToDisc(item, dvd)) {
            indexes.append(itemIndex(item, 0));
        }
    }
    return indexes;
}

// The source is released before the wrapper is deleted. The member is null afterwards, so calling
// this again does nothing.
void FfVideoModel::releaseDVDInfo()
{
    if (m_pDVDInfo)
        m_pDVDInfo->releaseSrc();
    delete std::exchange(m_pDVDInfo, nullptr);
}

// Frees what the remaining rows no longer use. hasDVDItem and hasBDItem also count merged and trim
// tasks, so the disc's information stays as long as one such task still reads it.
void FfVideoModel::discTasksRemoved(bool everything)
{
    if (!hasDVDItem())
        releaseDVDInfo();
    // The version held aside is not in the tree, so removing the rows does not delete it. A
    // version already deleted reads as null through its QPointer, and deleting null is harmless.
    if (everything) {
        delete m_pBDDiscItem.data();
        delete m_pBDFolderItem.data();
        m_bdMode = -1;
        m_bdPath.clear();
    }
    // The block above has just cleared the pointers and the mode, so everything has to be tested
    // by itself. Otherwise the cache is reset only if there is a trace of a loaded Blu-ray.
    if (!hasBDItem() && (everything || m_pBDDiscItem || m_pBDFolderItem || m_bdMode != -1))
        QFFBDInfoWrapper::resetBDCache();
}

// Runs the worker behind a modal dialog. The dialog's event loop keeps delivering signals, so the
// finished handlers insert their rows into the tree while this function waits. If it returns
// false, the model is gone and the caller must return without touching it.
bool FfVideoModel::runDiscLoad(FfAddDVDProcessingDlg& dialog, QThread* thread)
{
    // The model can be deleted inside dialog.exec(); this QPointer on the stack turns null then
    // and is the only thing that may be asked.
    const QPointer<FfVideoModel> self(this);
    m_pDiscDialog = &dialog;
    m_pDiscThread = thread;
    cacheThumbnails();
    thread->start(QThread::InheritPriority);
    dialog.exec();
    if (!self) // it stopped the worker and waited for it as it went
        return false;
    // A dialog ended another way, as by a program that quits, stops the worker too.
    if (thread->isRunning())
        dialog.setUserCanceled(true);
    // The callers read the thread's results and schedule its deletion next, so it must have
    // stopped by then.
    thread->wait();
    m_pDiscDialog = nullptr;
    m_pDiscThread = nullptr;
    return true;
}

// Has to run after the tree is deleted: only then has the QPointer of the shown version turned
// null, which keeps it from being deleted twice.
void FfVideoModel::releaseDiscs()
{
    releaseDVDInfo();
    // The version shown was deleted with the tree; the one held aside is the model's.
    delete m_pBDDiscItem.data();
    delete m_pBDFolderItem.data();
}

bool FfVideoModel::appendDVD(const QString& path, bool flag, const QModelIndex& profileIndex, QWidget* parent,
                             bool showModeDialog, int loadingMode)
{
    return appendDVDFolder(path, flag, profileIndex, parent, showModeDialog, loadingMode);
}

// The path must end with a slash, as the folder name is appended directly: "D:/" gives
// "D:/VIDEO_TS". Without information files it returns false and shows no message.
bool FfVideoModel::appendDVDFolder(const QString& path, bool flag, const QModelIndex& profileIndex, QWidget* parent,
                                   bool showModeDialog, int loadingMode)
{
    const QStringList names = QDir(path + "VIDEO_TS").entryList({"*.IFO"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (names.isEmpty())
        return false;
    QStringList files;
    for (const QString& name : names)
        files << path + "VIDEO_TS/" + name;
    return appendDVDIfos(files, flag, profileIndex, parent, showModeDialog, loadingMode);
}

// Each question and check comes before the old disc is removed, so a user who declines or cancels
// the mode dialog keeps the DVD already loaded.
bool FfVideoModel::appendDVDIfos(const QStringList& ifoFiles, bool flag, const QModelIndex& profileIndex,
                                 QWidget* parent, bool showModeDialog, int loadingMode)
{
    if (hasDVDItem() &&
        ZyMessageBox::question(
            parent, tr("Warning"), tr("To load another DVD, the loaded one will be removed. Are you sure to continue?"),
            ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes, ZyMessageBox::Cancel) != ZyMessageBox::Yes)
        return false;
    if (ifoFiles.isEmpty())
        return false;
    m_pLoadParent = parent;
    const QString first = QDir::fromNativeSeparators(ifoFiles.first());
    // Cutting off the file and its folder needs two slashes. "VIDEO_TS/VTS_01_0.IFO" has only one
    // and is refused.
    if (first.count('/') < 2)
        return false;
    // The disc's root is two folders up from its information files: D:/VIDEO_TS/VTS_01_0.IFO gives D:/.
    const QString dvdPath = first.section('/', 0, -3) + '/';
    // onLoadDVDFinished picks the sort order by this member, so it must hold the final mode before
    // the worker starts; a choice in the dialog overwrites it.
    m_dvdLoadingMode = loadingMode;
    if (showModeDialog) {
        FfDVDParserModeDlg question(m_pLoadParent);
        question.setLoadingMode(loadingMode);
        question.adjustSize();
        if (question.exec() != QDialog::Accepted)
            return false;
        loadingMode = question.loadingMode();
        ZySettings& settings = *ZySettings::instance();
        settings.setApplicationParam("DVD/ShowModeSel", question.isShowModeSelection());
        settings.setApplicationParam("DVD/DVDLoadingMode", loadingMode);
        m_dvdLoadingMode = loadingMode;
    }

    // Reset here because the end of the load only ever raises it.
    m_dvdEncrypted = false;
    FfVideoModelItem* nextFocus = nullptr;
    removeDVDItem(nextFocus);
    // The old wrapper must be freed before the member is given a new one, or it would leak. The
    // rows that read from it are removed first.
    releaseDVDInfo();
    m_pDVDInfo = new QFFDVDInfoWrapper;

    FfAddDVDProcessingDlg dialog(m_pLoadParent);
    dialog.adjustSize();
    dialog.setModal(true);
    dialog.show();
    m_discDropped = false;
    auto* thread = new FfLoadDVDThread(this);
    thread->setParams(dvdPath, loadingMode, ifoFiles, m_pDVDInfo, this, flag, profileIndex);
    connect(thread, &FfLoadDVDThread::loadDVDItem, this, &FfVideoModel::onLoadDVDFinished);
    connect(thread, &QThread::finished, &dialog, &QDialog::accept);
    connect(thread, &FfLoadDVDThread::dvdParserInfo, &dialog, &FfAddDVDProcessingDlg::setAddDVDProcessingInfo);
    connect(&dialog, &FfAddDVDProcessingDlg::userCanceled, thread, &FfLoadDVDThread::userCanceled);
    if (dialog.isUserCanceled()) // before the thread could hear it
        thread->userCanceled();
    if (!runDiscLoad(dialog, thread))
        return false;

    bool result = true;
    if (!thread->isSucceeded()) {
        ZyMessageBox::information(parent, tr("Load DVD Failed"), thread->resultMessage(), ZyMessageBox::Ok,
                                  ZyMessageBox::NoButton, ZyMessageBox::Cancel);
        result = false;
    }
    // A read can fail and still have a result. Its rows then stay in the tree although the
    // function returns false, and they keep the wrapper, whose cancel mark is cleared so that the
    // earlier cancel no longer holds.
    if (!thread->hasResult() || m_discDropped) // nothing of this disc stays in the tree
        releaseDVDInfo();
    else
        m_pDVDInfo->setUserCanceled(false);
    if (thread->hasEncryptedTitle())
        m_dvdEncrypted = true;
    thread->deleteLater();
    return result && !m_discDropped;
}

// Owns the item it is given, as onLoadBDFinished does: it is inserted into the tree or deleted.
// There is no second version to swap, so no row has to be kept.
void FfVideoModel::onLoadDVDFinished(FfDVDItem* item, const QString& dvdPath)
{
    // While the model closes, the item is deleted and set to null in one step, so the test below
    // ends the call.
    if (m_closing)
        delete std::exchange(item, nullptr);
    if (!item)
        return;
    if (item->itemCount() == 0 || (ZyFileUtils::isCDDriver(dvdPath) && !ZyFileUtils::isDVDDiscInDriver(dvdPath))) {
        // Only a disc that had rows counts as dropped; for an empty item the flag stays false and
        // the outcome is left to the worker's own result.
        m_discDropped = item->itemCount() != 0; // the disc left its drive while it was read
        delete item;
        return;
    }
    item->setParentItem(m_pVirtualRoot);
    item->setThumbnail(imgThumbDVDImage());
    item->setDecorationThumbnail(imgThumbDVDImageSmall());
    // Modes 1 and 3 sort by duration and mode 2 by number; in other modes the titles keep the
    // order in which they were read.
    if (m_dvdLoadingMode == 1 || m_dvdLoadingMode == 3)
        disc::sortByDuration(*item);
    else if (m_dvdLoadingMode == 2)
        disc::sortByNumber(*item);
    m_pVirtualRoot->insertChild(item, -1);
}

bool FfVideoModel::removeDVDItem(FfVideoModelItem*& nextFocus)
{
    const QList<QModelIndex> indexes = discIndexes(true);
    if (!indexes.isEmpty())
        removeIndexes(indexes, nextFocus);
    return true;
}

// Stays true after the disc's own row is gone if a merged or trim task still reads it. Loading
// another DVD then still asks, because those tasks would lose their source.
bool FfVideoModel::hasDVDItem() const
{
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        if (refersToDisc(m_pVirtualRoot->item(row), true))
            return true;
    }
    return false;
}

// Returns null in that same case, as it looks for the disc's own row only; callers must not take
// hasDVDItem as a promise of a result.
FfVideoModelItem* FfVideoModel::getDVDItem() const
{
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        if (m_pVirtualRoot->item(row)->itemType() == FfVideoModelItem::DVDType)
            return m_pVirtualRoot->item(row);
    }
    return nullptr;
}

// Needs both the flag from the last load and a row that is at least partly ticked and contains DVD
// content, so an encrypted disc with its rows unticked answers false.
bool FfVideoModel::isAnyDVDEncryption() const
{
    for (int row = 0; m_dvdEncrypted && row < m_pVirtualRoot->itemCount(); ++row) {
        FfVideoModelItem* item = m_pVirtualRoot->item(row);
        if (item->checkState() != Qt::Unchecked && item->isContainDVDItem())
            return true;
    }
    return false;
}
