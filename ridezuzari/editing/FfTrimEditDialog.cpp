#include "ridezuzari/editing/FfTrimEditDialog.h"

#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfTrimPieceWidget.h"
#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/items/FfTrimMediaItem.h"

#include "raziredu/ZyPreviewSound.h"
#include "raziredu/ZyPreviewTransport.h"

#include "framework/Framework.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyResourceMgr.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_FfTrimEditDialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

namespace {

QString clockText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString("hh:mm:ss");
}

} // namespace

FfTrimEditDialog::FfTrimEditDialog(QWidget* parent)
    : ZyDialogBase(parent), m_pUi(std::make_unique<Ui::FfTrimEditDialog>()), m_pInput(std::make_unique<CIInput>())
{
    m_pUi->setupUi(this);
    Framework::customStyleNoEtchWin8(m_pUi->zyDialogExClient);
    m_pUi->frmTrimPieceList->retranslateUi();
    m_pSound = new ZyPreviewSound(m_pUi->btnSpeakerOn, m_pUi->btnSpeakerOff, m_pUi->previewVolume, this);

    if (const QString folder = ZyResourceMgr::instance()->testOutputDir(); !folder.isEmpty() && QDir(folder).exists()) {
        m_logFile.setFileName(folder + "/trim_log.txt");
        m_logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }

    const Ui::FfTrimEditDialog& ui = *m_pUi;
    m_transport.add({ui.btnPlay, ui.btnPause, ui.btnStepFrame, ui.btnStop, ui.btnPlayTrim});
    m_transport.show(false, false, false);
    connect(ui.btnPlay, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPlayClicked);
    connect(ui.btnPause, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPauseClicked);
    connect(ui.btnStepFrame, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnStepFrameClicked);
    connect(ui.btnPlayTrim, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPlayTrimClicked);
    connect(ui.btnStop, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnStopClicked);
    connect(ui.btnTrimStart, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnTrimStartClicked);
    connect(ui.btnTrimEnd, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnTrimEndClicked);
    connect(ui.trimSeekingBar, &ZyTrimSeekingBar::trimStartChanged, this,
            &FfTrimEditDialog::onTrimSeekingBarTrimStartChanged);
    connect(ui.trimSeekingBar, &ZyTrimSeekingBar::trimEndChanged, this,
            &FfTrimEditDialog::onTrimSeekingBarTrimEndChanged);
    connect(ui.btnPieceNew, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceNewClicked);
    connect(ui.btnPieceNew2, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceNewClicked);
    connect(ui.btnPieceSplit, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceSplitClicked);
    connect(ui.btnPieceRemove, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceRemoveClicked);
    connect(ui.btnPieceMoveUp, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceMoveUpClicked);
    connect(ui.btnPieceMoveDown, &QToolButton::clicked, this, &FfTrimEditDialog::onBtnPieceMoveDownClicked);
    connect(m_pSound, &ZyPreviewSound::changed, this, &FfTrimEditDialog::onPreviewVolumeChanged);
    connect(ui.trimSeekingBar, &QSlider::actionTriggered, this, &FfTrimEditDialog::onTrimSeekingBarPlayPosPreChanged);
    connect(ui.trimSeekingBar, &QSlider::valueChanged, this, &FfTrimEditDialog::onTrimSeekingBarPlayPosChanged);
    connect(ui.frmTrimPieceList, &FfTrimPieceListView::currentItemChanged, this,
            &FfTrimEditDialog::onCurrentItemChanged);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &FfTrimEditDialog::reject);
    postCreateDerivedDialog(true, false, nullptr);
}

FfTrimEditDialog::~FfTrimEditDialog()
{
    m_logFile.close();
    uninitFfPreview();
}

bool FfTrimEditDialog::hasVideo() const
{
    return m_pInput->mediaInfo.videoCount != 0;
}

int FfTrimEditDialog::duration() const
{
    return int(m_pInput->mediaInfo.duration);
}

