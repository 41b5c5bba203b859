/*
 * Drives the profile picker, a combo box whose popup holds a group list, a profile list and a
 * search field, with simulated clicks and keys and a few direct calls. The fixture loads the
 * shipped catalogue, puts the box on group 1, profile 1, and finds the popup's widgets in
 * openPopup, so a test calls that before it touches them. A pick is then followed through the
 * box's index, the model's recent group and the closing of the popup. The last two tests build
 * their own box, one for a model that dies first and one for a narrow width.
 */
#include "Catalogue.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduRecentGroup.h"
#include "vavuridu/widgets/VavuriduBox.h"
#include "vavuridu/widgets/VavuriduView.h"

#include "support/Support.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

/// A box on the shipped catalogue at the start profile, with its popup open.
class Picker : public testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue comes first: the start index is looked up in the model, and an empty model
        // has no such profile.
        fixture::loadShipped(model);
        box.setProfileModel(&model, model.indexByGroupIDAndProfileID(1, 1));
        box.resize(300, 30);
        box.show();
    }

    // May be called again after a pick has closed the popup; it then finds the same view. The
    // assertions return from this helper alone, and they need it to be void.
    void openPopup()
    {
        box.showPopup();
        view = box.findChild<VavuriduView*>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(test::waitUntil([&] { return view->isVisible(); }));
        groups = test::child<QListView>(*view, "lstGroup");
        profiles = test::child<QListView>(*view, "lstItem");
        search = test::child<QLineEdit>(*view, "editSearch");
    }

    // Reads the list's own model, so the result is what the chosen group or the search text
    // leaves, in display order, and not the whole catalogue.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < profiles->model()->rowCount(); ++row)
            names.append(profiles->model()->index(row, 0).data().toString());
        return names;
    }

    void clickProfile(int row)
    {
        // An item view takes its mouse events in the viewport, and visualRect is in viewport
        // coordinates, so the click has to go there and not to the list itself.
        const QModelIndex index = profiles->model()->index(row, 0);
        ASSERT_TRUE(index.isValid());
        QTest::mouseClick(profiles->viewport(), Qt::LeftButton, {}, profiles->visualRect(index).center());
    }

    // Declared before the box, so that it is destroyed after it.
    VavuriduModel model;
    VavuriduBox box;
    VavuriduView* view = nullptr;
    QListView* groups = nullptr;
    QListView* profiles = nullptr;
    QLineEdit* search = nullptr;
};

} // namespace

TEST_F(Picker, OpensOnTheCurrentProfileAndPicksWithAClick)
{
    openPopup();
    EXPECT_EQ(groups->currentIndex().data().toString(), "HD Video");
    EXPECT_EQ(profiles->currentIndex().data().toString(), "H.264 HD Video (1080p)");
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(test::child<QWidget>(*view, "frmAbout3DUrl")->isVisible());
    // The rows paint their texts with the lists' palette, on the popup's light panes whatever the window's skin.
    for (const QListView* list : {groups, profiles})
        EXPECT_LT(list->palette().color(QPalette::Text).lightness(), 100) << list->objectName().toStdString();

    QSignalSpy changed(&box, &VavuriduBox::currentItemIndexChanged);
    // Rows count from 0, so row 2 of group 1 is profile 3. The recent group must then have it in
    // front.
    clickProfile(2);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(box.currentItemIndex(), model.indexByGroupIDAndProfileID(1, 3));
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(model.groupRecentUsed()->item(0)->profileID(), 3);

    box.setCurrentItemIndex(model.indexByGroupIDAndProfileID(1, 3));
    EXPECT_EQ(changed.size(), 1) << "the same index again is no change";

    openPopup();
    // The popup opens on profile 3 in row 2; Down moves to row 3, which is profile 4, and Return
    // picks it.
    QTest::keyClick(profiles, Qt::Key_Down);
    QTest::keyClick(profiles, Qt::Key_Return);
    EXPECT_EQ(box.currentItemIndex(), model.indexByGroupIDAndProfileID(1, 4)) << "Return picks the current profile";
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(box.findChildren<VavuriduView*>().size(), 1) << "the popup is built once";
    EXPECT_EQ(box.maxVisibleItems(), 13);
}

