// The editors borrow their task from the host's model. A task that is removed, or a model that is destroyed, while
// an editor is open leaves the editor empty: what needs the task is refused, and closing just closes.

#include "ridezuzari/Steps.h"
#include "ridezuzari/Tasks.h"
#include "ridezuzari/view/Host.h"

#include "ridezuzari/editing/FfTrimEditDialog.h"
#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfVideoEditDialog.h"
#include "ridezuzari/editing/Ridezuzari.h"
#include "ridezuzari/editing/RidezuzariEx.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "support/Media.h"
#include "support/Support.h"

namespace {

// The common base for the editor fixtures. Each derived fixture holds its editor as a member of
// its own, so the editor is destroyed before the model it borrows from. The task pointer dangles
// once the task has been removed, so after that it may be compared but not used.
struct Borrowed : fixture::Skinned {
    Borrowed() : task(tasks.addTask(fixture::steppedClip("steps.mp4"))) {}

    QModelIndex index(FfVideoModelItem* item) const { return tasks.model->itemIndex(item, 0); }
    /// Removes a task as the list's Delete button does.
    void remove(FfVideoModelItem* item)
    {
        FfVideoModelItem* next = nullptr;
        // removeIndex fills next through a reference, but these tests don't need it. A failed
        // assertion leaves only this helper, and the test goes on.
        ASSERT_TRUE(tasks.model->removeIndex(index(item), next));
    }

    fixture::Tasks tasks;
    FfVideoModelItem* task;
};

struct Edit : Borrowed {
    /// The dialog on the task's 3D page, once its panel shows the task.
    Edit()
    {
        // Constructors use EXPECT because a fatal ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(dialog.init(tasks.model.get(), index(task), 1));
        dialog.show();
        // The panel takes its task only after the dialog is shown, so tests must not touch its
        // controls before this wait ends.
        EXPECT_TRUE(test::waitUntil([&] { return panel().item() == task; }));
    }
    RidezuzariEx& panel() { return *test::child<RidezuzariEx>(dialog, "frmEditor"); }
    template <class T = QWidget> T* control(const char* name) { return test::child<T>(dialog, name); }

    FfVideoEditDialog dialog;
};

struct Clip : Borrowed {
    void open(FfVideoModelItem* item)
    {
        // Opening again replaces the previous dialog and destroys it, so references to its
        // children must not be kept across two calls.
        dialog = std::make_unique<FfTrimEditDialog>();
        ASSERT_TRUE(dialog->init(index(item)));
        dialog->show();
        // A current row is the sign that the dialog has filled its segment list.
        ASSERT_TRUE(test::waitUntil([&] { return list().currentItem() != nullptr; }));
    }
    FfTrimPieceListView& list() { return *test::child<FfTrimPieceListView>(*dialog, "frmTrimPieceList"); }
    QPushButton* button(QDialogButtonBox::StandardButton which)
    {
        return test::child<QDialogButtonBox>(*dialog, "buttonBox")->button(which);
    }

    std::unique_ptr<FfTrimEditDialog> dialog;
};

struct Panel : Borrowed {
    Panel() { panel.show(); }
    template <class T = QWidget> T* control(const char* name) { return test::child<T>(panel, name); }

    Ridezuzari panel;
};

} // namespace

TEST(TaskGone, TheEditDialogsPanelEmptiesWhenItsTaskIsRemoved)
{
    Edit edit;
    // The page must be enabled at first, or the disabled state checked later would prove nothing.
    ASSERT_TRUE(edit.panel().isPageEnabled(1));
    // This leaves an unsaved change, the case in which closing would normally have something to
    // ask.
    edit.control<QCheckBox>("chk3DEnable")->setChecked(true);
    EXPECT_TRUE(edit.control("btnApply")->isEnabled());

    edit.remove(edit.task);
    EXPECT_EQ(edit.panel().item(), nullptr);
    for (int page = 1; page <= 5; ++page)
        EXPECT_FALSE(edit.panel().isPageEnabled(page)) << page;
    EXPECT_FALSE(edit.control("btnApply")->isEnabled());
    EXPECT_FALSE(edit.control("btnRestoreAll")->isEnabled());
    EXPECT_FALSE(edit.panel().applyToItem());

    // What a user can still reach, and what a host may call, touches no task.
    edit.panel().onBtnRestoreDefaultsClicked();
    edit.panel().onAllSettingReset();
    edit.control<QCheckBox>("chk3DEnable")->setChecked(false);
    edit.control<QRadioButton>("radio3DSplitScreen")->setChecked(true);
    edit.panel().startPreview();
    EXPECT_FALSE(edit.panel().isParamsChanged());
    // Nothing is left to save: Close asks nothing.
    edit.control<QPushButton>("btnClose")->click();
    EXPECT_FALSE(edit.dialog.isVisible());
    EXPECT_EQ(edit.dialog.result(), QDialog::Rejected);
}

TEST(TaskGone, TheEditDialogShowsNothingOfATaskRemovedBeforeItsFirstShow)
{
    Borrowed host;
    FfVideoEditDialog dialog;
    ASSERT_TRUE(dialog.init(host.tasks.model.get(), host.index(host.task), 1));
    // The removal falls between init and the first show, when the dialog knows the task but the
    // panel has not loaded it yet.
    host.remove(host.task);
    dialog.show();
    // Gives a delayed load the chance to run, so that an empty panel is a result and not merely an
    // early look.
    QTest::qWait(50);
    auto& panel = *test::child<RidezuzariEx>(dialog, "frmEditor");
    EXPECT_EQ(panel.item(), nullptr);
    EXPECT_FALSE(panel.isPageEnabled(1));
    EXPECT_FALSE(dialog.lastEditItem().isValid());
}

