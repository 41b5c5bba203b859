/*
 * Fills the catalogue model with one profile set from an SQLite database, reads the input filters
 * of an input set, and imports groups and profiles from XML. All three jobs go through one named
 * connection, which is pointed at the given file, opened, and closed again before the job returns.
 * Loading a set depends on its order: the group ids are collected first, then groups and profiles
 * are created and cached in the model, and the links between them come after that, since both ends
 * are looked up by id. A query that fails while loading counts as one without rows.
 */
#include "vavuridu/storage/VavuriduDbLoader.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/VavuriduUserGroup.h"
#include "vavuridu/storage/XmlFile.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Every loader shares the connection of this name. Opening it for one use closes it for another,
// so loaders have to work one at a time, and on one thread, since Qt ties a connection to a
// thread.
const QString ConnectionName = "Profile";

// A set is loaded only when all of these exist, so a database that lacks one adds nothing to the
// model.
const QStringList ProfileTables = {"profile_set_group_inclusive", "profile_group",
                                   "profile_group_group",         "profile_group_item",
                                   "profile_set_item_exclusive",  "profile_item"};
const QStringList InputTables = {"input_set", "input_set_filter", "input_filter"};
const QStringList ImportTables = {"profile_group", "profile_item"};

/// A row is used when it has no platform restriction, or one that admits this platform (bit 0).
bool admitted(int osRestraint)
{
    // The & binds tighter than the ||, so 0, 1 and 3 are admitted and 2 is not.
    return osRestraint == 0 || osRestraint & 1;
}

// A list cannot be bound to a single placeholder, so ids are written into the SQL text. Being
// integers, they need no quoting: 4 and 9 are later joined to "4, 9".
QStringList idTexts(const QList<int>& ids)
{
    QStringList texts;
    for (int id : ids)
        texts.append(QString::number(id));
    return texts;
}

/// A query of the connection that reads forward only.
QSqlQuery forwardQuery(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    // This has to be set before the statement runs. Rows then need not be cached, but they can be
    // visited once only, with next().
    query.setForwardOnly(true);
    return query;
}

// The class is picked by the stored, untranslated name, compared exactly. Renaming one of these
// three rows in the database would turn its group into an ordinary one, without the special
// behaviour.
VavuriduGroup* makeGroup(int id, const QString& name, VavuriduModel* model)
{
    if (name == "All Profiles")
        return new VavuriduAllGroup(id, name, model);
    if (name == "Recent Used")
        return new VavuriduRecentGroup(id, name, model);
    if (name == "User Defined")
        return new VavuriduUserGroup(id, name, model);
    return new VavuriduGroup(id, name, model);
}

/// Which group lists which profile, at which place.
struct Membership {
    // The same profile may be listed by several groups, with a place of its own in each.
    int groupId;
    int profileId;
    int sequence;
};

} // namespace

QSqlDatabase VavuriduDbLoader::connection(const QString& path, Mode mode)
{
    // One registration serves every use: registering the name anew each time would only replace it.
    QSqlDatabase database = QSqlDatabase::contains(ConnectionName)
                                ? QSqlDatabase::database(ConnectionName, false)
                                : QSqlDatabase::addDatabase("QSQLITE", ConnectionName);
    // Path and options take effect at the next open, so an earlier use is ended first. The lookup
    // above passes false for the same reason: it must not open the connection with the old path.
    database.close();
    database.setDatabaseName(path);
    // Options belong to the shared registration and outlast close(), so they are set in both
    // modes, not just for reading.
    database.setConnectOptions(mode == ReadOnly ? "QSQLITE_OPEN_READONLY" : "");
    return database;
}

VavuriduDbLoader::~VavuriduDbLoader()
{
    close();
}

bool VavuriduDbLoader::openDatabase(const QString& path)
{
    // With the read-only option a missing file makes the opening fail instead of being created.
    database = connection(path, ReadOnly);
    return database.open();
}

void VavuriduDbLoader::close()
{
    // A loader that has opened nothing yet still holds an invalid handle. Closing twice does no
    // harm, so the destructor can call this after a finished job.
    if (database.isValid())
        database.close();
}

