/*
 * Decides by extension whether a source is accepted, and builds the open-file dialog's filter text
 * from the same loaded set. The loader fills the private members directly as a friend; until it
 * has run, no extension is accepted and the filter text is empty.
 */
#include "vavuridu/FfFileInputFilter.h"

#include "vavuridu/storage/VavuriduDbLoader.h"

#include <QCoreApplication>

namespace {

/// A dialog entry of a title and a pattern text. The database separates patterns with ";", as the dialogs of other
/// systems expect; the file dialog wants them separated by blanks, and would otherwise list none of those files.
QString dialogEntry(const QString& title, const QString& patterns)
{
    QStringList list;
    // "*.mp3; *.wav" becomes "Title (*.mp3 *.wav)". Trimming matters because allPatterns is joined
    // with a blank after each semicolon, and empty pieces are dropped.
    for (const QString& pattern : patterns.split(';'))
        if (!pattern.trimmed().isEmpty())
            list.append(pattern.trimmed());
    return title + " (" + list.join(' ') + ")";
}

} // namespace

FfFileInputFilter::FfFileInputFilter(QObject* parent) : QObject(parent) {}

bool FfFileInputFilter::loadFileInputFilterFromDB(const QString& databasePath, int inputSetId)
{
    return VavuriduDbLoader().loadInputFilter(databasePath, inputSetId, this);
}

bool FfFileInputFilter::isInputFileExtSupported(const QString& extension) const
{
    // Checked first, so that these two stay refused even when the set accepts all files.
    if (extension.compare("exe", Qt::CaseInsensitive) == 0 || extension.compare("dll", Qt::CaseInsensitive) == 0)
        return false;
    return supportAllFiles || extensions.contains(extension.toLower());
}

QString FfFileInputFilter::openFileInputfilterString() const
{
    QString filters;
    // With a single filter, a summary entry would only repeat it.
    if (filterCount > 1)
        appendInputFilter(filters, dialogEntry(tr("All Supported Files"), allPatterns));
    if (!audioPatterns.isEmpty() && audioFilterCount > 1)
        appendInputFilter(filters, dialogEntry(tr("Supported Audio Files"), audioPatterns));
    if (!videoPatterns.isEmpty() && videoFilterCount > 1)
        appendInputFilter(filters, dialogEntry(tr("Supported Video Files"), videoPatterns));
    for (const QString& name : filterNames) {
        // The stored name is both the text to translate and the key of its patterns, so the lookup
        // uses it untranslated.
        appendInputFilter(filters,
                          dialogEntry(QCoreApplication::translate("Vavuridu_InputFilter", name.toUtf8().constData()),
                                      filterPatterns.value(name)));
    }
    if (supportAllFiles)
        appendInputFilter(filters, tr("All Files") + " (*.*)");
    return filters;
}

void FfFileInputFilter::appendInputFilter(QString& filters, const QString& entry) const
{
    if (!filters.isEmpty())
        filters += ";;";
    filters += entry;
}
