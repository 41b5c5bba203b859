#pragma once

#include "raziredu/ZySlider.h"

#include <QColor>

#include <algorithm>
#include <limits>

/// The position bar of a player. Part of its range can be made the usable range: the user can't move the handle out
/// of it, and it is drawn lighter than the rest. Shown as a range only, the bar has no handle and takes no input.
///
/// Its colours are properties, so that the skin sets them with `qproperty-`.
class ZyPlaySeekingBar : public ZySlider {
    Q_OBJECT
    Q_PROPERTY(QColor grooveColor MEMBER m_grooveColor)
    Q_PROPERTY(QColor usableColor MEMBER m_usableColor)
    Q_PROPERTY(QColor playedColor MEMBER m_playedColor)
    Q_PROPERTY(QColor handleColor MEMBER m_handleColor)

public:
    explicit ZyPlaySeekingBar(QWidget* parent = nullptr);
    explicit ZyPlaySeekingBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    /// A range of from > to makes nothing usable but `from`.
    void setUsableRange(int from, int to);
    void setMinUsablePos(int from) { setUsableRange(from, m_usableTo); }
    void setMaxUsablePos(int to) { setUsableRange(m_usableFrom, to); }
    int minUsablePos() const { return std::max(m_usableFrom, minimum()); }
    int maxUsablePos() const { return std::min(m_usableTo, maximum()); }

    void setTrimRangeShowOnly(bool showOnly);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    int valueAt(QPoint point) const override;
    /// The x (or y) at which a value is drawn.
    int positionOf(int value) const;
    /// Where the groove lies; subclasses draw their marks in relation to it.
    QRect grooveRect() const;
    /// The highlighted stretch of the groove; the usable range unless a subclass says otherwise.
    virtual std::pair<int, int> highlightedRange() const { return {minUsablePos(), maxUsablePos()}; }

private:
    void keepInUsableRange();

    int m_usableFrom = std::numeric_limits<int>::min();
    int m_usableTo = std::numeric_limits<int>::max();
    bool m_showOnly = false;

    QColor m_grooveColor{0x1c, 0x20, 0x27};
    QColor m_usableColor{0x4a, 0x52, 0x60};
    QColor m_playedColor{0x3d, 0x8f, 0xd6};
    QColor m_handleColor{0xe3, 0xe7, 0xed};
};
