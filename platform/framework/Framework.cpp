/*
 * Owns the process's Qt application and passes service and skin requests on to Desktop and Qt's
 * styles. init() comes first, then startService(). uninit() stops the watch on volumes, and
 * destroyApplication() comes last.
 */
#include "framework/Framework.h"

#include "framework/ZyProductInfo.h"
#include "framework/desktop/Desktop.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <memory>

namespace {

int argumentCount = 0; // QApplication keeps a reference to it.
// Stays empty when a host brought its own application, which destroyApplication() then leaves
// alone.
std::unique_ptr<QApplication> application;
bool aboutIconShown = true;

} // namespace

void Framework::init(int, int argc, char** argv)
{
    if (!qApp) {
        argumentCount = argc;
        application = std::make_unique<QApplication>(argumentCount, argv);
    }
    QApplication::setApplicationName(ZyProductInfo::instance()->productName());
    QApplication::setApplicationVersion(ZyProductInfo::instance()->productVersion());
}

void Framework::uninit()
{
    Desktop::instance().setWatchingVolumes(false);
}

void Framework::destroyApplication()
{
    application.reset();
}

void Framework::startService(bool watchVolumes, bool)
{
    Desktop::instance().setWatchingVolumes(watchVolumes);
}

void Framework::setAboutIcnShow(bool show)
{
    aboutIconShown = show;
}

bool Framework::isAboutIcnShow()
{
    return aboutIconShown;
}

void Framework::customStyleNoEtchWin8(QWidget* widget)
{
    widget->setStyleSheet(widget->styleSheet() + "* { etch-disabled-text: 0; }");
}

void Framework::setSkinProperty(QWidget* widget, const char* name, const QVariant& value)
{
    widget->setProperty(name, value);
    // Qt does not match property selectors again when a property changes, so the style must drop
    // the widget and take it in anew.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
