#pragma once

#include <QToolButton>

/// The flat button above or below a list that pages it, and scrolls it while the mouse rests on it. It takes no
/// focus, so that the keyboard stays in the list; the skin gives it its arrow.
class ZyScrollButton : public QToolButton {
    Q_OBJECT

public:
    explicit ZyScrollButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
