#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QPixmap>

class VavuriduAllGroup;
class VavuriduExtData;
class VavuriduGroup;
class VavuriduItem;
class VavuriduModelItem;
class VavuriduRecentGroup;
class VavuriduUserGroup;

/// The catalogue of one profile set, served as a model of two levels: the top-level groups, and under each its
/// profiles. Everything else names a profile by an index of this model, whose internal id holds the group id in its
/// high 16 bits and the profile id in its low 16 bits (0xFFFF for a group row). So an index can be decoded without
/// the rows, and stays meaningful across model resets; the same profile has another index under each group that
/// lists it.
///
/// The model owns every group and profile (they are its child objects). The catalogue is read once; afterwards only
/// the recent-used and the user-defined groups change.
class VavuriduModel : public QAbstractItemModel {
    Q_OBJECT

public:
    /// The low half of a group row's internal id.
    static constexpr quint32 GroupRow = 0xFFFF;
    static quintptr internalIdOf(int groupId, int profileId)
    {
        return quint32(groupId) << 16 | (quint32(profileId) & 0xFFFF);
    }
    static int groupIdOf(quintptr internalId) { return int(quint32(internalId) >> 16); }
    static int profileIdOf(quintptr internalId) { return int(quint32(internalId) & 0xFFFF); }
    static bool isGroupRow(quintptr internalId) { return profileIdOf(internalId) == int(GroupRow); }

    explicit VavuriduModel(QObject* parent = nullptr);
    ~VavuriduModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // These announce rows without changing anything: the catalogue changes only through its own operations.
    bool insertRows(int first, int count, const QModelIndex& parent = {}) override;
    bool insertColumns(int first, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int first, int count, const QModelIndex& parent = {}) override;
    bool removeColumns(int first, int count, const QModelIndex& parent = {}) override;

    // Lookups; the first match wins.
    VavuriduGroup* rootGroup() const { return m_root; }
    VavuriduGroup* groupByID(int id) const;
    VavuriduGroup* groupByNativeName(const QString& name) const;
    VavuriduGroup* groupByModelIndex(const QModelIndex& index) const;
    VavuriduItem* profileByID(int id) const;
    /// Null for an invalid index, a group row, or a profile that the catalogue lacks.
    VavuriduItem* profileByModelIndex(const QModelIndex& index) const;
    VavuriduModelItem* modelItemByModelIndexID(int internalId) const;
    /// The row of a top-level group; invalid for any other.
    QModelIndex groupModelIndex(const VavuriduGroup* group) const;
    QModelIndex indexByGroupIDAndProfileID(int groupId, int profileId) const;
    VavuriduAllGroup* groupAll() const;
    VavuriduRecentGroup* groupRecentUsed() const;
    VavuriduUserGroup* groupUserDefined() const;
    bool isUserProfile(const VavuriduItem* profile) const;

    int cachedItemCount() const { return int(m_profiles.size()); }
    VavuriduItem* cachedItemByIndex(int index) const;
    int cachedItemIndex(const VavuriduItem* profile) const { return int(m_profiles.indexOf(profile)); }
    bool appendCachedGroup(VavuriduGroup* group);
    bool appendCachedItem(VavuriduItem* profile);
    /// Deletes the profile. False when it is not cached.
    bool removeCachedItem(VavuriduItem* profile);

    QModelIndex defaultIndex() const { return m_defaultIndex; }
    void setDefaultIndex(const QModelIndex& index) { m_defaultIndex = index; }
    QPixmap moreIcon() const { return m_moreIcon; }
    void setMoreIcon(const QString& path) { m_moreIcon = QPixmap(path); }
    QPixmap cudaIcon() const { return m_cudaIcon; }
    void setCUDAIcon(const QString& path) { m_cudaIcon = QPixmap(path); }
    QPixmap atiIcon() const { return m_atiIcon; }
    void setATIIcon(const QString& path) { m_atiIcon = QPixmap(path); }
    bool cudaShow() const { return m_cudaShow; }
    void setCUDAShow(bool show) { m_cudaShow = show; }
    bool atiShow() const { return m_atiShow; }
    void setATIShow(bool show) { m_atiShow = show; }
    QColor flagColor() const { return m_flagColor; }
    void setFlagColor(const QColor& color) { m_flagColor = color; }

    // The zoom store of the user's profiles, kept in DIRECTORY/profileext.data.
    VavuriduExtData* getProfileExtData() const { return m_extData; }
    bool loadprofileextdata(const QString& directory);
    /// False when the file could not be written.
    bool saveprofileextdata(const QString& directory);
    bool addprofileextdata(int profileId, int zoom);
    bool removeprofileextdata(int profileId);
    int getprofileextdata(int profileId) const;

    /// Puts a pick first in "Recent Used". Pass the profile's index under the group it was picked from.
    void addRecentUsedProfile(const QModelIndex& index);
    bool removeRecentUsedProfile(const QModelIndex& index);
    /// False when the file could not be written; true without a recent group.
    bool saveRecentUsedProfiles(const QString& path);

    /// False when the file could not be written; true without a user group. A user file that was there at loading
    /// but could not be read is not replaced while the group is still empty.
    bool saveUserProfiles(const QString& path);
    /// Adds a profile whose id, name and model the caller has set. Returns its row, invalid without a user group.
    QModelIndex addUserProfile(VavuriduItem* profile);
    /// Announces the removal with userprofileDelete(), then deletes the profile.
    bool removeUserProfile(VavuriduItem* profile);

    /// Reads a profile set from the database, then the user's two profile files. False, with nothing read, when
    /// the database cannot be opened or is no profile database.
    bool loadProfileFromDB(const QString& databasePath, int setId, const QString& iconDir,
                           const QString& userProfilesPath, const QString& recentProfilesPath);
    /// Reads a catalogue from a groups file and a profiles file instead.
    bool loadProfile(const QString& groupsXmlPath, const QString& profilesXmlPath, const QString& iconDir);
    /// Copies the groups and profiles of the two files into a profile database.
    void initDBByXML(const QString& databasePath, const QString& groupsXmlPath, const QString& profilesXmlPath);

signals:
    /// A user profile is about to go; tasks that use it must take another.
    void userprofileDelete(const QModelIndex& index);

protected:
    VavuriduGroup* group(int row) const;
    int groupIndex(VavuriduGroup* group) const;

private:
    void buildDescendantLists();

    VavuriduGroup* m_root;
    QPixmap m_moreIcon;
    QPixmap m_cudaIcon;
    bool m_cudaShow = true;
    QPixmap m_atiIcon;
    bool m_atiShow = true;
    QColor m_flagColor{255, 0, 0};
    QList<VavuriduGroup*> m_groups;
    QList<VavuriduItem*> m_profiles;
    QModelIndex m_defaultIndex;
    VavuriduExtData* m_extData;
    /// The user file that could not be read at loading, which an empty group must not replace.
    QString m_unreadUserFile;
};
