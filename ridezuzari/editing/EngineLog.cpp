/*
 * Logs text only when the test output folder exists; otherwise the file stays closed, and append()
 * does nothing with it.
 */
#include "ridezuzari/editing/EngineLog.h"

#include "framework/ZyResourceMgr.h"

#include <QDir>
#include <QFile>

namespace enginelog {

void open(QFile& file, const QString& name)
{
    const QString folder = ZyResourceMgr::instance()->testOutputDir();
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    file.setFileName(folder + '/' + name);
    file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void append(QFile& file, const QString& text)
{
    if (file.isOpen() && file.isWritable()) {
        file.write(text.toUtf8());
        // Flushed at once, so the text outlives a crash.
        file.flush();
    }
}

} // namespace enginelog
