/*
 * Tests how the profile model is filled, read, changed and saved, and how the file-dialog filter
 * is built from the same kind of database. Small databases and XML files go in; the results are
 * checked through model indexes, groups, the cache of profiles and the bytes written back. Tests
 * of saving load the result into a second model, or read the file, so that nothing held in memory
 * can hide a loss. Group and profile ids tie it all together: an index, a recent entry and a zoom
 * mode refer to profiles by id, not by pointer.
 */
#include "Catalogue.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduExtData.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/VavuriduUserGroup.h"
#include "vavuridu/storage/VavuriduDbLoader.h"

#include "support/Support.h"
#include "zaruvi/Records.h"

#include <QSignalSpy>

namespace {

/// Group 12 "Films" at top-level row 1 with profiles 300 and 301, group 13 beside it, and the special groups.
const char* const TwoGroups = R"(
INSERT INTO profile_group (id, name, flags) VALUES (10, 'All Profiles', 0), (11, 'Recent Used', 0),
    (12, 'Films', 1), (13, 'Hidden', 0), (14, 'User Defined', 0), (15, 'recent used', 0);
INSERT INTO profile_set_group_inclusive VALUES (1, 11, 1, 0), (1, 12, 1, 1), (1, 14, 1, 2), (1, 10, 1, 3),
    (1, 13, 0, 4), (1, 15, 1, 5), (2, 12, 1, 0);
INSERT INTO profile_item (id, name, description) VALUES (300, '  Big Film  ', ' Large '), (301, 'Small Film', ''),
    (302, 'Hidden Film', '');
INSERT INTO profile_group_item VALUES (12, 301, 1), (12, 300, 0), (13, 302, 0);
)";

// Reads the names through the model's indexes, as a view would, so hidden groups don't appear and
// the order is the one on screen.
QStringList topLevelNames(const VavuriduModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data().toString());
    return names;
}

VavuriduItem* addProfile(VavuriduModel& model, int id, VavuriduGroup* group = nullptr, int sequence = 0)
{
    auto* profile = new VavuriduItem(&model);
    profile->setProfileID(id);
    profile->setModel(&model);
    // The model's cache makes a profile known by its id; being in a group is a separate step.
    // Without a group the sequence has no effect.
    model.appendCachedItem(profile);
    if (group)
        group->appendItem(profile, sequence);
    return profile;
}

} // namespace

TEST(Model, IndexesCarryTheGroupAndProfileIds)
{
    VavuriduModel model;
    const QString database = fixture::database("profiles.db", TwoGroups);
    ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), test::path("none.xml"), test::path("no.xml")));

    // The rows follow the sequence column, not the ids. Group 13 is missing because its visible
    // column is 0.
    EXPECT_EQ(topLevelNames(model),
              QStringList({"Recent Used", "Films", "User Defined", "All Profiles", "recent used"}));
    const QModelIndex films = model.index(1, 0);
    // The group id fills the bits from 16 upwards and the profile id the low 16. 0xFFFF in the low
    // part marks the group's own row, so a profile id has to stay below it.
    EXPECT_EQ(films.internalId(), quintptr(12 << 16 | 0xFFFF));
    ASSERT_EQ(model.rowCount(films), 2);
    // Profile 300 comes first by its sequence 0, although its membership row was inserted after
    // that of 301.
    const QModelIndex big = model.index(0, 0, films);
    EXPECT_EQ(big.internalId(), quintptr(12 << 16 | 300));
    EXPECT_EQ(big.data().toString(), "Big Film") << "names and descriptions of profiles are trimmed";
    EXPECT_EQ(big.data(Qt::ToolTipRole).toString(), "Large");
    EXPECT_EQ(model.parent(big), films);
    EXPECT_EQ(model.rowCount(big), 0);
    EXPECT_FALSE(model.index(0, 0, big).isValid());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), "Profile");
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());

    EXPECT_EQ(model.profileByModelIndex(big)->profileID(), 300);
    EXPECT_EQ(model.profileByModelIndex(films), nullptr);
    EXPECT_EQ(model.profileByModelIndex({}), nullptr);
    EXPECT_EQ(model.modelItemByModelIndexID(12 << 16 | 0xFFFF), model.groupByID(12));
    // This lookup takes the profile from the low bits without asking whether group 12 holds it;
    // 302 belongs to group 13. The search for an index below does demand membership.
    EXPECT_EQ(model.modelItemByModelIndexID(12 << 16 | 302), model.profileByID(302));
    EXPECT_EQ(model.indexByGroupIDAndProfileID(12, 301), model.index(1, 0, films));
    EXPECT_FALSE(model.indexByGroupIDAndProfileID(13, 302).isValid()) << "cached, but not a top-level group";
    EXPECT_FALSE(model.indexByGroupIDAndProfileID(12, 302).isValid());

    // Group 15 differs from the special name just in its case and stays an ordinary group.
    EXPECT_EQ(model.groupRecentUsed()->groupID(), 11) << "the special names are exact";
    // The group of all profiles has no membership rows of its own. It counts 300, 301 and also
    // 302, whose group is hidden.
    EXPECT_EQ(model.groupAll()->itemCount(), 3);
    EXPECT_TRUE(model.groupByID(12)->is3DGroup());
}

