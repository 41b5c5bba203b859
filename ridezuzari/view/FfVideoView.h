#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QTreeView>

class FfCheckBoxHeaderView;
class FfVideoItemDelegate;
class FfVideoItemInputDelegate;
class FfVideoModel;
class FfVideoModelItem;

/// The task list of a host program: a tree over an `FfVideoModel`.
///
/// It shows the tasks in two modes. List mode hides the header and paints tall skinned rows: each column's delegate
/// draws check box, thumbnail, names and row buttons over the row backgrounds that the view paints from the skin.
/// Report mode is a plain tree with a header whose first section carries a check box for all tasks.
///
/// The look comes from the style sheet through the properties below; image properties name files, and those that
/// hold several states join them with "*" (normal*hover*selected, and so on). The view decodes them when they are
/// set, never while painting.
///
/// The row buttons that the delegates draw become argument-less signals 200 ms after the click, once the click is
/// handled; the host takes the task from `currentItem()`. A signal whose row is no longer the current one by then
/// is dropped, so that a command never hits another task than the one clicked.
class FfVideoView : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(QString viewBgImage READ viewBgImage WRITE setViewBgImage)
    Q_PROPERTY(QString viewBgBrush READ viewBgBrush WRITE setViewBgBrush)
    Q_PROPERTY(QString itemBgImage READ itemBgImage WRITE setItemBgImage)
    Q_PROPERTY(QString itemBgImageBorder READ itemBgImageBorder WRITE setItemBgImageBorder)
    Q_PROPERTY(QString openItemBgTopImage READ openItemBgTopImage WRITE setOpenItemBgTopImage)
    Q_PROPERTY(QString openItemBgTopImageBorder READ openItemBgTopImageBorder WRITE setOpenItemBgTopImageBorder)
    Q_PROPERTY(QString openItemBgBottomImage READ openItemBgBottomImage WRITE setOpenItemBgBottomImage)
    Q_PROPERTY(
        QString openItemBgBottomImageBorder READ openItemBgBottomImageBorder WRITE setOpenItemBgBottomImageBorder)
    Q_PROPERTY(QString subItemBgImage READ subItemBgImage WRITE setSubItemBgImage)
    Q_PROPERTY(QString subItemBgImageBorder READ subItemBgImageBorder WRITE setSubItemBgImageBorder)
    Q_PROPERTY(QString firstSubItemBgImage READ firstSubItemBgImage WRITE setFirstSubItemBgImage)
    Q_PROPERTY(QString firstSubItemBgImageBorder READ firstSubItemBgImageBorder WRITE setFirstSubItemBgImageBorder)
    Q_PROPERTY(QString itemBranchOpenImage READ itemBranchOpenImage WRITE setItemBranchOpenImage)
    Q_PROPERTY(QString itemBranchCloseImage READ itemBranchCloseImage WRITE setItemBranchCloseImage)
    Q_PROPERTY(QColor itemFontColor READ itemFontColor WRITE setItemFontColor)
    Q_PROPERTY(QColor itemFontColorH READ itemFontColorH WRITE setItemFontColorH)
    Q_PROPERTY(QColor itemFontColorS READ itemFontColorS WRITE setItemFontColorS)
    Q_PROPERTY(QColor itemFontColorI READ itemFontColorI WRITE setItemFontColorI)
    Q_PROPERTY(QString itemSeperatorLine READ itemSeperatorLine WRITE setItemSeperatorLine)
    Q_PROPERTY(int itemOffsetY READ itemOffsetY WRITE setItemOffsetY)
    Q_PROPERTY(int subItemOffsetY READ subItemOffsetY WRITE setSubItemOffsetY)
    Q_PROPERTY(int itemSeperatorMargin READ itemSeperatorMargin WRITE setItemSeperatorMargin)
    Q_PROPERTY(int subItemSeperatorMargin READ subItemSeperatorMargin WRITE setSubItemSeperatorMargin)
    Q_PROPERTY(QString thumbVideoImage READ thumbVideoImage WRITE setThumbVideoImage)
    Q_PROPERTY(QString thumbAudioImage READ thumbAudioImage WRITE setThumbAudioImage)
    Q_PROPERTY(QString thumbMergeImage READ thumbMergeImage WRITE setThumbMergeImage)
    Q_PROPERTY(QString thumbTrimImage READ thumbTrimImage WRITE setThumbTrimImage)
    Q_PROPERTY(QString thumbTrimMergeImage READ thumbTrimMergeImage WRITE setThumbTrimMergeImage)
    Q_PROPERTY(QString thumbDVDImage READ thumbDVDImage WRITE setThumbDVDImage)
    Q_PROPERTY(QString thumbBDImage READ thumbBDImage WRITE setThumbBDImage)
    Q_PROPERTY(QString thumbCueImage READ thumbCueImage WRITE setThumbCueImage)
    Q_PROPERTY(QString thumbChapterImage READ thumbChapterImage WRITE setThumbChapterImage)
    Q_PROPERTY(QString thumbVideoImageSmall READ thumbVideoImageSmall WRITE setThumbVideoImageSmall)
    Q_PROPERTY(QString thumbAudioImageSmall READ thumbAudioImageSmall WRITE setThumbAudioImageSmall)
    Q_PROPERTY(QString thumbMergeImageSmall READ thumbMergeImageSmall WRITE setThumbMergeImageSmall)
    Q_PROPERTY(QString thumbTrimImageSmall READ thumbTrimImageSmall WRITE setThumbTrimImageSmall)
    Q_PROPERTY(QString thumbTrimMergeImageSmall READ thumbTrimMergeImageSmall WRITE setThumbTrimMergeImageSmall)
    Q_PROPERTY(QString thumbDVDImageSmall READ thumbDVDImageSmall WRITE setThumbDVDImageSmall)
    Q_PROPERTY(QString thumbBDImageSmall READ thumbBDImageSmall WRITE setThumbBDImageSmall)
    Q_PROPERTY(QString thumbCueImageSmall READ thumbCueImageSmall WRITE setThumbCueImageSmall)
    Q_PROPERTY(QString thumbChapterImageSmall READ thumbChapterImageSmall WRITE setThumbChapterImageSmall)
    Q_PROPERTY(QString thumbOutput2DImage READ thumbOutput2DImage WRITE setThumbOutput2DImage)
    Q_PROPERTY(QString thumbOutput2DImageSmall READ thumbOutput2DImageSmall WRITE setThumbOutput2DImageSmall)
    Q_PROPERTY(QString thumbOutput3DImage READ thumbOutput3DImage WRITE setThumbOutput3DImage)
    Q_PROPERTY(QString thumbOutput3DImageSmall READ thumbOutput3DImageSmall WRITE setThumbOutput3DImageSmall)
    Q_PROPERTY(QString thumbOutputAudioImage READ thumbOutputAudioImage WRITE setThumbOutputAudioImage)
    Q_PROPERTY(QString thumbOutputAudioImageSmall READ thumbOutputAudioImageSmall WRITE setThumbOutputAudioImageSmall)
    Q_PROPERTY(QString listItemPlayImage READ listItemPlayImage WRITE setListItemPlayImage)
    Q_PROPERTY(QString reportItemPlayImage READ reportItemPlayImage WRITE setReportItemPlayImage)
    Q_PROPERTY(QString listItemPauseImage READ listItemPauseImage WRITE setListItemPauseImage)
    Q_PROPERTY(QString reportItemPauseImage READ reportItemPauseImage WRITE setReportItemPauseImage)
    Q_PROPERTY(QString itemProfileSettingImage READ itemProfileSettingImage WRITE setItemProfileSettingImage)
    Q_PROPERTY(QString itemDeleteImage READ itemDeleteImage WRITE setItemDeleteImage)
    Q_PROPERTY(QString itemMoveUpImage READ itemMoveUpImage WRITE setItemMoveUpImage)
    Q_PROPERTY(QString itemMoveDownImage READ itemMoveDownImage WRITE setItemMoveDownImage)
    Q_PROPERTY(QColor reportItemFontColor READ reportItemFontColor WRITE setReportItemFontColor)
    Q_PROPERTY(QColor reportItemFontColorH READ reportItemFontColorH WRITE setReportItemFontColorH)
    Q_PROPERTY(QColor reportItemFontColorS READ reportItemFontColorS WRITE setReportItemFontColorS)
    Q_PROPERTY(QColor reportItemFontColorI READ reportItemFontColorI WRITE setReportItemFontColorI)
    Q_PROPERTY(QColor profileFontColor READ profileFontColor WRITE setProfileFontColor)
    Q_PROPERTY(QColor profileFontColorI READ profileFontColorI WRITE setProfileFontColorI)

