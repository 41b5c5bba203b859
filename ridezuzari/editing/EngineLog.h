#pragma once

class QFile;
class QString;

/// The engine's log of an edit dialog, kept only while the test output folder exists.
namespace enginelog {

/// Opens `file` as `name` in the test output folder, for appending; it stays closed when there is no such folder.
void open(QFile& file, const QString& name);
/// Appends the engine's text as it came, with no line end added, when `file` is open.
void append(QFile& file, const QString& text);

} // namespace enginelog
