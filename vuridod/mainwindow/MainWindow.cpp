#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "vuridod/dialogs/OptionDialog.h"
#include "vuridod/mainwindow/MainWindowBase.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "raziredu/ZyPreviewSound.h"

#include "framework/Framework.h"
#include "framework/ZyFileUtils.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "zaruvi/QFFPreviewWrapper.h"
#include "zaruvi/Zaruvi.h"

#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

#include <optional>

namespace {

QVariant setting(const char* key, const QVariant& defaultValue)
{
    return ZySettings::instance()->applicationParam(key, defaultValue);
}

void setSetting(const char* key, const QVariant& value)
{
    ZySettings::instance()->setApplicationParam(key, value);
}

int productNumber(const char* key)
{
    return ZyProductInfo::instance()->extendParam(key, "").toInt();
}

} // namespace

/// What a page layout shows (true), hides (false) or leaves as it is (no value).
struct MainWindow::Visibility {
    std::optional<bool> buttonRow = {};
    std::optional<bool> addFile = {};
    std::optional<bool> add = {};
    std::optional<bool> back = {};
    std::optional<bool> next = {};
    std::optional<bool> convert = {};
    std::optional<bool> source = {};
    std::optional<bool> rendered = {};
    std::optional<bool> sourceInfo = {};
    std::optional<bool> outputInfo = {};
    std::optional<bool> depth = {};
    std::optional<bool> depthEnabled = {};
};

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow), m_pInput(new CIInput{})
{
    ui->setupUi(this);
    Framework::customStyleNoEtchWin8(ui->centralWidget);
    m_pSound = new ZyPreviewSound(ui->btnSpeakerOn, ui->btnSpeakerOff, ui->previewVolume, this);
    m_transport.add({ui->btnPlay, ui->btnPause, nullptr, ui->btnStop, nullptr, ui->playSeekingBar});
    m_bUpdatingControls = true;
    setSetting("Edit/OverwriteDlgShowApplyToFollowing", false);
    const double zoom = ZyResourceMgr::getZoomDPI();
    ui->lbllreyesize->setMinimumWidth(int(zoom * 70));
    ui->lblOutResolution->setMinimumWidth(int(zoom * 100));
    updateStepLabels();
    updateAbout3DLink();
    loadPreviewVolume();
    updateDestinationText();

    ui->stackedWidget->setCurrentWidget(ui->pgMainwindow);
    ui->frmEditCtrlButtonBox->hide();
    setAddActionsEnabled(false);
    reset3DButtons();
    ui->btnLoadBD->hide();
    ui->btnLoadDVD->hide();
    // Each page shows what it needs of the editor (the page layouts); until then nothing may widen the window.
    for (QWidget* pageSpecific : {static_cast<QWidget*>(ui->grpOrginfo), static_cast<QWidget*>(ui->frmVideoPlayer),
                                  static_cast<QWidget*>(ui->frm2DOutbtnbox), static_cast<QWidget*>(ui->frmOrg3Dbtnbox)})
        pageSpecific->hide();

    for (QToolButton* mode : {ui->btn2Dto3DEdit, ui->btn3Dto3DEdit, ui->btn3Dto2DEdit})
        connect(mode, &QToolButton::clicked, this, &MainWindow::onTypeBtnClicked);
    connect(ui->btn_Next, &QToolButton::clicked, this, &MainWindow::onbtn_NextClicked);
    connect(ui->btn_Back, &QToolButton::clicked, this, &MainWindow::onbtn_BackClicked);
    connect(ui->btn_Convert, &QToolButton::clicked, this, &MainWindow::onbtn_ConvertClicked);
    connect(this, &MainWindow::stateConvertChanged, this, &MainWindow::onStateConvertChanged);
    connect(ui->actionOptions, &QAction::triggered, this, &MainWindow::onActionOptionsClicked);
    connect(ui->btnDestinationBrowse, &QToolButton::clicked, this, &MainWindow::onBtnDestinationBrowseClicked);
    connect(ui->btnDestinationFolderOpen, &QToolButton::clicked, this, &MainWindow::onBtnDestinationFolderOpenClicked);

    m_pVideoModel = new FfVideoModel(this);
    connect(ui->btn_Add, &QToolButton::clicked, this, &MainWindow::onbtn_AddClicked);
    connect(ui->actionAdd_File, &QAction::triggered, this, &MainWindow::onbtn_AddClicked);
    connect(ui->actionAdd_DVD, &QAction::triggered, this, &MainWindow::onBtnLoadDVD);
    connect(ui->actionAdd_Bluray, &QAction::triggered, this, &MainWindow::onBtnLoadBD);
    connect(m_pVideoModel, &FfVideoModel::filesAppended, this, &MainWindow::onFilesAppended);

    auto* anaglyphs = new QMenu(this);
    anaglyphs->setObjectName("btnAnaglyphMenu");
    for (QAction* action : {ui->actionAnaglyph_RC_Gray, ui->actionAnaglyph_RC_Half, ui->actionAnaglyph_RC_Color,
                            ui->actionAnaglyph_RC_Dubois, ui->actionAnaglyph_GM_Gray, ui->actionAnaglyph_GM_Half,
                            ui->actionAnaglyph_GM_Color, ui->actionAnaglyph_YB_Gray, ui->actionAnaglyph_YB_Half,
                            ui->actionAnaglyph_YB_Color}) {
        action->setCheckable(true);
        anaglyphs->addAction(action);
    }
    ui->btnAnaglyph->setMenu(anaglyphs);
    ui->btnAnaglyph->setPopupMode(QToolButton::MenuButtonPopup);

    const ZyResourceMgr& resources = *ZyResourceMgr::instance();
    auto* filter = new FfFileInputFilter(this);
    const bool filterLoaded =
        filter->loadFileInputFilterFromDB(resources.profileFilePath(), productNumber("input_set_id"));
    m_pProfileModel = new VavuriduModel(this);
    const bool catalogueLoaded = m_pProfileModel->loadProfileFromDB(
        resources.profileFilePath(), productNumber("profile_set_id"), resources.profileIconsPath(),
        resources.profileUserGroupFilePath(), resources.profileRecentUsedGroupFilePath());
    m_pProfileModel->loadprofileextdata(resources.productDataDir());
    if (!filterLoaded || !catalogueLoaded) {
        // Without its catalogue the window can convert nothing; say so instead of showing empty lists.
        QTimer::singleShot(0, this, [this, path = resources.profileFilePath()] {
            ZyMessageBox::critical(this, ZyProductInfo::instance()->productName(),
                                   tr("The profile catalogue \"%1\" could not be read, so no output format can be "
                                      "chosen. Please reinstall the program.")
                                       .arg(path),
                                   ZyMessageBox::Ok);
        });
    }
    m_pProfileModel->setCUDAShow(productNumber("showCUDAControls") == 1 && Zaruvi::isCUDASystemSupported());
    m_pProfileModel->setATIShow(productNumber("showATIControls") == 1 && Zaruvi::isATISystemSupported());
    m_pInputFilter = filter;
    selectStartProfile();
    m_pVideoModel->setProfileModel(m_pProfileModel);
    m_pVideoModel->setFileInputFilter(m_pInputFilter);
    connect3DAndOutputControls();
    connectPreviewControls();
    m_bUpdatingControls = false;
    m_replayTimer = new QTimer(this);
    connect(m_replayTimer, &QTimer::timeout, this, &MainWindow::onModelEditDataChangedReplay);
}

