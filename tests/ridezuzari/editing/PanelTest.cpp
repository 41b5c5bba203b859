// The single-task panel in a host's dialog: what it edits reaches the task only on write-back, and converts.

#include "ContextMarker.h"

#include "ridezuzari/Steps.h"
#include "ridezuzari/Tasks.h"
#include "ridezuzari/view/Host.h"

#include "ridezuzari/editing/Ridezuzari.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "raziredu/ZyTrimSeekingBar.h"

#include "framework/ZySettings.h"

#include "support/Media.h"
#include "support/Support.h"

namespace {

// Each test gets its own model with one task made from steps.mp4, and a visible panel that has no
// task loaded yet. A test loads the task with Init, works the panel's widgets by object name, and
// calls GetEditParams to write the edits back. Comparing the task's input before and after that
// call shows which side holds a value.
struct Panel : fixture::Skinned {
    // The panel is shown at once because tests ask child widgets for isVisible(), which is false
    // for every child of a hidden window.
    Panel() : task(tasks.addTask(fixture::steppedClip("steps.mp4"))) { panel.show(); }

    QModelIndex index(FfVideoModelItem* item) const { return tasks.model->itemIndex(item, 0); }
    template <class T = QWidget> T* control(const char* name) { return test::child<T>(panel, name); }
    // Seconds count from midnight, so 65 becomes 00:01:05; QTime wraps at a full day. Going
    // through the editor's own setTime lets its change signal run the panel's range rules, and
    // those may leave another value in the editor than the one passed.
    void setTime(const char* editor, int seconds) { control<QTimeEdit>(editor)->setTime(QTime(0, 0).addSecs(seconds)); }
    int seconds(const char* editor) { return QTime(0, 0).secsTo(control<QTimeEdit>(editor)->time()); }

    // The order of these members matters. The task is added to the model in the initializer list,
    // so the model has to exist first, and destruction in reverse order takes the panel down while
    // its task is still alive.
    fixture::Tasks tasks;
    FfVideoItem* task;
    Ridezuzari panel;
};

} // namespace

TEST(SingleTaskPanel, TrimAndEffectReachTheTaskOnWriteBackAndConvert)
{
    Panel host;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 1));
    // An untouched task selects its whole source, which is 4 seconds long here.
    EXPECT_EQ(host.seconds("tmTrimLength"), 4);
    EXPECT_FALSE(host.panel.isParamsChanged());

    // The selection is a second at least, and ends within the source.
    host.setTime("tmTrimStart", 1);
    // Moving the start keeps the end in place, so the length gives way: 4 - 1 = 3.
    EXPECT_EQ(host.seconds("tmTrimEnd"), 4);
    EXPECT_EQ(host.seconds("tmTrimLength"), 3);
    host.setTime("tmTrimStart", 4);
    // A start of 4 would leave nothing before the end at 4, so it is held at 4 - 1 = 3.
    EXPECT_EQ(host.seconds("tmTrimStart"), 3);
    host.setTime("tmTrimStart", 1);
    host.setTime("tmTrimLength", 0);
    // With the start at 1, a length of 0 is raised to 1, which puts the end at 2.
    EXPECT_EQ(host.seconds("tmTrimLength"), 1);
    host.setTime("tmTrimEnd", 3);
    // Here the start stays and the length follows: 3 - 1 = 2. These are the values the write-back
    // is checked against below.
    EXPECT_EQ(host.seconds("tmTrimLength"), 2);
    // The bar and the label are separate views of the same end, so both have to follow an edit
    // made in the time editors.
    EXPECT_EQ(host.control<ZyTrimSeekingBar>("trimSeekingBar")->trimEnd(), 3);
    EXPECT_EQ(host.control<QLabel>("labelTrimEnd")->text(), "00:00:03");

    host.control<QSpinBox>("spxBrightness")->setValue(30);
    EXPECT_EQ(host.task->input()->effect.brightness, 0); // not yet
    // It starts as true so that the false read afterwards can only have been written by
    // GetEditParams.
    bool applyToAll = true;
    ASSERT_TRUE(host.panel.GetEditParams(host.index(host.task), applyToAll));
    EXPECT_FALSE(applyToAll);
    // A successful write-back makes the panel's values the new baseline, so the same edits no
    // longer count as a change.
    EXPECT_FALSE(host.panel.isParamsChanged());
    EXPECT_DOUBLE_EQ(host.task->input()->trimStart, 1);
    EXPECT_DOUBLE_EQ(host.task->input()->trimLength, 2);
    EXPECT_EQ(host.task->input()->effect.brightness, 30);

    fixture::convertChecked(host.tasks, test::path("out"));
    const QString file = test::path("out/steps.mp4");
    // An encoded file ends on a whole frame or audio packet, so its length may miss 2 seconds
    // slightly.
    EXPECT_NEAR(test::probe(file).duration(), 2, 0.15);
    // The selection runs from 1 up to, but not including, 3. The length alone would also fit a cut
    // taken from the wrong place; the seconds shown prove that the start was respected.
    EXPECT_EQ(fixture::secondsShown(file), (QList<int>{1, 2}));
}

