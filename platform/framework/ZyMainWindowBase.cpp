/*
 * Builds the standard actions and menus of a top-level window, restores and saves its place, and
 * turns Desktop's volume news into a virtual call and a signal. The derived class decides through
 * virtual methods what the menus, title and flags are. Its constructor therefore calls
 * appendStandardMenus() and postCreateDerivedMainWindow(), which this constructor could not do.
 * Volume news runs from Desktop through winEvent() to DVDMoveComplete().
 */
#include "framework/ZyMainWindowBase.h"

#include "framework/Framework.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "framework/desktop/Desktop.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QScreen>

namespace {

// Messages below a warning are dropped by default, so the volume news shows only when a logging
// rule enables it.
Q_LOGGING_CATEGORY(volumeLog, "vuridod.volumes", QtWarningMsg)

constexpr char PositionKey[] = "Window/Position";

} // namespace

ZyMainWindowBase::ZyMainWindowBase(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window), m_exitAction(new QAction(this)), m_aboutAction(new QAction(this)),
      m_helpMenu(new QMenu(this))
{
    m_exitAction->setObjectName("actionExit");
    m_exitAction->setShortcut(Qt::CTRL | Qt::Key_Q);
    m_aboutAction->setObjectName("actionAbout");
    retranslateMenus();

    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutAction, &QAction::triggered, this, &ZyMainWindowBase::showAbout);
    // With the window as context, the connection ends when the window is destroyed. The result of
    // winEvent() is not used here.
    connect(&Desktop::instance(), &Desktop::volumesChanged, this,
            [this](bool arrived) { winEvent(arrived ? DeviceArrived : DeviceRemoved); });
}

void ZyMainWindowBase::loadDefaultWindowPos(int width, int height, bool maximized)
{
    const QRect room = screen()->availableGeometry();
    // The size must be set before the move, since both places below are computed from rect().
    resize(QSize(ZyResourceMgr::scaled(width), ZyResourceMgr::scaled(height)).boundedTo(room.size()));

    const QVariant last = ZySettings::instance()->applicationParam(PositionKey);
    // The screen on which the window last was may be gone.
    const bool restorable =
        remembersPosition() && last.isValid() && QApplication::screenAt(last.toPoint() + rect().center());
    // On a free area of 1920x1080 at the origin, an 800x600 window goes to (959,539) - (399,299) =
    // (560,240).
    move(restorable ? last.toPoint() : room.center() - rect().center());
    if (maximized)
        setWindowState(Qt::WindowMaximized);
}

bool ZyMainWindowBase::isNeedCheckWhenClose() const
{
    return !qApp->isSavingSession();
}

void ZyMainWindowBase::onDiscMoveComplete(uint change)
{
    qCInfo(volumeLog) << "A volume was" << (change == DeviceArrived ? "mounted" : "unmounted");
}

void ZyMainWindowBase::appendStandardMenus(QMenuBar* menuBar)
{
    // The first entry of a menu bar that isn't empty must be a menu, because the standard entries
    // go into it.
    QMenu* fileMenu = menuBar->actions().isEmpty() ? menuBar->addMenu(tr("&File")) : menuBar->actions().first()->menu();
    if (!completeFileMenu(fileMenu)) {
        fileMenu->addSeparator();
        fileMenu->addAction(m_exitAction);
    }
    menuBar->addMenu(m_helpMenu);
    if (!completeHelpMenu(m_helpMenu))
        m_helpMenu->addAction(m_aboutAction);
}

void ZyMainWindowBase::postCreateDerivedMainWindow(bool closable, bool minimizable, QMenuBar* menuBar)
{
    // Changing a window flag hides a visible window, so this must run before the window is shown.
    setWindowFlag(Qt::WindowCloseButtonHint, closable);
    setWindowFlag(Qt::WindowMinimizeButtonHint, minimizable);
    setWindowFlag(Qt::WindowStaysOnTopHint, staysOnTop());
    if (menuBar)
        menuBar->setNativeMenuBar(false); // It belongs to an embedded window, which a global menu would not find.

    QString caption;
    setWindowTitle(captionText(caption) ? caption : ZyProductInfo::instance()->productName());
}

bool ZyMainWindowBase::winEvent(DeviceChange change)
{
    // An override that does not call this one keeps the signal from being sent.
    emit DVDMoveComplete(change);
    return false;
}

void ZyMainWindowBase::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised; only a
    // hide by the program itself stores the place. pos() includes the frame, as move() expects.
    if (remembersPosition() && !event->spontaneous())
        ZySettings::instance()->setApplicationParam(PositionKey, pos());
    QWidget::hideEvent(event);
}

void ZyMainWindowBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslateMenus();
}

void ZyMainWindowBase::retranslateMenus()
{
    m_exitAction->setText(tr("E&xit"));
    m_helpMenu->setTitle(tr("&Help"));
    m_aboutAction->setText(tr("&About"));
}

void ZyMainWindowBase::showAbout()
{
    const ZyProductInfo* product = ZyProductInfo::instance();
    ZyMessageBox box(this);
    box.setMsgTitle(tr("About %1").arg(product->productName()));
    // Passing all values to one arg() call keeps a "%1" inside a value from being replaced in
    // turn.
    box.setLabelInfo(QString("<h3>%1 %2</h3>%3")
                         .arg(product->productName(), product->productVersion(),
                              tr("Copyright (C) %1 %2").arg(product->foundToYear(), product->companyFullName())));
    if (Framework::isAboutIcnShow())
        box.setIconPicture(m_largeIcon);
    box.exec();
}
