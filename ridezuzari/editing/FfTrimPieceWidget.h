#pragma once

#include <QFrame>
#include <QImage>
#include <QPointer>

#include <memory>

class FfVideoModelItem;
class QTime;

namespace Ui {
class FfTrimPieceWidget;
}

/// One row of the clip dialog's segment list: a segment's thumbnail, name and range in whole seconds, with a bar that
/// shows where the segment lies in the source. Only the current row shows editors for the range.
class FfTrimPieceWidget : public QFrame {
    Q_OBJECT

public:
    explicit FfTrimPieceWidget(QWidget* parent = nullptr);
    ~FfTrimPieceWidget() override;

    /// `piece` is the trim segment the row stands for, or null for a row made in the dialog.
    bool setPiece(const QString& name, int maxLength, int start, int end, int minLength, FfVideoModelItem* piece);
    void setName(const QString& name);
    bool setThumbnail(const QImage& image, bool valid);
    void setEditable(bool editing);

    int trimStart() const { return m_nStart; }
    int trimEnd() const { return m_nEnd; }
    bool isThumbnailValid() const { return m_bThumbnailValid; }
    FfVideoModelItem* pieceItem() const;
    QImage thumbnail() const { return m_thumbnail; }

public slots:
    /// Set the range from outside, without a signal.
    void onTrimStartChanged(int start);
    void onTrimEndChanged(int end);

signals:
    /// Only the row's own editors report.
    void trimStartChanged(int start);
    void trimEndChanged(int end);
    void itemClicked(FfTrimPieceWidget* row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void onTimeTrimStartChanged(const QTime& time);
    void onTimeTrimEndChanged(const QTime& time);
    void onTimeTrimDurationChanged(const QTime& time);

private:
    void updateStartDisplay();
    void updateEndDisplay();
    void updateDuration();

    std::unique_ptr<Ui::FfTrimPieceWidget> m_pUi;
    int m_nMaxLength = 0;
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nMinLength = 1;
    bool m_bThumbnailValid = false;
    QImage m_thumbnail;
    QPointer<FfVideoModelItem> m_pPiece; ///< The segment's own task may go while the row is shown.
};
