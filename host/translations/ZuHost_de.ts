<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>zu::Host</name>
    <message>
        <location filename="../src/RegistryStore.cpp" line="172"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/EditorServices.cpp" line="123"/>
        <source>the start page</source>
        <translation>die Startseite</translation>
    </message>
    <message>
        <location filename="../src/EditorServices.cpp" line="125"/>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <location filename="../src/Host.cpp" line="134"/>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>zu::HostCore</name>
    <message>
        <location filename="../src/Host.cpp" line="61"/>
        <source>Stored values of the wrong kind were kept in %1 but not used: %2</source>
        <translation>Gespeicherte Werte der falschen Art wurden in %1 behalten, aber nicht verwendet: %2</translation>
    </message>
    <message>
        <location filename="../src/Host.cpp" line="122"/>
        <source>%1 failed with an exception: %2</source>
        <translation>%1 ist mit einer Ausnahme gescheitert: %2</translation>
    </message>
    <message>
        <location filename="../src/Host.cpp" line="123"/>
        <source>unknown exception</source>
        <translation>unbekannte Ausnahme</translation>
    </message>
</context>
<context>
    <name>zu::ModuleLoader</name>
    <message>
        <location filename="../src/Runtime.cpp" line="369"/>
        <source>No module name was given.</source>
        <translation>Es wurde kein Modulname angegeben.</translation>
    </message>
    <message>
        <location filename="../src/Runtime.cpp" line="381"/>
        <source>Module %1 loaded.</source>
        <translation>Modul %1 geladen.</translation>
    </message>
    <message>
        <location filename="../src/ModuleLoader.cpp" line="72"/>
        <source>Module names are plain file names: &quot;%1&quot; was not loaded.</source>
        <translation>Modulnamen sind einfache Dateinamen: „%1“ wurde nicht geladen.</translation>
    </message>
    <message>
        <location filename="../src/ModuleLoader.cpp" line="80"/>
        <source>Cannot load module %1: %2</source>
        <translation>Modul %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ModuleLoader.cpp" line="84"/>
        <source>Cannot load module %1: it has no entry point.</source>
        <translation>Modul %1 kann nicht geladen werden: Es hat keinen Einstiegspunkt.</translation>
    </message>
    <message>
        <location filename="../src/ModuleLoader.cpp" line="91"/>
        <source>Cannot load module %1: its entry point failed.</source>
        <translation>Modul %1 kann nicht geladen werden: Sein Einstiegspunkt hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <location filename="../src/ModuleLoader.cpp" line="97"/>
        <source>Cannot load module %1: it was unloaded while it loaded.</source>
        <translation>Modul %1 kann nicht geladen werden: Es wurde während des Ladens entladen.</translation>
    </message>
    <message>
        <location filename="../src/ModuleLoader.cpp" line="153"/>
        <source>Module %1 left commands behind; they were removed: %2</source>
        <translation>Modul %1 hat Befehle hinterlassen; sie wurden entfernt: %2</translation>
    </message>
</context>
<context>
    <name>zu::ProfileFile</name>
    <message>
        <location filename="../src/ProfileFile.cpp" line="55"/>
        <source>The file %1 cannot be read (%2); it was left as it is, its settings start from their defaults and are not saved to it in this session.</source>
        <translation>Die Datei %1 kann nicht gelesen werden (%2). Sie bleibt unverändert; es gelten die Vorgabewerte, und in dieser Sitzung wird nichts in die Datei gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/ProfileFile.cpp" line="83"/>
        <source>The file %1 could not be read, nor set aside (%2); it was left in place, its settings start from their defaults and are not saved to it in this session.</source>
        <translation>Die Datei %1 konnte weder gelesen noch beiseitegelegt werden (%2). Sie bleibt an ihrem Platz; es gelten die Vorgabewerte, und in dieser Sitzung wird nichts in die Datei gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/ProfileFile.cpp" line="88"/>
        <source>The file %1 could not be read; it was kept as %2 and its settings start from their defaults.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden. Sie wurde als %2 aufbewahrt; es gelten die Vorgabewerte.</translation>
    </message>
    <message>
        <location filename="../src/ProfileFile.cpp" line="98"/>
        <source>it was kept as it was found and is not written over in this session</source>
        <translation>sie bleibt, wie sie vorgefunden wurde, und wird in dieser Sitzung nicht überschrieben</translation>
    </message>
</context>
</TS>