TEST(Model, DatabasesThatHoldNoCatalogueLoadNothing)
{
    // Three ways to fail: no file, a file that SQLite can't read, and a sound database without the
    // profile tables.
    const QString notADatabase = test::writeFile("text.db", "This is no database, but a text file of some length.");
    const QString empty = test::path("empty.db");
    test::run("sqlite3", {empty, "CREATE TABLE other (x INTEGER);"});
    const QString missing = test::path("missing.db");

    for (const QString& path : {missing, notADatabase, empty}) {
        VavuriduModel model;
        // This user file is well-formed and holds a profile, so an empty cache shows that a failed
        // catalogue stops the loading before the user's file.
        test::writeFile("user.xml", "<UserProfileSet><Profile><Id value=\"10001\"/></Profile></UserProfileSet>");
        EXPECT_FALSE(model.loadProfileFromDB(path, 1, fixture::iconDir(), test::path("user.xml"), {}))
            << path.toStdString();
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(model.cachedItemCount(), 0) << "the user's file is not read either";

        FfFileInputFilter filter;
        EXPECT_FALSE(filter.loadFileInputFilterFromDB(path, 1)) << path.toStdString();
        EXPECT_TRUE(filter.openFileInputfilterString().isEmpty());
        EXPECT_FALSE(filter.isInputFileExtSupported("mp4"));
    }
    // SQLite can create a missing file when it opens one, so the loader has to open the database
    // in a mode that doesn't.
    EXPECT_FALSE(QFile::exists(missing)) << "reading never creates a database";
}

TEST(Model, TheSetDecidesWhichRowsAreRead)
{
    const QString database = fixture::database("profiles.db", R"(
INSERT INTO profile_group (id, name, os_restraint) VALUES (1, 'Any', 0), (2, 'Ours', 1), (3, 'Others', 2),
    (4, 'Both', 3), (5, 'Nobody', 4);
INSERT INTO profile_set_group_inclusive VALUES (1, 1, 1, 0), (1, 2, 1, 1), (1, 3, 1, 2), (1, 4, 1, 3), (1, 5, 1, 4);
INSERT INTO profile_item (id, name, os_restraint, "3d_switch_LR") VALUES (1, 'One', 0, 1), (2, 'Two', 2, 1),
    (3, 'Three', 3, 2), (4, 'Four', 0, -1), (5, 'Five', 0, 0);
INSERT INTO profile_group_item VALUES (1, 1, 0), (1, 2, 1), (1, 3, 2), (1, 4, 3), (1, 4, 4), (1, 9, 5), (2, 1, 0),
    (2, 5, 1);
INSERT INTO profile_set_item_exclusive VALUES (1, 1, 4), (2, 1, 1), (1, 2, 5);
)");
    VavuriduModel model;
    ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), {}, {}));

    // Of the restraint values 0 to 4, the groups with 0, 1 and 3 stay: 0 means no restraint, and
    // the others need bit 0 set.
    EXPECT_EQ(topLevelNames(model), QStringList({"Any", "Ours", "Both"}));
    const VavuriduGroup* any = model.groupByID(1);
    ASSERT_EQ(any->itemCount(), 2) << "Two fails the platform test, Four is excluded twice, 9 does not exist";
    // The exclusion of profile 1 belongs to set 2, so it doesn't touch set 1, which is loaded
    // here.
    EXPECT_EQ(any->item(0)->profileID(), 1);
    EXPECT_EQ(any->item(1)->profileID(), 3);
    EXPECT_EQ(model.groupByID(2)->itemCount(), 1) << "a profile that the set excludes from a group is not its member";
    EXPECT_TRUE(model.profileByID(1)->a3DSwitchLR);
    // The database has 2 in this column; 1 switches the eyes, 2 does not.
    EXPECT_FALSE(model.profileByID(3)->a3DSwitchLR);
    EXPECT_EQ(model.profileByID(4), nullptr) << "a profile that no group keeps is not read";
}

