/*
 * Tests the profile settings dialog against the shipped catalogue or a small one made for the
 * audio rules. A test loads a model, calls init with a profile index and optionally a task's input
 * and output records, sets the child widgets by object name, and reads the result through
 * getUserSettings or the model. Questions and messages are modal, so their answers are registered
 * before the call that raises them and are used up in the order they come. The dialog works on the
 * model itself: saving and deleting change its user group, its recent group and its zoom entries.
 */
#include "Catalogue.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/VavuriduUserGroup.h"
#include "vavuridu/widgets/VavuriduBox.h"
#include "vavuridu/widgets/VavuriduSettingDlg.h"

#include "framework/ZyInputDialog.h"
#include "framework/ZyResourceMgr.h"
#include "zaruvi/Records.h"

#include "support/Support.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

// Finds the row by its stored value, not its label, and fails if there is none. setCurrentIndex
// does not emit activated, so a test that needs the dialog to react as to a user's choice has to
// emit that signal itself.
void select(QComboBox* box, const QVariant& value)
{
    const int row = box->findData(value);
    ASSERT_GE(row, 0) << value.toString().toStdString();
    box->setCurrentIndex(row);
}

// The row's data is the encoder name, such as "libfaac"; the visible text is a label such as
// "AAC".
QString currentCodec(const QComboBox* box)
{
    return box->currentData().toString();
}

// Only registers the answer. The name is captured by value because the lambda runs later, when the
// dialog opens.
void answerName(const QString& name)
{
    test::expectDialog<ZyInputDialog>([name](ZyInputDialog& ask) {
        ask.findChild<QLineEdit*>()->setText(name);
        ask.accept();
    });
}

/// A catalogue of one group whose profile offers the values that the audio rules are about.
void loadAudioRules(VavuriduModel& model)
{
    // The profile joins the group through the value 1, which is in both the GroupId here and the
    // Groups element below.
    const QString groups = test::writeFile("groups.xml", R"(<G><ProfileGroup><GroupId value="1"/>
        <GroupName value="Rules"/></ProfileGroup></G>)");
    // List entries are written value$label. The bitrates lie on and just beyond the limits, such
    // as 528000 and 529000, while the video lists hold a single entry, so that a refusal can only
    // come from the sound. The profile has no ID here, so tests reach it by row.
    const QString profiles = test::writeFile("profiles.xml", R"(<P><Profile><ProfileName value="Rules"/>
        <FormatExt value=".mkv"/><VideoCodecName value="libx264"/><Width value="640"/><Height value="480"/>
        <VideoCodecs value="libx264$H.264"/><Resolutions value="640*480"/><FrameRates value="25000$25"/>
        <VideoBitRates value="1000000$1 Mbps"/><AudioCodecs value="libfaac$AAC,ac3$AC-3,mp2$MP2,libmp3lame$MP3"/>
        <SampleRates value="22050$22 kHz,44100$44 kHz,48000$48 kHz"/><Channels value="0$None,1$Mono,2$Stereo,6$5.1"/>
        <AudioBitRates value="31000$a,56000$b,60000$c,72000$d,176000$e,448000$f,449000$g,528000$h,529000$i"/>
        <Groups value="1"/></Profile></P>)");
    ASSERT_TRUE(model.loadProfile(groups, profiles, fixture::iconDir()));
}

} // namespace

