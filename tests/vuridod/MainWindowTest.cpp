/*
 * Drives the real main window in process: the tests find its child widgets by object name, click
 * them, and compare pages, model rows and converted files with what a user should get. Window
 * holds the shown frame and a freshly made clip whose left eye is red and right eye blue, so a
 * pixel of the output tells which eye landed where. A dialog that an action will open is announced
 * through the expect functions before that action. Product parameters, settings and the desktop's
 * volume are reached through shared objects, so tests that depend on them set or read them around
 * the step they check.
 */
#include "vuridod/mainwindow/MainWindow.h"
#include "vuridod/dialogs/ConversionSettings.h"
#include "vuridod/dialogs/OptionDialog.h"
#include "vuridod/mainwindow/GettingStartedFrm.h"
#include "vuridod/mainwindow/MainWindowBase.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoModelItem.h"
#include "ridezuzari/model/loading/FfDVDParserModeDlg.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/widgets/VavuriduBox.h"

#include "framework/ZyProductInfo.h"
#include "framework/ZySettings.h"

#include "support/Discs.h"
#include "support/Media.h"
#include "support/Support.h"

#include <QAbstractSlider>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// One eye of the usual source. Two of them side by side make a 320*120 frame, the size that the
// language change test reads from the window.
constexpr QSize Eye{160, 120};
constexpr int WavProfile = 90;        // PCM sound in WAV
constexpr int SurroundMkvProfile = 4; // H.264 and 5.1 AC-3 in Matroska

/// The window as a user meets it, with a side-by-side source whose left eye is red and right eye blue.
struct Window {
    // The frame is shown before anything else, because isVisible() on a child is true only while
    // its ancestors are shown. The low -crf keeps the compressed red and blue near the pure
    // colours that the tests measure against. A test that needs another clip assigns source before
    // it calls addSource().
    Window()
    {
        frame.show();
        source =
            test::makeClip("camera/holiday.mp4",
                           {.seconds = 2, .video = test::sideBySide("red", "blue", Eye), .options = {"-crf", "5"}});
    }

    MainWindow& main() { return *frame.mainWindow(); }
    // Object name of the page now on top of the stack: pgMainwindow for the start, pgGettingStart
    // for a mode without a source, pgvideoediter once a source is loaded.
    QString pageName() { return test::child<QStackedWidget>(main(), "stackedWidget")->currentWidget()->objectName(); }

    /// Adds the source through the open-file dialog and waits until the editor shows it.
    void addSource()
    {
        // Announced before the click, since the click is what opens the dialog. The wait at the
        // end is needed because the editor page may come up some time after the dialog has closed.
        // A failed ASSERT here returns from addSource() alone; the calling test runs on.
        test::expectFileDialog(source);
        test::click(main(), "btn_Add");
        ASSERT_TRUE(test::waitUntil([&] { return pageName() == "pgvideoediter"; }));
    }

    /// Converts and answers the question at the end; returns the converted file.
    QString convert()
    {
        // The returned path has a fixed name, so this helper fits sources called holiday with an
        // MP4 profile. Tests with another source name or a disc go through the same steps
        // themselves and look for their own file. The check is an EXPECT because an ASSERT can't
        // be used in a function that returns a value.
        test::expectMessage("Conversion completed.", ZyMessageBox::No);
        test::click(main(), "btn_Convert");
        EXPECT_TRUE(test::DialogWatcher::allAnswered());
        return ZySettings::instance()->outputVideoDir() + "/holiday.mp4";
    }

    MainWindowBase frame;
    QString source;
};

/// Whether a task's record carries the 3D settings that a first source of 2D to 3D gets.
void expectTwoDToThreeDDefaults(const CIInput& input)
{
    // partMask is a set of bits, so the 3D part is tested with & and other parts may be present
    // too. The DVD test applies this to a disc and then to a file loaded after it, which must both
    // get the same values.
    EXPECT_TRUE(input.partMask & CIInput::Video3DPart);
    EXPECT_EQ(input.video3D.outputType, stereo::SideBySideHalf);
    EXPECT_EQ(input.video3D.depth, stereo::DefaultDepth);
}

/// Loads the DVD folder through the File menu; the loading mode dialog gets `accept`.
void addDvd(Window& window, const QString& disc, bool accept = true)
{
    test::expectFileDialog(disc + "/VIDEO_TS"); // a folder inside the disc finds its root
    // Both dialogs are announced before the trigger: the one that picks the folder and the one
    // that asks for the loading mode. With accept false the second is rejected, which cancels the
    // load after a folder has been chosen.
    test::expectDialog<FfDVDParserModeDlg>(
        [accept](FfDVDParserModeDlg& dialog) { accept ? dialog.accept() : dialog.reject(); });
    QAction* addDvd = test::child<QAction>(window.main(), "actionAdd_DVD");
    ASSERT_TRUE(addDvd->isEnabled());
    addDvd->trigger();
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
}

// The last part of the Output File field, meant for a window with a task. Without one the field
// can hold just the output folder, as the preferences test checks, and the result would be that
// folder's name.
QString destinationName(Window& window)
{
    return QFileInfo(test::child<QLineEdit>(window.main(), "editDestination")->text()).fileName();
}