TEST(SingleTaskPanel, LoadsEveryEffectValueOfTheTask)
{
    Panel host;
    FfVideoItem* other = host.tasks.addTask(test::makeClip("other.mp4"));
    // Loading this task first puts neutral values in the widgets, so the values checked later must
    // come from the second Init.
    ASSERT_TRUE(host.panel.Init(host.index(other), 0)); // a task with the neutral effect first
    // This is a reference into the task's record, so the same name sets up the values here and
    // reads what the write-back stored at the end.
    CIEffect& effect = host.task->input()->effect;
    effect.brightness = 20;
    effect.contrast = 30;
    effect.saturation = -10;
    effect.hue = 5;
    effect.deinterlace = 1;
    // The record and the spin box use different scales: 512 is shown as 200, which is 2.56 stored
    // units per step. 200 * 2.56 gives exactly 512 again, so the round trip loses nothing.
    effect.volume = 512;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 0));

    const std::pair<const char*, int> shown[] = {
        {"spxBrightness", 20}, {"spxContrast", 30}, {"spxSaturation", -10}, {"spxHue", 5}, {"spxOutputVolume", 200}};
    for (const auto& [name, value] : shown)
        EXPECT_EQ(host.control<QSpinBox>(name)->value(), value) << name;
    EXPECT_TRUE(host.control<QCheckBox>("chkDeinterlacing")->isChecked());
    // Init fills the widgets through setters that can emit change signals. Those must not count as
    // edits, or a panel that was only opened would claim unsaved changes.
    EXPECT_FALSE(host.panel.isParamsChanged());
    bool applyToAll = false;
    ASSERT_TRUE(host.panel.GetEditParams(host.index(host.task), applyToAll));
    // Nothing was edited, so the write-back has to return each value exactly as it was loaded,
    // including the volume after its conversion both ways.
    EXPECT_EQ(effect.brightness, 20);
    EXPECT_EQ(effect.contrast, 30);
    EXPECT_EQ(effect.saturation, -10);
    EXPECT_EQ(effect.hue, 5);
    EXPECT_EQ(effect.deinterlace, 1);
    EXPECT_EQ(effect.volume, 512);
}

TEST(SingleTaskPanel, APictureChosenAfterRestoreDefaultsReachesTheTask)
{
    Panel host;
    const QString picture = test::path("mark.png");
    QImage square(64, 64, QImage::Format_ARGB32);
    square.fill(Qt::red);
    // The picture has to be on disk before the file dialog is asked to choose it.
    ASSERT_TRUE(square.save(picture));
    // A reference to the helper the task holds, so the check after the write-back reads the stored
    // state and not a copy taken now.
    FfWatermarkHelper& stored = *host.task->ffWatermarkHelper();
    stored.enabled = true;
    stored.textMode = false;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 3));
    EXPECT_TRUE(host.control<QRadioButton>("radioWatermarkPic")->isChecked());

    // The panel was opened on page 3, so it is the watermark page that is reset. Only the panel
    // changes; the task keeps its enabled picture mark until the write-back.
    host.panel.resetCurrentPage();
    // The page shows the defaults: no mark, and neither kind chosen yet.
    EXPECT_FALSE(host.control<QCheckBox>("chkWatermarkEnable")->isChecked());
    EXPECT_FALSE(host.control<QRadioButton>("radioWatermarkText")->isChecked());
    EXPECT_FALSE(host.control<QRadioButton>("radioWatermarkPic")->isChecked());

    host.control<QCheckBox>("chkWatermarkEnable")->setChecked(true);
    host.control<QRadioButton>("radioWatermarkPic")->click();
    // The answer is arranged before the click because a modal file dialog keeps click() from
    // returning until it is closed.
    test::expectFileDialog(picture);
    host.control<QToolButton>("btnWatermarkPicSel")->click();
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
    bool applyToAll = false;
    ASSERT_TRUE(host.panel.GetEditParams(host.index(host.task), applyToAll));
    // The reset left neither kind chosen, so this catches a write-back that falls back to text
    // although the picture button was clicked afterwards.
    EXPECT_FALSE(stored.textMode);
    // The file is asserted first so that its path is read only when there is one.
    ASSERT_TRUE(host.task->input()->waterMark.file);
    EXPECT_EQ(host.task->input()->waterMark.file.path(), picture);
}