MainWindow::~MainWindow() = default;

int MainWindow::taskCount() const
{
    return m_pVideoModel ? m_pVideoModel->rowCount() : 0;
}

void MainWindow::reset3DButtons()
{
    for (QToolButton* button : {ui->btnAnaglyph, ui->btnRight, ui->btnSide, ui->btnTopBottom, ui->btnTopBottomHalf,
                                ui->btnOrgSide, ui->btnOrgTopBottomHalf, ui->btnOrgTopBottom})
        button->setChecked(false);
    for (QToolButton* button : {ui->btnLeft, ui->btnSideHalf, ui->btnOrgSideHalf})
        button->setChecked(true);
}

void MainWindow::onTypeBtnClicked()
{
    m_nPage = 1;
    const QObject* button = sender();
    const std::pair<const QObject*, std::pair<int, int>> modes[] = {
        {ui->btn2Dto3DEdit, {Mode2DTo3D, OutputPanel}},
        {ui->btn3Dto3DEdit, {Mode3DTo3D, SourcePanel}},
        {ui->btn3Dto2DEdit, {Mode3DTo2D, SourcePanel}},
    };
    for (const auto& [mode, settings] : modes) {
        if (button == mode) {
            m_nMode = settings.first;
            m_n3DPanel = settings.second;
            ui->frmgetingstart->setMode(m_nMode);
        }
    }
    ui->frmEditCtrlButtonBox->show();
    setAddActionsEnabled(true);
    showModePage();
}

