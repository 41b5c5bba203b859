#pragma once

#include <QListView>
#include <QTimer>

/// A list without scroll bars, paged and scrolled by buttons beside it (`ZyScrollButton`). It says whether there is
/// anything to scroll to in either direction, so that the buttons can be enabled accordingly, and it hands the Left
/// and Right keys to its owner, which moves between lists with them.
class ZyAutoScrollListView : public QListView {
    Q_OBJECT

public:
    explicit ZyAutoScrollListView(QWidget* parent = nullptr);

    /// Starts or stops scrolling up continuously, as while the mouse rests on a button.
    void autoScrollUp(bool on);
    void autoScrollDown(bool on);

public slots:
    void on_btnPageUp_clicked();
    void on_btnPageDown_clicked();

signals:
    /// The mouse entered a row.
    void enteredSignal(const QModelIndex& index);
    void cursorMoveLeft();
    void cursorMoveRight();
    void needAutoScrollUp(bool possible);
    void needAutoScrollDown(bool possible);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    void scrollStep();
    void reportScrollRoom();

    QTimer m_autoScroll;
    int m_direction = 0; ///< -1 up, 1 down, 0 still.
};
