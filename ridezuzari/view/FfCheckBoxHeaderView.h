#pragma once

#include <QColor>
#include <QHeaderView>

class FfVideoView;

/// The task list's header in report mode. One section carries a tri-state check box before its name; the view
/// keeps the box in step with the tasks' check states and turns the user's clicks on it into checking or unchecking
/// every task.
class FfCheckBoxHeaderView : public QHeaderView {
    Q_OBJECT
    Q_PROPERTY(QColor sectionFontColor READ sectionFontColor WRITE setSectionFontColor)

public:
    FfCheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setVideoView(FfVideoView* view) { m_pView = view; }
    int checkState() const { return m_nCheckState; }
    /// Emits checkStateChanged() when the state differs.
    void setCheckState(int state);
    int checkableSection() const { return m_nCheckableSection; }
    void setCheckableSection(int section);

    QColor sectionFontColor() const { return m_sectionFontColor; }
    void setSectionFontColor(const QColor& color) { m_sectionFontColor = color; }

    /// The box inside a section's rectangle, and the width it adds to the section.
    QRect checkBoxRect(const QRect& section, int* extraWidth = nullptr) const;

signals:
    void checkStateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    /// The checkable section's rectangle in the viewport; invalid while it has no position.
    QRect checkableSectionRect() const;

    int m_nCheckState = Qt::Unchecked;
    int m_nCheckableSection = -1;
    bool m_bPressedOnBox = false;
    FfVideoView* m_pView = nullptr;
    QColor m_sectionFontColor = Qt::black;
};
