// The edit dialog, played as a host plays it: what is set through its controls shows in the converted file.

#include "ContextMarker.h"

#include "ridezuzari/Steps.h"
#include "ridezuzari/Tasks.h"
#include "ridezuzari/view/Host.h"

#include "ridezuzari/editing/FfVideoEditDialog.h"
#include "ridezuzari/editing/RidezuzariEx.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "framework/ZySettings.h"

#include "support/Dialogs.h"
#include "support/Media.h"
#include "support/Support.h"

namespace {

// The null pointer ends the list, as setShownColumns is given no count.
const char* const Columns[] = {FfVideoModelItem::ffvideo_column_name, FfVideoModelItem::ffvideo_column_output, nullptr};

/// A grey left half and a blue right one.
QString halvesClip(const QString& name)
{
    // Two halves of 160x180 make a 320x180 picture. As they differ in colour, a crop to one of
    // them can be told from the converted file.
    return test::makeClip(name, {.seconds = 1,
                                 .video = "color=0x808080:size=160x180:rate=25[l];color=blue:size=160x180:rate=25[r];"
                                          "[l][r]hstack"});
}

// An edit dialog over a model with one two-coloured clip, which stays checked so that convert()
// takes it. The dialog is the last member and is destroyed before the tasks it shows.
struct Edit : fixture::Skinned {
    Edit() : task(tasks.addTask(halvesClip("halves.mp4")))
    {
        // The cast is needed because the parameter isn't const, though the names are.
        tasks.model->setShownColumns(const_cast<const char**>(Columns));
    }

    /// Opens the dialog on a task at a page, and waits until the panel shows it.
    void open(FfVideoModelItem* item, int page)
    {
        dialog = std::make_unique<FfVideoEditDialog>();
        // Page 1 is 3D, 2 crop, 3 effects, 4 watermark and 5 audio.
        ASSERT_TRUE(dialog->init(tasks.model.get(), tasks.model->itemIndex(item, 0), page));
        dialog->show();
        // The panel may take the item over only after init has returned, and a control used before
        // that would still belong to no task.
        ASSERT_TRUE(test::waitUntil([&] { return panel().item() == item; }));
    }

    RidezuzariEx& panel() { return *test::child<RidezuzariEx>(*dialog, "frmEditor"); }
    template <class T = QWidget> T* control(const char* name) { return test::child<T>(*dialog, name); }
    /// A click where a user clicks: a check box or radio button on its mark, any other button in its middle.
    void click(const char* name)
    {
        auto* button = control<QAbstractButton>(name);
        // A check box or radio button reacts only on its mark and text. In a wide one the middle
        // can lie beyond the text, where a click does nothing.
        const bool marked = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        // QTest takes a null point as the middle of the widget.
        QTest::mouseClick(button, Qt::LeftButton, {}, marked ? QPoint(8, button->height() / 2) : QPoint());
    }
    void keep(const QString& name) { fixture::keep(dialog->grab().toImage(), name); }

    /// The converted file of the checked tasks.
    QString convert()
    {
        fixture::convertChecked(tasks, test::path("out"));
        // The name comes from the fixture's own clip, so this path suits only tests that convert
        // that task.
        return test::path("out/halves.mp4");
    }

    fixture::Tasks tasks;
    FfVideoItem* task;
    std::unique_ptr<FfVideoEditDialog> dialog;
};

} // namespace

