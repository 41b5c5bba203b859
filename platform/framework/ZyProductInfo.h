#pragma once

#include <QHash>
#include <QReadWriteLock>
#include <QString>

/// The product's identity and switches, from the shipped product.ini. Any thread may read it.
class ZyProductInfo {
public:
    static ZyProductInfo* instance();

    QString productName() const { return value("Product/name"); }
    QString productVersion() const;
    QString companyFullName() const { return value("Product/company"); }
    QString foundToYear() const { return value("Product/years"); }
    QString defaultLanguage() const { return value("Product/language"); }
    QString defaultSkin() const { return value("Product/skin"); }
    QString supportUrl() const { return value("Product/supportUrl"); }

    // There is no update service.
    bool isUpdateEnabled() const { return false; }
    bool isSupportAutoUpdate() const { return false; }

    QString extendParam(const QString& key, const QString& defaultValue = {}) const;
    /// A parameter read as an integer, 0 where it is missing or not a number.
    int number(const QString& key) const { return extendParam(key).toInt(); }
    /// Whether a parameter reads as the integer 1.
    bool isOn(const QString& key) const { return number(key) == 1; }

    /// Overrides a parameter until the next reload(), for hosts and tests.
    void setExtendParam(const QString& key, const QString& value);
    void reload();

private:
    ZyProductInfo() { reload(); }
    QString value(const QString& key, const QString& defaultValue = {}) const;

    mutable QReadWriteLock m_lock;
    QHash<QString, QString> m_values; ///< Guarded by m_lock.
};
