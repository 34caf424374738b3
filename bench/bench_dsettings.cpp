// Opening Drafting Settings against a bare Qt dialog with the same widget classes and
// counts, built in the same process: construction, show and first paint, then closed.
// Run plainly it times both in turns; bench/instructions.sh counts their instructions in
// the main thread; bench/threads.sh counts the whole process, every thread, with
// `--only dsettings|bare|none N`, which opens N of one kind and nothing else
// (`--host-window` shows the host's main window first, as a real session does);
// `--pictures DIR` writes each page of both dialogs there, to compare them.
//
//   <build>/bench/bench_dsettings
//   bench/instructions.sh <build>/bench/bench_dsettings
//   bench/threads.sh <build>/bench/bench_dsettings

#include "BenchHost.h"
#include "BenchTiming.h"

#include "CommandInterpreter.h"
#include "Host.h"
#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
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

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Climbs the meta-object chain from the widget's own class and stops at the first name that starts
// with Q, so a subclass of QLineEdit with another prefix comes out as "QLineEdit". makeWidget()
// looks its makers up by this name.
QString qtClassOf(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return meta ? QString::fromLatin1(meta->className()) : QStringLiteral("QWidget");
}

// Widgets that a composite one makes for itself (a spin box's edit, a list's scroll
// bars, a tab widget's bar) come with it and are not counted apart.
bool isComposite(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabWidget*>(w)
        || qobject_cast<const QDialogButtonBox*>(w);
}

bool madeByItsParent(const QWidget* widget, const QWidget* page)
{
    for (const QWidget* p = widget->parentWidget(); p && p != page; p = p->parentWidget()) {
        if (isComposite(p))
            return true;
    }
    return false;
}

// What a page holds: the nearest Qt class of each widget the page made itself, with
// what it shows (its text, items, picture, check and state), so that the bare dialog
// lays out, shapes and paints the same.
struct Layout;
struct Made {
    QString qtClass;
    int parent = -1; // the index of the made widget it lies in, -1 for the page
    int buddy = -1; // a label's, by index
    QSize minimumSize { 0, 0 }, maximumSize { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    QSizePolicy sizePolicy;
    std::shared_ptr<const Layout> layout; // the widget's own, if any
    QString text;
    QStringList items; // a combo box's or list's entries, a button row's buttons
    QStringList disabledItems; // a button row's disabled buttons
    QPixmap picture;
    // Filled for a QSpinBox only; for other classes these stay 0 and makeWidget() doesn't read
    // them.
    int value = 0, minimum = 0, maximum = 0; // a spin box's
    Qt::Orientation orientation = Qt::Horizontal;
    bool wordWrap = false;
    bool checked = false;
    bool enabled = true;
    bool hidden = false;
};
// A layout as the page set it up: its class, spacing and margins, and its items in
// order, each a made widget, a nested layout or a spacer, with its place in a grid or form.
struct LayoutItem {
    int widget = -1; // index into the page's made widgets
    std::shared_ptr<const Layout> layout;
    QSize spacerSize;
    QSizePolicy::Policy spacerHorizontal = QSizePolicy::Minimum;
    QSizePolicy::Policy spacerVertical = QSizePolicy::Minimum;
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    int stretch = 0;
    Qt::Alignment alignment;
};
struct Layout {
    QString qtClass;
    QBoxLayout::Direction direction = QBoxLayout::TopToBottom;
    QMargins margins;
    int horizontalSpacing = -1, verticalSpacing = -1;
    std::vector<LayoutItem> items;
};
struct Page {
    QString label;
    std::vector<Made> made; // in creation order
    std::shared_ptr<const Layout> layout;
};
using Census = std::vector<Page>;

// QAbstractButton covers push buttons, check boxes and radio buttons alike. A class not tested
// here gives an empty string; the entries of combo boxes and lists come from itemsOf() instead.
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

QStringList disabledItemsOf(const QWidget* w)
{
    QStringList items;
    if (auto* box = qobject_cast<const QDialogButtonBox*>(w)) {
        for (const QAbstractButton* button : box->buttons()) {
            if (!button->isEnabled())
                items << button->text();
        }
    }
    return items;
}

Made madeOf(const QWidget* w)
{
    Made made;
    made.qtClass = qtClassOf(w);
    made.text = textOf(w);
    made.items = itemsOf(w);
    made.disabledItems = disabledItemsOf(w);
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

std::shared_ptr<const Layout> layoutOf(const QLayout* layout, const std::vector<QWidget*>& made)
{
    if (!layout)
        return nullptr;
    auto taken = std::make_shared<Layout>();
    taken->qtClass = QString::fromLatin1(layout->metaObject()->className());
    taken->margins = layout->contentsMargins();
    const auto* grid = qobject_cast<const QGridLayout*>(layout);
    const auto* form = qobject_cast<const QFormLayout*>(layout);
    const auto* box = qobject_cast<const QBoxLayout*>(layout);
    if (grid) {
        taken->horizontalSpacing = grid->horizontalSpacing();
        taken->verticalSpacing = grid->verticalSpacing();
    } else if (form) {
        taken->horizontalSpacing = form->horizontalSpacing();
        taken->verticalSpacing = form->verticalSpacing();
    } else {
        taken->horizontalSpacing = taken->verticalSpacing = layout->spacing();
    }
    if (box)
        taken->direction = box->direction();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        LayoutItem entry;
        entry.alignment = item->alignment();
        if (QWidget* w = item->widget()) {
            const auto found = std::find(made.begin(), made.end(), w);
            if (found == made.end())
                continue; // made by a composite for itself
            entry.widget = int(found - made.begin());
        } else if (QLayout* inner = item->layout()) {
            entry.layout = layoutOf(inner, made);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            entry.spacerSize = spacer->sizeHint();
            entry.spacerHorizontal = spacer->sizePolicy().horizontalPolicy();
            entry.spacerVertical = spacer->sizePolicy().verticalPolicy();
        }
        if (grid) {
            grid->getItemPosition(i, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        } else if (form) {
            QFormLayout::ItemRole role;
            form->getItemPosition(i, &entry.row, &role);
            entry.column = int(role);
        } else if (box) {
            entry.stretch = box->stretch(i);
        }
        taken->items.push_back(std::move(entry));
    }
    return taken;
}

Census censusOf(QDialog* dialog)
{
    Census census;
    auto* tabs = dialog->findChild<QTabWidget*>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        Page taken { tabs->tabText(i), {}, nullptr };
        std::vector<QWidget*> made;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isWindow() && !madeByItsParent(w, page))
                made.push_back(w);
        }
        for (QWidget* w : made) {
            Made m = madeOf(w);
            const auto parent = std::find(made.begin(), made.end(), w->parentWidget());
            m.parent = parent == made.end() ? -1 : int(parent - made.begin());
            if (auto* label = qobject_cast<const QLabel*>(w)) {
                const auto buddy = std::find(made.begin(), made.end(), label->buddy());
                m.buddy = buddy == made.end() ? -1 : int(buddy - made.begin());
            }
            m.minimumSize = w->minimumSize();
            m.maximumSize = w->maximumSize();
            m.sizePolicy = w->sizePolicy();
            // A composite's own layout comes with it.
            m.layout = isComposite(w) ? nullptr : layoutOf(w->layout(), made);
            taken.made.push_back(std::move(m));
        }
        taken.layout = layoutOf(page->layout(), made);
        census.push_back(std::move(taken));
    }
    return census;
}

