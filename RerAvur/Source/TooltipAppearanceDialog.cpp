#include "TooltipAppearanceDialog.h"

#include "DynamicInputVars.h"
#include "RerAvurUtils.h"
#include "TooltipPreview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <ZuxUiControls.h>
#include <ZuxUiWidget.h>
#include <zuedapi.h>

namespace {

const wchar_t kSource[] = L"RerAvur/Source/TooltipAppearanceDialog";
const int kPreviewSize = 80;

// Host colour entries of the previews' roles, for model space and for a layout.
const int kModelTooltip = 46;
const int kModelBorder = 41;
const int kModelBackground = 0;
const int kLayoutTooltip = 47;
const int kLayoutBorder = 42;
const int kLayoutBackground = 1;

QString sizeText(int increment)
{
    return QString::number(increment);
}

QString percentText(int percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

// What the user typed, percent signs aside (anything but a whole number reads as
// 0); out of the slider's range, the slider's value.
int typedValue(QString str, const QSlider* slider)
{
    const int value = str.remove(QLatin1Char('%')).toInt();
    return value < slider->minimum() || value > slider->maximum() ? slider->value() : value;
}

// Rewrites the field only where its text differs, so that typing a value in its
// normal form leaves the cursor where it is. A rewritten field gets the cursor
// after its number: before a percent sign, Backspace then removes a digit rather
// than the sign that would only come back.
void showText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    field->setCursorPosition(
        text.endsWith(QLatin1Char('%')) ? int(text.size()) - 1 : int(text.size()));
}

void setColors(
    TooltipPreview* preview, const ZuColorSettings& colors, int tooltip, int border, int background)
{
    preview->setTooltipColor(colors.entries[tooltip]);
    preview->setTooltipTextColor(colors.entries[tooltip]);
    preview->setTooltipBorderColor(colors.entries[border]);
    preview->setBackgroundColor(colors.entries[background]);
}

QVBoxLayout* framed(QGroupBox* frame, QLayout* content)
{
    frame->setLayout(content);
    auto* layout = new QVBoxLayout;
    layout->addWidget(frame);
    return layout;
}

} // namespace

TooltipAppearanceDialog::TooltipAppearanceDialog(ZuxUiWidget* parent)
    : ZuxUiDialog(parent)
{
    setModal(true);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Tooltip Appearance"));
    createAndLayoutControls();
    setPreviewColors();
    // Connected before the controls are filled, so the previews follow the loaded values.
    connectAllControls();
    updateDlgState();
    setFixedSize(sizeHint());
    m_modelPreview->update();
    m_layoutPreview->update();
}

