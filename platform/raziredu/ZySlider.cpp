#include "raziredu/ZySlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

ZySlider::ZySlider(QWidget* parent) : ZySlider(Qt::Horizontal, parent) {}

ZySlider::ZySlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

int ZySlider::valueAt(QPoint point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre can only travel the groove less the handle's own length.
    if (orientation() == Qt::Horizontal) {
        const int span = groove.width() - handle.width();
        return QStyle::sliderValueFromPosition(minimum(), maximum(), point.x() - groove.x() - handle.width() / 2, span,
                                               option.upsideDown);
    }
    const int span = groove.height() - handle.height();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), point.y() - groove.y() - handle.height() / 2, span,
                                           option.upsideDown);
}

void ZySlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || maximum() == minimum()) {
        QSlider::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle::SubControl pressed =
        style()->hitTestComplexControl(QStyle::CC_Slider, &option, event->position().toPoint(), this);
    if (pressed != QStyle::SC_SliderHandle) {
        // Going there first turns the press into the start of a drag of the handle. With tracking on, moving the
        // handle already triggers the action.
        if (const int target = valueAt(event->position().toPoint()); target != sliderPosition()) {
            setSliderPosition(target);
            if (!hasTracking())
                triggerAction(SliderMove);
        }
    }
    QSlider::mousePressEvent(event);
}