TEST(EditDialog, WhatIsSetOnItsPagesShowsInTheConvertedFile)
{
    Edit edit;
    edit.open(edit.task, 2);
    EXPECT_EQ(edit.dialog->showPage(), 2);
    EXPECT_FALSE(edit.control("btnApply")->isEnabled());

    // The grey half alone, without keeping the source's shape.
    edit.click("chkKeepAspectRatio");
    // Half of the 320 pixels, starting from the left, is the grey part. The height stays at 180
    // because the ratio was released first.
    edit.control<QSpinBox>("spinCropWidth")->setValue(160);
    EXPECT_EQ(edit.control<QSpinBox>("spinCropHeight")->value(), 180);
    EXPECT_TRUE(edit.control("btnApply")->isEnabled());
    edit.keep("edit-crop");

    edit.click("btnEffect");
    edit.control<QSpinBox>("spinBrightness")->setValue(40);
    // The spin box and the slider show one value, so setting either must move the other.
    EXPECT_EQ(edit.control<QSlider>("sliderBrightness")->value(), 40);
    edit.keep("edit-effect");

    edit.click("btnWatermark");
    EXPECT_EQ(edit.dialog->showPage(), 4);
    edit.click("chkWatermarkEnable");
    EXPECT_TRUE(edit.control<QCheckBox>("chkWatermarkEnable")->isChecked());
    QTest::keyClicks(edit.control("edtWatermarkText"), "MMMM");
    // Leaves the text opaque, so that its pixels stay bright enough for the count at the end.
    edit.control<QSpinBox>("spinWatermarkTransparent")->setValue(0);
    // The test sets no width, so a value above 100 is the dialog's own sizing of the mark.
    EXPECT_GT(edit.control<QSpinBox>("spinWatermarkWidth")->value(), 100);
    edit.keep("edit-watermark");

    edit.click("btn3D");
    edit.click("chk3DEnable");
    edit.click("radio3DSide");
    edit.keep("edit-3d");
    edit.click("btnAudio");
    edit.keep("edit-audio");

    edit.click("btnApply");
    // Apply is enabled only while there are edits to store.
    EXPECT_FALSE(edit.control("btnApply")->isEnabled());
    edit.click("btnClose"); // nothing left unsaved: no question
    EXPECT_FALSE(edit.dialog->isVisible());
    const CIInput& stored = *edit.task->input();
    // The edits were held by the panel until Apply; from here on the task's own input is read,
    // which is what the conversion uses.
    EXPECT_EQ(stored.crop.width, 160);
    EXPECT_EQ(stored.effect.brightness, 40);
    EXPECT_EQ(stereo::outputOf(stored), stereo::SideBySide);
    ASSERT_TRUE(stored.waterMark.file);

    const QString file = edit.convert();
    // Side by side gives each eye a full 1920x1080 picture: 2 * 1920 = 3840.
    EXPECT_EQ(test::probe(file).size(), QSize(3840, 1080));
    const QImage frame = test::frameAt(file, 0.5);
    test::child<QWidget>(*edit.dialog, "frmEditor"); // still there for the pictures above
    fixture::keep(frame, "edit-converted");
    // The grey is measured in the source clip and not taken as 0x80, since encoding can shift it.
    // The rectangle ends at x = 80, well inside the grey half.
    const QColor source = test::meanColor(test::frameAt(test::path("halves.mp4"), 0.5), QRect(40, 120, 40, 40));
    for (int eye : {0, 1}) {
        // Cropped to the grey half and brightened, in both eyes, with the text in the top left corner of each.
        const QColor body = test::meanColor(frame, QRect(eye * 1920 + 800, 600, 300, 300));
        // Grey has about equal red and blue; any part of the blue half in this area would pull
        // them apart.
        EXPECT_LT(std::abs(body.red() - body.blue()), 12) << eye;
        EXPECT_GT(body.red(), source.red() + 40) << eye;
        const QImage corner = frame.copy(eye * 1920, 0, 400, 200);
        int white = 0;
        for (int y = 0; y < corner.height(); ++y)
            for (int x = 0; x < corner.width(); ++x)
                white += qGray(corner.pixel(x, y)) > 235;
        EXPECT_GT(white, 500) << eye;
    }
}

TEST(EditDialog, CancelLeavesTheTaskAsItWas)
{
    Edit edit;
    // A copy, as a reference would follow any change made to the task.
    const CIInput before = *edit.task->input();
    edit.open(edit.task, 3);
    edit.control<QSpinBox>("spinBrightness")->setValue(-30);
    edit.click("btnWatermark");
    edit.click("chkWatermarkEnable");
    QTest::keyClicks(edit.control("edtWatermarkText"), "X");

    // Cancel at the question keeps the dialog and its edits, so the second Close has to ask again.
    test::expectMessage("do you want to save?", ZyMessageBox::Cancel);
    edit.click("btnClose");
    EXPECT_TRUE(edit.dialog->isVisible());
    test::expectMessage("do you want to save?", ZyMessageBox::No);
    edit.click("btnClose");
    EXPECT_FALSE(edit.dialog->isVisible());
    EXPECT_EQ(edit.dialog->result(), QDialog::Rejected);
    EXPECT_EQ(edit.task->input()->effect.brightness, before.effect.brightness);
    EXPECT_FALSE(edit.task->input()->waterMark.file);
    // The watermark is kept in two places, the input and its helper, and neither may have changed.
    EXPECT_FALSE(edit.task->ffWatermarkHelper()->enabled);
}

