#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class FfVideoModelItem;
class FfVideoView;

/// The base of the task list's column delegates. A delegate keeps nothing but its view: every paint and every event
/// asks the view for the skin and the model for the task again.
class FfVideoItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FfVideoItemDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    ~FfVideoItemDelegate() override;

    FfVideoView* view() const { return m_pView; }
    void setView(FfVideoView* view) { m_pView = view; }

    /// The task behind a cell; null for an index without row, column or model.
    FfVideoModelItem* itemFromIndex(const QModelIndex& index) const;
    /// Announces a new size for every row below `root`, depth first.
    void updateSizeHints(const QModelIndex& root);

protected:
    /// A pixel size scaled by the zoom factor, truncated.
    static int z(double pixels);
    bool isListMode() const;
    /// The skin's downward shift of a row's content: list mode only.
    int itemOffset(const QModelIndex& index) const;
    /// The mouse cursor in the view's viewport.
    QPoint cursorPos() const;
    /// The text colour of a cell's state in the current mode.
    QColor textColor(const QStyleOptionViewItem& option) const;
    /// Whether the cell is painted highlighted: under the mouse or selected.
    static bool isHighlighted(const QStyleOptionViewItem& option);

private:
    FfVideoView* m_pView = nullptr;
};
