/*
 * Builds the bar's widgets from its form, owns that form object until destruction, and translates
 * the texts again when the language changes.
 */
#include "ridezuzari/view/FfVideoControlBar.h"

#include "ui_FfVideoControlBar.h"

FfVideoControlBar::FfVideoControlBar(QWidget* parent) : QFrame(parent), ui(new Ui::FfVideoControlBar)
{
    ui->setupUi(this);
}

FfVideoControlBar::~FfVideoControlBar()
{
    delete ui;
}

void FfVideoControlBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
