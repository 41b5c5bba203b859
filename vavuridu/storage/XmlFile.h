#pragma once

#include <QDomDocument>
#include <QString>

#include <optional>

/// Reading and writing the catalogue's small XML files, shared by the profile files and the zoom store.
namespace xmlfile {

enum class ReadFailure { Missing, Unreadable, Malformed };

/// The parsed document, or why there is none. A file that exists but does not parse is first copied beside itself,
/// as "NAME.bak", else "NAME.bak2", "NAME.bak3", ... unless a copy of the same contents is there already. Then it
/// is read once more without the control characters that XML forbids.
std::optional<QDomDocument> read(const QString& path, ReadFailure* failure = nullptr);

/// Writes the XML declaration and the document, indented by 4, to a temporary file that then replaces the old one,
/// so that a failed write leaves the old file whole. False when the file could not be written.
bool write(const QDomDocument& document, const QString& path);

/// The "value" attribute of the first child element of that name; empty when missing.
QString value(const QDomElement& parent, const QString& name);
/// The same as a decimal number; 0 when missing or no number.
int intValue(const QDomElement& parent, const QString& name);
/// Appends an element that holds its value in the attribute "value", without the characters that XML forbids.
void appendValue(QDomDocument& document, QDomElement& parent, const QString& name, const QString& value);
void appendValue(QDomDocument& document, QDomElement& parent, const QString& name, int value);

/// Every element of that name below the document element, at any depth, in document order.
QList<QDomElement> elements(const QDomDocument& document, const QString& name);

} // namespace xmlfile
