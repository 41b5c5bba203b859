#pragma once

#include "ridezuzari/view/FfVideoItemDelegate.h"

#include <QPointer>

class FfVideoModelItem;
class QStyleOptionComboBox;
class VavuriduBox;
class VavuriduModelItem;

/// The "Profile" column: shows a task's profile and lets the user pick another in place through a profile box.
/// While a row is highlighted and its profile may change, the cell looks like a closed box.
class FfVideoItemProfileDelegate : public FfVideoItemDelegate {
    Q_OBJECT

public:
    explicit FfVideoItemProfileDelegate(QObject* parent = nullptr);
    ~FfVideoItemProfileDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

public slots:
    /// A pick in the open box reaches the task at once.
    void onProfileItemChanged(QModelIndex profileIndex);

private:
    /// The row's profile in the catalogue; null when it names none, or a group.
    VavuriduModelItem* rowProfile(const QModelIndex& index) const;
    void applyProfileColors(QPalette& palette) const;
    /// Gives the task the profile unless it has it already; a refusal keeps its old one.
    static void setTaskProfile(FfVideoModelItem* task, const QModelIndex& profileIndex);

    /// Never shown: it is the widget of the style calls, so that the skin's rules for profile boxes apply.
    VavuriduBox* m_pPaintingBox;
    /// The task whose profile the open box edits. Guarded: the task may be removed while the box is open.
    mutable QPointer<FfVideoModelItem> m_pEditedItem;
};
