<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../PreferencesDialog.cpp" line="104"/>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="133"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="135"/>
        <source>Scientific</source>
        <translation>Wissenschaftlich</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="135"/>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="135"/>
        <source>Engineering</source>
        <translation>Ingenieur</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="135"/>
        <source>Architectural</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="136"/>
        <source>Fractional</source>
        <translation>Bruch</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="141"/>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="142"/>
        <source>&amp;Precision:</source>
        <translation>&amp;Genauigkeit:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="143"/>
        <location filename="../PreferencesDialog.cpp" line="163"/>
        <source>Sample:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="149"/>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="151"/>
        <source>Decimal Degrees</source>
        <translation>Dezimalgrad</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="151"/>
        <source>Deg/Min/Sec</source>
        <translation>Grad/Min/Sek</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="151"/>
        <source>Grads</source>
        <translation>Gon</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="151"/>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="152"/>
        <source>Surveyor&apos;s Units</source>
        <translation>Vermessungseinheiten</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="155"/>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="159"/>
        <source>T&amp;ype:</source>
        <translation>T&amp;yp:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="160"/>
        <source>P&amp;recision:</source>
        <translation>Ge&amp;nauigkeit:</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="161"/>
        <source>&amp;Base angle (degrees):</source>
        <translation>&amp;Basiswinkel (Grad):</translation>
    </message>
    <message>
        <location filename="../PreferencesDialog.cpp" line="269"/>
        <source>Unable to set %1.</source>
        <translation>%1 kann nicht gesetzt werden.</translation>
    </message>
</context>
</TS>
