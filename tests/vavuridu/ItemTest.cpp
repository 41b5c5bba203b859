/*
 * Tests single profile items: which values a copy takes, how an edited output record changes them,
 * which text they show, how tall their rows are and what they paint. Items have a null model where
 * the model plays no part; translation and badges need one, because it supplies the groups and the
 * badge icons. A translator that marks its results and pictures in one solid colour make lookups
 * and painting exactly comparable.
 */
#include "Catalogue.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduGroup.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduUserGroup.h"

#include "framework/ZyResourceMgr.h"
#include "zaruvi/Records.h"

#include "support/Support.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTranslator>

namespace {

/// Translates every catalogue text, so that a test sees which texts are looked up.
class MarkingTranslator : public QTranslator {
public:
    // A translator that has loaded no file counts as empty, and installTranslator() returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so texts of other contexts stay as they are.
        return qstrcmp(context, "Vavuridu_Profile") == 0 ? "T:" + QString::fromUtf8(source) : QString();
    }
};

QString solidPicture(const QString& name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = test::path(name);
    // The extension picks the format. The callers use PNG, which is lossless, so the painted
    // pixels can be compared with the exact colour.
    image.save(path);
    return path;
}

} // namespace

TEST(Item, CopiesSettingsButNotIdentity)
{
    VavuriduModel model;
    VavuriduItem original(&model);
    original.setProfileID(120);
    original.setNativeName("Original");
    original.setSequence(4);
    original.setModel(&model);
    original.setNativeDescription("Described");
    original.setFlags(VavuriduModelItem::Flag3D | 0x40);
    original.formatExt = ".mkv";
    original.videoCodecName = "libx265";
    original.width = 1280;
    original.frameRate = -1;
    original.a3DOutput = stereo::SideBySideHalf;
    original.audioBitRates = "128000$128 kbps";

    // The copy takes the settings along with the description and the flags. Id, name, sequence and
    // model start afresh, so code that copies a profile has to set them itself.
    const VavuriduItem copy(&original, nullptr);
    EXPECT_EQ(copy.profileID(), -1);
    EXPECT_TRUE(copy.nativeName().isEmpty());
    EXPECT_EQ(copy.getSequence(), 0);
    EXPECT_EQ(copy.model(), nullptr);
    EXPECT_EQ(
        std::tie(copy.formatExt, copy.videoCodecName, copy.width, copy.frameRate, copy.a3DOutput),
        std::tie(original.formatExt, original.videoCodecName, original.width, original.frameRate, original.a3DOutput));
    EXPECT_EQ(copy.audioBitRates, original.audioBitRates);
    EXPECT_EQ(copy.nativeDescription(), "Described");
    // The 3D flag is bit 0, so together with 0x40 it gives 0x41; the unrelated bit has to survive
    // the copy too.
    EXPECT_EQ(copy.getFlags(), 0x41);
    EXPECT_TRUE(copy.is3DProfile());

    VavuriduItem target(nullptr);
    target.width = 77;
    EXPECT_FALSE(target.copy(nullptr));
    EXPECT_EQ(target.width, 77);
    EXPECT_EQ(VavuriduItem(nullptr, nullptr).profileID(), -1);
}

TEST(Item, TakesTheEditedValuesOfAnOutputRecord)
{
    VavuriduItem profile(nullptr);
    profile.formatExt = ".mp4";
    profile.extraParam = "-preset slow";
    COOutput output{};
    record::setText(output.videoCodec, "mpeg4");
    record::setText(output.audioCodec, "ac3");
    output.width = 720;
    output.height = 576;
    output.aspectWidth = 16;
    output.aspectHeight = 9;
    output.channels = 6;
    CIInput input{};
    // The last three values are the ones that reach the profile: the output mode (13), the depth
    // (9) and the eye switch, where 7 counts as true.
    input.video3D = {stereo::None, 0, 0, stereo::RedCyanDubois, 9, 7};

    EXPECT_TRUE(profile.adjustByOutput(&input, &output));
    EXPECT_EQ(std::tie(profile.videoCodecName, profile.audioCodecName), std::make_tuple("mpeg4", "ac3"));
    EXPECT_EQ(std::tie(profile.width, profile.height, profile.displayRatioWidth, profile.displayRatioHeight),
              std::make_tuple(720, 576, 16, 9));
    EXPECT_EQ(std::tie(profile.channel, profile.a3DOutput, profile.a3DDepth), std::make_tuple(6, 13, 9));
    EXPECT_TRUE(profile.a3DSwitchLR);
    // The records set neither of these, so the profile keeps its own.
    EXPECT_EQ(std::tie(profile.formatExt, profile.extraParam), std::make_tuple(".mp4", "-preset slow"));
}

