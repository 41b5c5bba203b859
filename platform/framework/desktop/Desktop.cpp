/*
 * Hands out the replacement desktop while one is set, else a LinuxDesktop that is built when first
 * needed.
 */
#include "framework/desktop/Desktop.h"

#include "framework/desktop/LinuxDesktop.h"

#include <atomic>

namespace {

std::atomic<Desktop*> replacement = nullptr;

} // namespace

Desktop& Desktop::instance()
{
    if (Desktop* desktop = replacement)
        return *desktop;
    static LinuxDesktop desktop;
    return desktop;
}

void Desktop::replace(Desktop* desktop)
{
    replacement = desktop;
}
