// Shows the Drafting Settings dialog on its Dynamic Input page beside the page's
// three settings dialogs, for looking at them by hand. With --save DIR it writes a
// picture of every page of the dialog (draftingsettings-0.png and on) and of each
// settings dialog there instead (works on the offscreen platform), in the process's UI
// language.

#include "DimensionInputDialog.h"
#include "DynamicInputTab.h"
#include "PointerInputDialog.h"
#include "RerAvurDialog.h"
#include "TooltipAppearanceDialog.h"

#include "GalleryPicture.h"

#include "../../host/src/Host.h"

#include <ZuxTranslatorRegisterer.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

bool save(QWidget* window, const QDir& folder, const QString& name)
{
    window->show();
    const bool saved = writePicture(window, folder, name, "dynamicgallery");
    window->hide();
    return saved;
}

bool saveEveryPage(RerAvurDialog* dialog, const QDir& folder)
{
    auto* tabs = dialog->findChild<QTabWidget*>();
    bool saved = true;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        saved &= save(dialog, folder, QStringLiteral("draftingsettings-%1.png").arg(i));
    }
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption saveOption(QStringLiteral("save"),
        QStringLiteral("Write the pictures to <dir> and quit."), QStringLiteral("dir"));
    const QCommandLineOption sizeOption(QStringLiteral("size"),
        QStringLiteral("TOOLTIPSIZE to show, -3 to 6 (default 0)."), QStringLiteral("value"),
        QStringLiteral("0"));
    const QCommandLineOption transparencyOption(QStringLiteral("transparency"),
        QStringLiteral("TOOLTIPTRANSPARENCY to show, 0 to 100 (default 35)."),
        QStringLiteral("value"), QStringLiteral("35"));
    parser.addOptions({ saveOption, sizeOption, transparencyOption });
    parser.process(app);

    // A host on a throw-away profile, so nothing of a real profile changes.
    QTemporaryDir profile;
    zu::HostOptions options;
    options.profileDir = profile.path();
    zu::Host host(options);
    // In the process's UI language, as the module shows itself in the host.
    const ZuxTranslatorRegisterer translations(QStringLiteral("RerAvur"));
    host.vars().plant(QStringLiteral("TOOLTIPSIZE"), parser.value(sizeOption).toInt());
    host.vars().plant(
        QStringLiteral("TOOLTIPTRANSPARENCY"), parser.value(transparencyOption).toInt());

    const int dynamicInputTab = 4;
    auto dialog = std::make_unique<RerAvurDialog>(dynamicInputTab, nullptr);
    auto* page = dialog->findChild<DynamicInputTab*>();
    // Built as the page's buttons build them, but shown side by side.
    auto pointer = std::make_unique<PointerInputDialog>(page);
    auto dimension = std::make_unique<DimensionInputDialog>(page);
    auto appearance = std::make_unique<TooltipAppearanceDialog>(page);

    if (parser.isSet(saveOption)) {
        const QDir folder(parser.value(saveOption));
        const bool saved = saveEveryPage(dialog.get(), folder)
            & save(pointer.get(), folder, QStringLiteral("pointerinputsettings.png"))
            & save(dimension.get(), folder, QStringLiteral("dimensioninputsettings.png"))
            & save(appearance.get(), folder, QStringLiteral("tooltipappearance.png"));
        return saved ? 0 : 1;
    }
    for (QWidget* window :
        { static_cast<QWidget*>(dialog.get()), static_cast<QWidget*>(pointer.get()),
            static_cast<QWidget*>(dimension.get()), static_cast<QWidget*>(appearance.get()) }) {
        window->setWindowModality(Qt::NonModal);
        window->show();
    }
    return app.exec();
}