// Runs in two halves. The inner block saves a profile and writes it to disk, then its model and
// dialog are destroyed, so that the second model can know the profile only from the files.
TEST(SettingDlg, SaveAsMakesAUserProfileThatComesBackWithItsZoomMode)
{
    const QString dataDir = ZyResourceMgr::instance()->productDataDir();
    {
        VavuriduModel model;
        fixture::loadShipped(model);
        VavuriduSettingDlg dialog;
        dialog.setZoomSettingEnabled(true);
        ASSERT_TRUE(dialog.init(&model, model.indexByGroupIDAndProfileID(1, 1), nullptr, nullptr));
        dialog.show();
        // These three choices differ from the stored profile and are what must survive the round
        // trip: size and bitrate in the profile, the zoom mode in separate data.
        select(test::child<QComboBox>(dialog, "cmbResolutions"), "1280*720");
        select(test::child<QComboBox>(dialog, "cmbZoomMode"), zoom::PanAndScan);
        select(test::child<QComboBox>(dialog, "cmbAudioBitrates"), 256000);

        // A name in use is refused, and so is one of blanks and control characters; the question comes again
        // with the profile's name. Control characters are dropped from a name.
        answerName("MP4 Video");
        test::expectMessage("already exists", ZyMessageBox::Ok);
        answerName(QString::fromUtf8(" \x01\t "));
        test::expectMessage("Please input a name", ZyMessageBox::Ok);
        // The third question. The typed name loses its leading blank and both control characters,
        // which leaves "My 720p".
        test::expectDialog<ZyInputDialog>([](ZyInputDialog& ask) {
            EXPECT_EQ(ask.textValue(), "H.264 HD Video (1080p)");
            ask.findChild<QLineEdit*>()->setText(QString::fromUtf8(" My\x01 720p\x7f"));
            ask.accept();
        });
        // This one click goes through all five dialogs registered above: two refused names with
        // their messages, then the accepted name.
        test::click(dialog, "btnProfileSaveAs");
        ASSERT_TRUE(test::DialogWatcher::allAnswered());

        const VavuriduItem* saved = model.groupUserDefined()->findProfileByName("My 720p");
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->profileID(), VavuriduUserGroup::FirstProfileId);
        // Group 12 is the user group. The dialog moves on to the new profile, which can be
        // deleted, unlike the shipped one it started from.
        EXPECT_EQ(dialog.selectedItemIndex(), model.indexByGroupIDAndProfileID(12, saved->profileID()));
        EXPECT_TRUE(test::child<QWidget>(dialog, "btnProfileDelete")->isEnabled());
        EXPECT_EQ(model.groupRecentUsed()->item(0), saved);
        // User profiles, recent entries and zoom modes are stored separately, so all three have to
        // be saved.
        EXPECT_TRUE(model.saveUserProfiles(fixture::userFile()));
        EXPECT_TRUE(model.saveRecentUsedProfiles(fixture::recentFile()));
        EXPECT_TRUE(model.saveprofileextdata(dataDir));
    }

    VavuriduModel model;
    fixture::loadShipped(model);
    // loadShipped brings the user's profiles back but not their zoom modes, which need this call
    // of their own.
    model.loadprofileextdata(dataDir);
    const VavuriduItem* saved = model.groupUserDefined()->findProfileByName("My 720p");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(QSize(saved->width, saved->height), QSize(1280, 720));
    EXPECT_EQ(saved->audioBitRate, 256000);
    EXPECT_EQ(saved->videoCodecName, "libx264");
    EXPECT_EQ(model.getprofileextdata(saved->profileID()), zoom::PanAndScan);

    VavuriduSettingDlg dialog;
    dialog.setZoomSettingEnabled(true);
    // The dialog must take the zoom mode from the model's extra data, as no task record is passed.
    dialog.init(&model, model.indexByGroupIDAndProfileID(12, saved->profileID()), nullptr, nullptr);
    EXPECT_EQ(dialog.getzoomSetting(), zoom::PanAndScan);
    EXPECT_EQ(test::child<QComboBox>(dialog, "cmbResolutions")->currentText(), "1280*720");
}

