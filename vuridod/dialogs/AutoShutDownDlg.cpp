/*
 * Counts seconds down in a dialog with a timer that starts when the dialog is first shown, and
 * accepts itself at zero. setCount() belongs before showing, since the count starts at 0 and the
 * first tick would then accept.
 */
#include "vuridod/dialogs/AutoShutDownDlg.h"

#include "ui_AutoShutDownDlg.h"

#include "framework/Framework.h"

#include <QTimerEvent>

AutoShutDownDlg::AutoShutDownDlg(QWidget* parent) : ZyDialogBase(parent), m_form(new Ui::AutoShutDownDlg)
{
    m_form->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    Framework::customStyleNoEtchWin8(m_form->zyDialogExClient);
    connect(m_form->btnOK, &QPushButton::clicked, this, &AutoShutDownDlg::onBtnOKClicked);
    connect(m_form->btnCancel, &QPushButton::clicked, this, &AutoShutDownDlg::onBtnCancelClicked);
    postCreateDerivedDialog(true, false, nullptr);
}

AutoShutDownDlg::~AutoShutDownDlg()
{
    if (m_timerId)
        killTimer(m_timerId);
}

void AutoShutDownDlg::setCount(int seconds)
{
    m_count = seconds;
    m_form->progressCounter->setRange(0, seconds);
    refresh();
}

void AutoShutDownDlg::refresh()
{
    m_form->lblShutDownCount->setText(tr("System will be shut down in %1 second(s).").arg(m_count));
    // The bar fills as time runs out: with 30 seconds set and 25 left it stands at 5.
    m_form->progressCounter->setValue(m_form->progressCounter->maximum() - m_count);
}

void AutoShutDownDlg::onBtnOKClicked()
{
    accept();
}

void AutoShutDownDlg::onBtnCancelClicked()
{
    reject();
}

void AutoShutDownDlg::showEvent(QShowEvent* event)
{
    ZyDialogBase::showEvent(event);
    // Showing the dialog again must not start a second timer, which would make the count run twice
    // as fast.
    if (!m_timerId)
        m_timerId = startTimer(1000);
}

void AutoShutDownDlg::timerEvent(QTimerEvent* event)
{
    // Timers other than the countdown's belong to the base class.
    if (event->timerId() != m_timerId)
        return ZyDialogBase::timerEvent(event);
    --m_count;
    refresh();
    if (m_count <= 0)
        accept();
}

void AutoShutDownDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // The countdown text holds a number put in by code, so it is written again in the new
        // language.
        refresh();
    }
}
