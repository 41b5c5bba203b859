/*
 * Reads and writes the conversion settings through two small helpers and turns the processor
 * choice into a bit mask, a thread count and the set of processors the process may run on. Nothing
 * is cached: each call goes back to the stored value, whose default is given at the read.
 */
#include "vuridod/dialogs/ConversionSettings.h"

#include "framework/ZyProductInfo.h"
#include "framework/ZySettings.h"
#include "framework/desktop/Desktop.h"

#include <QList>

#include <bit>

namespace {

constexpr char AffinityKey[] = "Conversion/CPUAffinity";
constexpr int MaskBits = 32;

QVariant setting(const char* key, const QVariant& defaultValue)
{
    return ZySettings::instance()->applicationParam(key, defaultValue);
}

void setSetting(const char* key, const QVariant& value)
{
    ZySettings::instance()->setApplicationParam(key, value);
}

} // namespace

// The product's figure wins if it is above 0; otherwise the machine is asked.
int processorCount()
{
    const int configured = ZyProductInfo::instance()->number("ProcessorsCount");
    return configured > 0 ? configured : Desktop::instance().processorCount();
}

int allProcessorsMask()
{
    // Four processors give 15, the lowest four bits. From 32 on the shift would be undefined, so
    // -1, with all bits set, is returned instead.
    return processorCount() >= MaskBits ? -1 : int((1u << processorCount()) - 1);
}

int cpuAffinitySetting()
{
    return setting(AffinityKey, allProcessorsMask()).toInt();
}

void setCpuAffinitySetting(int mask)
{
    setSetting(AffinityKey, mask);
}

int convertThreadCount()
{
    if (processorCount() <= 0)
        return 1;
    // Bits for processors that don't exist are dropped before counting: on four processors, mask
    // 21 (bits 0, 2 and 4) leaves two threads. A mask that leaves none still gives one.
    const unsigned chosen = unsigned(cpuAffinitySetting()) & unsigned(allProcessorsMask());
    return std::clamp(std::popcount(chosen), 1, 8);
}

void applyProcessAffinity(int mask)
{
    Desktop& desktop = Desktop::instance();
    // Every processor of the machine chosen, also those past the mask's bits, is the same as no restriction. The
    // product's processor count may be fewer: then all of its processors are a restriction.
    const int machine = desktop.processorCount();
    const unsigned everyProcessor = machine >= MaskBits ? ~0u : (1u << machine) - 1;
    // On a machine with 8 processors everyProcessor is 255. Masks 255 and -1 both lift the
    // restriction, while 15 goes on to become the list 0 to 3.
    if ((unsigned(mask) & everyProcessor) == everyProcessor) {
        desktop.setProcessors({});
        return;
    }
    QList<int> processors;
    for (int i = 0; i < std::min(machine, MaskBits); ++i) {
        if (unsigned(mask) >> i & 1u)
            processors.append(i);
    }
    // A mask that names processors the program was never given is left alone.
    if (!processors.isEmpty() && std::popcount(unsigned(mask)) == processors.size())
        desktop.setProcessors(processors);
}

void restoreProcessAffinity()
{
    Desktop::instance().setProcessors({});
}

bool isShutdownDoneAction()
{
    // Compares with the fixed English value that the options dialog stores as item data, not with
    // the translated text.
    return setting("Conversion/DoneAction", "No Action").toString() == "Shut Down";
}

bool cudaEnabledSetting()
{
    return setting("Conversion/CUDAEnabled", true).toBool();
}

void setCudaEnabledSetting(bool enabled)
{
    setSetting("Conversion/CUDAEnabled", enabled);
}

bool atiEnabledSetting()
{
    return setting("Conversion/ATIEnabled", true).toBool();
}

void setAtiEnabledSetting(bool enabled)
{
    setSetting("Conversion/ATIEnabled", enabled);
}

bool atiSupportShowAtStartUp()
{
    return setting("Conversion/ATISupportShowAtStartUp", true).toBool();
}

void setAtiSupportShowAtStartUp(bool show)
{
    setSetting("Conversion/ATISupportShowAtStartUp", show);
}
