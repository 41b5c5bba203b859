#include "zaruvi/disc/DiscSource.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/Records.h"

namespace disc {

std::unique_ptr<source::Input> openSource(const QString& uri, QString& error, const std::atomic_bool* cancel)
{
    if (uri.startsWith(uri::Dvd))
        return openDvd(uri, error, cancel);
    if (uri.startsWith(uri::BlurayPlaylist) || uri.startsWith(uri::BlurayFile))
        return openBluray(uri, error, cancel);
    error = text::Engine::tr("Not a disc source: %1").arg(uri);
    return {};
}

bool splitUri(const QString& uri, QString& root, QString& item)
{
    const qsizetype scheme = uri.indexOf(':');
    const qsizetype slash = uri.lastIndexOf('/');
    if (scheme < 0 || slash <= scheme + 1)
        return false;
    root = uri.mid(scheme + 1, slash - scheme - 1);
    // A root given with its own trailing "/" (the loaders do so) is the same root.
    if (root.isEmpty())
        root = "/";
    item = uri.mid(slash + 1);
    return !item.isEmpty();
}

} // namespace disc
