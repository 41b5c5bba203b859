// The main window's output size and aspect ratio, and the per-eye aspect of the source: filling, checking and
// committing the three editable combo boxes.

#include "vuridod/mainwindow/MainWindow.h"

#include "ui_MainWindow.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/DisplayRatio.h"
#include "vavuridu/VavuriduItem.h"

#include "framework/ZyMessageBox.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

// Wires the 3D, profile and output controls. The model must exist by now, as its signal is
// connected here too, and the event filters at the end feed eventFilter.
void MainWindow::connect3DAndOutputControls()
{
    for (QAction* action : anaglyphActions())
        connect(action, &QAction::triggered, this, &MainWindow::onAnaglyphActionSelect);
    connect(ui->btnAnaglyph, &QToolButton::clicked, this, &MainWindow::on3DSettingOutbtnClick);
    refreshAnaglyphMenu();
    for (QToolButton* button :
         {ui->btnSideHalf, ui->btnSide, ui->btnTopBottomHalf, ui->btnTopBottom, ui->btnLeft, ui->btnRight})
        connect(button, &QToolButton::clicked, this, &MainWindow::on3DSettingOutbtnClick);
    for (QToolButton* button : {ui->btnOrgSideHalf, ui->btnOrgSide, ui->btnOrgTopBottomHalf, ui->btnOrgTopBottom})
        connect(button, &QToolButton::clicked, this, &MainWindow::on3DSettingInbtnClick);
    connect(ui->slider3DDepth, &QAbstractSlider::valueChanged, this, &MainWindow::onSlider3DDepthChanged);
    connect(ui->spin3DDepth, &QSpinBox::valueChanged, this, &MainWindow::onSpin3DDepthChanged);
    connect(ui->cbSwitchLR, &QCheckBox::stateChanged, this, &MainWindow::onOut3DSettingChanged);

    connect(ui->btnProfileSetting, &QToolButton::clicked, this, &MainWindow::onbtnProfileSettingClicked);
    connect(ui->cmbProfile, &VavuriduBox::currentItemIndexChanged, this, &MainWindow::onProfileItemChanged);
    // Accepts one number or two joined by a colon, each above zero with at most two decimals:
    // "16:9", "2.35:1" and "1.78" pass, "0" and "2.355" do not. The translated "Auto" does not
    // match either, so it is committed by being picked from the list.
    m_aspectValidator = new QRegularExpressionValidator(
        QRegularExpression(R"((([1-9]\d*(\.\d{1,2})?)|(0\.(([1-9]\d?)|(0[1-9]))))(:(([1-9]\d*(\.\d{1,2})?)|)"
                           R"((0\.(([1-9]\d?)|(0[1-9])))))?)"),
        this);
    // Checks the form only: "7*5" passes as well as "1280*720". Range and evenness are left to
    // applyDisplayResolution.
    m_resolutionValidator = new QRegularExpressionValidator(QRegularExpression(R"([1-9]\d*\*[1-9]\d*)"), this);
    // Each box commits through one method, both when an entry is picked and when typing ends. One
    // edit can raise both signals, so the commit methods must do nothing when the value is
    // unchanged.
    const std::tuple<QComboBox*, void (MainWindow::*)(), QValidator*> editable[] = {
        {ui->cmbOrgAspectRatio, &MainWindow::setFileInputAspectRatio, m_aspectValidator},
        {ui->cmbOutputAspectRatio, &MainWindow::setFileOutputAspectRatio, m_aspectValidator},
        {ui->cbbDisplayResolution, &MainWindow::setFileOutputDisplayResolution, m_resolutionValidator},
    };
    // Has to come before the loop, because a combo box that is not editable has no line edit and
    // takes no validator. The box stays disabled until updataCmbOrgRatio finds more than one
    // choice.
    ui->cmbOrgAspectRatio->setEditable(true);
    ui->cmbOrgAspectRatio->setEnabled(false);
    for (const auto& [box, commit, validator] : editable) {
        connect(box, &QComboBox::textActivated, this, commit);
        box->setValidator(validator);
        if (QLineEdit* edit = box->lineEdit())
            connect(edit, &QLineEdit::editingFinished, this, commit);
    }
    connect(m_pVideoModel, &FfVideoModel::editDataChanged, this, &MainWindow::onModelEditDataChanged);
    // The two combo boxes are watched for focus changes, the button and the two groups for mouse
    // releases.
    for (QWidget* watched :
         {static_cast<QWidget*>(ui->btnProfileSetting), static_cast<QWidget*>(ui->cbbDisplayResolution),
          static_cast<QWidget*>(ui->cmbOutputAspectRatio), static_cast<QWidget*>(ui->grpOrginfo),
          static_cast<QWidget*>(ui->grpOutinfo)})
        watched->installEventFilter(this);
}

