#pragma once

#include <QAbstractListModel>
#include <QPointer>

class VavuriduModel;

/// The profiles of one group of the catalogue as a flat list, for the picker's profile list. Each of its indexes
/// carries the catalogue index's internal id, so that the delegate finds a row's profile without a reverse mapping.
/// Rows whose profile is not in the catalogue (a recent entry of a profile that has gone) are left out.
class VavuriduItemModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit VavuriduItemModel(QObject* parent = nullptr);
    ~VavuriduItemModel() override;

    void setModel(VavuriduModel* model);
    QModelIndex rootIndex() const { return m_rootIndex; }
    void setRootIndex(const QModelIndex& groupIndex);
    /// The catalogue index of a row.
    QModelIndex sourceIndex(const QModelIndex& index) const;
    /// The row of a catalogue index under the root; invalid when it is not listed.
    QModelIndex fromSource(const QModelIndex& source) const;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    /// Lists the catalogue's rows again. The catalogue resets itself whenever the recent list changes, and adding a
    /// user profile changes "All Profiles" too, so any change of the catalogue resets this list.
    void refresh();
    void beginRefresh();
    void endRefresh();

    QPointer<VavuriduModel> m_source;
    QModelIndex m_rootIndex; ///< Top-level rows never change, and the catalogue decodes an index by its id alone.
    QList<int> m_sourceRows; ///< The catalogue rows under the root that have a profile.
};
