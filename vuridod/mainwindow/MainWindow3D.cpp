// The main window's 3D settings: the source layout, the output format with its anaglyph menu, depth and swap, and
// the flags by which the viewers learn the layouts.

#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/VavuriduItem.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include <QScopedValueRollback>

namespace {

/// The anaglyph actions of the form by their code, with what the skin reads to draw the button.
struct Anaglyph {
    // One of the stereo codes; refreshAnaglyphMenu finds the row by it.
    int code;
    const char* skinValue;
};

// The rows stand in the same order as the list from anaglyphActions, and an index into one is used
// for the other: index 3 is the Dubois entry in both. Change the two together, or a menu entry
// selects another type's code.
constexpr Anaglyph Anaglyphs[] = {
    {stereo::RedCyanGray, "V3DO_ANAGLYPH_RC_GRAY"},        {stereo::RedCyanHalf, "V3DO_ANAGLYPH_RC_HALF"},
    {stereo::RedCyanColor, "V3DO_ANAGLYPH_RC_COLOR"},      {stereo::RedCyanDubois, "V3DO_ANAGLYPH_RC_DUBOIS"},
    {stereo::GreenMagentaGray, "V3DO_ANAGLYPH_GM_GRAY"},   {stereo::GreenMagentaHalf, "V3DO_ANAGLYPH_GM_HALF"},
    {stereo::GreenMagentaColor, "V3DO_ANAGLYPH_GM_COLOR"}, {stereo::AmberBlueGray, "V3DO_ANAGLYPH_YB_GRAY"},
    {stereo::AmberBlueHalf, "V3DO_ANAGLYPH_YB_HALF"},      {stereo::AmberBlueColor, "V3DO_ANAGLYPH_YB_COLOR"},
};

} // namespace

// The list must not grow longer than Anaglyphs, since refreshAnaglyphMenu runs over this list's
// size while it reads that table.
QList<QAction*> MainWindow::anaglyphActions() const
{
    return {ui->actionAnaglyph_RC_Gray,   ui->actionAnaglyph_RC_Half, ui->actionAnaglyph_RC_Color,
            ui->actionAnaglyph_RC_Dubois, ui->actionAnaglyph_GM_Gray, ui->actionAnaglyph_GM_Half,
            ui->actionAnaglyph_GM_Color,  ui->actionAnaglyph_YB_Gray, ui->actionAnaglyph_YB_Half,
            ui->actionAnaglyph_YB_Color};
}

// Finds the clicked button through sender(), so it works only as a slot. A sender that isn't in
// the table leaves the format alone and merely applies it again.
void MainWindow::on3DSettingOutbtnClick()
{
    const QObject* button = sender();
    // The anaglyph button stands for whichever type was last picked in its menu; the other buttons
    // have one fixed code.
    const std::pair<const QObject*, int> outputs[] = {
        {ui->btnAnaglyph, m_nLastAnaglyphType}, {ui->btnSideHalf, stereo::SideBySideHalf},
        {ui->btnSide, stereo::SideBySide},      {ui->btnTopBottomHalf, stereo::TopBottomHalf},
        {ui->btnTopBottom, stereo::TopBottom},  {ui->btnLeft, stereo::LeftEye},
        {ui->btnRight, stereo::RightEye},
    };
    for (const auto& [candidate, code] : outputs) {
        if (button != candidate)
            continue;
        // Asked before the code is stored, so a refusal leaves both m_nOutput3DFormat and the
        // input record as they were. The refresh then takes back the check mark that the click
        // itself may have set.
        if (m_pOutput && refuseUnwritable(unwritableOutputReason({m_pOutput->width, m_pOutput->height}, code))) {
            refresh3DButtons(); // the chosen format stays
            return;
        }
        m_nOutput3DFormat = code;
    }
    // Has to run before the refresh, because the buttons are drawn from the output type that it
    // writes into m_pInput.
    onOut3DSettingChanged();
    refresh3DButtons();
}

void MainWindow::onAnaglyphActionSelect()
{
    const QList<QAction*> actions = anaglyphActions();
    // A sender that isn't an action casts to null, which isn't in the list, so the index is -1 and
    // nothing changes.
    const qsizetype chosen = actions.indexOf(qobject_cast<QAction*>(sender()));
    if (chosen < 0)
        return;
    m_nLastAnaglyphType = Anaglyphs[chosen].code;
    refreshAnaglyphMenu();
    m_nOutput3DFormat = m_nLastAnaglyphType;
    onOut3DSettingChanged();
    refresh3DButtons();
}

