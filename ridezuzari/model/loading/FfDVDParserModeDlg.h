#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class FfDVDParserModeDlg;
}

/// Asks which way the engine reads a DVD, and whether to ask again. The product chooses which pair of choices is
/// offered; each pair maps onto the engine's parse modes in its own way.
class FfDVDParserModeDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfDVDParserModeDlg(QWidget* parent = nullptr);
    ~FfDVDParserModeDlg() override;

    /// Checks the choice that stands for an engine mode.
    void setLoadingMode(int mode);
    /// The engine mode of the checked choice.
    int loadingMode() const;
    bool isShowModeSelection() const { return m_showModeSelection; }

protected slots:
    void onChkBoxHideClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::FfDVDParserModeDlg> m_form;
    bool m_showModeSelection = true;
    int m_modeType = 1; ///< Which pair of choices the product offers: 1 or 3 the navigator pair, 2 deep and fast.
};
