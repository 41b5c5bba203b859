/*
 * Builds small profile databases with the sqlite3 program and loads the shipped one into a model.
 * A test passes its INSERT statements to database(), which runs them straight after the table
 * definitions, and hands the returned path to a loader. The paths of the shipped catalogue and of
 * the user's two files come from the resource manager.
 */
#include "Catalogue.h"

#include "vavuridu/VavuriduModel.h"

#include "framework/ZyResourceMgr.h"

#include "support/Support.h"

namespace fixture {

// The column defaults make up a complete profile, so a test names just the columns it checks.
// Column names that begin with a digit must stay in quotes, or SQLite rejects the statement.
const char* const Schema = R"(
CREATE TABLE profile_group (id INTEGER PRIMARY KEY, name TEXT, description TEXT DEFAULT '', icon TEXT DEFAULT '',
    os_restraint INTEGER DEFAULT 0, flags INTEGER DEFAULT 0);
CREATE TABLE profile_set_group_inclusive (set_id INTEGER, group_id INTEGER, visible INTEGER, sequence INTEGER);
CREATE TABLE profile_group_group (parent_id INTEGER, child_id INTEGER, sequence INTEGER);
CREATE TABLE profile_group_item (group_id INTEGER, item_id INTEGER, sequence INTEGER);
CREATE TABLE profile_set_item_exclusive (set_id INTEGER, group_id INTEGER, item_id INTEGER);
CREATE TABLE profile_item (id INTEGER PRIMARY KEY, name TEXT, description TEXT DEFAULT '', icon TEXT DEFAULT '',
    icon_large TEXT DEFAULT '', format_ext TEXT DEFAULT '.mp4', format_name TEXT DEFAULT 'mp4',
    audio_format INTEGER DEFAULT 0, video_codec_name TEXT DEFAULT 'libx264', width INTEGER DEFAULT 640,
    height INTEGER DEFAULT 480, keep_ori_frame_rate INTEGER DEFAULT 0, frame_rate INTEGER DEFAULT 25000,
    video_bitrate INTEGER DEFAULT 1000000, audio_codec_name TEXT DEFAULT 'libfaac', sample_rate INTEGER DEFAULT 44100,
    channel INTEGER DEFAULT 2, audio_bitrate INTEGER DEFAULT 128000, extra_param TEXT DEFAULT '',
    video_codecs TEXT DEFAULT 'libx264$H.264', resolutions TEXT DEFAULT '640*480,1280*720',
    frame_rates TEXT DEFAULT '25000$25', video_bitrates TEXT DEFAULT '1000000$1000 kbps',
    audio_codecs TEXT DEFAULT 'libfaac$AAC', sample_rates TEXT DEFAULT '44100$44100 Hz',
    channels TEXT DEFAULT '1$Mono,2$Stereo', audio_bitrates TEXT DEFAULT '128000$128 kbps',
    os_restraint INTEGER DEFAULT 0, "3d_output" INTEGER DEFAULT 0, "3d_depth" INTEGER DEFAULT 0,
    "3d_switch_LR" INTEGER DEFAULT 0, flags INTEGER DEFAULT 0);
CREATE TABLE input_set (id INTEGER PRIMARY KEY, support_allfiles INTEGER);
CREATE TABLE input_filter (id INTEGER PRIMARY KEY, name TEXT, extern_fmt TEXT, audio_fmt INTEGER);
CREATE TABLE input_set_filter (set_id INTEGER, filter_id INTEGER);
)";

QString database(const QString& name, const QString& statements)
{
    const QString path = test::path(name);
    // With -bail the first failing statement ends sqlite3 with an error, which fails the test. A
    // name serves once per test, since CREATE TABLE fails on a file that already has the tables.
    test::run("sqlite3", {"-bail", path, QString(Schema) + statements});
    return path;
}

QString shippedDatabase()
{
    return ZyResourceMgr::instance()->profileFilePath();
}

QString iconDir()
{
    return ZyResourceMgr::instance()->profileIconsPath();
}

QString userFile()
{
    return ZyResourceMgr::instance()->profileUserGroupFilePath();
}

QString recentFile()
{
    return ZyResourceMgr::instance()->profileRecentUsedGroupFilePath();
}

void loadShipped(VavuriduModel& model)
{
    // A failed ASSERT leaves just this function; the calling test goes on.
    ASSERT_TRUE(model.loadProfileFromDB(shippedDatabase(), 1, iconDir(), userFile(), recentFile()));
}

} // namespace fixture