TEST(Model, GroupsFlattenTheirNestingInSequenceOrderAndSurviveLoops)
{
    VavuriduModel model;
    auto* top = new VavuriduGroup(1, "Top", &model);
    auto* child = new VavuriduGroup(2, "Child", &model);
    VavuriduItem* p = addProfile(model, 1, top, 0);
    VavuriduItem* q = addProfile(model, 2, top, 2);
    VavuriduItem* r = addProfile(model, 3, child, 0);
    child->appendItem(p, 1);
    top->appendGroup(child, 1);
    child->appendGroup(top, 2); // A nesting that loops back.

    // Flattening puts the child's profiles where the child stands in its parent. Top has p at 0,
    // the child at 1 and q at 2; the child has r at 0 and p again at 1. The repeated p and the
    // loop back to the top are dropped, which leaves p, r, q.
    ASSERT_TRUE(top->buildDescendantItemList());
    ASSERT_EQ(top->itemCount(), 3);
    EXPECT_EQ(top->item(0), p);
    EXPECT_EQ(top->item(1), r);
    EXPECT_EQ(top->item(2), q);
    // An index past the end gives null.
    EXPECT_EQ(top->item(3), nullptr);
    EXPECT_EQ(top->findProfileByName("nothing"), nullptr);
}

TEST(Model, RecentEntriesKeepTheNewestFiveDistinctProfiles)
{
    // Entries are pairs of ids, so the group can keep them without a model.
    VavuriduRecentGroup recent(11, "Recent Used", nullptr);
    for (int profile = 1; profile <= 6; ++profile)
        recent.addEntry(7, profile);
    // Profiles 1 to 6 leave 6, 5, 4, 3, 2, newest first. Adding 4 again moves it to the front: 4,
    // 6, 5, 3, 2.
    recent.addEntry(7, 4);
    // A profile counts once whatever its group, so the entry (7, 3) gives way to (9, 3) at the
    // front.
    recent.addEntry(9, 3);

    QList<std::pair<int, int>> entries;
    for (int i = 0; i < recent.itemCount(); ++i) {
        int group = 0, profile = 0;
        recent.entryAt(i, group, profile);
        entries.append({group, profile});
    }
    EXPECT_EQ(entries, (QList<std::pair<int, int>>{{9, 3}, {7, 4}, {7, 6}, {7, 5}, {7, 2}}));
    EXPECT_EQ(recent.groupIDOfProfile(3), 9);
    EXPECT_EQ(recent.groupIDOfProfile(1), -1);
    // Both ids have to match: profile 3 is now listed under group 9, so nothing is removed for
    // group 7.
    EXPECT_EQ(recent.removeEntry(7, 3), 0);
}

