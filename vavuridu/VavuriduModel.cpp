/*
 * Answers views by unpacking the group and profile ids from an index and looking them up in the
 * cached lists. Top-level rows come from the hidden root's child groups, profile rows from the
 * owning group's flattened list. Loading runs inside a model reset: the catalogue comes first,
 * then, for a database, the user's files, then the flattening that gives the groups their rows.
 * Later changes go through the user-defined and recent-used groups and are announced to the views,
 * while zoom modes are handed to a separate store.
 */
#include "vavuridu/VavuriduModel.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduExtData.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/VavuriduUserGroup.h"
#include "vavuridu/storage/VavuriduDbLoader.h"
#include "vavuridu/storage/VavuriduXmlIo.h"

#include <QFile>

namespace {

// Starts with the separator, so directories are passed without a trailing slash.
const QString ZoomFileName = "/profileext.data";

} // namespace

// The root is never a row itself; an invalid parent index stands for it, and its child groups are
// the top level.
VavuriduModel::VavuriduModel(QObject* parent)
    : QAbstractItemModel(parent), m_root(new VavuriduGroup(0, "Virtual Root", this)),
      m_extData(new VavuriduExtData(this))
{
    m_root->setModel(this);
}

VavuriduModel::~VavuriduModel() = default;

QModelIndex VavuriduModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0)
        return {};
    if (!parent.isValid()) {
        VavuriduGroup* top = m_root->groupByIndex(row);
        // Group 3 gets the id 0x0003FFFF. Ids must fit in 16 bits, and a profile id of 65535 would
        // read as a group row.
        return top ? createIndex(row, column, internalIdOf(top->groupID(), GroupRow)) : QModelIndex();
    }
    if (!isGroupRow(parent.internalId()))
        return {};
    // The owner is found by the id inside the parent index, not by its row. Profile 37 under group
    // 3 then gets 0x00030025.
    const VavuriduGroup* owner = groupByID(groupIdOf(parent.internalId()));
    const VavuriduItem* profile = owner ? owner->item(row) : nullptr;
    return profile ? createIndex(row, column, internalIdOf(owner->groupID(), profile->profileID())) : QModelIndex();
}

QModelIndex VavuriduModel::parent(const QModelIndex& index) const
{
    if (!index.isValid() || isGroupRow(index.internalId()))
        return {};
    const int groupId = groupIdOf(index.internalId());
    // A group that is no longer known gives a null pointer, which the root does not hold, so the
    // row is -1 and the parent invalid.
    const int row = m_root->groupIndex(groupByID(groupId));
    // Built with the same row, column and id as index() gives the group, because Qt compares these
    // to tell whether two parents are the same.
    return row < 0 ? QModelIndex() : createIndex(row, 0, internalIdOf(groupId, GroupRow));
}

int VavuriduModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_root->groupCount();
    if (!isGroupRow(parent.internalId()))
        return 0;
    const VavuriduGroup* owner = groupByID(groupIdOf(parent.internalId()));
    // Counts the same flattened list that index() reads, so the two agree on which rows exist.
    return owner ? owner->itemCount() : 0;
}

int VavuriduModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant VavuriduModel::data(const QModelIndex& index, int role) const
{
    const VavuriduModelItem* item = index.isValid() ? modelItemByModelIndexID(int(index.internalId())) : nullptr;
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return item->name();
    case Qt::DecorationRole:
        return item->icon();
    case Qt::ToolTipRole:
        return item->description();
    default:
        return {};
    }
}

QVariant VavuriduModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Profile");
    return {};
}

bool VavuriduModel::insertRows(int first, int count, const QModelIndex& parent)
{
    // Inserting 3 rows at 4 announces rows 4 to 6. A count of 0 would put the last row before the
    // first, a range that Qt does not accept, so nothing is announced; the next three methods do
    // the same.
    if (count > 0) {
        beginInsertRows(parent, first, first + count - 1);
        endInsertRows();
    }
    return true;
}