void MainWindow::onbtn2Dto3DEditClicked()
{
    m_nMode = Mode2DTo3D;
    m_n3DPanel = OutputPanel;
    ui->frmgetingstart->setMode(m_nMode);
}

void MainWindow::onbtn3Dto3DEditClicked()
{
    m_nMode = Mode3DTo3D;
    m_n3DPanel = SourcePanel;
    ui->frmgetingstart->setMode(m_nMode);
}

void MainWindow::onbtn3Dto2DEditClicked()
{
    m_nMode = Mode3DTo2D;
    m_n3DPanel = SourcePanel;
    ui->frmgetingstart->setMode(m_nMode);
}

void MainWindow::showModePage()
{
    if (m_nMode == Mode2DTo3D)
        layout2Dto3D();
    else if (m_nMode == Mode3DTo3D || m_nMode == Mode3DTo2D)
        layoutSourceFormat();
    if (m_b3DDefaultsSet) {
        ui->stackedWidget->setCurrentWidget(ui->pgvideoediter);
    } else {
        ui->btn_Convert->hide();
        ui->btn_Next->show();
        ui->btn_Next->setEnabled(false);
        ui->stackedWidget->setCurrentWidget(ui->pgGettingStart);
    }
    updateStepLabels();
    refreshAnaglyphMenu();
}

void MainWindow::onbtn_NextClicked()
{
    m_nPage = 2;
    if (m_nMode == Mode3DTo3D) {
        m_n3DPanel = OutputPanel;
        layout3Dto3DOutput();
    } else if (m_nMode == Mode3DTo2D) {
        m_n3DPanel = EyePanel;
        layout3Dto2DOutput();
    }
    updateStepLabels();
    update3DControlsEnabled();
}

void MainWindow::onbtn_BackClicked()
{
    if (m_nPage == 2) {
        m_n3DPanel = SourcePanel;
        m_nPage = 1;
        showModePage();
        update3DControlsEnabled();
    } else if (m_nPage == 1 && confirmBackToStart()) {
        resetToStart();
    }
}

bool MainWindow::confirmBackToStart()
{
    if (!m_b3DDefaultsSet)
        return true;
    if (ZyMessageBox::question(this, ZyProductInfo::instance()->productName(),
                               tr("The operation you have done will not be saved and the program will back to the "
                                  "original status. Continue to back?"),
                               ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes,
                               ZyMessageBox::Cancel) != ZyMessageBox::Yes)
        return false;
    if (m_pPreview) {
        m_pPreview->Stop();
        destroyPreview();
    }
    m_b3DDefaultsSet = false;
    return true;
}

void MainWindow::resetToStart()
{
    onbtnStopClicked();
    destroyPreview();
    ui->stackedWidget->setCurrentWidget(ui->pgMainwindow);
    ui->frmEditCtrlButtonBox->hide();
    setAddActionsEnabled(false);
    m_b3DDefaultsSet = false;
    *m_pInput = CIInput{};
    m_pTaskItem = nullptr;
    m_pVideoModel->removeAll();
    m_pOutput = nullptr;
    updateWindowTitle();
    m_n3DPanel = NoPanel;
    m_nMode = NoMode;
    m_nPage = 0;
    m_bSeeking = false;
    m_bUpdatingControls = false;
    m_bCheckProfileChange = true;
    m_bUpdatingOrgAspect = true;
    ui->cmbOutputAspectRatio->clear();
    ui->cbbDisplayResolution->clear();
    ui->cmbOrgAspectRatio->clear();
    m_bUpdatingOrgAspect = false;
    m_nLastAnaglyphType = stereo::RedCyanColor;
    reset3DButtons();
}

