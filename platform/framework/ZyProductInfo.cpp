/*
 * Keeps the entries of product.ini in a hash that readers share under a lock. Parameters are the
 * keys under "Parameters/". The version is the exception, as it comes from the build.
 */
#include "framework/ZyProductInfo.h"

#include "framework/ZyResourceMgr.h"

#include <QSettings>
#include <QUrl>

ZyProductInfo* ZyProductInfo::instance()
{
    static ZyProductInfo info;
    return &info;
}

QString ZyProductInfo::productVersion() const
{
    return VURIDOD_VERSION;
}

QString ZyProductInfo::extendParam(const QString& key, const QString& defaultValue) const
{
    return value("Parameters/" + key, defaultValue);
}

void ZyProductInfo::setExtendParam(const QString& key, const QString& value)
{
    const QWriteLocker locker(&m_lock);
    m_values["Parameters/" + key] = value;
}

void ZyProductInfo::reload()
{
    const QString share = ZyResourceMgr::shareDir();
    const QString shareUrl = QUrl::fromLocalFile(share).toString(QUrl::FullyEncoded);
    // The file is opened before the lock is taken, which shortens the wait for readers.
    const QSettings file(share + "/product.ini", QSettings::IniFormat);

    const QWriteLocker locker(&m_lock);
    m_values.clear();
    // The folder is inserted as an encoded file URL, so values can use {share} inside links.
    for (const QString& key : file.allKeys())
        m_values[key] = file.value(key).toString().replace("{share}", shareUrl);
}

QString ZyProductInfo::value(const QString& key, const QString& defaultValue) const
{
    const QReadLocker locker(&m_lock);
    return m_values.value(key, defaultValue);
}
