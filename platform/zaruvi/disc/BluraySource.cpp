#include "zaruvi/disc/DiscSource.h"

#include <QCoreApplication>

namespace disc {

std::unique_ptr<source::Input> openBluray(const QString& uri, QString& error, const std::atomic_bool*)
{
    error = QCoreApplication::translate("Zaruvi", "Blu-ray sources can't be read yet: %1").arg(uri);
    return {};
}

} // namespace disc