bool VavuriduDbLoader::hasTables(const QStringList& tables) const
{
    // A file that is no database opens all the same; only its first statement fails.
    QSqlQuery query = forwardQuery(database);
    if (!query.exec("select name from sqlite_master where type='table'"))
        return false;
    QStringList found;
    while (query.next())
        found.append(query.value(0).toString());
    // Further tables do not matter. A view does not count, since the query asks for tables, and
    // the names have to match in case.
    return std::ranges::all_of(tables, [&](const QString& table) { return found.contains(table); });
}

// True means that the file opened and has the tables, not that anything was found: a set id
// without rows also gives true and adds no groups. Nothing is cleared in the model here; the set
// is added to what it holds.
bool VavuriduDbLoader::loadProfileSet(const QString& databasePath, int set, const QString& icons, VavuriduModel* target)
{
    // Ids left over from an earlier call would otherwise take part in the queries for this set.
    groupIds.clear();
    iconDir = icons;
    model = target;
    setId = set;
    if (!openDatabase(databasePath))
        return false;
    if (!hasTables(ProfileTables)) {
        close();
        return false;
    }
    // Groups come first because loadProfiles() reads groupIds and looks up the groups in the
    // model.
    loadGroups();
    loadProfiles();
    close();
    return true;
}

bool VavuriduDbLoader::loadGroups()
{
    QList<int> visible;
    QSqlQuery query = forwardQuery(database);
    if (query.exec(
            QString("select group_id, visible from profile_set_group_inclusive where set_id=%1 order by sequence")
                .arg(setId))) {
        // Hidden groups are collected too. They are created and cached like the others and can
        // still show up below a parent group; they are just not put under the root.
        while (query.next()) {
            groupIds.append(QString::number(query.value(0).toInt()));
            if (query.value(1).toInt() != 0)
                visible.append(query.value(0).toInt());
        }
    }

    // One query for each group keeps the order of the set. A single "in (...)" query would return
    // the rows in an order of the database's choosing.
    for (const QString& id : std::as_const(groupIds)) {
        QSqlQuery row = forwardQuery(database);
        if (!row.exec(
                QString("select id, name, description, icon, os_restraint, flags from profile_group where id=(%1)")
                    .arg(id)))
            continue;
        while (row.next()) {
            // The id of a refused group stays in groupIds, so its links and memberships are still
            // read, but they are dropped later if the model has no group for it.
            if (!admitted(row.value(4).toInt()))
                continue;
            const int groupId = row.value(0).toInt();
            VavuriduGroup* group = makeGroup(groupId, row.value(1).toString(), model);
            group->setModel(model);
            group->setIcon(iconDir + "/" + row.value(3).toString());
            group->setNativeDescription(row.value(2).toString());
            group->setFlags(row.value(5).toInt());
            model->appendCachedGroup(group);
            // All top-level groups get place 0, as they already arrive in the order of the set.
            if (visible.contains(groupId))
                model->rootGroup()->appendGroup(group, 0);
        }
    }

    // The list serves both ends, so a link counts only if parent and child belong to the set. With
    // groups 3 and 7 the condition reads "parent_id in (3, 7) and child_id in (3, 7)".
    const QString ids = groupIds.join(", ");
    QSqlQuery links = forwardQuery(database);
    if (links.exec(QString("select parent_id, child_id, sequence from profile_group_group where parent_id in (%1) and "
                           "child_id in (%2) order by sequence")
                       .arg(ids, ids))) {
        // This waits until every group has been created, because a child may come after its
        // parent, or before it, in the set.
        while (links.next()) {
            VavuriduGroup* parent = model->groupByID(links.value(0).toInt());
            VavuriduGroup* child = model->groupByID(links.value(1).toInt());
            if (parent && child)
                parent->appendGroup(child, links.value(2).toInt());
        }
    }
    return true;
}

