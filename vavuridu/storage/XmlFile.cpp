#include "vavuridu/storage/XmlFile.h"

#include <QFile>
#include <QSaveFile>

namespace xmlfile {

namespace {

/// Whether XML 1.0 allows the character in a document: not the C0 controls but tab, line feed and return.
bool isAllowed(QChar c)
{
    return c.unicode() >= 0x20 ? c.unicode() != 0xFFFE && c.unicode() != 0xFFFF : c == '\t' || c == '\n' || c == '\r';
}

/// The bytes without the control characters that XML forbids. In UTF-8 they are single bytes that no other
/// character's bytes contain.
QByteArray withoutForbiddenControls(QByteArray bytes)
{
    bytes.removeIf([](char c) { return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; });
    return bytes;
}

/// Keeps a copy of a damaged file, unless one with the same contents is kept already.
void keepBackup(const QString& path, const QByteArray& contents)
{
    QString candidate = path + ".bak";
    for (int number = 2; QFile::exists(candidate); ++number) {
        QFile kept(candidate);
        if (kept.open(QIODevice::ReadOnly) && kept.readAll() == contents)
            return;
        candidate = path + ".bak" + QString::number(number);
    }
    QFile::copy(path, candidate);
}

} // namespace

std::optional<QDomDocument> read(const QString& path, ReadFailure* failure)
{
    const auto fail = [&](ReadFailure why) -> std::optional<QDomDocument> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.exists())
        return fail(ReadFailure::Missing);
    if (!file.open(QIODevice::ReadOnly))
        return fail(ReadFailure::Unreadable);
    const QByteArray contents = file.readAll();
    file.close();
    QDomDocument document;
    if (document.setContent(contents))
        return document;
    keepBackup(path, contents);
    // A control character in a name, as older versions wrote them, is all that is wrong with many damaged files.
    if (document.setContent(withoutForbiddenControls(contents)))
        return document;
    return fail(ReadFailure::Malformed);
}

bool write(const QDomDocument& document, const QString& path)
{
    QDomDocument copy = document.cloneNode(true).toDocument();
    copy.insertBefore(copy.createProcessingInstruction("xml", R"(version="1.0" encoding="UTF-8")"),
                      copy.documentElement());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(copy.toByteArray(4));
    return file.commit();
}

QString value(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name).attribute("value");
}

int intValue(const QDomElement& parent, const QString& name)
{
    return value(parent, name).toInt();
}

void appendValue(QDomDocument& document, QDomElement& parent, const QString& name, const QString& value)
{
    QDomElement element = document.createElement(name);
    QString allowed = value;
    allowed.removeIf([](QChar c) { return !isAllowed(c); }); // else the file would not parse again
    element.setAttribute("value", allowed);
    parent.appendChild(element);
}

void appendValue(QDomDocument& document, QDomElement& parent, const QString& name, int value)
{
    appendValue(document, parent, name, QString::number(value));
}

QList<QDomElement> elements(const QDomDocument& document, const QString& name)
{
    QList<QDomElement> found;
    const QDomNodeList nodes = document.documentElement().elementsByTagName(name);
    for (int i = 0; i < nodes.size(); ++i)
        found.append(nodes.at(i).toElement());
    return found;
}

} // namespace xmlfile