// Takes the place as fractions of the frame, so the checks don't depend on the output size. At
// 1920*1080, (0.5, 0.25) reads pixel (960, 270). Fractions must stay below 1, since 1.0 gives x =
// width, one past the last column.
QColor colourAt(const QImage& frame, double x, double y)
{
    return frame.pixelColor(int(x * frame.width()), int(y * frame.height()));
}

} // namespace

// Before a source is there, a mode shows its getting started page with Next disabled and Convert
// hidden.
TEST(MainWindow, StartsOnTheModesAndGuidesThroughAMode)
{
    Window window;
    EXPECT_EQ(window.pageName(), "pgMainwindow");
    EXPECT_FALSE(test::child(window.main(), "frmEditCtrlButtonBox")->isVisible());

    test::click(window.main(), "btn3Dto2DEdit");
    EXPECT_EQ(window.pageName(), "pgGettingStart");
    EXPECT_FALSE(test::child(window.main(), "btn_Next")->isEnabled()) << "no source yet";
    EXPECT_FALSE(test::child(window.main(), "btn_Convert")->isVisible());

    // No message is announced for this step, unlike the Back clicks in other tests that leave a
    // loaded source and must answer a question.
    test::click(window.main(), "btn_Back"); // nothing loaded: no question
    EXPECT_EQ(window.pageName(), "pgMainwindow");
}

TEST(MainWindow, TheGettingStartedBadgesArePicturesOfTheSkin)
{
    // Both parameters are set before the panel is built, so that it finds them however early it
    // reads them.
    ZyProductInfo::instance()->setExtendParam("showCUDAControls", "1");
    ZyProductInfo::instance()->setExtendParam("showATIControls", "1");
    GettingStartedFrm panel;
    panel.show();
    for (const char* name : {"lblCUDALogo", "lblATILogo"}) {
        auto* badge = test::child<QToolButton>(panel, name);
        EXPECT_TRUE(badge->isVisible()) << name;
        EXPECT_EQ(badge->toolButtonStyle(), Qt::ToolButtonIconOnly) << name << " shows no word";
        // Asks for a pixmap instead of testing the icon itself: a QIcon made from the name of a
        // file that doesn't exist is not null, but it yields a null pixmap.
        EXPECT_FALSE(badge->icon().pixmap(badge->iconSize()).isNull()) << name;
    }
}

TEST(MainWindow, KeepsItsSizeThroughEveryModesPages)
{
    Window window;
    // The starting width is 120 pixels more than the smallest the window asks for. A page that
    // needs more room than this would push the window wider and show up as a changed size.
    window.frame.resize(window.frame.minimumSizeHint().width() + 120, 760);
    QCoreApplication::processEvents();
    const QSize size = window.frame.size();
    // Pending events run first because layouts apply a new page's size requests through the event
    // loop; comparing straight after the click could miss a resize still on its way.
    const auto unchanged = [&](const char* step) {
        QCoreApplication::processEvents();
        EXPECT_EQ(window.frame.size(), size) << step;
    };
    for (const char* mode : {"btn2Dto3DEdit", "btn3Dto3DEdit", "btn3Dto2DEdit"}) {
        SCOPED_TRACE(mode);
        test::click(window.main(), mode);
        unchanged("mode");
        window.addSource();
        unchanged("source");
        // The second page is visited for the two modes with a 3D source. std::string makes this a
        // comparison of the text, where == on two const char* would compare addresses.
        if (std::string(mode) != "btn2Dto3DEdit") {
            test::click(window.main(), "btn_Next");
            unchanged("next");
            test::click(window.main(), "btn_Back");
            unchanged("back to the source page");
        }
        // Back with a source loaded asks first. Yes drops the task and returns to the start page,
        // which the next mode's button needs.
        test::expectMessage("The operation you have done will not be saved", ZyMessageBox::Yes);
        test::click(window.main(), "btn_Back");
        unchanged("back to the start");
    }
}

TEST(MainWindow, AModesTitleAndTextPickItLikeItsButton)
{
    Window window;
    // Each label is paired with the start of the step text it must lead to. The widget
    // lbl_3Dto3D_2 belongs to 3D to 2D in spite of its name.
    const std::pair<const char*, const char*> labels[] = {
        {"lbl2Dto3D", "2D to 3D"}, {"lbl_3Dto3D_1", "3D to 3D"}, {"lbl_3Dto3D_2", "3D to 2D"}};
    for (const auto& [label, mode] : labels) {
        SCOPED_TRACE(label);
        QTest::mouseClick(test::child(window.main(), label), Qt::LeftButton);
        EXPECT_EQ(window.pageName(), "pgGettingStart");
        EXPECT_TRUE(test::child<QLabel>(window.main(), "lbl_step")->text().startsWith(mode));
        test::click(window.main(), "btn_Back");
        // An ASSERT, because the next label can be clicked only from the start page; going on from
        // elsewhere would report failures that say nothing about that label.
        ASSERT_EQ(window.pageName(), "pgMainwindow");
    }
}

