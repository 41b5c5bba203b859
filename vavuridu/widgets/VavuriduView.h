#pragma once

#include <QAbstractItemView>
#include <QPointer>

#include <memory>

class QSortFilterProxyModel;
class VavuriduItemDelegate;
class VavuriduItemModel;
class VavuriduModel;

namespace Ui {
class VavuriduView;
}

/// The popup of `VavuriduBox`: the groups on the left, the profiles of one group on the right, a search box under
/// the groups and paging buttons by both lists. Hovering a group shows its profiles after a moment; clicking a
/// profile picks it. The combo box hosts it as its view; the view draws nothing itself, its two lists do.
class VavuriduView : public QAbstractItemView {
    Q_OBJECT
    Q_PROPERTY(QModelIndex currentItemIndex READ currentItemIndex WRITE setCurrentItemIndex)

public:
    explicit VavuriduView(QWidget* parent = nullptr);
    ~VavuriduView() override;

    void setModel(QAbstractItemModel* model) override;

    QModelIndex currentItemIndex() const { return m_currentIndex; }
    void setCurrentItemIndex(const QModelIndex& index);
    /// Shows the current profile's group with the search cleared, before the popup opens.
    void resetToItemIndex(const QModelIndex& index);
    bool showGroupIndex(const QModelIndex& group, bool applySearch, const QString& searchText);
    void updateAbout3DLink();

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

public slots:
    void on_profileGroup_clicked(const QModelIndex& index);
    void on_profileGroup_entered(const QModelIndex& index);
    void on_profileGroup_more();
    void on_profileGroup_currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_profileItem_clicked(const QModelIndex& index);
    void on_profileItem_entered(const QModelIndex& index);
    void on_profileItem_parent();
    void on_editSearch_textChanged(const QString& text);
    void on_btnCleanSearch_clicked();
    void on_btnGroupPageDown();
    void on_btnGroupPageUp();
    void on_btnItemPageDown();
    void on_btnItemPageUp();

signals:
    /// A profile was clicked: its index under the group shown.
    void currentItemIndexChanged(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private slots:
    void showGroup();

private:
    /// The search text as a pattern that matches the text itself: a typed "c++" or "[" means those characters.
    static QString searchPattern(const QString& text);
    void setFilter(bool applySearch, const QString& searchText);
    /// The profile list's row of a catalogue index, under the group shown.
    QModelIndex proxyIndexOf(const QModelIndex& catalogueIndex) const;
    QModelIndex catalogueIndexOf(const QModelIndex& proxyIndex) const;
    static void selectAlone(QAbstractItemView* list, const QModelIndex& index);

    std::unique_ptr<Ui::VavuriduView> m_form;
    QPointer<VavuriduModel> m_model;
    QModelIndex m_currentIndex;
    VavuriduItemModel* m_itemModel;
    QSortFilterProxyModel* m_proxy;
    VavuriduItemDelegate* m_delegate;
};