bool VavuriduDbLoader::loadProfiles()
{
    // The memberships are settled before any profile is read, and are used twice: to find out
    // which profiles to load and, at the end, to put them into their groups.
    QList<Membership> members;
    QSqlQuery query = forwardQuery(database);
    if (query.exec(QString("select group_id, item_id, sequence from profile_group_item where group_id in (%1) order by "
                           "sequence")
                       .arg(groupIds.join(", ")))) {
        while (query.next())
            members.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()});
    }

    QSqlQuery exclusions = forwardQuery(database);
    if (exclusions.exec(
            QString("select group_id, item_id from profile_set_item_exclusive where set_id=%1").arg(setId))) {
        while (exclusions.next()) {
            const int groupId = exclusions.value(0).toInt();
            const int profileId = exclusions.value(1).toInt();
            // An exclusion removes one pair: a profile excluded from group 3 stays in group 7. A
            // profile that loses its last membership here is not loaded at all.
            members.removeIf([&](const Membership& m) { return m.groupId == groupId && m.profileId == profileId; });
        }
    }

    QList<int> profileIds;
    for (const Membership& member : std::as_const(members)) {
        // The members (3, 12), (7, 12) and (7, 15) give the ids 12 and 15, so profile 12 becomes
        // one object that both groups refer to.
        if (!profileIds.contains(member.profileId))
            profileIds.append(member.profileId);
    }

    QSqlQuery rows = forwardQuery(database);
    // The columns are read by position below, from 0 for id to 31 for flags. A new one belongs at
    // the end, or all numbers after it have to move. The quotes are needed for names that begin
    // with a digit.
    if (rows.exec(QString("select id, name, description, icon, icon_large, format_ext, format_name, audio_format, "
                          "video_codec_name, width, height, keep_ori_frame_rate, frame_rate, video_bitrate, "
                          "audio_codec_name, sample_rate, channel, audio_bitrate, extra_param, video_codecs, "
                          "resolutions, frame_rates, video_bitrates, audio_codecs, sample_rates, channels, "
                          "audio_bitrates, os_restraint, \"3d_output\", \"3d_depth\", \"3d_switch_LR\", flags from "
                          "profile_item where id in (%1)")
                      .arg(idTexts(profileIds).join(", ")))) {
        while (rows.next()) {
            // A null column reads as an empty text or as 0. For the platform column this means no
            // restriction.
            const auto text = [&](int column) { return rows.value(column).toString(); };
            const auto number = [&](int column) { return rows.value(column).toInt(); };
            if (!admitted(number(27)))
                continue;
            auto* profile = new VavuriduItem(model);
            profile->setModel(model);
            profile->setProfileID(number(0));
            profile->setNativeName(text(1).trimmed());
            profile->setIcon(iconDir + "/" + text(3));
            profile->setIconLarge(iconDir + "/" + text(4));
            profile->setNativeDescription(text(2).trimmed());
            profile->setFlags(number(31));
            // The icon names are also kept as stored, without the folder, beside the pictures
            // loaded above.
            profile->profileIcon = text(3);
            profile->profileIconLarge = text(4);
            profile->formatExt = text(5);
            profile->formatName = text(6);
            profile->audioFormat = number(7);
            profile->videoCodecName = text(8);
            profile->width = number(9);
            profile->height = number(10);
            profile->keepOriFrameRate = number(11);
            profile->frameRate = number(12);
            profile->videoBitRate = number(13);
            profile->audioCodecName = text(14);
            profile->sampleRate = number(15);
            profile->channel = number(16);
            profile->audioBitRate = number(17);
            profile->extraParam = text(18);
            profile->videoCodecs = text(19);
            profile->resolutions = text(20);
            profile->frameRates = text(21);
            profile->videoBitRates = text(22);
            profile->audioCodecs = text(23);
            profile->sampleRates = text(24);
            profile->channels = text(25);
            profile->audioBitRates = text(26);
            profile->a3DOutput = number(28);
            profile->a3DDepth = number(29);
            // Just the value 1 switches this on; null and other numbers count as off.
            profile->a3DSwitchLR = number(30) == 1;
            model->appendCachedItem(profile);
        }
    }

    // The members are still in sequence order, as removing some does not reorder the rest. A
    // membership whose profile was refused or has no row finds no object and is skipped.
    for (const Membership& member : std::as_const(members)) {
        VavuriduGroup* group = model->groupByID(member.groupId);
        VavuriduItem* profile = model->profileByID(member.profileId);
        if (group && profile)
            group->appendItem(profile, member.sequence);
    }
    return true;
}