TEST_F(Picker, SearchesAllProfilesByTheTextAsTyped)
{
    openPopup();
    search->setFocus();
    ASSERT_TRUE(test::waitUntil([&] { return search->hasFocus(); }));
    EXPECT_EQ(shownNames().size(), model.cachedItemCount()) << "the search box shows every profile";

    QTest::keyClicks(search, "mp4");
    const QStringList found = shownNames();
    EXPECT_GT(found.size(), 3);
    for (const QString& name : found)
        EXPECT_TRUE(name.contains("MP4", Qt::CaseInsensitive)) << name.toStdString();
    EXPECT_TRUE(test::child<QWidget>(*view, "btnCleanSearch")->isEnabled());

    // Each text with the names it must leave, in list order. Read as regular expressions, "c++"
    // and "[" would be malformed, the brackets of "(1080p)" would only group, and the dot of
    // "h.26" would match any character.
    const std::pair<const char*, QStringList> literal[] = {
        {"c++", {}},
        {"[", {}},
        {"(1080p)", {"H.264 HD Video (1080p)", "H.265 HD Video (1080p)"}},
        {"h.26", {"H.264 HD Video (1080p)", "H.264 HD Video (720p)", "H.265 HD Video (1080p)", "FLV H.264 Video"}},
        {"   ", {}}, // Only blanks: everything.
    };
    for (const auto& [text, names] : literal) {
        search->setText(text);
        // An empty list of names has two meanings: no match for "c++", but the full list for
        // blanks. Only the trimmed text tells them apart.
        if (names.isEmpty() && QString(text).trimmed().isEmpty())
            EXPECT_EQ(shownNames().size(), model.cachedItemCount()) << text;
        else
            EXPECT_EQ(shownNames(), names) << text;
    }

    search->setText("wmv");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(view->isVisible()) << "Return neither closes the popup nor picks";
    EXPECT_EQ(box.currentItemIndex(), model.indexByGroupIDAndProfileID(1, 1));
    test::click(*view, "btnCleanSearch");
    EXPECT_TRUE(search->text().isEmpty());
}

TEST_F(Picker, APickInRecentUsedBelongsToItsGroupAndDeadEntriesAreSkipped)
{
    // New entries go to the front, so the group holds 90, 9999 and 42 in that order. Profile 9999
    // does not exist and gets no row; 90 still exists, so it stays although group 77 does not.
    model.addRecentUsedProfile(model.indexByGroupIDAndProfileID(3, 42));
    model.groupRecentUsed()->addEntry(1, 9999); // Its profile has gone.
    model.groupRecentUsed()->addEntry(77, 90);  // Its group has gone.
    openPopup();
    groups->setCurrentIndex(model.groupModelIndex(model.groupRecentUsed()));
    EXPECT_EQ(shownNames(), QStringList({"WAV Audio", "WebM Video (VP9)"}));

    clickProfile(1);
    EXPECT_EQ(box.currentItemIndex(), model.indexByGroupIDAndProfileID(3, 42)) << "in Web Video, where it was picked";
    EXPECT_EQ(box.currentIndex(), model.groupModelIndex(model.groupByID(3)).row());

    openPopup();
    groups->setCurrentIndex(model.groupModelIndex(model.groupRecentUsed()));
    // The pick has moved WebM to the front, which leaves WAV in row 1 for the next click.
    ASSERT_EQ(shownNames().first(), "WebM Video (VP9)");
    clickProfile(1);
    EXPECT_EQ(box.currentItemIndex(), model.indexByGroupIDAndProfileID(10, 90)) << "without its group: All Profiles";
}