TEST(SingleTaskPanel, TheTextPictureIsThePanelsUntilWrittenBack)
{
    // The directory is noted outside the inner block because it is listed after the panel and the
    // model have been destroyed.
    const QDir temp(ZySettings::instance()->outputTempDir());
    {
        Panel host;
        ASSERT_TRUE(host.panel.Init(host.index(host.task), 3));
        host.control<QCheckBox>("chkWatermarkEnable")->setChecked(true);
        // Key events make the line edit emit textEdited as typing does; setText would emit only
        // textChanged.
        QTest::keyClicks(host.control("edtWatermarkText"), "Mark");
        const FfWatermarkHelper& stored = *host.task->ffWatermarkHelper();
        // Any of three states will do before the write-back: no file name, a name without a file,
        // or a file that holds no readable image yet. What must not exist is a finished picture
        // under the task's name.
        EXPECT_TRUE(stored.tempPictureFile.isEmpty() || !QFile::exists(stored.tempPictureFile) ||
                    QImage(stored.tempPictureFile).isNull());
        EXPECT_FALSE(host.task->input()->waterMark.file);
        EXPECT_TRUE(host.panel.isParamsChanged());

        bool applyToAll = false;
        ASSERT_TRUE(host.panel.GetEditParams(host.index(host.task), applyToAll));
        ASSERT_TRUE(host.task->input()->waterMark.file);
        // The task reads its own copy of the picture.
        EXPECT_EQ(host.task->input()->waterMark.file.path(), stored.tempPictureFile);
        EXPECT_FALSE(QImage(stored.tempPictureFile).isNull());
        EXPECT_TRUE(stored.enabled);
        EXPECT_EQ(stored.text, "Mark");
    }
    // Both the panel's picture and the task's copy must be gone by now. The listing covers the
    // whole directory, so a PNG left there by something else fails this check too.
    EXPECT_EQ(temp.entryList({"*.png"}, QDir::Files), QStringList()) << "no picture left behind";
}

TEST(SingleTaskPanel, LoadsOnlyTasksWithARecordAndGivesBackWhatTheLastOneTookAway)
{
    Panel host;
    FfVideoItem* sound = host.tasks.addTask(test::makeClip("sound.m4a", {.video = ""}));
    FfVideoItem* other = host.tasks.addTask(test::makeClip("other.mp4"));
    ASSERT_TRUE(host.tasks.model->appendMergedItem({host.index(host.task), host.index(other)}));
    // The merged item is appended after the three tasks at rows 0 to 2, so it is found at row 3.
    FfVideoModelItem* merged = host.tasks.model->virtualRootItem()->item(3);

    ASSERT_TRUE(host.panel.Init(host.index(host.task), 2));
    host.control<QSpinBox>("spinCropWidth")->setValue(10); // below the smallest crop
    // The spin box itself shows the corrected 32, so the panel never displays a crop that it would
    // not write.
    EXPECT_EQ(host.control<QSpinBox>("spinCropWidth")->value(), 32);
    // The arrows move the crop by a pixel; other keys on the viewer do nothing.
    QTest::keyClick(host.control("wdgOrgVideo"), Qt::Key_Right);
    QTest::keyClick(host.control("wdgOrgVideo"), Qt::Key_A);
    // One press of Right moves the left edge from 0 to 1, and the A key adds nothing to that. The
    // crop was narrowed first, which leaves it room to move.
    EXPECT_EQ(host.control<QSpinBox>("spinCropLeft")->value(), 1);
    // A refused Init must leave the panel as it was. If it cleared the loaded task first, the
    // write-back below would fail and the crop edits would be lost.
    EXPECT_FALSE(host.panel.Init(host.index(merged), 0));
    EXPECT_FALSE(host.panel.Init({}, 0));
    // Still the first task's edits.
    bool applyToAll = false;
    ASSERT_TRUE(host.panel.GetEditParams(host.index(host.task), applyToAll));
    EXPECT_EQ(host.task->input()->crop.width, 32);
    EXPECT_EQ(host.task->input()->crop.left, 1);

    auto* tabs = host.control<QTabWidget>("tabVideoEdit");
    ASSERT_TRUE(host.panel.Init(host.index(sound), 0));
    // For this task the crop page and the brightness slider are switched off.
    EXPECT_FALSE(tabs->isTabEnabled(2));
    EXPECT_FALSE(host.control("sliderBrightness")->isEnabled());
    ASSERT_TRUE(host.panel.Init(host.index(other), 0));
    // Init has to set the enabled states in both directions. If it only switched things off, each
    // task loaded after the sound would stay without its crop page.
    EXPECT_TRUE(tabs->isTabEnabled(2));
    EXPECT_TRUE(tabs->isTabEnabled(3));
    EXPECT_TRUE(host.control("sliderBrightness")->isEnabled());
}

