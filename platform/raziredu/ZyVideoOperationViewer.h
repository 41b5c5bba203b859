#pragma once

#include "raziredu/ZyVideoViewer.h"

/// A video viewer with a focus zone: a rectangle over the picture that the user drags, and resizes by its handles,
/// such as a crop or the place of a watermark.
///
/// The zone lives in logical pixels (those of the source, or of the area a watermark is placed in), which the viewer
/// maps onto the picture; on a picture of two eyes it lies over the first eye. It never leaves the logical picture
/// nor gets smaller than its smallest size, and it can keep an aspect ratio, counted either in logical pixels or as
/// the zone appears on screen.
class ZyVideoOperationViewer : public ZyVideoViewer {
    Q_OBJECT

public:
    explicit ZyVideoOperationViewer(QWidget* parent = nullptr);

    /// Forgets the logical picture and the zone.
    void reset();
    /// The logical picture of `logicSize`, shown at `aspectNum:aspectDen`, and its zone.
    void setLogicVideo(const QSize& logicSize, int aspectNum, int aspectDen, const QRect& zone, const QSize& minZone);
    void setShowFocusZone(bool show);
    /// Dims the picture outside the zone.
    void setMaskUnfocusZone(bool mask);

    QRect focusRect() const { return m_zone; }

    /// Makes the zone keep `w:h` in logical pixels. With `quiet` the rule only applies to what comes next; otherwise
    /// the zone is made to follow it now, and focusRectChanged() reports that.
    void setFocusZoneKeepAspectRatioByLogic(bool keep, int w, int h, bool quiet);
    /// The same with `w:h` as the zone looks on screen.
    void setFocusZoneKeepAspectRatioByView(bool keep, int w, int h, bool quiet);

public slots:
    /// These place the zone and report nothing; read focusRect() for what the rules made of it.
    void onFocusRectChanged(const QRect& zone);
    void onFocusLeftChanged(int left);
    void onFocusTopChanged(int top);
    void onFocusWidthChanged(int width);
    void onFocusHeightChanged(int height);

signals:
    /// The user moved or resized the zone, or a rule changed it.
    void focusRectChanged(const QRect& zone);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Edge { NoEdge = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Inside = 16 };

    /// How many screen pixels one logical pixel is, across and down.
    QPointF scale() const;
    QRectF toView(const QRectF& zone) const;
    QPointF toLogic(QPointF point) const;
    /// The handle (or inside) under a point of the widget.
    int edgeAt(QPointF point) const;

    /// `zone` at another size, kept within the rules, with the given edges (or the centre, in a direction in which
    /// neither edge is given) where they are. `widthLeads` says which side a kept ratio derives the other from.
    QRect resized(const QRect& zone, QSizeF wanted, int fixedEdges, bool widthLeads) const;
    /// `zone` at another place, kept within the picture.
    QRect moved(const QRect& zone, QPoint topLeft) const;
    void changeZone(const QRect& zone, bool report);

    QSize m_logic;
    double m_pixelAspect = 1; ///< Width of a logical pixel on screen, in units of its height.
    QRect m_zone;
    QSize m_minZone{1, 1};
    bool m_showZone = false;
    bool m_mask = true;
    double m_ratio = 0; ///< Width over height in logical pixels; 0 keeps none.

    int m_dragEdges = NoEdge;
    QPointF m_dragStart;
    QRect m_zoneAtDragStart;
};
