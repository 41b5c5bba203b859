#pragma once

#include <QIcon>
#include <QWidget>

class QMenu;
class QMenuBar;

/// The base of a product's top-level window: the standard menu entries, the window's remembered place, and news of
/// volumes that come and go.
class ZyMainWindowBase : public QWidget {
    Q_OBJECT

public:
    enum DeviceChange : uint { DeviceArrived, DeviceRemoved };

    explicit ZyMainWindowBase(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// The picture of the About box.
    void setLargeIcon(const QString& path) { m_largeIcon = QIcon(path); }
    /// Gives the window a size, as far as the screen allows, and puts it where it last was or else in the middle.
    void loadDefaultWindowPos(int width, int height, bool maximized);
    void setMainWindowInteractionEnabled(bool enabled) { setEnabled(enabled); }
    /// False while the desktop session ends, when nobody should be asked questions.
    bool isNeedCheckWhenClose() const;

signals:
    /// A volume has come or gone; `change` is a DeviceChange.
    void DVDMoveComplete(uint change);

public slots:
    void onDiscMoveComplete(uint change);

protected:
    /// Adds Exit to the first menu, and a Help menu with About.
    void appendStandardMenus(QMenuBar* menuBar);
    /// Call last in the constructor.
    void postCreateDerivedMainWindow(bool closable, bool minimizable, QMenuBar* menuBar);

    /// Receives every change of the mounted volumes. True when it was handled.
    virtual bool winEvent(DeviceChange change);

    /// False leaves the product's name as the title.
    virtual bool captionText(QString& text) const = 0;
    virtual bool staysOnTop() const = 0;
    /// A window that adds its own closing entries to a menu returns true, and gets no standard ones.
    virtual bool completeFileMenu(QMenu* menu) = 0;
    virtual bool completeHelpMenu(QMenu* menu) = 0;
    virtual bool remembersPosition() const = 0;

    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateMenus();
    void showAbout();

    QIcon m_largeIcon;
    QAction* m_exitAction;
    QAction* m_aboutAction;
    QMenu* m_helpMenu;
};
