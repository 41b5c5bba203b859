#pragma once

#include <QString>
#include <QVariant>

/// The user's settings, in an INI file below the XDG configuration folder. Any thread may use it. Every change is
/// written at once, by rename.
class ZySettings {
public:
    /// The output profile that was in use when the program last closed.
    struct RememberedProfile {
        int groupId = 0;
        int profileId = 0;
        QString videoCodec;
        int width = 0;
        int height = 0;
        int frameRate = 0;
        int videoBitrate = 0;
        int displayRatioWidth = 0;
        int displayRatioHeight = 0;
        QString audioCodec;
        int sampleRate = 0;
        int audioBitrate = 0;
        int channels = 0;
    };

    static ZySettings* instance();

    /// Keys have the form "group/key".
    QVariant applicationParam(const QString& key, const QVariant& defaultValue = {}) const;
    void setApplicationParam(const QString& key, const QVariant& value);

    QString defaultOutputRootDir() const;
    /// Where converted files go. It need not exist yet.
    QString outputVideoDir() const;
    void setOutputVideoDir(const QString& folder);
    /// Created on demand.
    QString snapshotDir() const;
    QString snapshotFormat() const;
    /// Created on demand.
    QString outputTempDir() const;
    QString ffpresetDir() const;

    QString currentLanguage(const QString& defaultLanguage) const;
    QString currentSkin(const QString& defaultSkin) const;

    RememberedProfile registerProfile() const;
    void setRegisterProfile(const RememberedProfile& profile);

    bool appAutoUpdateEnabled() const;
    void setAppAutoUpdateEnabled(bool enabled);
    int appUpdateCheckInterval() const;
    void setAppUpdateCheckInterval(int days);

private:
    ZySettings() = default;
};