int FfTrimEditDialog::progress() const
{
    int position = 0;
    if (m_pPreview)
        m_pPreview->GetProgress(&position);
    return position;
}

QImage FfTrimEditDialog::placeholderThumbnail() const
{
    return hasVideo() ? m_pModel->imgThumbVideoImage() : m_pModel->imgThumbAudioImage();
}

bool FfTrimEditDialog::init(const QModelIndex& index)
{
    auto* model = qobject_cast<FfVideoModel*>(const_cast<QAbstractItemModel*>(index.model()));
    FfVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    // A disc row or a merged task has no single source to cut.
    if (!item || (!qobject_cast<FfTrimItem*>(item) && !qobject_cast<FfTrimItem*>(item->parentItem()) && !item->input()))
        return false;
    m_pModel = model;
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    FfTrimPieceWidget* select = nullptr;
    const int type = item->itemType();
    if (type == FfVideoModelItem::TrimType || type == FfVideoModelItem::TrimMediaType) {
        auto* trim = qobject_cast<FfTrimItem*>(type == FfVideoModelItem::TrimType ? item : item->parentItem());
        if (!trim)
            return false;
        m_pEditTrimItem = trim;
        const int selectRow = type == FfVideoModelItem::TrimType ? 0 : trim->itemIndex(item);
        *m_pInput = *trim->sourceInput();
        for (int row = 0; row < trim->itemCount(); ++row) {
            FfVideoModelItem* piece = trim->item(row);
            const CIInput& record = *piece->input();
            FfTrimPieceWidget* added = list.appendItem(int(record.mediaInfo.duration), int(record.trimStart),
                                                       int(record.trimStart + record.trimLength), 1, piece);
            added->setThumbnail(piece->thumbnail(), true);
            if (row == selectRow)
                select = added;
        }
        m_pUi->chkMerge->setChecked(trim->m_bMerge);
    } else {
        m_pEditSrcItem = item;
        *m_pInput = *item->input();
        const int start = int(m_pInput->trimStart);
        const int end = m_pInput->trimLength >= CIInput::ShortestTrim ? int(m_pInput->trimStart + m_pInput->trimLength)
                                                                      : duration();
        select = list.appendItem(duration(), start, end, 1, nullptr);
        select->setThumbnail(placeholderThumbnail(), false);
        m_pThumbPending = select;
    }
    m_pUi->trimSeekingBar->setRange(0, duration());
    m_pUi->trimSeekingBar->setTrimStartEnd(0, duration(), 1);
    updatePlayPosition(0, duration());
    m_transport.show(false, false, hasVideo());
    if (!hasVideo()) {
        QString picture = ZyResourceMgr::instance()->productResourceRoot() + "/audiopreview_clip.png";
        if (!QFile::exists(picture))
            picture = ZyResourceMgr::instance()->previewAudioPicturePath();
        m_pUi->wdgOrgVideo->setShowStaticPicture(true, picture);
    }
    QTimer::singleShot(1, this, &FfTrimEditDialog::postDialogInit);
    m_pCurPiece = select;
    updatePiecesInfo();
    return true;
}

void FfTrimEditDialog::postDialogInit()
{
    initFfPreview();
    FfTrimPieceWidget* select = std::exchange(m_pCurPiece, nullptr);
    m_pUi->frmTrimPieceList->setCurrentItem(select);
}