bool VavuriduModel::insertColumns(int first, int count, const QModelIndex& parent)
{
    if (count > 0) {
        beginInsertColumns(parent, first, first + count - 1);
        endInsertColumns();
    }
    return true;
}

bool VavuriduModel::removeRows(int first, int count, const QModelIndex& parent)
{
    if (count > 0) {
        beginRemoveRows(parent, first, first + count - 1);
        endRemoveRows();
    }
    return true;
}

bool VavuriduModel::removeColumns(int first, int count, const QModelIndex& parent)
{
    if (count > 0) {
        beginRemoveColumns(parent, first, first + count - 1);
        endRemoveColumns();
    }
    return true;
}

VavuriduGroup* VavuriduModel::groupByID(int id) const
{
    const auto found = std::ranges::find(m_groups, id, &VavuriduGroup::groupID);
    return found == m_groups.end() ? nullptr : *found;
}

VavuriduGroup* VavuriduModel::groupByNativeName(const QString& name) const
{
    const auto found = std::ranges::find(m_groups, name, &VavuriduGroup::nativeName);
    return found == m_groups.end() ? nullptr : *found;
}

VavuriduGroup* VavuriduModel::groupByModelIndex(const QModelIndex& index) const
{
    // An invalid index has the internal id 0, whose low half is not the group mark, so it gives
    // null without a test of its own.
    return isGroupRow(index.internalId()) ? groupByID(groupIdOf(index.internalId())) : nullptr;
}

VavuriduItem* VavuriduModel::profileByID(int id) const
{
    const auto found = std::ranges::find(m_profiles, id, &VavuriduItem::profileID);
    return found == m_profiles.end() ? nullptr : *found;
}

VavuriduItem* VavuriduModel::profileByModelIndex(const QModelIndex& index) const
{
    // Here validity must be tested, since the id 0 of an invalid index would otherwise be looked
    // up as profile 0.
    if (!index.isValid() || isGroupRow(index.internalId()))
        return nullptr;
    return profileByID(profileIdOf(index.internalId()));
}

VavuriduModelItem* VavuriduModel::modelItemByModelIndexID(int internalId) const
{
    // A group id of 32768 or more makes the int negative; going through quint32 keeps the same 32
    // bits, so group 40000 is read back as 40000.
    const auto id = quintptr(quint32(internalId));
    if (isGroupRow(id))
        return groupByID(groupIdOf(id));
    return profileByID(profileIdOf(id));
}

QModelIndex VavuriduModel::groupModelIndex(const VavuriduGroup* group) const
{
    const int row = group ? m_root->groupIndex(group) : -1;
    return row < 0 ? QModelIndex() : createIndex(row, 0, internalIdOf(group->groupID(), GroupRow));
}

QModelIndex VavuriduModel::indexByGroupIDAndProfileID(int groupId, int profileId) const
{
    const VavuriduGroup* owner = groupByID(groupId);
    const VavuriduItem* profile = profileByID(profileId);
    if (!owner || !profile)
        return {};
    const QModelIndex groupRow = groupModelIndex(owner);
    // The profile must be in this group's flattened list. One that exists but was excluded from
    // the group has no row here, and the result is invalid.
    const int row = owner->itemIndex(profile);
    return groupRow.isValid() && row >= 0 ? index(row, 0, groupRow) : QModelIndex();
}

VavuriduAllGroup* VavuriduModel::groupAll() const
{
    // Matched by native name, so the text must equal the one in the catalogue. The cast gives null
    // both when the group is missing and when it is of another class.
    return qobject_cast<VavuriduAllGroup*>(groupByNativeName("All Profiles"));
}

VavuriduRecentGroup* VavuriduModel::groupRecentUsed() const
{
    return qobject_cast<VavuriduRecentGroup*>(groupByNativeName("Recent Used"));
}