TEST(SettingDlg, ReadsTypedSizesAndAspectRatios)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduSettingDlg dialog;
    dialog.init(&model, model.indexByGroupIDAndProfileID(1, 1), nullptr, nullptr);
    auto* size = test::child<QComboBox>(dialog, "cmbResolutions");
    auto* ratio = test::child<QComboBox>(dialog, "cmbOutputAspectRatio");

    // A default QSize is invalid and marks a size that must be refused. 1281 is odd, 32*32 is too
    // small, 1282 lines are just beyond the accepted 1280, and "x" is not the separator.
    const std::pair<const char*, QSize> sizes[] = {{"1280*720", {1280, 720}},
                                                   {"1920*1088", {1920, 1088}},
                                                   {"1920*1280", {1920, 1280}},
                                                   {"1281*720", {}},
                                                   {"32*32", {}},
                                                   {"1920*1282", {}},
                                                   {"1280x720", {}}};
    for (const auto& [typed, expected] : sizes) {
        size->setEditText(typed);
        // A fresh item for each text, so that no value is left over from the one before.
        VavuriduItem out;
        EXPECT_EQ(dialog.getUserSettings(&out), expected.isValid()) << typed;
        if (expected.isValid()) {
            EXPECT_EQ(QSize(out.width, out.height), expected) << typed;
        }
    }

    // The loop ended on a refused size. A good one is put back, so that a refusal below can only
    // come from the ratio.
    size->setEditText("1280*720");
    // Usual screen ratios are recognised from their rounded form: 1.77 gives 16:9, not 177:100.
    // Others are reduced, as 1.85 = 185/100 = 37:20. "Auto" is stored as 0:0, so refusal is marked
    // by -1 instead.
    const std::pair<const char*, QSize> ratios[] = {{"1.77", {16, 9}},
                                                    {"1.77:1", {16, 9}},
                                                    {"1.33", {4, 3}},
                                                    {"1.85", {37, 20}},
                                                    {"2.35:1", {47, 20}},
                                                    {"1.15", {23, 20}},
                                                    {"16:9", {16, 9}},
                                                    {"Auto", {0, 0}},
                                                    {"0:0", {-1, -1}},
                                                    {"0", {-1, -1}},
                                                    // Beyond what any screen is: refused rather than wrapped around.
                                                    {"10:1", {10, 1}},
                                                    {"1:10", {1, 10}},
                                                    {"10.01:1", {-1, -1}},
                                                    {"1:10.01", {-1, -1}},
                                                    {"99999999999", {-1, -1}},
                                                    {"99999999999:99999999999", {-1, -1}}};
    for (const auto& [typed, expected] : ratios) {
        ratio->setEditText(typed);
        VavuriduItem out;
        // Tests for a width of at least 0, because the 0:0 of "Auto" is an accepted result.
        EXPECT_EQ(dialog.getUserSettings(&out), expected.width() >= 0) << typed;
        if (expected.width() >= 0) {
            EXPECT_EQ(QSize(out.displayRatioWidth, out.displayRatioHeight), expected) << typed;
        }
    }
}

TEST(SettingDlg, RefusesSizesThatAFixedSizeEncoderCannotWrite)
{
    // Profile IDs in the catalogue. They are looked up in the group of all profiles, so the test
    // does not depend on the group they are filed under.
    constexpr int DvPal = 29, ThreeGp = 64;
    VavuriduModel model;
    fixture::loadShipped(model);
    const int all = model.groupAll()->groupID();
    VavuriduSettingDlg dialog;
    // A null layout switches 3D off. Otherwise split screen is chosen before the layout, since the
    // layouts are its variants.
    const auto set = [&](const char* size, QAbstractButton* layout) {
        test::child<QComboBox>(dialog, "cmbResolutions")->setEditText(size);
        test::child<QCheckBox>(dialog, "chk3DEnable")->setChecked(layout != nullptr);
        if (layout) {
            test::child<QRadioButton>(dialog, "radio3DSplitScreen")->setChecked(true);
            layout->setChecked(true);
        }
    };
    // Returns only whether the settings are accepted; the values read are dropped.
    const auto read = [&](const char* size, QAbstractButton* layout) {
        set(size, layout);
        VavuriduItem out;
        return dialog.getUserSettings(&out);
    };
    ASSERT_TRUE(dialog.init(&model, model.indexByGroupIDAndProfileID(all, DvPal), nullptr, nullptr));
    auto* full = test::child<QRadioButton>(dialog, "radio3DSide");
    auto* half = test::child<QRadioButton>(dialog, "radio3DSideHalf");
    auto* fullHeight = test::child<QRadioButton>(dialog, "radioTopBottom");
    // What counts is the size of the finished frame. The half layout squeezes both views into
    // 720*576, while the full ones double a side: 2 * 720 = 1440 wide or 2 * 576 = 1152 high.
    EXPECT_TRUE(read("720*576", nullptr));
    EXPECT_TRUE(read("720*576", half));
    EXPECT_FALSE(read("720*576", full)) << "1440*576";
    EXPECT_FALSE(read("720*576", fullHeight)) << "720*1152";
    EXPECT_FALSE(read("640*480", nullptr)) << "a typed size";

    // Accepting tells why.
    dialog.setCheckProfileUsableCallBack([](void*, VavuriduItem*) { return true; }, nullptr);
    set("720*576", full);
    // The callback answers that the profile is usable, so the only reason left to refuse is the
    // size. The message names the doubled width, not the typed one.
    test::expectMessage("not of 1440*576");
    dialog.accept();
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The same dialog is initialised again for another profile, and the list of writable sizes
    // must change with it.
    ASSERT_TRUE(dialog.init(&model, model.indexByGroupIDAndProfileID(all, ThreeGp), nullptr, nullptr));
    EXPECT_TRUE(read("176*144", nullptr));
    EXPECT_FALSE(read("320*240", nullptr));
}

