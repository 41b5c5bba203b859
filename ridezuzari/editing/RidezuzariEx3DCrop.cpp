// The edit panel's 3D and crop pages.

#include "ridezuzari/editing/RidezuzariEx.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "raziredu/ZyVideoOperationViewer.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_RidezuzariEx.h"

#include <QScopedValueRollback>

namespace {

/// The smallest crop, in source pixels.
constexpr int SmallestCrop = 16;

} // namespace

void RidezuzariEx::set3DOutputSettings(int code, int depth, bool switchLR)
{
    const QScopedValueRollback updating(m_b3DUpdating, true);
    m_3D.setOutputType(code, depth, switchLR);
    m_3D.updateState();
}

int RidezuzariEx::get3DOutputSettings(int& depth, bool& switchLR) const
{
    return m_3D.outputType(depth, switchLR);
}

void RidezuzariEx::on3DEnableStateChanged(int)
{
    m_3D.updateState();
    on3DSettingChanged();
}

void RidezuzariEx::on3DOutputTypeChanged()
{
    m_3D.updateState();
    on3DSettingChanged();
}

void RidezuzariEx::onSlider3DDepthChanged(int value)
{
    if (!m_b3DUpdating) {
        const QScopedValueRollback updating(m_b3DUpdating, true);
        ui->spin3DDepth->setValue(value);
    }
    on3DSettingChanged();
}

void RidezuzariEx::onSpin3DDepthChanged(int value)
{
    if (!m_b3DUpdating) {
        const QScopedValueRollback updating(m_b3DUpdating, true);
        ui->slider3DDepth->setValue(value);
    }
    on3DSettingChanged();
}

void RidezuzariEx::on3DSettingChanged()
{
    if (m_b3DUpdating)
        return;
    AVVideo3D& video3D = m_pInput->video3D;
    int depth = 0;
    bool swap = false;
    const int code = get3DOutputSettings(depth, swap);
    if (ui->chk3DEnable->isChecked()) {
        m_pInput->partMask |= CIInput::Video3DPart;
        video3D.outputType = code;
        video3D.depth = depth;
        video3D.switchLR = swap ? 1 : 0;
    } else {
        m_pInput->partMask &= ~CIInput::Video3DPart;
        video3D.outputType = video3D.depth = video3D.switchLR = 0;
    }
    if (m_pPreview)
        m_pPreview->SetV3D(&video3D);
    updateOutputInfo(m_pInput.get(), m_pOutput);
    const stereo::Flags layout = stereo::flagsOf(stereo::outputOf(*m_pInput));
    ui->frmOutVideoViewer->update3DInput(layout.is3D, layout.topBottom, layout.half);
    emit editSettingChanged();
}

void RidezuzariEx::on3DSettingReset()
{
    if (!m_pItem || !m_pModel || !m_pModel->profileModel())
        return;
    const VavuriduItem* profile = m_pModel->profileModel()->profileByModelIndex(m_pItem->profileIndex());
    if (!profile)
        return;
    set3DOutputSettings(profile->a3DOutput, profile->a3DDepth, profile->a3DSwitchLR);
    on3DSettingChanged();
}

void RidezuzariEx::loadCropPage()
{
    const QScopedValueRollback updating(m_bCropUpdating, true);
    const int w = m_pInput->mediaInfo.width, h = m_pInput->mediaInfo.height;
    const CICrop& crop = m_pInput->crop;
    ui->chkKeepAspectRatio->setChecked(m_cropHelper.keepAspectRatio);
    ui->cmbAspectRatioMode->setEnabled(m_cropHelper.keepAspectRatio);
    ui->cmbAspectRatioMode->setCurrentIndex(
        std::max(ui->cmbAspectRatioMode->findData(m_cropHelper.aspectRatioMode), 0));
    ui->cmbZoomMode->setCurrentIndex(std::max(ui->cmbZoomMode->findData(m_pInput->zoomMode), 0));
    ui->spinCropLeft->setRange(0, std::max(w - SmallestCrop, 0));
    ui->spinCropWidth->setRange(SmallestCrop, std::max(w, SmallestCrop));
    ui->spinCropTop->setRange(0, std::max(h - SmallestCrop, 0));
    ui->spinCropHeight->setRange(SmallestCrop, std::max(h, SmallestCrop));
    ui->spinCropLeft->setValue(crop.left);
    ui->spinCropWidth->setValue(crop.width);
    ui->spinCropTop->setValue(crop.top);
    ui->spinCropHeight->setValue(crop.height);
    ui->frmOrgVideoViewer->onFocusRectChanged(QRect(crop.left, crop.top, crop.width, crop.height));
}

void RidezuzariEx::onProcKeepAspectRatio(bool quiet)
{
    const bool keep = m_cropHelper.keepAspectRatio;
    ZyVideoOperationViewer& viewer = *ui->frmOrgVideoViewer;
    switch (m_cropHelper.aspectRatioMode) {
    case 0:
        viewer.setFocusZoneKeepAspectRatioByLogic(keep, m_pInput->mediaInfo.width, m_pInput->mediaInfo.height, quiet);
        break;
    case 1:
        viewer.setFocusZoneKeepAspectRatioByLogic(keep, m_pInput->crop.width, m_pInput->crop.height, quiet);
        break;
    case 2:
        viewer.setFocusZoneKeepAspectRatioByView(keep, 16, 9, quiet);
        break;
    case 3:
        viewer.setFocusZoneKeepAspectRatioByView(keep, 4, 3, quiet);
        break;
    default:
        break;
    }
}

