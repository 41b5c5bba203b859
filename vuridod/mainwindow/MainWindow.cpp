#include "vuridod/mainwindow/MainWindow.h"

#include "framework/ZyProductInfo.h"

#include <QMenuBar>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), m_pMenuBar(new QMenuBar(this))
{
    m_pMenuBar->addMenu(tr("&File"));
    m_pMenuBar->addMenu(tr("&Tools"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_pMenuBar);
    layout->addStretch();
}

MainWindow::~MainWindow() = default;

QString MainWindow::windowTitleText() const
{
    return ZyProductInfo::instance()->productName();
}