// The filter is touched only if all input tables exist. The result says just that, not whether the
// input set has any rows.
bool VavuriduDbLoader::loadInputFilter(const QString& databasePath, int inputSetId, FfFileInputFilter* filter)
{
    if (!openDatabase(databasePath))
        return false;
    const bool usable = hasTables(InputTables);
    if (usable)
        readInputSet(inputSetId, filter);
    close();
    return usable;
}

bool VavuriduDbLoader::readInputSet(int inputSetId, FfFileInputFilter* filter)
{
    filter->filterCount = filter->audioFilterCount = filter->videoFilterCount = 0;

    QSqlQuery set = forwardQuery(database);
    // For a set without a row, supportAllFiles keeps the value it came with.
    if (set.exec(QString("select support_allfiles from input_set where id=%1").arg(inputSetId)) && set.next())
        filter->supportAllFiles = set.value(0).toInt() != 0;

    QStringList filterIds;
    QSqlQuery members = forwardQuery(database);
    if (members.exec(QString("select filter_id from input_set_filter where set_id=%1").arg(inputSetId))) {
        while (members.next())
            filterIds.append(QString::number(members.value(0).toInt()));
    }

    // The separator goes between parts only: "*.avi" followed by "*.mp4;*.mkv" gives "*.avi;
    // *.mp4;*.mkv".
    const auto appendPatterns = [](QString& patterns, const QString& more) {
        if (!patterns.isEmpty())
            patterns += "; ";
        patterns += more;
    };
    QSqlQuery rows = forwardQuery(database);
    if (rows.exec(QString("select name, extern_fmt, audio_fmt from input_filter where id in (%1)")
                      .arg(filterIds.join(", ")))) {
        while (rows.next()) {
            const QString name = rows.value(0).toString();
            const QString patterns = rows.value(1).toString();
            filter->filterNames.append(name);
            filter->filterPatterns.insert(name, patterns);
            ++filter->filterCount;
            appendPatterns(filter->allPatterns, patterns);
            // Each filter counts as either audio or video, so the two counts add up to
            // filterCount.
            if (rows.value(2).toInt() != 0) {
                appendPatterns(filter->audioPatterns, patterns);
                ++filter->audioFilterCount;
            } else {
                appendPatterns(filter->videoPatterns, patterns);
                ++filter->videoFilterCount;
            }
            // The copy is needed because remove() changes its string in place. "*.MP4; *.mkv"
            // becomes "MP4; mkv", then "mp4" and "mkv"; trimming takes off the space after the
            // semicolon.
            for (const QString& extension : QString(patterns).remove("*.").split(';'))
                filter->extensions.insert(extension.trimmed().toLower());
        }
    }
    return true;
}

bool VavuriduDbLoader::importXml(const QString& databasePath, const QString& groupsPath, const QString& profilesPath)
{
    // Opening for writing would create a missing file, which could never hold the tables.
    if (!QFile::exists(databasePath))
        return false;
    database = connection(databasePath, ReadWrite);
    if (!database.open())
        return false;
    // The first failure stops the chain: without the tables neither XML file is read, and an
    // unreadable group file keeps the profiles out. Rows are written without a transaction, so
    // groups already inserted stay when the profile file cannot be read.
    const bool imported = hasTables(ImportTables) && importGroups(groupsPath) && importProfiles(profilesPath);
    close();
    return imported;
}

bool VavuriduDbLoader::importGroups(const QString& path)
{
    const std::optional<QDomDocument> document = xmlfile::read(path);
    if (!document)
        return false;
    // A file without matching elements still counts as imported; only one that cannot be read
    // fails.
    for (const QDomElement& group : xmlfile::elements(*document, "ProfileGroup"))
        importGroup(group);
    return true;
}

bool VavuriduDbLoader::importProfiles(const QString& path)
{
    const std::optional<QDomDocument> document = xmlfile::read(path);
    if (!document)
        return false;
    const QList<QDomElement> profiles = xmlfile::elements(*document, "Profile");
    // Ids follow the position in the file: the first profile gets 1, the second 2. A refused row
    // uses up its number too, so the profiles after it keep theirs.
    for (int i = 0; i < profiles.size(); ++i)
        importProfile(profiles[i], i + 1);
    return true;
}