TEST(Model, UserProfilesComeBackAfterARestartAndGoWithTheirRecentEntry)
{
    const QString database = fixture::database("profiles.db", TwoGroups);
    const QString users = test::path("data/users.xml");
    const QString recents = test::path("data/recent.xml");
    {
        // The first model lives in this block alone, so everything the second one knows comes from
        // the database and the two files.
        VavuriduModel model;
        ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), users, recents));
        EXPECT_EQ(model.groupUserDefined()->nextProfileID(), 10000);
        // The higher id is added first, to tell the order of adding from the order of ids.
        for (int id : {10005, 10002}) {
            auto* mine = new VavuriduItem(model.profileByID(300), &model);
            mine->setProfileID(id);
            // The ampersand and the angle brackets have to be escaped in the XML and come back
            // unchanged.
            mine->setNativeName(QString("Mine & <%1>").arg(id));
            mine->setModel(&model);
            mine->displayRatioWidth = 16;
            mine->displayRatioHeight = 9;
            mine->a3DOutput = stereo::TopBottomHalf;
            mine->a3DDepth = 12;
            mine->a3DSwitchLR = true;
            mine->extraParam = "-preset slow";
            ASSERT_TRUE(model.addUserProfile(mine).isValid());
        }
        model.addRecentUsedProfile(model.indexByGroupIDAndProfileID(12, 300));
        model.addRecentUsedProfile(model.indexByGroupIDAndProfileID(14, 10002));
        EXPECT_TRUE(model.saveUserProfiles(users));
        EXPECT_TRUE(model.saveRecentUsedProfiles(recents));
    }

    VavuriduModel model;
    ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), users, recents));
    VavuriduUserGroup* group = model.groupUserDefined();
    ASSERT_EQ(group->itemCount(), 2);
    // The second place belongs to 10002, so the file keeps the order of adding.
    const VavuriduItem* mine = group->item(1);
    EXPECT_EQ(mine->profileID(), 10002);
    EXPECT_EQ(mine->name(), "Mine & <10002>") << "the user's names are never translated";
    EXPECT_EQ(mine->nativeDescription(), "Large");
    EXPECT_EQ(std::tie(mine->displayRatioWidth, mine->displayRatioHeight, mine->a3DOutput, mine->a3DDepth),
              std::make_tuple(16, 9, 4, 12));
    EXPECT_TRUE(mine->a3DSwitchLR);
    EXPECT_EQ(mine->extraParam, "-preset slow");
    EXPECT_EQ(mine->resolutions, "640*480,1280*720");
    // The next id is one above the highest in use, 10005, although 10003 is free.
    EXPECT_EQ(group->nextProfileID(), 10006);
    EXPECT_TRUE(model.isUserProfile(mine));

    // Taken before the removal, because afterwards the profile has no index to look up.
    const QModelIndex row = model.indexByGroupIDAndProfileID(14, 10002);
    ASSERT_EQ(model.groupRecentUsed()->itemCount(), 2);
    QSignalSpy deleted(&model, &VavuriduModel::userprofileDelete);
    // The variable mine refers to the profile removed here, so nothing below reads it.
    ASSERT_TRUE(model.removeUserProfile(model.profileByID(10002)));
    ASSERT_EQ(deleted.size(), 1);
    // The signal carries the index that the row had before it went, so a receiver can still tell
    // which profile is meant.
    EXPECT_EQ(deleted[0][0].toModelIndex(), row);
    EXPECT_EQ(model.profileByID(10002), nullptr);
    // The recent entry of the removed profile goes too; the one of profile 300 stays.
    EXPECT_EQ(model.groupRecentUsed()->itemCount(), 1);
    EXPECT_FALSE(model.removeUserProfile(model.profileByID(300))) << "not a user profile";
}

TEST(Model, SavingReplacesAFileWholeOrNotAtAll)
{
    const QString database = fixture::database("profiles.db", TwoGroups);
    VavuriduModel model;
    ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), {}, {}));
    auto* mine = new VavuriduItem(model.profileByID(301), &model);
    mine->setProfileID(model.groupUserDefined()->nextProfileID());
    mine->setNativeName("Mine");
    mine->setModel(&model);
    model.addUserProfile(mine);

    // A folder where the file should be: nothing can be written, and the caller hears of it.
    QDir().mkpath(test::path("blocked/users.xml"));
    // The model now holds a user profile, so there is something to write and the failure can't be
    // passed over as nothing to save.
    EXPECT_FALSE(model.saveUserProfiles(test::path("blocked/users.xml")));
    EXPECT_FALSE(model.saveRecentUsedProfiles(test::path("blocked/users.xml")));
    // This method takes a folder, not a file, and doesn't create a missing one.
    EXPECT_FALSE(model.saveprofileextdata(test::path("no/such/folder")));

    const QString users = test::path("users.xml");
    ASSERT_TRUE(model.saveUserProfiles(users));
    EXPECT_TRUE(test::readFile(users).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserProfileSet>"));
    // The pattern also matches names that continue after "users.xml", so a leftover temporary file
    // or a .bak copy would show up.
    EXPECT_EQ(QDir(test::path()).entryList({"users.xml*"}, QDir::Files), QStringList{"users.xml"})
        << "no temporary file is left behind";
}

