// Shows every marker glyph at a few sizes and the two snap pages, for looking at
// them by hand. With --save DIR it writes markers.png, objectsnap.png and
// objectsnap3d.png there instead (works on the offscreen platform).

#include "MarkerView.h"
#include "ObjectSnap3DTab.h"
#include "ObjectSnapTab.h"

#include "GalleryPicture.h"

#include "../../host/src/Host.h"
#include <ZuxUiDialog.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <iterator>

namespace {

const int kSides[] = { 13, 16, 30 };
const int kLastKind = 21; // one past the 3D kinds: draws nothing

// Every kind in a row, one row per side, each view made from a box of that height.
QWidget* createGallery()
{
    auto* gallery = new QWidget;
    gallery->setWindowTitle(QStringLiteral("Marker glyphs"));
    auto* grid = new QGridLayout(gallery);
    for (int kind = 0; kind <= kLastKind; ++kind)
        grid->addWidget(new QLabel(QString::number(kind)), 0, kind + 1, Qt::AlignCenter);
    for (int row = 0; row < int(std::size(kSides)); ++row) {
        grid->addWidget(new QLabel(QString::number(kSides[row])), row + 1, 0);
        QWidget box;
        box.setFixedHeight(kSides[row]);
        for (int kind = 0; kind <= kLastKind; ++kind) {
            auto* view = new MarkerView(&box, kind);
            view->setAutoFillBackground(true);
            view->setPalette(QPalette(Qt::white));
            grid->addWidget(view, row + 1, kind + 1, Qt::AlignCenter);
        }
    }
    return gallery;
}

template <class Page> ZuxUiDialog* createPageDialog(const QString& title)
{
    auto* dialog = new ZuxUiDialog;
    dialog->setWindowTitle(title);
    (new QVBoxLayout(dialog))->addWidget(new Page(dialog));
    return dialog;
}

bool save(QWidget* widget, const QDir& folder, const QString& name)
{
    widget->adjustSize();
    return writePicture(widget, folder, name, "markergallery");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption saveOption(QStringLiteral("save"),
        QStringLiteral("Write the pictures to <dir> and quit."), QStringLiteral("dir"));
    const QCommandLineOption osmodeOption(QStringLiteral("osmode"),
        QStringLiteral("OSMODE to show (default: top bit, Endpoint, Center, Parallel)."),
        QStringLiteral("value"), QString::number(-32768 + 0x2005));
    parser.addOptions({ saveOption, osmodeOption });
    parser.process(app);

    // A host on a throw-away profile, so nothing of a real profile changes.
    QTemporaryDir profile;
    zu::HostOptions options;
    options.profileDir = profile.path();
    zu::Host host(options);
    host.vars().plant(QStringLiteral("OSMODE"), parser.value(osmodeOption).toInt());

    QWidget* gallery = createGallery();
    ZuxUiDialog* objectSnap = createPageDialog<ObjectSnapTab>(QStringLiteral("Object Snap"));
    ZuxUiDialog* objectSnap3D = createPageDialog<ObjectSnap3DTab>(QStringLiteral("3D Object Snap"));
    const QList<QWidget*> windows { gallery, objectSnap, objectSnap3D };

    int status = 0;
    if (parser.isSet(saveOption)) {
        const QDir folder(parser.value(saveOption));
        const bool saved = save(gallery, folder, QStringLiteral("markers.png"))
            & save(objectSnap, folder, QStringLiteral("objectsnap.png"))
            & save(objectSnap3D, folder, QStringLiteral("objectsnap3d.png"));
        status = saved ? 0 : 1;
    } else {
        for (QWidget* window : windows)
            window->show();
        status = app.exec();
    }
    qDeleteAll(windows);
    return status;
}