TEST(SettingDlg, OffersOnlyTheMp3BitratesThatTheEncoderWrites)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduSettingDlg dialog;
    dialog.init(&model, model.indexByGroupIDAndProfileID(1, 8), nullptr, nullptr); // MP3 in AVI
    auto* codecs = test::child<QComboBox>(dialog, "cmbAudioCodecs");
    auto* bitrates = test::child<QComboBox>(dialog, "cmbAudioBitrates");
    // Unsuitable bitrates stay in the list as disabled rows, so counting the rows would not show
    // what can be chosen. The data is in bits per second.
    const auto offered = [&] {
        QList<int> kbps;
        const auto* rows = qobject_cast<QStandardItemModel*>(bitrates->model());
        for (int row = 0; row < bitrates->count(); ++row)
            if (rows->item(row)->isEnabled())
                kbps << bitrates->itemData(row).toInt() / 1000;
        return kbps;
    };
    // Acts as a user's choice: the row is set first, because the handler of activated may read the
    // box, and then the signal is sent by hand.
    const auto choose = [](QComboBox* box, const QVariant& value) {
        select(box, value);
        emit box->activated(box->currentIndex());
    };
    ASSERT_EQ(currentCodec(codecs), "libmp3lame");
    EXPECT_EQ(offered(), QList<int>({64, 96, 128, 160, 192, 224, 256, 320}));
    choose(codecs, "ac3");
    EXPECT_EQ(offered().last(), 448) << "AC-3 writes them";
    // 448 kbps is fine for AC-3 but is disabled for MP3. Of the rates that remain, 320 is the
    // closest, 128 below, so the box must land there.
    select(bitrates, 448000);
    choose(codecs, "libmp3lame");
    EXPECT_EQ(bitrates->currentData().toInt(), 320000) << "the nearest that is written";
}