TEST(Model, ADamagedUserFileIsKeptAndNeverReplacedByNothing)
{
    const QString database = fixture::database("profiles.db", TwoGroups);
    // The closing tags of the profile and of the set are missing, as in a file cut off while being
    // written.
    const QByteArray damaged = "<UserProfileSet><Profile><Id value=\"10003\"/><ProfileName value=\"Mine\"/>";
    const QString users = test::writeFile("users.xml", damaged);
    // The second start meets the same damaged file with its copy already there, and must not make
    // another.
    for (int start = 0; start < 2; ++start) {
        VavuriduModel model;
        ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), users, {}));
        EXPECT_EQ(model.groupUserDefined()->itemCount(), 0);
        // Saving reports success although it leaves the file as it is: with no user profile to
        // write, the damaged contents are worth more than an empty set.
        ASSERT_TRUE(model.saveUserProfiles(users));
        EXPECT_EQ(test::readFile(users), damaged) << "an empty group replaces nothing";
    }
    EXPECT_EQ(test::readFile(users + ".bak"), damaged);
    EXPECT_FALSE(QFile::exists(users + ".bak2")) << "one copy of the same contents";

    // Once the user has made a profile, it is written; the damaged file stays in its copy.
    VavuriduModel model;
    ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), users, {}));
    auto* mine = new VavuriduItem(model.profileByID(301), &model);
    mine->setProfileID(model.groupUserDefined()->nextProfileID());
    mine->setNativeName("New");
    mine->setModel(&model);
    model.addUserProfile(mine);
    // This save does replace the damaged file, so from here on the .bak copy is the one place
    // where the old contents remain.
    ASSERT_TRUE(model.saveUserProfiles(users));
    EXPECT_TRUE(test::readFile(users).contains("New"));
    EXPECT_EQ(test::readFile(users + ".bak"), damaged);
}

TEST(Model, AControlCharacterInAUserFileCostsNoProfile)
{
    const QString database = fixture::database("profiles.db", TwoGroups);
    QString name = "Mine";
    // XML 1.0 does not allow this character, so a strict reader would reject the whole file
    // because of one name.
    name.insert(2, QChar(1));
    // Written by the program itself, which now leaves such characters out; and as older versions wrote it.
    const QString users = test::path("users.xml");
    {
        VavuriduModel model;
        ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), {}, {}));
        auto* mine = new VavuriduItem(model.profileByID(301), &model);
        mine->setProfileID(10001);
        mine->setNativeName(name);
        mine->setModel(&model);
        model.addUserProfile(mine);
        ASSERT_TRUE(model.saveUserProfiles(users));
    }
    const QByteArray written = test::readFile(users);
    // Puts the character back into the saved name. The hex escape ends before the "n"; a letter
    // from a to f there would be read as part of it.
    const QByteArray raw = QByteArray(written).replace("\"Mine\"", "\"Mi\x01ne\"");
    // Without this check, a failed replacement would let the loop read the same contents twice.
    ASSERT_NE(raw, written);
    // The sound file goes first. The .bak copy must hold the raw bytes at the end, so reading the
    // sound one must not have filled it.
    for (const QByteArray& contents : {written, raw}) {
        test::writeFile("users.xml", contents);
        VavuriduModel model;
        ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), users, {}));
        ASSERT_EQ(model.groupUserDefined()->itemCount(), 1);
        EXPECT_EQ(model.groupUserDefined()->item(0)->name(), "Mine");
    }
    EXPECT_EQ(test::readFile(users + ".bak"), raw) << "the file as it was is kept";
}

TEST(Model, RecentFilesKeepFiveEntriesThatNameAGroup)
{
    const QString database = fixture::database("profiles.db", TwoGroups);
    QByteArray file = "<?xml version=\"1.0\"?><RecentUsedProfileSet>";
    // The second (12, 300) is dropped before the limit of five applies, so 301, 300, 1, 2 and 3
    // remain and 4 is left out.
    for (const auto& [group, profile] : {std::pair{0, 301}, {12, 300}, {12, 300}, {12, 1}, {12, 2}, {12, 3}, {12, 4}})
        file += QString("<Profile><GroupID value=\"%1\"/><ProfileID value=\"%2\"/></Profile>")
                    .arg(group)
                    .arg(profile)
                    .toUtf8();
    const QString recents = test::writeFile("recent.xml", file + "</RecentUsedProfileSet>");

    VavuriduModel model;
    ASSERT_TRUE(model.loadProfileFromDB(database, 1, fixture::iconDir(), {}, recents));
    const VavuriduRecentGroup* recent = model.groupRecentUsed();
    ASSERT_EQ(recent->itemCount(), 5);
    EXPECT_EQ(recent->item(0)->profileID(), 301);
    EXPECT_EQ(recent->item(2), nullptr) << "an entry of a profile the catalogue lacks has no profile";

    ASSERT_TRUE(model.saveRecentUsedProfiles(recents));
    // Entries whose profile is not in the catalogue are still written: 300, 1, 2 and 3 make four.
    EXPECT_EQ(QString(test::readFile(recents)).count("<Profile>"), 4) << "the entry without a group is not written";
}