// Only the group's own row is written. Which set shows it, and which profiles it lists, is stored
// in other tables that the import does not fill.
bool VavuriduDbLoader::importGroup(const QDomElement& groupElement)
{
    QSqlQuery insert(database);
    insert.prepare("INSERT INTO profile_group  (id, name, description, icon) VALUES (:id, :name, :description, :icon)");
    insert.bindValue(":id", xmlfile::intValue(groupElement, "GroupId"));
    insert.bindValue(":name", xmlfile::value(groupElement, "GroupName"));
    insert.bindValue(":description", xmlfile::value(groupElement, "GroupDescription"));
    insert.bindValue(":icon", xmlfile::value(groupElement, "GroupIcon"));
    insert.exec(); // A refused row, such as a repeated id, is skipped.
    return true;
}

bool VavuriduDbLoader::importProfile(const QDomElement& profileElement, int id)
{
    // Pairs each placeholder of the statement below with the XML element that supplies it. These
    // are bound as text, those of the next table as integers.
    static const std::pair<const char*, const char*> texts[] = {{":name", "ProfileName"},
                                                                {":description", "Description"},
                                                                {":icon", "ProfileIcon"},
                                                                {":icon_large", "ProfileIconLarge"},
                                                                {":format_ext", "FormatExt"},
                                                                {":format_name", "FormatName"},
                                                                {":video_codec_name", "VideoCodecName"},
                                                                {":audio_codec_name", "AudioCodecName"},
                                                                {":extra_param", "ExtraParam"},
                                                                {":video_codecs", "VideoCodecs"},
                                                                {":resolutions", "Resolutions"},
                                                                {":frame_rates", "FrameRates"},
                                                                {":video_bitrates", "VideoBitRates"},
                                                                {":audio_codecs", "AudioCodecs"},
                                                                {":sample_rates", "SampleRates"},
                                                                {":channels", "Channels"},
                                                                {":audio_bitrates", "AudioBitRates"}};
    static const std::pair<const char*, const char*> numbers[] = {{":audio_format", "AudioFormat"},
                                                                  {":width", "Width"},
                                                                  {":height", "Height"},
                                                                  {":keep_ori_frame_rate", "KeepOriFrameRate"},
                                                                  {":frame_rate", "FrameRate"},
                                                                  {":video_bitrate", "VideoBitRate"},
                                                                  {":sample_rate", "SampleRate"},
                                                                  {":channel", "Channel"},
                                                                  {":audio_bitrate", "AudioBitRate"}};

    QSqlQuery insert(database);
    // A new column needs a place in both lists here and a line in one of the two tables above.
    // Platform, 3D and flag columns are not named, so they take whatever the table gives by
    // default.
    insert.prepare("INSERT INTO profile_item (id, name, description, icon, icon_large, format_ext, format_name, "
                   "audio_format, video_codec_name, width, height, keep_ori_frame_rate, frame_rate, video_bitrate, "
                   "audio_codec_name, sample_rate, channel, audio_bitrate, extra_param, video_codecs, resolutions, "
                   "frame_rates, video_bitrates, audio_codecs, sample_rates, channels, audio_bitrates) VALUES (:id, "
                   ":name, :description, :icon, :icon_large, :format_ext,:format_name, :audio_format, "
                   ":video_codec_name, :width, :height, :keep_ori_frame_rate,:frame_rate, :video_bitrate, "
                   ":audio_codec_name, :sample_rate, :channel, :audio_bitrate, :extra_param, :video_codecs, "
                   ":resolutions, :frame_rates, :video_bitrates, :audio_codecs, :sample_rates, :channels, "
                   ":audio_bitrates)");
    // Together with the two loops this binds every placeholder once.
    insert.bindValue(":id", id);
    for (const auto& [placeholder, element] : texts)
        insert.bindValue(placeholder, xmlfile::value(profileElement, element));
    for (const auto& [placeholder, element] : numbers)
        insert.bindValue(placeholder, xmlfile::intValue(profileElement, element));
    insert.exec(); // A refused row is skipped.
    // The result does not depend on the insert, so one refused profile does not hold up the
    // others.
    return true;
}
