#pragma once

class QVariant;
class QWidget;

/// Brings the application up and down.
class Framework {
public:
    /// Creates the Qt application object, unless the host already has one.
    static void init(int flags, int argc, char** argv);
    /// Stops the services. Windows may outlive this call, so the application object stays until destroyApplication().
    static void uninit();
    /// Destroys the application object that init() created. No widget may be left.
    static void destroyApplication();

    /// Whether the program was started only to open a link. Links go straight to the desktop here, so it never is.
    static bool isAppUsedToPopUrl() { return false; }
    /// False when the program must be updated before it may run. There is no update service, so it passes.
    static bool forceUpdatedCheck(bool (*)()) { return true; }
    /// Starts the background services. Only the watch on the mounted volumes exists.
    static void startService(bool watchVolumes, bool checkForUpdates);

    /// Whether the About box shows the application's icon.
    static void setAboutIcnShow(bool show);
    static bool isAboutIcnShow();

    /// Draws the disabled texts inside a widget flat: the style's etched shadow is unreadable on a dark skin.
    static void customStyleNoEtchWin8(QWidget* widget);
    /// Sets a dynamic property that the skin selects on, and makes the skin look again.
    static void setSkinProperty(QWidget* widget, const char* name, const QVariant& value);
};