public:
    enum ViewMode { ListMode = 1, ReportMode = 2 };

    /// The kinds of default picture, each in a large and a small form.
    enum Thumb { Video, Audio, Merge, Trim, TrimMerge, DVD, BD, Cue, Chapter, ThumbKinds };

    explicit FfVideoView(QWidget* parent = nullptr);
    ~FfVideoView() override;

    /// Takes only an `FfVideoModel`; any other model is ignored.
    void setModel(QAbstractItemModel* model) override;
    FfVideoModel* ffVideoModel() const;
    /// The "Profile" column then shows plain text and opens no picker. Call before setModel().
    void hideProfileColumn() { m_bProfileDelegate = false; }
    using QTreeView::edit;

    void setViewMode(ViewMode mode);
    ViewMode viewMode() const { return m_nViewMode; }

    // Selection.
    void selectItem(const QModelIndex& index);
    void setCurrentItem(const QModelIndex& index);
    QList<QModelIndex> selectedItems() const;
    /// The only selected row; invalid when none or several are selected.
    QModelIndex currentItem() const;
    bool isItemSelected(const QModelIndex& index) const;

    // The row buttons, called by the delegates.
    void triggerItemPlayEvent(const QModelIndex& index);
    void triggerItemProfileSetting(const QModelIndex& index);
    void triggerItemMoveUp(const QModelIndex& index);
    void triggerItemMoveDown(const QModelIndex& index);
    void triggerItemDelete(const QModelIndex& index);

    /// A kind's picture; loaded from the skin's default file on first use, where the kind has one.
    QImage thumbImage(Thumb kind, bool small);

    QImage imgThumbVideoImage() { return thumbImage(Video, false); }
    QImage imgThumbAudioImage() { return thumbImage(Audio, false); }
    QImage imgThumbMergeImage() { return thumbImage(Merge, false); }
    QImage imgThumbTrimImage() { return thumbImage(Trim, false); }
    QImage imgThumbTrimMergeImage() { return thumbImage(TrimMerge, false); }
    QImage imgThumbDVDImage() { return thumbImage(DVD, false); }
    QImage imgThumbBDImage() { return thumbImage(BD, false); }
    QImage imgThumbCueImage() { return thumbImage(Cue, false); }
    QImage imgThumbChapterImage() { return thumbImage(Chapter, false); }
    QImage imgThumbVideoImageSmall() { return thumbImage(Video, true); }
    QImage imgThumbAudioImageSmall() { return thumbImage(Audio, true); }
    QImage imgThumbMergeImageSmall() { return thumbImage(Merge, true); }
    QImage imgThumbTrimImageSmall() { return thumbImage(Trim, true); }
    QImage imgThumbTrimMergeImageSmall() { return thumbImage(TrimMerge, true); }
    QImage imgThumbDVDImageSmall() { return thumbImage(DVD, true); }
    QImage imgThumbBDImageSmall() { return thumbImage(BD, true); }
    QImage imgThumbCueImageSmall() { return thumbImage(Cue, true); }
    QImage imgThumbChapterImageSmall() { return thumbImage(Chapter, true); }

    /// The pictures of the "Type" column; no defaults.
    enum OutputThumb { Output2D, Output3D, OutputAudio, OutputKinds };
    QImage imgThumbOutput2DImage() const { return m_outputThumbs[Output2D][0]; }
    QImage imgThumbOutput2DImageSmall() const { return m_outputThumbs[Output2D][1]; }
    QImage imgThumbOutput3DImage() const { return m_outputThumbs[Output3D][0]; }
    QImage imgThumbOutput3DImageSmall() const { return m_outputThumbs[Output3D][1]; }
    QImage imgThumbOutputAudioImage() const { return m_outputThumbs[OutputAudio][0]; }
    QImage imgThumbOutputAudioImageSmall() const { return m_outputThumbs[OutputAudio][1]; }

    // The decoded skin pictures that the delegates draw.
    QPixmap imgItemSeperatorLine() const { return m_separator.image[0]; }
    QPixmap imgItemSeperatorLineH() const { return m_separator.image[1]; }
    QPixmap imgItemSeperatorLineS() const { return m_separator.image[2]; }
    QPixmap imgListItemPlayImage() const { return m_listPlay.image[0]; }
    QPixmap imgListItemPlayImageH() const { return m_listPlay.image[1]; }
    QPixmap imgReportItemPlayImage() const { return m_reportPlay.image[0]; }
    QPixmap imgReportItemPlayImageH() const { return m_reportPlay.image[1]; }
    QPixmap imgListItemPauseImage() const { return m_listPause.image[0]; }
    QPixmap imgListItemPauseImageH() const { return m_listPause.image[1]; }
    QPixmap imgReportItemPauseImage() const { return m_reportPause.image[0]; }
    QPixmap imgReportItemPauseImageH() const { return m_reportPause.image[1]; }
    QPixmap imgProfileSettingImage() const { return m_profileSetting.image[0]; }
    QPixmap imgProfileSettingImageH() const { return m_profileSetting.image[1]; }
    QPixmap imgDeleteImage() const { return m_delete.image[0]; }
    QPixmap imgDeleteImageH() const { return m_delete.image[1]; }
    QPixmap imgMoveUpImage() const { return m_moveUp.image[0]; }
    QPixmap imgMoveUpImageH() const { return m_moveUp.image[1]; }
    QPixmap imgMoveUpImageD() const { return m_moveUp.image[2]; }
    QPixmap imgMoveDownImage() const { return m_moveDown.image[0]; }
    QPixmap imgMoveDownImageH() const { return m_moveDown.image[1]; }
    QPixmap imgMoveDownImageD() const { return m_moveDown.image[2]; }

    /// The height of the cap below an open group: the bottom margin of its border.
    int openItemBottomHeight() const { return m_borders[OpenBottomBg].bottom(); }
    /// Whether no visible row of the same open top-level group follows this row.
    bool isItemVisibleGroupLastItem(const QModelIndex& index) const;

    // Skin properties.
    QString viewBgImage() const { return m_viewBgImageText; }
    void setViewBgImage(const QString& text);
    QString viewBgBrush() const { return m_viewBgBrushText; }
    void setViewBgBrush(const QString& text);

    QString itemBgImage() const { return m_rowBgs[ItemBg].text; }
    void setItemBgImage(const QString& text) { setRowBackground(ItemBg, text); }
    QString openItemBgTopImage() const { return m_rowBgs[OpenTopBg].text; }
    void setOpenItemBgTopImage(const QString& text) { setRowBackground(OpenTopBg, text); }
    QString openItemBgBottomImage() const { return m_rowBgs[OpenBottomBg].text; }
    void setOpenItemBgBottomImage(const QString& text) { setRowBackground(OpenBottomBg, text); }
    QString subItemBgImage() const { return m_rowBgs[SubItemBg].text; }
    void setSubItemBgImage(const QString& text) { setRowBackground(SubItemBg, text); }
    QString firstSubItemBgImage() const { return m_rowBgs[FirstSubItemBg].text; }
    void setFirstSubItemBgImage(const QString& text) { setRowBackground(FirstSubItemBg, text); }

    QString itemBgImageBorder() const { return imageBorderReadHelper(&m_borders[ItemBg]); }
    void setItemBgImageBorder(const QString& text) { imageBorderWriteHelper(&m_borders[ItemBg], text); }
    QString openItemBgTopImageBorder() const { return imageBorderReadHelper(&m_borders[OpenTopBg]); }
    void setOpenItemBgTopImageBorder(const QString& text) { imageBorderWriteHelper(&m_borders[OpenTopBg], text); }
    QString openItemBgBottomImageBorder() const { return imageBorderReadHelper(&m_borders[OpenBottomBg]); }
    void setOpenItemBgBottomImageBorder(const QString& t) { imageBorderWriteHelper(&m_borders[OpenBottomBg], t); }
    QString subItemBgImageBorder() const { return imageBorderReadHelper(&m_borders[SubItemBg]); }
    void setSubItemBgImageBorder(const QString& text) { imageBorderWriteHelper(&m_borders[SubItemBg], text); }
    QString firstSubItemBgImageBorder() const { return imageBorderReadHelper(&m_borders[FirstSubItemBg]); }
    void setFirstSubItemBgImageBorder(const QString& t) { imageBorderWriteHelper(&m_borders[FirstSubItemBg], t); }

    QString itemBranchOpenImage() const { return m_branchOpen.text; }
    void setItemBranchOpenImage(const QString& text) { loadSpec(m_branchOpen, text, 3, 3, 3); }
    QString itemBranchCloseImage() const { return m_branchClose.text; }
    void setItemBranchCloseImage(const QString& text) { loadSpec(m_branchClose, text, 3, 3, 3); }

    QColor itemFontColor() const { return m_colors[ItemFont]; }
    void setItemFontColor(const QColor& color) { m_colors[ItemFont] = color; }
    QColor itemFontColorH() const { return m_colors[ItemFontH]; }
    void setItemFontColorH(const QColor& color) { m_colors[ItemFontH] = color; }
    QColor itemFontColorS() const { return m_colors[ItemFontS]; }
    void setItemFontColorS(const QColor& color) { m_colors[ItemFontS] = color; }
    QColor itemFontColorI() const { return m_colors[ItemFontI]; }
    void setItemFontColorI(const QColor& color) { m_colors[ItemFontI] = color; }
    QColor reportItemFontColor() const { return m_colors[ReportFont]; }
    void setReportItemFontColor(const QColor& color) { m_colors[ReportFont] = color; }
    QColor reportItemFontColorH() const { return m_colors[ReportFontH]; }
    void setReportItemFontColorH(const QColor& color) { m_colors[ReportFontH] = color; }
    QColor reportItemFontColorS() const { return m_colors[ReportFontS]; }
    void setReportItemFontColorS(const QColor& color) { m_colors[ReportFontS] = color; }
    QColor reportItemFontColorI() const { return m_colors[ReportFontI]; }
    void setReportItemFontColorI(const QColor& color) { m_colors[ReportFontI] = color; }
    QColor profileFontColor() const { return m_colors[ProfileFont]; }
    void setProfileFontColor(const QColor& color) { m_colors[ProfileFont] = color; }
    QColor profileFontColorI() const { return m_colors[ProfileFontI]; }
    void setProfileFontColorI(const QColor& color) { m_colors[ProfileFontI] = color; }

    QString itemSeperatorLine() const { return m_separator.text; }
    void setItemSeperatorLine(const QString& text) { loadSpec(m_separator, text, 3, 0, 3); }
    int itemOffsetY() const { return m_nItemOffsetY; }
    void setItemOffsetY(int offset) { m_nItemOffsetY = offset; }
    int subItemOffsetY() const { return m_nSubItemOffsetY; }
    void setSubItemOffsetY(int offset) { m_nSubItemOffsetY = offset; }
    int itemSeperatorMargin() const { return m_nItemSeperatorMargin; }
    void setItemSeperatorMargin(int margin) { m_nItemSeperatorMargin = margin; }
    int subItemSeperatorMargin() const { return m_nSubItemSeperatorMargin; }
    void setSubItemSeperatorMargin(int margin) { m_nSubItemSeperatorMargin = margin; }

    // The files that the skin named for the pictures of each kind.
    QString thumbVideoImage() const { return m_paths[Video][0]; }
    QString thumbAudioImage() const { return m_paths[Audio][0]; }
    QString thumbMergeImage() const { return m_paths[Merge][0]; }
    QString thumbTrimImage() const { return m_paths[Trim][0]; }
    QString thumbTrimMergeImage() const { return m_paths[TrimMerge][0]; }
    QString thumbDVDImage() const { return m_paths[DVD][0]; }
    QString thumbBDImage() const { return m_paths[BD][0]; }
    QString thumbCueImage() const { return m_paths[Cue][0]; }
    QString thumbChapterImage() const { return m_paths[Chapter][0]; }
    QString thumbVideoImageSmall() const { return m_paths[Video][1]; }
    QString thumbAudioImageSmall() const { return m_paths[Audio][1]; }
    QString thumbMergeImageSmall() const { return m_paths[Merge][1]; }
    QString thumbTrimImageSmall() const { return m_paths[Trim][1]; }
    QString thumbTrimMergeImageSmall() const { return m_paths[TrimMerge][1]; }
    QString thumbDVDImageSmall() const { return m_paths[DVD][1]; }
    QString thumbBDImageSmall() const { return m_paths[BD][1]; }
    QString thumbCueImageSmall() const { return m_paths[Cue][1]; }
    QString thumbChapterImageSmall() const { return m_paths[Chapter][1]; }

    void setThumbImage(Thumb kind, bool small, const QString& path);
    void setThumbVideoImage(const QString& path) { setThumbImage(Video, false, path); }
    void setThumbAudioImage(const QString& path) { setThumbImage(Audio, false, path); }
    void setThumbMergeImage(const QString& path) { setThumbImage(Merge, false, path); }
    void setThumbTrimImage(const QString& path) { setThumbImage(Trim, false, path); }
    void setThumbTrimMergeImage(const QString& path) { setThumbImage(TrimMerge, false, path); }
    void setThumbDVDImage(const QString& path) { setThumbImage(DVD, false, path); }
    void setThumbBDImage(const QString& path) { setThumbImage(BD, false, path); }
    void setThumbCueImage(const QString& path) { setThumbImage(Cue, false, path); }
    void setThumbChapterImage(const QString& path) { setThumbImage(Chapter, false, path); }
    void setThumbVideoImageSmall(const QString& path) { setThumbImage(Video, true, path); }
    void setThumbAudioImageSmall(const QString& path) { setThumbImage(Audio, true, path); }
    void setThumbMergeImageSmall(const QString& path) { setThumbImage(Merge, true, path); }
    void setThumbTrimImageSmall(const QString& path) { setThumbImage(Trim, true, path); }
    void setThumbTrimMergeImageSmall(const QString& path) { setThumbImage(TrimMerge, true, path); }
    void setThumbDVDImageSmall(const QString& path) { setThumbImage(DVD, true, path); }
    void setThumbBDImageSmall(const QString& path) { setThumbImage(BD, true, path); }
    void setThumbCueImageSmall(const QString& path) { setThumbImage(Cue, true, path); }
    void setThumbChapterImageSmall(const QString& path) { setThumbImage(Chapter, true, path); }

    QString thumbOutput2DImage() const { return m_outputPaths[Output2D][0]; }
    QString thumbOutput2DImageSmall() const { return m_outputPaths[Output2D][1]; }
    QString thumbOutput3DImage() const { return m_outputPaths[Output3D][0]; }
    QString thumbOutput3DImageSmall() const { return m_outputPaths[Output3D][1]; }
    QString thumbOutputAudioImage() const { return m_outputPaths[OutputAudio][0]; }
    QString thumbOutputAudioImageSmall() const { return m_outputPaths[OutputAudio][1]; }
    void setOutputThumbImage(OutputThumb kind, bool small, const QString& path);
    void setThumbOutput2DImage(const QString& path) { setOutputThumbImage(Output2D, false, path); }
    void setThumbOutput2DImageSmall(const QString& path) { setOutputThumbImage(Output2D, true, path); }
    void setThumbOutput3DImage(const QString& path) { setOutputThumbImage(Output3D, false, path); }
    void setThumbOutput3DImageSmall(const QString& path) { setOutputThumbImage(Output3D, true, path); }
    void setThumbOutputAudioImage(const QString& path) { setOutputThumbImage(OutputAudio, false, path); }
    void setThumbOutputAudioImageSmall(const QString& path) { setOutputThumbImage(OutputAudio, true, path); }

    QString listItemPlayImage() const { return m_listPlay.text; }
    void setListItemPlayImage(const QString& text) { loadSpec(m_listPlay, text, 2, 0, 2); }
    QString reportItemPlayImage() const { return m_reportPlay.text; }
    void setReportItemPlayImage(const QString& text) { loadSpec(m_reportPlay, text, 2, 0, 2); }
    QString listItemPauseImage() const { return m_listPause.text; }
    void setListItemPauseImage(const QString& text) { loadSpec(m_listPause, text, 2, 0, 2); }
    QString reportItemPauseImage() const { return m_reportPause.text; }
    void setReportItemPauseImage(const QString& text) { loadSpec(m_reportPause, text, 2, 0, 2); }
    QString itemProfileSettingImage() const { return m_profileSetting.text; }
    void setItemProfileSettingImage(const QString& text) { loadSpec(m_profileSetting, text, 2, 0, 2); }
    QString itemDeleteImage() const { return m_delete.text; }
    void setItemDeleteImage(const QString& text) { loadSpec(m_delete, text, 2, 0, 2); }
    QString itemMoveUpImage() const { return m_moveUp.text; }
    void setItemMoveUpImage(const QString& text) { loadSpec(m_moveUp, text, 3, 0, 3); }
    QString itemMoveDownImage() const { return m_moveDown.text; }
    void setItemMoveDownImage(const QString& text) { loadSpec(m_moveDown, text, 3, 0, 3); }

