#pragma once

#include <QString>

#include <atomic>

namespace disc {

enum class Kind { Dvd, Bluray };

/// Whether the disc libraries read a disc's structure (information files, playlists, clip information) without
/// crashing or hanging. libdvdread and libbluray trust these files, and some damaged ones make them free memory twice
/// or read past their tables; so a small program of the engine's reads them first, and a disc on which it dies is
/// refused before this process touches it. The answer is kept while the structure files stay as they are. True when
/// that program isn't installed beside the engine, or when checking is off. When `cancel` turns true the check ends
/// at once with false, and nothing is kept of it.
bool structureIsSafe(Kind kind, const QString& root, const std::atomic_bool* cancel = nullptr);

/// What that program runs: every structure read that loading and converting the disc do, here.
void readStructure(Kind kind, const QString& root);

/// That program turns the check off for itself.
void setStructureCheck(bool enabled);

} // namespace disc
