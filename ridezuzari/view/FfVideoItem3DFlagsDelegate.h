#pragma once

#include "ridezuzari/view/FfVideoItemDelegate.h"

/// The "Type" column: the 2D, 3D or sound picture of a row that has an output.
class FfVideoItem3DFlagsDelegate : public FfVideoItemDelegate {
    Q_OBJECT

public:
    using FfVideoItemDelegate::FfVideoItemDelegate;
    ~FfVideoItem3DFlagsDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