void RidezuzariEx::onKeepAspectRatioStateChanged(int state)
{
    const bool keep = state == Qt::Checked;
    if (m_bCropUpdating || keep == m_cropHelper.keepAspectRatio)
        return;
    ui->cmbAspectRatioMode->setEnabled(keep);
    m_cropHelper.keepAspectRatio = keep;
    onProcKeepAspectRatio(false);
    emit editSettingChanged();
}

void RidezuzariEx::onAspectRatioModeCurrentIndexChanged(int row)
{
    if (m_bCropUpdating)
        return;
    const int mode = ui->cmbAspectRatioMode->itemData(row).toInt();
    if (mode == m_cropHelper.aspectRatioMode)
        return;
    m_cropHelper.aspectRatioMode = mode;
    onProcKeepAspectRatio(false);
    emit editSettingChanged();
}

void RidezuzariEx::moveCropEdge(QSpinBox* spin, int value)
{
    if (m_bCropUpdating)
        return;
    CICrop& crop = m_pInput->crop;
    const int w = m_pInput->mediaInfo.width, h = m_pInput->mediaInfo.height;
    ZyVideoOperationViewer& viewer = *ui->frmOrgVideoViewer;
    const bool isLeft = spin == ui->spinCropLeft, isTop = spin == ui->spinCropTop;
    const bool isWidth = spin == ui->spinCropWidth;
    int& stored = isLeft ? crop.left : isTop ? crop.top : isWidth ? crop.width : crop.height;
    if (value == stored)
        return;
    // The rectangle stays inside the source and no smaller than the smallest crop.
    if (isLeft && value + crop.width > w) {
        spin->setValue(w - crop.width);
        return;
    }
    if (isTop && value + crop.height > h) {
        spin->setValue(h - crop.height);
        return;
    }
    if (!isLeft && !isTop) {
        const int limit = isWidth ? w - crop.left : h - crop.top;
        if (value < SmallestCrop || value > limit) {
            spin->setValue(std::clamp(value, SmallestCrop, limit));
            return;
        }
    }
    if (isLeft)
        viewer.onFocusLeftChanged(value);
    else if (isTop)
        viewer.onFocusTopChanged(value);
    else if (isWidth)
        viewer.onFocusWidthChanged(value);
    else
        viewer.onFocusHeightChanged(value);
    const QRect zone = viewer.focusRect();
    const int taken = isLeft ? zone.left() : isTop ? zone.top() : isWidth ? zone.width() : zone.height();
    if (taken == stored) {
        // The viewer refused it: the box shows what holds.
        const QScopedValueRollback updating(m_bCropUpdating, true);
        spin->setValue(stored);
        return;
    }
    crop = {zone.left(), zone.top(), zone.width(), zone.height()};
    {
        const QScopedValueRollback updating(m_bCropUpdating, true);
        ui->spinCropLeft->setValue(crop.left);
        ui->spinCropTop->setValue(crop.top);
        ui->spinCropWidth->setValue(crop.width);
        ui->spinCropHeight->setValue(crop.height);
    }
    onCropSettingChanged();
}

void RidezuzariEx::onSpinCropLeftChanged(int value)
{
    moveCropEdge(ui->spinCropLeft, value);
}

void RidezuzariEx::onSpinCropTopChanged(int value)
{
    moveCropEdge(ui->spinCropTop, value);
}

void RidezuzariEx::onSpinCropWidthChanged(int value)
{
    moveCropEdge(ui->spinCropWidth, value);
}

void RidezuzariEx::onSpinCropHeightChanged(int value)
{
    moveCropEdge(ui->spinCropHeight, value);
}

void RidezuzariEx::onOrgVideoFocusRectChanged(const QRect& zone)
{
    if (m_bCropUpdating)
        return;
    {
        const QScopedValueRollback updating(m_bCropUpdating, true);
        m_pInput->crop = {zone.left(), zone.top(), zone.width(), zone.height()};
        ui->spinCropLeft->setValue(zone.left());
        ui->spinCropTop->setValue(zone.top());
        ui->spinCropWidth->setValue(zone.width());
        ui->spinCropHeight->setValue(zone.height());
    }
    onCropSettingChanged();
}

void RidezuzariEx::onZoomModeCurrendIndexChanged(int row)
{
    if (m_bCropUpdating)
        return;
    m_pInput->zoomMode = ui->cmbZoomMode->itemData(row).toInt();
    onCropSettingChanged();
}

void RidezuzariEx::onCropSettingChanged()
{
    if (m_bCropUpdating)
        return;
    if (m_pPreview)
        m_pPreview->SetCropAndZoom(&m_pInput->crop, m_pInput->zoomMode);
    emit editSettingChanged();
}

void RidezuzariEx::onCropSettingReset()
{
    {
        const QScopedValueRollback updating(m_bCropUpdating, true);
        const int w = m_pInput->mediaInfo.width, h = m_pInput->mediaInfo.height;
        m_pInput->crop = {0, 0, w, h};
        m_pInput->zoomMode = zoom::Letterbox;
        m_cropHelper.keepAspectRatio = true;
        m_cropHelper.aspectRatioMode = 0;
        ui->chkKeepAspectRatio->setChecked(true);
        ui->cmbAspectRatioMode->setEnabled(true);
        ui->cmbAspectRatioMode->setCurrentIndex(0);
        onProcKeepAspectRatio(true);
        ui->spinCropLeft->setValue(0);
        ui->spinCropTop->setValue(0);
        ui->spinCropWidth->setValue(w);
        ui->spinCropHeight->setValue(h);
        ui->frmOrgVideoViewer->onFocusRectChanged(QRect(0, 0, w, h));
        ui->cmbZoomMode->setCurrentIndex(0);
    }
    onCropSettingChanged();
}
