/*
 * Drives the task list's cell delegates inside a shown fixture::Host and checks what they measure,
 * paint over and edit. A test asks a delegate for its geometry with the option that
 * Host::cellOption builds, then sends mouse events to the points it got back. Row buttons act
 * after a delay, so a test must call waitForRowButton() before it reads a spy on their signals.
 * Editors are reached in two ways: through the view, or by calling the delegate's functions on a
 * widget of the test's own.
 */
#include "Host.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/view/FfVideoItemInputDelegate.h"
#include "ridezuzari/view/FfVideoItemOperationDelegate.h"
#include "ridezuzari/view/FfVideoItemProfileDelegate.h"

#include "vavuridu/VavuriduModel.h"
#include "vavuridu/widgets/VavuriduBox.h"

#include <QLineEdit>

#include "support/Media.h"

#include "support/Support.h"

namespace {

using Op = FfVideoItemOperationDelegate;

/// A host with one task of two outputs, its group open, and a plain task after it.
struct Group : fixture::Host {
    // The output is added before expandAll(), so that the task and the container of its outputs
    // are both opened. Handling the pending events lets the view finish its layout before a test
    // reads rectangles from it.
    Group()
    {
        film = tasks.addTask(test::makeClip("film.mp4"));
        tasks.addTask(test::makeClip("other.mp4"));
        EXPECT_TRUE(tasks.model->addItemOutput(row(0)));
        view.expandAll();
        QCoreApplication::processEvents();
    }
    // The outputs hang one level deeper than the task: its first child is their container, and
    // output(1) is the second child of that.
    QModelIndex outputs() const { return row(0, 0); }
    QModelIndex output(int which) const { return tasks.model->index(which, 0, outputs()); }
    // Asks the delegate for its size hint. The row's height as the view laid it out comes from
    // visualRect(), and the two are checked apart.
    int height(const QModelIndex& index) const
    {
        return view.itemDelegateForIndex(index)->sizeHint(cellOption(index), index).height();
    }

    FfVideoItem* film = nullptr;
};

} // namespace

TEST(Delegate, RowsAreTallerInListModeAndTheLastRowOfAnOpenGroupCarriesItsCap)
{
    Group host;
    FfVideoView& view = host.view;
    // With a cap of zero height the sums below would hold even if no row carried one.
    ASSERT_GT(view.openItemBottomHeight(), 0);
    ASSERT_EQ(host.tasks.model->rowCount(host.outputs()), 2);

    EXPECT_EQ(host.height(host.row(0)), 76);
    EXPECT_EQ(host.height(host.outputs()), 58);
    EXPECT_EQ(host.height(host.output(0)), 58);
    EXPECT_TRUE(view.isItemVisibleGroupLastItem(host.output(1)));
    EXPECT_FALSE(view.isItemVisibleGroupLastItem(host.outputs()));
    // The cap comes on top of the plain 58, both in the delegate's hint here and in the view's
    // layout on the next line.
    EXPECT_EQ(host.height(host.output(1)), 58 + view.openItemBottomHeight());
    EXPECT_EQ(view.visualRect(host.output(1)).height(), 58 + view.openItemBottomHeight());

    // A third output ends the group now, and takes the cap from the second.
    ASSERT_TRUE(host.tasks.model->addItemOutput(host.row(0)));
    ASSERT_EQ(host.tasks.model->rowCount(host.outputs()), 3);
    // These heights come from the view's layout, so they also show that the second output was
    // measured again once it stopped being the last.
    EXPECT_EQ(view.visualRect(host.output(1)).height(), 58);
    EXPECT_EQ(view.visualRect(host.output(2)).height(), 58 + view.openItemBottomHeight());

    // Closing the outputs makes their container the group's last row.
    view.collapse(host.outputs());
    // Being last depends on what is open, not just on the place in the model: the container still
    // has three children here.
    EXPECT_TRUE(view.isItemVisibleGroupLastItem(host.outputs()));

    view.setViewMode(FfVideoView::ReportMode);
    // Report mode gives the task and the container the same height, where list mode has 76 and 58.
    EXPECT_EQ(host.height(host.row(0)), 40);
    EXPECT_EQ(host.height(host.outputs()), 40);
}

