#pragma once

#include <QSlider>

/// A slider on which a click goes straight to the place clicked, instead of stepping a page towards it.
///
/// Every move that the user makes, by click, drag, wheel or key, emits actionTriggered() before valueChanged(), so
/// that a caller can tell the user's changes from its own setValue() calls.
class ZySlider : public QSlider {
    Q_OBJECT

public:
    explicit ZySlider(QWidget* parent = nullptr);
    explicit ZySlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    /// Inside a slot of actionTriggered(): whether the action moves the value, so that valueChanged() follows. Home
    /// at the start, End at the end or a press past the usable range don't.
    bool isMovePending() const { return sliderPosition() != value(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

    /// The value under a point of the widget.
    virtual int valueAt(QPoint point) const;
};
