// The edit panel's 3D and crop pages; the crop editor itself is FfCropEditor.

#include "ridezuzari/editing/RidezuzariEx.h"

#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "raziredu/ZyVideoOperationViewer.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_RidezuzariEx.h"

#include <QScopedValueRollback>

void RidezuzariEx::set3DOutputSettings(int code, int depth, bool switchLR)
{
    // With the flag set, on3DSettingChanged() returns at once, so control signals raised while the
    // values are loaded aren't recorded as edits. The rollback restores the previous value on
    // leaving, not plain false, so a call made while the flag is already set leaves it set.
    const QScopedValueRollback updating(m_b3DUpdating, true);
    m_3D.setOutputType(code, depth, switchLR);
    update3DUsability();
}

int RidezuzariEx::get3DOutputSettings(int& depth, bool& switchLR) const
{
    return m_3D.outputType(depth, switchLR);
}

void RidezuzariEx::update3DUsability()
{
    m_3D.updateState();
}

void RidezuzariEx::on3DEnableStateChanged(int)
{
    // Runs even while m_b3DUpdating is set; only the recording step below is held back then.
    update3DUsability();
    on3DSettingChanged();
}

void RidezuzariEx::on3DOutputTypeChanged()
{
    update3DUsability();
    on3DSettingChanged();
}

void RidezuzariEx::onSlider3DDepthChanged(int value)
{
    // A slider move to 7 puts 7 in the spin box under the guard, so a signal coming back through
    // onSpin3DDepthChanged() ends there and the setting is recorded once.
    mirror(m_b3DUpdating, ui->spin3DDepth, value, &RidezuzariEx::on3DSettingChanged);
}

void RidezuzariEx::onSpin3DDepthChanged(int value)
{
    mirror(m_b3DUpdating, ui->slider3DDepth, value, &RidezuzariEx::on3DSettingChanged);
}

// Copies the page's state into m_pInput, then brings the preview, the output info and the output
// viewer into line with it. m_pInput must already be loaded.
void RidezuzariEx::on3DSettingChanged()
{
    if (m_b3DUpdating)
        return;
    AVVideo3D& video3D = m_pInput->video3D;
    int depth = 0;
    bool swap = false;
    const int code = get3DOutputSettings(depth, swap);
    if (ui->chk3DEnable->isChecked()) {
        // Only the 3D bit changes; the other parts' bits in the mask stay as they are.
        m_pInput->partMask |= CIInput::Video3DPart;
        video3D.outputType = code;
        video3D.depth = depth;
        video3D.switchLR = swap ? 1 : 0;
    } else {
        m_pInput->partMask &= ~CIInput::Video3DPart;
        // Switching 3D off also zeroes the values, so the record keeps no old type, depth or eye
        // order.
        video3D.outputType = video3D.depth = video3D.switchLR = 0;
    }
    if (m_pPreview)
        m_pPreview->SetV3D(&video3D);
    updateOutputInfo(m_pInput.get(), m_pOutput);
    // Worked out from the record, so this has to come after the writes above.
    const stereo::Flags layout = stereo::flagsOf(stereo::outputOf(*m_pInput));
    ui->frmOutVideoViewer->update3DInput(layout.is3D, layout.topBottom, layout.half);
    emit editSettingChanged();
}

void RidezuzariEx::on3DSettingReset()
{
    if (!m_task.item() || !m_task.model() || !m_task.model()->profileModel())
        return;
    // The values to return to are those of the task's own profile, not fixed defaults.
    const VavuriduItem* profile = m_task.model()->profileModel()->profileByModelIndex(m_task.item()->profileIndex());
    if (!profile)
        return;
    set3DOutputSettings(profile->a3DOutput, profile->a3DDepth, profile->a3DSwitchLR);
    // The call above ran under the guard and recorded nothing, so the restored values reach
    // m_pInput and the preview only through this one.
    on3DSettingChanged();
}

void RidezuzariEx::onSpinCropLeftChanged(int value)
{
    // The spin box passed tells the crop editor which edge the value belongs to.
    m_pCrop->moveEdge(ui->spinCropLeft, value);
}

void RidezuzariEx::onSpinCropTopChanged(int value)
{
    m_pCrop->moveEdge(ui->spinCropTop, value);
}

void RidezuzariEx::onSpinCropWidthChanged(int value)
{
    m_pCrop->moveEdge(ui->spinCropWidth, value);
}

void RidezuzariEx::onSpinCropHeightChanged(int value)
{
    m_pCrop->moveEdge(ui->spinCropHeight, value);
}

void RidezuzariEx::onZoomModeCurrendIndexChanged(int row)
{
    // The preview and the dialog hear of the new mode only if the editor returns true.
    if (m_pCrop->zoomModeChanged(row))
        onCropSettingChanged();
}

void RidezuzariEx::onKeepAspectRatioStateChanged(int state)
{
    m_pCrop->keepAspectRatioChanged(state);
}

void RidezuzariEx::onAspectRatioModeCurrentIndexChanged(int row)
{
    m_pCrop->aspectRatioModeChanged(row);
}

void RidezuzariEx::onProcKeepAspectRatio(bool flag)
{
    m_pCrop->keepAspectRatio(flag);
}

void RidezuzariEx::onOrgVideoFocusRectChanged(const QRect& rect)
{
    m_pCrop->zoneDragged(rect);
}

void RidezuzariEx::onCropSettingChanged()
{
    // Sends what m_pInput holds and reads no controls, so the record must be up to date before
    // this is called.
    if (m_pPreview)
        m_pPreview->SetCropAndZoom(&m_pInput->crop, m_pInput->zoomMode);
    emit editSettingChanged();
}

void RidezuzariEx::onCropSettingReset()
{
    m_pCrop->reset();
}