TEST(Item, OffersHardwareEncodingForH264Only)
{
    VavuriduItem profile(nullptr);
    // Spaces around the codec name are ignored, but upper and lower case differ.
    EXPECT_TRUE(profile.isCUDASupportVideoCodec(" libx264 "));
    EXPECT_FALSE(profile.isCUDASupportVideoCodec("LIBX264"));
    EXPECT_FALSE(profile.isCUDASupportVideoCodec("libx265"));
    profile.setProfileID(37);
    // The answer depends on the profile's id as well as on the codec: the same codec is refused
    // for 37 and accepted for 38.
    EXPECT_FALSE(profile.isATISupportVideoCodec("libx264"));
    profile.setProfileID(38);
    EXPECT_TRUE(profile.isATISupportVideoCodec("libx264"));
}

TEST(Item, TranslatesCatalogueNamesButNotTheUsersOwn)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    auto* mine = new VavuriduItem(model.profileByID(1), &model);
    // A copied profile has no identity yet, so id, name and model are set before the user group
    // takes it.
    mine->setProfileID(model.groupUserDefined()->nextProfileID());
    mine->setNativeName("My Film");
    mine->setModel(&model);
    model.addUserProfile(mine);

    MarkingTranslator translator;
    // Installed after the catalogue was loaded, so the marked names below prove that texts are
    // looked up when they are asked for, not stored translated.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(model.profileByID(1)->name(), "T:H.264 HD Video (1080p)");
    EXPECT_EQ(mine->name(), "My Film");
    EXPECT_EQ(mine->description(), "T:H.264 and AAC in MP4, 1920*1080");
    EXPECT_EQ(model.groupUserDefined()->name(), "T:User Defined");
    EXPECT_EQ(model.groupAll()->findProfileByName("My Film"), mine);
    // The search compares the names as shown, so a catalogue profile is found by its translated
    // name.
    EXPECT_EQ(model.groupAll()->findProfileByName("T:MP4 Video"), model.profileByID(20));
    QCoreApplication::removeTranslator(&translator);
}

TEST(Item, SizesRowsByIconAndZoom)
{
    VavuriduItem profile(nullptr);
    VavuriduGroup group(nullptr);
    const QStyleOptionViewItem option;
    EXPECT_EQ(profile.preferredHeight(option, {}), 40);
    EXPECT_EQ(group.preferredHeight(option, {}), 20);
    profile.setIconLarge(solidPicture("large.png", {32, 32}, Qt::blue));
    ZyResourceMgr::setZoomDPI(1.25);
    // This icon was set at the old zoom, which gives 42. An item without an icon simply grows with
    // the zoom: 40 * 1.25 = 50.
    EXPECT_EQ(profile.preferredHeight(option, {}), 42);
    EXPECT_EQ(VavuriduItem(nullptr).preferredHeight(option, {}), 50);
    // Setting the icon again loads it at the current zoom: 32 * 1.25 = 40.
    profile.setIconLarge(test::path("large.png"));
    EXPECT_EQ(profile.iconLarge().size(), QSize(40, 40)) << "icons are scaled by the zoom factor";
    profile.setIconLarge(test::path("missing.png"));
    EXPECT_TRUE(profile.iconLarge().isNull());
}

TEST(Item, PaintsTheHardwareBadgesSideBySideAtTheRight)
{
    VavuriduModel model;
    model.setCUDAIcon(solidPicture("cuda.png", {16, 16}, Qt::green));
    model.setATIIcon(solidPicture("ati.png", {16, 16}, Qt::red));
    VavuriduItem profile(&model);
    profile.setModel(&model);
    // Id 38 with libx264 passes both codec checks, so both badges appear.
    profile.setProfileID(38);
    profile.videoCodecName = "libx264";
    profile.setNativeName("A name long enough to be cut short before the badges begin");

    const auto paint = [&] {
        // Each call starts on a fresh white row, so no pixel of an earlier painting can satisfy a
        // later check.
        QImage row(300, 40, QImage::Format_ARGB32);
        row.fill(Qt::white);
        QPainter painter(&row);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 40);
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.textElideMode = Qt::ElideRight;
        profile.paintItem(&painter, option, {});
        return row;
    };
    QImage row = paint();
    const int badgeLine = 8; // The badges are centred on the name line, the top half of the row.
    // The first and last columns of the right badge: 3 pixels stay free at the edge, so it starts
    // at 300 - 3 - 16 = 281 and ends at 296.
    for (int x : {281, 296})
        EXPECT_EQ(row.pixelColor(x, badgeLine), QColor(Qt::red)) << x;
    // The second badge touches the first: it starts at 281 - 16 = 265 and ends at 280.
    for (int x : {265, 280})
        EXPECT_EQ(row.pixelColor(x, badgeLine), QColor(Qt::green)) << x;
    EXPECT_EQ(row.pixelColor(264, badgeLine), QColor(Qt::white)) << "the name ends before the badges";
    EXPECT_EQ(row.pixelColor(297, badgeLine), QColor(Qt::white));

    model.setATIShow(false);
    row = paint();
    EXPECT_EQ(row.pixelColor(281, badgeLine), QColor(Qt::green)) << "alone, the CUDA badge is rightmost";
}
