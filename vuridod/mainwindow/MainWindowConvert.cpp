// The main window's conversion launch: checks, the task's 3D settings, the convert list, the free space, and the
// progress dialog that runs the batch.

#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "vuridod/dialogs/VideoConverterDlg.h"
#include "vuridod/mainwindow/MainWindowBase.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZySettings.h"
#include "framework/ZySingleInstance.h"
#include "framework/desktop/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <vector>

void MainWindow::onbtn_ConvertClicked()
{
    // Refills the ratio box from m_pOutput, so text that was typed but never committed is dropped
    // before the launch.
    fillOutputAspectRatios();
    if (!m_pVideoModel || !m_pVideoModel->canPerformConvert()) {
        ZyMessageBox::information(this, tr("Conversion"),
                                  m_b3DDefaultsSet ? tr("Please check file(s) to convert.") : tr("Please add file(s)."),
                                  ZyMessageBox::Ok, ZyMessageBox::Ok, ZyMessageBox::Cancel);
        return;
    }
    if (!m_pVideoModel->isAllItemsConvertable(this))
        return;
    // Only the output shown in the window is tested here, and without one the test is passed over.
    if (m_pOutput &&
        refuseUnwritable(unwritableOutputReason({m_pOutput->width, m_pOutput->height}, stereo::outputOf(*m_pInput))))
        return;
    // The preview is stopped before the task's input is changed below.
    onbtnStopClicked();
    if (CIInput* input = m_pTaskItem ? m_pTaskItem->input() : nullptr) {
        // The window edits its own m_pInput, so the 3D settings have to be copied to the task
        // before the convert list is built. The bit is added with OR to keep the parts that are
        // already marked.
        input->partMask |= CIInput::Video3DPart;
        input->video3D = m_pInput->video3D;
    }
    applyProfileToSheet();
    const QString folder = ZySettings::instance()->outputVideoDir();
    // mkpath also creates missing parent folders. A failure ends the launch while the main window
    // is still visible.
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        ZyMessageBox::warning(this, tr("Conversion"),
                              tr("The output folder \"%1\" could not be created. Please choose another one.")
                                  .arg(QDir::toNativeSeparators(folder)),
                              ZyMessageBox::Ok);
        return;
    }
    QList<QModelIndex> list;
    double total = 0.0;
    if (!m_pVideoModel->createConvertItemList(list, total, this, folder) || list.isEmpty())
        return;
    // This is the last check that can end the launch. From here on the window is hidden and its
    // interaction disabled, and both must be undone after the dialog.
    if (!checkDiskSpace(folder, list))
        return;

    QWidget* top = window();
    top->hide();
    emit stateConvertChanged(true);
    if (m_pFrame)
        m_pFrame->setMainWindowInteractionEnabled(false);
    VideoConverterDlg dialog;
    dialog.setOutputFolder(folder);
    // The dialog stands in as the top-level widget while the main window is hidden. It lives on
    // the stack, so the main window has to be registered again before this method returns.
    ZySingleInstance::instance()->setTopLevelWidget(&dialog);
    dialog.setWindowTitle(ZyProductInfo::instance()->productName());
    dialog.setModel(m_pVideoModel);
    dialog.setTotalLength(int(total));
    dialog.setModal(true);
    dialog.setConvertList(list);
    dialog.show();
    // The first item is started before exec, which blocks in its own event loop until the dialog
    // ends.
    dialog.startNextItem();
    dialog.exec();
    emit stateConvertChanged(false);
    if (m_pFrame)
        m_pFrame->setMainWindowInteractionEnabled(true);
    top->show();
    ZySingleInstance::instance()->setTopLevelWidget(top);
    if (dialog.result() == 1) {
        if (m_nMode == Mode3DTo3D || m_nMode == Mode3DTo2D)
            onbtn_BackClicked();
        onbtn_AddClicked();
    }
}

// Estimates the batch from bit rates and trimmed lengths, and returns true when the conversion may
// go on. At 8000000 + 128000 bits a second, 600 seconds come to 1016000 * 600 = 609600000 bytes.
bool MainWindow::checkDiskSpace(const QString& folder, const QList<QModelIndex>& list)
{
    qint64 estimate = 0;
    for (const QModelIndex& index : list) {
        FfVideoModelItem* item = m_pVideoModel->itemByModelIndex(index);
        const COOutput* output = item ? item->output(0, true) : nullptr;
        if (!output)
            continue;
        // The first call, without a buffer, only asks for the count, and the second fills the
        // vector. A negative count is raised to 0, since as a vector size it would turn into a
        // huge number.
        const int count = item->inputList(nullptr, 0);
        std::vector<CIInput> inputs(std::max(count, 0));
        if (count > 0)
            item->inputList(inputs.data(), count);
        int seconds = 0;
        for (const CIInput& input : inputs)
            seconds = int(seconds + input.trimLength);
        // Widening before the addition keeps the sum of the two rates from overflowing an int.
        const qint64 rate = (qint64(output->audioBitrate) + output->videoBitrate) / 8;
        estimate += rate * seconds;
    }
    // The volume is the output folder's; where its free space can't be read, there is nothing to warn about.
    const std::optional<Desktop::Volume> volume = Desktop::instance().volumeOf(folder);
    if (!volume)
        return true;
    // Both sides are cut to whole MiB and 2 MiB must remain. The 609600000 bytes above count as
    // 581, so 583 MiB free passes and 582 brings up the question.
    if ((volume->bytesAvailable >> 20) - (estimate >> 20) >= 2)
        return true;
    return ZyMessageBox::question(this, ZyProductInfo::instance()->productName(),
                                  tr("%1 Disk space may be inadequate,Are you sure to continue?")
                                      .arg(QDir::toNativeSeparators(volume->mountPoint)),
                                  ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::No,
                                  ZyMessageBox::Cancel) == ZyMessageBox::Yes;
}

void MainWindow::onStateConvertChanged(bool converting)
{
    ui->actionOptions->setEnabled(!converting);
}

void MainWindow::onBtnDestinationFolderOpenClicked()
{
    const QString folder = ZySettings::instance()->outputVideoDir();
    // Created on demand, so the folder can be opened before anything has been converted into it.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