VavuriduUserGroup* VavuriduModel::groupUserDefined() const
{
    return qobject_cast<VavuriduUserGroup*>(groupByNativeName("User Defined"));
}

bool VavuriduModel::isUserProfile(const VavuriduItem* profile) const
{
    const VavuriduUserGroup* users = groupUserDefined();
    return users && users->itemIndex(profile) != -1;
}

VavuriduItem* VavuriduModel::cachedItemByIndex(int index) const
{
    return index >= 0 && index < m_profiles.size() ? m_profiles[index] : nullptr;
}

bool VavuriduModel::appendCachedGroup(VavuriduGroup* group)
{
    m_groups.append(group);
    return true;
}

bool VavuriduModel::appendCachedItem(VavuriduItem* profile)
{
    m_profiles.append(profile);
    return true;
}

bool VavuriduModel::removeCachedItem(VavuriduItem* profile)
{
    // Taken out of the list before it is deleted, so that no lookup can meet a dead pointer. The
    // caller's pointer is invalid after success.
    if (!m_profiles.removeOne(profile))
        return false;
    delete profile;
    return true;
}

bool VavuriduModel::loadprofileextdata(const QString& directory)
{
    // The result is dropped, so a missing file counts as having no stored modes.
    m_extData->load(directory + ZoomFileName);
    return true;
}

bool VavuriduModel::saveprofileextdata(const QString& directory)
{
    return m_extData->write(directory + ZoomFileName);
}

bool VavuriduModel::addprofileextdata(int profileId, int zoom)
{
    // Changes only the entries in memory; saveprofileextdata() puts them on disk.
    m_extData->setZoomMode(profileId, zoom);
    return true;
}

bool VavuriduModel::removeprofileextdata(int profileId)
{
    m_extData->removeZoomMode(profileId);
    return true;
}

int VavuriduModel::getprofileextdata(int profileId) const
{
    return m_extData->zoomMode(profileId);
}

void VavuriduModel::addRecentUsedProfile(const QModelIndex& index)
{
    if (VavuriduRecentGroup* recent = groupRecentUsed()) {
        // The index is only decoded, so it need not match a current row, and the group id is kept
        // along with the profile id.
        recent->addEntry(groupIdOf(index.internalId()), profileIdOf(index.internalId()));
        beginResetModel();
        endResetModel();
    }
}

bool VavuriduModel::removeRecentUsedProfile(const QModelIndex& index)
{
    if (VavuriduRecentGroup* recent = groupRecentUsed()) {
        recent->removeEntry(groupIdOf(index.internalId()), profileIdOf(index.internalId()));
        beginResetModel();
        endResetModel();
    }
    return true;
}

bool VavuriduModel::saveRecentUsedProfiles(const QString& path)
{
    VavuriduRecentGroup* recent = groupRecentUsed();
    return !recent || VavuriduXmlIo().saveRecentFile(recent, path);
}

bool VavuriduModel::saveUserProfiles(const QString& path)
{
    VavuriduUserGroup* users = groupUserDefined();
    // Once the group holds a profile, or for another path, the file is written. The test for an
    // empty path is needed because the remembered path is itself empty when nothing went wrong.
    if (users && users->itemCount() == 0 && !path.isEmpty() && path == m_unreadUserFile)
        return true; // nothing of the user's would be written, and what could not be read would be lost
    return !users || VavuriduXmlIo().saveUserFile(users, path);
}

QModelIndex VavuriduModel::addUserProfile(VavuriduItem* profile)
{
    VavuriduUserGroup* users = groupUserDefined();
    if (!users)
        return {};
    // Cached before the row is announced, because a view that asks for the new row's data is
    // answered from this list by id.
    appendCachedItem(profile);
    const QModelIndex groupRow = groupModelIndex(users);
    if (!groupRow.isValid())
        return {};
    beginInsertRows(groupRow, users->itemCount(), users->itemCount());
    users->appendItem(profile, 0);
    endInsertRows();
    return index(users->itemIndex(profile), 0, groupRow);
}