bool MainWindow::reduceRatio(int& a, int& b)
{
    return displayratio::reduce(a, b);
}

// Lists the whole frame's aspect first and, for a side-by-side or top-bottom source, the aspect of
// one eye second. Callers rely on that order and on an empty list when neither aspect nor size is
// known.
QList<QSize> MainWindow::eyeAspectChoices(const CIInput& input)
{
    const AVFileMediaInfo& info = input.mediaInfo;
    int num = info.aspectNum, den = info.aspectDen;
    // Without a stored aspect the pixel size serves instead: 1920*1080 is reduced to 16:9.
    if (num == 0 || den == 0) {
        num = info.width;
        den = info.height;
        reduceRatio(num, den);
    }
    if (num == 0 || den == 0)
        return {};
    QList<QSize> choices{{num, den}};
    // One eye has half the width or half the height. An odd number is not halved; the other side
    // is doubled to stay in integers: 32:9 gives 16:9, while 21:9 gives 21:18.
    if (input.video3D.inputType == stereo::SideBySide)
        choices.append(num % 2 == 0 ? QSize(num / 2, den) : QSize(num, den * 2));
    else if (input.video3D.inputType == stereo::TopBottom)
        choices.append(den % 2 == 0 ? QSize(num, den / 2) : QSize(num * 2, den));
    return choices;
}

// Decides whether the stored aspect describes the whole double picture or already a single eye. A
// source without a stored aspect gets its empty size back, even where eyeAspectChoices could work
// one out from the pixels.
QSize MainWindow::startingEyeAspect(const CIInput& input)
{
    const AVFileMediaInfo& info = input.mediaInfo;
    const QSize own(info.aspectNum, info.aspectDen);
    const QList<QSize> choices = eyeAspectChoices(input);
    if (own.isEmpty() || choices.size() < 2)
        return own;
    // Side by side, 32:9 is beyond 3:1 and so must hold two full eyes, which makes the start 16:9.
    // A plain 16:9 is not and is kept. For top-bottom, 16:18 is higher than wide and also starts
    // at 16:9.
    const bool twoEyesWide = input.video3D.inputType == stereo::SideBySide && own.width() > 3 * own.height();
    const bool twoEyesHigh = input.video3D.inputType == stereo::TopBottom && own.width() < own.height();
    return twoEyesWide || twoEyesHigh ? choices[1] : own;
}

void MainWindow::updataCmbOrgRatio()
{
    // While the flag is set setFileInputAspectRatio returns at once, so a half-filled box can't be
    // written to m_pInput. The rollback restores the flag on the early return as well.
    const QScopedValueRollback guard(m_bUpdatingOrgAspect, true);
    ui->cmbOrgAspectRatio->clear();
    const QList<QSize> choices = eyeAspectChoices(*m_pInput);
    if (choices.isEmpty())
        return;
    for (const QSize& choice : choices)
        ui->cmbOrgAspectRatio->addItem(QString("%1:%2").arg(choice.width()).arg(choice.height()));
    ui->cmbOrgAspectRatio->setEnabled(choices.size() > 1);
    const QSize start = startingEyeAspect(*m_pInput);
    ui->cmbOrgAspectRatio->setCurrentIndex(choices.size() > 1 && start == choices[1] ? 1 : 0);
}