// Clicking a checkable action toggles it, even the one already chosen. All marks are cleared first
// and the one for m_nLastAnaglyphType is set again, so the menu follows the stored type and not
// the click.
void MainWindow::refreshAnaglyphMenu()
{
    const QList<QAction*> actions = anaglyphActions();
    for (QAction* action : actions)
        action->setChecked(false);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (Anaglyphs[i].code != m_nLastAnaglyphType)
            continue;
        actions[i]->setChecked(true);
        ui->btnAnaglyph->setToolTip(actions[i]->text());
        ui->btnAnaglyph->setProperty("V3D_anaglyph", Anaglyphs[i].skinValue);
    }
    // The skin draws the chosen anaglyph through a property selector, which Qt looks at again only now.
    setStyleSheet("foo{}");
}

void MainWindow::on3DSettingInbtnClick()
{
    const QObject* button = sender();
    const std::pair<const QObject*, int> inputs[] = {{ui->btnOrgSideHalf, stereo::SideBySideHalf},
                                                     {ui->btnOrgSide, stereo::SideBySide},
                                                     {ui->btnOrgTopBottomHalf, stereo::TopBottomHalf},
                                                     {ui->btnOrgTopBottom, stereo::TopBottom}};
    for (const auto& [candidate, code] : inputs) {
        if (button == candidate)
            m_nInput3DFormat = code;
    }
    // Called even when the clicked layout was already chosen; the per-eye aspect then returns to
    // its starting value.
    onIn3DSettingChanged(m_nInput3DFormat);
}

void MainWindow::onIn3DSettingChanged(int code)
{
    // Stored first, since the buttons, the source information and the aspect choices below are all
    // worked out from the record.
    m_pInput->video3D.inputType = code;
    refresh3DButtons();
    showSourceInfo(m_pInput.get());
    {
        // Refilling the aspect combo can signal a change, and this flag makes
        // onSrc3DSettingChanged ignore it. The block ends before the explicit call below, which
        // would otherwise return at once as well.
        const QScopedValueRollback guard(m_bUpdatingOrgAspect, true);
        updataCmbOrgRatio();
        // A full side-by-side source with a 32:9 frame is wider than 3:1, so it starts with one
        // eye's 16:9.
        const QSize aspect = startingEyeAspect(*m_pInput);
        m_pInput->video3D.inputAspectNum = aspect.width();
        m_pInput->video3D.inputAspectDen = aspect.height();
    }
    onSrc3DSettingChanged();
}

// Copies the chosen format, the depth and the swap from the controls into the input record, then
// passes them to the preview and the output viewer. While m_bUpdatingControls is set nothing is
// copied, so values that the program puts into the controls don't overwrite the record.
void MainWindow::onOut3DSettingChanged()
{
    if (m_bUpdatingControls)
        return;
    AVVideo3D& video3D = m_pInput->video3D;
    video3D.outputType = m_nOutput3DFormat;
    video3D.depth = ui->spin3DDepth->value();
    video3D.switchLR = ui->cbSwitchLR->checkState() == Qt::Checked ? 1 : 0;
    // A source without video still has its settings stored, but the preview isn't told of them.
    if (m_pPreview && m_pInput->mediaInfo.videoCount != 0)
        m_pPreview->SetV3D(&video3D);
    updatefrmOutVV3DInput();
    showOutputInfo(m_pInput.get(), m_pOutput);
}

void MainWindow::onSlider3DDepthChanged(int value)
{
    if (m_bUpdatingControls)
        return;
    {
        // Setting the spin box signals back into onSpin3DDepthChanged, which returns because of
        // the flag. The flag must be restored before onOut3DSettingChanged, so that one move of
        // the slider stores the depth exactly once.
        const QScopedValueRollback guard(m_bUpdatingControls, true);
        ui->spin3DDepth->setValue(value);
    }
    onOut3DSettingChanged();
}

void MainWindow::onSpin3DDepthChanged(int value)
{
    if (m_bUpdatingControls)
        return;
    {
        // The mirror of the slider's handler. The depth is read from the spin box, which already
        // holds the new value here.
        const QScopedValueRollback guard(m_bUpdatingControls, true);
        ui->slider3DDepth->setValue(value);
    }
    onOut3DSettingChanged();
}

void MainWindow::showDepthAndSwap(int outputCode, int depth, int swap)
{
    const QScopedValueRollback guard(m_bUpdatingControls, true);
    // Without a 3D output, code 0 or below, the controls show the default depth and no swap,
    // whatever the arguments say. The guard above keeps these shown values out of the record.
    const int shown = outputCode > 0 ? depth : stereo::DefaultDepth;
    ui->slider3DDepth->setValue(shown);
    ui->spin3DDepth->setValue(shown);
    ui->cbSwitchLR->setChecked(outputCode > 0 && swap);
}

