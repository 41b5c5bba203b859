/*
 * Builds the wizard window from its form and handles the events that concern the window as a
 * whole: its title, a language change, the options dialog and closing. The constructor goes from
 * the form to the source model, then to the input filter and profile catalogue, and connects the
 * 3D, output and preview controls last. While it runs, m_bUpdatingControls is set, so that filling
 * a control isn't taken for an edit by the user. The other methods redraw from m_pTaskItem,
 * m_pInput and m_pOutput, of which the task and the output may be null.
 */
#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "vuridod/dialogs/OptionDialog.h"
#include "vuridod/mainwindow/MainWindowBase.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/widgets/Vavuridu3DControls.h"

#include "raziredu/ZyPreviewSound.h"

#include "framework/Framework.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "zaruvi/Zaruvi.h"

#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

// The input record exists from the start, zeroed, so code that reads m_pInput needs no null check
// before the first task.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow), m_pInput(new CIInput{})
{
    ui->setupUi(this);
    Framework::customStyleNoEtchWin8(ui->centralWidget);
    m_pSound = new ZyPreviewSound(ui->btnSpeakerOn, ui->btnSpeakerOff, ui->previewVolume, this);
    m_transport.add({ui->btnPlay, ui->btnPause, nullptr, ui->btnStop, nullptr, ui->playSeekingBar});
    m_bUpdatingControls = true;
    ZySettings::instance()->setApplicationParam("Edit/OverwriteDlgShowApplyToFollowing", false);
    // The form's widths are in unscaled pixels. At a zoom of 1.5 the two minimums become 105 and
    // 150; the cast drops fractions, so 1.25 gives 87 for the first.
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
    // A QLabel has no clicked signal, so its mouse events go through eventFilter, which lets a
    // click on a mode's title or text act like its button.
    for (QLabel* text :
         {ui->lbl2Dto3D, ui->lbl_2Dto3D_1, ui->lbl3Dto3D, ui->lbl_3Dto3D_1, ui->lbl3Dto2D, ui->lbl_3Dto3D_2}) {
        text->installEventFilter(this);
        text->setCursor(Qt::PointingHandCursor);
    }
    connect(ui->btn_Next, &QToolButton::clicked, this, &MainWindow::onbtn_NextClicked);
    connect(ui->btn_Back, &QToolButton::clicked, this, &MainWindow::onbtn_BackClicked);
    connect(ui->btn_Convert, &QToolButton::clicked, this, &MainWindow::onbtn_ConvertClicked);
    connect(this, &MainWindow::stateConvertChanged, this, &MainWindow::onStateConvertChanged);
    connect(ui->actionOptions, &QAction::triggered, this, &MainWindow::onActionOptionsClicked);
    connect(ui->btnDestinationBrowse, &QToolButton::clicked, this, &MainWindow::onBtnDestinationBrowseClicked);
    connect(ui->btnDestinationFolderOpen, &QToolButton::clicked, this, &MainWindow::onBtnDestinationFolderOpenClicked);

    // The models, the filter, the menu and the timer are children of the window, which deletes
    // them; the plain member pointers to them own nothing.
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
        // Checkable, so that refreshAnaglyphMenu can mark the type last chosen.
        action->setCheckable(true);
        anaglyphs->addAction(action);
    }
    ui->btnAnaglyph->setMenu(anaglyphs);
    // With this popup mode only the arrow opens the menu. A click on the button itself still emits
    // clicked and takes the last anaglyph type again.
    ui->btnAnaglyph->setPopupMode(QToolButton::MenuButtonPopup);

    const ZyResourceMgr& resources = *ZyResourceMgr::instance();
    const ZyProductInfo& product = *ZyProductInfo::instance();
    auto* filter = new FfFileInputFilter(this);
    // The filter and the catalogue come from the same profile file; the product's two set numbers
    // pick the entries that apply to it.
    const bool filterLoaded =
        filter->loadFileInputFilterFromDB(resources.profileFilePath(), product.number("input_set_id"));
    m_pProfileModel = new VavuriduModel(this);
    const bool catalogueLoaded = m_pProfileModel->loadProfileFromDB(
        resources.profileFilePath(), product.number("profile_set_id"), resources.profileIconsPath(),
        resources.profileUserGroupFilePath(), resources.profileRecentUsedGroupFilePath());
    m_pProfileModel->loadprofileextdata(resources.productDataDir());
    // The message waits for the event loop, because a modal box here would run before the
    // constructor has finished. The path is captured by value, and with the window as context the
    // call is dropped if the window goes first.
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
    // The product's switch is tested first, so the system is asked about CUDA only when the
    // product shows those controls at all. ATI works the same way.
    m_pProfileModel->setCUDAShow(product.isOn("showCUDAControls") && Zaruvi::isCUDASystemSupported());
    m_pProfileModel->setATIShow(product.isOn("showATIControls") && Zaruvi::isATISystemSupported());
    m_pInputFilter = filter;
    selectStartProfile();
    // The video model gets both helpers before the constructor returns, thus before the user can
    // add a file.
    m_pVideoModel->setProfileModel(m_pProfileModel);
    m_pVideoModel->setFileInputFilter(m_pInputFilter);
    connect3DAndOutputControls();
    connectPreviewControls();
    // Cleared only after the start values are set and the controls connected; from here on a
    // changed control counts as an edit.
    m_bUpdatingControls = false;
    m_replayTimer = new QTimer(this);
    connect(m_replayTimer, &QTimer::timeout, this, &MainWindow::onModelEditDataChangedReplay);
}

