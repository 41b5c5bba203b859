/*
 * Shows the guide steps that fit the current conversion mode and accepts dragged files so that
 * they don't reach the widgets beneath. The constructor and a language change both end in
 * retranslateIcons, while setMode alone decides which step frames are visible.
 */
#include "vuridod/mainwindow/GettingStartedFrm.h"

#include "ui_GettingStartedFrm.h"

#include "framework/ZyProductInfo.h"

#include <QDragEnterEvent>
#include <QMimeData>

GettingStartedFrm::GettingStartedFrm(QWidget* parent) : QFrame(parent), m_form(new Ui::GettingStartedFrm)
{
    m_form->setupUi(this);
    const ZyProductInfo& product = *ZyProductInfo::instance();
    // The hardware logos follow product switches and are set only here, so they don't change with
    // the mode.
    m_form->lblCUDALogo->setVisible(product.isOn("showCUDAControls"));
    m_form->lblATILogo->setVisible(product.isOn("showATIControls"));
    retranslateIcons();
}

GettingStartedFrm::~GettingStartedFrm() = default;

void GettingStartedFrm::setMode(int mode)
{
    m_mode = mode;
    const QList<QFrame*> all = {m_form->frm2Dto_1, m_form->frm2Dto_2, m_form->frm2Dto_3,   m_form->frm2Dto_4,
                                m_form->frm3Dto_1, m_form->frm3Dto_2, m_form->frm3Dto3D_3, m_form->frm3Dto2D_3,
                                m_form->frm3Dto_4, m_form->frm3Dto_5};
    // Hiding every frame first means no step of the previous mode remains. The two 3D modes share
    // all steps but the third, and an unknown mode leaves the panel without steps.
    for (QFrame* frame : all)
        frame->hide();
    QList<QFrame*> shown;
    switch (mode) {
    case Mode2DTo3D:
        shown = {m_form->frm2Dto_1, m_form->frm2Dto_2, m_form->frm2Dto_3, m_form->frm2Dto_4};
        break;
    case Mode3DTo3D:
        shown = {m_form->frm3Dto_1, m_form->frm3Dto_2, m_form->frm3Dto3D_3, m_form->frm3Dto_4, m_form->frm3Dto_5};
        break;
    case Mode3DTo2D:
        shown = {m_form->frm3Dto_1, m_form->frm3Dto_2, m_form->frm3Dto2D_3, m_form->frm3Dto_4, m_form->frm3Dto_5};
        break;
    default:
        break;
    }
    for (QFrame* frame : shown)
        frame->show();
}

void GettingStartedFrm::retranslateIcons()
{
    // The buttons show only their icons. retranslateUi can put the form's texts back, so this has
    // to run after it each time.
    for (QToolButton* button : {m_form->LblIcon2D_1, m_form->LblIcon2D_4, m_form->LblIcon3D_1, m_form->LblIcon3D_5})
        button->setText("");
}

void GettingStartedFrm::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted, and always as a copy, so the source is not asked to
    // move its files.
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void GettingStartedFrm::dragMoveEvent(QDragMoveEvent* event)
{
    // Repeats the test from dragEnterEvent, because the action is set anew for each move.
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void GettingStartedFrm::dropEvent(QDropEvent* event)
{
    // The panel takes a drop so that nothing under it does; loading files is the window's business.
    if (!event->mimeData()->urls().isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void GettingStartedFrm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: clearing the button texts first would let retranslateUi bring them
        // back.
        m_form->retranslateUi(this);
        retranslateIcons();
    }
}