TEST(SingleTaskPanel, PlaysAgainAfterAStop)
{
    Panel host;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 0));
    // The second round is the real check, since playing again has to work from whatever state the
    // first stop left behind.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(host.control<QToolButton>("btnPlay"), Qt::LeftButton);
        // Playback starts some time after the click, so the test waits for the Pause button.
        // Stopping earlier would not exercise a running preview.
        ASSERT_TRUE(test::waitUntil([&] { return host.control("btnPause")->isVisible(); })) << round;
        if (round == 0) {
            // This gives the preview time to draw before the panel is grabbed.
            QTest::qWait(300);
            fixture::keep(host.panel.grab().toImage(), "panel-playing");
        }
        QTest::mouseClick(host.control<QToolButton>("btnStop"), Qt::LeftButton);
        // Unlike starting, stopping is checked without a wait: the Play button has to be back by
        // the time click handling returns.
        EXPECT_TRUE(host.control("btnPlay")->isVisible());
        QTest::qWait(50); // the stopped preview goes once its signal is over
    }
    auto* tabs = host.control<QTabWidget>("tabVideoEdit");
    // Each page is opened once and its image kept. Nothing is compared here, so the loop only
    // shows that each page can be drawn after a stop.
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        fixture::keep(host.panel.grab().toImage(), QString("panel-page-%1").arg(page));
    }
}