TEST(Delegate, TheCheckBoxTogglesOnReleaseAndTheThumbnailPlays)
{
    Group host;
    FfVideoView& view = host.view;
    QWidget* viewport = view.viewport();
    const QPoint box = host.checkBox(host.row(1)).center();
    FfVideoModelItem* other = host.tasks.model->itemByModelIndex(host.row(1));

    // A double-click on the box is taken without toggling; a click toggles on its release.
    const QModelIndex name = host.row(1);
    // The cast is unchecked and relies on column 0 being served by the input delegate. layout() is
    // needed further down to find the thumbnail's button.
    auto* input = static_cast<FfVideoItemInputDelegate*>(view.itemDelegateForIndex(name));
    // The event goes straight to editorEvent(), because its return value, which tells that the
    // event was taken, can't be seen when the viewport gets it.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, box, viewport->mapToGlobal(box), Qt::LeftButton,
                            Qt::LeftButton, {});
    EXPECT_TRUE(view.itemDelegateForIndex(name)->editorEvent(&doubleClick, host.tasks.model.get(),
                                                             host.cellOption(name), name));
    EXPECT_EQ(other->checkState(), Qt::Checked);
    // Press and release are sent apart, so that the state between them can be read.
    QTest::mousePress(viewport, Qt::LeftButton, {}, box);
    EXPECT_EQ(other->checkState(), Qt::Checked);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, box);
    EXPECT_EQ(other->checkState(), Qt::Unchecked);

    // A click on the thumbnail's button plays the row later; a right click does nothing.
    QSignalSpy play(&view, &FfVideoView::triggerCurItemPlay);
    const QRect button = input->layout(host.cellOption(name), name).button;
    ASSERT_TRUE(button.isValid());
    // Both clicks are sent before the first check. The spy is still empty then, as a button acts
    // later, and the single signal after the wait means that the right click added none.
    QTest::mouseClick(viewport, Qt::RightButton, {}, button.center());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, button.center());
    EXPECT_TRUE(play.isEmpty());
    fixture::Host::waitForRowButton();
    EXPECT_EQ(play.size(), 1);
    // The signal names no row. Its receiver asks the view for the current item, so the click must
    // have made this row current.
    EXPECT_EQ(view.currentItem(), host.row(1));

    // A row without a thumbnail has no button.
    const QModelIndex container = host.outputs();
    EXPECT_FALSE(input->layout(host.cellOption(container), container).button.isValid());
}

TEST(Delegate, RowButtonsShowWhatTheRowOffers)
{
    Group host;
    FfVideoView& view = host.view;
    QSignalSpy up(&view, &FfVideoView::triggerCurItemMoveUp);
    QSignalSpy setting(&view, &FfVideoView::triggerCurItemProfileSetting);

    // A task with two outputs has no single profile to set; the one after it has.
    EXPECT_FALSE(host.rowButton(host.row(0), Op::ProfileSetting).isValid());
    const QRect settingButton = host.rowButton(host.row(1), Op::ProfileSetting);
    ASSERT_TRUE(settingButton.isValid());
    // The strip is centred in its cell.
    const QRect cell = view.visualRect(
        host.row(1).siblingAtColumn(host.tasks.model->keyColumn(FfVideoModelItem::ffvideo_column_operation)));
    const QRect last = host.rowButton(host.row(1), Op::MoveDown);
    // The strip runs from the top of its first button to the bottom of its last. Halving whole
    // numbers can lose half a pixel, so a difference of one is allowed.
    EXPECT_LE(std::abs((settingButton.top() + last.bottom()) / 2 - cell.center().y()), 1);

    // The first row can't move up: its click does nothing, nor does a double-click on any button.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, host.rowButton(host.row(0), Op::MoveUp).center());
    // The second row could move up, so here it is the double-click alone that must keep the signal
    // away.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, host.rowButton(host.row(1), Op::MoveUp).center());
    fixture::Host::waitForRowButton();
    EXPECT_TRUE(up.isEmpty());

    // The rectangle measured earlier still fits, because no row has moved since.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, settingButton.center());
    fixture::Host::waitForRowButton();
    EXPECT_EQ(setting.size(), 1);
}