// Defined here because the unique_ptr to Ui::MainWindow needs the complete type, which the header
// only declares. Child objects are deleted by the base class, after ui and m_pInput have gone.
MainWindow::~MainWindow() = default;

int MainWindow::taskCount() const
{
    return m_pVideoModel ? m_pVideoModel->rowCount() : 0;
}

// With a task named "clip" the text is the product name, " - " and "clip". The task pointer turns
// null by itself when the model drops the item, and the title falls back to the product name.
QString MainWindow::windowTitleText() const
{
    const QString product = ZyProductInfo::instance()->productName();
    return m_pTaskItem ? product + " - " + m_pTaskItem->name() : product;
}

// Sets the title of the top-level window, which may be a frame around this one. Text wider than
// 490 pixels times the zoom, so 735 at 1.5, loses its end to an ellipsis.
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
    ui->Lbllearnmore->setText(Vavuridu3DControls::about3DLink(tr("Learn more about 3D format")));
}

void MainWindow::onActionOptionsClicked()
{
    QWidget* top = window();
    OptionDialog dialog(top);
    dialog.loadSettings();
    dialog.setWindowTitle(tr("Preferences"));
    // The dialog's final size is known only once it has been shown and laid out. It is therefore
    // shown far off the screen, given a round of events, and then centred: over a window at x 100
    // that is 1000 wide, a dialog 600 wide lands at x 300.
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
    // The form puts its sample values back into the information labels.
    showSourceInfo(m_pInput.get());
    showOutputInfo(m_pInput.get(), m_pOutput);
    updateStepLabels();
    updateAbout3DLink();
    // The anaglyph button's tooltip is a copy of an action's text, so it has to be taken again
    // after retranslateUi has changed the actions.
    refreshAnaglyphMenu();
    retranslateSourceCombos(m_pTaskItem);
    fillOutputAspectRatios();
    updateWindowTitle();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The question comes only when a frame is set, the frame asks for the check and a task exists.
    // Any answer but Yes keeps the window open.
    if (m_pFrame && m_pFrame->isNeedCheckWhenClose() && taskCount() > 0 &&
        ZyMessageBox::question(this, ZyProductInfo::instance()->productName(), tr("Are you sure to quit?"),
                               ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes,
                               ZyMessageBox::Cancel) != ZyMessageBox::Yes) {
        event->ignore();
        return;
    }
    // Reached only when the window really closes, so a cancelled close saves nothing.
    saveProfileState();
    savePreviewVolume();
}
