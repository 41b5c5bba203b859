/*
 * Moves settings between profiles and from encoder records into a profile, and draws the profile's
 * row as a bold name above its description. The two bulk writers leave the id alone, so a profile
 * keeps its identity while its values change. Painting combines the model's badge switches with
 * the codec tests, of which the ATI one is the CUDA one narrowed by a list of ids. Without a model
 * the row is drawn without badges.
 */
#include "vavuridu/VavuriduItem.h"

#include "vavuridu/VavuriduModel.h"

#include "framework/ZyResourceMgr.h"
#include "zaruvi/Records.h"

#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

/// Profiles whose encoder settings the ATI encoder cannot take, whatever their codec.
constexpr int NoAtiProfiles[] = {37, 213, 265, 269, 270, 287};

void drawElided(QPainter* painter, const QStyleOptionViewItem& option, const QFont& font, const QRect& rect,
                const QString& text)
{
    // The text must be measured with the font it is drawn in. The font stays set on the painter
    // until the caller restores it.
    painter->setFont(font);
    const QString elided = QFontMetrics(font).elidedText(text, option.textElideMode, rect.width());
    painter->drawText(rect, int(option.displayAlignment), elided);
}

} // namespace

VavuriduItem::VavuriduItem(QObject* parent) : VavuriduModelItem(parent) {}

VavuriduItem::VavuriduItem(const VavuriduItem* other, QObject* parent) : VavuriduModelItem(parent)
{
    // The id stays -1, whose low 16 bits are the mark of a group row, so the new profile needs an
    // id of its own before the model can index it.
    copy(other);
}

bool VavuriduItem::copy(const VavuriduItem* other)
{
    if (!other)
        return false;
    copyLook(*other);
    // The fields are listed one by one; a field added to the class must be added here too, or
    // copies will miss it.
    profileIcon = other->profileIcon;
    profileIconLarge = other->profileIconLarge;
    formatExt = other->formatExt;
    formatName = other->formatName;
    audioFormat = other->audioFormat;
    a3DOutput = other->a3DOutput;
    a3DDepth = other->a3DDepth;
    a3DSwitchLR = other->a3DSwitchLR;
    videoCodecName = other->videoCodecName;
    width = other->width;
    height = other->height;
    keepOriFrameRate = other->keepOriFrameRate;
    frameRate = other->frameRate;
    videoBitRate = other->videoBitRate;
    displayRatioWidth = other->displayRatioWidth;
    displayRatioHeight = other->displayRatioHeight;
    audioCodecName = other->audioCodecName;
    sampleRate = other->sampleRate;
    audioBitRate = other->audioBitRate;
    channel = other->channel;
    extraParam = other->extraParam;
    videoCodecs = other->videoCodecs;
    resolutions = other->resolutions;
    frameRates = other->frameRates;
    videoBitRates = other->videoBitRates;
    audioCodecs = other->audioCodecs;
    sampleRates = other->sampleRates;
    audioBitRates = other->audioBitRates;
    channels = other->channels;
    return true;
}

bool VavuriduItem::adjustByOutput(const CIInput* input, const COOutput* output)
{
    // Only the values assigned here change. The container, the extra parameters, the icons and the
    // dialog's choices stay those of the profile.
    videoCodecName = record::text(output->videoCodec);
    width = output->width;
    height = output->height;
    frameRate = output->frameRate;
    videoBitRate = output->videoBitrate;
    displayRatioWidth = output->aspectWidth;
    displayRatioHeight = output->aspectHeight;
    audioCodecName = record::text(output->audioCodec);
    sampleRate = output->sampleRate;
    channel = output->channels;
    audioBitRate = output->audioBitrate;
    a3DOutput = input->video3D.outputType;
    a3DDepth = input->video3D.depth;
    a3DSwitchLR = input->video3D.switchLR != 0;
    return true;
}

bool VavuriduItem::isCUDASupportVideoCodec(const QString& codec) const
{
    // Surrounding spaces are ignored but case counts: " libx264" matches and "LIBX264" does not.
    return codec.trimmed() == QLatin1String("libx264");
}

bool VavuriduItem::isATISupportVideoCodec(const QString& codec) const
{
    // With libx264, profile 213 is refused because it is listed, while 214 passes.
    return std::ranges::find(NoAtiProfiles, m_profileId) == std::end(NoAtiProfiles) && isCUDASupportVideoCodec(codec);
}

bool VavuriduItem::isNamedByUser() const
{
    return model() && model()->isUserProfile(this);
}

int VavuriduItem::preferredHeight(const QStyleOptionViewItem&, const QModelIndex&) const
{
    const double zoom = ZyResourceMgr::getZoomDPI();
    // At zoom 1.25 a 48 pixel icon gives 58, and no icon gives 50.
    return iconLarge().isNull() ? int(zoom * 40) : iconLarge().height() + int(zoom * 8);
}

void VavuriduItem::paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    painter->save();
    const QRect& row = option.rect;
    // Splits the row into two text lines: for top 100 and bottom 147 the name ends at 123 and the
    // description starts there.
    const int middle = (row.top() + row.bottom()) / 2;
    const int textLeft = iconLarge().width() + 10;

    const QPixmap cuda = model() ? model()->cudaIcon() : QPixmap();
    const QPixmap ati = model() ? model()->atiIcon() : QPixmap();
    const bool showCuda = model() && model()->cudaShow() && isCUDASupportVideoCodec(videoCodecName);
    const bool showAti = model() && model()->atiShow() && isATISupportVideoCodec(videoCodecName);
    const int badgesWidth = (showCuda ? cuda.width() : 0) + (showAti ? ati.width() : 0);

    painter->setPen(
        option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    QFont font = painter->font();
    font.setWeight(QFont::Bold);
    // With a right edge of 300 and two badges 24 wide, the name ends at 248, the CUDA badge starts
    // at 250 and the ATI badge at 274. Without badges the name may use the full width.
    const int nameRight = row.right() - (showCuda || showAti ? badgesWidth + 4 : 0);
    drawElided(painter, option, font, QRect(QPoint(textLeft, row.top()), QPoint(nameRight, middle)), name());
    font.setWeight(QFont::Normal);
    // The badges sit on the name's line only, so the description runs to the right edge.
    drawElided(painter, option, font, QRect(QPoint(textLeft, middle), row.bottomRight()), description());

    const int nameLineMiddle = (row.top() + middle) / 2;
    if (showAti)
        painter->drawPixmap(row.right() - ati.width() - 2, nameLineMiddle - ati.height() / 2, ati);
    // Moves left by the ATI badge's width only when that badge is drawn; alone, this one takes the
    // place at the edge.
    if (showCuda)
        painter->drawPixmap(row.right() - cuda.width() - 2 - (showAti ? ati.width() : 0),
                            nameLineMiddle - cuda.height() / 2, cuda);
    painter->restore();
}
