// The main window's one source task: adding a file, taking the new task, the working copy of its input record, the
// track lists and the replay of the preview after edits.

#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QFileDialog>
#include <QScopedValueRollback>
#include <QTimer>

// Holds the window to one source task and keeps m_pInput, a working copy of that task's input
// record, for the preview and the controls. A chosen file is appended to the model;
// onFilesAppended() then drops the old task, adopts the new one, copies its record, fills the
// controls and starts the preview. Track choices are offered to the task first and reach the
// working copy only if accepted. Later edits restart a timer, and when it fires the preview is
// rebuilt.
void MainWindow::onbtn_AddClicked()
{
    addSourceFile(currentOrDefaultProfileIndex());
}

void MainWindow::addSourceFile(const QModelIndex& profileIndex)
{
    const QString filter = m_pInputFilter ? m_pInputFilter->openFileInputfilterString() : QString();
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Video File"),
                                                      ZyFileUtils::dialogStart(lastVideoFilePath()), filter);
    if (path.isEmpty())
        return;
    // The running preview belongs to the old task, which onFilesAppended() removes, so it is
    // stopped and destroyed before the new file comes in.
    if (m_pTaskItem) {
        onbtnStopClicked();
        destroyPreview();
    }
    m_pVideoModel->appendFile(path, false, profileIndex, this);
    setLastVideoFilePath(path);
}

// Runs with the old task still in row 0 and the new one behind it. It must read the 3D choices out
// of m_pInput before syncInputFromTask() overwrites them.
void MainWindow::onFilesAppended()
{
    m_bUpdatingControls = true;
    if (m_pTaskItem) {
        FfVideoModelItem* next = nullptr;
        // Once the old task is removed, the new one moves up to row 0, where it is looked up next.
        // The old pointer is cleared so that nothing uses the removed item.
        m_pVideoModel->removeIndex(m_pVideoModel->index(0, 0), next);
        m_pTaskItem = nullptr;
    }
    m_pTaskItem = taskInside(m_pVideoModel->itemByModelIndex(m_pVideoModel->index(0, 0)));
    CIInput* input = m_pTaskItem ? m_pTaskItem->input() : nullptr;
    if (!input) {
        m_pTaskItem = nullptr;
        // The flag has to be cleared on this way out too, or the window would go on as if its
        // controls were still being filled.
        m_bUpdatingControls = false;
        return;
    }

    QString message;
    m_pTaskItem->setProfileIndex(ui->cmbProfile->currentItemIndex(), nullptr, false, false, message);
    input->zoomMode = currentProfileZoomMode();
    // From the second task on, the user's 3D choices are carried over from the working copy; the
    // first task gets the mode's defaults instead.
    if (m_b3DDefaultsSet) {
        input->partMask = m_pInput->partMask;
        input->video3D.inputType = m_pInput->video3D.inputType;
        input->video3D.outputType = m_pInput->video3D.outputType;
        input->video3D.depth = m_pInput->video3D.depth;
        input->video3D.switchLR = m_pInput->video3D.switchLR;
    } else {
        // Only adds the 3D bit; the other parts in the mask are kept.
        input->partMask |= CIInput::Video3DPart;
        if (m_n3DPanel == SourcePanel)
            input->video3D.inputType = stereo::SideBySideHalf;
        input->video3D.outputType = m_nMode == Mode3DTo2D ? stereo::LeftEye : stereo::SideBySideHalf;
        input->video3D.depth = stereo::DefaultDepth;
        input->video3D.switchLR = 0;
        m_nOutput3DFormat = input->video3D.outputType;
        m_b3DDefaultsSet = true;
    }

    showModePage();
    // The sync runs first, as the argument, so the working copy and m_pOutput are ready when the
    // preview loads. A failed sync passes true.
    loadPreviewItem(!syncInputFromTask());
    updatefrmOutVV3DInput();
    updataCmbOrgRatio();
    updataCbbAudioTitle();
    fillOutputAspectRatios();
    fillDisplayResolutions(currentProfile(), m_pOutput);
    update3DControlsEnabled();
    m_bUpdatingControls = false;

    m_strOutputName = taskOutputName();
    updateDestinationText();
    updateWindowTitle();
    refresh3DButtons();
    ui->btn_Next->setEnabled(true);
    onbtnPlayClicked();
    if (m_pPreview && m_pInput->mediaInfo.videoCount != 0)
        m_pPreview->SetV3D(&m_pInput->video3D);
}

QString MainWindow::taskOutputName() const
{
    // The output keeps the name that is written: cleaned of what file names can't hold, a disc title's with its
    // disc's name in front.
    const QString name =
        m_pTaskItem ? m_pTaskItem->columnData(FfVideoModelItem::ffvideo_column_output, Qt::EditRole).toString() : "";
    // An empty output column falls back to the task's own name; without a task the result is
    // empty.
    return name.isEmpty() && m_pTaskItem ? m_pTaskItem->name() : name;
}