// Every case is read through getUserSettings, which shows its message itself and returns false
// when the bitrate breaks a rule.
TEST(SettingDlg, HoldsAudioBitratesToTheirEncodersRules)
{
    VavuriduModel model;
    loadAudioRules(model);
    VavuriduSettingDlg dialog;
    // The first profile of the first group, addressed by row.
    dialog.init(&model, model.index(0, 0, model.index(0, 0)), nullptr, nullptr);

    struct Case {
        const char* codec;
        int sampleRate;
        int channels;
        int bitrate;
        // Part of the message that must appear, or null if the settings must be accepted.
        const char* refusal;
    };
    // The cases sit on both sides of a limit. AAC with two channels may have 528 kbps, 264 for
    // each. At 22050 Hz, MP2 rates go in steps of 8 kbps up to 64 and of 16 beyond, so 56 passes
    // while 60 and 72 do not, and they end at 160. At the same sample rate MP3 also ends at 160,
    // against 320 at 44100 Hz.
    const Case cases[] = {
        {"libfaac", 44100, 2, 528000, nullptr},
        {"libfaac", 44100, 2, 529000, "Audio Bitrate is larger than 528 kbps."},
        {"libfaac", 44100, 0, 529000, nullptr}, // No channels: no per-channel limit, and no division by 0.
        {"ac3", 48000, 2, 448000, nullptr},
        {"ac3", 48000, 2, 449000, "Audio Bitrate is larger than 448 kbps."},
        {"ac3", 48000, 2, 31000, "Audio Bitrate is smaller than 32 kbps."},
        {"mp2", 22050, 2, 56000, nullptr},
        {"mp2", 22050, 2, 60000, "Audio Bitrate must be multiples of 16."},
        {"mp2", 22050, 2, 72000, "Audio Bitrate must be multiples of 16."},
        {"mp2", 22050, 2, 176000, "Audio Bitrate is larger than 160 kbps."},
        // What MPEG allows the MP3 encoder, which would write less than asked for without a word.
        {"libmp3lame", 44100, 2, 448000, "Audio Bitrate is larger than 320 kbps."},
        {"libmp3lame", 44100, 2, 31000, "Audio Bitrate is smaller than 32 kbps."},
        {"libmp3lame", 22050, 2, 176000, "Audio Bitrate is larger than 160 kbps."},
        {"libmp3lame", 22050, 2, 56000, nullptr},
    };
    for (const Case& c : cases) {
        select(test::child<QComboBox>(dialog, "cmbAudioCodecs"), c.codec);
        select(test::child<QComboBox>(dialog, "cmbSampleRates"), c.sampleRate);
        select(test::child<QComboBox>(dialog, "cmbChannels"), c.channels);
        // Set last, so that the three choices before it cannot move the bitrate away from the
        // value under test.
        select(test::child<QComboBox>(dialog, "cmbAudioBitrates"), c.bitrate);
        // Must be registered before the settings are read, since the message appears during that
        // call.
        if (c.refusal)
            test::expectMessage(c.refusal);
        VavuriduItem out;
        EXPECT_EQ(dialog.getUserSettings(&out), !c.refusal) << c.codec << ' ' << c.bitrate;
        // Catches a refusal that came without its message, which the return value alone would not
        // show.
        EXPECT_TRUE(test::DialogWatcher::allAnswered()) << c.codec << ' ' << c.bitrate;
    }
}

TEST(SettingDlg, KeepsFiveOneChannelsForTheEncodersThatHaveThem)
{
    VavuriduModel model;
    loadAudioRules(model);
    VavuriduSettingDlg dialog;
    dialog.init(&model, model.index(0, 0, model.index(0, 0)), nullptr, nullptr);
    auto* codecs = test::child<QComboBox>(dialog, "cmbAudioCodecs");
    auto* channels = test::child<QComboBox>(dialog, "cmbChannels");

    select(codecs, "libmp3lame");
    test::expectMessage("The Channels you selected does not support the Audio Encoder.");
    // Sends the row of 5.1 without selecting it, so the handler has to work from the row it is
    // given. The rows are 0, 1, 2 and 6 channels: 5.1 is row 3, and one back is row 2, stereo.
    emit channels->activated(channels->findData(6));
    EXPECT_EQ(channels->currentData(), 2) << "one row back: stereo";

    select(codecs, "ac3");
    select(channels, 6);
    emit channels->activated(channels->currentIndex()); // AC-3 has 5.1: no warning.
    // Now 5.1 really is selected when the encoder changes. The handler of the encoder box must
    // correct the channels by itself, with no message registered.
    select(codecs, "libmp3lame");
    emit codecs->activated(codecs->currentIndex());
    EXPECT_EQ(channels->currentData(), 2) << "choosing an encoder without 5.1 moves quietly";
}

