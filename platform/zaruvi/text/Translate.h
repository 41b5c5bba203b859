#pragma once

#include <QCoreApplication>
#include <QString>

namespace text {

/// A text of the engine's for users, translated in the engine's one context.
inline QString tr(const char* source)
{
    return QCoreApplication::translate("Zaruvi", source);
}

} // namespace text
