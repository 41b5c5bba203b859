#include "vavuridu/storage/XmlFile.h"

#include <QFile>
#include <QSaveFile>

namespace xmlfile {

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
    QDomDocument document;
    if (!document.setContent(&file)) {
        file.close();
        QFile::copy(path, backupPath(path));
        return fail(ReadFailure::Malformed);
    }
    return document;
}

QString backupPath(const QString& path)
{
    QString candidate = path + ".bak";
    for (int number = 2; QFile::exists(candidate); ++number)
        candidate = path + ".bak" + QString::number(number);
    return candidate;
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
    element.setAttribute("value", value);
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
