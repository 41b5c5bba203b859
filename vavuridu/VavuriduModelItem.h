#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class VavuriduModel;

/// What every node of the catalogue has: a name and a description as stored (they are translated for display), two
/// icons, flags, and the way its row is sized and painted in the profile picker. Every node is a child object of its
/// model, which destroys it.
class VavuriduModelItem : public QObject {
    Q_OBJECT

public:
    enum ItemType { Group = 1, Profile = 2 };
    enum Flag { Flag3D = 0x1 }; ///< A 3D profile, or a group shown with the "New" badge.

    explicit VavuriduModelItem(QObject* parent = nullptr);

    virtual int itemType() const = 0;
    virtual int preferredWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    virtual int preferredHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    /// Draws the texts and badges over the standard item painting that the delegate has already done.
    virtual void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    /// The decoration of the row.
    virtual QPixmap showIcon() const = 0;

    VavuriduModel* model() const { return m_model; }
    void setModel(VavuriduModel* model) { m_model = model; }

    QString nativeName() const { return m_nativeName; }
    void setNativeName(const QString& name) { m_nativeName = name; }
    QString nativeDescription() const { return m_nativeDescription; }
    void setNativeDescription(const QString& description) { m_nativeDescription = description; }

    /// The name to show: translated, except for the user's own profiles, whose names are shown as typed.
    QString name() const;
    QString description() const;

    QPixmap icon() const { return m_icon; }
    /// Loads the picture and scales it by the zoom factor. A path that does not load leaves no icon.
    void setIcon(const QString& path);
    QPixmap iconLarge() const { return m_iconLarge; }
    void setIconLarge(const QString& path);

    int getSequence() const { return m_sequence; }
    void setSequence(int sequence) { m_sequence = sequence; }
    int getFlags() const { return m_flags; }
    void setFlags(int flags) { m_flags = flags; }

protected:
    /// Whether this node is one of the user's own profiles, whose name is never translated.
    virtual bool isNamedByUser() const { return false; }
    /// Copies what a profile copy takes of the base: the description, both icons and the flags.
    void copyLook(const VavuriduModelItem& other);

private:
    VavuriduModel* m_model = nullptr;
    QString m_nativeName;
    QPixmap m_icon;
    QPixmap m_iconLarge;
    QString m_nativeDescription;
    int m_sequence = 0;
    int m_flags = 0;
};