// Slots that are looked up by name are found at run time by their signature. Renaming one, or
// changing its parameter, would still compile, and indexOfSlot would return -1.
TEST(EditDialog, ThePanelsSlotsGoByTheirNames)
{
    Edit edit;
    edit.open(edit.task, 4);
    RidezuzariEx& panel = edit.panel();
    for (const char* slot : {"onSpinCropLeftChanged(int)",
                             "onSpinCropTopChanged(int)",
                             "onSpinCropWidthChanged(int)",
                             "onSpinCropHeightChanged(int)",
                             "onZoomModeCurrendIndexChanged(int)",
                             "onKeepAspectRatioStateChanged(int)",
                             "onAspectRatioModeCurrentIndexChanged(int)",
                             "onProcKeepAspectRatio(bool)",
                             "onOrgVideoFocusRectChanged(QRect)",
                             "onSliderHueChanged(int)",
                             "onSpinHueChanged(int)",
                             "onSliderContrastChanged(int)",
                             "onSpinContrastChanged(int)",
                             "onSliderBrightnessChanged(int)",
                             "onSpinBrightnessChanged(int)",
                             "onSliderSaturationChanged(int)",
                             "onSpinSaturationChanged(int)",
                             "onOutVideoFocusRectChanged(QRect)",
                             "onChkWatermarkEnableStateChanged(int)",
                             "onRadioWatermarkTextToggled(bool)",
                             "onRadioWatermarkPicToggled(bool)",
                             "onEdtWatermarkTextEdited(QString)",
                             "onBtnWatermarkTextFontClicked()",
                             "onBtnWatermarkTextColorClicked()",
                             "onBtnWatermarkPicSelClicked()",
                             "onSpinWatermarkLeftChanged(int)",
                             "onSpinWatermarkTopChanged(int)",
                             "onSpinWatermarkWidthChanged(int)",
                             "onSpinWatermarkHeightChanged(int)",
                             "onSpinWatermarkTransparentChanged(int)",
                             "onBtnSpeakerOnClicked()",
                             "onBtnSpeakerOffClicked()"})
        EXPECT_GE(RidezuzariEx::staticMetaObject.indexOfSlot(slot), 0) << slot;

    // The watermark page's Restore Defaults leaves neither kind chosen, so that a picture chosen next counts.
    edit.click("chkWatermarkEnable");
    // Choosing the picture first makes sure that Restore Defaults has a choice to clear.
    edit.click("radioWatermarkPic");
    panel.onBtnRestoreDefaultsClicked();
    EXPECT_FALSE(edit.control<QRadioButton>("radioWatermarkPic")->isChecked());
    EXPECT_FALSE(edit.control<QRadioButton>("radioWatermarkText")->isChecked());
    // Returns false if there is no such slot to call by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "onBtnSpeakerOnClicked"));
    int volume = 0;
    EXPECT_FALSE(panel.previewVolume(volume));
}

TEST(EditDialog, ApplyToAllReachesTheOtherTasks)
{
    Edit edit;
    FfVideoItem* other = edit.tasks.addTask(halvesClip("other.mp4"));
    edit.open(edit.task, 3);
    // Two tasks are in the model here, so there is another one to apply to.
    EXPECT_TRUE(edit.control("btnApplyToAll")->isVisible());
    edit.control<QSpinBox>("spinContrast")->setValue(25);
    // The preview plays both pictures, and shows the change at once.
    edit.click("btnPlay");
    ASSERT_TRUE(test::waitUntil([&] { return edit.control("btnPause")->isVisible(); }));
    QTest::qWait(400);
    edit.keep("edit-playing");
    test::expectMessage("apply the settings to all items?", ZyMessageBox::Yes);
    edit.click("btnApplyToAll");
    // The other task was never shown in the panel, so the value can only have come through Apply
    // to All.
    EXPECT_EQ(other->input()->effect.contrast, 25);

    // A change of task with unsaved edits asks first; Yes saves them into the task that was shown.
    edit.control<QSpinBox>("spinHue")->setValue(10);
    test::expectMessage("do you want to save?", ZyMessageBox::Yes);
    edit.control<QTreeView>("videoItemView")->setCurrentIndex(edit.tasks.model->itemIndex(other, 0));
    // The panel may switch after the selection does, so the test waits for it before it looks at
    // either task.
    ASSERT_TRUE(test::waitUntil([&] { return edit.panel().item() == other; }));
    // Were the edit saved after the switch, it would end up in the other task.
    EXPECT_EQ(edit.task->input()->effect.hue, 10);
    EXPECT_EQ(edit.dialog->lastEditItem(), edit.tasks.model->itemIndex(other, 0));
}

