#pragma once

#include <QTimeEdit>

/// A time editor in hours, minutes and seconds that starts on the seconds and whose wheel steps the section under
/// the mouse, not the one that last had the cursor.
class ZyAutoTimeEidt : public QTimeEdit {
    Q_OBJECT

public:
    explicit ZyAutoTimeEidt(QWidget* parent = nullptr);

    /// Seconds since midnight of the time shown.
    int seconds() const { return QTime(0, 0).secsTo(time()); }
    void setSeconds(int seconds) { setTime(QTime(0, 0).addSecs(seconds)); }

protected:
    void wheelEvent(QWheelEvent* event) override;
};