signals:
    void selectedItemsChanged(QModelIndexList items);
    void fileDropped(QStringList paths);
    void triggerCurItemPlay();
    void triggerCurItemPause();
    /// For hosts; the view never emits it.
    void triggerCurItemStop();
    void triggerCurItemProfileSetting();
    void triggerCurItemDelete();
    void triggerCurItemMoveUp();
    void triggerCurItemMoveDown();

protected slots:
    void profileItemEdit(QModelIndex index);
    void onHeaderSectionResized(int logicalIndex, int oldSize, int newSize);
    void onModelRowsInserted(QModelIndex parent, int first, int last);
    void onModelRowsRemoved(QModelIndex parent, int first, int last);
    void onModelDataChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void onHeaderCheckStateChanged(int state);
    void onItemCollapsed(QModelIndex index);
    void onItemExpanded(QModelIndex index);

protected:
    void changeShowViewMode(ViewMode mode);
    void resizeListView();
    void initReportViewState();
    void saveReportViewState();
    void restoreReportViewState();
    void onModelDataChangedImpl();
    /// The index under the mouse cursor.
    QModelIndex hoverIndex() const;
    bool areIndicesOfSameRow(const QModelIndex& a, const QModelIndex& b) const;
    int levelForIndex(const QModelIndex& index) const;

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

    /// Draws a picture as nine slices: the corners keep their size, the edges stretch along one axis and the centre
    /// along both. `border` holds the four margins in its left, top, right and bottom fields.
    void paintItemBackground(QPainter* painter, const QRect& target, const QPixmap& pixmap, const QRect& border) const;
    /// "top,right,bottom,left", as the skin writes a border.
    QString imageBorderReadHelper(const QRect* border) const;
    /// Takes exactly four comma-separated numbers; anything else changes nothing.
    void imageBorderWriteHelper(QRect* border, const QString& text);