void MainWindow::applyLayout(const Visibility& visibility)
{
    const auto apply = [](QWidget* widget, const std::optional<bool>& shown) {
        if (shown)
            widget->setVisible(*shown);
    };
    apply(ui->frmEditCtrlButtonBox, visibility.buttonRow);
    if (visibility.addFile)
        setAddActionsEnabled(*visibility.addFile);
    apply(ui->btn_Add, visibility.add);
    apply(ui->btn_Back, visibility.back);
    apply(ui->btn_Next, visibility.next);
    apply(ui->btn_Convert, visibility.convert);
    apply(ui->frmVideoPlayer, visibility.source);
    apply(ui->frmVideoPlayer_out, visibility.rendered);
    apply(ui->grpOrginfo, visibility.sourceInfo);
    apply(ui->grpOutinfo, visibility.outputInfo);
    apply(ui->frmdepthandswitch, visibility.depth);
    if (visibility.depthEnabled) {
        ui->slider3DDepth->setEnabled(*visibility.depthEnabled);
        ui->spin3DDepth->setEnabled(*visibility.depthEnabled);
    }
    show3DPanel();
}

void MainWindow::layout2Dto3D()
{
    applyLayout({.addFile = true,
                 .add = true,
                 .back = true,
                 .next = false,
                 .convert = true,
                 .source = false,
                 .rendered = true,
                 .sourceInfo = false,
                 .outputInfo = true,
                 .depth = true,
                 .depthEnabled = true});
}

void MainWindow::layoutSourceFormat()
{
    applyLayout({.addFile = true,
                 .add = true,
                 .back = true,
                 .next = true,
                 .convert = false,
                 .source = true,
                 .rendered = false,
                 .sourceInfo = true,
                 .outputInfo = false,
                 .depth = false});
}

void MainWindow::layout3Dto3DOutput()
{
    applyLayout({.buttonRow = true,
                 .addFile = false,
                 .add = false,
                 .back = true,
                 .next = false,
                 .convert = true,
                 .source = false,
                 .rendered = true,
                 .sourceInfo = false,
                 .outputInfo = true,
                 .depth = true,
                 .depthEnabled = false});
}

void MainWindow::layout3Dto2DOutput()
{
    applyLayout({.buttonRow = true,
                 .addFile = false,
                 .add = false,
                 .back = true,
                 .next = false,
                 .convert = true,
                 .source = false,
                 .rendered = true,
                 .sourceInfo = true,
                 .outputInfo = true,
                 .depth = false});
}

void MainWindow::show3DPanel()
{
    const std::pair<int, QFrame*> panels[] = {
        {EyePanel, ui->frm2DOutbtnbox}, {OutputPanel, ui->frmDes3Dbtnbox}, {SourcePanel, ui->frmOrg3Dbtnbox}};
    if (m_n3DPanel != EyePanel && m_n3DPanel != OutputPanel && m_n3DPanel != SourcePanel)
        return;
    for (const auto& [panel, frame] : panels)
        frame->setVisible(panel == m_n3DPanel);
}

void MainWindow::updateStepLabels()
{
    const bool output = m_nMode == Mode2DTo3D || (m_nMode == Mode3DTo3D && m_nPage == 2);
    const bool source = (m_nMode == Mode3DTo3D || m_nMode == Mode3DTo2D) && m_nPage == 1;
    const bool eyes = m_nMode == Mode3DTo2D && m_nPage == 2;
    const char* mode = m_nMode == Mode2DTo3D   ? QT_TR_NOOP("2D to 3D")
                       : m_nMode == Mode3DTo3D ? QT_TR_NOOP("3D to 3D")
                                               : QT_TR_NOOP("3D to 2D");
    if (output) {
        ui->lbl_step->setText(tr(mode) + " - " + tr("Select 3D format for the output file"));
        ui->lbl3Dsetinfo->setText(tr("Output 3D Format"));
    } else if (source) {
        ui->lbl_step->setText(tr(mode) + " - " + tr("Select 3D format for the original video"));
        ui->lbl3Dsetinfo->setText(tr("Original 3D Format"));
    } else if (eyes) {
        ui->lbl_step->setText(tr(mode) + " - " + tr("Select the output video frame"));
        ui->lbl3Dsetinfo->setText(tr("Output Frame"));
    }
}