void MainWindow::onSrc3DSettingChanged()
{
    if (m_bUpdatingOrgAspect || m_pInput->mediaInfo.videoCount == 0)
        return;
    if (m_pPreview)
        m_pPreview->SetV3D(&m_pInput->video3D);
    // Local copies, because inputLayoutFlags turns the per-eye aspect into that of the whole frame
    // while the record must keep the per-eye one. For full side by side, 16:9 per eye reaches the
    // viewer as 32:9.
    int num = m_pInput->video3D.inputAspectNum, den = m_pInput->video3D.inputAspectDen;
    bool is3D = false, topBottom = false, half = false;
    inputLayoutFlags(m_pInput->video3D.inputType, is3D, topBottom, half, num, den);
    updateSourceViewer(is3D, topBottom, half, num, den);
}

void MainWindow::inputLayoutFlags(int code, bool& is3D, bool& topBottom, bool& half, int& num, int& den)
{
    // For a code that isn't a packed layout, the arguments stay untouched. Callers must therefore
    // set the flags to false and pass the aspect they want to keep.
    if (!stereo::isPacked(code))
        return;
    const stereo::Flags flags = stereo::flagsOf(code);
    is3D = flags.is3D;
    topBottom = flags.topBottom;
    half = flags.half;
    // The whole frame of a full layout is two eyes wide or high.
    const QSize frame = stereo::frameSize({num, den}, code);
    num = frame.width();
    den = frame.height();
}

// Unlike inputLayoutFlags it writes the flags for every code and has no aspect to adjust.
void MainWindow::outputLayoutFlags(int code, bool& is3D, bool& topBottom, bool& half)
{
    const stereo::Flags flags = stereo::flagsOf(code);
    is3D = flags.is3D;
    topBottom = flags.topBottom;
    half = flags.half;
}

void MainWindow::updatefrmOutVV3DInput()
{
    bool is3D = false, topBottom = false, half = false;
    // The layout comes from the input record and not from m_nOutput3DFormat, so a new format has
    // to be stored in the record before this is called.
    outputLayoutFlags(stereo::outputOf(*m_pInput), is3D, topBottom, half);
    ui->frmVideoView_out->update3DInput(is3D, topBottom, half);
    emit editSettingChanged();
}

// Draws the buttons from the input record alone, which is why calling it after a refused click
// restores the old state. setChecked doesn't emit clicked, so a refresh isn't mistaken for a
// choice.
void MainWindow::refresh3DButtons()
{
    const std::pair<QToolButton*, int> sources[] = {{ui->btnOrgSide, stereo::SideBySide},
                                                    {ui->btnOrgSideHalf, stereo::SideBySideHalf},
                                                    {ui->btnOrgTopBottom, stereo::TopBottom},
                                                    {ui->btnOrgTopBottomHalf, stereo::TopBottomHalf}};
    for (const auto& [button, code] : sources)
        button->setChecked(code == m_pInput->video3D.inputType);
    const int output = m_pInput->video3D.outputType;
    // The codes from RedCyanGray up to 29 share the one anaglyph button; each other button stands
    // for a single code.
    const std::pair<QToolButton*, bool> outputs[] = {
        {ui->btnSide, output == stereo::SideBySide},
        {ui->btnSideHalf, output == stereo::SideBySideHalf},
        {ui->btnTopBottom, output == stereo::TopBottom},
        {ui->btnTopBottomHalf, output == stereo::TopBottomHalf},
        {ui->btnAnaglyph, output >= stereo::RedCyanGray && output <= 29},
        {ui->btnLeft, output == stereo::LeftEye},
        {ui->btnRight, output == stereo::RightEye},
    };
    for (const auto& [button, checked] : outputs)
        button->setChecked(checked);
}

void MainWindow::update3DControlsEnabled()
{
    if (!m_pTaskItem)
        return;
    const bool sourcePanel = m_n3DPanel == SourcePanel;
    const VavuriduItem* profile = currentProfile();
    // A task without a profile counts as not audio only, so a missing profile doesn't disable the
    // output controls.
    const bool audioOnly = profile && profile->audioFormat != 0;
    const bool video = m_pInput->mediaInfo.videoCount != 0;
    for (QWidget* widget : {static_cast<QWidget*>(ui->grpOrginfo), static_cast<QWidget*>(ui->label_4),
                            static_cast<QWidget*>(ui->label_5), static_cast<QWidget*>(ui->lblOrgAspectRatio),
                            static_cast<QWidget*>(ui->lblOrgresolution), static_cast<QWidget*>(ui->lbllreyesize)})
        widget->setEnabled(video);
    // The two branches differ only in `frame`. With video, an audio-only profile leaves it enabled
    // while the source panel shows, so the source layout can still be set; without video the
    // source panel disables it under any profile.
    if (video) {
        ui->frmdepthandswitch->setEnabled(!audioOnly);
        ui->grpOutinfo->setEnabled(!audioOnly);
        ui->frame->setEnabled(!audioOnly || sourcePanel);
    } else {
        ui->frmdepthandswitch->setEnabled(!audioOnly);
        ui->grpOutinfo->setEnabled(!audioOnly);
        ui->frame->setEnabled(!audioOnly && !sourcePanel);
    }
}