void MainWindow::setFileInputAspectRatio()
{
    if (m_bUpdatingOrgAspect)
        return;
    // Read as the output's ratio is, so that "2.35:1" counts as much as "21:9".
    const std::optional<QSize> ratio = displayratio::parse(ui->cmbOrgAspectRatio->currentText().trimmed());
    // Text that holds no ratio counts as 0:0. The trimming above is needed because showSourceInfo
    // writes its text with a leading space.
    const int num = ratio ? ratio->width() : 0, den = ratio ? ratio->height() : 0;
    AVVideo3D& video3D = m_pInput->video3D;
    // Stops a repeated commit of the same ratio from running the 3D change again.
    if (num == video3D.inputAspectNum && den == video3D.inputAspectDen)
        return;
    video3D.inputAspectNum = num;
    video3D.inputAspectDen = den;
    onSrc3DSettingChanged();
}

// Offers the profile's comma-separated sizes and selects the output's own size, or the profile's
// when the output has none. With no profile, or one whose audioFormat is not 0, the box stays
// empty.
void MainWindow::fillDisplayResolutions(const VavuriduItem* profile, const COOutput* output)
{
    ui->cbbDisplayResolution->clear();
    if (!profile || profile->audioFormat != 0)
        return;
    const QScopedValueRollback guard(m_bUpdatingControls, true);
    for (const QString& choice : profile->resolutions.split(','))
        ui->cbbDisplayResolution->addItem(choice, choice);
    QString wanted =
        profile->width && profile->height ? QString("%1*%2").arg(profile->width).arg(profile->height) : QString();
    if (output && output->width && output->height)
        wanted = QString("%1*%2").arg(output->width).arg(output->height);
    // A size outside the list, such as one typed earlier, is shown as text instead of being
    // replaced by a listed one.
    if (const int row = ui->cbbDisplayResolution->findData(wanted); row >= 0)
        ui->cbbDisplayResolution->setCurrentIndex(row);
    else
        ui->cbbDisplayResolution->setEditText(wanted);
}

// Checks the typed size and stores it in m_pOutput. True means that the output really changed,
// which is the caller's cue to notify the model. Refused, unreadable and unchanged sizes all
// return false.
bool MainWindow::applyDisplayResolution()
{
    const VavuriduItem* profile = currentProfile();
    if (!profile || profile->audioFormat != 0)
        return false;
    const std::optional<QSize> size = displayratio::parseResolution(ui->cbbDisplayResolution->currentText());
    const QString refusal = size ? unwritableOutputReason(*size, stereo::outputOf(*m_pInput)) : QString();
    if (size && refusal.isEmpty()) {
        // A valid size turns the message for unreadable input on again, even if the size itself is
        // not new.
        m_bShowMessageBox = true;
        if (!m_pOutput || (m_pOutput->width == size->width() && m_pOutput->height == size->height()))
            return false;
        m_pOutput->width = size->width();
        m_pOutput->height = size->height();
        return true;
    }
    // The size that stays is shown again: the output's own, which may differ from the profile's.
    const QSize kept = m_pOutput && m_pOutput->width && m_pOutput->height ? QSize(m_pOutput->width, m_pOutput->height)
                                                                          : QSize(profile->width, profile->height);
    // The box is put right before a message opens. The message takes the focus, and a commit set
    // off by that then reads the kept size and not the refused one.
    ui->cbbDisplayResolution->setEditText(
        kept.width() && kept.height() ? QString("%1*%2").arg(kept.width()).arg(kept.height()) : QString());
    // A refusal is reported each time, while the message for unreadable text depends on
    // m_bShowMessageBox.
    if (!refusal.isEmpty())
        refuseUnwritable(refusal);
    else if (m_bShowMessageBox)
        ZyMessageBox::information(this, windowTitle(),
                                  tr("Please input valid resolution. Both width and height must be multiples of 2, "
                                     "and range from 64*64 to 1920*1280."),
                                  ZyMessageBox::Ok, ZyMessageBox::NoButton, ZyMessageBox::Cancel);
    return false;
}