void TooltipAppearanceDialog::createAndLayoutControls()
{
    m_modelPreview = new TooltipPreview(this, kPreviewSize, true, tr("Model Preview"));
    m_layoutPreview = new TooltipPreview(this, kPreviewSize, false, tr("Layout Preview"));
    m_modelPreview->setFixedHeight(kPreviewSize);
    m_layoutPreview->setFixedHeight(kPreviewSize);
    auto* sizeFrame = new QGroupBox(tr("Size"), this);
    auto* transparencyFrame = new QGroupBox(tr("Transparency"), this);
    auto* applyFrame = new QGroupBox(tr("Apply to"), this);
    m_sizeField = new ZuxUiEdit(this);
    m_transparencyField = new ZuxUiEdit(this);

    m_sizeSlider = new ZuxUiSlider(Qt::Horizontal, this);
    m_sizeSlider->setRange(-3, 6);
    m_sizeSlider->setPageStep(2);
    m_sizeSlider->setValue(0);
    m_sizeField->setText(sizeText(0));
    m_transparencySlider = new ZuxUiSlider(Qt::Horizontal, this);
    m_transparencySlider->setRange(0, 100);
    m_transparencySlider->setPageStep(2);
    m_transparencySlider->setValue(0);
    // Each pair is named by its frame: a screen reader tells the field from the slider.
    m_sizeField->setAccessibleName(tr("Size value"));
    m_sizeSlider->setAccessibleName(tr("Size"));
    m_transparencyField->setAccessibleName(tr("Transparency value"));
    m_transparencySlider->setAccessibleName(tr("Transparency"));

    m_allTooltips
        = new ZuxUiRadioButton(tr("Override OS settings for all drafting tooltips"), this);
    m_dynamicInputOnly
        = new ZuxUiRadioButton(tr("Use settings only for Dynamic Input tooltips"), this);

    auto* buttonBox = new ZuxUiDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, Qt::Horizontal,
        this);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &TooltipAppearanceDialog::doHelp);
    setUpButtonBox(buttonBox, this, tr("OK"), tr("Cancel"), tr("Help"));

    auto* applyLayout = new QVBoxLayout;
    applyLayout->addWidget(m_allTooltips);
    applyLayout->addWidget(m_dynamicInputOnly);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(buttonBox);

    auto* layout = new QVBoxLayout;
    layout->addLayout(rowOf(m_modelPreview, m_layoutPreview));
    layout->addLayout(framed(sizeFrame, rowOf(m_sizeField, m_sizeSlider)));
    layout->addLayout(framed(transparencyFrame, rowOf(m_transparencyField, m_transparencySlider)));
    layout->addLayout(framed(applyFrame, applyLayout));
    layout->addLayout(buttonRow);
    setLayout(layout);
}

// The previews keep the host's colours but paint their own fixed ones.
void TooltipAppearanceDialog::setPreviewColors()
{
    ZuColorSettings colors;
    if (zuedGetCurrentColors(&colors) != RTNORM)
        return;
    setColors(m_modelPreview, colors, kModelTooltip, kModelBorder, kModelBackground);
    setColors(m_layoutPreview, colors, kLayoutTooltip, kLayoutBorder, kLayoutBackground);
    m_modelPreview->update();
    m_layoutPreview->update();
}

void TooltipAppearanceDialog::connectAllControls()
{
    connect(m_sizeSlider, &QSlider::sliderMoved, this, &TooltipAppearanceDialog::onSize);
    connect(m_sizeSlider, &QSlider::valueChanged, this, &TooltipAppearanceDialog::onSize);
    connect(m_transparencySlider, &QSlider::sliderMoved, this,
        &TooltipAppearanceDialog::onTransparency);
    connect(m_transparencySlider, &QSlider::valueChanged, this,
        &TooltipAppearanceDialog::onTransparency);
    // The size field follows the user's edits only; the transparency field also its
    // own rewrites, which the updating flag stops.
    connect(m_sizeField, &QLineEdit::textEdited, this, &TooltipAppearanceDialog::onSizeEdited);
    connect(m_transparencyField, &QLineEdit::textChanged, this,
        &TooltipAppearanceDialog::onTransparencyEdited);
}

void TooltipAppearanceDialog::setPreviewFontIncrement(int increment)
{
    m_modelPreview->setFontIncrement(increment);
    m_layoutPreview->setFontIncrement(increment);
}

void TooltipAppearanceDialog::setPreviewTransparency(int percent)
{
    const auto transparency = float(percent * 0.01);
    m_modelPreview->setTransparency(transparency);
    m_layoutPreview->setTransparency(transparency);
}

void TooltipAppearanceDialog::onSize(int increment)
{
    showText(m_sizeField, sizeText(increment));
    setPreviewFontIncrement(increment);
}

void TooltipAppearanceDialog::onTransparency(int increment)
{
    showText(m_transparencyField, percentText(increment));
    setPreviewTransparency(increment);
}

void TooltipAppearanceDialog::onSizeEdited(const QString& str)
{
    takeTypedValue(str, m_sizeField, m_sizeSlider, sizeText,
        &TooltipAppearanceDialog::setPreviewFontIncrement);
}

