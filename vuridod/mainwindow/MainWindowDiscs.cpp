// The main window's discs and sheets: loading a DVD or a Blu-ray in place of a file, and which row of a disc or a
// sheet the window works on.

#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/DiscOrder.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyMessageBox.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>

namespace {

/// The folder above or at `path` that holds `marker`, with a final "/"; empty when there is none. Only a whole
/// component of the path counts as the marker ("VIDEO_TS backups" is no "VIDEO_TS"), and a backslash is part of a
/// name, as the file system takes it.
QString findRoot(QString path, const QString& marker)
{
    // With a final slash the last component is bounded on both sides like the others.
    if (!path.endsWith('/'))
        path += '/';
    // Compares the components from the last to the first, so the innermost match wins. For
    // "/media/disc/VIDEO_TS/" end is 20 and start 12, the slice equals the marker, and
    // "/media/disc/" is returned.
    for (qsizetype end = path.size() - 1; end > 0;) {
        const qsizetype start = path.lastIndexOf('/', end - 1) + 1;
        if (path.sliced(start, end - start) == marker && start >= 1)
            return path.left(start);
        end = start - 1;
    }
    qsizetype slash = path.lastIndexOf('/');
    // No component is the marker itself, so the folders are listed from the deepest upwards:
    // "/a/b/" tries "/a/b", then "/a". The loop ends before the file system's root, which is never
    // listed.
    while (slash > 1) {
        const QString folder = path.left(slash);
        if (QDir(folder).entryList().contains(marker))
            return folder + '/';
        path = folder;
        slash = path.lastIndexOf('/');
    }
    return {};
}

// Takes the first drive for which `root` finds a marker. When none has one, `drive` keeps the
// caller's value.
bool findDrive(QString& drive, QString (*root)(const QString&))
{
    QStringList drives;
    ZyFileUtils::getCDDrivers(drives);
    for (const QString& candidate : drives) {
        if (!root(candidate).isEmpty()) {
            drive = candidate;
            return true;
        }
    }
    return false;
}

void warn(const QString& text)
{
    ZyMessageBox::information(nullptr, MainWindow::tr("Warning"), text, ZyMessageBox::Ok, ZyMessageBox::NoButton,
                              ZyMessageBox::Cancel);
}

constexpr QFileDialog::Options FolderOptions = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;

} // namespace

void MainWindow::setAddActionsEnabled(bool enabled)
{
    for (QAction* action : {ui->actionAdd_File, ui->actionAdd_DVD, ui->actionAdd_Bluray})
        action->setEnabled(enabled);
}

QString MainWindow::findBlurayRoot(const QString& path)
{
    return findRoot(path, QStringLiteral("BDMV"));
}

QString MainWindow::findDvdRoot(const QString& path)
{
    return findRoot(path, QStringLiteral("VIDEO_TS"));
}

bool MainWindow::findBlurayDrive(QString& drive)
{
    return findDrive(drive, findBlurayRoot);
}

bool MainWindow::findDvdDrive(QString& drive)
{
    return findDrive(drive, findDvdRoot);
}

// Stops the preview and notes the rows present before a load. It must run before the model appends
// the disc, or finishDiscLoad would count the new row among the old ones and remove it.
MainWindow::DiscLoad MainWindow::prepareForDisc()
{
    if (m_pPreview)
        m_pPreview->Stop();
    DiscLoad load{m_pTaskItem != nullptr, {}};
    for (int row = 0; row < m_pVideoModel->rowCount(); ++row)
        load.previous << m_pVideoModel->itemByModelIndex(m_pVideoModel->index(row, 0));
    return load;
}

// Completes a load begun by prepareForDisc. The old rows are removed only after the new disc has
// been appended, so a failed load does not reach their removal.
bool MainWindow::finishDiscLoad(const DiscLoad& load, bool loaded)
{
    if (!loaded) {
        // Loading another disc of the same kind drops the loaded one first, even when the new one then fails.
        if (load.showedTask && !m_pTaskItem) {
            // The shown task has gone with its disc, so the output pointer is dropped and the
            // preview, track lists and titles are blanked to match.
            m_pOutput = nullptr;
            loadPreviewItem(true);
            ui->cmbAudioTrack->clear();
            ui->cmbSubtitle->clear();
            updateDestinationText();
            updateWindowTitle();
        }
        return false;
    }
    FfVideoModelItem* next = nullptr;
    // The load itself may have deleted some of the noted items. Their QPointer then reads as null
    // and they are passed over.
    for (const QPointer<FfVideoModelItem>& item : load.previous) {
        if (item)
            m_pVideoModel->removeIndex(m_pVideoModel->itemIndex(item, 0), next);
    }
    // Reset before onFilesAppended runs, because the task belonged to the rows just removed.
    m_pTaskItem = nullptr;
    // The first source of any kind gets the window's 3D defaults there, as a file does.
    onFilesAppended();
    ui->btn_Convert->setEnabled(true);
    ui->btn_Next->setEnabled(true);
    return true;
}

