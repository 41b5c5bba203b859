#pragma once

#include <QProgressBar>

/// A bar that moves by itself while work of unknown length goes on.
class ZyWaitingBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ZyWaitingBar(QWidget* parent = nullptr) : QProgressBar(parent)
    {
        setRange(0, 0);
        setTextVisible(false);
    }
};
