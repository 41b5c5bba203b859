#include "Host.h"

#include "framework/ZyResourceMgr.h"
#include "ridezuzari/model/FfVideoModel.h"

#include "support/Support.h"

namespace fixture {

Skinned::Skinned()
{
    ZyResourceMgr::instance()->setCurrentSkin("default");
}

Host::Host()
{
    FfVideoModel* model = tasks.model.get();
    view.setModel(model);
    model->setFfVideoView(&view);
    view.setAcceptDrops(true);

    QObject::connect(&view, &FfVideoView::fileDropped, model, [this, model](const QStringList& paths) {
        model->appendFiles(paths, false, tasks.startProfile(), &view);
    });
    QObject::connect(&view, &FfVideoView::triggerCurItemDelete, model, [this, model] {
        FfVideoModelItem* next = nullptr;
        model->removeIndex(view.currentItem(), next);
        if (next)
            view.setCurrentItem(model->itemIndex(next, 0));
    });
    QObject::connect(&view, &FfVideoView::triggerCurItemMoveUp, model,
                     [this, model] { view.setCurrentItem(model->index(model->moveUp(view.currentItem()), 0)); });
    QObject::connect(&view, &FfVideoView::triggerCurItemMoveDown, model,
                     [this, model] { view.setCurrentItem(model->index(model->moveDown(view.currentItem()), 0)); });

    view.resize(640, 420);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
}

Host::~Host() = default;

void Host::load(const QStringList& paths)
{
    QSignalSpy appended(tasks.model.get(), &FfVideoModel::filesAppended);
    ASSERT_TRUE(tasks.model->appendFiles(paths, false, tasks.startProfile(), &view));
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
}

QModelIndex Host::row(int top, int child) const
{
    const QModelIndex first = tasks.model->index(top, 0);
    return child < 0 ? first : tasks.model->index(child, 0, first);
}

QPoint Host::cellCentre(const QModelIndex& row, const char* key) const
{
    return view.visualRect(row.sibling(row.row(), tasks.model->keyColumn(key))).center();
}

void Host::waitForRowButton()
{
    QTest::qWait(260);
}

} // namespace fixture
