/*
 * Scrolls a list by timer or by page, and reports after every change of the scroll bar whether
 * there is more above or below. The scroll bar is hidden but still holds the position and range,
 * so paging, continuous scrolling and the reports all work through it. One timer serves both
 * directions, with m_direction as the sign of each step.
 */
#include "raziredu/ZyAutoScrollListView.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int AutoScrollIntervalMs = 40;

} // namespace

ZyAutoScrollListView::ZyAutoScrollListView(QWidget* parent) : QListView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setEditTriggers(NoEditTriggers);
    setUniformItemSizes(false);
    m_autoScroll.setInterval(AutoScrollIntervalMs);

    connect(this, &QAbstractItemView::entered, this, &ZyAutoScrollListView::enteredSignal);
    connect(&m_autoScroll, &QTimer::timeout, this, &ZyAutoScrollListView::scrollStep);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ZyAutoScrollListView::reportScrollRoom);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ZyAutoScrollListView::reportScrollRoom);
}

void ZyAutoScrollListView::autoScrollUp(bool on)
{
    // Both directions share the timer and m_direction, so switching either one off also stops
    // scrolling in the other.
    m_direction = on ? -1 : 0;
    on ? m_autoScroll.start() : m_autoScroll.stop();
}

void ZyAutoScrollListView::autoScrollDown(bool on)
{
    m_direction = on ? 1 : 0;
    on ? m_autoScroll.start() : m_autoScroll.stop();
}

void ZyAutoScrollListView::on_btnPageUp_clicked()
{
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void ZyAutoScrollListView::on_btnPageDown_clicked()
{
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void ZyAutoScrollListView::keyPressEvent(QKeyEvent* event)
{
    // Returning here keeps the key from the list view, which would otherwise handle it itself.
    // With a modifier held, the key goes to the list view as usual.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Left)
        return emit cursorMoveLeft();
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Right)
        return emit cursorMoveRight();
    QListView::keyPressEvent(event);
}

void ZyAutoScrollListView::updateGeometries()
{
    QListView::updateGeometries();
    reportScrollRoom(); // The range may stay the same over a new model, and then says nothing.
}

void ZyAutoScrollListView::scrollStep()
{
    QScrollBar* bar = verticalScrollBar();
    // setValue() keeps the result within the bar's range: from 5 with a step of 20, scrolling up
    // gives -15, which becomes the minimum 0, and the timer stops.
    bar->setValue(bar->value() + m_direction * bar->singleStep());
    if (bar->value() == (m_direction < 0 ? bar->minimum() : bar->maximum()))
        m_autoScroll.stop();
}

void ZyAutoScrollListView::reportScrollRoom()
{
    const QScrollBar* bar = verticalScrollBar();
    // In a list that fits its view, minimum and maximum are equal, so both signals say false.
    emit needAutoScrollUp(bar->value() > bar->minimum());
    emit needAutoScrollDown(bar->value() < bar->maximum());
}
