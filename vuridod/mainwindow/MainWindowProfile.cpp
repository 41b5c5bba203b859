// The main window's output profile and destination: the start profile, the task's profile following the picker,
// the settings dialog, the destination with its save dialog, and saving the user's profiles at close.

#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/EncoderLimits.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/widgets/VavuriduSettingDlg.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"

#include <QFileDialog>
#include <QScopedValueRollback>

// Keeps the profile picker, the task's own profile and the destination line in step. The picker's
// index is the source the other methods read: currentProfile() and currentProfileZoomMode() look
// it up again on each call. A pick goes through onProfileItemChanged(), which may refuse it and
// put the task's profile back, and the settings dialog lays the user's values over a chosen
// profile. m_bCheckProfileChange is shared: while it is false, a change of the picker skips the
// refusals. The task's input record and the working copy m_pInput are separate, so what must agree
// is written to both.
int MainWindow::currentProfileZoomMode() const
{
    const VavuriduItem* profile = m_pProfileModel->profileByModelIndex(ui->cmbProfile->currentItemIndex());
    // Only the user's own profiles are asked for a stored zoom mode; a built-in profile, or no
    // profile at all, gives Letterbox.
    if (!profile || !m_pProfileModel->isUserProfile(profile))
        return zoom::Letterbox;
    return m_pProfileModel->getprofileextdata(profile->profileID());
}

// The remembered pair is taken whole or not at all: if either id is out of range or the group no
// longer exists, both ids come from the product's defaults, so a group is never combined with a
// profile id from the other source.
void MainWindow::selectStartProfile()
{
    const ZySettings::RememberedProfile remembered = ZySettings::instance()->registerProfile();
    int group = remembered.groupId, profile = remembered.profileId;
    // Both ids must fit the 16-bit halves that saveProfileState() unpacks from the index, and 0 is
    // not accepted as an id.
    const auto inRange = [](int id) { return id >= 1 && id <= 65535; };
    if (!inRange(group) || !inRange(profile) || !m_pProfileModel->groupByID(group)) {
        group = ZyProductInfo::instance()->number("profile_group_id");
        profile = ZyProductInfo::instance()->number("profile_item_id");
    }
    const QModelIndex index = m_pProfileModel->indexByGroupIDAndProfileID(group, profile);
    m_pProfileModel->setDefaultIndex(index);
    ui->cmbProfile->setProfileModel(m_pProfileModel, index);
}

// Does two independent jobs: it writes the user's catalogue, then remembers the picker's profile
// for selectStartProfile(). A failed write doesn't stop the second job, and tellFailure decides
// only whether the user hears of it.
void MainWindow::saveProfileState(bool tellFailure)
{
    const ZyResourceMgr& resources = *ZyResourceMgr::instance();
    if (VavuriduModel* catalogue = m_pVideoModel->profileModel()) {
        bool saved = catalogue->saveUserProfiles(resources.profileUserGroupFilePath());
        // The call stands before "&& saved" so that it runs even after an earlier failure; the
        // other way round, one failed file would keep the next ones from being written.
        saved = catalogue->saveRecentUsedProfiles(resources.profileRecentUsedGroupFilePath()) && saved;
        saved = catalogue->saveprofileextdata(resources.productDataDir()) && saved;
        if (!saved && tellFailure)
            ZyMessageBox::warning(this, ZyProductInfo::instance()->productName(),
                                  tr("Your own profiles could not be saved in \"%1\".").arg(resources.productDataDir()),
                                  ZyMessageBox::Ok);
    }
    // The index's internal id holds the group in bits 16 to 31 and the profile in the low 16 bits:
    // group 3 with profile 7 is 0x00030007, so the mask gives 7 and the shift gives 3.
    const quintptr id = ui->cmbProfile->currentItemIndex().internalId();
    const VavuriduItem* profile = m_pProfileModel->profileByID(int(id & 0xFFFF));
    // With nothing usable in the picker, the profile remembered earlier is left as it was.
    if (!ui->cmbProfile->currentItemIndex().isValid() || !profile)
        return;
    ZySettings::RememberedProfile remembered;
    remembered.groupId = int(id >> 16 & 0xFFFF);
    remembered.profileId = int(id & 0xFFFF);
    remembered.videoCodec = profile->videoCodecName;
    remembered.width = profile->width;
    remembered.height = profile->height;
    remembered.frameRate = profile->frameRate;
    remembered.videoBitrate = profile->videoBitRate;
    remembered.displayRatioWidth = profile->displayRatioWidth;
    remembered.displayRatioHeight = profile->displayRatioHeight;
    remembered.audioCodec = profile->audioCodecName;
    remembered.sampleRate = profile->sampleRate;
    remembered.audioBitrate = profile->audioBitRate;
    remembered.channels = profile->channel;
    ZySettings::instance()->setRegisterProfile(remembered);
}

