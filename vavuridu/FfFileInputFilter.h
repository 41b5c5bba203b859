#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

class VavuriduDbLoader;

/// Which source files the converter accepts, by extension, and the filter text of the open-file dialog: one input
/// set of the profile database, a list of named pattern lists for sound and for video. Loaded once, then only read,
/// also from the file loader's thread.
class FfFileInputFilter : public QObject {
    Q_OBJECT

public:
    explicit FfFileInputFilter(QObject* parent = nullptr);

    /// False, with nothing read, when the database cannot be opened or holds no input sets.
    bool loadFileInputFilterFromDB(const QString& databasePath, int inputSetId);

    /// The extension without its dot. Programs and libraries are never sources.
    bool isInputFileExtSupported(const QString& extension) const;
    /// Entries joined by ";;".
    QString openFileInputfilterString() const;

private:
    friend class VavuriduDbLoader;

    void appendInputFilter(QString& filters, const QString& entry) const;

    QStringList filterNames;
    QMap<QString, QString> filterPatterns; ///< Name → "*.a;*.b".
    QString allPatterns;                   ///< Every filter's patterns, joined by "; ".
    QString audioPatterns;
    QString videoPatterns;
    int filterCount = 0;
    int audioFilterCount = 0;
    int videoFilterCount = 0;
    QSet<QString> extensions; ///< Lower case, without "*.".
    bool supportAllFiles = false;
};