TEST(TaskGone, TheEditDialogClosesAfterItsModelIsDestroyed)
{
    Edit edit;
    edit.control<QCheckBox>("chk3DEnable")->setChecked(true);
    // Here the tasks go together with their model and not through removeIndex, so the editor has
    // to notice the model's end as well. The fixture's index() must not be called from here on, as
    // it uses the model.
    edit.tasks.model.reset();
    EXPECT_EQ(edit.panel().item(), nullptr);
    EXPECT_FALSE(edit.dialog.lastEditItem().isValid());
    edit.control<QPushButton>("btnClose")->click();
    EXPECT_FALSE(edit.dialog.isVisible());
    EXPECT_EQ(edit.dialog.result(), QDialog::Rejected);
}

TEST(TaskGone, TheClipDialogBuildsNothingOnceItsSourceIsRemoved)
{
    Clip clip;
    clip.open(clip.task);
    clip.remove(clip.task);
    EXPECT_EQ(clip.dialog->editSrcItem(), nullptr);
    clip.button(QDialogButtonBox::Ok)->click();
    // OK still closes the dialog as accepted. The refusal comes from createNewTrimItem, so a
    // caller has to check its return value and not just the dialog's result.
    EXPECT_EQ(clip.dialog->result(), QDialog::Accepted);
    FfVideoModelItem* made = nullptr;
    bool isEdit = true;
    EXPECT_FALSE(clip.dialog->createNewTrimItem(&made, isEdit, clip.tasks.startProfile()));
    EXPECT_EQ(made, nullptr);
}

TEST(TaskGone, TheClipDialogClosesOnceTheTrimTaskItEditsIsRemoved)
{
    Clip clip;
    // A trim task of the source, as the dialog makes one.
    clip.open(clip.task);
    clip.button(QDialogButtonBox::Ok)->click();
    FfVideoModelItem* trim = nullptr;
    bool isEdit = true;
    // The trim task is built after OK from the state the dialog still holds, so the dialog has to
    // outlive its closing until this call.
    ASSERT_TRUE(clip.dialog->createNewTrimItem(&trim, isEdit, clip.tasks.startProfile()));
    ASSERT_TRUE(clip.tasks.model->appendTrimItem(trim));

    // Opened on one of its segments, and the segment's trim task goes.
    clip.open(trim->item(0));
    // The dialog was opened on a segment, yet what it edits is the trim task that contains it.
    EXPECT_EQ(clip.dialog->editTrimItem(), trim);
    clip.remove(trim);
    EXPECT_EQ(clip.dialog->editTrimItem(), nullptr);
    // With the trim task gone there is nothing left to compare with, so the dialog reports no
    // changes and Cancel can close it directly.
    EXPECT_FALSE(clip.dialog->isModified(true));
    clip.button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(clip.dialog->isVisible());
    EXPECT_EQ(clip.dialog->result(), QDialog::Rejected);
    FfVideoModelItem* made = nullptr;
    EXPECT_FALSE(clip.dialog->createNewTrimItem(&made, isEdit, clip.tasks.startProfile()));
}

TEST(TaskGone, TheSingleTaskPanelRefusesOnceItsTaskIsRemoved)
{
    Panel host;
    // The second task stays in the model throughout. It serves as a valid target that must be
    // refused, and later as the next task to load.
    FfVideoModelItem* other = host.tasks.addTask(test::makeClip("other.mp4"));
    ASSERT_TRUE(host.panel.Init(host.index(host.task), 3));
    host.control<QCheckBox>("chkWatermarkEnable")->setChecked(true);
    host.control<QRadioButton>("radioWatermarkText")->setChecked(true);

    host.remove(host.task);
    auto* text = host.control<QLineEdit>("edtWatermarkText");
    text->setFocus();
    // Typing would normally change the watermark text; without a task it must not mark the panel
    // as changed.
    QTest::keyClicks(text, "mark");
    QTest::mouseClick(host.control<QToolButton>("btnPlay"), Qt::LeftButton);
    // A host reaches the slots by name, whatever the buttons show.
    EXPECT_TRUE(QMetaObject::invokeMethod(&host.panel, "on_play"));
    EXPECT_TRUE(QMetaObject::invokeMethod(&host.panel, "on_playTrim"));
    // A preview would start only after a delay, so the Pause button is checked once a wrong start
    // has had time to appear.
    QTest::qWait(300);
    EXPECT_FALSE(host.control("btnPause")->isVisible());
    EXPECT_FALSE(host.panel.isParamsChanged());
    bool applyToAll = false;
    // The index is valid, but this is not the task the panel had loaded. Edits made for the
    // removed task must not end up in another one.
    EXPECT_FALSE(host.panel.GetEditParams(host.index(other), applyToAll));
    EXPECT_FALSE(host.control("tabVideoEdit")->isEnabled());

    // The next task is edited as usual.
    ASSERT_TRUE(host.panel.Init(host.index(other), 0));
    // Losing a task disables the whole tab widget, so the next Init has to enable it again.
    EXPECT_TRUE(host.control("tabVideoEdit")->isEnabled());
    EXPECT_TRUE(host.panel.GetEditParams(host.index(other), applyToAll));
}