void MainWindow::updateDestinationText()
{
    // Without a task there is no file yet, only the folder it will go to.
    QString path = ZySettings::instance()->outputVideoDir();
    // formatExt brings its own dot, so none is added: folder "/home/u", name "clip" and ".mp4"
    // give "/home/u/clip.mp4".
    if (const VavuriduItem* profile = currentProfile(); m_pTaskItem && profile)
        path += "/" + m_strOutputName + profile->formatExt;
    ui->editDestination->setText(ZyFileUtils::makeOSLikePath(path));
    // home(true) scrolls a long path back to its start but selects text on the way; the empty
    // selection after it removes that highlight.
    ui->editDestination->home(true);
    ui->editDestination->setSelection(0, 0);
}

// Tries the picker, then the model's default index, then the product's default ids. The first two
// count only if they lead to a real profile; the last is returned as looked up.
QModelIndex MainWindow::currentOrDefaultProfileIndex() const
{
    const QModelIndex current = ui->cmbProfile->currentItemIndex();
    if (m_pProfileModel->profileByModelIndex(current))
        return current;
    if (m_pProfileModel->profileByModelIndex(m_pProfileModel->defaultIndex()))
        return m_pProfileModel->defaultIndex();
    return m_pProfileModel->indexByGroupIDAndProfileID(ZyProductInfo::instance()->number("profile_group_id"),
                                                       ZyProductInfo::instance()->number("profile_item_id"));
}

// Goes through the task's model, so the result is null without a task even when the picker shows a
// profile. Callers must check it.
VavuriduItem* MainWindow::currentProfile() const
{
    if (!m_pTaskItem || !m_pTaskItem->model() || !m_pTaskItem->model()->profileModel())
        return nullptr;
    return m_pTaskItem->model()->profileModel()->profileByModelIndex(ui->cmbProfile->currentItemIndex());
}

// An empty string means the file can be written; anything else is a message ready to show. Sound
// is judged first, by the stream count in the working copy, and only then the frame.
QString MainWindow::unwritableReason(bool needsSound, const QString& videoCodec, QSize size, int output3D) const
{
    if (needsSound && m_pInput->mediaInfo.audioCount == 0)
        return tr("\"%1\" doesn't have an audio stream, and files of this profile can't be made without one, so it "
                  "can't be converted with this profile.")
            .arg(m_pTaskItem ? m_pTaskItem->name() : QString());
    // The encoder's limit is put to the frame after the 3D layout is applied, which needn't be the
    // size set in the profile.
    return encoderlimits::frameRefusal(videoCodec, stereo::frameSize(size, output3D));
}

QString MainWindow::unwritableReason(const VavuriduItem& profile, int output3D) const
{
    return unwritableReason(encoderlimits::needsSound(profile),
                            profile.audioFormat ? QString() : profile.videoCodecName, {profile.width, profile.height},
                            output3D);
}

