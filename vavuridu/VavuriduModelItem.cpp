/*
 * Turns stored catalogue data into what a row shows: texts are translated again at each call,
 * while pictures are loaded and scaled once, when their path is set.
 */
#include "vavuridu/VavuriduModelItem.h"

#include "framework/ZyResourceMgr.h"

#include <QCoreApplication>

namespace {

QPixmap loadZoomed(const QString& path)
{
    const QPixmap picture(path);
    if (picture.isNull())
        return {};
    const double zoom = ZyResourceMgr::getZoomDPI();
    const QSize size(qRound(picture.width() * zoom), qRound(picture.height() * zoom));
    // At zoom 1 the picture is returned as loaded; at 1.5 a 32x32 picture becomes 48x48.
    return size == picture.size() ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
}

QString translated(const QString& text)
{
    return QCoreApplication::translate("Vavuridu_Profile", text.toUtf8().constData());
}

} // namespace

VavuriduModelItem::VavuriduModelItem(QObject* parent) : QObject(parent) {}

QString VavuriduModelItem::name() const
{
    return isNamedByUser() ? m_nativeName : translated(m_nativeName);
}

QString VavuriduModelItem::description() const
{
    return translated(m_nativeDescription);
}

void VavuriduModelItem::setIcon(const QString& path)
{
    m_icon = loadZoomed(path);
}

void VavuriduModelItem::setIconLarge(const QString& path)
{
    m_iconLarge = loadZoomed(path);
}

void VavuriduModelItem::copyLook(const VavuriduModelItem& other)
{
    // Name, sequence and model are left out, so the copy keeps its own identity and place.
    m_nativeDescription = other.m_nativeDescription;
    m_icon = other.m_icon;
    m_iconLarge = other.m_iconLarge;
    m_flags = other.m_flags;
}