TEST(ZoomStore, KeepsTheUsersChoiceAndLetterboxOtherwise)
{
    VavuriduModel model;
    VavuriduExtData* store = model.getProfileExtData();
    EXPECT_EQ(model.getprofileextdata(10003), zoom::Letterbox);
    store->setZoomMode(10003, zoom::PanAndScan);
    EXPECT_EQ(model.getprofileextdata(10003), zoom::PanAndScan);
    // Removal returns the id, or 0 when nothing was stored for it.
    EXPECT_EQ(store->removeZoomMode(10003), 10003);
    EXPECT_EQ(store->removeZoomMode(10003), 0);

    store->setZoomMode(10001, zoom::Medium);
    // Id 0 stands for no profile: the file written below has two items, not three.
    store->setZoomMode(0, zoom::PanAndScan);
    store->setZoomMode(10000, zoom::Full);
    ASSERT_TRUE(model.saveprofileextdata(test::path()));
    const QString written = test::readFile(test::path("profileext.data"));
    EXPECT_EQ(written.count("<Item>"), 2);
    // The items are written in the order of their ids, although 10001 was set first.
    EXPECT_LT(written.indexOf("10000"), written.indexOf("10001"));

    // The root element's name doesn't matter to the reader. The value 4 is pan and scan, and 0 is
    // full.
    test::writeFile("other/profileext.data", R"(<Other><Item><ProfileID value="10001"/><Zoom value="4"/></Item>
        <Item><ProfileID value="10001"/><Zoom value="0"/></Item><Item><ProfileID value="10009"/></Item></Other>)");
    VavuriduModel restarted;
    restarted.loadprofileextdata(test::path("other"));
    EXPECT_EQ(restarted.getprofileextdata(10001), zoom::PanAndScan) << "the first item of a profile wins";
    // This differs from a profile without an item, which gets letterbox.
    EXPECT_EQ(restarted.getprofileextdata(10009), zoom::Full) << "an item without a zoom stores 0";
}

TEST(XmlCatalogue, ReadsGroupsWithTheirProfilesAndImportsIntoADatabase)
{
    const QString groups = test::writeFile("groups.xml", R"(<Groups>
        <ProfileGroup><GroupId value="3"/><GroupName value="Three"/><GroupDescription value="Third"/></ProfileGroup>
        <Nested><ProfileGroup><GroupId value="5"/><GroupName value="User Defined"/></ProfileGroup></Nested></Groups>)");
    // The empty entry in "3,,5" is skipped. Profile B names no group, so it is cached but appears
    // under none.
    const QString profiles = test::writeFile("profiles.xml", R"(<Profiles>
        <Profile><ProfileName value="A"/><Width value="320"/><Groups value="3,,5"/></Profile>
        <Profile><ProfileName value="B"/></Profile></Profiles>)");

    VavuriduModel model;
    ASSERT_TRUE(model.loadProfile(groups, profiles, fixture::iconDir()));
    // The group inside the Nested element counts as well, as a top-level group like the other.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 1) << "a file group shows the profiles that name it";
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 1);
    EXPECT_EQ(model.groupUserDefined(), nullptr) << "file groups are plain groups";
    EXPECT_EQ(model.cachedItemCount(), 2);
    const int firstId = model.cachedItemByIndex(0)->profileID();
    VavuriduModel again;
    ASSERT_TRUE(again.loadProfile(groups, profiles, fixture::iconDir()));
    // The counter is shared between models: the first took two ids for A and B, so A gets the next
    // one here.
    EXPECT_EQ(again.cachedItemByIndex(0)->profileID(), firstId + 2) << "ids go on counting";

    const QString database = fixture::database("import.db", "INSERT INTO profile_group (id, name) VALUES (5, 'Old');");
    model.initDBByXML(database, groups, profiles);
    const QString rows = test::run("sqlite3", {database, "SELECT id, name, description FROM profile_group ORDER BY id;"
                                                         "SELECT id, name, width FROM profile_item ORDER BY id;"});
    // Group 5 collides with the existing primary key and keeps its old name. B has no width in its
    // file, and the import writes 0 for it rather than leaving the column to its default of 640.
    EXPECT_EQ(rows, "3|Three|Third\n5|Old|\n1|A|320\n2|B|0\n") << "a refused row is skipped, the others go in";
}