bool FfTrimEditDialog::initFfPreview()
{
    if (m_pPreview)
        return true;
    m_pPreview = new QFFPreviewWrapper(this);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputRender, this, &FfTrimEditDialog::onGotOutputOriginal);
    connect(m_pPreview, &QFFPreviewWrapper::gotOutputLog, this, &FfTrimEditDialog::onGotOutputLog);
    connect(m_pPreview, &QFFPreviewWrapper::seekDone, this, &FfTrimEditDialog::onSeekDone);
    connect(m_pPreview, &QFFPreviewWrapper::previewStarted, this, &FfTrimEditDialog::onPreviewStarted);
    connect(m_pPreview, &QFFPreviewWrapper::previewPaused, this, &FfTrimEditDialog::onPreviewPaused);
    connect(m_pPreview, &QFFPreviewWrapper::previewStopped, this, &FfTrimEditDialog::onPreviewStopped);
    connect(m_pPreview, &QFFPreviewWrapper::progressChanged, this, &FfTrimEditDialog::onProgressChanged);

    // The whole source as it is, without the task's edits.
    CIInput& input = *m_pInput;
    const AVFileMediaInfo& info = input.mediaInfo;
    input.effect.brightness = input.effect.contrast = input.effect.hue = input.effect.saturation = 0;
    input.effect.volume = 256;
    input.effect.deinterlace = info.interlaced;
    input.crop = {0, 0, info.width, info.height};
    input.zoomMode = zoom::Letterbox;
    input.waterMark.file = {};
    input.waterMark.transparency = 50;
    input.video3D.inputType = input.video3D.outputType = input.video3D.depth = input.video3D.switchLR = 0;
    input.partMask = 0x7001E;

    const double trimStart = input.trimStart, trimLength = input.trimLength;
    const int volume = input.effect.volume;
    input.trimStart = input.trimLength = 0;
    input.effect.volume = m_pSound->scaled(volume);
    QSize display(100, 100), source(100, 100);
    if (hasVideo()) {
        display = m_pUi->wdgOrgVideo->calcVideoHint(QSize(info.width, info.height), info.aspectNum, info.aspectDen);
        m_pUi->wdgOrgVideo->setInputVideo(display, false, false, false);
        source = QSize(info.width & ~7, info.height & ~3);
    }
    const bool ok = m_pPreview->Init(hasVideo(), display, display, source, false, window()->winId(), &input);
    m_pPreview->PauseAfterPlay();
    input.trimStart = trimStart;
    input.trimLength = trimLength;
    input.effect.volume = volume;
    updatePiecesInfo();
    return ok;
}

void FfTrimEditDialog::uninitFfPreview()
{
    if (!m_pPreview)
        return;
    disconnect(m_pPreview, nullptr, this, nullptr);
    m_pPreview->Stop();
    delete std::exchange(m_pPreview, nullptr);
}

void FfTrimEditDialog::onBtnPlayClicked()
{
    if (m_pPreview)
        m_pPreview->Play();
}

void FfTrimEditDialog::onBtnPauseClicked()
{
    if (m_pPreview)
        m_pPreview->Pause();
}

void FfTrimEditDialog::onBtnStepFrameClicked()
{
    if (m_pPreview)
        m_pPreview->SeekNext();
}

void FfTrimEditDialog::onBtnStopClicked()
{
    if (m_pPreview)
        m_pPreview->Stop();
}

void FfTrimEditDialog::onPreviewStarted()
{
    m_transport.show(true, true, hasVideo());
}

void FfTrimEditDialog::onPreviewPaused()
{
    m_transport.show(true, false, hasVideo());
}

void FfTrimEditDialog::onPreviewStopped(bool)
{
    m_transport.show(false, false, hasVideo());
    m_bPlaySection = false;
    updatePieceCtrlButtonState();
    // Not from inside the engine's own signal: the restart waits for the events of the stop.
    QTimer::singleShot(1, this, &FfTrimEditDialog::postPreviewStopped);
}

void FfTrimEditDialog::postPreviewStopped()
{
    if (!m_pPreview)
        return;
    m_pPreview->PauseAfterPlay();
    if (!m_bUserSeeking)
        updatePlayPosition(0, duration());
    updateBtnTrimStartEndState(0);
}

void FfTrimEditDialog::onBtnPlayTrimClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!m_pPreview || !row)
        return;
    m_bPlaySection = true;
    updatePieceCtrlButtonState();
    m_pPreview->SeekPos(row->trimStart());
    onProgressChanged(row->trimStart());
    QTimer::singleShot(1, this, &FfTrimEditDialog::postBtnPlayTrimClicked);
}