// Looks at the whole temporary folder, so it holds only if no other picture is lying there.
TEST(EditDialog, LeavesNoTemporaryPictureBehind)
{
    const QDir temp(ZySettings::instance()->outputTempDir());
    {
        Edit edit;
        edit.open(edit.task, 4);
        edit.click("chkWatermarkEnable");
        QTest::keyClicks(edit.control("edtWatermarkText"), "Mark");
        edit.click("btnApply");
        // Shows that a picture was written at all; without this, the empty folder at the end would
        // prove nothing.
        EXPECT_FALSE(temp.entryList({"*.png"}, QDir::Files).isEmpty());
        // The dialog goes first and the task with the end of the block, so the last check runs
        // when nothing can still be using the picture.
        edit.dialog.reset();
    }
    EXPECT_EQ(temp.entryList({"*.png"}, QDir::Files), QStringList());
}

TEST(EditDialog, ARefusedSaveStaysUnsaved)
{
    // A task that takes no edits.
    struct Refusing : FfVideoItem {
        using FfVideoItem::FfVideoItem;
        // The rest behaves as in a normal video task, so the dialog opens on it and takes edits,
        // and only storing them fails.
        bool updateInputData(const CIInput*, const FfCropHelper*, const FfWatermarkHelper*) override { return false; }
    };
    Edit edit;
    // The same steps as in addTask, which can't be used because it makes a plain FfVideoItem.
    auto* task = new Refusing(edit.tasks.model.get(), edit.tasks.model.get());
    task->setParentItem(edit.tasks.model->virtualRootItem());
    QString message;
    ASSERT_TRUE(task->initFromFile(test::path("halves.mp4"), message, false, edit.tasks.startProfile()));
    edit.tasks.model->virtualRootItem()->insertChildren({task}, -1);

    edit.open(task, 3);
    edit.control<QSpinBox>("spinBrightness")->setValue(20);
    edit.click("btnApply");
    // Still enabled: the edit counts as unsaved until the task has accepted it.
    EXPECT_TRUE(edit.control("btnApply")->isEnabled());
    // Yes to saving can't save: the dialog stays, with the edit.
    test::expectMessage("do you want to save?", ZyMessageBox::Yes);
    edit.click("btnClose");
    EXPECT_TRUE(edit.dialog->isVisible());
    EXPECT_EQ(edit.control<QSpinBox>("spinBrightness")->value(), 20);
    // No is the only way out here, as each attempt to save is refused.
    test::expectMessage("do you want to save?", ZyMessageBox::No);
    edit.click("btnClose");
    EXPECT_FALSE(edit.dialog->isVisible());
}

TEST(EditDialog, ALanguageChangeKeepsWhatTheListsShow)
{
    Edit edit;
    // Set in the input before the dialog opens, so that the lists start on entries other than
    // their first.
    edit.task->input()->partMask |= CIInput::Video3DPart;
    edit.task->input()->video3D.outputType = stereo::RedCyanDubois;
    edit.task->input()->zoomMode = zoom::PanAndScan;
    edit.open(edit.task, 1);
    QEvent change(QEvent::LanguageChange);
    // Translating a list again can mean filling it again, which may lose the current entry or
    // report a change the user never made. Both are checked, by the entries' data and not by their
    // texts.
    QCoreApplication::sendEvent(&edit.panel(), &change);
    EXPECT_EQ(edit.control<QComboBox>("cmb3DAnaglyph")->currentData().toInt(), stereo::RedCyanDubois);
    EXPECT_EQ(edit.control<QComboBox>("cmbZoomMode")->currentData().toInt(), zoom::PanAndScan);
    EXPECT_FALSE(edit.panel().isParamsChanged());
    EXPECT_FALSE(edit.control("btnApply")->isEnabled());
}