// The layout as the census took it, over the widgets made for the bare dialog.
QLayout* makeLayout(const Layout& taken, const std::vector<QWidget*>& made)
{
    QLayout* layout = nullptr;
    auto* grid = taken.qtClass == "QGridLayout" ? new QGridLayout : nullptr;
    auto* form = taken.qtClass == "QFormLayout" ? new QFormLayout : nullptr;
    QBoxLayout* box = nullptr;
    if (grid) {
        grid->setHorizontalSpacing(taken.horizontalSpacing);
        grid->setVerticalSpacing(taken.verticalSpacing);
        layout = grid;
    } else if (form) {
        form->setHorizontalSpacing(taken.horizontalSpacing);
        form->setVerticalSpacing(taken.verticalSpacing);
        layout = form;
    } else {
        box = new QBoxLayout(taken.direction);
        box->setSpacing(taken.horizontalSpacing);
        layout = box;
    }
    layout->setContentsMargins(taken.margins);
    for (const LayoutItem& entry : taken.items) {
        QWidget* widget = entry.widget >= 0 ? made[std::size_t(entry.widget)] : nullptr;
        QLayout* inner = entry.layout ? makeLayout(*entry.layout, made) : nullptr;
        QLayoutItem* item = widget ? nullptr
            : inner                ? static_cast<QLayoutItem*>(inner)
                    : new QSpacerItem(entry.spacerSize.width(), entry.spacerSize.height(),
                        entry.spacerHorizontal, entry.spacerVertical);
        if (grid) {
            if (widget)
                grid->addWidget(widget, entry.row, entry.column, entry.rowSpan, entry.columnSpan,
                    entry.alignment);
            else
                grid->addItem(item, entry.row, entry.column, entry.rowSpan, entry.columnSpan,
                    entry.alignment);
        } else if (form) {
            const auto role = QFormLayout::ItemRole(entry.column);
            if (widget)
                form->setWidget(entry.row, role, widget);
            else if (inner)
                form->setLayout(entry.row, role, inner);
            else
                form->setItem(entry.row, role, item);
        } else if (widget) {
            box->addWidget(widget, entry.stretch, entry.alignment);
        } else {
            box->addItem(item);
            box->setStretch(box->count() - 1, entry.stretch);
        }
    }
    return layout;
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
                for (const QString& text : m.items) {
                    box->addButton(text, QDialogButtonBox::ActionRole)
                        ->setEnabled(!m.disabledItems.contains(text));
                }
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
    QString picturesDir; // where each dialog's pages go as pictures, when set
    int picturesTaken = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Paint && dialog && dialog->isModal()
            && !dialog->property("benchPainted").toBool()) {
            dialog->setProperty("benchPainted", true);
            if (onFirstPaint)
                onFirstPaint(dialog);
            if (!picturesDir.isEmpty()) {
                // Every page, as it would show, so that the two dialogs can be compared.
                auto* tabs = dialog->findChild<QTabWidget*>();
                for (int i = 0; tabs && i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    dialog->grab().save(
                        QStringLiteral("%1/%2-%3.png").arg(picturesDir).arg(picturesTaken).arg(i));
                }
                ++picturesTaken;
            }
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

zu::Host* g_host = nullptr;
// Filled by the first DSETTINGS run in main() and read by each run of bench_bare_dialog().
Census g_census;

} // namespace

