#pragma once

#include <QSqlDatabase>
#include <QStringList>

class FfFileInputFilter;
class QDomElement;
class VavuriduModel;

/// One reading of the profile database (a profile set into a catalogue model, or an input set into an input
/// filter), or one import of an XML catalogue into it. The database is opened and closed within each call, under the
/// one connection name "Profile", so two uses must not overlap. Ids are the only values put into statement texts,
/// and they are integers; everything else is bound.
class VavuriduDbLoader {
public:
    enum Mode { ReadOnly, ReadWrite };

    /// The connection "Profile" set up for a database, not yet open. The read-only mode never creates a file.
    static QSqlDatabase connection(const QString& path, Mode mode);

    VavuriduDbLoader() = default;
    ~VavuriduDbLoader();
    Q_DISABLE_COPY_MOVE(VavuriduDbLoader)

    bool openDatabase(const QString& path);
    /// False, with nothing added, when the database cannot be opened or lacks the profile tables.
    bool loadProfileSet(const QString& databasePath, int setId, const QString& iconDir, VavuriduModel* model);
    bool loadGroups();
    bool loadProfiles();
    /// False, with nothing read, when the database cannot be opened or lacks the input tables.
    bool loadInputFilter(const QString& databasePath, int inputSetId, FfFileInputFilter* filter);
    bool readInputSet(int inputSetId, FfFileInputFilter* filter);

    /// False when the database does not exist or lacks the two tables written, or a file cannot be read; rows that
    /// the database refuses are skipped.
    bool importXml(const QString& databasePath, const QString& groupsPath, const QString& profilesPath);
    bool importGroups(const QString& path);
    bool importProfiles(const QString& path);
    bool importGroup(const QDomElement& groupElement);
    bool importProfile(const QDomElement& profileElement, int id);

private:
    /// Whether the open database is an SQLite file that holds every one of the tables.
    bool hasTables(const QStringList& tables) const;
    void close();

    QSqlDatabase database;
    QStringList groupIds;
    QString iconDir;
    VavuriduModel* model = nullptr;
    int setId = -1;
};