TEST(EditDialog, ThePanelsListsSpeakInItsOwnContext)
{
    Edit edit;
    edit.open(edit.task, 1);
    const fixture::ContextMarker marker("RidezuzariEx");
    // Installing the marker only queues the language change for the windows; this delivers it now,
    // without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The brackets appear only if the text is looked up under RidezuzariEx. In another context the
    // marker has no answer and the plain text would show.
    EXPECT_EQ(edit.control<QComboBox>("cmb3DAnaglyph")->itemText(0), "[Red/cyan anaglyph, monochrome]");
    EXPECT_EQ(edit.control<QComboBox>("cmbZoomMode")->itemText(0), "[Letterbox]");
    EXPECT_EQ(edit.control<QComboBox>("cmbAspectRatioMode")->itemText(0), "[Original]");
    EXPECT_EQ(edit.control<QLabel>("label_9")->text(), "[Zoom Mode:]") << "the form's own texts too";
}

TEST(EditDialog, AMergedTaskTakesItsThreeDimensionsThroughOneOfItsInputs)
{
    Edit edit;
    FfVideoItem* other = edit.tasks.addTask(halvesClip("other.mp4"));
    ASSERT_TRUE(edit.tasks.model->appendMergedItem(
        {edit.tasks.model->itemIndex(edit.task, 0), edit.tasks.model->itemIndex(other, 0)}));
    FfVideoModelItem* merged = edit.tasks.model->virtualRootItem()->item(2);
    // Only the merged task stays checked, so it alone is converted.
    for (FfVideoItem* source : {edit.task, other})
        source->setCheckState(Qt::Unchecked);

    // Asks for the effects page, which a merged task can't use, and gets the 3D page instead.
    edit.open(merged, 3);
    // Only its 3D page can be used, whatever page the host asked for.
    EXPECT_EQ(edit.dialog->showPage(), 1);
    EXPECT_FALSE(edit.panel().isPageEnabled(2));
    auto* children = edit.control<QComboBox>("cmbChildItem");
    EXPECT_TRUE(children->isVisible());
    EXPECT_EQ(children->count(), 2);
    edit.click("chk3DEnable");
    edit.click("radio3DAnaglyph");
    edit.control<QComboBox>("cmb3DAnaglyph")->setCurrentIndex(0); // red/cyan, monochrome
    // Another input shows the same 3D choice.
    children->setCurrentIndex(1);
    // The 3D choice belongs to the merged task as a whole, so switching to the other input must
    // not lose it.
    EXPECT_TRUE(edit.control<QCheckBox>("chk3DEnable")->isChecked());
    edit.click("btnApply");
    EXPECT_FALSE(edit.control("btnApply")->isEnabled());
    // Apply has to write the choice to both inputs, not only to the one shown.
    for (int row : {0, 1})
        EXPECT_EQ(stereo::outputOf(*merged->item(row)->input()), stereo::RedCyanGray) << row;

    fixture::convertChecked(edit.tasks, test::path("out"));
    // Each input lasts 1 s, so 1.5 s lies in the second one and shows that its picture was
    // converted in 3D too.
    const QImage frame = test::frameAt(test::path("out/Merge.mp4"), 1.5);
    // A grey anaglyph: the blue half of the source shows as a grey, not as blue.
    const QColor right = test::meanColor(frame, QRect(1100, 400, 200, 200));
    EXPECT_LT(std::abs(right.green() - right.blue()), 20);
    EXPECT_EQ(test::probe(test::path("out/Merge.mp4")).size(), QSize(1920, 1080));
}

TEST(EditDialog, ASourceWithoutPictureHasOnlyItsSoundToEdit)
{
    Edit edit;
    FfVideoItem* sound = edit.tasks.addTask(test::makeClip("sound.m4a", {.video = ""}));
    // Asks for the 3D page; the first page that works without a picture is the audio page, 5.
    edit.open(sound, 1);
    EXPECT_EQ(edit.dialog->showPage(), 5);
    for (int page = 1; page <= 4; ++page)
        EXPECT_FALSE(edit.panel().isPageEnabled(page)) << page;
    edit.control<QSpinBox>("spinOutputVolume")->setValue(150);
    EXPECT_EQ(edit.control<QSlider>("outputVolume")->value(), 150);
    edit.keep("edit-sound");
    edit.click("btnApply");
    // The input keeps the volume on a scale where 256 stands for 100: 150 * 256 / 100 = 384.
    EXPECT_EQ(sound->input()->effect.volume, 384);
}
