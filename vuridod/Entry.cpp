// The module's one export: start-up, the event loop and the orderly end.

#include "vuridod/dialogs/ATISupportNotifyDlg.h"
#include "vuridod/dialogs/ConversionSettings.h"
#include "vuridod/mainwindow/MainWindowBase.h"

#include "framework/Framework.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "framework/ZySingleInstance.h"
#include "framework/ZySplashScreen.h"
#include "framework/desktop/Desktop.h"
#include "zaruvi/Zaruvi.h"

#include <QApplication>

#include <memory>

namespace {

/// Splash texts share one translation context.
QString splashText(const char* text)
{
    // The context has to match the one given to QT_TRANSLATE_NOOP at the calls below, or the
    // lookup finds nothing and the English text is shown.
    return QCoreApplication::translate("VideoConverter_Main", text);
}

void showProgress(ZySplashScreen& splash, const char* text)
{
    splash.showMessage(QString("<font color = %1>%2</font>").arg(splash.MessageColor(), splashText(text)));
    // The main event loop isn't running yet, so the splash is repainted only if pending events are
    // handled here.
    QCoreApplication::processEvents();
}

/// The AMD driver note is for products that show AMD controls, on AMD hardware whose encoder does not open, and
/// only until the user turns it off. The tests run cheapest first.
bool atiNoticeWanted(const ZyProductInfo& product)
{
    return product.isOn("showATIControls") && atiSupportShowAtStartUp() && Zaruvi::isATIHardwareSupported() &&
           !Zaruvi::isATISystemSupported();
}

} // namespace

// Exported under its plain C name so that a loader can find it. Returns the event loop's result,
// or 0 when the program ends before its window is built.
extern "C" __attribute__((visibility("default"))) int main_entry(int argc, char** argv)
{
    Framework::init(0, argc, argv);
    Desktop::endOnTerminationSignals();
    // This early end only destroys the application: the single instance hasn't been asked for yet.
    if (Framework::isAppUsedToPopUrl()) {
        Framework::destroyApplication();
        return 0;
    }
    // From here on an early return also releases the single instance and shuts the framework down,
    // in the same order as the normal end.
    if (!ZySingleInstance::instance()->isAppRunnabled()) {
        ZySingleInstance::release();
        Framework::uninit();
        Framework::destroyApplication();
        return 0;
    }

    const ZyProductInfo& product = *ZyProductInfo::instance();
    // A missing parameter or "1" keeps the icon; "0" hides it. Text that isn't a number hides it
    // too, because toInt() gives 0 for it.
    if (const QString show = product.extendParam("isAboutIconShow", ""); !show.isEmpty() && show.toInt() == 0)
        Framework::setAboutIcnShow(false);
    QApplication::setWindowIcon(QIcon(ZyResourceMgr::applicationIconPath()));
    const QString language = ZySettings::instance()->currentLanguage(product.defaultLanguage());
    // The language is set before the update check and the splash, the first places that may show
    // text.
    ZyResourceMgr::instance()->setCurrentLanguage(language);
    if (!Framework::forceUpdatedCheck(nullptr)) {
        ZySingleInstance::release();
        Framework::uninit();
        Framework::destroyApplication();
        return 0;
    }

    auto splash = std::make_unique<ZySplashScreen>();
    splash->setBackgroundImage(ZyResourceMgr::splashScreenImagePath(language));
    splash->show();
    showProgress(*splash, QT_TRANSLATE_NOOP("VideoConverter_Main", "Loading language..."));
    splash->showVersion(QString("<b><font color = %1>%2 %3</font>")
                            .arg(splash->VersionColor(),
                                 splashText(QT_TRANSLATE_NOOP("VideoConverter_Main", "Version:")),
                                 product.productVersion()));
    showProgress(*splash, QT_TRANSLATE_NOOP("VideoConverter_Main", "Framework initializing..."));
    showProgress(*splash, QT_TRANSLATE_NOOP("VideoConverter_Main", "Loading skin..."));
    // The skin is in place before the main window is built.
    ZyResourceMgr::instance()->setCurrentSkin(ZySettings::instance()->currentSkin(product.defaultSkin()));
    QCoreApplication::processEvents();
    showProgress(*splash, QT_TRANSLATE_NOOP("VideoConverter_Main", "Preparing main window..."));
    Framework::startService(true, true);

    // Held by pointer rather than as a local object, because it must be destroyed before the
    // application is, further down.
    auto frame = std::make_unique<MainWindowBase>();
    frame->setLargeIcon(ZyResourceMgr::applicationLargeIconPath());
    QObject::connect(frame.get(), &ZyMainWindowBase::DVDMoveComplete, frame.get(),
                     &ZyMainWindowBase::onDiscMoveComplete);
    const double zoom = ZyResourceMgr::getZoomDPI();
    // The limit grows with the screen's zoom: at 1.5 it is 1185 by 1092.
    frame->setMaximumSize(int(zoom * 790), int(zoom * 728));
    QCoreApplication::processEvents();
    frame->loadDefaultWindowPos(790, 728, false);
    frame->show();
    ZySingleInstance::instance()->setTopLevelWidget(frame.get());
    splash->finish(frame.get());
    QCoreApplication::processEvents();

    // Asked only now, since the note needs the main window as its parent. exec() runs a loop of
    // its own, so the main loop starts after the note is closed.
    if (atiNoticeWanted(product)) {
        ATISupportNotifyDlg notice(frame.get());
        notice.setWindowTitle(product.productName());
        notice.exec();
    }

    const int result = QApplication::exec();
    // A termination signal ends the loop without closing the window; what closing saves is saved all the same.
    frame->saveStateUnlessClosed();
    ZySingleInstance::release();
    Framework::uninit();
    // Widgets must not outlive the QApplication. Left to the end of the function, both would be
    // destroyed after destroyApplication().
    frame.reset();
    splash.reset();
    // Qt must go before the libraries' static objects do.
    Framework::destroyApplication();
    return result;
}