void MainWindow::setFileOutputDisplayResolution()
{
    // Changes made by the program's own refilling, or with no task to receive them, are ignored.
    if (m_bUpdatingControls || !m_pVideoModel || !m_pTaskItem)
        return;
    if (applyDisplayResolution())
        m_pVideoModel->notifyIndexEditDataChanged(m_pVideoModel->itemIndex(m_pTaskItem, 0));
}

// Shows the output's ratio, or the profile's when there is no output. Auto carries the data "0:0",
// so an unset ratio finds row 0 and 16:9 finds row 2, while a ratio such as 47:20 is not listed
// and is shown as text.
void MainWindow::fillOutputAspectRatios()
{
    ui->cmbOutputAspectRatio->clear();
    const VavuriduItem* profile = currentProfile();
    if (!profile || profile->audioFormat != 0)
        return;
    const QScopedValueRollback guard(m_bUpdatingControls, true);
    ui->cmbOutputAspectRatio->addItem(tr("Auto"), "0:0");
    ui->cmbOutputAspectRatio->addItem("4:3", "4:3");
    ui->cmbOutputAspectRatio->addItem("16:9", "16:9");
    QString wanted = QString("%1:%2").arg(profile->displayRatioWidth).arg(profile->displayRatioHeight);
    if (m_pOutput)
        wanted = QString("%1:%2").arg(m_pOutput->aspectWidth).arg(m_pOutput->aspectHeight);
    if (const int row = ui->cmbOutputAspectRatio->findData(wanted); row >= 0) {
        ui->cmbOutputAspectRatio->setCurrentIndex(row);
        if (row == 0 && ui->cmbOutputAspectRatio->lineEdit()) {
            ui->cmbOutputAspectRatio->lineEdit()->setCursorPosition(0);
            ui->cmbOutputAspectRatio->lineEdit()->deselect();
        }
    } else {
        ui->cmbOutputAspectRatio->setEditText(wanted);
    }
}

// Counterpart of applyDisplayResolution for the ratio: true only when m_pOutput changed.
// Unreadable text leaves the output as it was, without a message.
bool MainWindow::applyOutputAspectRatio()
{
    const VavuriduItem* profile = currentProfile();
    if (!profile || profile->audioFormat != 0)
        return false;
    const QString text = ui->cmbOutputAspectRatio->currentText();
    QSize ratio(0, 0);
    // Auto is compared in its translated form, since the box was filled with it, and it is stored
    // as 0:0.
    if (text != tr("Auto")) {
        // Typed ratios are read as the profile settings read them, rounded.
        const std::optional<QSize> parsed = displayratio::parse(text);
        if (!parsed)
            return false;
        ratio = *parsed;
    }
    if (!m_pOutput || (m_pOutput->aspectWidth == ratio.width() && m_pOutput->aspectHeight == ratio.height()))
        return false;
    m_pOutput->aspectWidth = ratio.width();
    m_pOutput->aspectHeight = ratio.height();
    return true;
}

void MainWindow::setFileOutputAspectRatio()
{
    if (m_bUpdatingControls || !m_pVideoModel || !m_pTaskItem)
        return;
    if (applyOutputAspectRatio())
        m_pVideoModel->notifyIndexEditDataChanged(m_pVideoModel->itemIndex(m_pTaskItem, 0));
}

