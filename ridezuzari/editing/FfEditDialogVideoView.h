#pragma once

#include <QStyledItemDelegate>
#include <QTreeView>

class FfVideoModel;

/// The edit dialog's list of task names: a tree of one column, without check boxes. It takes only a task model.
class FfEditDialogVideoView : public QTreeView {
    Q_OBJECT

public:
    explicit FfEditDialogVideoView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

private:
    FfVideoModel* m_pVideoModel = nullptr;
};

/// Paints a task's name with a small thumbnail, and lets no click check or edit anything.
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
