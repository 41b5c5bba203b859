/*
 * Sets up a flat tool button that stretches across its list and has a fixed, scaled height of 14.
 */
#include "raziredu/ZyScrollButton.h"

#include "framework/ZyResourceMgr.h"

ZyScrollButton::ZyScrollButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ZyScrollButton::sizeHint() const
{
    return {QToolButton::sizeHint().width(), ZyResourceMgr::scaled(14)};
}
