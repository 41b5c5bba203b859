// Loading files and folders: a counting pass, then a worker that probes, then one insertion of every new task.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/items/FfCUEItem.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"
#include "ridezuzari/model/loading/FfAddDVDProcessingDlg.h"
#include "ridezuzari/model/loading/FfAddFileProcessingDlg.h"
#include "ridezuzari/model/loading/FfAddFileResultDlg.h"
#include "ridezuzari/model/loading/FfLoadFilesThread.h"
#include "ridezuzari/model/loading/FolderWalk.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduModel.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

// Turns requests for files and folders into new tasks, one request at a time. request() queues
// them, and a timer starts appendFilesImpl, which counts the files, starts the loader thread and
// stays in the progress dialog's event loop. The thread's results gather in m_newItems until
// onLoadFileThreadFinished inserts them together, reports failures and schedules the next request.
// The request in hand stays first in m_pendingLoads until then, because the handlers read its
// profiles and parent there. loadSingleVideoFile and loadSubDirFiles work without the thread and
// insert each file at once.
bool FfVideoModel::appendFile(const QString& path, bool audioRequired, const QModelIndex& profile, QWidget* parent)
{
    request({{path}, audioRequired, {profile}, parent, true, false});
    return true;
}

bool FfVideoModel::appendFiles(const QStringList& paths, bool audioRequired, const QModelIndex& profile,
                               QWidget* parent)
{
    request({paths, audioRequired, {profile}, parent, false, false});
    return true;
}

bool FfVideoModel::appendFilesWithProfiles(const QStringList& paths, bool audioRequired,
                                           const QList<QModelIndex>& profiles, bool nameWithProfile, QWidget* parent,
                                           bool singleFileTitle)
{
    request({paths, audioRequired, profiles, parent, singleFileTitle, nameWithProfile});
    return true;
}

bool FfVideoModel::loadFolder(const QString& folder, bool audioRequired, const QModelIndex& profile, QWidget* parent)
{
    return appendFiles({folder}, audioRequired, profile, parent);
}

void FfVideoModel::request(LoadRequest request)
{
    m_pendingLoads.append(std::move(request));
    // Only the first request on an idle model sets the timer. If two arrive in a row, the second
    // finds a size of 2 and just waits; the end of the first load schedules it.
    if (!m_loading && m_pendingLoads.size() == 1)
        QTimer::singleShot(1, this, &FfVideoModel::appendFilesImpl);
}

