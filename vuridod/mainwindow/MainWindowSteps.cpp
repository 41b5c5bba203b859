// The window's steps: the mode chosen on the start page, the source and output pages, and what each shows.
#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "vuridod/mainwindow/MainWindowBase.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <optional>

/// What a page layout shows (true), hides (false) or leaves as it is (no value).
struct MainWindow::Visibility {
    // Every field starts out empty, so a layout names only the parts it cares about.
    // layout2Dto3D(), for one, omits buttonRow and so leaves the row as it was. Designated
    // initialisers must follow the declaration order, so a new field needs the same position in
    // each layout that uses it.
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

// Returns the 3D buttons to their defaults: left eye, half side-by-side output and half
// side-by-side source. setChecked() emits toggled() on a change but not clicked(), so click
// handlers don't run from here.
void MainWindow::reset3DButtons()
{
    for (QToolButton* button : {ui->btnAnaglyph, ui->btnRight, ui->btnSide, ui->btnTopBottom, ui->btnTopBottomHalf,
                                ui->btnOrgSide, ui->btnOrgTopBottomHalf, ui->btnOrgTopBottom})
        button->setChecked(false);
    for (QToolButton* button : {ui->btnLeft, ui->btnSideHalf, ui->btnOrgSideHalf})
        button->setChecked(true);
}

// Finds the mode button that a start page label stands beside, by comparing pointers. Each button
// has two labels, and lbl_3Dto3D_2 belongs to the 3D to 2D button. Callers must expect nullptr for
// any other object.
QToolButton* MainWindow::modeButtonOfLabel(const QObject* label) const
{
    const std::pair<const QLabel*, QToolButton*> rows[] = {
        {ui->lbl2Dto3D, ui->btn2Dto3DEdit}, {ui->lbl_2Dto3D_1, ui->btn2Dto3DEdit},
        {ui->lbl3Dto3D, ui->btn3Dto3DEdit}, {ui->lbl_3Dto3D_1, ui->btn3Dto3DEdit},
        {ui->lbl3Dto2D, ui->btn3Dto2DEdit}, {ui->lbl_3Dto3D_2, ui->btn3Dto2DEdit},
    };
    for (const auto& [text, button] : rows)
        if (text == label)
            return button;
    return nullptr;
}

void MainWindow::onTypeBtnClicked()
{
    // The page number has to be set before showModePage(), because updateStepLabels() picks its
    // texts from it.
    m_nPage = 1;
    const QObject* button = sender();
    // 2D to 3D opens on the output panel, as a flat source has no 3D format to choose. The other
    // two modes must first learn the source's format.
    const std::pair<const QObject*, std::pair<int, int>> modes[] = {
        {ui->btn2Dto3DEdit, {Mode2DTo3D, OutputPanel}},
        {ui->btn3Dto3DEdit, {Mode3DTo3D, SourcePanel}},
        {ui->btn3Dto2DEdit, {Mode3DTo2D, SourcePanel}},
    };
    // If the sender is none of the three buttons, the mode and panel stay as they were and the
    // page is shown for them.
    for (const auto& [mode, settings] : modes) {
        if (button == mode) {
            m_nMode = settings.first;
            m_n3DPanel = settings.second;
            ui->frmgetingstart->setMode(m_nMode);
        }
    }
    // The first-page layouts leave the button row alone, so it is shown here, undoing the hide in
    // resetToStart().
    ui->frmEditCtrlButtonBox->show();
    setAddActionsEnabled(true);
    showModePage();
}

// Selects the mode without moving on: page number, layout and current page are untouched until
// onTypeBtnClicked() or another step shows them.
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
    // This must follow the layout, since it overrides part of it. In 2D to 3D the layout shows
    // Convert and hides Next. Until the 3D defaults are set, that is reversed, with Next disabled,
    // and the getting-started page is shown instead of the editor.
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

// Moves to the output page. The panel is chosen before the layout call, because applyLayout()
// reads m_n3DPanel through show3DPanel(). 2D to 3D has no second layout, so there only the page
// number changes.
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

// Page 2 returns to the source format page without asking. Page 1 leaves for the start page if the
// user agrees, and on page 0 nothing happens.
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

// Returns true if the window may go back to the start. Without 3D defaults there is nothing to
// lose, so it doesn't ask. Any answer but Yes leaves the preview and settings intact, while Yes
// also stops and destroys the preview.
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
    // After a confirmed Back the preview has already been destroyed, so destroyPreview() must
    // tolerate a second call.
    destroyPreview();
    ui->stackedWidget->setCurrentWidget(ui->pgMainwindow);
    ui->frmEditCtrlButtonBox->hide();
    setAddActionsEnabled(false);
    m_b3DDefaultsSet = false;
    *m_pInput = CIInput{};
    // Cleared before the model is emptied, so a slot that runs during removeAll() finds no current
    // task.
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
    // Clearing a filled combo box emits currentIndexChanged(). The flag is up meanwhile, so code
    // that checks it can tell this from a user's choice.
    m_bUpdatingOrgAspect = true;
    ui->cmbOutputAspectRatio->clear();
    ui->cbbDisplayResolution->clear();
    ui->cmbOrgAspectRatio->clear();
    m_bUpdatingOrgAspect = false;
    m_nLastAnaglyphType = stereo::RedCyanColor;
    reset3DButtons();
}