TEST(MainWindow, PreviewSoundStartsOnAtHalfAndItsMuteIsKeptAtClose)
{
    Window window;
    auto* volume = test::child<QAbstractSlider>(window.main(), "previewVolume");
    EXPECT_EQ(volume->value(), 50);
    EXPECT_TRUE(volume->isEnabled());
    // The invalid QVariant is the default handed back when nothing is stored, so isValid() being
    // false proves that the window has not written the volume yet.
    EXPECT_FALSE(ZySettings::instance()->applicationParam("Preview/volume", QVariant()).isValid())
        << "written only at close";

    // Calls the slot by name, and invokeMethod returns false if the window has no such slot.
    // Pressing the button for sound that is on mutes it: the slider is disabled and the Off button
    // takes the On button's place.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window.main(), "onbtnSpeakerOnClicked"));
    EXPECT_FALSE(volume->isEnabled());
    // The editor page isn't showing yet, so ask what the window hid rather than what is on screen.
    EXPECT_FALSE(test::child(window.main(), "btnSpeakerOff")->isHidden());
    EXPECT_TRUE(test::child(window.main(), "btnSpeakerOn")->isHidden());
    window.frame.close();
    // The defaults are chosen to differ from the expected values: true against false, and 0
    // against 50. The checks can thus pass only if close() stored both. Muting leaves the volume
    // at 50, so the level is still there when the sound is turned on again.
    EXPECT_FALSE(ZySettings::instance()->applicationParam("Preview/enableVolume", true).toBool());
    EXPECT_EQ(ZySettings::instance()->applicationParam("Preview/volume", 0).toInt(), 50);

    // Closing the frame doesn't destroy the window object here, so the slot can still be called to
    // check that unmuting enables the slider.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window.main(), "onbtnSpeakerOffClicked"));
    EXPECT_TRUE(volume->isEnabled());
}

TEST(MainWindow, AnActionThatLeavesThePositionLeavesNoSeekPending)
{
    Window window;
    // Ten seconds of clip leave room for the position to move during the five-second wait below.
    window.source = test::makeClip("camera/long.mp4", {.seconds = 10, .video = test::sideBySide("red", "blue", Eye)});
    test::click(window.main(), "btn2Dto3DEdit");
    window.addSource();
    auto* bar = test::child<QAbstractSlider>(window.main(), "playSeekingBar");
    // Home where the handle already is: no value changes, so no seek comes to end the action.
    bar->setSliderPosition(bar->value());
    // Emitted by hand to get the signal of a slider action without a change of value. If the
    // window took this for the start of a seek and waited for a new value to end it, the bar would
    // stop following the preview and stay below 1.
    emit bar->actionTriggered(QAbstractSlider::SliderToMinimum);
    EXPECT_TRUE(test::waitUntil([&] { return bar->value() >= 1; }, 5000)) << "the position still follows the preview";
}

/// Types into an editable box of the window and leaves it, as a user does.
void typeInto(MainWindow& window, const QString& box, const QString& text)
{
    // lineEdit() is null for a box that isn't editable, hence the check. setText() doesn't emit
    // editingFinished, the signal for Enter or loss of focus, so it is emitted here to make the
    // window take the text over.
    QLineEdit* edit = test::child<QComboBox>(window, box)->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    emit edit->editingFinished();
}