void FfVideoModel::appendFilesImpl()
{
    if (m_loading || m_pendingLoads.isEmpty())
        return;
    m_loading = true;
    // A copy: requests made while this one counts its files grow the queue, which may move its entries.
    const LoadRequest load = m_pendingLoads.first();
    m_nLoadSucceeded = m_nLoadFailed = 0;
    m_failedPaths.clear();
    m_failedReasons.clear();
    m_newItems.clear();

    // Events are processed during the count and in the dialog, and the model may be destroyed
    // meanwhile. self has to be tested before a member is touched again.
    const QPointer<FfVideoModel> self(this);
    FfAddFileProcessingDlg dialog(load.parent);
    // The dialog lives in this call's stack frame, so the pointer must be cleared before the call
    // returns, whichever way the load ends.
    m_pProgressDialog = &dialog;
    m_loadAbandoned = false;
    dialog.setModal(true);
    dialog.setScanning(true);
    if (load.singleFileTitle)
        dialog.setWindowTitle(tr("Add File"));
    dialog.adjustSize();
    dialog.show();
    QCoreApplication::processEvents();

    int count = 0;
    bool counted = true;
    // One walk for the whole request, as the loader's: a folder asked for beside a folder that holds it counts once.
    QSet<QString> visited;
    for (const QString& path : load.paths) {
        const QFileInfo entry(path);
        if (entry.isDir()) {
            if (!(counted = scanSubDirFolder(&dialog, path, count, visited)))
                break;
        } else if (entry.isFile() || path.startsWith(uri::Apple, Qt::CaseInsensitive)) {
            ++count;
        }
    }
    if (!self) // the model went while the files were counted
        return;
    // No thread has been started yet, so onLoadFileThreadFinished will not run. Its closing steps
    // are done here instead, down to scheduling the next request.
    if (!counted) {
        m_pProgressDialog = nullptr;
        m_loading = false;
        m_pendingLoads.removeFirst();
        if (!m_pendingLoads.isEmpty())
            QTimer::singleShot(1, this, &FfVideoModel::appendFilesImpl);
        return;
    }

    dialog.setScanning(false);
    dialog.setProgressMaximum(count);
    connect(&dialog, &FfAddFileProcessingDlg::userCancelProcess, this, &FfVideoModel::onUserCancelAddFileProcess);
    m_pLoadThread = new FfLoadFilesThread;
    m_pLoadThread->setParams(load.paths, load.audioRequired, QSize(160, 120), m_pFileInputFilter, this, load.profiles);
    // The connections are made before the start so that no result is missed. What the worker emits
    // is queued to this object's thread and handled inside exec() below.
    connect(m_pLoadThread, &FfLoadFilesThread::startLoadSingleFile, this, &FfVideoModel::onLoadSingleFileStarted);
    connect(m_pLoadThread, &FfLoadFilesThread::loadFileResult, this, &FfVideoModel::onGotSingleFileInfo);
    connect(m_pLoadThread, &FfLoadFilesThread::loadedCUEFile, this, &FfVideoModel::onLoadedCUEFile);
    connect(m_pLoadThread, &QThread::finished, this, &FfVideoModel::onLoadFileThreadFinished);
    cacheThumbnails();
    m_pLoadThread->start(QThread::InheritPriority);
    dialog.exec();
    // After an ordinary end onLoadFileThreadFinished has cleared the pointer already. If it still
    // points to this dialog, the loop was left some other way.
    if (!self || m_pProgressDialog != &dialog)
        return;
    // The loop was ended from outside, as when the program quits: the load stops at once, and what it made so far
    // is kept without a question.
    m_pProgressDialog = nullptr;
    m_loadAbandoned = true;
    stopFileLoad();
    // Delivers what the thread has queued, its finished signal included, so that the tasks are
    // inserted before this call returns.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void FfVideoModel::stopFileLoad()
{
    if (!m_pLoadThread)
        return;
    // Blocks until the thread has ended. Deleting it and delivering its queued signals are left to
    // the caller.
    m_pLoadThread->cancel();
    m_pLoadThread->wait();
}

void FfVideoModel::stopLoads()
{
    // Set before the waiting starts: the handlers run by sendPostedEvents then free what they
    // receive and build no tasks, and onLoadFileThreadFinished leaves the thread to be deleted
    // here.
    m_closing = true;
    if (m_pLoadThread) {
        stopFileLoad();
        // What it sent and nobody received yet is let go.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        delete std::exchange(m_pLoadThread, nullptr);
    }
    // With the pointer cleared, appendFilesImpl returns as soon as its exec() does and does not
    // stop the load a second time.
    if (FfAddFileProcessingDlg* dialog = std::exchange(m_pProgressDialog, nullptr)) {
        dialog->reject(); // which stops a count of files in hand
        static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
    }
    // The cancel comes before the wait, which blocks until the disc thread is done.
    if (m_pDiscDialog)
        m_pDiscDialog->setUserCanceled(true);
    if (m_pDiscThread) {
        m_pDiscThread->wait();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    if (m_pDiscDialog)
        static_cast<QDialog*>(std::exchange(m_pDiscDialog, nullptr))->done(QDialog::Rejected);
}

bool FfVideoModel::scanSubDirFolder(FfAddFileProcessingDlg* dialog, const QString& folder, bool, int& count)
{
    // Each call starts a walk with its own set of visited folders. count is added to, not reset.
    QSet<QString> visited;
    return scanSubDirFolder(dialog, folder, count, visited);
}

bool FfVideoModel::scanSubDirFolder(FfAddFileProcessingDlg* dialog, const QString& folder, int& count,
                                    QSet<QString>& visited)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // A folder seen before adds nothing but is no failure, so the walk goes on.
    if (!folders::firstVisit(visited, folder))
        return true;
    for (const QFileInfo& entry : folders::entries(folder)) {
        // The nested result is not needed: after a cancel the test below finds the same dialog
        // cancelled and ends this level too.
        if (entry.isDir())
            scanSubDirFolder(dialog, entry.filePath(), count, visited);
        else
            ++count;
        QCoreApplication::processEvents();
        if (dialog && dialog->isUserCanceled())
            return false;
    }
    return true;
}

void FfVideoModel::onLoadSingleFileStarted(const QString& path)
{
    if (m_pProgressDialog) {
        m_pProgressDialog->setProcessingFilePath(path);
        m_pProgressDialog->setResultText(tr("Processing"));
    }
}

void FfVideoModel::onGotSingleFileInfo(const QString& path, bool ok, const QString& message, AVFileMediaInfo* info,
                                       QImage* thumbnail, bool gotThumbnail)
{
    // The raw pointers are owned from the first line on, so info and thumbnail are freed on every
    // way out, the early return included.
    const std::unique_ptr<AVFileMediaInfo> ownedInfo(info);
    const std::unique_ptr<QImage> ownedThumbnail(thumbnail);
    if (m_closing)
        return;
    const LoadRequest* load = m_pendingLoads.isEmpty() ? nullptr : &m_pendingLoads.first();
    if (ok && info && load) {
        // Each profile gives a task of its own: one file with three profiles adds three tasks, yet
        // counts once in m_nLoadSucceeded, as the progress goes by files.
        for (const QModelIndex& profile : load->profiles) {
            auto* task = new FfVideoItem(this, this);
            task->setParentItem(m_pVirtualRoot);
            task->setAppendProfileName(load->nameWithProfile);
            task->initFromMediaInfo(path, profile, info, thumbnail ? *thumbnail : QImage(), gotThumbnail);
            m_newItems.append(task);
        }
        ++m_nLoadSucceeded;
    } else {
        ++m_nLoadFailed;
        m_failedPaths.append(path);
        m_failedReasons.append(message);
    }
    if (m_pProgressDialog) {
        m_pProgressDialog->setResultText(ok ? tr("Succeeded") : tr("Failed"));
        m_pProgressDialog->setProgressValue(m_nLoadSucceeded + m_nLoadFailed);
    }
}

void FfVideoModel::onLoadedCUEFile(FfCUEItem* item, const QString&)
{
    // The item belongs to this handler once it arrives. While closing it is deleted, and the
    // exchange leaves null for the test below.
    if (m_closing)
        delete std::exchange(item, nullptr);
    if (!item)
        return;
    item->setParentItem(m_pVirtualRoot);
    item->setThumbnail(imgThumbCueImage());
    item->setDecorationThumbnail(imgThumbCueImageSmall());
    m_newItems.append(item);
    ++m_nLoadSucceeded;
    if (m_pProgressDialog) {
        m_pProgressDialog->setResultText(tr("Succeeded"));
        m_pProgressDialog->setProgressValue(m_nLoadSucceeded + m_nLoadFailed);
    }
}

void FfVideoModel::onUserCancelAddFileProcess()
{
    // This only asks the thread to stop. The load still ends through onLoadFileThreadFinished, so
    // what was loaded before the cancel is kept.
    if (m_pLoadThread)
        m_pLoadThread->cancel();
}

void FfVideoModel::onLoadFileThreadFinished()
{
    if (m_closing)
        return;
    if (m_pLoadThread) {
        // finished is emitted while the thread is still winding down, so its end is awaited before
        // the object is given up for deletion.
        m_pLoadThread->wait();
        m_pLoadThread->deleteLater();
    }
    m_pLoadThread = nullptr;
    // The exchange empties m_newItems while handing the tasks over, so none of them can be
    // inserted twice.
    m_pVirtualRoot->insertChildren(std::exchange(m_newItems, {}), -1);
    if (m_pProgressDialog)
        m_pProgressDialog->accept();
    m_pProgressDialog = nullptr;
    const QPointer<QWidget> parent = m_pendingLoads.isEmpty() ? nullptr : m_pendingLoads.first().parent;
    // The flag is read and cleared in one step, so that it silences the failure report of this
    // load only.
    const bool quiet = std::exchange(m_loadAbandoned, false);
    const QPointer<FfVideoModel> self(this);
    if (m_nLoadFailed > 0 && !quiet) {
        FfAddFileResultDlg result(parent);
        result.setModal(true);
        result.setInfoText(tr("Failed: %1").arg(m_nLoadFailed));
        result.setFailedFiles(m_failedPaths, m_failedReasons);
        result.show();
        result.exec();
        if (!self)
            return;
    }
    // Held back until the result dialog is closed: requests made while it is open only join the
    // queue. The finished request is then removed before the next is scheduled.
    m_loading = false;
    if (!m_pendingLoads.isEmpty())
        m_pendingLoads.removeFirst();
    if (!m_pendingLoads.isEmpty())
        QTimer::singleShot(1, this, &FfVideoModel::appendFilesImpl);
    // Comes last, when the queue has already moved on. The count still belongs to this load, as
    // the next one resets it only after its timer fires.
    if (m_nLoadSucceeded != 0)
        emit filesAppended();
}

bool FfVideoModel::loadSingleVideoFile(FfAddFileProcessingDlg* dialog, const QString& path, QString& message,
                                       bool audioRequired)
{
    if (dialog) {
        dialog->setProcessingFilePath(path);
        dialog->setResultText(tr("Processing"));
    }
    QCoreApplication::processEvents();
    if (m_pFileInputFilter && !m_pFileInputFilter->isInputFileExtSupported(FfLoadFilesThread::extensionOf(path))) {
        if (dialog)
            dialog->setResultText(tr("Failed"));
        message = tr("Not supported file formats.");
        return false;
    }
    auto* task = new FfVideoItem(this, this);
    task->setParentItem(m_pVirtualRoot);
    const QModelIndex profile = m_pProfileModel ? m_pProfileModel->defaultIndex() : QModelIndex();
    const bool ok = task->initFromFile(path, message, audioRequired, profile);
    if (dialog)
        dialog->setResultText(ok ? tr("Succeeded") : tr("Failed"));
    QCoreApplication::processEvents();
    // The task was never inserted as a row, so deleting it is enough; message carries the reason
    // to the caller.
    if (!ok) {
        delete task;
        return false;
    }
    return m_pVirtualRoot->insertChildren({task}, -1);
}

bool FfVideoModel::loadSubDirFiles(FfAddFileProcessingDlg* dialog, const QString& folder, bool audioRequired,
                                   int& succeeded, int& failed, QStringList& failedPaths, QStringList& failedReasons)
{
    QSet<QString> visited;
    return loadSubDirFiles(dialog, folder, audioRequired, succeeded, failed, failedPaths, failedReasons, visited);
}

bool FfVideoModel::loadSubDirFiles(FfAddFileProcessingDlg* dialog, const QString& folder, bool audioRequired,
                                   int& succeeded, int& failed, QStringList& failedPaths, QStringList& failedReasons,
                                   QSet<QString>& visited)
{
    if (!QFileInfo(folder).isDir())
        return false;
    if (!folders::firstVisit(visited, folder))
        return true;
    for (const QFileInfo& entry : folders::entries(folder)) {
        if (entry.isDir()) {
            // A cancel deeper down comes back as false and ends the whole walk, while a file that
            // fails is only noted.
            if (!loadSubDirFiles(dialog, entry.filePath(), audioRequired, succeeded, failed, failedPaths, failedReasons,
                                 visited))
                return false;
        } else if (QString message; loadSingleVideoFile(dialog, entry.filePath(), message, audioRequired)) {
            ++succeeded;
        } else {
            ++failed;
            failedPaths.append(entry.filePath());
            failedReasons.append(message);
        }
        // The totals run on through all nested folders: with 2 files loaded and 1 failed the
        // progress stands at 3.
        if (dialog)
            dialog->setProgressValue(succeeded + failed);
        QCoreApplication::processEvents();
        if (dialog && dialog->isUserCanceled())
            return false;
    }
    return true;
}
