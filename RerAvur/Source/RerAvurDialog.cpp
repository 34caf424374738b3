#include "RerAvurDialog.h"

#include "DynamicInputTab.h"
#include "ObjectSnap3DTab.h"
#include "ObjectSnapTab.h"
#include "PolarTrackingTab.h"
#include "RerAvurApp.h"
#include "RerAvurUtils.h"
#include "SnapGridTab.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <Zux.h>
#include <ZuxUiControls.h>
#include <zuedapi.h>

#include <stdexcept>

RerAvurDialog::RerAvurDialog(int startTab, QWidget* parent)
    : ZuxUiDialog(parent)
{
    setWhatsThis(QStringLiteral("DrawingSettingsDialog"));
    if (!createControls())
        throw std::runtime_error("RerAvurDialog::createControls() failed");
    m_currentTab = 0;
    if (startTab >= 0 && startTab < m_tabs->count()) {
        m_currentTab = startTab;
        // Any tab but the first emits currentChanged, which copies its help topic.
        m_tabs->setCurrentIndex(startTab);
    }
}

RerAvurDialog::~RerAvurDialog() = default;

bool RerAvurDialog::createControls()
{
    setModal(true);
    setSizeGripEnabled(false);

    m_tabs = new ZuxUiTabWidget(nullptr);

    // Each page reads its variables in its constructor: this is also the read order.
    m_snapGridTab = new SnapGridTab(this);
    m_polarTrackingTab = new PolarTrackingTab(this);
    m_objectSnapTab = new ObjectSnapTab(this);
    if (!Zux::isQK())
        m_objectSnap3DTab = new ObjectSnap3DTab(this);
    m_dynamicInputTab = new DynamicInputTab(this);

    m_tabs->addTab(m_snapGridTab, tr("Snap && Grid"));
    m_tabs->addTab(m_polarTrackingTab, tr("Polar Tracking"));
    m_tabs->addTab(m_objectSnapTab, tr("Object Snap"));
    if (m_objectSnap3DTab)
        m_tabs->addTab(m_objectSnap3DTab, tr("3D Object Snap"));
    m_tabs->addTab(m_dynamicInputTab, tr("Dynamic Input"));
    // Connected after the tabs are added, so adding them runs no tabChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &RerAvurDialog::tabChanged);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, Qt::Horizontal,
        nullptr);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &RerAvurDialog::doHelp);
    nameButtons(buttons, tr("OK"), tr("Cancel"), tr("Help"));

    auto* preferences = new ZuxUiPushButton(tr("Preferences..."), this);
    buttons->addButton(preferences, QDialogButtonBox::ActionRole);

    connect(buttons, &QDialogButtonBox::accepted, this, &RerAvurDialog::validateTabs);
    connect(buttons, &QDialogButtonBox::rejected, this, &RerAvurDialog::doReject);
    connect(preferences, &QPushButton::clicked, this, &RerAvurDialog::doOptions);

    auto* layout = new QVBoxLayout;
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    setLayout(layout);

    setFixedSize(sizeHint());
    setWindowTitle(tr("Drafting Settings"));
    return ZuxUiDialog::createControls();
}

void RerAvurDialog::tabChanged(int newIndex)
{
    // Set while the tab bar is put back on the Snap and Grid page, whose change
    // signal must do nothing.
    static bool validating = false;
    if (validating)
        return;
    if (m_currentTab == 0 && !m_snapGridTab->validForChange()) {
        validating = true;
        m_tabs->setCurrentIndex(0);
        validating = false;
        return;
    }
    if (QWidget* page = m_tabs->widget(newIndex))
        setWhatsThis(page->whatsThis());
    m_currentTab = newIndex;
}

void RerAvurDialog::doHelp()
{
    const std::wstring topic = Zux::StrConvert(whatsThis());
    zuedHelp(nullptr, topic.c_str(), 0);
}

bool RerAvurDialog::updateDwgState()
{
    // The apply order differs from the tab order: Dynamic Input before 3D Object Snap.
    // Pages applied before a failure keep what they wrote.
    if (!m_snapGridTab->updateDwgState() || !m_polarTrackingTab->updateDwgState()
        || !m_objectSnapTab->updateDwgState() || !m_dynamicInputTab->updateDwgState())
        return false;
    return m_objectSnap3DTab ? m_objectSnap3DTab->updateDwgState() : true;
}

void RerAvurDialog::validateTabs()
{
    if (!updateDwgState())
        return;
    int index = m_tabs->currentIndex();
    tabInRegistry(index, true);
    accept();
    SetDiastat(1);
}

void RerAvurDialog::doReject()
{
    reject();
}

// Escape and the close control reject without the Cancel button, and an earlier
// OK's status must not make the dialog read as confirmed.
void RerAvurDialog::reject()
{
    SetDiastat(0);
    ZuxUiDialog::reject();
}

void RerAvurDialog::doOptions()
{
    RerAvurUtils::LaunchOptions();
    // The Preferences dialog is modal: the units it set are in force now.
    m_snapGridTab->updateUnitTexts();
    m_polarTrackingTab->updateUnitTexts();
}