void FfTrimEditDialog::onProgressChanged(int position)
{
    if (!m_bUserSeeking)
        updatePlayPosition(position, duration());
    updateBtnTrimStartEndState(position);
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (m_bPlaySection && row && position >= row->trimEnd() && m_pPreview)
        m_pPreview->Stop();
}

void FfTrimEditDialog::onTrimSeekingBarPlayPosPreChanged(int)
{
    if (m_pPreview)
        m_bUserSeeking = true;
}

void FfTrimEditDialog::onTrimSeekingBarPlayPosChanged(int value)
{
    if (m_pPreview && m_bUserSeeking) {
        m_pPreview->SeekPos(value);
        m_bUserSeeking = false;
    }
}

void FfTrimEditDialog::updatePlayPosition(int position, int total)
{
    m_pUi->trimSeekingBar->setValue(position);
    m_pUi->labelCurrentTime->setText(clockText(position));
    m_pUi->labelTotalTime->setText(clockText(total));
}

void FfTrimEditDialog::updateTrimRangeLabel()
{
    if (FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem()) {
        m_pUi->labelTrimStart->setText(clockText(row->trimStart()));
        m_pUi->labelTrimEnd->setText(clockText(row->trimEnd()));
    }
}

void FfTrimEditDialog::updatePiecesInfo()
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    m_pUi->labelPiecesInfo->setText(
        tr("%1 Segment(s) / Total Duration %2").arg(list.itemCount()).arg(clockText(list.totalDuration())));
}

void FfTrimEditDialog::updateBtnTrimStartEndState(int position)
{
    const FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!row)
        return;
    const int start = row->trimStart(), end = row->trimEnd();
    m_pUi->btnPieceSplit->setEnabled(!m_bPlaySection && position - start >= 1 && end - position >= 1);
    m_pUi->btnTrimStart->setEnabled(position < end && position != start);
    m_pUi->btnTrimEnd->setEnabled(position > start && position != end);
}

void FfTrimEditDialog::updatePieceCtrlButtonState()
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    const int count = list.itemCount(), index = list.itemIndex(list.currentItem());
    const bool free = !m_bPlaySection;
    m_pUi->btnPieceNew->setEnabled(free);
    m_pUi->btnPieceNew2->setEnabled(free);
    m_pUi->btnPieceRemove->setEnabled(free && count > 1);
    m_pUi->btnPieceMoveUp->setEnabled(free && count >= 2 && index > 0);
    m_pUi->btnPieceMoveDown->setEnabled(free && count >= 2 && index >= 0 && index < count - 1);
}

void FfTrimEditDialog::onCurrentItemChanged(FfTrimPieceWidget* row)
{
    if (row == m_pCurPiece)
        return;
    if (m_pCurPiece) {
        disconnect(m_pCurPiece, &FfTrimPieceWidget::trimStartChanged, this,
                   &FfTrimEditDialog::onCurSelPieceWdgTrimStartChanged);
        disconnect(m_pCurPiece, &FfTrimPieceWidget::trimEndChanged, this,
                   &FfTrimEditDialog::onCurSelPieceWdgTrimEndChanged);
    }
    if (m_bPlaySection && m_pPreview)
        m_pPreview->Stop();
    m_pCurPiece = row;
    if (!row) {
        updatePieceCtrlButtonState();
        return;
    }
    m_pUi->trimSeekingBar->setTrimStartEnd(row->trimStart(), row->trimEnd(), 1);
    updateBtnTrimStartEndState(progress());
    updateTrimRangeLabel();
    connect(row, &FfTrimPieceWidget::trimStartChanged, this, &FfTrimEditDialog::onCurSelPieceWdgTrimStartChanged);
    connect(row, &FfTrimPieceWidget::trimEndChanged, this, &FfTrimEditDialog::onCurSelPieceWdgTrimEndChanged);
    updatePieceCtrlButtonState();
}