TEST(MainWindow, EveryChangeWhilePlayingEndsPlayingAfterItsReplay)
{
    Window window;
    // Two seconds are short on purpose: a change made once the bar has reached 1 has its replay, a
    // second later, at about the time the clip is over.
    window.source = test::makeClip("camera/short.mp4", {.seconds = 2, .video = test::sideBySide("red", "blue", Eye)});
    test::click(window.main(), "btn2Dto3DEdit");
    window.addSource();
    auto* bar = test::child<QAbstractSlider>(window.main(), "playSeekingBar");
    // Reads the state from the buttons: while the preview plays, Pause is the one not hidden.
    // isHidden() tells what the window decided for the button itself, whatever page is on screen.
    const auto playing = [&] { return !test::child(window.main(), "btnPause")->isHidden(); };
    auto* profiles = test::child<VavuriduBox>(window.main(), "cmbProfile");
    const VavuriduModel& catalogue = *profiles->profileModel();
    // Changes of what the engine is given only when it starts: each is replayed a second after it.
    const std::function<void()> changes[] = {
        [&] { profiles->setCurrentItemIndex(catalogue.indexByGroupIDAndProfileID(1, 2)); },
        [&] { typeInto(window.main(), "cmbOutputAspectRatio", "4:3"); },
        [&] { typeInto(window.main(), "cbbDisplayResolution", "854*480"); },
        [&] { profiles->setCurrentItemIndex(catalogue.indexByGroupIDAndProfileID(1, 1)); },
    };
    // The changes build on one another in this order. The first picks profile 2 and the last goes
    // back to profile 1, so the last one is a real change as well. Each round first waits until
    // the preview plays, which takes in the restart caused by the round before.
    for (int change = 0; change < int(std::size(changes)); ++change) {
        ASSERT_TRUE(test::waitUntil(playing, 10'000)) << change;
        // Late in the clip, so that it ends before the replay comes.
        ASSERT_TRUE(test::waitUntil([&] { return bar->value() >= 1; }, 10'000)) << change;
        changes[change]();
        // Longer than the second after which the change is replayed, so the check looks at the
        // state after the replay and not at the clip's last moments.
        QTest::qWait(1500);
        EXPECT_TRUE(playing()) << "change " << change << " left the preview stopped";
    }
}

TEST(MainWindow, ThreeDToThreeDConvertsAsChosen)
{
    Window window;
    test::click(window.main(), "btn3Dto3DEdit");
    window.addSource();
    // Half side by side is preselected for a 3D source, and the clip is converted as such without
    // a click on a source format.
    EXPECT_TRUE(test::child<QAbstractButton>(window.main(), "btnOrgSideHalf")->isChecked()) << "the usual source";
    test::click(window.main(), "btn_Next");
    test::click(window.main(), "btnTopBottomHalf");

    const QString file = window.convert();
    const QImage frame = test::frameAt(file, 1);
    ASSERT_EQ(test::probe(file).size(), QSize(1920, 1080));
    // In half top-bottom the left eye fills the upper half and the right eye the lower. The points
    // (960, 270) and (960, 810) are the centres of the halves, away from bars at their edges. The
    // distance of 24 leaves room for what lossy coding and colour conversion do to pure red and
    // blue.
    EXPECT_LE(test::distance(colourAt(frame, 0.5, 0.25), Qt::red), 24);
    EXPECT_LE(test::distance(colourAt(frame, 0.5, 0.75), Qt::blue), 24);
    EXPECT_TRUE(window.frame.isVisible()) << "the window comes back after the batch";
}

TEST(MainWindow, ThreeDToTwoDKeepsTheChosenEye)
{
    Window window;
    test::click(window.main(), "btn3Dto2DEdit");
    window.addSource();
    test::click(window.main(), "btn_Next");
    test::click(window.main(), "btnRight");

    // The first colour check, at the centre, tells the eye: blue is the right one. The second
    // tells the shape: an 8:3 picture 1920 wide is 720 high, which leaves bars of 180 rows above
    // and below in 1080. The point at 0.05 is row 54, well inside the upper bar.
    const QImage frame = test::frameAt(window.convert(), 1);
    EXPECT_LE(test::distance(colourAt(frame, 0.5, 0.5), Qt::blue), 24);
    // A half-width eye is seen at the whole frame's shape, 8:3, so the 16:9 output has bars above and below.
    EXPECT_LE(test::distance(colourAt(frame, 0.5, 0.05), Qt::black), 24);
}

TEST(MainWindow, AProfileAndThreeDOutputThatTheEncoderRefusesAreRefusedWhenChosen)
{
    // Profile IDs as the catalogue's group of all profiles knows them; they are looked up together
    // with that group's ID.
    constexpr int DvPal = 29, Amv = 66;
    Window window;
    // The empty audio setting makes a clip without a sound stream, which the second refusal needs.
    window.source =
        test::makeClip("camera/silent.mp4", {.seconds = 1, .video = test::sideBySide("red", "blue", Eye), .audio = ""});
    test::click(window.main(), "btn2Dto3DEdit");
    window.addSource();
    auto* profiles = test::child<VavuriduBox>(window.main(), "cmbProfile");
    const VavuriduModel& catalogue = *profiles->profileModel();
    const QModelIndex dv = catalogue.indexByGroupIDAndProfileID(catalogue.groupAll()->groupID(), DvPal);
    profiles->setCurrentItemIndex(dv);
    // An ASSERT, since the later checks compare with dv to see that a refused choice was taken
    // back. They would mean nothing if DV had not been accepted first.
    ASSERT_EQ(profiles->currentItemIndex(), dv) << "half side by side fits DV's 720*576";

    // A full side by side DV picture would be 1440*576, which DV can't be.
    test::expectMessage("not of 1440*576");
    // Full side by side doubles the width: 2 * 720 = 1440. The refusal must also put the pressed
    // button back, so Half is expected to be checked afterwards.
    test::click(window.main(), "btnSide");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    FfVideoModel& model = *window.main().videoModel();
    EXPECT_TRUE(test::child<QToolButton>(window.main(), "btnSideHalf")->isChecked());

    // AMV files hold a sound stream; this source has none.
    test::expectMessage("doesn't have an audio stream");
    profiles->setCurrentItemIndex(catalogue.indexByGroupIDAndProfileID(catalogue.groupAll()->groupID(), Amv));
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    // Box and task must agree after the refusal: the box shows DV again, and the task's output
    // still has DV's width of 720.
    EXPECT_EQ(profiles->currentItemIndex(), dv);
    EXPECT_EQ(model.itemByModelIndex(model.index(0, 0))->output(0, false)->width, 720);
}

TEST(MainWindow, ConvertWithoutASourceSaysWhatIsMissing)
{
    Window window;
    test::click(window.main(), "btn2Dto3DEdit");
    EXPECT_EQ(window.pageName(), "pgGettingStart");
    test::expectMessage("Please add file(s).");
    // Called by name instead of clicked, because the page for a mode without a source doesn't
    // offer the Convert button, as the first test checks for 3D to 2D.
    QMetaObject::invokeMethod(&window.main(), "onbtn_ConvertClicked");
}

/// Adds a source of two 16:9 eyes side by side in 3D to 2D, and says that it is one: a 32:9 frame, which no one
/// means as one picture.
void addFullSideBySide(Window& window, double seconds)
{
    // Two eyes of 320*180 make a frame of 640*180, which is 32:9. The file is again called
    // holiday, so that Window::convert() returns the right path. The last click is needed because
    // a 3D source starts as half side by side.
    window.source =
        test::makeClip("wide/holiday.mp4", {.seconds = seconds, .video = test::sideBySide("red", "blue", {320, 180})});
    test::click(window.main(), "btn3Dto2DEdit");
    window.addSource();
    test::click(window.main(), "btnOrgSide");
}

TEST(MainWindow, AFullSideBySideFrameStartsWithOneEyesShape)
{
    Window window;
    addFullSideBySide(window, 2);
    // Taken from one eye: half of the 640*180 frame is 320*180, which is 16:9.
    EXPECT_EQ(test::child<QComboBox>(window.main(), "cmbOrgAspectRatio")->currentText(), "16:9");
    test::click(window.main(), "btn_Next");
    test::click(window.main(), "btnLeft");

    const QString file = window.convert();
    const QImage frame = test::frameAt(file, 1);
    // The 16:9 eye fills the 16:9 output, without the bars a 32:9 picture would need.
    EXPECT_LE(test::distance(colourAt(frame, 0.5, 0.05), Qt::red), 24);
    EXPECT_LE(test::distance(colourAt(frame, 0.5, 0.95), Qt::red), 24);
}

TEST(MainWindow, ADecimalEyeAspectCountsAsTheOutputsRatioDoes)
{
    Window window;
    addFullSideBySide(window, 1);
    FfVideoModel& model = *window.main().videoModel();
    // Brings the typed ratio into the task and reads it back. Picking the profile already chosen
    // would be no change, so the helper switches between IDs 1 and 2 on each call. The input is
    // fetched after the switch, so it shows what the task holds then.
    const auto eyeAspect = [&] {
        // A change of profile hands the window's 3D settings to the task.
        auto* profiles = test::child<VavuriduBox>(window.main(), "cmbProfile");
        const VavuriduModel& catalogue = *profiles->profileModel();
        const int other = profiles->currentItemIndex() == catalogue.indexByGroupIDAndProfileID(1, 1) ? 2 : 1;
        profiles->setCurrentItemIndex(catalogue.indexByGroupIDAndProfileID(1, other));
        const AVVideo3D& video3D = model.itemByModelIndex(model.index(0, 0))->input()->video3D;
        return QSize(video3D.inputAspectNum, video3D.inputAspectDen);
    };
    // Expected as reduced fractions: 2.35:1 is 235/100, which is 47/20, and 21:9 is 7/3. A decimal
    // must therefore survive as whole numbers and not be cut to 2:1.
    for (const auto& [typed, expected] : {std::pair{"2.35:1", QSize(47, 20)}, {"21:9", QSize(7, 3)}}) {
        typeInto(window.main(), "cmbOrgAspectRatio", typed);
        EXPECT_EQ(eyeAspect(), expected) << typed;
    }
}

TEST(MainWindow, AMistypedSizeLeavesTheOutputsOwnSizeShown)
{
    Window window;
    test::click(window.main(), "btn2Dto3DEdit");
    window.addSource();
    FfVideoModel& model = *window.main().videoModel();
    // A reference, not a copy, so each later comparison reads the size that the task has at that
    // moment.
    const COOutput& output = *model.itemByModelIndex(model.index(0, 0))->output(0, false);
    auto* size = test::child<QComboBox>(window.main(), "cbbDisplayResolution");
    typeInto(window.main(), "cbbDisplayResolution", "854*480");
    // Sets a known good size first. The mistyped one must fall back to this size, both in the box
    // and in the task.
    ASSERT_EQ(QSize(output.width, output.height), QSize(854, 480));

    test::expectMessage("Please input valid resolution", ZyMessageBox::Ok);
    typeInto(window.main(), "cbbDisplayResolution", "1281*720");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    EXPECT_EQ(size->currentText(), "854*480");
    // No message is announced for this second leave: the text put back has to be a valid size that
    // the window accepts as it stands.
    emit size->lineEdit()->editingFinished(); // leaving the box again keeps it
    EXPECT_EQ(QSize(output.width, output.height), QSize(854, 480));
}

TEST(MainWindow, PreferencesSavedOnLeavingShowAtOnceAndOutliveALanguageChange)
{
    Window window;
    const QString folder = QDir::homePath() + "/Elsewhere";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Runs inside the dialog's own event loop. The action is found by its data, not its text,
    // because the language change may rewrite the texts; the same data must still be selected
    // afterwards. Rejecting comes last, since it is what raises the question about saving.
    const auto answer = [&](OptionDialog& dialog) {
        test::child<QLineEdit>(dialog, "editOutputFolder")->setText(folder);
        QComboBox& action = *test::child<QComboBox>(dialog, "cmbConvertionDoneAction");
        action.setCurrentIndex(action.findData("Shut Down"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        EXPECT_EQ(action.currentData().toString(), "Shut Down");
        // Leaving with Cancel asks, and Yes saves.
        test::expectMessage("Do you want to save the changes", ZyMessageBox::Yes);
        dialog.reject();
    };
    // The window shows the dialog once before it runs it; answer once it runs.
    test::expectDialog<OptionDialog>(
        [&](OptionDialog& dialog) { QTimer::singleShot(100, &dialog, [&] { answer(dialog); }); });
    // Comes back after the dialog has been answered, which keeps folder and answer alive while the
    // timer's function uses them by reference. With no source loaded, the destination field then
    // shows the new folder alone.
    window.main().onActionOptionsClicked();
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    EXPECT_EQ(test::child<QLineEdit>(window.main(), "editDestination")->text(), folder);
    EXPECT_TRUE(isShutdownDoneAction());
}

TEST(MainWindow, AsksAboutAFullVolumeButNotAboutOneItCannotRead)
{
    Window window;
    test::click(window.main(), "btn3Dto2DEdit");
    window.addSource();
    test::click(window.main(), "btn_Next");

    // Stands in for the volume of the output folder, with too little room for the conversion.
    // Answering No to the warning must stop before anything is written, which the missing file
    // shows.
    test::desktop().volume = Desktop::Volume{"/media/small", 1 << 20};
    test::expectMessage("/media/small Disk space may be inadequate", ZyMessageBox::No);
    test::click(window.main(), "btn_Convert");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    EXPECT_FALSE(QFileInfo::exists(ZySettings::instance()->outputVideoDir() + "/holiday.mp4"));

    // Without a value the volume can't be read. convert() announces just the message about
    // completion, so a warning about space has no answer waiting for it here.
    test::desktop().volume = std::nullopt;
    EXPECT_TRUE(QFileInfo::exists(window.convert()));
}

TEST(MainWindow, ADvdFolderFromTheFileMenuConvertsItsLongestTitle)
{
    Window window;
    test::click(window.main(), "btn2Dto3DEdit");
    addDvd(window, test::makeDvdFolder("HOLIDAY"));
    ASSERT_TRUE(test::waitUntil([&] { return window.pageName() == "pgvideoediter"; }));

    // The disc's titles, longest first: only the window's title is checked.
    FfVideoModel& model = *window.main().videoModel();
    const QModelIndex dvd = model.index(0, 0);
    // The disc is one row at the top level and its titles are that row's children, which is why
    // title() passes dvd as the parent index.
    ASSERT_EQ(model.rowCount(dvd), 2);
    const auto title = [&](int row) { return model.itemByModelIndex(model.index(row, 0, dvd)); };
    EXPECT_EQ(title(0)->checkState(), Qt::Checked);
    EXPECT_EQ(title(1)->checkState(), Qt::Unchecked);
    EXPECT_THAT(window.main().windowTitleText().toStdString(), testing::HasSubstr("Title_1"));
    // A disc as the first source gets the same 3D settings as a file.
    expectTwoDToThreeDDefaults(*title(0)->input());
    // Kept from before the conversion, to be compared with the name of the file that is then
    // written.
    const QString shown = destinationName(window);
    EXPECT_TRUE(test::waitUntil([&] { return !test::child(window.main(), "btnPause")->isHidden(); }))
        << "the title plays at once, as a file does";

    test::expectMessage("Conversion completed.", ZyMessageBox::No);
    test::click(window.main(), "btn_Convert");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    const QDir folder(ZySettings::instance()->outputVideoDir());
    // The folder is listed because the output is named after the title, so the fixed path from
    // Window::convert() doesn't fit. A single entry also proves that the unchecked second title
    // was left out.
    const QStringList outputs = folder.entryList({"*.mp4"}, QDir::Files);
    ASSERT_EQ(outputs.size(), 1) << outputs.join(", ").toStdString();
    EXPECT_EQ(outputs[0], shown) << "the Output File field names the file written";
    const test::Probe probe = test::probe(folder.filePath(outputs[0]));
    EXPECT_EQ(probe.size(), QSize(1920, 1080));
    EXPECT_NEAR(probe.duration(), test::dvd::Title1Seconds, 0.3);

    // A file after the disc takes over the window's 3D settings, which the disc's defaults made.
    window.addSource();
    // Fetched anew on each try, as the file's row replaces the disc's. The wait also asks for an
    // input that isn't null, since the next line dereferences it.
    const auto fileTask = [&] { return model.itemByModelIndex(model.index(0, 0))->input(); };
    ASSERT_TRUE(test::waitUntil([&] { return model.rowCount() == 1 && fileTask(); }));
    expectTwoDToThreeDDefaults(*fileTask());
}

TEST(MainWindow, ADiscRootIsAFolderNamedAsTheDiscsOwnAndNotAPartOfAName)
{
    const QString home = test::path();
    // The folders are really made, because a path such as Movie can be known as a disc only by the
    // VIDEO_TS folder inside it. The cases expect the root with a closing slash, or an empty text
    // for no disc. "VIDEO_TS backups" merely begins with the name and holds a disc one level
    // further down, so it is no root itself. In "a\b" the backslash is a plain character of the
    // name, not a separator.
    QDir().mkpath(home + "/VIDEO_TS backups/Movie/VIDEO_TS");
    QDir().mkpath(home + "/a\\b/BDMV/STREAM");
    const struct {
        QString path, dvd, bluray;
    } cases[] = {
        {home + "/VIDEO_TS backups/Movie/VIDEO_TS", home + "/VIDEO_TS backups/Movie/", ""},
        {home + "/VIDEO_TS backups/Movie", home + "/VIDEO_TS backups/Movie/", ""},
        {home + "/VIDEO_TS backups", "", ""},
        {home + "/a\\b/BDMV/STREAM", "", home + "/a\\b/"},
        {home + "/a\\b", "", home + "/a\\b/"},
    };
    for (const auto& [path, dvd, bluray] : cases) {
        EXPECT_EQ(MainWindow::findDvdRoot(path), dvd) << path.toStdString();
        EXPECT_EQ(MainWindow::findBlurayRoot(path), bluray) << path.toStdString();
    }
}

TEST(MainWindow, ACancelledDiscLeavesTheTaskShown)
{
    Window window;
    test::click(window.main(), "btn2Dto3DEdit");
    window.addSource();
    // The false rejects the loading mode dialog, after the folder has been picked but before a
    // disc takes the place of the file.
    addDvd(window, test::makeDvdFolder("HOLIDAY"), false);

    FfVideoModel& model = *window.main().videoModel();
    ASSERT_EQ(model.rowCount(), 1) << "the file's task stays";
    EXPECT_THAT(window.main().windowTitleText().toStdString(), testing::HasSubstr("holiday"));
    // More than the row must remain: the task has to be still convertible and playable, not just
    // listed.
    EXPECT_TRUE(model.canPerformConvert());
    EXPECT_TRUE(test::child(window.main(), "btnPlay")->isEnabled());
}

TEST(MainWindow, ADiscThatFailsAfterDroppingTheLoadedOneLeavesNoTaskShown)
{
    Window window;
    test::click(window.main(), "btn2Dto3DEdit");
    addDvd(window, test::makeDvdFolder("HOLIDAY"));
    // Makes sure a disc is really loaded, since the case is about losing it to the next one.
    ASSERT_THAT(window.main().windowTitleText().toStdString(), testing::HasSubstr("Title_1"));

    // Another DVD replaces the loaded one before it is read, and this one can't be read.
    const QString broken = test::path("BROKEN");
    test::writeFileAt(broken + "/VIDEO_TS/VIDEO_TS.IFO", "not an information file");
    test::expectMessage("the loaded one will be removed", ZyMessageBox::Yes);
    test::expectMessage("");
    addDvd(window, broken);

    // The first disc is gone by the time the second fails, so nothing may refer to it any more: no
    // row, no title of its own in the window's title, and no Play.
    EXPECT_EQ(window.main().videoModel()->rowCount(), 0);
    EXPECT_EQ(window.main().windowTitleText(), ZyProductInfo::instance()->productName());
    EXPECT_FALSE(test::child(window.main(), "btnPlay")->isEnabled());
}

TEST(MainWindow, TheOutputFileFieldNamesTheFileWritten)
{
    Window window;
    // The question mark is left out of the output's name. The field must already show the name
    // without it, and the file must be found under that very name.
    window.source = test::makeClip("camera/works?.mp4", {.seconds = 1, .video = test::sideBySide("red", "blue", Eye)});
    test::click(window.main(), "btn2Dto3DEdit");
    window.addSource();
    EXPECT_EQ(destinationName(window), "works.mp4");

    test::expectMessage("Conversion completed.", ZyMessageBox::No);
    test::click(window.main(), "btn_Convert");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    EXPECT_TRUE(QFileInfo::exists(ZySettings::instance()->outputVideoDir() + "/works.mp4"));
}

TEST(MainWindow, ACueSheetConvertsEveryTrackWithTheWindowsProfile)
{
    Window window;
    test::click(window.main(), "btn2Dto3DEdit");
    // The sheet names its sound file without a folder, so both are put into music. The empty video
    // setting makes a clip of sound alone.
    test::makeClip("music/album.mp3", {.seconds = 4, .video = ""});
    const QString sheet = test::path("music/album.cue");
    // Index times in a cue sheet are minutes, seconds and frames, with 75 frames to a second.
    // 00:01:50 is 1 + 50/75, about 1.67 seconds, so the first track lasts that long and the second
    // the remaining 2.33 of the 4 seconds.
    test::writeFileAt(sheet, "FILE \"album.mp3\" MP3\n"
                             "  TRACK 01 AUDIO\n    TITLE \"Opening\"\n    INDEX 01 00:00:00\n"
                             "  TRACK 02 AUDIO\n    TITLE \"Closing\"\n    INDEX 01 00:01:50\n");
    test::expectFileDialog(sheet);
    test::click(window.main(), "btn_Add");
    ASSERT_TRUE(test::waitUntil([&] { return window.pageName() == "pgvideoediter"; }));

    FfVideoModel& model = *window.main().videoModel();
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 2);
    auto* profiles = test::child<VavuriduBox>(window.main(), "cmbProfile");
    const VavuriduModel& catalogue = *profiles->profileModel();
    // Picked after the sheet is loaded, when both tracks already exist, so the choice has to reach
    // each of them.
    profiles->setCurrentItemIndex(catalogue.indexByGroupIDAndProfileID(catalogue.groupAll()->groupID(), WavProfile));
    test::expectMessage("Conversion completed.", ZyMessageBox::No);
    test::click(window.main(), "btn_Convert");
    EXPECT_TRUE(test::DialogWatcher::allAnswered());

    const QDir folder(ZySettings::instance()->outputVideoDir());
    const QStringList outputs = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(outputs.size(), 2) << outputs.join(", ").toStdString();
    // Both tracks have the profile picked in the window, not only the window's own track.
    const QList<double> lengths = {1 + 50.0 / 75, 4 - (1 + 50.0 / 75)};
    for (int n = 0; n < 2; ++n) {
        const test::Probe probe = test::probe(folder.filePath(outputs[n]));
        EXPECT_TRUE(outputs[n].endsWith(".wav")) << outputs[n].toStdString();
        // The expected length is chosen by the title in the file name, not by the place in the
        // listing, where Closing sorts before Opening.
        EXPECT_NEAR(probe.duration(), lengths[outputs[n].contains("Opening") ? 0 : 1], 0.1) << outputs[n].toStdString();
    }
}

TEST(MainWindow, ALanguageChangeKeepsTheSourcesInformation)
{
    Window window;
    test::click(window.main(), "btn3Dto2DEdit");
    window.addSource();
    const auto texts = [&] {
        QStringList shown;
        for (const char* label : {"lblOrgresolution", "lbllreyesize", "lblOutResolution"})
            shown << test::child<QLabel>(window.main(), label)->text();
        return shown;
    };
    const QStringList before = texts();
    // Makes sure there is something to lose: if the labels were empty from the start, the
    // comparison after the event would pass without proving anything.
    ASSERT_EQ(before[0].trimmed(), "320*120");

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window.main(), &change);
    EXPECT_EQ(texts(), before);
}

TEST(MainWindow, ARefusedAudioTrackLeavesTheTasksTrackShown)
{
    Window window;
    // A 5.1 track and a stereo one; a 5.1 output takes only the first.
    window.source = test::path("camera/surround.mkv");
    QDir().mkpath(QFileInfo(window.source).path());
    // The maps put the video first, then the 5.1 sound and then the other one. The surround track
    // is therefore entry 0 of the track box and the one that must be refused is entry 1.
    test::ffmpeg({"-f",
                  "lavfi",
                  "-i",
                  "testsrc2=size=160x120:rate=25",
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=sample_rate=48000,aformat=channel_layouts=5.1",
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=sample_rate=48000",
                  "-map",
                  "0",
                  "-map",
                  "1",
                  "-map",
                  "2",
                  "-t",
                  "1",
                  "-c:a",
                  "ac3",
                  "file:" + window.source});
    auto* profiles = test::child<VavuriduBox>(window.main(), "cmbProfile");
    const VavuriduModel& catalogue = *profiles->profileModel();
    // Chosen before the source is added, so that the 5.1 profile is in force when the task's
    // tracks are checked.
    profiles->setCurrentItemIndex(
        catalogue.indexByGroupIDAndProfileID(catalogue.groupAll()->groupID(), SurroundMkvProfile));
    test::click(window.main(), "btn2Dto3DEdit");
    window.addSource();
    auto* tracks = test::child<QComboBox>(window.main(), "cmbAudioTrack");
    ASSERT_EQ(tracks->currentIndex(), 0);

    test::expectMessage("5.1 channels or higher");
    tracks->setCurrentIndex(1);
    // setCurrentIndex() doesn't emit activated, which Qt keeps for choices made by the user, so it
    // is emitted here. The window must then answer the refusal by setting the box back to the
    // task's track, 0.
    emit tracks->activated(1);
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    EXPECT_EQ(tracks->currentIndex(), 0);
}

TEST(MainWindow, TheEditorPagesLineUpAsTheirForm)
{
    Window window;
    window.frame.resize(790, 728);
    // Does nothing but process events when the variable is unset or empty, so a normal run writes
    // no pictures.
    const auto keep = [&](const QString& name) {
        // Saved for looking at where VURIDOD_VIEW_SHOTS names a folder.
        QCoreApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("VURIDOD_VIEW_SHOTS"); !folder.isEmpty())
            window.frame.grab().save(folder + "/main-" + name + ".png");
    };
    keep("start");
    const std::pair<const char*, const char*> modes[] = {
        {"btn2Dto3DEdit", "2d-to-3d"}, {"btn3Dto3DEdit", "3d-to-3d"}, {"btn3Dto2DEdit", "3d-to-2d"}};
    for (const auto& [button, name] : modes) {
        SCOPED_TRACE(name);
        test::click(window.main(), button);
        keep(QString(name) + "-getting-started");
        window.addSource();
        keep(QString(name) + "-1");
        // The rows of track, profile and file are indented like the rows above, and their halves kept apart.
        const auto left = [&](const char* widget) {
            // Positions are mapped to the main window, because the labels may sit in different
            // parents and their own x() values could not be compared.
            return test::child(window.main(), widget)->mapTo(&window.main(), QPoint()).x();
        };
        const auto right = [&](const char* widget) {
            QWidget* child = test::child(window.main(), widget);
            // The column just after the widget's last one, so left of one widget minus right of
            // another is the free space between them.
            return child->mapTo(&window.main(), QPoint(child->width(), 0)).x();
        };
        EXPECT_GE(left("label_9"), 16) << "Audio Track:";
        EXPECT_EQ(left("label_13"), left("label_9")) << "Profile:";
        EXPECT_GE(left("label_10") - right("cmbAudioTrack"), 16);
        EXPECT_EQ(left("label_15"), left("label_10")) << "Output File:";
        // The modes with a 3D source have a second page to picture. Back then returns to the first
        // page without a question; the next Back leaves the mode and asks.
        if (std::string(button) != "btn2Dto3DEdit") {
            test::click(window.main(), "btn_Next");
            keep(QString(name) + "-2");
            test::click(window.main(), "btn_Back");
        }
        test::expectMessage("The operation you have done will not be saved", ZyMessageBox::Yes);
        test::click(window.main(), "btn_Back");
    }
}
