#pragma once

#include <QString>

class QDomDocument;
class QDomElement;
class VavuriduItem;
class VavuriduModel;
class VavuriduRecentGroup;
class VavuriduUserGroup;

/// Reads and writes the user's two profile files ("UserProfileSet", "RecentUsedProfileSet") and reads the XML
/// catalogue. Every value sits in the attribute "value" of an empty element. A file is replaced by rename, so a
/// failed write leaves the old one; a damaged file is kept beside itself before anything can replace it.
class VavuriduXmlIo {
public:
    bool readProfileFields(const QDomElement& profileElement, const QString& iconDir, VavuriduItem* profile);
    void writeProfileFields(VavuriduItem* profile, QDomElement& parent, QDomDocument& document);

    /// False when the file does not exist, cannot be opened or does not parse.
    bool loadUserFile(VavuriduUserGroup* userGroup, const QString& path, const QString& iconDir);
    bool readUserProfile(VavuriduUserGroup* userGroup, const QDomElement& profileElement, const QString& iconDir,
                         int sequence);
    /// False when the file could not be written.
    bool saveUserFile(VavuriduUserGroup* userGroup, const QString& path);
    void writeUserProfile(VavuriduItem* profile, QDomElement& profileElement, QDomDocument& document);

    bool loadRecentFile(VavuriduRecentGroup* recentGroup, const QString& path);
    bool readRecentEntry(VavuriduRecentGroup* recentGroup, const QDomElement& profileElement);
    bool saveRecentFile(VavuriduRecentGroup* recentGroup, const QString& path);
    /// False, with nothing appended, for an entry without a group.
    bool writeRecentEntry(int groupId, int profileId, QDomElement& profileElement, QDomDocument& document);

    bool loadCatalogue(const QString& groupsPath, const QString& profilesPath, const QString& iconDir,
                       VavuriduModel* model);
    bool readCatalogueGroups(const QString& path, const QString& iconDir, VavuriduModel* model);
    bool readCatalogueProfiles(const QString& path, const QString& iconDir, VavuriduModel* model);
    bool readCatalogueGroup(const QDomElement& groupElement, const QString& iconDir, VavuriduModel* model);
    bool readCatalogueProfile(const QDomElement& profileElement, const QString& iconDir, VavuriduModel* model);
};