void TooltipAppearanceDialog::onTransparencyEdited(const QString& str)
{
    takeTypedValue(str, m_transparencyField, m_transparencySlider, percentText,
        &TooltipAppearanceDialog::setPreviewTransparency);
}

// The field gets its normal form and the slider its value; the slider's own slot
// runs inside this rewrite, and the flag keeps the field handlers out of it.
void TooltipAppearanceDialog::takeTypedValue(const QString& str, QLineEdit* field, QSlider* slider,
    QString (*text)(int), void (TooltipAppearanceDialog::*showInPreviews)(int))
{
    if (m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    showValue(typedValue(str, slider), field, slider, text, showInPreviews);
}

void TooltipAppearanceDialog::showValue(int value, QLineEdit* field, QSlider* slider,
    QString (*text)(int), void (TooltipAppearanceDialog::*showInPreviews)(int))
{
    showText(field, text(value));
    slider->setValue(value);
    (this->*showInPreviews)(value);
}

void TooltipAppearanceDialog::doHelp()
{
    zuedHelp(nullptr, L"TooltipAppearanceDialog", 0);
}

void TooltipAppearanceDialog::updateDlgState()
{
    loadTooltipData();
    m_allTooltips->setChecked(true);
    // Any other stored value keeps the first choice.
    short scope = 0;
    const bool scopeRead = DynamicInput::readShort(L"DYNTOOLTIPS", scope, kSource, __LINE__);
    if (scopeRead) {
        m_allTooltips->setChecked(scope == 1);
        m_dynamicInputOnly->setChecked(scope == 0);
    }
    m_unshownScope = DynamicInput::unshown(scopeRead, scope, scopeValue());
}

short TooltipAppearanceDialog::scopeValue() const
{
    return m_allTooltips->isChecked() ? 1 : 0;
}

bool TooltipAppearanceDialog::loadTooltipData()
{
    // A stored value out of range is brought into range by the slider, whose change
    // runs onSize; the previews then refuse the stored value itself.
    short size = 0;
    const bool sizeRead = DynamicInput::readShort(L"TOOLTIPSIZE", size, kSource, __LINE__);
    showValue(size, m_sizeField, m_sizeSlider, sizeText,
        &TooltipAppearanceDialog::setPreviewFontIncrement);
    m_unshownSize = DynamicInput::unshown(sizeRead, size, short(m_sizeSlider->value()));

    // Its field's handler runs on this rewrite as well.
    short transparency = 100;
    const bool transparencyRead
        = DynamicInput::readShort(L"TOOLTIPTRANSPARENCY", transparency, kSource, __LINE__);
    showValue(transparency, m_transparencyField, m_transparencySlider, percentText,
        &TooltipAppearanceDialog::setPreviewTransparency);
    m_unshownTransparency = DynamicInput::unshown(
        transparencyRead, transparency, short(m_transparencySlider->value()));
    return true;
}

// A variable the slider could not show (unread, or out of its range), and whose slider
// nobody moved, is not written: it stays as stored.
bool TooltipAppearanceDialog::saveTooltipData()
{
    const auto size = short(m_sizeSlider->value());
    const bool sizeWritten
        = m_unshownSize == size || RerAvurUtils::setShort(L"TOOLTIPSIZE", size);
    const auto transparency = short(m_transparencySlider->value());
    const bool transparencyWritten = m_unshownTransparency == transparency
        || RerAvurUtils::setShort(L"TOOLTIPTRANSPARENCY", transparency);
    const bool bRet = sizeWritten && transparencyWritten;
    if (!bRet)
        zuutAssertMessage(L"bRet", kSource, __LINE__, nullptr);
    return bRet;
}

// The read and the write of DYNTOOLTIPS are reported at lines of their own.
bool TooltipAppearanceDialog::updateDwgState()
{
    saveTooltipData();
    DynamicInput::writeShortIfChanged(L"DYNTOOLTIPS", scopeValue(), m_unshownScope, kSource,
        __LINE__,
        __LINE__);
    return true;
}