TEST(SingleTaskPanel, HostsReachItsSlotsByName)
{
    Panel host;
    // Before a task is loaded the slots have nothing to work on, and do nothing.
    for (const char* slot : {"on_btnWatermarkTextFontClicked", "on_btnWatermarkTextColorClicked",
                             "on_btnWatermarkPicSelClicked", "on_cropChanged", "on_watermarkChanged"})
        ASSERT_TRUE(QMetaObject::invokeMethod(&host.panel, slot)) << slot;
    // Loading a task makes the later calls act on real values; the calls above ran without one.
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 2));
    // indexOfSlot matches the normalized signature as text, so a QRect parameter is written
    // without const or reference. A renamed slot or a changed parameter still compiles but gives
    // -1 here, which is how a host that connects by string would lose it.
    for (const char* slot : {"on_speakerOn()",
                             "on_speakerOff()",
                             "on_hueChanged(int)",
                             "on_contrastChanged(int)",
                             "on_brightnessChanged(int)",
                             "on_saturationChanged(int)",
                             "on_volumeChanged(int)",
                             "on_cropLeftChanged(int)",
                             "on_cropTopChanged(int)",
                             "on_cropWidthChanged(int)",
                             "on_cropHeightChanged(int)",
                             "onKeepAspectRatioStateChanged(int)",
                             "onAspectRatioModeCurrentIndexChanged(int)",
                             "onProcKeepAspectRatio(bool)",
                             "onOrgVideoFocusRectChanged(QRect)",
                             "onOutVideoFocusRectChanged(QRect)",
                             "on_chkWatermarkEnableStateChanged(int)",
                             "on_radioWatermarkTextToggled(bool)",
                             "on_radioWatermarkPicToggled(bool)",
                             "on_edtWatermarkTextEdited(QString)",
                             "on_btnWatermarkTextFontClicked()",
                             "on_btnWatermarkTextColorClicked()",
                             "on_btnWatermarkPicSelClicked()",
                             "on_spinWatermarkLeftChanged(int)",
                             "on_spinWatermarkTopChanged(int)",
                             "on_spinWatermarkWidthChanged(int)",
                             "on_spinWatermarkHeightChanged(int)",
                             "on_spinWatermarkTransparentChanged(int)",
                             "on_showSourceClicked(bool)",
                             "on_showRenderClicked(bool)",
                             "on_showAudioClicked(bool)"})
        EXPECT_GE(Ridezuzari::staticMetaObject.indexOfSlot(slot), 0) << slot;

    // The slot's name describes the button and not the result: on_speakerOn silences the preview
    // and shows btnSpeakerOff, and clicking that button brings the sound back. previewVolume
    // reports the silent state by returning false.
    ASSERT_TRUE(QMetaObject::invokeMethod(&host.panel, "on_speakerOn"));
    int volume = 0;
    EXPECT_FALSE(host.panel.previewVolume(volume));
    EXPECT_TRUE(host.control("btnSpeakerOff")->isVisible());
    QTest::mouseClick(host.control<QToolButton>("btnSpeakerOff"), Qt::LeftButton);
    EXPECT_TRUE(host.panel.previewVolume(volume));
    // The type in Q_ARG has to match the slot's parameter, or invokeMethod returns false. Within
    // one thread the call is direct, so the slider can be checked on the next line.
    ASSERT_TRUE(QMetaObject::invokeMethod(&host.panel, "on_contrastChanged", Q_ARG(int, 40)));
    EXPECT_EQ(host.control<QSlider>("sliderContrast")->value(), 40);
    // The crop keeps its rules whichever way a change comes.
    ASSERT_TRUE(QMetaObject::invokeMethod(&host.panel, "on_cropWidthChanged", Q_ARG(int, 10)));
    EXPECT_EQ(host.control<QSpinBox>("spinCropWidth")->value(), 32);
    // The rectangle reads left 8, top 6, width 64, height 48. It is large enough for the crop
    // rules to leave it unchanged.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&host.panel, "onOrgVideoFocusRectChanged", Q_ARG(QRect, QRect(8, 6, 64, 48))));
    EXPECT_EQ(host.control<QSpinBox>("spinCropLeft")->value(), 8);
    EXPECT_EQ(host.control<QSpinBox>("spinCropWidth")->value(), 64);
    bool applyToAll = false;
    ASSERT_TRUE(host.panel.GetEditParams(host.index(host.task), applyToAll));
    EXPECT_EQ(host.task->input()->effect.contrast, 40);
    EXPECT_EQ(host.task->input()->crop.left, 8);
    // The height is checked only in the record, which shows that the whole rectangle went through
    // and not just the two editors checked above.
    EXPECT_EQ(host.task->input()->crop.height, 48);
}

TEST(SingleTaskPanel, ItsListsAndPictureDialogSpeakInItsOwnContext)
{
    Panel host;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 3));
    // The marker puts brackets round texts looked up in the named context. A text that the panel
    // looked up under another class name would appear here without them.
    const fixture::ContextMarker marker("Ridezuzari");
    // Language changes reach widgets as posted events. Delivering them now makes the lists refill
    // before they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(host.control<QComboBox>("cmbZoomMode")->itemText(2), "[Pan & Scan]");
    EXPECT_EQ(host.control<QComboBox>("cmbAspectRatioMode")->itemText(1), "[Crop area]");
    // The ratio carries no brackets: it is the same in every language and is not translated.
    EXPECT_EQ(host.control<QComboBox>("cmbAspectRatioMode")->itemText(2), "16:9");
    // The checks run inside the dialog, so they are registered before the slot opens it. The
    // dialog is then rejected, because the slot would otherwise not return.
    test::expectDialog<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "[Select Picture]");
        // value(1) gives an empty string when there is no second filter, so a short list fails the
        // check instead of stopping the program.
        EXPECT_TRUE(dialog.nameFilters().value(1).startsWith("[JPEG Images] ("))
            << dialog.nameFilters().join(";;").toStdString();
        dialog.reject();
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(&host.panel, "on_btnWatermarkPicSelClicked"));
    EXPECT_TRUE(test::DialogWatcher::allAnswered());
}

