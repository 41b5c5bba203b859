/*
 * Keeps a zoom mode for each profile id in memory and moves the table to and from an XML file.
 * Changes reach the file only through save, and loading adds to what is already held.
 */
#include "vavuridu/VavuriduExtData.h"

#include "vavuridu/storage/XmlFile.h"

#include "zaruvi/Records.h"

VavuriduExtData::VavuriduExtData(QObject* parent) : QObject(parent) {}

int VavuriduExtData::zoomMode(int profileId) const
{
    // A profile without an entry reads as letterboxed, so callers can't tell it from one set that
    // way.
    return m_zoomModes.value(profileId, zoom::Letterbox);
}

int VavuriduExtData::setZoomMode(int profileId, int zoom)
{
    m_zoomModes.insert(profileId, zoom);
    return profileId;
}

int VavuriduExtData::removeZoomMode(int profileId)
{
    return m_zoomModes.remove(profileId) ? profileId : 0;
}

int VavuriduExtData::load(const QString& path)
{
    const std::optional<QDomDocument> document = xmlfile::read(path);
    if (!document)
        return 0;
    const QList<QDomElement> items = xmlfile::elements(*document, "Item");
    // Read backwards because insert overwrites: when an id occurs twice in the file, its first
    // item is put in last and wins.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        m_zoomModes.insert(xmlfile::intValue(*item, "ProfileID"), xmlfile::intValue(*item, "Zoom"));
    return int(items.size());
}

int VavuriduExtData::save(const QString& path) const
{
    return write(path) ? int(m_zoomModes.size()) : 0;
}

bool VavuriduExtData::write(const QString& path) const
{
    QDomDocument document;
    QDomElement root = document.createElement("UsedProfileZoom");
    document.appendChild(root);
    for (auto entry = m_zoomModes.cbegin(); entry != m_zoomModes.cend(); ++entry) {
        // Ids below 1 are kept in memory but not written.
        if (entry.key() < 1)
            continue;
        QDomElement item = document.createElement("Item");
        xmlfile::appendValue(document, item, "ProfileID", entry.key());
        xmlfile::appendValue(document, item, "Zoom", entry.value());
        root.appendChild(item);
    }
    return xmlfile::write(document, path);
}
