// Opening Drafting Settings against a bare Qt dialog with the same widget classes and
// counts, built in the same process: construction, show and first paint, then closed.
// Run plainly it times both in turns; bench/instructions.sh counts their instructions.
//
//   <build>/bench/bench_dsettings
//   bench/instructions.sh <build>/bench/bench_dsettings

#include "BenchHost.h"
#include "BenchTiming.h"

#include "Host.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <vector>

namespace {

QString qtClassOf(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return meta ? QString::fromLatin1(meta->className()) : QStringLiteral("QWidget");
}

// Widgets that a composite one makes for itself (a spin box's edit, a list's scroll
// bars, a tab widget's bar) come with it and are not counted apart.
bool madeByItsParent(const QWidget* widget, const QWidget* page)
{
    for (const QWidget* p = widget->parentWidget(); p && p != page; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabWidget*>(p)
            || qobject_cast<const QDialogButtonBox*>(p))
            return true;
    }
    return false;
}

// What a page holds: the nearest Qt class of each widget the page made itself, with
// what it shows (its text, items, picture, check and state), so that the bare dialog
// lays out, shapes and paints the same.
struct Made {
    QString qtClass;
    QString text;
    QStringList items; // a combo box's or list's entries, a button row's buttons
    QPixmap picture;
    int value = 0, minimum = 0, maximum = 0; // a spin box's
    Qt::Orientation orientation = Qt::Horizontal;
    bool wordWrap = false;
    bool checked = false;
    bool enabled = true;
    bool hidden = false;
};
struct Page {
    QString label;
    std::vector<Made> made; // in creation order
};
using Census = std::vector<Page>;

QString textOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    return {};
}

QStringList itemsOf(const QWidget* w)
{
    QStringList items;
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    } else if (auto* box = qobject_cast<const QDialogButtonBox*>(w)) {
        for (const QAbstractButton* button : box->buttons())
            items << button->text();
    }
    return items;
}

Made madeOf(const QWidget* w)
{
    Made made;
    made.qtClass = qtClassOf(w);
    made.text = textOf(w);
    made.items = itemsOf(w);
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        made.wordWrap = label->wordWrap();
        made.picture = label->pixmap();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        made.checked = button->isChecked();
    if (auto* spin = qobject_cast<const QSpinBox*>(w)) {
        made.value = spin->value();
        made.minimum = spin->minimum();
        made.maximum = spin->maximum();
    }
    if (auto* box = qobject_cast<const QDialogButtonBox*>(w))
        made.orientation = box->orientation();
    made.enabled = w->isEnabled();
    made.hidden = w->isHidden();
    return made;
}

Census censusOf(QDialog* dialog)
{
    Census census;
    auto* tabs = dialog->findChild<QTabWidget*>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        Page taken { tabs->tabText(i), {} };
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isWindow() && !madeByItsParent(w, page))
                taken.made.push_back(madeOf(w));
        }
        census.push_back(taken);
    }
    return census;
}

QWidget* makeWidget(const Made& made, QWidget* parent)
{
    using Maker = std::function<QWidget*(const Made&, QWidget*)>;
    static const std::map<QString, Maker> makers = {
        { "QLabel",
            [](const Made& m, QWidget* p) {
                auto* label = new QLabel(m.text, p);
                label->setWordWrap(m.wordWrap);
                if (!m.picture.isNull())
                    label->setPixmap(m.picture);
                return label;
            } },
        { "QCheckBox", [](const Made& m, QWidget* p) { return new QCheckBox(m.text, p); } },
        { "QRadioButton", [](const Made& m, QWidget* p) { return new QRadioButton(m.text, p); } },
        { "QPushButton", [](const Made& m, QWidget* p) { return new QPushButton(m.text, p); } },
        { "QLineEdit", [](const Made& m, QWidget* p) { return new QLineEdit(m.text, p); } },
        { "QGroupBox", [](const Made& m, QWidget* p) { return new QGroupBox(m.text, p); } },
        { "QComboBox",
            [](const Made& m, QWidget* p) {
                auto* combo = new QComboBox(p);
                combo->addItems(m.items);
                return combo;
            } },
        { "QSpinBox",
            [](const Made& m, QWidget* p) {
                auto* spin = new QSpinBox(p);
                spin->setRange(m.minimum, m.maximum);
                spin->setValue(m.value);
                return spin;
            } },
        { "QListWidget",
            [](const Made& m, QWidget* p) {
                auto* list = new QListWidget(p);
                list->addItems(m.items);
                return list;
            } },
        { "QDialogButtonBox",
            [](const Made& m, QWidget* p) {
                auto* box = new QDialogButtonBox(m.orientation, p);
                for (const QString& text : m.items)
                    box->addButton(text, QDialogButtonBox::ActionRole);
                return box;
            } },
    };
    const auto maker = makers.find(made.qtClass);
    QWidget* widget = maker != makers.end() ? maker->second(made, parent) : new QWidget(parent);
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && made.checked) {
        // The page groups its radio buttons; here they are all siblings.
        button->setAutoExclusive(false);
        button->setChecked(true);
    }
    widget->setEnabled(made.enabled);
    widget->setHidden(made.hidden);
    return widget;
}

// Closes a modal dialog once it has painted for the first time.
class CloseAfterFirstPaint : public QObject {
public:
    std::function<void(QDialog*)> onFirstPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Paint && dialog && dialog->isModal()
            && !dialog->property("benchPainted").toBool()) {
            dialog->setProperty("benchPainted", true);
            if (onFirstPaint)
                onFirstPaint(dialog);
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

zu::Host* g_host = nullptr;
Census g_census;

} // namespace

extern "C" __attribute__((noinline)) void bench_dsettings()
{
    g_host->runCommand(QStringLiteral("DSETTINGS"));
}

extern "C" __attribute__((noinline)) void bench_bare_dialog()
{
    QDialog dialog;
    dialog.setModal(true);
    auto* tabs = new QTabWidget;
    for (const Page& taken : g_census) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        for (const Made& made : taken.made)
            layout->addWidget(makeWidget(made, page));
        tabs->addTab(page, taken.label);
    }
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->addButton(
        new QPushButton(QStringLiteral("Preferences...")), QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    dialog.setWindowTitle(QStringLiteral("Drafting Settings"));
    dialog.exec();
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ScratchHost scratch;
    zu::Host& host = scratch.host;
    g_host = &host;
    if (!host.loadModule(QStringLiteral("RerAvur.bundle"))) {
        std::fprintf(stderr, "RerAvur.bundle did not load from %s\n", ZU_BIN_DIR);
        return 2;
    }
    CloseAfterFirstPaint closer;
    app.installEventFilter(&closer);
    closer.onFirstPaint = [](QDialog* dialog) { g_census = censusOf(dialog); };
    host.runCommand(QStringLiteral("DSETTINGS")); // learns what the pages hold
    closer.onFirstPaint = nullptr;
    int widgets = 0;
    for (const Page& page : g_census)
        widgets += int(page.made.size());
    std::printf("Drafting Settings: %d pages, %d widgets made by the pages\n", int(g_census.size()),
        widgets);

    bench::Report report;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const auto [time, limitTime]
        = bench::Report::bestTimes(bench_dsettings, bench_bare_dialog, rounds);
    report.line("DSETTINGS construct, show, first paint: time against the bare dialog",
        time / limitTime, 1.1, time / limitTime <= 1.1, "<=");
    g_census.clear(); // its pictures must go before the application does
    return report.finish();
}
