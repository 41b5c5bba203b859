#pragma once

#include "raziredu/ZyVideoViewer.h"

#include <QPointer>
#include <QTimer>

/// A frameless top-level viewer that fills a screen. It carries a control bar at its bottom, which shows while the
/// mouse moves and hides itself, with the cursor, after a few seconds of stillness. Escape leaves.
class ZyVideoFullScreenViewer : public ZyVideoViewer {
    Q_OBJECT

public:
    explicit ZyVideoFullScreenViewer(QWidget* parent = nullptr);
    ~ZyVideoFullScreenViewer() override;

    /// The bar stays its owner's: it is only lent to the viewer, and handed back (unparented and hidden) when another
    /// one, or null, is set, or when the viewer goes.
    void setControlBar(QWidget* bar);
    QWidget* controlBar() const { return m_bar; }

signals:
    /// The user left the full screen with Escape; the viewer has hidden itself.
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBar();
    void hideBarUnlessHovered();
    void placeBar();

    QPointer<QWidget> m_bar;
    QTimer m_hideTimer;
};