void FfTrimEditDialog::takeStart(int start, bool seek)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    row->onTrimStartChanged(start);
    updateBtnTrimStartEndState(start);
    updateTrimRangeLabel();
    m_pUi->trimSeekingBar->onTrimStartChanged(start);
    updatePiecesInfo();
    if (!seek || !m_pPreview)
        return;
    if (hasVideo() && !retrieveThumbnailFromOtherPiece(row))
        m_pPreview->SeekPosWithCookie(start, row);
    else
        m_pPreview->SeekPos(start);
}

void FfTrimEditDialog::takeEnd(int end)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    row->onTrimEndChanged(end);
    updateBtnTrimStartEndState(end);
    updateTrimRangeLabel();
    m_pUi->trimSeekingBar->onTrimEndChanged(end);
    updatePiecesInfo();
}

void FfTrimEditDialog::onBtnTrimStartClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!m_pPreview || !row)
        return;
    const int position = progress();
    if (position == row->trimStart())
        return;
    takeStart(position, false);
    if (hasVideo())
        fetchThumbnail(row, true);
}

void FfTrimEditDialog::onTrimSeekingBarTrimStartChanged(int value)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (row && value != row->trimStart())
        takeStart(value, true);
}

void FfTrimEditDialog::onCurSelPieceWdgTrimStartChanged(int value)
{
    if (m_pUi->frmTrimPieceList->currentItem() && m_pPreview)
        takeStart(value, true);
}

void FfTrimEditDialog::onBtnTrimEndClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!m_pPreview || !row)
        return;
    const int position = progress();
    if (position != row->trimEnd())
        takeEnd(position);
}

void FfTrimEditDialog::onTrimSeekingBarTrimEndChanged(int value)
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (!row || value == row->trimEnd())
        return;
    takeEnd(value);
    if (m_pPreview)
        m_pPreview->SeekPos(value);
}

void FfTrimEditDialog::onCurSelPieceWdgTrimEndChanged(int value)
{
    if (!m_pPreview || !m_pUi->frmTrimPieceList->currentItem())
        return;
    takeEnd(value);
    m_pPreview->SeekPos(value);
}

bool FfTrimEditDialog::retrieveThumbnailFromOtherPiece(FfTrimPieceWidget* row)
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    for (int i = 0; i < list.itemCount(); ++i) {
        FfTrimPieceWidget* other = list.item(i);
        if (other != row && other->trimStart() == row->trimStart() && other->isThumbnailValid()) {
            row->setThumbnail(other->thumbnail(), true);
            return true;
        }
    }
    return false;
}

bool FfTrimEditDialog::isCachedImageUsable(double seconds) const
{
    return !m_cachedImage.isNull() && seconds - 0.2 <= m_cachedImageTime;
}

void FfTrimEditDialog::fetchThumbnail(FfTrimPieceWidget* row, bool useCache)
{
    if (retrieveThumbnailFromOtherPiece(row))
        return;
    if (useCache && isCachedImageUsable(row->trimStart())) {
        row->setThumbnail(m_cachedImage, true);
        return;
    }
    if (m_pPreview)
        m_pPreview->SeekPosWithCookie(row->trimStart(), row);
}

void FfTrimEditDialog::onSeekDone(void* cookie)
{
    if (m_pUi->frmTrimPieceList->isItemValid(cookie))
        m_pThumbPending = static_cast<FfTrimPieceWidget*>(cookie);
}

void FfTrimEditDialog::onGotOutputOriginal(double seconds)
{
    QImage image;
    if (m_pPreview && m_pPreview->retrieveOutputRender(image)) {
        m_pUi->wdgOrgVideo->onUpdateVideo(image);
        m_cachedImage = image.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_cachedImageTime = seconds;
    }
    if (!m_pThumbPending)
        return;
    if (!m_pUi->frmTrimPieceList->isItemValid(m_pThumbPending)) {
        m_pThumbPending = nullptr;
    } else if (hasVideo() && isCachedImageUsable(m_pThumbPending->trimStart())) {
        std::exchange(m_pThumbPending, nullptr)->setThumbnail(m_cachedImage, true);
    }
}

