/*
 * Keeps one crop in step in three places: the input record, four spin boxes and the viewer's zone.
 * A typed value goes to the viewer first, and the zone that comes out is written to the record and
 * back into the boxes; a dragged zone enters at that second step. The panel then hears of it by
 * signal. load() has to come before any edit, since the change handlers do nothing without both
 * records, nor do they while the guard says that code is writing the controls.
 */
#include "ridezuzari/editing/FfCropEditor.h"

#include "ridezuzari/model/items/FfCropHelper.h"

#include "raziredu/ZyVideoOperationViewer.h"

#include "zaruvi/Records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSpinBox>

FfCropEditor::FfCropEditor(const Controls& controls, QSize smallest, FfPageGuard guard, QObject* parent)
    : QObject(parent), m_ui(controls), m_smallest(smallest), m_guard(guard)
{
}

void FfCropEditor::keepAspectRatioChanged(int state)
{
    const bool keep = state == Qt::Checked;
    if (!listening() || keep == m_crop->keepAspectRatio)
        return;
    m_ui.aspectRatioMode->setEnabled(keep);
    m_crop->keepAspectRatio = keep;
    keepAspectRatio(false);
    emit optionChanged();
}

void FfCropEditor::aspectRatioModeChanged(int row)
{
    const int mode = m_ui.aspectRatioMode->itemData(row).toInt();
    if (!listening() || mode == m_crop->aspectRatioMode)
        return;
    m_crop->aspectRatioMode = mode;
    keepAspectRatio(false);
    emit optionChanged();
}

// Emits nothing: true tells the caller that the record took a mode, even the same one again. Row
// -1, which an emptied list reports, is turned away.
bool FfCropEditor::zoomModeChanged(int row)
{
    if (!listening() || row < 0)
        return false;
    m_input->zoomMode = m_ui.zoomMode->itemData(row).toInt();
    return true;
}

void FfCropEditor::fillLists(const ListTexts& texts)
{
    // A new language must not change what the lists show, nor through them the task's values.
    const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
    // Saved before clear() drops the rows. On the first fill there is no current row, so the data
    // is invalid and row 0 is chosen below.
    const QVariant zoomMode = m_ui.zoomMode->currentData(), aspect = m_ui.aspectRatioMode->currentData();
    m_ui.zoomMode->clear();
    // reset() picks its defaults by row, so Letterbox here and mode 0 below must stay first.
    m_ui.zoomMode->addItem(texts.letterbox, int(zoom::Letterbox));
    m_ui.zoomMode->addItem(texts.medium, int(zoom::Medium));
    m_ui.zoomMode->addItem(texts.panAndScan, int(zoom::PanAndScan));
    m_ui.zoomMode->addItem(texts.full, int(zoom::Full));
    m_ui.aspectRatioMode->clear();
    m_ui.aspectRatioMode->addItem(texts.original, 0);
    m_ui.aspectRatioMode->addItem(texts.cropArea, 1);
    m_ui.aspectRatioMode->addItem("16:9", 2);
    m_ui.aspectRatioMode->addItem("4:3", 3);
    for (const auto& [box, data] : {std::pair{m_ui.zoomMode, zoomMode}, std::pair{m_ui.aspectRatioMode, aspect}})
        box->setCurrentIndex(data.isValid() ? std::max(box->findData(data), 0) : 0);
}

void FfCropEditor::showRect()
{
    // load() comes here with the guard already set; the rollback restores the value it found, so
    // the page stays quiet until load() ends.
    const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
    const CICrop& crop = m_input->crop;
    m_ui.left->setValue(crop.left);
    m_ui.top->setValue(crop.top);
    m_ui.width->setValue(crop.width);
    m_ui.height->setValue(crop.height);
}

void FfCropEditor::load(CIInput* input, FfCropHelper* crop)
{
    m_input = input;
    m_crop = crop;
    // Setting a range can push an old value to a new limit and fire its change slot; the guard
    // keeps that out of the record just loaded.
    const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
    const int w = input->mediaInfo.width, h = input->mediaInfo.height;
    m_ui.keepAspectRatio->setChecked(crop->keepAspectRatio);
    m_ui.aspectRatioMode->setEnabled(crop->keepAspectRatio);
    m_ui.aspectRatioMode->setCurrentIndex(std::max(m_ui.aspectRatioMode->findData(crop->aspectRatioMode), 0));
    m_ui.zoomMode->setCurrentIndex(std::max(m_ui.zoomMode->findData(input->zoomMode), 0));
    // The ranges don't depend on the crop; moveEdge() checks that position and size fit together.
    // With a source 1920 wide and a smallest width of 32, left takes 0 to 1888 and width 32 to
    // 1920. A source narrower than 32 pins left at 0 and width at 32.
    m_ui.left->setRange(0, std::max(w - m_smallest.width(), 0));
    m_ui.width->setRange(m_smallest.width(), std::max(w, m_smallest.width()));
    m_ui.top->setRange(0, std::max(h - m_smallest.height(), 0));
    m_ui.height->setRange(m_smallest.height(), std::max(h, m_smallest.height()));
    showRect();
    const CICrop& rect = input->crop;
    m_ui.viewer->onFocusRectChanged(QRect(rect.left, rect.top, rect.width, rect.height));
}

