/*
 * Builds the host of one docking pane in stages. CreatePaneWindow runs OnCreate only once: it gets
 * the content from the virtual CreateHostWindow, adds a toolbar when the id is not 0, and lays
 * both out. Only after that does it set the owner frame. Each toolbar button first asks the frame
 * to end any in-place edit, then calls the virtual OnToolBarCommand, then emits toolBarCommand.
 * resizeEvent lays the children out again, so the toolbar keeps its hinted height and the content
 * fills the rest.
 */
#include "app/CPaneView.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "platform/CImageList.h"
#include "platform/ResourceImages.h"

#include <QAction>
#include <QToolBar>

CPaneView::CPaneView(unsigned toolBarId) : m_nToolBarId(toolBarId) {}

CPaneView::~CPaneView() = default;

CPaneView *CPaneView::CreatePaneWindow(CPaneView *host, CMainFrame *frame)
{
    // IsCreated tests the content pointer that OnCreate sets, so a later call with another frame
    // changes neither the pane nor its owner frame.
    if (!host->IsCreated()) {
        host->OnCreate();
        host->SetOwnerFrame(frame);
    }
    return host;
}

void CPaneView::SetOwnerFrame(CMainFrame *frame)
{
    m_pFrame = frame;
}

QList<int> CPaneView::ToolBarCommands(unsigned toolBarId)
{
    switch (toolBarId) {
    case IDR_LIBRARY_TOOLBAR:
        // Each 0 becomes a separator and takes no icon, so the library bar has seven buttons and
        // the import bar eight.
        return {ID_LIBRARY_NEW_MODEL,  ID_LIBRARY_PASTE,        ID_LIBRARY_COPY,
                ID_LIBRARY_DOUBLE,     ID_LIBRARY_DELETE,       0,
                ID_LIBRARY_EXPAND_ALL, ID_LIBRARY_COLLAPSE_ALL, 0,
                ID_LIBRARY_IMPORT};
    case IDR_IMPORT_TOOLBAR:
        return {ID_IMPORT_CHECK_ALL,
                ID_IMPORT_UNCHECK_ALL,
                0,
                ID_IMPORT_COPY,
                0,
                ID_IMPORT_EXPAND_ALL,
                ID_IMPORT_COLLAPSE_ALL,
                0,
                ID_IMPORT_OTHER_FILE,
                ID_IMPORT_INERT,
                0,
                ID_IMPORT_ADD_CHECKED};
    default:
        return {};
    }
}

QWidget *CPaneView::CreateHostWindow()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("paneContent"));
    content->setAutoFillBackground(true);
    content->setBackgroundRole(QPalette::Base);
    content->show();
    return content;
}

void CPaneView::OnToolBarCommand(int) {}

void CPaneView::OnCreate()
{
    m_pContent = CreateHostWindow();
    // A pane made with id 0 has no toolbar, and its content starts at the top.
    if (m_nToolBarId != 0)
        CreateToolBar();
    // Needed here because a resize that came before creation had nothing to place.
    LayoutChildren();
}

void CPaneView::CreateToolBar()
{
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setIconSize(QSize(16, 16));
    m_wndToolBar->setMovable(false);
    // Tight enough that a catalog pane's eight buttons fit its default width.
    m_wndToolBar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"));
    const CImageList icons(ResourceImages::ToolbarIcons(int(m_nToolBarId)), QSize(16, 16));
    // Counts buttons only, so separators do not use up icons. ID_IMPORT_INERT is the seventh
    // button of the import bar and so gets image 6.
    int image = 0;
    for (int id : ToolBarCommands(m_nToolBarId)) {
        if (id == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction *action = m_wndToolBar->addAction(icons.Icon(image++), QString());
        action->setData(id);
        // One button of the import pane has an icon but no command.
        action->setEnabled(id != ID_IMPORT_INERT);
        connect(action, &QAction::triggered, this, [this, id] {
            // The buttons take no focus: an edit still open ends here, before
            // the command copies the catalog or runs a dialog. One refused
            // stays open, and the command does not run.
            if (m_pFrame && !m_pFrame->EndInPlaceEditing())
                return;
            // The pane's own handler runs before outside listeners hear the signal.
            OnToolBarCommand(id);
            emit toolBarCommand(id);
        });
    }
    m_wndToolBar->show();
}

void CPaneView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void CPaneView::LayoutChildren()
{
    int top = 0;
    if (m_wndToolBar) {
        // The content gets the height below the toolbar, never less than 0. With a 26-pixel
        // toolbar, a pane 100 high gives content at y 26, 74 high; a pane 20 high gives content 0
        // high.
        top = m_wndToolBar->sizeHint().height();
        m_wndToolBar->setGeometry(0, 0, width(), top);
    }
    if (m_pContent)
        m_pContent->setGeometry(0, top, width(), qMax(0, height() - top));
}
