#pragma once

#include "ridezuzari/view/FfVideoItemDelegate.h"

/// The "Output Name" column: renames an output in place, and in list mode also shows its frame size and length.
class FfVideoItemOutputDelegate : public FfVideoItemDelegate {
    Q_OBJECT

public:
    using FfVideoItemDelegate::FfVideoItemDelegate;
    ~FfVideoItemOutputDelegate() override;

    /// What an output name may be: 1 to 50 characters, none of them one that file names can't hold.
    static const char* const NamePattern;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
