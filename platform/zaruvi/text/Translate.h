#pragma once

#include <QCoreApplication>
#include <QString>

namespace text {

/// The engine's texts for users, all in the engine's one translation context. They are written as
/// `Engine::tr("…")` where they stand (or as `tr` inside a class that declares the same context), so that lupdate
/// gathers them with the rest of the program's texts.
struct Engine {
    Q_DECLARE_TR_FUNCTIONS(Zaruvi)
};

} // namespace text
