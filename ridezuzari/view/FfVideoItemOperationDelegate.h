#pragma once

#include "ridezuzari/view/FfVideoItemDelegate.h"

#include <QList>
#include <QPixmap>

/// The "Operation" column of list mode: a strip of row buttons (profile setting, delete, move up, move down) whose
/// clicks become the view's row commands.
class FfVideoItemOperationDelegate : public FfVideoItemDelegate {
    Q_OBJECT

public:
    using FfVideoItemDelegate::FfVideoItemDelegate;
    ~FfVideoItemOperationDelegate() override;

    enum Button { ProfileSetting, Delete, MoveUp, MoveDown };
    struct ButtonRect {
        Button button;
        QRect rect;
    };
    /// The buttons that the row offers, stacked and centred in the cell.
    QList<ButtonRect> buttons(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
