/*
 * Frames the single MainWindow and runs the end of a session. The constructor embeds the inner
 * window in the client area and lends its menu bar to the frame, and closeEvent asks if tasks
 * remain, saves and then accepts. Both closeEvent and saveStateUnlessClosed set m_bStateSaved
 * after saving, which turns a later saveStateUnlessClosed into a no-op.
 */
#include "vuridod/mainwindow/MainWindowBase.h"

#include "ui_MainWindowBase.h"
#include "vuridod/mainwindow/MainWindow.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QVBoxLayout>

MainWindowBase::MainWindowBase(QWidget* parent)
    : ZyMainWindowBase(parent), ui(new Ui::MainWindowBase), m_pMainWindow(new MainWindow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    m_pMainWindow->setParent(this);
    m_pMainWindow->setWindowFlags(Qt::Widget); // a main window, but inside the frame
    m_pMainWindow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pMainWindow->setFrame(this);
    auto* layout = new QVBoxLayout(ui->zyMainWindowClient);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pMainWindow);

    appendStandardMenus(m_pMainWindow->menuBar());
    postCreateDerivedMainWindow(true, true, m_pMainWindow->menuBar());
}

MainWindowBase::~MainWindowBase() = default;

bool MainWindowBase::captionText(QString& text) const
{
    const QFontMetrics metrics{QFont()};
    // The width limit grows with the zoom factor: 490 pixels at 1.0, 735 at 1.5. A longer title
    // loses its end to an ellipsis.
    text = metrics.elidedText(m_pMainWindow->windowTitleText(), Qt::ElideRight, int(ZyResourceMgr::getZoomDPI() * 490));
    return true;
}

bool MainWindowBase::winEvent(DeviceChange change)
{
    if (change == DeviceArrived)
        emit DeviecArriveal();
    return ZyMainWindowBase::winEvent(change);
}

void MainWindowBase::closeEvent(QCloseEvent* event)
{
    // The tests run left to right, so without tasks no question appears. Any answer but Yes leaves
    // the window open with nothing saved.
    if (isNeedCheckWhenClose() && m_pMainWindow->taskCount() > 0 &&
        ZyMessageBox::question(this, ZyProductInfo::instance()->productName(), tr("Are you sure to quit?"),
                               ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes,
                               ZyMessageBox::Cancel) != ZyMessageBox::Yes) {
        event->ignore();
        return;
    }
    m_pMainWindow->saveProfileState();
    m_pMainWindow->savePreviewVolume();
    m_bStateSaved = true;
    event->accept();
}

void MainWindowBase::saveStateUnlessClosed()
{
    if (m_bStateSaved)
        return;
    m_pMainWindow->saveProfileState(false);
    m_pMainWindow->savePreviewVolume();
    m_bStateSaved = true;
}