TEST_F(Picker, ShowsTheThreeDLinkOnlyWithAThreeDGroup)
{
    openPopup();
    groups->setCurrentIndex(model.groupModelIndex(model.groupByID(6)));
    EXPECT_TRUE(test::child<QWidget>(*view, "frmAbout3DUrl")->isVisible());
    EXPECT_TRUE(test::child<QLabel>(*view, "labelAbout3DUrl")->text().contains("3d-formats.html"));
    groups->setCurrentIndex(model.groupModelIndex(model.groupByID(5)));
    EXPECT_FALSE(test::child<QWidget>(*view, "frmAbout3DUrl")->isVisible());
}

TEST_F(Picker, HoveringAGroupShowsItUnlessTheMouseMovesOnIntoTheProfiles)
{
    openPopup();
    const QModelIndex audio = model.groupModelIndex(model.groupByID(5));
    // Away from the lists, so that the mouse enters no other row.
    QCursor::setPos(view->window()->mapToGlobal(QPoint(view->window()->width() + 50, 0)));
    // The slot is called directly, so the test does not depend on real hover events. The group is
    // shown only after a delay: not yet at 100 ms, but within 2 seconds.
    view->on_profileGroup_entered(audio);
    QTest::qWait(100);
    EXPECT_EQ(shownNames().first(), "H.264 HD Video (1080p)") << "not at once";
    ASSERT_TRUE(test::waitUntil([&] { return shownNames().first() == "MP3 Audio"; }, 2000));

    view->on_profileGroup_entered(model.groupModelIndex(model.groupByID(2)));
    QCursor::setPos(profiles->mapToGlobal(profiles->rect().center()));
    // Waits much longer than the 100 ms above, so that a pending switch to group 2 would have had
    // time to show.
    QTest::qWait(700);
    EXPECT_EQ(shownNames().first(), "MP3 Audio");
    EXPECT_EQ(groups->selectionModel()->selectedIndexes(), QModelIndexList{audio}) << "the shown group is selected";
}

// The box does not own its model. When the model is destroyed, the box must drop its pointer and
// its rows, and must still be able to paint.
TEST(PickerBox, OutlivesItsCatalogueAfterTakingItTwice)
{
    // The task list's profile editor hands its box the same catalogue again whenever the cell's data changes.
    auto model = std::make_unique<VavuriduModel>();
    fixture::loadShipped(*model);
    VavuriduBox box;
    box.resize(300, 30);
    box.show();
    box.setProfileModel(model.get(), model->indexByGroupIDAndProfileID(1, 1));
    box.setProfileModel(model.get(), model->indexByGroupIDAndProfileID(1, 2));
    EXPECT_EQ(box.count(), model->rowCount()) << "the combo box still follows its model";

    model.reset();
    EXPECT_EQ(box.profileModel(), nullptr);
    EXPECT_EQ(box.count(), 0);
    box.grab(); // paints without the catalogue
}

// The two names differ only near their end, "80p)" against "20p)". Cutting them at the end would
// make them look alike, so the cut has to fall in the middle.
TEST(PickerBox, ANarrowBoxKeepsTheEndOfTheNameAndTellsTheWholeNameAsTooltip)
{
    VavuriduModel model;
    fixture::loadShipped(model);
    VavuriduBox box;
    box.resize(150, 30);
    box.show();
    QStringList shown;
    for (const int profile : {1, 2}) {
        box.setProfileModel(&model, model.indexByGroupIDAndProfileID(1, profile));
        const QString name = profile == 1 ? "H.264 HD Video (1080p)" : "H.264 HD Video (720p)";
        EXPECT_EQ(box.toolTip(), name);
        shown << box.shownName();
        EXPECT_TRUE(shown.last().startsWith("H.2")) << shown.last().toStdString();
        EXPECT_TRUE(shown.last().endsWith(name.right(4))) << shown.last().toStdString();
        EXPECT_LT(shown.last().size(), name.size()) << "the box is too narrow for the whole name";
    }
    EXPECT_NE(shown[0], shown[1]);
    // An invalid index means no profile, and the tooltip of the previous one must not linger.
    box.setCurrentItemIndex({});
    EXPECT_EQ(box.toolTip(), "");
}