// Judges a size and 3D layout given by the caller, so a choice can be tested before it is stored.
// The codec comes from the output record rather than the profile, because the user's settings may
// differ from it. Without an output, or with an audio-only one, there is nothing to refuse.
QString MainWindow::unwritableOutputReason(QSize size, int output3D) const
{
    if (!m_pOutput || m_pOutput->audioOnly == 1)
        return {};
    const VavuriduItem* profile = currentProfile();
    return unwritableReason(profile && encoderlimits::needsSound(*profile), record::text(m_pOutput->videoCodec), size,
                            output3D);
}

// True tells the caller to stop: the user has been shown the reason and nothing was changed here.
bool MainWindow::refuseUnwritable(const QString& reason)
{
    if (reason.isEmpty())
        return false;
    ZyMessageBox::warning(this, ZyProductInfo::instance()->productName(), reason, ZyMessageBox::Ok);
    return true;
}

// A pick passes two tests, the encoder's limits and then the task's own answer, before it is
// applied. Either refusal returns the picker to the task's profile. Without a task both tests are
// skipped and only the model's default index moves.
void MainWindow::onProfileItemChanged(const QModelIndex& index)
{
    QString message;
    const VavuriduItem* wanted = m_pProfileModel->profileByModelIndex(index);
    if (m_pTaskItem && m_bCheckProfileChange && wanted &&
        refuseUnwritable(unwritableReason(*wanted, stereo::outputOf(*m_pInput)))) {
        // Moving the picker back can bring this slot in again. With the flag off, that inner call
        // skips the tests and simply applies the task's old index, instead of judging and warning
        // a second time. The rollback restores the flag when the block ends.
        const QScopedValueRollback check(m_bCheckProfileChange, false);
        ui->cmbProfile->setCurrentItemIndex(m_pTaskItem->profileIndex());
        return;
    }
    // This call carries no profile values, and its result decides whether the pick stands; the
    // call further down passes the profile itself.
    if (m_pTaskItem && m_bCheckProfileChange && !m_pTaskItem->setProfileIndex(index, nullptr, false, false, message)) {
        const QScopedValueRollback check(m_bCheckProfileChange, false);
        ui->cmbProfile->setCurrentItemIndex(m_pTaskItem->profileIndex());
        return;
    }
    const VavuriduItem* profile = m_pProfileModel->profileByModelIndex(index);
    if (m_pTaskItem) {
        m_pTaskItem->setProfileIndex(index, profile, false, false, message);
        if (CIInput* input = m_pTaskItem->input()) {
            // The profile's own 3D settings never replace the user's.
            input->video3D = m_pInput->video3D;
            // The mode is read from the picker, not from index, and stored in both records so that
            // the preview's working copy and the task agree.
            input->zoomMode = currentProfileZoomMode();
            m_pInput->zoomMode = input->zoomMode;
        }
        m_pVideoModel->notifyIndexEditDataChanged(m_pVideoModel->itemIndex(m_pTaskItem, 0));
    }
    m_pProfileModel->setDefaultIndex(index);
    if (m_pTaskItem)
        updateDestinationText();
}

// Static so that it can be handed over as a plain function pointer; window must be the MainWindow
// registered along with it in onbtnProfileSettingClicked().
bool MainWindow::checkProfileUsableCallBack(void* window, VavuriduItem* profile)
{
    return static_cast<MainWindow*>(window)->isProfileUsableForTask(profile);
}

// Without a task every profile is usable. Otherwise the task must agree and the source must have
// sound if the profile needs it. Codec and size are left blank here; they are put to the test when
// the profile is picked.
bool MainWindow::isProfileUsableForTask(VavuriduItem* profile)
{
    QString message;
    return !m_pTaskItem || (m_pTaskItem->checkProfileUsablity(profile, false, true, message) && profile &&
                            unwritableReason(encoderlimits::needsSound(*profile), {}, {}, 0).isEmpty());
}

