#pragma once

#include <QHash>
#include <QString>

/// The output file names in use, compared without regard to case: file systems such as FAT and exFAT hold only one
/// of "Clip.mp4" and "clip.mp4". For each name it remembers how far the numbered variants are taken, so that naming
/// many outputs alike costs no more than naming them differently.
class OutputNames {
public:
    /// One spelling for names that differ only in case.
    static QString key(const QString& name) { return name.toCaseFolded(); }

    bool contains(const QString& fileName) const { return m_uses.value(key(fileName)) > 0; }
    void add(const QString& fileName) { ++m_uses[key(fileName)]; }
    /// One output that had the name has it no more.
    void remove(const QString& fileName);
    /// `base`, or the first "base(n)" not in use with `extension`; the name given back is in use from then on.
    QString take(const QString& base, const QString& extension);

private:
    QHash<QString, int> m_uses;       ///< How many outputs have each name, by its key.
    QHash<QString, int> m_lastNumber; ///< By the key of the wanted file name.
};