// Asks ready() rather than listening(), because reset() calls it under the guard. Mode 1 takes the
// shape of the crop at the time of the call.
void FfCropEditor::keepAspectRatio(bool quiet)
{
    if (!ready())
        return;
    const bool keep = m_crop->keepAspectRatio;
    ZyVideoOperationViewer& viewer = *m_ui.viewer;
    switch (m_crop->aspectRatioMode) {
    case 0:
        viewer.setFocusZoneKeepAspectRatioByLogic(keep, m_input->mediaInfo.width, m_input->mediaInfo.height, quiet);
        break;
    case 1:
        viewer.setFocusZoneKeepAspectRatioByLogic(keep, m_input->crop.width, m_input->crop.height, quiet);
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

void FfCropEditor::moveEdge(QSpinBox* spin, int value)
{
    if (!listening())
        return;
    CICrop& crop = m_input->crop;
    const int w = m_input->mediaInfo.width, h = m_input->mediaInfo.height;
    const bool isLeft = spin == m_ui.left, isTop = spin == m_ui.top, isWidth = spin == m_ui.width;
    int& stored = isLeft ? crop.left : isTop ? crop.top : isWidth ? crop.width : crop.height;
    if (value == stored)
        return;
    // The rectangle stays inside the source and no smaller than the smallest crop.
    if (isLeft && value + crop.width > w) {
        // Set without the guard, so the change comes back here through the panel with a value that
        // fits: with 1920 across and a crop 800 wide, 1200 becomes 1120.
        spin->setValue(w - crop.width);
        return;
    }
    if (isTop && value + crop.height > h) {
        spin->setValue(h - crop.height);
        return;
    }
    if (!isLeft && !isTop) {
        const int smallest = isWidth ? m_smallest.width() : m_smallest.height();
        const int limit = isWidth ? w - crop.left : h - crop.top;
        if (value < smallest || value > limit) {
            // std::clamp needs an upper bound no less than the lower, which the inner max ensures
            // when the room left is below the smallest size.
            spin->setValue(std::clamp(value, smallest, std::max(limit, smallest)));
            return;
        }
    }
    ZyVideoOperationViewer& viewer = *m_ui.viewer;
    if (isLeft)
        viewer.onFocusLeftChanged(value);
    else if (isTop)
        viewer.onFocusTopChanged(value);
    else if (isWidth)
        viewer.onFocusWidthChanged(value);
    else
        viewer.onFocusHeightChanged(value);
    const QRect zone = viewer.focusRect();
    // `stored` refers into the crop, so this comparison must come before the crop is overwritten.
    if ((isLeft ? zone.left() : isTop ? zone.top() : isWidth ? zone.width() : zone.height()) == stored) {
        // The viewer refused it: the box shows what holds.
        showRect();
        return;
    }
    // The viewer may keep the shape, and so change the other side too.
    crop = {zone.left(), zone.top(), zone.width(), zone.height()};
    showRect();
    emit cropChanged();
}

void FfCropEditor::zoneDragged(const QRect& zone)
{
    if (!listening())
        return;
    m_input->crop = {zone.left(), zone.top(), zone.width(), zone.height()};
    showRect();
    emit cropChanged();
}

void FfCropEditor::reset()
{
    if (!ready())
        return;
    {
        const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
        const int w = m_input->mediaInfo.width, h = m_input->mediaInfo.height;
        m_input->crop = {0, 0, w, h};
        m_input->zoomMode = zoom::Letterbox;
        m_crop->keepAspectRatio = true;
        m_crop->aspectRatioMode = 0;
        m_ui.keepAspectRatio->setChecked(true);
        m_ui.aspectRatioMode->setEnabled(true);
        m_ui.aspectRatioMode->setCurrentIndex(0);
        keepAspectRatio(true);
        m_ui.viewer->onFocusRectChanged(QRect(0, 0, w, h));
        m_ui.zoomMode->setCurrentIndex(0);
    }
    // The block above has put the guard back, so a slot of the signal that checks it can do its
    // work.
    showRect();
    emit cropChanged();
}

// The boxes are set unguarded, so a step goes the same way as a typed value and stops at the box's
// range. Up lowers the vertical value, since y grows downwards.
bool FfCropEditor::stepByArrows(QEvent* event, QSpinBox* horizontal, QSpinBox* vertical)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - 1);
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + 1);
        break;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - 1);
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + 1);
        break;
    default:
        break;
    }
    return true;
}

bool FfCropEditor::takesKey(QObject* watched, QEvent* event) const
{
    return watched == m_ui.viewer && stepByArrows(event, m_ui.left, m_ui.top);
}
