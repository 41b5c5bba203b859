#include "ridezuzari/model/OutputNames.h"

QString OutputNames::take(const QString& base, const QString& extension)
{
    const QString wanted = key(base + extension);
    QString name = base;
    if (m_used.contains(wanted)) {
        int& number = m_lastNumber[wanted];
        do
            name = QString("%1(%2)").arg(base).arg(++number);
        while (m_used.contains(key(name + extension)));
    }
    m_used.insert(key(name + extension));
    return name;
}
