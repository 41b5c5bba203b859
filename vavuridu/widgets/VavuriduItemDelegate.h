#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class VavuriduModel;

/// Sizes and paints the picker's group and profile rows through the catalogue items themselves: the style draws the
/// background, the selection and the icon, the item its texts and badges.
class VavuriduItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit VavuriduItemDelegate(QObject* parent = nullptr);
    ~VavuriduItemDelegate() override;

    void setModel(VavuriduModel* model) { m_model = model; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<VavuriduModel> m_model;
};
