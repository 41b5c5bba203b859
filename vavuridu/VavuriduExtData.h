#pragma once

#include <QMap>
#include <QObject>

/// The zoom mode that the user chose for each of their own profiles (a zoom::Mode), kept in "profileext.data".
/// Catalogue profiles have none and use letterbox.
class VavuriduExtData : public QObject {
    Q_OBJECT

public:
    explicit VavuriduExtData(QObject* parent = nullptr);

    /// The stored mode; letterbox when there is none.
    int zoomMode(int profileId) const;
    /// Returns the id.
    int setZoomMode(int profileId, int zoom);
    /// Returns the id, or 0 when it had no entry.
    int removeZoomMode(int profileId);

    /// Adds the file's entries to those held; where a file names a profile twice, the first entry wins. Returns the
    /// number of entries in the file; 0 when it could not be read.
    int load(const QString& path);
    /// Writes every entry of a valid id. Returns the number of entries held, or 0 when the file could not be written.
    int save(const QString& path) const;
    /// The same, saying only whether the file was written.
    bool write(const QString& path) const;

private:
    QMap<int, int> m_zoomModes;
};