TEST(Delegate, APickReachesTheTaskAndARemovedTaskIsLeftAlone)
{
    fixture::Host host;
    FfVideoModel& model = *host.tasks.model;
    FfVideoView& view = host.view;
    host.tasks.addTask(test::makeClip("a.mp4"));
    host.tasks.addTask(test::makeClip("b.mp4"));
    const QModelIndex cell = host.row(0).siblingAtColumn(model.keyColumn(FfVideoModelItem::ffvideo_column_profile));
    // The unchecked cast gives access to onProfileItemChanged(), which is called directly further
    // down to play the part of a late pick.
    auto* delegate = static_cast<FfVideoItemProfileDelegate*>(view.itemDelegateForIndex(cell));

    view.edit(cell);
    // An open editor is what indexWidget() returns for its cell. A null here means that edit()
    // opened nothing or another kind of widget.
    auto* box = qobject_cast<VavuriduBox*>(view.indexWidget(cell));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->showMode(), VavuriduBox::LargeIconMode);
    const QModelIndex current = model.itemByModelIndex(host.row(0))->profileIndex();
    // Takes a profile other than the current one from the same group: row 1 when the current is
    // row 0, otherwise row 0.
    const QModelIndex other = current.siblingAtRow(current.row() == 0 ? 1 : 0);
    ASSERT_TRUE(other.isValid());
    box->setCurrentItemIndex(other);
    // The box is still open and nothing has been committed, so the pick itself must have changed
    // the task.
    EXPECT_EQ(model.itemByModelIndex(host.row(0))->profileIndex(), other);

    // The task goes while its box is open: a late pick must not reach it, nor any other task.
    const QModelIndex second = model.itemByModelIndex(host.row(1))->profileIndex();
    FfVideoModelItem* next = nullptr;
    // The removal shifts the rows: the second task is row 0 from here on.
    ASSERT_TRUE(model.removeIndex(host.row(0), next));
    delegate->onProfileItemChanged(current);
    EXPECT_EQ(model.itemByModelIndex(host.row(0))->profileIndex(), second);
}

TEST(Delegate, AnOutputNameIsOneToFiftyCharactersThatFileNamesCanHold)
{
    fixture::Host host;
    FfVideoModel& model = *host.tasks.model;
    host.tasks.addTask(test::makeClip("film.mp4"));
    const QModelIndex cell = host.row(0).siblingAtColumn(model.keyColumn(FfVideoModelItem::ffvideo_column_output));
    QAbstractItemDelegate* delegate = host.view.itemDelegateForIndex(cell);
    // A plain QLineEdit stands in for the delegate's own editor. It has no validator until
    // setEditorData() gives it one, so that call must come before validator() is used.
    QLineEdit editor;
    delegate->setEditorData(&editor, cell);
    // An output starts with its source's name without the extension.
    EXPECT_EQ(editor.text(), "film");

    // The limit is tried on both sides: 50 characters pass, 51 don't.
    const QString fifty(50, 'n');
    const QList<std::tuple<QString, bool>> cases = {{fifty, true},  {fifty + 'n', false}, {"a b", true}, {"", false},
                                                    {"a?", false},  {"a\\", false},       {"a/", false}, {"a:", false},
                                                    {"a\"", false}, {"a|", false},        {"a*", false}, {"a<", false},
                                                    {"a>", false},  {"ünïcode", true},    {"x.y", true}};
    for (const auto& [text, acceptable] : cases) {
        // validate() takes its text and position by reference and may change them, so each case
        // gets a copy. Intermediate and Invalid both count as not acceptable.
        QString typed = text;
        int position = 0;
        EXPECT_EQ(editor.validator()->validate(typed, position) == QValidator::Acceptable, acceptable)
            << text.toStdString();
    }

    // White space around a name goes; a name of only spaces leaves the old one.
    editor.setText("  new name ");
    // setText() doesn't ask the validator, so setModelData() has to deal with the spaces itself.
    delegate->setModelData(&editor, &model, cell);
    EXPECT_EQ(cell.data(Qt::EditRole).toString(), "new name");
    editor.setText("   ");
    delegate->setModelData(&editor, &model, cell);
    EXPECT_EQ(cell.data(Qt::EditRole).toString(), "new name");
}
