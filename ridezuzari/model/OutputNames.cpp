/*
 * Counts the uses of each file name under its case-folded key, so a name is free again only when
 * remove() has been called as often as the name was added.
 */
#include "ridezuzari/model/OutputNames.h"

void OutputNames::remove(const QString& fileName)
{
    // Of two outputs with one name, the first removal lowers the count to 1 and the name stays in
    // use. A name that is not in the table is ignored.
    if (const auto found = m_uses.find(key(fileName)); found != m_uses.end() && --*found <= 0)
        m_uses.erase(found);
}

QString OutputNames::take(const QString& base, const QString& extension)
{
    const QString wanted = key(base + extension);
    QString name = base;
    if (contains(wanted)) {
        // Counting goes on from the last number tried for this name: after "Clip(1)" comes
        // "Clip(2)", even if "Clip(1)" has been removed since.
        int& number = m_lastNumber[wanted];
        do
            name = QString("%1(%2)").arg(base).arg(++number);
        while (contains(name + extension));
    }
    add(name + extension);
    return name;
}
