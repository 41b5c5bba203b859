// Loading Blu-ray discs and folders into the tree. A source can be read in two modes, by its playlists or by its
// stream files; the model keeps both versions once read, shows one and holds the other aside.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/items/DiscOrder.h"
#include "ridezuzari/model/items/FfBDItem.h"
#include "ridezuzari/model/loading/FfAddDVDProcessingDlg.h"
#include "ridezuzari/model/loading/FfLoadBDThread.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "zaruvi/QFFBDInfoWrapper.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

namespace {

/// The two modes that a source is read in: 1 by its playlists, every other value by its stream files.
int bdModeOf(int mode)
{
    return mode == 1 ? 1 : 0;
}

} // namespace

// Takes the item out of the tree without deleting it, so the caller then owns it and may delete
// it, keep it aside or insert it again. The result is the row it held, or a negative value if the
// item is null or not in the tree; callers pass that row on so the other version takes the same
// place.
int FfVideoModel::takeBDItem(FfBDItem* item)
{
    const int row = item ? m_pVirtualRoot->itemIndex(item) : -1;
    if (row >= 0)
        m_pVirtualRoot->takeChild(item);
    return row;
}

// A fresh load asks first, then clears both versions and the cache. With freshLoad false, as
// changeLoadBDMode calls it, the question and the clearing are skipped, and the version read in
// the other mode survives to be held aside.
bool FfVideoModel::appendBD(const QString& path, bool flag, const QModelIndex& profileIndex, QWidget* parent, int mode,
                            bool freshLoad, char*)
{
    mode = bdModeOf(mode);
    if (freshLoad && hasBDItem() &&
        ZyMessageBox::question(
            parent, tr("Warning"),
            tr("To load another Blu-ray item, the loaded one will be removed. Are you sure to continue?"),
            ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes) != ZyMessageBox::Yes)
        return false;
    m_pLoadParent = parent;
    m_discProfileIndex = profileIndex;
    const QString volumeName = ZyFileUtils::getCDVolumeName(path);
    // The order matters: clearBDModel ends by resetting the cache, so initBDCache has to come
    // after it.
    if (freshLoad) {
        FfVideoModelItem* nextFocus = nullptr;
        clearBDModel(nextFocus);
        QFFBDInfoWrapper::initBDCache(true);
    }

    FfAddDVDProcessingDlg dialog(m_pLoadParent);
    dialog.setWindowTitle(tr("Loading Blu-ray..."));
    dialog.setAddDVDProcessingInfo(tr("Analyzing Blu-ray..."));
    dialog.adjustSize();
    dialog.setModal(true);
    dialog.show();
    // Lets the dialog appear before the work starts. A cancel handled here comes before the thread
    // is connected, which is why isUserCanceled is asked again below.
    QCoreApplication::processEvents();

    // A new read of a mode replaces what that mode read before.
    QPointer<FfBDItem>& same = mode == 1 ? m_pBDDiscItem : m_pBDFolderItem;
    // The row leaves the tree before the item is deleted. As same refers to the member QPointer
    // itself, the member reads null afterwards.
    if (same) {
        takeBDItem(same);
        delete same.data();
    }

    auto* thread = new FfLoadBDThread(this);
    thread->setParams(volumeName, path, mode, this, flag, profileIndex);
    connect(thread, &FfLoadBDThread::LoadBDFinish, this, &FfVideoModel::onLoadBDFinished);
    connect(thread, &QThread::finished, &dialog, &QDialog::accept);
    connect(thread, &FfLoadBDThread::BDParserInfo, &dialog, &FfAddDVDProcessingDlg::setAddDVDProcessingInfo);
    connect(&dialog, &FfAddDVDProcessingDlg::userCanceled, thread, &FfLoadBDThread::userCanceled);
    // Cleared before the start, because onLoadBDFinished sets it while runDiscLoad is waiting.
    m_discDropped = false;
    if (dialog.isUserCanceled()) // before the thread could hear it
        thread->userCanceled();
    // False means that the model was deleted while the dialog was open, so neither its members nor
    // the thread, which is its child, may be touched from here on.
    if (!runDiscLoad(dialog, thread))
        return false;

    // The worker can succeed and its disc still be dropped by onLoadBDFinished. That case returns
    // false, but shows no message here.
    const bool result = thread->isSucceeded() && !m_discDropped;
    if (!thread->isSucceeded()) {
        if (!thread->isContactSupportNeeded()) {
            ZyMessageBox::information(parent, tr("Load Blu-ray"), thread->resultMessage(), ZyMessageBox::Ok);
        } else {
            ZyMessageBox box(parent);
            box.setMsgTitle(tr("Load Blu-ray"));
            box.setLabelInfo(tr("Failed to load Blu-ray. It maybe the new Blu-ray version. Please contact our support "
                                "team for help."));
            box.setIcon(ZyMessageBox::Information);
            box.setButtons(ZyMessageBox::Ok | ZyMessageBox::Cancel);
            box.button(ZyMessageBox::Ok)->setText(tr("Contact Us"));
            box.setDefaultButton(ZyMessageBox::Ok);
            box.adjustSize();
            if (box.exec() == ZyMessageBox::Ok)
                QDesktopServices::openUrl(QUrl(ZyProductInfo::instance()->supportUrl()));
        }
    }
    m_bdEncrypted = thread->hasEncryptedDisc();
    thread->deleteLater();
    return result;
}