TEST(SingleTaskPanel, PlaySectionWaitsUntilThePreviewStops)
{
    Panel host;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 0));
    auto* section = host.control<QToolButton>("btnPlayTrim");
    EXPECT_TRUE(section->isEnabled());
    QTest::mouseClick(host.control<QToolButton>("btnPlay"), Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return host.control("btnPause")->isVisible(); }));
    // The section button is tied to the preview as a whole and not to the Play button: it stays
    // off while playing and while paused, and comes back only with Stop.
    EXPECT_FALSE(section->isEnabled());
    QTest::mouseClick(host.control<QToolButton>("btnPause"), Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return host.control("btnPlay")->isVisible(); }));
    EXPECT_FALSE(section->isEnabled()) << "it would go on with the whole source";
    QTest::mouseClick(host.control<QToolButton>("btnStop"), Qt::LeftButton);
    EXPECT_TRUE(section->isEnabled());
}

TEST(SingleTaskPanel, TheAspectListShapesBothViewers)
{
    Panel host;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 0));
    auto* aspect = host.control<QComboBox>("cmbAspectRatio");
    // The numbers are the data of the list's entries, 2 for 16:9 and 1 for 4:3. Finding them by
    // data keeps the test independent of the order of the entries.
    for (const auto& [data, ratio] : {std::pair{2, 16.0 / 9}, std::pair{1, 4.0 / 3}}) {
        aspect->setCurrentIndex(aspect->findData(data));
        for (const char* name : {"wdgOrgVideo", "wdgOutVideo"}) {
            const QSize shape = host.control(name)->sizeHint();
            // Size hints are whole pixels, so the ratio is rarely exact: 100 by 56 gives 1.786
            // where 16:9 is 1.778.
            EXPECT_NEAR(double(shape.width()) / shape.height(), ratio, 0.02) << name << data;
        }
    }
}

TEST(SingleTaskPanel, PlayTriesAgainAfterThePreviewCouldNotStart)
{
    Panel host;
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 0));
    const QString source = test::path("steps.mp4");
    // The source goes away only after Init, so the task is loaded normally and just the preview
    // fails. Without the assertion, a failed rename would let playback start and blur the result.
    ASSERT_TRUE(QFile::rename(source, source + ".away"));
    QTest::mouseClick(host.control<QToolButton>("btnPlay"), Qt::LeftButton);
    // A start that fails gives nothing to wait for, so a fixed pause has to be long enough for a
    // wrong one to show.
    QTest::qWait(200);
    EXPECT_FALSE(host.control("btnPause")->isVisible());
    ASSERT_TRUE(QFile::rename(source + ".away", source));
    QTest::mouseClick(host.control<QToolButton>("btnPlay"), Qt::LeftButton);
    // The failed attempt must not leave the panel believing that a preview exists, or this second
    // click would do nothing.
    EXPECT_TRUE(test::waitUntil([&] { return host.control("btnPause")->isVisible(); }));
}

TEST(SingleTaskPanel, WritesBackOnlyIntoTheTaskItLoaded)
{
    Panel host;
    FfVideoItem* blue = host.tasks.addTask(test::makeClip("blue.mp4"));
    // The source is copied before the attempt, so the later comparison is with the old value and
    // not with the record itself.
    const QByteArray blueSource = record::text(blue->input()->sourceUri).toUtf8();
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 0));
    host.control<QSlider>("sliderBrightness")->setValue(40);
    bool applyToAll = false;
    EXPECT_FALSE(host.panel.GetEditParams(host.index(blue), applyToAll));
    // Writing into the wrong task could also replace its source with that of steps.mp4, so the
    // source is checked along with the effect.
    EXPECT_EQ(record::text(blue->input()->sourceUri).toUtf8(), blueSource);
    EXPECT_EQ(blue->input()->effect.brightness, 0);
    EXPECT_FALSE(host.panel.GetEditParams(QModelIndex(), applyToAll));
    // The two refusals must not discard the edit: the 40 still reaches the task that was loaded.
    EXPECT_TRUE(host.panel.GetEditParams(host.index(host.task), applyToAll));
    EXPECT_EQ(host.task->input()->effect.brightness, 40);
}
