/*
 * Sets up a task model over a profile catalogue and an input filter, both loaded from the
 * application's profile database, and converts its tasks. The constructor loads the two, makes the
 * profile named by two product parameters the default and lends both to the model; addTask then
 * falls back on that profile. convertAll needs only the model and runs one output at a time.
 */
#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "vavuridu/VavuriduAllGroup.h"

#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"

#include "ridezuzari/model/convert/FfVideoConverter.h"

#include "support/Support.h"

namespace fixture {

Tasks::Tasks() : model(new FfVideoModel)
{
    const ZyResourceMgr& resources = *ZyResourceMgr::instance();
    EXPECT_TRUE(catalogue.loadProfileFromDB(resources.profileFilePath(), 1, resources.profileIconsPath(),
                                            test::path("user.xml"), test::path("recent.xml")));
    EXPECT_TRUE(filter.loadFileInputFilterFromDB(resources.profileFilePath(), 1));
    catalogue.setDefaultIndex(startProfile());
    model->setProfileModel(&catalogue);
    model->setFileInputFilter(&filter);
}

Tasks::~Tasks()
{
    model.reset(); // before the catalogue it borrows
}

QModelIndex Tasks::startProfile() const
{
    const ZyProductInfo& product = *ZyProductInfo::instance();
    return catalogue.indexByGroupIDAndProfileID(product.extendParam("profile_group_id").toInt(),
                                                product.extendParam("profile_item_id").toInt());
}

QModelIndex Tasks::profile(int id) const
{
    const VavuriduAllGroup* all = catalogue.groupAll();
    // Without that group the result is an invalid index, which addTask replaces with the start
    // profile.
    return all ? catalogue.indexByGroupIDAndProfileID(all->groupID(), id) : QModelIndex();
}

FfVideoItem* Tasks::addTask(const QString& path, const QModelIndex& profile)
{
    auto* task = new FfVideoItem(model.get(), model.get());
    task->setParentItem(model->virtualRootItem());
    QString message;
    // ASSERT_TRUE can't be used in a function that returns a value, so a failed load is reported
    // and the task still inserted.
    EXPECT_TRUE(task->initFromFile(path, message, false, profile.isValid() ? profile : startProfile()))
        << message.toStdString();
    model->virtualRootItem()->insertChildren({task}, -1);
    return task;
}

QList<bool> convertAll(FfVideoModel& model, const QList<QModelIndex>& list, double seconds)
{
    FfVideoConverter converter;
    converter.setConvertThreadCount(2);
    converter.setTotalConvertLength(seconds);
    QList<bool> failed;
    for (const QModelIndex& index : list) {
        const int outputs = model.itemByModelIndex(index)->outputCount(true);
        for (int output = 0; output < outputs; ++output) {
            // Made anew for each output and before the start, so that an early stop is caught and
            // first() belongs to this output.
            QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
            EXPECT_TRUE(converter.setCurrentItem(index, output));
            converter.onConvert();
            EXPECT_TRUE(test::waitUntil([&] { return !stopped.isEmpty(); }));
            // A timeout leaves the spy empty and counts as failed; the test for that comes first,
            // as first() needs an entry.
            failed << (stopped.isEmpty() || stopped.first().at(0).toBool());
        }
    }
    return failed;
}

} // namespace fixture
