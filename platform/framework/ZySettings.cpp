/*
 * Keeps the program's settings in one INI file, as key and value pairs. The typed getters and
 * setters go through applicationParam() and setApplicationParam(), each of which opens a QSettings
 * object of its own for the call, so no setting is cached in this class. The remembered output
 * profile is the exception: it opens the store once and runs through its whole list of fields.
 * Folder getters fall back to places below the user's standard folders, and some of them create
 * the folder before they return it.
 */
#include "framework/ZySettings.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// These keys are named once because a getter and a setter share each of them. Changing the text
// makes values already stored under the old key unreachable.
constexpr char OutputDirKey[] = "Folders/Output";
constexpr char AutoUpdateKey[] = "Update/Automatic";
constexpr char UpdateIntervalKey[] = "Update/IntervalDays";

/// QSettings objects of one file share its contents under a lock, so one for each call is cheap and thread-safe.
QSettings store()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vuridod/settings.ini",
            QSettings::IniFormat};
}

// The one list of keys and fields for both directions, so that loading and saving can't drift
// apart. Profile is deduced as const when saving and as mutable when loading. A new field of
// RememberedProfile is neither saved nor loaded until it has a line here.
template <class Profile, class Visit> void visitFields(Profile& profile, Visit visit)
{
    visit("Profile/GroupId", profile.groupId);
    visit("Profile/ProfileId", profile.profileId);
    visit("Profile/VideoCodec", profile.videoCodec);
    visit("Profile/Width", profile.width);
    visit("Profile/Height", profile.height);
    visit("Profile/FrameRate", profile.frameRate);
    visit("Profile/VideoBitrate", profile.videoBitrate);
    visit("Profile/DisplayRatioWidth", profile.displayRatioWidth);
    visit("Profile/DisplayRatioHeight", profile.displayRatioHeight);
    visit("Profile/AudioCodec", profile.audioCodec);
    visit("Profile/SampleRate", profile.sampleRate);
    visit("Profile/AudioBitrate", profile.audioBitrate);
    visit("Profile/Channels", profile.channels);
}

} // namespace

ZySettings* ZySettings::instance()
{
    static ZySettings settings;
    return &settings;
}

QVariant ZySettings::applicationParam(const QString& key, const QVariant& defaultValue) const
{
    return store().value(key, defaultValue);
}

void ZySettings::setApplicationParam(const QString& key, const QVariant& value)
{
    // The temporary QSettings object is destroyed at the end of this statement, and its destructor
    // writes the change to the file.
    store().setValue(key, value);
}

QString ZySettings::defaultOutputRootDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + '/' +
           ZyProductInfo::instance()->productName();
}

QString ZySettings::outputVideoDir() const
{
    // An empty stored folder counts the same as none, so setOutputVideoDir() with an empty string
    // brings the default back.
    const QString folder = applicationParam(OutputDirKey).toString();
    return folder.isEmpty() ? defaultOutputRootDir() + "/Video" : folder;
}

void ZySettings::setOutputVideoDir(const QString& folder)
{
    setApplicationParam(OutputDirKey, folder);
}

QString ZySettings::snapshotDir() const
{
    return ZyFileUtils::createdFolder(
        applicationParam("Folders/Snapshots", defaultOutputRootDir() + "/Snapshot").toString());
}

QString ZySettings::snapshotFormat() const
{
    return applicationParam("Preview/SnapshotFormat", "PNG").toString();
}

QString ZySettings::outputTempDir() const
{
    return ZyFileUtils::createdFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                                      "/vuridod/temp");
}

QString ZySettings::ffpresetDir() const
{
    return ZyResourceMgr::shareDir() + "/presets";
}

QString ZySettings::currentLanguage(const QString& defaultLanguage) const
{
    return applicationParam("Look/Language", defaultLanguage).toString();
}

QString ZySettings::currentSkin(const QString& defaultSkin) const
{
    return applicationParam("Look/Skin", defaultSkin).toString();
}

ZySettings::RememberedProfile ZySettings::registerProfile() const
{
    const QSettings settings = store();
    RememberedProfile profile;
    // An INI file holds text, and value<T>() turns it into the field's type: "1920" becomes the
    // width 1920. A missing key gives 0 or an empty string, which are also the defaults of
    // RememberedProfile.
    visitFields(profile, [&]<class T>(const char* key, T& field) { field = settings.value(key).value<T>(); });
    return profile;
}

void ZySettings::setRegisterProfile(const RememberedProfile& profile)
{
    QSettings settings = store();
    visitFields(profile, [&](const char* key, const QVariant& field) { settings.setValue(key, field); });
}

bool ZySettings::appAutoUpdateEnabled() const
{
    return applicationParam(AutoUpdateKey, false).toBool();
}

void ZySettings::setAppAutoUpdateEnabled(bool enabled)
{
    setApplicationParam(AutoUpdateKey, enabled);
}

int ZySettings::appUpdateCheckInterval() const
{
    // The default of 7 applies only while the key is missing; text that isn't a number gives 0.
    return applicationParam(UpdateIntervalKey, 7).toInt();
}

void ZySettings::setAppUpdateCheckInterval(int days)
{
    setApplicationParam(UpdateIntervalKey, days);
}