TEST(SettingDlg, AsksBeforeDroppingChangesAndDeletesTheUsersProfiles)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduUserGroup* users = model.groupUserDefined();
    // Three profiles, so that the middle one has a neighbour on both sides when it is deleted.
    // Each is a copy of profile 2 with its own ID and name, and its zoom mode is added to the
    // model separately.
    for (const char* name : {"First", "Second", "Third"}) {
        auto* mine = new VavuriduItem(model.profileByID(2), &model);
        mine->setProfileID(users->nextProfileID());
        mine->setNativeName(name);
        mine->setModel(&model);
        model.addUserProfile(mine);
        model.addprofileextdata(mine->profileID(), zoom::Full);
    }
    // Row 1 is "Second". The task record below repeats its values, and the zoom mode matches the
    // stored one, so the dialog must not see a difference when it opens.
    const VavuriduItem* second = users->item(1);
    COOutput output{};
    record::setText(output.videoCodec, second->videoCodecName);
    record::setText(output.audioCodec, second->audioCodecName);
    output.width = second->width;
    output.height = second->height;
    output.frameRate = second->frameRate;
    output.videoBitrate = second->videoBitRate;
    output.sampleRate = second->sampleRate;
    output.channels = second->channel;
    output.audioBitrate = second->audioBitRate;
    CIInput input{};
    input.zoomMode = zoom::Full;

    VavuriduSettingDlg dialog;
    dialog.setZoomSettingEnabled(true);
    // The index is built by row under the user group, the same place that "Third" is expected to
    // take after the deletion.
    dialog.init(&model, model.index(1, 0, model.groupModelIndex(users)), &input, &output);
    dialog.show();
    EXPECT_FALSE(dialog.isModified()) << "the task's own values";
    select(test::child<QComboBox>(dialog, "cmbVideoBitrates"), 3000000);
    EXPECT_TRUE(dialog.isModified());

    // The question is registered first, because the click below does not return until it has been
    // answered.
    test::expectMessage("You have changed some settings. Do you want to save?", ZyMessageBox::Cancel);
    test::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_TRUE(dialog.isVisible()) << "Cancel in the question keeps the dialog";

    // Kept as a number because the profile behind the pointer is about to be deleted, and the ID
    // is needed afterwards.
    const int secondId = second->profileID();
    test::expectMessage("Delete user defined profile \"Second\", are you sure?", ZyMessageBox::Yes);
    test::click(dialog, "btnProfileDelete");
    // The selection moves on at once to the profile that followed.
    EXPECT_EQ(model.profileByModelIndex(dialog.selectedItemIndex())->nativeName(), "Third");
    // The profile leaves the model somewhat later than the click, so its removal has to be waited
    // for before the counts are checked.
    ASSERT_TRUE(test::waitUntil([&] { return model.profileByID(secondId) == nullptr; }));
    EXPECT_EQ(users->itemCount(), 2);
    // Letterbox is what the model gives for an ID with no entry; the stored mode was Full.
    EXPECT_EQ(model.getprofileextdata(secondId), zoom::Letterbox) << "its zoom entry went with it";
    // "Third" has moved up from row 2 to row 1.
    EXPECT_EQ(dialog.selectedItemIndex(), model.index(1, 0, model.groupModelIndex(users)));

    // The dialog still counts as modified after the deletion, so it asks again. No drops the
    // changes and closes it as rejected.
    test::expectMessage("You have changed some settings. Do you want to save?", ZyMessageBox::No);
    test::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(SettingDlg, ShowsTheChosen3DOutputAndExplainsTheFocusedControl)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduSettingDlg dialog;
    dialog.init(&model, model.indexByGroupIDAndProfileID(6, 104), nullptr, nullptr);
    dialog.show();
    // The preview picture arrives only after the dialog is shown, so it has to be waited for.
    ASSERT_TRUE(test::waitUntil([&] { return !test::child<QLabel>(dialog, "label3DPreview")->pixmap().isNull(); }));

    // Profile 104 has a half-height top and bottom layout with a depth of 5, and the controls must
    // show both.
    EXPECT_TRUE(test::child<QCheckBox>(dialog, "chk3DEnable")->isChecked());
    EXPECT_TRUE(test::child<QRadioButton>(dialog, "radioTopBottomHalf")->isChecked());
    EXPECT_EQ(test::child<QSpinBox>(dialog, "spin3DDepth")->value(), 5);
    VavuriduItem out;
    ASSERT_TRUE(dialog.getUserSettings(&out));
    EXPECT_EQ(out.a3DOutput, stereo::TopBottomHalf);

    // Slider and spin box show the same depth, so moving one must carry the other along.
    test::child<QSlider>(dialog, "slider3DDepth")->setValue(50);
    EXPECT_EQ(test::child<QSpinBox>(dialog, "spin3DDepth")->value(), 50);
    test::child<QRadioButton>(dialog, "radio3DSplitScreen")->setFocus();
    ASSERT_TRUE(test::waitUntil([&] { return test::child<QWidget>(dialog, "radio3DSplitScreen")->hasFocus(); }));
    // The split screen button has the focus, but the note describes the layout chosen under it.
    EXPECT_TRUE(test::child<QTextEdit>(dialog, "lblNotice")->toPlainText().startsWith("Top and Bottom(Half-Height)"));

    test::child<QCheckBox>(dialog, "chk3DEnable")->setChecked(false);
    EXPECT_FALSE(test::child<QWidget>(dialog, "radioTopBottomHalf")->isEnabled());
    // The item still holds the layout from the first reading. With 3D off both fields must be
    // overwritten with 0, whatever the slider says.
    ASSERT_TRUE(dialog.getUserSettings(&out));
    EXPECT_EQ(std::tie(out.a3DOutput, out.a3DDepth), std::make_tuple(0, 0));
}

