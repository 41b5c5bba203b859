/*
 * Adds one check box to a horizontal or vertical header and leaves the rest to QHeaderView.
 * checkBoxRect() is the shared geometry: painting, hit testing and the size hint go through it, so
 * the box is clicked where it is drawn. A click takes a press and a release inside the box, linked
 * by m_bPressedOnBox, and ends in setCheckState(), which repaints and emits the signal.
 */
#include "ridezuzari/view/FfCheckBoxHeaderView.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

FfCheckBoxHeaderView::FfCheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    // Move events then arrive with no button held as well.
    setMouseTracking(true);
}

void FfCheckBoxHeaderView::setCheckState(int state)
{
    if (state == m_nCheckState)
        return;
    // The state is stored before the signal goes out, so a slot that sets the same state again
    // returns at the test above and cannot loop.
    m_nCheckState = state;
    viewport()->update();
    emit checkStateChanged(state);
}

void FfCheckBoxHeaderView::setCheckableSection(int section)
{
    if (section == m_nCheckableSection)
        return;
    m_nCheckableSection = section;
    viewport()->update();
}

QRect FfCheckBoxHeaderView::checkBoxRect(const QRect& section, int* extraWidth) const
{
    QStyle* style = this->style() ? this->style() : QApplication::style();
    QStyleOptionButton option;
    option.rect = section;
    QRect box = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    // A style that puts the box flush with the section's left edge gets it moved inwards. With a
    // focus margin of 2, margin is 3: a box 13 wide starts 3 pixels in and adds 13 + 2 * 3 = 19 to
    // the section.
    if (box.left() == section.left())
        box.moveLeft(section.left() + margin);
    if (extraWidth)
        *extraWidth = box.width() + 2 * margin;
    return box;
}

QRect FfCheckBoxHeaderView::checkableSectionRect() const
{
    // sectionPosition() is -1 for a hidden section, which then yields an invalid rectangle and
    // takes no clicks.
    if (m_nCheckableSection < 0 || sectionPosition(m_nCheckableSection) == -1)
        return {};
    QRect rect = viewport()->rect();
    rect.setLeft(sectionViewportPosition(m_nCheckableSection));
    rect.setWidth(sectionSize(m_nCheckableSection));
    return rect;
}

void FfCheckBoxHeaderView::mousePressEvent(QMouseEvent* event)
{
    const QRect section = checkableSectionRect();
    // The press only arms the box. The base class still gets the event, so its own handling of
    // sections goes on.
    if (section.isValid() && checkBoxRect(section).contains(event->position().toPoint()))
        m_bPressedOnBox = true;
    QHeaderView::mousePressEvent(event);
}

void FfCheckBoxHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_nCheckableSection >= 0 && m_bPressedOnBox) {
        const QRect section = checkableSectionRect();
        // Releasing outside the box cancels the click, yet the flag is cleared either way. A
        // partly checked box becomes checked, and only a checked one becomes unchecked.
        if (section.isValid() && checkBoxRect(section).contains(event->position().toPoint()))
            setCheckState(m_nCheckState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        m_bPressedOnBox = false;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void FfCheckBoxHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
}

void FfCheckBoxHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    // The base class may change the painter, so its work is bracketed and the box starts from the
    // caller's state.
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != m_nCheckableSection)
        return;

    painter->save();
    painter->setClipRect(rect);
    int extraWidth = 0;
    QStyleOptionButton option;
    option.rect = checkBoxRect(rect, &extraWidth);
    option.state = QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    // A paint call carries no mouse position, so the hover and pressed looks come from the
    // cursor's place at this moment.
    if (option.rect.contains(viewport()->mapFromGlobal(QCursor::pos()))) {
        option.state |= QStyle::State_MouseOver;
        if (m_bPressedOnBox)
            option.state |= QStyle::State_Sunken;
    }
    option.state |= m_nCheckState == Qt::Checked            ? QStyle::State_On
                    : m_nCheckState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                            : QStyle::State_Off;
    QStyle* style = this->style() ? this->style() : QApplication::style();
    if (option.rect.isValid())
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);

    if (m_pView && m_pView->ffVideoModel()) {
        FfVideoModel* model = m_pView->ffVideoModel();
        // The name starts after the width reserved for the box, the same width that
        // sectionSizeFromContents() adds.
        const QRect textRect = rect.adjusted(extraWidth, 0, 0, 0);
        const int alignment = model->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        QPen pen = painter->pen();
        pen.setColor(m_sectionFontColor);
        painter->setPen(pen);
        painter->drawText(textRect, alignment, model->headerName(logicalIndex));
    }
    painter->restore();
}

QSize FfCheckBoxHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (logicalIndex == m_nCheckableSection) {
        int extraWidth = 0;
        checkBoxRect(QRect(QPoint(0, 0), size), &extraWidth);
        size.rwidth() += extraWidth;
    }
    return size;
}