bool MainWindow::loadBluray(const QString& path, int mode)
{
    const QString root = findBlurayRoot(path);
    if (root.isEmpty()) {
        warn(tr("The selected Blu-ray folder is invalid. Please choose another one."));
        return false;
    }
    // The append call below is an argument of finishDiscLoad, so it runs after this snapshot and
    // before the old rows are removed.
    const DiscLoad load = prepareForDisc();
    char reserved = 0;
    if (!finishDiscLoad(
            load, m_pVideoModel->appendBD(root, false, currentOrDefaultProfileIndex(), this, mode, true, &reserved)))
        return false;
    // Only folders are remembered for the next dialog, not drives. Mode 1 has a memory of its own,
    // apart from the other modes.
    if (!ZyFileUtils::isCDDriver(root)) {
        if (mode == 1)
            setLastSelectedBDPlaylist(root);
        else
            setLastSelectedBDFolder(root);
    }
    return true;
}

// Accepts any path at or below the disc's root, since findDvdRoot climbs to the folder that holds
// VIDEO_TS. An invalid path is refused before the preview is stopped or the list touched.
bool MainWindow::loadDvdDisc(const QString& drive)
{
    const QString root = findDvdRoot(drive);
    if (root.isEmpty()) {
        warn(tr("The disc is invalid, please choose another one."));
        return false;
    }
    const DiscLoad load = prepareForDisc();
    return finishDiscLoad(load, m_pVideoModel->appendDVD(root, false, currentOrDefaultProfileIndex(), this,
                                                         isDVDModeSelectionShown(), dvdLoadingMode()));
}

// A drive with a BDMV folder is loaded without asking. The folder dialog opens only when no drive
// has one.
void MainWindow::onBtnLoadBD()
{
    QString drive;
    if (findBlurayDrive(drive))
        loadBluray(drive, 1);
    else
        onActLoadBDFolder();
}

void MainWindow::onActLoadBDFolder()
{
    QString start;
    // Here a drive only gives the dialog its starting folder; without one the last used folder
    // does.
    if (!findBlurayDrive(start))
        start = ZyFileUtils::dialogStart(lastSelectedBDFolder());
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Blu-ray Folder"), start, FolderOptions);
    if (!folder.isEmpty())
        loadBluray(folder, 1);
}

void MainWindow::onBtnLoadDVD()
{
    QString drive;
    if (findDvdDrive(drive))
        loadDvdDisc(drive);
    else
        onActLoadDVDFolder();
}

void MainWindow::onActLoadDVDFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select DVD Folder"), ZyFileUtils::dialogStart(lastSelectedDVDFolder()), FolderOptions);
    if (folder.isEmpty())
        return;
    const QString root = findDvdRoot(folder);
    if (root.isEmpty()) {
        warn(tr("The selected DVD folder is invalid, please choose another one."));
        return;
    }
    const DiscLoad load = prepareForDisc();
    finishDiscLoad(load, m_pVideoModel->appendDVDFolder(root, false, currentOrDefaultProfileIndex(), this,
                                                        isDVDModeSelectionShown(), dvdLoadingMode()));
    // Stored whatever the load returned, so the next dialog starts from the folder just chosen.
    setLastSelectedDVDFolder(root);
}

// Finds the item the window can work on. An item with an input is its own task, a sheet gives its
// first track if that has an input, and a disc gives its main title. Null comes back for a null
// container, for other types and where nothing suitable is inside.
FfVideoModelItem* MainWindow::taskInside(FfVideoModelItem* container)
{
    if (!container || container->input())
        return container;
    const FfVideoModelItem::ItemType type = container->itemType();
    if (type == FfVideoModelItem::CUEType)
        return container->item(0) && container->item(0)->input() ? container->item(0) : nullptr;
    if (type != FfVideoModelItem::DVDType && type != FfVideoModelItem::BDType)
        return nullptr;
    FfVideoModelItem* main = disc::mainTitle(*container);
    if (main) {
        // The container is unticked first and the title ticked last, so the title's tick is the
        // final word on what gets converted.
        container->setCheckState(Qt::Unchecked);
        main->setCheckState(Qt::Checked);
    }
    return main;
}

// Gives the other tracks of a CUE sheet the profile chosen in the window. onbtn_ConvertClicked
// calls it before building the convert list, so the list is made with the new profiles. Tasks
// outside a sheet are left alone.
void MainWindow::applyProfileToSheet()
{
    FfVideoModelItem* sheet = m_pTaskItem ? m_pTaskItem->parentItem() : nullptr;
    if (!sheet || sheet->itemType() != FfVideoModelItem::CUEType)
        return;
    QString message;
    for (int row = 0; row < sheet->itemCount(); ++row) {
        FfVideoModelItem* track = sheet->item(row);
        if (track && track != m_pTaskItem)
            track->setProfileIndex(ui->cmbProfile->currentItemIndex(), nullptr, false, true, message);
    }
}