TEST(SettingDlg, ShowsTheTasksValuesOnlyForItsOwnProfileAndRestoresTheStoredOnes)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    const QModelIndex own = model.indexByGroupIDAndProfileID(1, 1);
    // The task's record differs from profile 1 in size, aspect ratio, frame rate, video bitrate
    // and zoom mode, so each value shown reveals where it came from. The frame rate is in
    // thousandths: 12345 is 12.345 frames per second.
    COOutput output{};
    record::setText(output.videoCodec, "libx264");
    record::setText(output.audioCodec, "libfaac");
    output.width = 1000;
    output.height = 500;
    output.aspectWidth = 21;
    output.aspectHeight = 9;
    output.frameRate = 12345;
    output.videoBitrate = 4000000;
    output.sampleRate = 48000;
    output.channels = 2;
    output.audioBitrate = 192000;
    CIInput input{};
    input.zoomMode = zoom::Medium;

    VavuriduSettingDlg dialog;
    dialog.setZoomSettingEnabled(true);
    dialog.init(&model, own, &input, &output);
    auto* box = test::child<VavuriduBox>(dialog, "cmbProfile");
    auto* size = test::child<QComboBox>(dialog, "cmbResolutions");
    auto* frameRates = test::child<QComboBox>(dialog, "cmbFrameRates");
    // Gathers the five shown values in one tuple, so that a whole state is compared at once. A
    // frame rate box without a current row is given as an empty text.
    const auto shown = [&] {
        return std::make_tuple(
            size->currentText(), test::child<QComboBox>(dialog, "cmbOutputAspectRatio")->currentText(),
            frameRates->currentIndex() < 0 ? QString() : frameRates->currentText(),
            test::child<QComboBox>(dialog, "cmbVideoBitrates")->currentText(), dialog.getzoomSetting());
    };
    // Values outside the lists: typed into the editable boxes, no row in the others.
    EXPECT_EQ(shown(), std::make_tuple("1000*500", "21:9", "", "4000 kbps", int(zoom::Medium)));

    // Another profile must show its own stored values, not the task's. On return to the first one
    // the task's values have to appear again.
    box->setCurrentItemIndex(model.indexByGroupIDAndProfileID(1, 2));
    EXPECT_EQ(shown(), std::make_tuple("1280*720", "Auto", "Keep Original", "5000 kbps", int(zoom::Letterbox)));
    box->setCurrentItemIndex(own);
    EXPECT_EQ(shown(), std::make_tuple("1000*500", "21:9", "", "4000 kbps", int(zoom::Medium)));

    test::child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::RestoreDefaults)->click();
    // These are the values stored in profile 1. They count as a change because they are compared
    // with the task's record, not with the profile.
    EXPECT_EQ(shown(), std::make_tuple("1920*1080", "Auto", "Keep Original", "8000 kbps", int(zoom::Letterbox)));
    EXPECT_TRUE(dialog.isModified());
}