QString MainWindow::windowTitleText() const
{
    const QString product = ZyProductInfo::instance()->productName();
    return m_pTaskItem ? product + " - " + m_pTaskItem->name() : product;
}

void MainWindow::updateWindowTitle()
{
    const QFontMetrics metrics{QFont()};
    window()->setWindowTitle(
        metrics.elidedText(windowTitleText(), Qt::ElideRight, int(ZyResourceMgr::getZoomDPI() * 490)));
}

void MainWindow::oninternalWindowTitleChanged()
{
    updateWindowTitle();
}

void MainWindow::updateAbout3DLink()
{
    ui->Lbllearnmore->setText(QString("<a href=\"%1\">%2</a>")
                                  .arg(ZyProductInfo::instance()->extendParam("about3DUrl", "").toHtmlEscaped(),
                                       tr("Learn more about 3D format")));
}

void MainWindow::loadPreviewVolume()
{
    m_pSound->set(setting("Preview/enableVolume", true).toBool(), setting("Preview/volume", 50).toInt());
}

void MainWindow::savePreviewVolume()
{
    setSetting("Preview/enableVolume", m_pSound->isSoundOn());
    setSetting("Preview/volume", m_pSound->percent());
}

QString MainWindow::lastVideoFilePath()
{
    return setting("Edit/LastVideoFilePath", "").toString();
}

void MainWindow::setLastVideoFilePath(const QString& path)
{
    setSetting("Edit/LastVideoFilePath", path);
}

QString MainWindow::lastSelectedDVDFolder()
{
    return setting("Edit/LastDVDFolder", "").toString();
}

void MainWindow::setLastSelectedDVDFolder(const QString& folder)
{
    setSetting("Edit/LastDVDFolder", folder);
}

int MainWindow::dvdLoadingMode()
{
    return setting("DVD/DVDLoadingMode", 1).toInt();
}

bool MainWindow::isDVDModeSelectionShown()
{
    return setting("DVD/ShowModeSel", true).toBool();
}

QString MainWindow::lastSelectedBDFolder()
{
    return setting("Edit/LastBDFolder", "").toString();
}

void MainWindow::setLastSelectedBDFolder(const QString& folder)
{
    setSetting("Edit/LastBDFolder", folder);
}

QString MainWindow::lastSelectedBDPlaylist()
{
    return setting("Edit/LastBDPlaylist", "").toString();
}

void MainWindow::setLastSelectedBDPlaylist(const QString& playlist)
{
    setSetting("Edit/LastBDPlaylist", playlist);
}

void MainWindow::onActionOptionsClicked()
{
    QWidget* top = window();
    OptionDialog dialog(top);
    dialog.loadSettings();
    dialog.setWindowTitle(tr("Preferences"));
    dialog.move(-10000, -10000);
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    dialog.setGeometry(top->x() + (top->width() - dialog.width()) / 2, top->y() + (top->height() - dialog.height()) / 2,
                       dialog.width(), dialog.height());
    dialog.exec();
    // Saved by OK or by the question on leaving: either way the window shows the new folder.
    if (dialog.savedSettings())
        updateDestinationText();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ui->editDestination->setFocus(Qt::OtherFocusReason);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    updateStepLabels();
    updateAbout3DLink();
    refreshAnaglyphMenu();
    retranslateSourceCombos(m_pTaskItem);
    fillOutputAspectRatios();
    updateWindowTitle();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_pFrame && m_pFrame->isNeedCheckWhenClose() && taskCount() > 0 &&
        ZyMessageBox::question(this, ZyProductInfo::instance()->productName(), tr("Are you sure to quit?"),
                               ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes,
                               ZyMessageBox::Cancel) != ZyMessageBox::Yes) {
        event->ignore();
        return;
    }
    saveProfileState();
    savePreviewVolume();
}
