// The tracker that the editors and the player hold their task by: it lets go exactly when the task goes.

#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/FfItemTracker.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "support/Media.h"
#include "support/Support.h"

namespace {

struct Tracked {
    Tracked()
    {
        const QString clip = test::makeClip("tracked.mp4");
        first = tasks.addTask(clip);
        second = tasks.addTask(clip);
        // Gives the first task the second output that output() returns; the second task keeps only
        // what addTask gave it.
        EXPECT_TRUE(tasks.model->addItemOutput(tasks.model->itemIndex(first, 0)));
    }
    /// The first task's second output, two rows below it.
    FfVideoModelItem* output() const { return first->item(0)->item(1); }
    bool remove(FfVideoModelItem* item)
    {
        // removeIndex needs somewhere to put a next item, which these tests don't use.
        FfVideoModelItem* next = nullptr;
        return tasks.model->removeIndex(tasks.model->itemIndex(item, 0), next);
    }

    // Holds the model that the two pointers below lead into. They dangle once their task is
    // removed or the model is reset.
    fixture::Tasks tasks;
    FfVideoItem* first;
    FfVideoItem* second;
};

} // namespace

TEST(ItemTracker, LetsGoOnlyWhenItsTaskGoes)
{
    struct Case {
        const char* what;
        // A function rather than a pointer, since the items exist only after each case has built
        // its own Tracked.
        std::function<FfVideoModelItem*(Tracked&)> tracked;
        std::function<void(Tracked&)> change;
        bool lost;
    };
    const Case cases[] = {
        {"another task removed", [](Tracked& t) { return t.first; }, [](Tracked& t) { t.remove(t.second); }, false},
        {"a task before it removed", [](Tracked& t) { return t.second; }, [](Tracked& t) { t.remove(t.first); }, false},
        {"the columns named anew", [](Tracked& t) { return t.output(); },
         [](Tracked& t) {
             // The null pointer ends the list of columns.
             const char* const columns[] = {FfVideoModelItem::ffvideo_column_name, nullptr};
             t.tasks.model->setShownColumns(columns);
         },
         false},
        {"its own row removed", [](Tracked& t) { return t.second; }, [](Tracked& t) { t.remove(t.second); }, true},
        {"the task that holds it removed", [](Tracked& t) { return t.output(); }, [](Tracked& t) { t.remove(t.first); },
         true},
        {"the model destroyed", [](Tracked& t) { return t.output(); }, [](Tracked& t) { t.tasks.model.reset(); }, true},
    };
    for (const Case& c : cases) {
        // Every case starts from a new model because the change may remove tasks or destroy it.
        // The tracker is declared later, so it is destroyed before the model.
        Tracked fixture;
        FfItemTracker tracker;
        FfVideoModelItem* item = c.tracked(fixture);
        tracker.setItem(item);
        ASSERT_EQ(tracker.item(), item) << c.what;
        ASSERT_EQ(tracker.model(), fixture.tasks.model.get()) << c.what;
        // Watching starts after setItem, so only signals caused by the change are counted.
        QSignalSpy lost(&tracker, &FfItemTracker::lost);
        c.change(fixture);
        // One signal exactly, even where a whole task or model goes along with the tracked output.
        EXPECT_EQ(lost.size(), c.lost ? 1 : 0) << c.what;
        // After a loss the item may already be deleted, so pointers are compared and never
        // followed.
        EXPECT_EQ(tracker.item(), c.lost ? nullptr : item) << c.what;
        EXPECT_EQ(tracker.model() == nullptr, c.lost) << c.what;
    }
}

TEST(ItemTracker, FollowsOnlyTheLastTaskGiven)
{
    Tracked fixture;
    FfItemTracker tracker;
    tracker.setItem(fixture.first);
    // Replaces the first task without a clear in between; the tracker must drop its hold on that
    // one by itself.
    tracker.setItem(fixture.second);
    QSignalSpy lost(&tracker, &FfItemTracker::lost);
    fixture.remove(fixture.first);
    EXPECT_TRUE(lost.isEmpty());
    // Letting go by hand is not a loss: neither this call nor the removal that follows may emit
    // the signal.
    tracker.setItem(nullptr);
    fixture.remove(fixture.second);
    EXPECT_TRUE(lost.isEmpty());
    EXPECT_EQ(tracker.item(), nullptr);
}