// The hardest deletion to recover from: no user profile is left to move to, the model's default
// points at the deleted one, and a second box shows it.
TEST(SettingDlg, DeletingTheOnlyUserProfileThatIsTheDefaultFallsBackToTheStartProfile)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduUserGroup* users = model.groupUserDefined();
    auto* only = new VavuriduItem(model.profileByID(2), &model);
    only->setProfileID(users->nextProfileID());
    only->setNativeName("Only");
    only->setModel(&model);
    const QModelIndex mine = model.addUserProfile(only);
    model.setDefaultIndex(mine);

    // The main window's picker shows the profile too, and must not go blank when it goes.
    VavuriduBox window;
    window.setProfileModel(&model, mine);
    // Created after the box has been set up, so it counts only what the deletion causes.
    QSignalSpy moved(&window, &VavuriduBox::currentItemIndexChanged);

    VavuriduSettingDlg dialog;
    dialog.init(&model, mine, nullptr, nullptr);
    dialog.show();
    test::expectMessage("Delete user defined profile \"Only\", are you sure?", ZyMessageBox::Yes);
    test::click(dialog, "btnProfileDelete");

    // The product's start profile: group 1, profile 1.
    const QModelIndex start = model.indexByGroupIDAndProfileID(1, 1);
    ASSERT_TRUE(start.isValid());
    // Dialog, default and the other box must all arrive at the start profile. The box may report
    // only one move, with no stop at an empty or neighbouring index on the way.
    EXPECT_EQ(dialog.selectedItemIndex(), start);
    EXPECT_EQ(model.defaultIndex(), start);
    ASSERT_TRUE(test::waitUntil([&] { return users->itemCount() == 0; }));
    // The start profile is not the user's own, so it cannot be deleted.
    EXPECT_FALSE(test::child<QWidget>(dialog, "btnProfileDelete")->isEnabled());
    EXPECT_EQ(window.currentItemIndex(), start);
    EXPECT_EQ(moved.count(), 1);
}

TEST(SettingDlg, AnAudioProfileOffersNoVideoOr3DChoices)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduSettingDlg dialog;
    // Zoom settings are switched on, yet a sound profile must still leave the zoom box empty and
    // give a mode of 0.
    dialog.setZoomSettingEnabled(true);
    dialog.init(&model, model.indexByGroupIDAndProfileID(5, 80), nullptr, nullptr);
    // Disabling the boxes is not enough: they must be empty too, so that no choice of an earlier
    // profile remains on view.
    for (const char* name : {"cmbVideoCodecs", "cmbResolutions", "cmbOutputAspectRatio", "cmbFrameRates",
                             "cmbVideoBitrates", "cmbZoomMode"}) {
        const auto* box = test::child<QComboBox>(dialog, name);
        EXPECT_FALSE(box->isEnabled()) << name;
        EXPECT_EQ(box->count(), 0) << name;
    }
    EXPECT_FALSE(test::child<QWidget>(dialog, "chk3DEnable")->isEnabled());
    EXPECT_FALSE(test::child<QWidget>(dialog, "radio3DSplitScreen")->isEnabled());
    EXPECT_TRUE(test::child<QWidget>(dialog, "cmbAudioCodecs")->isEnabled());
    EXPECT_EQ(dialog.getzoomSetting(), 0);

    VavuriduItem out;
    // A value that the profile does not have, to prove that the field is really written and not
    // just left alone.
    out.width = 123;
    ASSERT_TRUE(dialog.getUserSettings(&out));
    EXPECT_EQ(out.width, 0) << "the profile's own, not read back from the empty boxes";
    EXPECT_EQ(out.audioCodecName, model.profileByID(80)->audioCodecName);
}
