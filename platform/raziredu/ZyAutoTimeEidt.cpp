#include "raziredu/ZyAutoTimeEidt.h"

#include <QLineEdit>
#include <QWheelEvent>

ZyAutoTimeEidt::ZyAutoTimeEidt(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat("hh:mm:ss");
    setCurrentSection(SecondSection);
    setCorrectionMode(CorrectToNearestValue);
}

void ZyAutoTimeEidt::wheelEvent(QWheelEvent* event)
{
    // The current section follows the cursor, so putting the cursor under the mouse picks that section.
    const QPoint point = lineEdit()->mapFrom(this, event->position().toPoint());
    if (lineEdit()->rect().contains(point))
        lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(point));
    QTimeEdit::wheelEvent(event);
}