// Both references are set even when the result is false, so a caller may find one filled and the
// other null. True needs both.
bool MainWindow::taskInputOutput(FfVideoModelItem* item, CIInput*& input, COOutput*& output)
{
    input = item ? item->input() : nullptr;
    output = nullptr;
    if (!item)
        return false;
    // An item's own output comes first. A media input inside a merged task has none of its own and
    // uses the parent's.
    if (item->outputCount(false) != 0)
        output = item->output(0, false);
    else if (item->itemType() == FfVideoModelItem::MediaInputType && item->parentItem() &&
             item->parentItem()->itemType() == FfVideoModelItem::MergedType)
        output = item->parentItem()->output(0, false);
    return input && output;
}

// The record is copied by value: later changes to the task don't show in m_pInput until they are
// written there too or this runs again.
bool MainWindow::syncInputFromTask()
{
    if (!m_pTaskItem || !m_pVideoModel)
        return false;
    m_pOutput = nullptr;
    CIInput* input = nullptr;
    if (!taskInputOutput(m_pTaskItem, input, m_pOutput))
        return false;
    *m_pInput = *input;
    const QSize aspect = startingEyeAspect(*m_pInput);
    m_pInput->video3D.inputAspectNum = aspect.width();
    m_pInput->video3D.inputAspectDen = aspect.height();
    // A trim below the shortest allowed is taken as no trim, and the working copy gets the full
    // duration.
    if (m_pInput->trimLength < CIInput::ShortestTrim)
        m_pInput->trimLength = m_pInput->mediaInfo.duration;
    return true;
}

void MainWindow::updataCbbAudioTitle()
{
    fillTrackCombos(m_pTaskItem, m_pInput->mediaInfo.videoCount != 0);
}

void MainWindow::retranslateSourceCombos(FfVideoModelItem* item)
{
    if (!item)
        return;
    // An item without an output of its own takes its parent's profile; with no parent the index is
    // invalid and the picker is left alone.
    const QModelIndex profile = item->outputCount(false) != 0 ? item->profileIndex()
                                : item->parentItem()          ? item->parentItem()->profileIndex()
                                                              : QModelIndex();
    if (m_pProfileModel->profileByModelIndex(profile))
        m_pProfileModel->setDefaultIndex(profile);
    if (profile.isValid()) {
        // The picker is only being brought in line with the item, so the refusals and their
        // warning are kept out.
        const QScopedValueRollback check(m_bCheckProfileChange, false);
        ui->cmbProfile->setCurrentItemIndex(profile);
    }
    const bool noAudio = m_pInput->mediaInfo.videoCount != 0 && !ZyProductInfo::instance()->isOn("isOnlyAudioOutput") &&
                         item->isDisableAudioCanPerformed(profile);
    fillTrackCombos(item, noAudio);
}

void MainWindow::fillTrackCombos(FfVideoModelItem* item, bool offerNoAudio)
{
    QMap<int, CI_AudioInfo>* audioMap = nullptr;
    QMap<int, CI_Subtitle>* subtitleMap = nullptr;
    if (item) {
        item->getAudioInputsEx(&audioMap);
        item->getSubtitleEx(&subtitleMap);
    }
    ui->cmbAudioTrack->clear();
    ui->cmbSubtitle->clear();
    const AVFileMediaInfo& info = m_pInput->mediaInfo;
    // For these disc items a language without a name is shown as "Unknown"; for others it stays
    // blank, and the leading space that leaves is trimmed.
    const bool unknownAllowed = item && (item->itemType() == FfVideoModelItem::BDMediaType ||
                                         item->itemType() == FfVideoModelItem::DVDChapterType);
    const auto language = [&](const char* code, bool fromDisc) {
        const QString name = ZyResourceMgr::longLanguage(code);
        return name.isEmpty() && (fromDisc || unknownAllowed) ? tr("Unknown") : name;
    };
    // The count comes from the media record, so it is held within the fixed stream arrays.
    const int audioCount = std::clamp(info.audioCount, 0, AVFileMediaInfo::MaxStreams);
    for (int i = 0; i < audioCount; ++i) {
        const AVAudioStream& stream = info.audioStreams[i];
        const int streamId = stream.streamId; // a packed field: no reference may bind to it
        QString text;
        if (audioMap && audioMap->contains(streamId)) {
            const CI_AudioInfo& disc = (*audioMap)[streamId];
            // Shows the disc's own stream id in hex, for example 128 as "0x80", while the row's
            // data remains the file's stream id, which the selection slots use.
            text = QString("%1 %2 %3ch (0x%4)")
                       .arg(language(disc.language, true), record::text(disc.codecName))
                       .arg(stream.channels)
                       .arg(disc.streamId, 0, 16);
        } else {
            text = QString("%1 %2 %3 (0x%4)")
                       .arg(language(stream.language, false), record::text(stream.codecName),
                            record::text(stream.channelLayout))
                       .arg(streamId, 0, 16);
        }
        ui->cmbAudioTrack->addItem(text.trimmed(), streamId);
    }
    if (offerNoAudio)
        ui->cmbAudioTrack->addItem(tr("No Audio"), CIInput::NoStream);
    // If the current stream isn't listed, findData() gives -1 and no row is selected; the
    // selection slot ignores that row.
    ui->cmbAudioTrack->setCurrentIndex(ui->cmbAudioTrack->findData(m_pInput->audioStreamId));

    const int subtitleCount = std::clamp(info.subtitleCount, 0, AVFileMediaInfo::MaxStreams);
    for (int i = 0; i < subtitleCount; ++i) {
        const AVSubtitleStream& stream = info.subtitleStreams[i];
        QString name = language(stream.language, false);
        const int streamId = stream.streamId;
        int shownId = streamId;
        if (subtitleMap && subtitleMap->contains(streamId)) {
            const CI_Subtitle& disc = (*subtitleMap)[streamId];
            name = language(disc.language, true);
            shownId = disc.streamId;
        }
        ui->cmbSubtitle->addItem(QString("%1 (0x%2)").arg(name).arg(shownId, 0, 16).trimmed(), streamId);
    }
    ui->cmbSubtitle->addItem(tr("No Subtitle"), CIInput::NoStream);
    ui->cmbSubtitle->setCurrentIndex(ui->cmbSubtitle->findData(m_pInput->subtitleStreamId));
}

