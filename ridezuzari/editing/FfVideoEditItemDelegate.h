#pragma once

#include <QStyledItemDelegate>

/// A row of the edit dialog's task list: paints a task's name with a small thumbnail, and lets no click check or edit
/// anything.
class FfVideoEditItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FfVideoEditItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false;
    }

    QWidget* m_pView = nullptr;
};
