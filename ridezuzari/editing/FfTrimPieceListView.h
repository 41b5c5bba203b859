#pragma once

#include <QScrollArea>

class FfTrimPieceWidget;
class FfVideoModelItem;
class QFrame;
class QVBoxLayout;

/// The clip dialog's segments, one row each, in order, numbered from the top. One row is current: it shows its
/// editors, and the skin can mark it by the property "currentSel", which is "1" on the current row only.
class FfTrimPieceListView : public QScrollArea {
    Q_OBJECT

public:
    explicit FfTrimPieceListView(QWidget* parent = nullptr);
    ~FfTrimPieceListView() override;

    int itemCount() const { return int(m_items.size()); }
    FfTrimPieceWidget* item(int index) const { return m_items.value(index); }
    int itemIndex(const FfTrimPieceWidget* row) const;
    /// Whether `pointer` is one of the rows; a seek cookie may name a row that is gone.
    bool isItemValid(const void* pointer) const;
    /// The seconds of all rows together.
    int totalDuration() const;
    FfTrimPieceWidget* currentItem() const { return m_pCurrent; }

    void setCurrentItem(FfTrimPieceWidget* row);
    FfTrimPieceWidget* appendItem(int maxLength, int start, int end, int minLength, FfVideoModelItem* piece);
    FfTrimPieceWidget* insertItemAfter(FfTrimPieceWidget* after, int maxLength, int start, int end, int minLength,
                                       FfVideoModelItem* piece);
    FfTrimPieceWidget* insertItem(int pos, const QString& name, int maxLength, int start, int end, int minLength,
                                  FfVideoModelItem* piece);
    /// With `selectNeighbour` the next row, or the previous one for the last, becomes current.
    bool removeItem(FfTrimPieceWidget* row, bool selectNeighbour);
    bool moveItemUp(FfTrimPieceWidget* row);
    bool moveItemDown(FfTrimPieceWidget* row);
    void removeAll();
    void updateItemNames();
    void retranslateUi() { updateItemNames(); }
    void ensureItemVisible(FfTrimPieceWidget* row);

public slots:
    void procItemClicked(FfTrimPieceWidget* row) { setCurrentItem(row); }
    void procEnsureMoveItemVisible();

signals:
    void currentItemChanged(FfTrimPieceWidget* row);

private:
    bool moveItem(FfTrimPieceWidget* row, int step);
    /// Marks a row for the skin, and makes the style sheet apply again.
    void markCurrent(FfTrimPieceWidget* row, bool current);

    QFrame* m_pContent;
    QVBoxLayout* m_pLayout;
    QList<FfTrimPieceWidget*> m_items;
    FfTrimPieceWidget* m_pCurrent = nullptr;
    FfTrimPieceWidget* m_pMoveVisible = nullptr;
};