private:
    /// Tells the host the selection once the event loop runs again, however often it changed until then.
    void reportSelectionLater();

    /// A skin text of several pictures joined by "*", and the pictures it decoded.
    struct ImageSpec {
        QString text;
        QPixmap image[4];
    };
    enum RowBackground { ItemBg, OpenTopBg, OpenBottomBg, SubItemBg, FirstSubItemBg, RowBackgrounds };
    enum ColorRole {
        ItemFont,
        ItemFontH,
        ItemFontS,
        ItemFontI,
        ReportFont,
        ReportFontH,
        ReportFontS,
        ReportFontI,
        ProfileFont,
        ProfileFontI,
        ColorRoles
    };

    /// Stores the text and, when it has at least `minParts` parts (and at most `maxParts`, unless 0), loads the
    /// first `loadCount` of them. A part that doesn't load leaves its picture as it was.
    static void loadSpec(ImageSpec& spec, const QString& text, int minParts, int maxParts, int loadCount);
    void setRowBackground(RowBackground which, const QString& text) { loadSpec(m_rowBgs[which], text, 3, 0, 4); }
    /// The picture of a background spec for a row's state.
    static const QPixmap& rowPicture(const ImageSpec& spec, bool selected, bool hover, bool activeWindow);
    bool isHoverRow(const QModelIndex& index) const;
    /// Expanded and with rows below it.
    bool isOpen(const QModelIndex& row) const;

    /// Arms the 200 ms timer of a row button. The signal is dropped when by then the current row leads to another
    /// task, or the task is gone.
    void emitDeferred(FfVideoModelItem* item, void (FfVideoView::*signal)());
    /// The row-button preamble: makes the row the only selected one.
    void makeOnlySelected(const QModelIndex& index, FfVideoModelItem* item);
    bool isOnlySelected(FfVideoModelItem* item) const;

    QPointer<FfVideoModel> m_pModel; ///< The host owns it, and may delete it first.
    bool m_bFocusOnNextMove = false;
    bool m_bLastReleaseRight = false;
    bool m_bProfileDelegate = true;
    ViewMode m_nViewMode = ViewMode(0);
    FfVideoItemInputDelegate* m_pInputDelegate = nullptr;
    FfVideoItemDelegate* m_pProfileDelegate = nullptr;
    FfVideoItemDelegate* m_pOutputDelegate = nullptr;
    FfVideoItemDelegate* m_p3DFlagsDelegate = nullptr;
    FfVideoItemDelegate* m_pOperationDelegate = nullptr;
    /// Report mode's columns in visual order: (logical column, weight or the width the user gave).
    QList<QPair<int, int>> m_reportLayout;
    /// Off while the view itself lays out the header, so that only the user's resizes are remembered.
    bool m_bLayoutSignals = true;
    /// Set while the model takes rows away: the selection then changes once per row, and is told once after.
    bool m_bRowsGoing = false;
    bool m_bSelectionReportPending = false;
    QSize m_lastSize{0, 0};
    FfCheckBoxHeaderView* m_pHeader = nullptr;

    QString m_viewBgImageText;
    QPixmap m_viewBgImage;
    QString m_viewBgBrushText;
    QPixmap m_viewBgBrush;
    ImageSpec m_rowBgs[RowBackgrounds];
    QRect m_borders[RowBackgrounds];
    ImageSpec m_branchOpen;
    ImageSpec m_branchClose;
    QColor m_colors[ColorRoles];
    ImageSpec m_separator;
    int m_nItemOffsetY = 0;
    int m_nSubItemOffsetY = 0;
    int m_nItemSeperatorMargin = 0;
    int m_nSubItemSeperatorMargin = 0;
    QImage m_thumbs[ThumbKinds][2]; ///< By kind, then large and small.
    QString m_paths[ThumbKinds][2];
    QImage m_outputThumbs[OutputKinds][2];
    QString m_outputPaths[OutputKinds][2];
    ImageSpec m_listPlay;
    ImageSpec m_reportPlay;
    ImageSpec m_listPause;
    ImageSpec m_reportPause;
    ImageSpec m_profileSetting;
    ImageSpec m_delete;
    ImageSpec m_moveUp;
    ImageSpec m_moveDown;
};