// Applies one page's layout. Set m_n3DPanel first, since the 3D panel is swapped here too, between
// the hiding and the showing.
void MainWindow::applyLayout(const Visibility& visibility)
{
    if (visibility.addFile)
        setAddActionsEnabled(*visibility.addFile);
    // An empty optional equals neither false nor true, so a part without a value is skipped by
    // both loops below.
    const std::pair<QWidget*, std::optional<bool>> parts[] = {
        {ui->frmEditCtrlButtonBox, visibility.buttonRow},
        {ui->btn_Add, visibility.add},
        {ui->btn_Back, visibility.back},
        {ui->btn_Next, visibility.next},
        {ui->btn_Convert, visibility.convert},
        {ui->frmVideoPlayer, visibility.source},
        {ui->frmVideoPlayer_out, visibility.rendered},
        {ui->grpOrginfo, visibility.sourceInfo},
        {ui->grpOutinfo, visibility.outputInfo},
        {ui->frmdepthandswitch, visibility.depth},
    };
    // Showing a widget lays the window out at once, so everything goes before anything comes: in between, the
    // window would otherwise widen itself to hold both pages' parts, and stay that wide.
    for (const auto& [widget, shown] : parts)
        if (shown == false)
            widget->hide();
    show3DPanel();
    for (const auto& [widget, shown] : parts)
        if (shown == true)
            widget->show();
    if (visibility.depthEnabled) {
        ui->slider3DDepth->setEnabled(*visibility.depthEnabled);
        ui->spin3DDepth->setEnabled(*visibility.depthEnabled);
    }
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

// Shared by 3D to 3D and 3D to 2D, whose first step is the same. The depth controls are hidden, so
// their enabled state is left alone.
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

// The depth controls are visible but disabled here, unlike in 2D to 3D. Adding files is turned off
// until Back runs layoutSourceFormat() again.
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

// Unlike the 3D to 3D output page, this one keeps the source information beside the output's and
// has no depth controls.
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
    // With NoPanel, as after resetToStart(), the frames keep their present state.
    if (m_n3DPanel != EyePanel && m_n3DPanel != OutputPanel && m_n3DPanel != SourcePanel)
        return;
    for (const auto& [panel, frame] : panels)
        if (panel != m_n3DPanel)
            frame->hide();
    for (const auto& [panel, frame] : panels)
        if (panel == m_n3DPanel)
            frame->show();
}

void MainWindow::updateStepLabels()
{
    // At most one of these three is true. 3D to 3D on page 2, for example, gives output only, and
    // on page 1 source only. If none holds, as with no mode, both labels keep their texts.
    const bool output = m_nMode == Mode2DTo3D || (m_nMode == Mode3DTo3D && m_nPage == 2);
    const bool source = (m_nMode == Mode3DTo3D || m_nMode == Mode3DTo2D) && m_nPage == 1;
    const bool eyes = m_nMode == Mode3DTo2D && m_nPage == 2;
    // QT_TR_NOOP only marks the text for translation, and tr(mode) below looks it up at run time.
    // With no mode this falls through to "3D to 2D", but no branch then uses it.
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
