#pragma once

#include "zaruvi/source/Input.h"

#include <QString>

#include <atomic>
#include <memory>

namespace disc {

/// Opens a disc URI ("udvd:", "ubd:", "ubf:") as a container: the disc's bytes fed to the demuxer, with what the
/// disc says of its streams (languages, subtitle streams that the demuxer finds late or never) and of its length.
/// Null, with the reason, when the disc or the title can't be read, or is encrypted.
std::unique_ptr<source::Input> openSource(const QString& uri, QString& error, const std::atomic_bool* cancel);

/// A title or a chapter of a DVD.
std::unique_ptr<source::Input> openDvd(const QString& uri, QString& error, const std::atomic_bool* cancel);
/// A Blu-ray playlist or stream file.
std::unique_ptr<source::Input> openBluray(const QString& uri, QString& error, const std::atomic_bool* cancel);

/// Splits a disc URI after its scheme into the disc's root and what follows the last "/".
bool splitUri(const QString& uri, QString& root, QString& item);

} // namespace disc
