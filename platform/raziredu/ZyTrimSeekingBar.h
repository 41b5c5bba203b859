#pragma once

#include "raziredu/ZyPlaySeekingBar.h"

/// A position bar with two more handles below the groove that mark where a trim starts and ends. The play handle
/// moves over the whole range; the trimmed stretch is drawn lighter.
class ZyTrimSeekingBar : public ZyPlaySeekingBar {
    Q_OBJECT
    Q_PROPERTY(QColor trimHandleColor MEMBER m_trimHandleColor)

public:
    explicit ZyTrimSeekingBar(QWidget* parent = nullptr);

    /// `handles` 0 hides the two trim handles, so that the range can't be changed here.
    void setTrimStartEnd(int start, int end, int handles);
    int trimStart() const { return m_start; }
    int trimEnd() const { return m_end; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    /// Move a trim handle. Only the user's drags are reported.
    void onTrimStartChanged(int start);
    void onTrimEndChanged(int end);

signals:
    void trimStartChanged(int start);
    void trimEndChanged(int end);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    std::pair<int, int> highlightedRange() const override { return {m_start, m_end}; }

private:
    enum class Dragging { None, Start, End };

    /// The triangle of a trim handle.
    QPolygonF handleShape(int value, bool start) const;
    Dragging handleAt(QPointF point) const;

    int m_start = 0;
    int m_end = 0;
    bool m_handlesShown = true;
    Dragging m_dragging = Dragging::None;
    QColor m_trimHandleColor{0xf0, 0xb4, 0x3c};
};
