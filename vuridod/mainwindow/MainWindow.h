#pragma once

#include <QWidget>

class QMenuBar;
class ZyMainWindowBase;

/// The wizard that leads from a source to a finished conversion. It lives inside the frame window.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void setFrame(ZyMainWindowBase* frame) { m_pFrame = frame; }
    QMenuBar* menuBar() const { return m_pMenuBar; }

    int taskCount() const { return 0; }
    QString windowTitleText() const;

    void saveProfileState() {}
    void savePreviewVolume() {}

private:
    ZyMainWindowBase* m_pFrame = nullptr;
    QMenuBar* m_pMenuBar;
};
