#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

// The object snap modes as a user names them: the code typed at a point prompt for a
// one-off snap (any case, with or without a leading underscore), its OSMODE bit (0 for
// NON, no object snap), and its name in the menus that offer them.
class OsnapModes {
    Q_DECLARE_TR_FUNCTIONS(OsnapModes)
public:
    struct Mode {
        const char* code;
        int bit;
        const char* text; // with its mnemonic
    };
    // In the Object Snap page's order, NON last.
    static const std::vector<Mode>& all();
    static QString text(const Mode& mode);

    // What a reply at a point prompt asks for beyond a point.
    enum class Request { OneOff, From, MidBetween };
    struct Typed {
        Request request = Request::OneOff;
        int bits = 0; // for a one-off snap
    };
    static std::optional<Typed> typed(const QString& reply);
    // The code that asks for the menu's From and Mid Between 2 Points.
    static QString fromCode();
    static QString midBetweenCode();
    static QString fromText();
    static QString midBetweenText();
};