// Takes ownership of the item: it either becomes a row of the tree or is deleted here. It must
// leave the members alone until the item is accepted, so that a rejected read does not change the
// current mode and path.
void FfVideoModel::onLoadBDFinished(int mode, FfBDItem* item, const QString& path)
{
    if (m_closing)
        delete std::exchange(item, nullptr);
    if (!item)
        return;
    // The disc test applies to drives only; a folder passes with any rows at all.
    if (item->itemCount() == 0 || (ZyFileUtils::isCDDriver(path) && !ZyFileUtils::isBDDiscInDriver(path))) {
        m_discDropped = item->itemCount() != 0; // the disc left its drive while it was read
        delete item;
        return;
    }
    m_bdMode = mode;
    m_bdPath = path;
    // For mode 1 the disc item is shown and the folder item goes aside; for mode 0 it is the other
    // way round.
    QPointer<FfBDItem>& shown = mode == 1 ? m_pBDDiscItem : m_pBDFolderItem;
    QPointer<FfBDItem>& aside = mode == 1 ? m_pBDFolderItem : m_pBDDiscItem;
    shown = item;
    // The old version leaves before the new one enters, so both are never rows at once. If it
    // stood at row 2, the new one is inserted at row 2.
    const int row = takeBDItem(aside);
    item->setParentItem(m_pVirtualRoot);
    item->setThumbnail(imgThumbBDImage());
    item->setDecorationThumbnail(imgThumbBDImageSmall());
    if (mode == 1)
        disc::sortByDuration(*item);
    else
        disc::sortByNumber(*item);
    m_pVirtualRoot->insertChild(item, row);
}

// Switches between the two readings of the loaded source. A version already read is swapped in at
// once; otherwise the source is read again from m_bdPath. With nothing loaded m_bdMode is -1,
// which equals neither mode, and the empty path then ends the call with false.
bool FfVideoModel::changeLoadBDMode(int mode)
{
    mode = bdModeOf(mode);
    if (mode == m_bdMode)
        return false;
    QPointer<FfBDItem>& wanted = mode == 1 ? m_pBDDiscItem : m_pBDFolderItem;
    QPointer<FfBDItem>& other = mode == 1 ? m_pBDFolderItem : m_pBDDiscItem;
    if (wanted) {
        m_bdMode = mode;
        // The argument is evaluated before insertChild runs, so the other version has left its row
        // by the time the wanted one takes it.
        m_pVirtualRoot->insertChild(wanted, takeBDItem(other));
        return true;
    }
    if (m_bdPath.isEmpty())
        return false;
    return appendBD(m_bdPath, false, m_discProfileIndex, m_pLoadParent, mode, false, nullptr);
}

void FfVideoModel::clearBDModel(FfVideoModelItem*& nextFocus)
{
    // Neither version may be deleted while it is a row of the tree.
    takeBDItem(m_pBDDiscItem);
    takeBDItem(m_pBDFolderItem);
    m_bdMode = -1;
    m_bdPath.clear();
    delete m_pBDFolderItem.data();
    delete m_pBDDiscItem.data();
    // With both versions gone, this removes what else still reads the disc: inputs of merged tasks
    // and trim tasks.
    removeBDItem(nextFocus);
}

// The cache is reset even when no row had to be removed.
bool FfVideoModel::removeBDItem(FfVideoModelItem*& nextFocus)
{
    const QList<QModelIndex> indexes = discIndexes(false);
    if (!indexes.isEmpty())
        removeIndexes(indexes, nextFocus);
    QFFBDInfoWrapper::resetBDCache();
    return true;
}

// Looks for the disc's own row only. It can return null while hasBDItem is true, when just a
// merged or trim task still reads the disc.
FfVideoModelItem* FfVideoModel::getBDItem() const
{
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        if (m_pVirtualRoot->item(row)->itemType() == FfVideoModelItem::BDType)
            return m_pVirtualRoot->item(row);
    }
    return nullptr;
}

bool FfVideoModel::hasBDItem() const
{
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        if (refersToDisc(m_pVirtualRoot->item(row), false))
            return true;
    }
    return false;
}

// m_bdEncrypted is part of the loop condition, so without an encrypted disc no row is looked at. A
// partly ticked row counts as ticked.
bool FfVideoModel::isAnyBDEncryption() const
{
    for (int row = 0; m_bdEncrypted && row < m_pVirtualRoot->itemCount(); ++row) {
        FfVideoModelItem* item = m_pVirtualRoot->item(row);
        if (item->checkState() != Qt::Unchecked && item->isContainBDItem())
            return true;
    }
    return false;
}
