// The operations that change the task tree as a whole, and the naming of outputs.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

QString FfVideoModel::buildUsableOutputBaseName(FfVideoModelItem* item, const QString& baseName,
                                                const QString& extension) const
{
    QString candidate = baseName;
    for (int n = 1; !m_pVirtualRoot->checkOutputFileNameUsablity(item, candidate + extension); ++n)
        candidate = QString("%1(%2)").arg(baseName).arg(n);
    return candidate;
}

bool FfVideoModel::useGlobalOutputConflictMethod(bool& replace) const
{
    if (m_useGlobalConflictAnswer)
        replace = m_globalConflictReplace;
    return m_useGlobalConflictAnswer;
}

void FfVideoModel::setGlobalOutputConflictMethod(bool use, bool replace)
{
    m_useGlobalConflictAnswer = use;
    m_globalConflictReplace = replace;
}