void MainWindow::onbtnProfileSettingClicked()
{
    CIInput* input = nullptr;
    COOutput* output = nullptr;
    // The dialog gets both records or neither: if the lookup fails, a half-filled pair is cleared.
    if (!m_pTaskItem || !m_pVideoModel->getProfileRelatedInputOutput(m_pTaskItem, input, output))
        input = nullptr, output = nullptr;
    VavuriduSettingDlg dialog(this);
    dialog.setZoomSettingEnabled(true);
    dialog.init(ui->cmbProfile->profileModel(), ui->cmbProfile->currentItemIndex(), input, output);
    dialog.setCheckProfileUsableCallBack(&MainWindow::checkProfileUsableCallBack, this);
    dialog.adjuestDlgSizeAndShow(window());
    if (dialog.exec() != QDialog::Accepted || !dialog.isModified())
        return;
    if (dialog.selectedItemIndex() != ui->cmbProfile->currentItemIndex()) {
        // The dialog's choice is moved into the picker without the refusals of
        // onProfileItemChanged(), so the picker stays on what was accepted.
        const QScopedValueRollback check(m_bCheckProfileChange, false);
        ui->cmbProfile->setCurrentItemIndex(dialog.selectedItemIndex());
    }
    if (!m_pTaskItem)
        return;
    VavuriduItem settings(nullptr);
    dialog.getUserSettings(&settings);
    QString message;
    // Must follow the picker's change: that may apply the profile's plain values, and the user's
    // settings have to be laid over them, not the reverse.
    m_pTaskItem->setProfileIndex(dialog.selectedItemIndex(), &settings, false, false, message);
    if (CIInput* task = m_pTaskItem->input()) {
        // Applying the settings may touch the task's 3D values, so the user's are put back from
        // the working copy.
        task->video3D = m_pInput->video3D;
        task->zoomMode = dialog.getzoomSetting();
    }
    m_pInput->zoomMode = dialog.getzoomSetting();
    updateDestinationText();
    m_pVideoModel->notifyIndexEditDataChanged(m_pVideoModel->itemIndex(m_pTaskItem, 0));
}

// Gives the save dialog's filter for the current profile, or an empty string when there is no
// profile or no row matches.
QString MainWindow::outputFileFilter() const
{
    // QT_TR_NOOP only marks the texts for translation. They are translated by tr() on each call,
    // so this static table still follows a change of language.
    static const std::pair<const char*, const char*> filters[] = {
        {"3gp", QT_TR_NOOP("3GPP Files (*.3gp)")},
        {".3gp", QT_TR_NOOP("3GPP Files (*.3gp)")},
        {".3g2", QT_TR_NOOP("3GPP2 Files (*.3g2)")},
        {".asf", QT_TR_NOOP("Advanced Streaming Format Files (*.asf)")},
        {".avi", QT_TR_NOOP("Audio Video Interleaved Files (*.avi)")},
        {".dv", QT_TR_NOOP("Digital Video Files (*.dv)")},
        {".vob", QT_TR_NOOP("DVD Video Files (*.vob)")},
        {".flv", QT_TR_NOOP("Flash Video Files (*.flv)")},
        {".ts", QT_TR_NOOP("Video Transport Stream Files (*.ts)")},
        {".mov", QT_TR_NOOP("QuickTime Video Files (*.mov)")},
        {".mp4", QT_TR_NOOP("MPEG-4 Files (*.mp4)")},
        {".m4v", QT_TR_NOOP("M4V MPEG-4 Video Files (*.m4v)")},
        {".wmv", QT_TR_NOOP("Windows Media Video Files (*.wmv)")},
        {".mpg", QT_TR_NOOP("MPEG Video Files (*.mpg)")},
        {".mkv", QT_TR_NOOP("Matroska Video Files (*.mkv)")},
        {".swf", QT_TR_NOOP("SWF Format Files (*.swf)")},
        {".amv", QT_TR_NOOP("Advance Media Video Files (*.amv)")},
        {".mtv", QT_TR_NOOP("Music Television Files (*.mtv)")},
        {".dpg", QT_TR_NOOP("NDS Video Files (*.dpg)")},
        {".webm", QT_TR_NOOP("WebM Files (*.webm)")},
        {".aac", QT_TR_NOOP("Advanced Audio Coding Files (*.aac)")},
        {".ac3", QT_TR_NOOP("Dolby Digital AC-3 Files (*.ac3)")},
        {".aiff", QT_TR_NOOP("Audio Interchange File Format Files (*.aiff)")},
        {".amr", QT_TR_NOOP("Adaptive Multi-Rate Format Files (*.amr)")},
        {".au", QT_TR_NOOP("Sun AU Format Files (*.au)")},
        {".flac", QT_TR_NOOP("Free Lossless Audio Codec Files (*.flac)")},
        {".mp3", QT_TR_NOOP("MPEG Layer-3 Audio Files (*.mp3)")},
        {".m4a", QT_TR_NOOP("MPEG-4 Audio Files (*.m4a)")},
        {".mp2", QT_TR_NOOP("MPEG Layer-2 Audio Files (*.mp2)")},
        {".ogg", QT_TR_NOOP("Ogg Vorbis Audio Files (*.ogg)")},
        {".mka", QT_TR_NOOP("Matroska Audio Files (*.mka)")},
        {".wav", QT_TR_NOOP("Waveform Audio Files (*.wav)")},
        {".wma", QT_TR_NOOP("Windows Media Audio Files (*.wma)")},
    };
    const VavuriduItem* profile = currentProfile();
    const QString extension = profile ? profile->formatExt : QString();
    for (const auto& [key, filter] : filters) {
        // A case-sensitive substring test in which the first row wins: ".3gp" already matches the
        // row "3gp", while "mp4" without its dot matches no row.
        if (extension.contains(QLatin1String(key)))
            return tr(filter);
    }
    return {};
}

