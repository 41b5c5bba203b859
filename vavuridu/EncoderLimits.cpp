/*
 * Tells whether an encoder can write a given frame size, with the refusal worded for the user, and
 * whether a container needs sound. The codec and format names are compared exactly, case included.
 */
#include "vavuridu/EncoderLimits.h"

#include "vavuridu/VavuriduItem.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace encoderlimits {

namespace {

/// The sizes of the encoders that write only some.
QList<QSize> fixedSizes(const QString& videoCodec)
{
    if (videoCodec == "dvvideo")
        return {{720, 576}, {720, 480}, {960, 720}, {1280, 1080}, {1440, 1080}};
    if (videoCodec == "h263")
        return {{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}};
    // An empty list means no restriction, and frameRefusal lets such a codec pass at any size.
    return {};
}

} // namespace

QString frameRefusal(const QString& videoCodec, QSize frame)
{
    const QList<QSize> sizes = fixedSizes(videoCodec);
    // Only an exact pair passes. A 720*576 picture doubled in width for full side by side becomes
    // 1440*576, which dvvideo's list doesn't hold.
    if (sizes.isEmpty() || sizes.contains(frame))
        return {};
    QStringList names;
    for (const QSize& size : sizes)
        names << QString("%1*%2").arg(size.width()).arg(size.height());
    return QCoreApplication::translate("Vavuridu_Profile",
                                       "The encoder of this profile writes pictures of %1 only, not of %2*%3. With a "
                                       "full side by side or top and bottom output the picture is twice as large.")
        .arg(names.join(", "))
        .arg(frame.width())
        .arg(frame.height());
}

bool needsSound(const VavuriduItem& profile)
{
    return profile.formatName == "amv";
}

} // namespace encoderlimits