// Unmangled and never inlined, it stays a function that a profiler can find by name. The event
// filter closes the dialog that the command opens.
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
        // Each widget in the one it lies in, then each layout over them, as the page has.
        std::vector<QWidget*> made;
        for (const Made& m : taken.made) {
            QWidget* widget = makeWidget(m, m.parent < 0 ? page : made[std::size_t(m.parent)]);
            // Only what the page changed from the class's own, as the page sets it.
            if (widget->minimumSize() != m.minimumSize)
                widget->setMinimumSize(m.minimumSize);
            if (widget->maximumSize() != m.maximumSize)
                widget->setMaximumSize(m.maximumSize);
            if (widget->sizePolicy() != m.sizePolicy)
                widget->setSizePolicy(m.sizePolicy);
            made.push_back(widget);
        }
        for (std::size_t i = 0; i < made.size(); ++i) {
            const Made& m = taken.made[i];
            if (m.layout)
                made[i]->setLayout(makeLayout(*m.layout, made));
            if (m.buddy >= 0)
                static_cast<QLabel*>(made[i])->setBuddy(made[std::size_t(m.buddy)]);
        }
        if (taken.layout)
            page->setLayout(makeLayout(*taken.layout, made));
        tabs->addTab(page, taken.label);
    }
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->addButton(
        new QPushButton(QStringLiteral("Preferences...")), QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    dialog.setFixedSize(dialog.sizeHint()); // as Drafting Settings sizes itself
    dialog.setWindowTitle(QStringLiteral("Drafting Settings"));
    dialog.exec();
}

namespace {

// The census: what the pages hold, learnt from one DSETTINGS.
void takeCensus(zu::Host& host, CloseAfterFirstPaint& closer)
{
    closer.onFirstPaint = [](QDialog* dialog) { g_census = censusOf(dialog); };
    host.runCommand(QStringLiteral("DSETTINGS"));
    closer.onFirstPaint = nullptr;
}

// `--only KIND N [--host-window]`: N openings of one kind and nothing else, for counts of
// the whole process. The bare dialog needs the census first; DSETTINGS alone opens
// nothing before its first.
int openOnly(zu::Host& host, CloseAfterFirstPaint& closer, int argc, char** argv)
{
    const QByteArray kind = argc > 2 ? argv[2] : "";
    const int count = argc > 3 ? std::atoi(argv[3]) : 0;
    if ((kind != "dsettings" && kind != "bare" && kind != "none") || count < 0) {
        std::fprintf(
            stderr, "usage: bench_dsettings --only dsettings|bare|none N [--host-window]\n");
        return 2;
    }
    // The host's main window, shown and painted: the fonts and the style are set up
    // before any command runs, as in a session.
    std::unique_ptr<CommandInterpreter> interpreter;
    std::unique_ptr<MainWindow> window;
    if (argc > 4 && std::strcmp(argv[4], "--host-window") == 0) {
        interpreter
            = std::make_unique<CommandInterpreter>(host, CommandInterpreter::Mode::Interactive);
        window = std::make_unique<MainWindow>(host, *interpreter);
        window->show();
        window->grab();
        QCoreApplication::processEvents();
    }
    if (kind == "bare")
        takeCensus(host, closer);
    for (int i = 0; i < count; ++i) {
        if (kind == "dsettings")
            bench_dsettings();
        else if (kind == "bare")
            bench_bare_dialog();
    }
    g_census.clear();
    return 0;
}

} // namespace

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
    if (argc > 2 && std::strcmp(argv[1], "--pictures") == 0) {
        // DSETTINGS (0-*.png) and the bare dialog (1-*.png), page by page.
        closer.picturesDir = QString::fromLocal8Bit(argv[2]);
        takeCensus(host, closer);
        bench_bare_dialog();
        g_census.clear();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--only") == 0)
        return openOnly(host, closer, argc, argv);
    takeCensus(host, closer);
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
