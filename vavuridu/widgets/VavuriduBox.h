#pragma once

#include "vavuridu/VavuriduModel.h"

#include <QComboBox>
#include <QModelIndex>
#include <QPointer>

class VavuriduView;

/// The combo box through which a profile of the catalogue is picked. Closed, it shows the current profile; open, a
/// two-list picker of groups and their profiles (`VavuriduView`) instead of the plain list. Its own rows are the
/// catalogue's groups, so its current row is that of the current profile's group.
class VavuriduBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QModelIndex currentItemIndex READ currentItemIndex WRITE setCurrentItemIndex)

public:
    enum ShowMode {
        IconAndNameMode = 1, ///< The small icon and the name.
        LargeIconMode = 2,   ///< Only the large icon, centred.
    };

    explicit VavuriduBox(QWidget* parent = nullptr);
    ~VavuriduBox() override;

    int showMode() const { return m_showMode; }
    void setShowMode(int mode);

    VavuriduModel* profileModel() const { return m_model; }
    bool setProfileModel(VavuriduModel* model, const QModelIndex& index);

    QModelIndex currentItemIndex() const { return m_currentIndex; }
    /// Emits currentItemIndexChanged() when the index differs.
    void setCurrentItemIndex(const QModelIndex& index);
    /// The current profile's name as the closed box shows it in its width; empty in the large icon mode.
    QString shownName() const;

    void showPopup() override;

public slots:
    /// A pick in the popup.
    void on_view_currentItemIndexChanged(const QModelIndex& index);

signals:
    void currentItemIndexChanged(const QModelIndex& index);

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Where a pick in "Recent Used" belongs: the same profile in the group it was first picked from, else in "All
    /// Profiles". Invalid when neither lists it any more.
    QModelIndex recentPickTarget(int profileId) const;
    /// Takes the row of the current profile again after rows above it came or went. It stays the same profile, so
    /// nothing is announced; when the profile itself went, the catalogue's default becomes current, announced.
    void followRows();
    /// The tooltip tells the current profile's whole name.
    void updateToolTip();

    QPointer<VavuriduModel> m_model;
    QList<QMetaObject::Connection> m_modelLinks;
    VavuriduView* m_view = nullptr; ///< Owned by the combo box, once handed to it.
    QModelIndex m_currentIndex;
    int m_showMode = IconAndNameMode;
};