TEST(XmlCatalogue, AnImportNeedsTheTablesAndBothFiles)
{
    const QString groups = test::writeFile("groups.xml", "<Groups/>");
    const QString profiles = test::writeFile("profiles.xml", "<Profiles/>");
    const QString noTables = test::path("other.db");
    test::run("sqlite3", {noTables, "CREATE TABLE other (x INTEGER);"});
    const QString database = fixture::database("import.db", "");

    const auto import = [&](const QString& path, const QString& groupsFile) {
        return VavuriduDbLoader().importXml(path, groupsFile, profiles);
    };
    // The cases fail one at a time: a database without the tables, no database, and a groups file
    // that isn't well-formed. The last call shows that empty but well-formed files are enough.
    EXPECT_FALSE(import(noTables, groups));
    EXPECT_FALSE(import(test::path("missing.db"), groups));
    EXPECT_FALSE(QFile::exists(test::path("missing.db")));
    EXPECT_FALSE(import(database, test::writeFile("bad.xml", "<Groups>")));
    EXPECT_TRUE(import(database, groups));
}

TEST(InputFilter, AcceptsTheListedExtensionsAndBuildsTheDialogFilter)
{
    const QString database = fixture::database("profiles.db", R"(
INSERT INTO input_set VALUES (1, 0), (2, 1), (3, 0);
INSERT INTO input_filter VALUES (1, 'Films', '*.MP4; *.m4v', 0), (2, 'Discs', '*.vob;', 0), (3, 'Films', '*.mkv', 0),
    (4, 'Sound', '*.mp3', 1);
INSERT INTO input_set_filter VALUES (1, 1), (1, 2), (2, 4), (3, 1);
)");
    FfFileInputFilter two;
    ASSERT_TRUE(two.loadFileInputFilterFromDB(database, 1));
    // The semicolons of the database become spaces and the trailing one disappears. With two
    // filters, the joint entries for all files and for video come before the single ones.
    EXPECT_EQ(two.openFileInputfilterString(),
              "All Supported Files (*.MP4 *.m4v *.vob);;Supported Video Files (*.MP4 *.m4v *.vob);;"
              "Films (*.MP4 *.m4v);;Discs (*.vob)");
    // Case doesn't matter, but a trailing space does. The mkv filter exists in the database but is
    // not linked to set 1, so it is refused.
    const std::pair<const char*, bool> extensions[] = {{"mp4", true},   {"MP4", true},  {"m4v", true}, {"", true},
                                                       {"mp4 ", false}, {"mkv", false}, {"EXE", false}};
    for (const auto& [extension, accepted] : extensions)
        EXPECT_EQ(two.isInputFileExtSupported(extension), accepted) << extension;

    FfFileInputFilter everything;
    ASSERT_TRUE(everything.loadFileInputFilterFromDB(database, 2));
    // The set's support_allfiles value of 1 adds the last entry. A single filter gets no joint
    // entry in front.
    EXPECT_EQ(everything.openFileInputfilterString(), "Sound (*.mp3);;All Files (*.*)");
    EXPECT_TRUE(everything.isInputFileExtSupported("xyz"));
    // Accepting all files still leaves out programs and libraries, whatever the case of the
    // extension.
    EXPECT_FALSE(everything.isInputFileExtSupported("Dll"));

    FfFileInputFilter one;
    ASSERT_TRUE(one.loadFileInputFilterFromDB(database, 3));
    EXPECT_EQ(one.openFileInputfilterString(), "Films (*.MP4 *.m4v)");
}