// Writes the size label on each call, but touches the ratio box only while m_bUpdatingControls is
// set. A caller that wants the box refreshed sets the flag first, and showing a video output
// clears it again.
void MainWindow::showOutputInfo(const CIInput* input, const COOutput* output)
{
    if (!output || output->audioOnly == 1) {
        ui->lblOutResolution->setText("-");
        if (m_bUpdatingControls)
            ui->cmbOutputAspectRatio->setEditText({});
        return;
    }
    // The label gives the size of the whole frame for the chosen stereo layout, worked out from
    // the output's own size. Without an input, layout 0 is used.
    const QSize frame = stereo::frameSize({output->width, output->height}, input ? stereo::outputOf(*input) : 0);
    ui->lblOutResolution->setText(QString("%1*%2").arg(frame.width()).arg(frame.height()));
    if (m_bUpdatingControls) {
        ui->cmbOutputAspectRatio->setEditText(output->aspectWidth && output->aspectHeight
                                                  ? QString("%1:%2").arg(output->aspectWidth).arg(output->aspectHeight)
                                                  : tr("Auto"));
        m_bUpdatingControls = false;
    }
}

// This method and the three after it switch by hand the attribute that eventFilter sets on focus
// and commitEditsOnRelease tests.
void MainWindow::StartOutputAspectRatiomousetracking()
{
    ui->cmbOutputAspectRatio->setAttribute(Qt::WA_MouseTracking, true);
}

void MainWindow::FinishOutputAspectRatiomousetracking()
{
    ui->cmbOutputAspectRatio->setAttribute(Qt::WA_MouseTracking, false);
}

void MainWindow::StartDisplayResolutionmousetracking()
{
    ui->cbbDisplayResolution->setAttribute(Qt::WA_MouseTracking, true);
}

void MainWindow::FinishDisplayResolutionmousetracking()
{
    ui->cbbDisplayResolution->setAttribute(Qt::WA_MouseTracking, false);
}

// Commits a typed value when the mouse is released outside the box being edited, as a click on a
// plain area need not take the focus away and so end the editing. The mouse tracking attribute
// serves as the mark for "being edited".
void MainWindow::commitEditsOnRelease(QPoint position)
{
    const auto outside = [position](const QWidget* box) {
        // The edges count as inside: for a box at x 100 with width 80, 100 to 180 is inside and
        // 181 is outside.
        return position.x() < box->x() || position.x() > box->x() + box->width() || position.y() < box->y() ||
               position.y() > box->y() + box->height();
    };
    if (ui->cbbDisplayResolution->testAttribute(Qt::WA_MouseTracking) && outside(ui->cbbDisplayResolution))
        setFileOutputDisplayResolution();
    if (ui->cmbOutputAspectRatio->testAttribute(Qt::WA_MouseTracking) && outside(ui->cmbOutputAspectRatio))
        setFileOutputAspectRatio();
}

// Combo boxes and groups are only observed: false lets them handle the event as usual. A click on
// a mode's label is the one event consumed here.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->cbbDisplayResolution || watched == ui->cmbOutputAspectRatio) {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn)
            box->setAttribute(Qt::WA_MouseTracking, true);
        else if (event->type() == QEvent::FocusOut)
            box->setAttribute(Qt::WA_MouseTracking, false);
        return false;
    }
    if (watched == ui->grpOrginfo || watched == ui->grpOutinfo || watched == ui->btnProfileSetting) {
        if (event->type() == QEvent::MouseButtonRelease)
            commitEditsOnRelease(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    if (QToolButton* mode = modeButtonOfLabel(watched)) {
        // The label passes the click to its button, but only for the left button and while the
        // mode is enabled. Returning true keeps the label from handling the release too.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && mode->isEnabled()) {
            mode->click();
            return true;
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Covers releases that reach the window itself; those on the two groups and the profile button
// come through eventFilter.
void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    commitEditsOnRelease(event->position().toPoint());
    QMainWindow::mouseReleaseEvent(event);
}
