/*
 * Replaces the process's Desktop while a FakeDesktop lives, and sends URLs of the listed schemes
 * to its slot by name. The cast in desktop() holds only during that time.
 */
#include "support/FakeDesktop.h"

#include <QDesktopServices>

namespace test {

namespace {

constexpr const char* UrlSchemes[] = {"file", "http", "https", "mailto"};

} // namespace

FakeDesktop::FakeDesktop()
{
    Desktop::replace(this);
    for (const char* scheme : UrlSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

FakeDesktop::~FakeDesktop()
{
    for (const char* scheme : UrlSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    Desktop::replace(nullptr);
}

FakeDesktop& desktop()
{
    return static_cast<FakeDesktop&>(Desktop::instance());
}

} // namespace test