void MainWindow::onBtnDestinationBrowseClicked()
{
    const QString filter = outputFileFilter();
    const QString previous = ui->editDestination->text();
    m_strOutputFilePath = QFileDialog::getSaveFileName(this, tr("Output file"), previous, filter);
    // A cancelled dialog returns an empty path; the name, folder and shown text stay as they are.
    if (m_strOutputFilePath.isEmpty())
        return;
    // Qt's file dialogs return "/" as separator on every platform. "/home/u/clip.mp4" splits into
    // "/home/u" and "clip.mp4".
    const qsizetype slash = m_strOutputFilePath.lastIndexOf('/');
    const QString folder = m_strOutputFilePath.left(slash);
    QString name = m_strOutputFilePath.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf('.');
    // Only the profile's own extension is cut, since updateDestinationText() adds it again. With
    // ".mp4", "clip.mp4" becomes "clip" but "clip.v2" stays whole and is shown as "clip.v2.mp4". A
    // name that merely starts with a dot isn't emptied.
    if (const VavuriduItem* profile = currentProfile(); profile && dot > 0 && name.mid(dot) == profile->formatExt)
        name.truncate(dot);
    m_strOutputName = name;
    if (m_pTaskItem) {
        m_pTaskItem->setColumnData(FfVideoModelItem::ffvideo_column_output, name, Qt::EditRole);
        // The name is read back because the task may hold it in a cleaned form.
        m_strOutputName = taskOutputName();
    }
    if (m_strOutputFilePath != previous) {
        if (!ZyFileUtils::isFolderPathWritable(folder)) {
            ZyMessageBox::information(this, ZyProductInfo::instance()->productName(),
                                      tr("\"%1\" is not writable, Please select another one.").arg(folder),
                                      ZyMessageBox::Ok, ZyMessageBox::NoButton, ZyMessageBox::Cancel);
            return;
        }
        // Stored before the text is refreshed, because updateDestinationText() takes the folder
        // from the settings.
        ZySettings::instance()->setOutputVideoDir(folder);
        updateDestinationText();
    }
}