void FfTrimEditDialog::onBtnPieceNewClicked()
{
    if (m_bPlaySection || !m_pPreview)
        return;
    createNewPieceImpl(progress());
    updatePiecesInfo();
}

void FfTrimEditDialog::onBtnPieceSplitClicked()
{
    FfTrimPieceWidget* row = m_pUi->frmTrimPieceList->currentItem();
    if (m_bPlaySection || !m_pPreview || !row)
        return;
    const int position = progress();
    row->onTrimEndChanged(position);
    // The second part runs to the end of the source, as a new clip does.
    createNewPieceImpl(position);
    updatePiecesInfo();
}

void FfTrimEditDialog::createNewPieceImpl(int position)
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    FfTrimPieceWidget* row = list.insertItemAfter(list.currentItem(), duration(), position, duration(), 1, nullptr);
    if (!hasVideo()) {
        row->setThumbnail(m_pModel->imgThumbAudioImage(), false);
    } else if (!retrieveThumbnailFromOtherPiece(row)) {
        if (isCachedImageUsable(position)) {
            row->setThumbnail(m_cachedImage, true);
        } else {
            row->setThumbnail(m_pModel->imgThumbVideoImage(), false);
            m_pPreview->SeekPosWithCookie(position, row);
        }
    }
    list.setCurrentItem(row);
}

void FfTrimEditDialog::onBtnPieceRemoveClicked()
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    FfTrimPieceWidget* row = list.currentItem();
    if (m_bPlaySection || !m_pPreview || !row || !m_pUi->btnPieceRemove->isEnabled())
        return;
    list.removeItem(row, true);
    updatePiecesInfo();
}

void FfTrimEditDialog::onBtnPieceMoveUpClicked()
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    if (m_bPlaySection || !m_pPreview || !list.currentItem())
        return;
    list.moveItemUp(list.currentItem());
    updatePieceCtrlButtonState();
}

void FfTrimEditDialog::onBtnPieceMoveDownClicked()
{
    FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    if (m_bPlaySection || !m_pPreview || !list.currentItem())
        return;
    list.moveItemDown(list.currentItem());
    updatePieceCtrlButtonState();
}

void FfTrimEditDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        onBtnPieceRemoveClicked();
        event->accept();
        return;
    }
    ZyDialogBase::keyPressEvent(event);
}

void FfTrimEditDialog::onPreviewVolumeChanged()
{
    if (!m_pPreview)
        return;
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound->scaled(effect.volume);
    m_pPreview->SetEffect(&effect);
}

bool FfTrimEditDialog::previewVolume(int& volume) const
{
    volume = m_pSound->percent();
    return m_pSound->isSoundOn();
}

void FfTrimEditDialog::setPreviewVolume(bool soundOn, int volume)
{
    m_pSound->set(soundOn, volume);
}

int FfTrimEditDialog::currentSelItemIndex() const
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    return list.itemIndex(list.currentItem());
}

bool FfTrimEditDialog::isModified(bool checkContent) const
{
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    const bool merge = m_pUi->chkMerge->isChecked();
    const auto* trim = qobject_cast<const FfTrimItem*>(m_pEditTrimItem);
    if (!trim) {
        if (merge || !checkContent || list.itemCount() != 1)
            return true;
        const int start = int(m_pInput->trimStart);
        const int end = m_pInput->trimLength >= CIInput::ShortestTrim ? int(m_pInput->trimStart + m_pInput->trimLength)
                                                                      : duration();
        return list.item(0)->trimStart() != start || list.item(0)->trimEnd() != end;
    }
    if (merge != trim->m_bMerge || list.itemCount() != trim->itemCount())
        return true;
    for (int i = 0; i < list.itemCount(); ++i) {
        const FfTrimPieceWidget* row = list.item(i);
        FfVideoModelItem* segment = trim->item(i);
        if (!row->pieceItem() || row->pieceItem() != segment)
            return true;
        const CIInput& record = *segment->input();
        if (row->trimStart() != int(record.trimStart) || row->trimEnd() != int(record.trimStart + record.trimLength))
            return true;
    }
    return false;
}