bool VavuriduModel::removeUserProfile(VavuriduItem* profile)
{
    VavuriduUserGroup* users = groupUserDefined();
    if (!users || users->itemIndex(profile) == -1)
        return false;
    const QModelIndex groupRow = groupModelIndex(users);
    if (!groupRow.isValid())
        return false;

    // The index is taken while the profile still has a row; its ids can be decoded even after the
    // row is gone.
    const QModelIndex row = index(users->itemIndex(profile), 0, groupRow);
    // Receivers run while the profile is still cached and listed, so they can look it up and
    // choose another.
    emit userprofileDelete(row);
    removeRecentUsedProfile(row);
    // Looked up afresh, since the signal's receivers and the reset for the recent group have run
    // in between.
    const int position = users->itemIndex(profile);
    beginRemoveRows(groupRow, position, position);
    users->removeItem(profile);
    endRemoveRows();
    // Comes last because it deletes the profile, which the steps above still use.
    return removeCachedItem(profile);
}

bool VavuriduModel::loadProfileFromDB(const QString& databasePath, int setId, const QString& iconDir,
                                      const QString& userProfilesPath, const QString& recentProfilesPath)
{
    setMoreIcon(iconDir + "/group_more.png");
    setCUDAIcon(iconDir + "/flag_cuda.png");
    setATIIcon(iconDir + "/flag_ati.png");

    // The matching end is reached on failure too, so views are never left in the middle of a
    // reset.
    beginResetModel();
    const bool loaded = VavuriduDbLoader().loadProfileSet(databasePath, setId, iconDir, this);
    if (loaded) {
        VavuriduXmlIo files;
        // A missing file is normal and is not remembered; only one that exists but cannot be read
        // is protected from being overwritten by an empty group.
        if (VavuriduUserGroup* users = groupUserDefined())
            if (!files.loadUserFile(users, userProfilesPath, iconDir) && QFile::exists(userProfilesPath))
                m_unreadUserFile = userProfilesPath;
        if (VavuriduRecentGroup* recent = groupRecentUsed())
            files.loadRecentFile(recent, recentProfilesPath);
        for (int row = 0; row < m_root->groupCount(); ++row) {
            // Flattening comes after both files are read, so it sees what they added, and before
            // the exclusions, which work on its result.
            m_root->groupByIndex(row)->buildDescendantItemList();
            m_root->groupByIndex(row)->deleteExclusiveItem(databasePath, setId);
        }
    }
    endResetModel();
    return loaded;
}

bool VavuriduModel::loadProfile(const QString& groupsXmlPath, const QString& profilesXmlPath, const QString& iconDir)
{
    setMoreIcon(iconDir + "/group_more.png");
    beginResetModel();
    // No user or recent file is read and no exclusions apply on this path, and the CUDA and ATI
    // icons stay as they were.
    const bool loaded = VavuriduXmlIo().loadCatalogue(groupsXmlPath, profilesXmlPath, iconDir, this);
    // The file groups list their profiles directly; the rows are the descendant lists, so build them.
    buildDescendantLists();
    endResetModel();
    return loaded;
}

void VavuriduModel::initDBByXML(const QString& databasePath, const QString& groupsXmlPath,
                                const QString& profilesXmlPath)
{
    // Works on the database file only; this model's rows do not change until a profile set is
    // loaded.
    VavuriduDbLoader().importXml(databasePath, groupsXmlPath, profilesXmlPath);
}

VavuriduGroup* VavuriduModel::group(int row) const
{
    return m_root->groupByIndex(row);
}

int VavuriduModel::groupIndex(VavuriduGroup* group) const
{
    return m_root->groupIndex(group);
}

void VavuriduModel::buildDescendantLists()
{
    // Only top-level groups get a list of rows; nested groups are walked through their parents.
    for (int row = 0; row < m_root->groupCount(); ++row)
        m_root->groupByIndex(row)->buildDescendantItemList();
}