void MainWindow::onAudioTrackSelectChanged(int row)
{
    if (!m_pTaskItem || row < 0)
        return;
    const int streamId = ui->cmbAudioTrack->itemData(row).toInt();
    if (m_pTaskItem->setAudioTrack(streamId)) {
        m_pInput->audioStreamId = streamId;
        m_pVideoModel->notifyIndexEditDataChanged(m_pVideoModel->itemIndex(m_pTaskItem, 0));
    } else {
        // A refused track leaves the task's: the list shows that one again.
        ui->cmbAudioTrack->setCurrentIndex(ui->cmbAudioTrack->findData(m_pInput->audioStreamId));
    }
}

// "No Subtitle" takes the same path with NoStream as its id. A refusal puts the list back on the
// working copy's track.
void MainWindow::onSubtitleSelectChanged(int row)
{
    if (!m_pTaskItem || row < 0)
        return;
    const int streamId = ui->cmbSubtitle->itemData(row).toInt();
    if (m_pTaskItem->setSubtitleTrack(streamId)) {
        m_pInput->subtitleStreamId = streamId;
        m_pVideoModel->notifyIndexEditDataChanged(m_pVideoModel->itemIndex(m_pTaskItem, 0));
    } else {
        ui->cmbSubtitle->setCurrentIndex(ui->cmbSubtitle->findData(m_pInput->subtitleStreamId));
    }
}

void MainWindow::onModelEditDataChanged(const QModelIndex&)
{
    // Whether the preview runs is taken at the change: by the time the replay comes, a short clip may have ended.
    if (m_pPreview && m_pPreview->ffPreviewState() != QFFPreviewWrapper::Idle)
        m_bReplayPlays = true;
    // Each change restarts the wait, so a burst gives one replay: changes at 0, 400 and 900 ms
    // lead to a single one at 1900 ms.
    m_replayTimer->start(1000);
}

void MainWindow::onModelEditDataChangedReplay()
{
    m_replayTimer->stop();
    // Reads the flag and clears it in one step, so a run noted for this replay doesn't start the
    // next one.
    bool wasRunning = std::exchange(m_bReplayPlays, false);
    if (m_pPreview) {
        if (m_pPreview->ffPreviewState() != QFFPreviewWrapper::Idle) {
            wasRunning = true;
            // Signals are held back so that this internal stop isn't reported to listeners as an
            // ordinary one.
            m_pPreview->blockSignals(true);
            onbtnStopClicked();
            m_pPreview->blockSignals(false);
        }
        destroyPreview();
    }
    loadPreviewItem(false);
    if (wasRunning)
        onbtnPlayClicked();
    // The preview was rebuilt above, so the 3D settings have to be given to it again; a source
    // without video has none to show.
    if (m_pPreview && m_pInput->mediaInfo.videoCount != 0)
        m_pPreview->SetV3D(&m_pInput->video3D);
    update3DControlsEnabled();
    fillOutputAspectRatios();
    fillDisplayResolutions(currentProfile(), m_pOutput);
}