QDialogButtonBox::StandardButton FfTrimEditDialog::querySavingModification()
{
    if (!isModified(true))
        return QDialogButtonBox::No;
    return askSaveChanges(tr("Clip"), tr("You have changed some settings, do you want to save?"));
}

void FfTrimEditDialog::reject()
{
    leaveWithAnswer(querySavingModification());
}

void FfTrimEditDialog::closeEvent(QCloseEvent* event)
{
    closeWithAnswer(event, querySavingModification());
}

void FfTrimEditDialog::retranslateUi()
{
    m_pUi->retranslateUi(this);
    m_pUi->frmTrimPieceList->retranslateUi();
    updatePiecesInfo();
    updateTrimRangeLabel();
    updatePlayPosition(m_pUi->trimSeekingBar->value(), duration());
}

void FfTrimEditDialog::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void FfTrimEditDialog::onGotOutputLog(const QString& text)
{
    if (m_logFile.isOpen() && m_logFile.isWritable()) {
        m_logFile.write(text.toUtf8());
        m_logFile.flush();
    }
}

bool FfTrimEditDialog::createNewTrimItem(FfVideoModelItem** out, bool& isEdit, const QModelIndex& profileIndex)
{
    if (!out || *out || !m_pModel)
        return false;
    const bool merge = m_pUi->chkMerge->isChecked();
    auto* edited = qobject_cast<FfTrimItem*>(m_pEditTrimItem);
    const bool wasMerged = edited && edited->m_bMerge;
    isEdit = edited != nullptr;
    auto* trim = new FfTrimItem(m_pModel, nullptr);
    const bool made = edited ? trim->initFromTrimItem(edited, merge, merge && wasMerged, profileIndex)
                             : trim->initFromSourceItem(m_pEditSrcItem, merge, profileIndex);
    if (!made) {
        delete trim;
        return false;
    }
    trim->setThumbnail(merge ? m_pModel->imgThumbTrimMergeImage() : m_pModel->imgThumbTrimImage());
    trim->setDecorationThumbnail(merge ? m_pModel->imgThumbTrimMergeImageSmall() : m_pModel->imgThumbTrimImageSmall());
    const FfTrimPieceListView& list = *m_pUi->frmTrimPieceList;
    for (int i = 0; i < list.itemCount(); ++i) {
        const FfTrimPieceWidget* row = list.item(i);
        auto* segment = new FfTrimMediaItem(m_pModel, trim);
        segment->setParentItem(trim);
        const double start = row->trimStart(), end = row->trimEnd();
        if (auto* piece = qobject_cast<FfTrimMediaItem*>(row->pieceItem()); edited && piece)
            segment->initFromTrimPiece(piece, start, end, !merge && !wasMerged, profileIndex);
        else if (edited)
            segment->initFromTrimItem(trim, start, end, profileIndex);
        else
            segment->initFromSourceItem(m_pEditSrcItem, start, end, profileIndex);
        if (!hasVideo()) {
            segment->setThumbnail(m_pModel->imgThumbAudioImage());
            segment->setDecorationThumbnail(m_pModel->imgThumbAudioImageSmall());
        } else if (row->isThumbnailValid()) {
            segment->setThumbnail(row->thumbnail());
            segment->setDecorationThumbnail(row->thumbnail());
        } else {
            segment->setThumbnail(m_pModel->imgThumbVideoImage());
            segment->setDecorationThumbnail(m_pModel->imgThumbVideoImageSmall());
        }
        trim->appendItem(segment);
    }
    *out = trim;
    return true;
}
