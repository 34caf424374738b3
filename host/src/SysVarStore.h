#pragma once

// The typed store of system variables behind zuedGetVar and zuedSetVar.

#include "Host.h"

#include <QHash>
#include <QJsonObject>

#include <vector>

namespace zu {

class SysVarStore : public SysVars {
public:
    SysVarStore();
    ~SysVarStore() override;

    QStringList names() const override;
    bool contains(const QString& name) const override;
    VarInfo info(const QString& name) const override;
    QVariant value(const QString& name) const override;
    int setValue(const QString& name, const QVariant& value) override;
    bool plant(const QString& name, const QVariant& value) override;
    void setReadFails(const QString& name, bool fails) override;
    void setWriteFails(const QString& name, bool fails) override;
    void setWriteObserver(std::function<void(const QString&, const QVariant&)> observer) override;
    void setDrawingHasFile(bool hasFile) override;

    // The read of zuedGetVar: RTNORM with the value, or the status that refused it.
    int read(const QString& name, short type, QVariant* value) const;

    // Bumped by every change of a value the profile keeps, so that a save can tell
    // nothing changed without building the file's content.
    quint64 generation() const { return m_generation; }

    // The drawing's unit settings as the unit calls read them, renewed whenever one of
    // LUNITS, LUPREC, AUNITS, AUPREC, ANGBASE or ANGDIR is written, planted, loaded or
    // has its read failure switched.
    struct UnitSettings {
        bool linearReadable = true; // LUNITS and LUPREC
        int lunits = 0;
        int luprec = 0;
        bool angularReadable = true; // AUNITS, AUPREC, ANGBASE and ANGDIR
        int aunits = 0;
        int auprec = 0;
        double angbase = 0.0;
        int angdir = 0;
    };
    const UnitSettings& unitSettings() const { return m_units; }

    // Persistence: the variables that differ from their defaults, the drawing's as the
    // drawing without a file has them; none of the session's. Stored values of
    // an unknown name or of the wrong kind are kept aside and written back as they
    // were, so that nothing in the file is lost; `unusable` names the latter.
    QJsonObject toJson() const;
    void loadJson(const QJsonObject& stored, QStringList* unusable);

private:
    struct Var;
    const Var* find(const QString& name) const;
    Var* find(const QString& name);
    void assign(Var& var, const QVariant& value);
    void changed(const Var& var);
    bool inProfile(const Var& var) const;
    const QVariant& profileValue(const Var& var) const;
    void renewUnitSettings();

    std::vector<Var> m_vars;
    QHash<QString, int> m_index; // upper-case name -> position
    QJsonObject m_kept;
    std::function<void(const QString&, const QVariant&)> m_observer;
    quint64 m_generation = 0;
    bool m_drawingHasFile = false;
    UnitSettings m_units;
    std::vector<int> m_unitVars; // positions of the six unit settings
};

} // namespace zu
