#pragma once

#include "ridezuzari/view/FfVideoItemDelegate.h"

/// The "File Name" column: check box, thumbnail with its play or pause button, the task's name and media facts. It
/// also sets the rows' heights, which differ by mode and by whether a row closes an open group.
class FfVideoItemInputDelegate : public FfVideoItemDelegate {
    Q_OBJECT

public:
    using FfVideoItemDelegate::FfVideoItemDelegate;
    ~FfVideoItemInputDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// Where a cell's parts lie; painting and clicks share it.
    struct Layout {
        QRect check;   ///< The check box.
        QRect picture; ///< The thumbnail; empty when the task has none.
        QRect button;  ///< The play or pause button over the thumbnail.
        QRect text;
    };
    Layout layout(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                       const QRect& box) const;
    void paintThumbnail(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                        const Layout& layout) const;
    /// A click or key on the check box: a partly checked task becomes checked.
    bool toggle(QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
